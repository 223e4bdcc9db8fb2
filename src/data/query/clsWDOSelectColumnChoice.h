/*
 * Declares the column choice and the object that stores it together with a list of column names.
 * The names take effect only with ccNamedColumns, but they are kept, compared and saved under the
 * other choices as well.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QStringList>

#include <memory>

class clsWDOSelectStatement;
class clsWDOXColumnList;

// Which columns a select statement reads.
enum ColumnChoice : int {
    // The numbers are written to saved text as they are, so changing one would alter the meaning
    // of existing data.
    ccAllColumns = 0,
    ccNonBinaryColumns = 1,
    ccBinaryColumns = 2,
    ccNamedColumns = 3,
    ccRecordCount = 4, // "Count(*)"
};

// The column part of a select statement: all, non-binary, binary or named columns, or the
// record count.
class clsWDOSelectColumnChoice : public infPersistentObject
{
public:
    void assignObject(const clsWDOSelectColumnChoice* other);
    // Takes any integer without checking it; a value outside the enumeration shows up later as an
    // empty column text.
    void setColumnChoice(int choice) { m_columnChoice = choice; }
    int getColumnChoice() const { return m_columnChoice; }
    void setColumnList(const QStringList& names) { m_columnList = names; }
    const QStringList& getColumnList() const { return m_columnList; }
    // Gives direct write access to the stored names, unlike getColumnList, so callers can edit the
    // list in place.
    QStringList& columnList() { return m_columnList; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    bool isSameAs(const clsWDOSelectColumnChoice* other) const;
    QString getSQLString(const clsWDOSelectStatement* statement) const;
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList(const clsWDOSelectStatement* statement) const;

    QString getClassName() const override { return QStringLiteral("clsWDOSelectColumnChoice"); }
    QString getSaveTag() const override { return QStringLiteral("SelectColumnChoice"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_columnChoice = ccAllColumns;
    QStringList m_columnList;
};
