/*
 * Stores a token with a variant value as tagged text and restores it, keeping the kind of the
 * value. Writing asks kindOf for a kind name and textOf for the matching text; reading hands both
 * to valueOf. The kind names are therefore part of the saved format: a name that valueOf does not
 * know makes the value come back as plain text.
 */
#include "util/clsTokenValuePair.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>

RALLYON_REGISTER_CLASS(clsTokenValuePair);

namespace {
// The kind of the value is written beside its text, so a value reads back as the kind it was.
const QString kEmpty = QStringLiteral("Empty");
const QString kNull = QStringLiteral("Null");
const QString kBoolean = QStringLiteral("Boolean");
const QString kInteger = QStringLiteral("Integer");
const QString kDouble = QStringLiteral("Double");
const QString kDate = QStringLiteral("Date");
const QString kText = QStringLiteral("Text");

// Integers of every listed width share one kind, so an int 5 comes back from valueOf as a 64-bit
// 5. Types that are not listed are filed as text.
QString kindOf(const QVariant& v)
{
    if (!v.isValid())
        return kEmpty;
    if (Ado::isNullVariant(v))
        return kNull;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return kBoolean;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return kInteger;
    case QMetaType::Double: case QMetaType::Float: return kDouble;
    case QMetaType::QDateTime: case QMetaType::QDate: case QMetaType::QTime: return kDate;
    default: return kText;
    }
}

QString textOf(const QVariant& v, const QString& kind)
{
    if (kind == kEmpty || kind == kNull)
        return {};
    if (kind == kBoolean)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Seventeen significant digits let a double come back exactly; 0.1 is written as
    // 0.10000000000000001.
    if (kind == kDouble)
        return QString::number(v.toDouble(), 'g', 17);
    if (kind == kDate) {
        // A bare time has no day, so it is placed on 30 December 1899: 08:30 is written as
        // 1899-12-30T08:30:00.000 and reads back as a date with time.
        const QDateTime d = v.metaType().id() == QMetaType::QTime ? QDateTime(QDate(1899, 12, 30), v.toTime())
                                                                  : v.toDateTime();
        return d.toString(Qt::ISODateWithMs);
    }
    return v.toString();
}

// A number or date that cannot be parsed is kept as text instead of being lost: kind "Integer"
// with "abc" gives the text "abc". A boolean has no such fallback; whatever is not "True", in any
// case, reads as false.
QVariant valueOf(const QString& text, const QString& kind)
{
    if (kind == kEmpty)
        return {};
    if (kind == kNull)
        return Ado::nullValue();
    if (kind == kBoolean)
        return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    if (kind == kInteger) {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant(text);
    }
    if (kind == kDouble) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? QVariant(d) : QVariant(text);
    }
    if (kind == kDate) {
        const QDateTime d = QDateTime::fromString(text, Qt::ISODateWithMs);
        return d.isValid() ? QVariant(d) : QVariant(text);
    }
    return text;
}
} // namespace

bool clsTokenValuePair::isValueEmpty() const { return Ado::isEmptyValue(m_value); }

QString clsTokenValuePair::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString kind = kindOf(m_value);
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Token"), m_token)
                                          + s.writeString(QStringLiteral("ValueType"), kind)
                                          + s.writeString(QStringLiteral("Value"), textOf(m_value, kind)));
}

bool clsTokenValuePair::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_token = s.readString(text, QStringLiteral("Token"));
    // Text is the default kind, for a block that names none.
    const QString kind = s.readString(text, QStringLiteral("ValueType"), kText);
    m_value = valueOf(s.readString(text, QStringLiteral("Value")), kind);
    return true;
}

// An object of another class is refused before either member changes.
bool clsTokenValuePair::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsTokenValuePair*>(&other);
    if (!o)
        return false;
    m_token = o->m_token;
    m_value = o->m_value;
    return true;
}
