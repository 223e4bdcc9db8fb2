#pragma once

#include "objects/clsControlPoints.h"

class clsPreciseRect;

// The four corners of straight rich text after its rotation: P1 from the top-left corner, P2 the
// top-right, P3 the bottom-right, P4 the bottom-left. The points are live.
class clsRTFCtrlPts : public infPersistentObject
{
public:
    clsRTFCtrlPts();

    PointPtr getP1() const { return m_points->getPoint(1); }
    void setP1(qint32 x, qint32 y) { set(1, x, y); }
    PointPtr getP2() const { return m_points->getPoint(2); }
    void setP2(qint32 x, qint32 y) { set(2, x, y); }
    PointPtr getP3() const { return m_points->getPoint(3); }
    void setP3(qint32 x, qint32 y) { set(3, x, y); }
    PointPtr getP4() const { return m_points->getPoint(4); }
    void setP4(qint32 x, qint32 y) { set(4, x, y); }
    ControlPointsPtr getPts() const { return m_points; }
    // The four corners of the rectangle turned counter-clockwise on the page by the angle about its
    // centre.
    void rotateTextControlPoints(const clsPreciseRect& rect, double angle);

    bool assignObject(const clsRTFCtrlPts* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    // A list that does not hold exactly four points is replaced by four new points.
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("RTFCtrlPts"); }
    QString getClassName() const override { return QStringLiteral("clsRTFCtrlPts"); }

private:
    void makeCorners();
    void set(int n, qint32 x, qint32 y)
    {
        if (const PointPtr p = m_points->getPoint(n))
            p->setPoint(x, y);
    }

    ControlPointsPtr m_points;
};
