#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QString>
#include <QVariant>

#include <memory>

class clsWDOXColumnList;
class clsWDORecordset;
class clsWDOFilter;

// Operations over a raw engine recordset.
namespace modADORecordset {
QVariant rsGetFieldValue(const AdoRecordsetPtr& rs, const QString& fieldName);
// One column per field whose type suits the column kind, in field order; an empty list for none.
std::shared_ptr<clsWDOXColumnList> rsGetColumnList(const AdoRecordsetPtr& rs, int columnKind);
// Copies the current record into a fabricated one-row recordset.
bool rsCopyCurrentRecord(const AdoRecordsetPtr& source, const AdoRecordsetPtr& target);
// Whether the filter's condition holds for the current record, tested on a one-row copy.
bool rsDoesFilterApplyToCurrentRecord(clsWDORecordset* recordset, const clsWDOFilter* filter, bool& tested);
bool isCompareMethodValidForDisjointRS(int compareMethod);
void rsCloseRecordset(const AdoRecordsetPtr& rs);
} // namespace modADORecordset
