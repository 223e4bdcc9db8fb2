/*
 * Declares the copy counts for printing records: a switch, the column that supplies the numbers,
 * and the numbers themselves, which synchronize fills from a recordset.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QList>

class clsWDORecordset;

// How many copies of each selected record are printed, read from a column of the records.
class clsWDOQuantity : public infPersistentObject
{
public:
    bool getApplyToPrinting() const { return m_applyToPrinting; }
    void setApplyToPrinting(bool value) { m_applyToPrinting = value; }
    QString getQuantityColumn() const { return m_quantityColumnName; }
    void setQuantityColumn(const QString& name) { m_quantityColumnName = name; }
    int getQuantity(int recordIndex) const;
    int getNumOfQuantities() const { return int(m_quantities.size()); }
    // Hands out the list itself, not a copy, so a change made through it shows in the totals at
    // once.
    QList<int>& getQuantities() { return m_quantities; }
    int getTotalQuantity() const;
    int getQuantityUpto(int recordIndex) const;
    // The reverse of getQuantityUpto: it leads from a copy number to the position of its record,
    // counted from 1.
    int getRecordIndex(int copyNumber) const;
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    bool synchronize(clsWDORecordset* recordset);
    void assignObject(const clsWDOQuantity* other);

    QString getClassName() const override { return QStringLiteral("clsWDOQuantity"); }
    QString getSaveTag() const override { return QStringLiteral("Quantity"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool readQuantities(clsWDORecordset* recordset);

    // synchronize can turn this off when the column does not fit, but never turns it on.
    bool m_applyToPrinting = false;
    QString m_quantityColumnName;
    // The entry at index 0 belongs to record 1.
    QList<int> m_quantities;
};
