#pragma once

#include "base/infPersistentObject.h"

// One closed range of selected positions, first not above last.
class clsSelectionRange : public infPersistentObject
{
public:
    clsSelectionRange() = default;
    clsSelectionRange(int first, int last) { setRange(first, last); }

    void setRange(int first, int last);
    int getFirst() const { return m_first; }
    int getLast() const { return m_last; }
    // Positions covered: last minus first plus one.
    int getCount() const { return m_last - m_first + 1; }
    void assignObject(const clsSelectionRange* other);

    QString getClassName() const override { return QStringLiteral("clsSelectionRange"); }
    QString getSaveTag() const override { return QStringLiteral("Range"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_first = 0;
    int m_last = 0;
};
