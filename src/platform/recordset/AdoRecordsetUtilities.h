#pragma once

#include "platform/recordset/AdoRecordset.h"

// The recordset service the data layer leans on: state tests and moves that never fail loudly.
namespace AdoRecordsetUtilities {
bool isOpen(const AdoRecordsetPtr& rs);
bool hasRows(const AdoRecordsetPtr& rs);
bool isBOF(const AdoRecordsetPtr& rs);
bool isEOF(const AdoRecordsetPtr& rs);
// Open, not before the first row, not after the last, not on a deleted row.
bool isOnValidRow(const AdoRecordsetPtr& rs);
bool supports(const AdoRecordsetPtr& rs, int cursorOption);
bool moveFirst(const AdoRecordsetPtr& rs);
bool moveLast(const AdoRecordsetPtr& rs);
bool moveNext(const AdoRecordsetPtr& rs);
bool close(const AdoRecordsetPtr& rs);
void cancelPendingUpdate(const AdoRecordsetPtr& rs);
bool isUpdatable(const AdoRecordsetPtr& rs);
bool setAbsolutePosition(const AdoRecordsetPtr& rs, int position);
int getAbsolutePosition(const AdoRecordsetPtr& rs);
bool isFieldUpdatable(const AdoRecordsetPtr& rs, const QString& fieldName);
AdoField getField(const AdoRecordsetPtr& rs, const QString& fieldName);
// A new, unopened recordset ready for fields to be appended.
AdoRecordsetPtr prepareFabricatedRecordset();
} // namespace AdoRecordsetUtilities
