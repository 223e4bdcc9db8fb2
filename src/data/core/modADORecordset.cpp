/*
 * Reads fields, lists columns and tests a filter against the current row of a raw recordset. The
 * filter test copies that one row into a fabricated recordset, sets the filter on the copy and
 * counts what remains, so the real recordset keeps its own filter and position. The copy is closed
 * again whatever the outcome.
 */
#include "data/core/modADORecordset.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/modADO.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/recordset/AdoRecordsetUtilities.h"

namespace modADORecordset {

QVariant rsGetFieldValue(const AdoRecordsetPtr& rs, const QString& fieldName)
{
    if (!AdoRecordsetUtilities::isOnValidRow(rs))
        return Ado::emptyValue();
    return modADO::getADODBFieldValue(AdoRecordsetUtilities::getField(rs, fieldName));
}

std::shared_ptr<clsWDOXColumnList> rsGetColumnList(const AdoRecordsetPtr& rs, int columnKind)
{
    auto list = std::make_shared<clsWDOXColumnList>();
    if (!rs)
        return list;
    for (const AdoFieldInfo& f : rs->fieldInfos()) {
        if (!modWDO::doesColumnTypeMatchKind(f.type, f.definedSize, columnKind))
            continue;
        clsWDOXColumn column;
        column.setFromFieldInfo(f.name, f.type, f.definedSize, f.autoIncrement);
        if (f.keyColumn)
            column.setKeyType(Ado::adKeyPrimary);
        list->addColumn(&column);
    }
    return list;
}

// The target has to arrive without fields, because values are matched by index: field i of the
// source goes to field i of the target. A failure part way leaves the target partly built.
bool rsCopyCurrentRecord(const AdoRecordsetPtr& source, const AdoRecordsetPtr& target)
{
    if (!source || !target || !AdoRecordsetUtilities::isOnValidRow(source) || source->fieldCount() == 0)
        return false;
    for (const AdoFieldInfo& f : source->fieldInfos()) {
        AdoFieldInfo copy;
        copy.name = f.name;
        copy.type = f.type;
        copy.definedSize = f.definedSize;
        copy.attributes = f.attributes;
        if (!target->appendField(copy))
            return false;
    }
    if (!target->openFabricated() || !target->addNew())
        return false;
    for (int i = 0; i < source->fieldCount(); ++i)
        if (!target->field(i).setValue(source->field(i).value()))
            return false;
    return target->update();
}

bool rsDoesFilterApplyToCurrentRecord(clsWDORecordset* recordset, const clsWDOFilter* filter, bool& tested)
{
    // Separates "does not match" from "could not be tested": it turns true only after the row was
    // copied and the copy accepted the condition.
    tested = false;
    if (!recordset || !filter)
        return false;
    const AdoRecordsetPtr copy = AdoRecordsetUtilities::prepareFabricatedRecordset();
    bool result = false;
    if (rsCopyCurrentRecord(recordset->getAdoRecordset(), copy)) {
        if (copy->setFilter(filter->getMatchConditionForDisjointRS(true))) {
            tested = true;
            result = copy->recordCount() > 0;
        }
    }
    rsCloseRecordset(copy);
    return result;
}

bool isCompareMethodValidForDisjointRS(int m)
{
    // The ranges are compared by number, so the order of the cm constants matters: a new one
    // placed inside a range would be accepted here.
    return (m >= cmLessThan && m <= cmLike) || (m >= cmStartsWith && m <= cmAfter) || (m >= cmIs && m <= cmBoolEqual);
}

void rsCloseRecordset(const AdoRecordsetPtr& rs)
{
    if (rs && rs->isOpen())
        rs->close();
}

} // namespace modADORecordset
