#pragma once

#include "base/infPersistentObject.h"

#include <QtGlobal>

// One x, y pair of 32-bit whole numbers, in its holder's unit. Points are shared by reference:
// holders hand out their live points.
class clsPoint : public infPersistentObject
{
public:
    clsPoint() = default;
    clsPoint(qint32 x, qint32 y) : m_x(x), m_y(y) {}

    void setX(qint32 x) { m_x = x; }
    qint32 getX() const { return m_x; }
    void setY(qint32 y) { m_y = y; }
    qint32 getY() const { return m_y; }
    void setPoint(qint32 x, qint32 y)
    {
        m_x = x;
        m_y = y;
    }

    bool assignObject(const clsPoint* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("Point"); }
    QString getClassName() const override { return QStringLiteral("clsPoint"); }

private:
    qint32 m_x = 0;
    qint32 m_y = 0;
};

using PointPtr = std::shared_ptr<clsPoint>;
