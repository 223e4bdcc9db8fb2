#pragma once

#include "base/infPersistentObject.h"

#include <QList>

// The columns an event log shows, in display order.
class clsAdminLogChoiceColumn : public infPersistentObject
{
public:
    enum ColumnOption : int { coAllColumns = 0, coChosenList = 1 };

    int getColumnOption() const { return m_option; }
    void setColumnOption(int option) { m_option = option; }
    const QList<int>& getColumnList() const { return m_columns; }
    void setColumnList(const QList<int>& columns) { m_columns = columns; }

    // The select list: the chosen columns, then the group ID and the cardholder ID when they are
    // not among them. "All columns" first stores the full list of columns in use.
    QString getSQLString(int logType);
    bool isColumnSelected(int column) const;

    void assignObject(const clsAdminLogChoiceColumn& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceColumn"); }
    // Stored definitions carry the tag with the class prefix.
    QString getSaveTag() const override { return QStringLiteral("clsAdminLogChoiceColumn"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = coAllColumns;
    QList<int> m_columns;
};
