#pragma once

#include "util/infPersistentObject.h"

// The place of a field on a record screen or a crop box: left, top, width and height.
class clsBoundingBox : public infPersistentObject
{
public:
    void setBounds(int x, int y, int width, int height);
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getRight() const { return m_x + m_width; }
    int getBottom() const { return m_y + m_height; }

    bool assignObject(const clsBoundingBox* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsBoundingBox* other) const;
    // Reads "X", "Y", "Width" and "Height"; an absent key leaves its field.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("BoundingBox"); }
    QString getClassName() const override { return QStringLiteral("clsBoundingBox"); }

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 1;
    int m_height = 1;
};
