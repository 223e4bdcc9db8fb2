/*
 * Turns the loosely typed column values of a recordset's current row into plain Qt types. Each
 * typed reader goes through readValue, which folds a missing row, a missing column, Null and Empty
 * into one invalid QVariant. The readers then convert that to their neutral value, so callers need
 * no Null tests but cannot tell a Null from a stored 0 or an empty text.
 */
#include "company/infTable.h"

#include "platform/recordset/AdoDialect.h"
#include "platform/recordset/AdoTypes.h"

namespace modTableRow {

bool isOnRow(const clsWDORecordset* recordset) { return recordset && recordset->isPointingToValidRecord(); }

QVariant readValue(clsWDORecordset& recordset, const QString& column)
{
    if (!recordset.isPointingToValidRecord())
        return QVariant();
    const AdoField field = recordset.getFetchedADOField(column);
    if (!field.isValid())
        return QVariant();
    const QVariant value = field.value();
    return Ado::isNullVariant(value) || Ado::isEmptyVariant(value) ? QVariant() : value;
}

QString readText(clsWDORecordset& recordset, const QString& column)
{
    const QVariant value = readValue(recordset, column);
    return value.isValid() ? value.toString() : QString();
}

int readInt(clsWDORecordset& recordset, const QString& column)
{
    bool ok = false;
    const int n = readValue(recordset, column).toInt(&ok);
    // Text that is no number gives 0 just as Null does: "12" reads as 12, "abc" as 0.
    return ok ? n : 0;
}

double readDouble(clsWDORecordset& recordset, const QString& column)
{
    bool ok = false;
    const double n = readValue(recordset, column).toDouble(&ok);
    return ok ? n : 0.0;
}

bool readBoolean(clsWDORecordset& recordset, const QString& column)
{
    const QVariant value = readValue(recordset, column);
    // Text needs its own test because QVariant::toBool takes any text but "", "0" and "false" as
    // true, so a stored "f" would read as true. Here "T", "true" and "-1" are true, while "f" and
    // "0" are false.
    if (value.metaType().id() == QMetaType::QString) {
        const QString t = value.toString().trimmed().toLower();
        return t == QLatin1String("true") || t == QLatin1String("t") || t.toInt() != 0;
    }
    return value.toBool();
}

QByteArray readBytes(clsWDORecordset& recordset, const QString& column)
{
    const QVariant value = readValue(recordset, column);
    if (value.metaType().id() == QMetaType::QString)
        return value.toString().toUtf8();
    return value.toByteArray();
}

QDateTime readDate(clsWDORecordset& recordset, const QString& column)
{
    const QVariant value = readValue(recordset, column);
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: return value.toDateTime();
    // A date without a time becomes midnight of that day.
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        QDateTime d;
        // A text that does not parse gives a fresh invalid date-time, whatever the parser left in
        // d.
        return AdoDialect::parseStoredDateTime(value.toString().trimmed(), d) ? d : QDateTime();
    }
    default: return QDateTime();
    }
}

} // namespace modTableRow
