/*
 * Moves values between recordset fields and the program, and helps with date literals and new
 * database files. Reading turns empty values into a zero or an empty text, so callers need not
 * handle null. Writing converts by the field's type and, on most paths, reads the field again so
 * that the caller's variable shows what was stored. Both directions depend on the field type tests
 * of AdoTypeUtilities.
 */
#include "data/core/modADO.h"

#include "base/modCLShare.h"
#include "data/core/modAccessBitmapObject.h"
#include "data/kinds/HelperUtilities.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoConnectionUtilities.h"
#include "platform/recordset/AdoCriteria.h"
#include "text/modMessages.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace modADO {

using namespace AdoTypeUtilities;

namespace {

// The current moment in the shape the field type holds: dates get midnight, times get the base
// date 1899-12-30, and the rest keep both parts. Milliseconds are dropped, so 14:05:09.750 becomes
// 14:05:09.
QDateTime currentValueForType(int type)
{
    const QDateTime now = Clock::currentDateTime();
    switch (type) {
    case Ado::adDate: case Ado::adDBDate: return QDateTime(now.date(), QTime(0, 0));
    case Ado::adDBTime: return QDateTime(QDate(1899, 12, 30), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    default: return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    }
}

// The number a text starts with, as the field takes it: its digits as they stand, so that a
// 64-bit whole number or an exact decimal loses none on the way; exponent form as a double.
QVariant leadingNumber(const QString& text, bool allowComma)
{
    static const QRegularExpression point(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?"));
    static const QRegularExpression pointOrComma(QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?"));
    const auto m = (allowComma ? pointOrComma : point).match(text);
    // Text that does not start with a number counts as zero.
    if (!m.hasMatch())
        return 0.0;
    // With allowComma, "1,5 kg" gives the text "1.5"; without it the match ends at the comma and
    // gives "1". "1e3" has an exponent and gives the double 1000.
    QString number = m.captured(0).trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!m.captured(3).isEmpty())
        return number.toDouble();
    return number;
}

} // namespace

QString getVariantFieldText(const AdoField& field)
{
    if (!field.isValid())
        return QString();
    const QVariant v = field.value();
    // A variant field arrives as a list whose first element is the value. An empty list or another
    // kind of value gives an empty text.
    if (v.metaType().id() == QMetaType::QVariantList) {
        const QVariantList list = v.toList();
        return list.isEmpty() ? QString() : list.first().toString();
    }
    return QString();
}

QVariant getADODBFieldValue(const AdoField& field)
{
    if (!field.isValid())
        return QString();
    const QVariant v = field.value();
    // An empty text is left out of this test and goes on as ordinary text; other empty values
    // become a short 0 for numeric fields and an empty text otherwise.
    if (Ado::isEmptyValue(v) && v.metaType().id() != QMetaType::QString) {
        if (isNumericType(field.type()))
            return QVariant::fromValue<short>(0);
        return QString();
    }
    if (field.type() == Ado::adVariant)
        return getVariantFieldText(field);
    // Fixed-length fields are padded to their full width. The text is cut at the first null
    // character and then loses its trailing white space, so "AB   " is returned as "AB".
    if (isTextType(field.type()) && (field.attributes() & Ado::adFldFixed)) {
        QString text = v.toString();
        const int nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    }
    return v;
}

// The value is both input and output: callers should use it afterwards, as it may have been
// shortened or converted. The result tells whether the field took it.
bool setADODBFieldValue(AdoField field, QVariant& value, int imageFormat, int compression)
{
    if (!field.isValid())
        return false;
    const int type = field.type();
    if (Ado::isEmptyValue(value)) {
        // Null is stored where the field accepts it, and the caller's value is left as it was.
        // Otherwise a neutral value of the field's kind replaces it and goes through the
        // conversion below.
        if (AdoConnectionUtilities::doesFieldAcceptNull(field))
            return field.setValue(Ado::nullValue());
        if (isNumericType(type)) value = QVariant::fromValue<short>(0);
        else if (isBooleanType(type)) value = false;
        else value = QString();
    }
    if (isBinaryType(type))
        return modAccessBitmapObject::loadFieldValueWithPictureData(field, value, imageFormat, compression);
    bool ok = false;
    if (isTextType(type)) {
        QString text = value.toString();
        // Short text is cut to the field's size: with a size of 5, "Rotterdam" is stored as
        // "Rotte". Long text types and fields without a stated size are not cut.
        if (!isLongTextType(type) && field.definedSize() > 0 && text.size() > field.definedSize()) {
            text.truncate(field.definedSize());
            value = text;
        }
        ok = field.setValue(text);
    } else if (isNumericType(type)) {
        const QString text = value.toString();
        if (value.metaType().id() == QMetaType::QString && text.isEmpty())
            ok = field.setValue(0);
        else if (value.metaType().id() == QMetaType::Bool)
            ok = field.setValue(value.toBool() ? -1 : 0);
        else
            ok = field.setValue(leadingNumber(text, isDecimalType(type)));
    } else if (isDateType(type)) {
        QDateTime stamp;
        // An empty text means now. A required date field given no value is therefore stamped with
        // the current date or time.
        if (value.metaType().id() == QMetaType::QString && value.toString().isEmpty()) {
            stamp = currentValueForType(type);
        } else if (value.metaType().id() == QMetaType::QDateTime) {
            stamp = value.toDateTime();
        } else if (value.metaType().id() == QMetaType::QDate) {
            stamp = QDateTime(value.toDate(), QTime(0, 0));
        } else {
            stamp = AdoCriteria::parseDateLiteral(value.toString());
        }
        if (!stamp.isValid())
            return false;
        // The part the column type does not hold is set to a fixed value: midnight for a pure
        // date, 1899-12-30 for a pure time.
        if (type == Ado::adDBDate) stamp.setTime(QTime(0, 0));
        if (type == Ado::adDBTime) stamp.setDate(QDate(1899, 12, 30));
        ok = field.setValue(stamp);
        if (ok)
            value = field.value();
        return ok;
    } else if (isBooleanType(type)) {
        if (value.metaType().id() == QMetaType::QString && value.toString().isEmpty())
            ok = field.setValue(false);
        else
            ok = field.setValue(value);
    } else {
        ok = false;
    }
    // Also runs after a failed write, so the caller's value then shows what the field holds.
    value = getADODBFieldValue(field);
    return ok;
}

QVariant getDummyValueForType(int adoType)
{
    if (isNumericType(adoType))
        return QVariant::fromValue<short>(0);
    return QStringLiteral(";");
}

QString quoteDateLiteral(const QString& dateText, int dbType)
{
    const QDateTime d = AdoCriteria::parseDateLiteral(dateText);
    const QString prefix = modWDODBTypes::getDateDelimiterPrefix(dbType);
    const QString suffix = modWDODBTypes::getDateDelimiterSuffix(dbType);
    QString sqlForm;
    if (d.isValid()) {
        // Midnight is taken to mean a date without a time: 5 March 2024 at 00:00 gives 2024-03-05,
        // and at 14:30 it gives 2024-03-05 14:30:00.
        sqlForm = d.time() == QTime(0, 0) ? d.toString(QStringLiteral("yyyy-MM-dd")) : d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } else {
        // Text that is no date stays one literal: its closing delimiter cannot end the literal early.
        sqlForm = dateText;
        if (suffix == QLatin1String("'"))
            sqlForm.replace(suffix, suffix + suffix);
        else
            sqlForm.remove(suffix);
    }
    return prefix + sqlForm + suffix;
}

bool createAccessDatabase(const QString& filePath)
{
    // A fresh connection name for each call, so that it cannot replace a connection already
    // registered with Qt.
    const QString name = QStringLiteral("rallyon_create_") + QUuid::createUuid().toString(QUuid::Id128);
    QString error;
    {
        // The inner block matters: Qt requires the database and query objects to be gone before
        // removeDatabase is called for their connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            // Writing the file header makes the file a database even while it holds no table.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA user_version = 1")))
                error = q.lastError().text();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // An empty error text is the sign of success, from both opening and writing.
    if (!error.isEmpty()) {
        modMessages::showMsgPlainText(error);
        return false;
    }
    return true;
}

} // namespace modADO
