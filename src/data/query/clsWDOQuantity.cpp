/*
 * Works out how many copies each record gets and which record a given copy belongs to. A
 * synchronize call checks the chosen column against the recordset and, if printing by quantity is
 * on, reads one number per record; the counting methods then work on that list. The column name
 * and the switch are saved, the numbers are not, so they have to be read again after loading.
 */
#include "data/query/clsWDOQuantity.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modMessages.h"

#include <exception>

RALLYON_REGISTER_CLASS(clsWDOQuantity);

int clsWDOQuantity::getQuantity(int i) const
{
    // Record positions start at 1; a position outside the list has quantity 0.
    return (i < 1 || i > m_quantities.size()) ? 0 : m_quantities.at(i - 1);
}

int clsWDOQuantity::getTotalQuantity() const
{
    int total = 0;
    for (int q : m_quantities)
        total += q;
    return total;
}

int clsWDOQuantity::getQuantityUpto(int n) const
{
    if (n <= 0)
        return 0;
    // A position past the end is cut to the list's size and gives the full total.
    n = qMin(n, int(m_quantities.size()));
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += m_quantities.at(i);
    return total;
}

int clsWDOQuantity::getRecordIndex(int copyNumber) const
{
    if (m_quantities.isEmpty())
        return 1;
    int sum = 0;
    for (int i = 0; i < m_quantities.size(); ++i) {
        sum += m_quantities.at(i);
        // The first record whose running sum reaches the copy number owns that copy. With
        // quantities 2, 0, 3 the sums are 2, 2, 5: copies 1 and 2 belong to record 1, copies 3 to
        // 5 to record 3, and copy 6 gives 4, one past the end. Record 2 is passed over because it
        // adds nothing.
        if (sum >= copyNumber)
            return i + 1;
    }
    return int(m_quantities.size()) + 1;
}

void clsWDOQuantity::renameTable(const QString& oldTable, const QString& newTable)
{
    m_quantityColumnName = modWDOSQL::renameTableInQualifiedName(m_quantityColumnName, oldTable, newTable);
}

void clsWDOQuantity::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_quantityColumnName = modWDOSQL::renameColumnInQualifiedName(m_quantityColumnName, table, oldColumn, newColumn);
}

bool clsWDOQuantity::synchronize(clsWDORecordset* recordset)
{
    if (!recordset)
        return false;
    const auto columns = recordset->getFetchedWDOXColumnList();
    if (!columns) {
        // A recordset without columns switches the feature off but still counts as synchronized.
        m_applyToPrinting = false;
        return true;
    }
    // A column that is missing, or is neither text nor numeric, switches the feature off, and the
    // quantities read earlier stay in the list.
    const auto column = columns->getColumn(m_quantityColumnName);
    if (!column)
        m_applyToPrinting = false;
    else if (!modWDOQueryUtil::isTextType(column->getColumnType())
             && !modWDOQueryUtil::isNumericType(column->getColumnType()))
        m_applyToPrinting = false;
    // The outcome of the reading does not affect the result, which is false only for a null
    // recordset.
    if (m_applyToPrinting)
        readQuantities(recordset);
    return true;
}

bool clsWDOQuantity::readQuantities(clsWDORecordset* recordset)
{
    // Clearing first means that a failed read leaves no quantities, and getRecordIndex then
    // answers 1.
    m_quantities.clear();
    if (m_quantityColumnName.isEmpty() || !recordset)
        return false;
    QList<int> read;
    if (recordset->readQuantities(read, m_quantityColumnName)) {
        // Negative numbers become 0, so the running sums in getRecordIndex never fall.
        for (int q : read)
            m_quantities.append(qMax(0, q));
        return true;
    }
    const QString error = recordset->readErrorMessage();
    if (!error.isEmpty())
        modMessages::showMsgErrorText(error);
    return false;
}

void clsWDOQuantity::assignObject(const clsWDOQuantity* other)
{
    if (!other || other == this)
        return;
    m_applyToPrinting = other->m_applyToPrinting;
    m_quantityColumnName = other->m_quantityColumnName;
    m_quantities = other->m_quantities;
}

bool clsWDOQuantity::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOQuantity*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWDOQuantity::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("QuantityColumnName"), m_quantityColumnName)
                                          + s.writeBoolean(QStringLiteral("ApplyToPrinting"), m_applyToPrinting));
}

bool clsWDOQuantity::readObject(const QString& input)
{
    if (input.isEmpty())
        return true;
    // The tag QuantityField is accepted as another name for QuantityColumnName and is renamed
    // before reading.
    const QString text = TaggedTextSerializer::renameTag(input, QStringLiteral("QuantityField"), QStringLiteral("QuantityColumnName"));
    const auto& s = TaggedTextSerializer::instance();
    m_quantityColumnName = s.readString(text, QStringLiteral("QuantityColumnName"));
    m_applyToPrinting = s.readBoolean(text, QStringLiteral("ApplyToPrinting"), false);
    return true;
}
