/*
 * Keeps one column name per key-field number and uses that mapping to read and edit the current
 * record, to build the filter for today's visitors, and to exchange the mapping as caption pairs
 * or tagged text. Nearly everything goes through getKeyField and setKeyField, which check the
 * number's range. The depreciation settings are a separate shared object that exists only once
 * set, requested or found in stored text, and they are written inside the same block as the
 * columns.
 */
#include "tracking/clsPGKeyFields.h"

#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "platform/Clock.h"
#include "tracking/modAdminDBIRes.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "util/clsTokenValuePairList.h"

RALLYON_REGISTER_CLASS(clsPGKeyFields);

namespace {

// Stored keys by key-field number.
const char* const kKeys[kKeyFieldCount] = {
    "IDField", "InfoField1", "InfoField2", "InfoField3", "InfoField4",
    "ReportField1", "ReportField2", "ReportField3", "ReportField4",
    "ReportField5", "ReportField6", "ReportField7", "ReportField8",
    "LocationField", "ArrivedField", "StartDateField", "SignatureField", "PhotoField", "FingerprintField",
    "CheckInSignatureField", "CheckOutSignatureField"};
// Older names of information fields 1 to 4, written beside the current ones for older readers.
const char* const kOlderInfoKeys[4] = {"FirstNameField", "LastNameField", "RepresentingField", "HostField"};

// Indexes without a range check, so callers pass 0 to 20 only. The order of kKeys must follow the
// KeyField numbers: entry 13 is "LocationField" because kfLocation is 13.
QString key(int keyField) { return QString::fromLatin1(kKeys[keyField]); }

} // namespace

clsPGKeyFields::clsPGKeyFields() = default;
clsPGKeyFields::~clsPGKeyFields() = default;

QString clsPGKeyFields::getKeyFieldValue(int keyField, clsWDORecordset* recordset) const
{
    if (!recordset)
        return QString();
    const QString column = getKeyField(keyField);
    if (column.isEmpty() || !recordset->isPointingToValidRecord())
        return QString();
    const QVariant value = recordset->getFieldValue(column);
    return value.isNull() ? QString() : value.toString();
}

bool clsPGKeyFields::updateKeyFieldValue(int keyField, const QVariant& value, clsWDORecordset* recordset) const
{
    const QString column = getKeyField(keyField);
    // An unmapped role or a recordset without a current record is refused with false before any
    // edit; otherwise the result is that of editRecord.
    if (!recordset || column.isEmpty() || !recordset->isPointingToValidRecord())
        return false;
    clsTokenValuePairList pairs;
    pairs.addTokenValuePair(column, value);
    return recordset->editRecord(recordset->getAbsolutePosition(), &pairs, nullptr);
}

std::shared_ptr<clsWDOFilter> clsPGKeyFields::getFilterForTodaysExpectedVisitors(int locationId) const
{
    // The date is taken once, so both bounds belong to the same day even if midnight passes while
    // the filter is being built.
    const QDate today = Clock::currentDate();
    const QString start = QDateTime(today, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString end = QDateTime(today, QTime(23, 59, 59)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QList<std::shared_ptr<clsWDOFilterCriteria>> criteria;
    // Each criterion carries its own parentheses and the operator that joins it to the next one,
    // so the order of the calls below is the order of the finished expression.
    const auto add = [&](const QString& open, const QString& column, int method, const QString& value,
                         const QString& close, int join) {
        auto c = std::make_shared<clsWDOFilterCriteria>();
        c->setBegParenthesis(open);
        c->getLHSValue()->setValueType(vtColumn);
        c->getLHSValue()->setValue(column);
        c->setCompareMethod(method);
        c->getRHSValue()->setValueType(vtText);
        c->getRHSValue()->setValue(value);
        c->setEndParenthesis(close);
        c->setLogicalOperation(join);
        criteria << c;
    };
    // The outer parenthesis opened by the first criterion closes with the second, which keeps the
    // OR from swallowing the date limits: ((location matches) or (location is NULL)) and (start
    // not before 00:00:00) and (start not after 23:59:59). Without a location field only the two
    // date criteria remain, and they still balance.
    if (!getLocationField().isEmpty()) {
        add(QStringLiteral("(("), getLocationField(), cmMatches, modAdminDBIRes::getLocationName(locationId),
            QStringLiteral(")"), loOr);
        add(QStringLiteral("("), getLocationField(), cmIs, QStringLiteral("NULL"), QStringLiteral("))"), loAnd);
    }
    add(QStringLiteral("("), getStartDateField(), cmNotBefore, start, QStringLiteral(")"), loAnd);
    add(QStringLiteral("("), getStartDateField(), cmNotAfter, end, QStringLiteral(")"), loEnd);
    auto filter = std::make_shared<clsWDOFilter>();
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    clsWDOFilterCriteriaList list;
    for (const auto& c : criteria)
        list.addFilterCriteria(c.get());
    filter->setFilterCriteriaList(&list);
    return filter;
}

void clsPGKeyFields::setKeyField(int keyField, const QString& column)
{
    if (keyField >= 0 && keyField < kKeyFieldCount)
        m_fields[size_t(keyField)] = column;
}

QString clsPGKeyFields::getKeyField(int keyField) const
{
    return keyField >= 0 && keyField < kKeyFieldCount ? m_fields[size_t(keyField)] : QString();
}

std::unique_ptr<clsTokenValuePairList> clsPGKeyFields::getFieldMappings() const
{
    auto pairs = std::make_unique<clsTokenValuePairList>();
    for (int k = 0; k < kKeyFieldCount; ++k)
        pairs->addTokenValuePair(modProductCaption::captionKeyFieldName(k), getKeyField(k));
    return pairs;
}

void clsPGKeyFields::setFieldMappings(const clsTokenValuePairList* pairs)
{
    if (!pairs)
        return;
    // Pairs are numbered from 1. A caption that names no key field is skipped, and key fields
    // without a pair keep their present column.
    for (int i = 1; i <= pairs->getNumberOfTokenValuePairs(); ++i) {
        const QVariant k = getKeyFieldEnumFromCaption(pairs->getTokenAtIndex(i));
        if (k.isValid())
            setKeyField(k.toInt(), pairs->getValueAtIndex(i).toString());
    }
}

// The search runs upwards, so when several key fields share a caption the lowest number is
// returned.
QVariant clsPGKeyFields::getKeyFieldEnumFromCaption(const QString& caption) const
{
    for (int k = 0; k < kKeyFieldCount; ++k)
        if (modProductCaption::captionKeyFieldName(k).compare(caption, Qt::CaseInsensitive) == 0)
            return k;
    return QVariant();
}

// Names are compared with letter case, so "Host" is cleared when only "host" is offered. An empty
// list clears every key field.
void clsPGKeyFields::synchronizeFields(const QStringList& mappableFields)
{
    for (auto& column : m_fields)
        if (!mappableFields.contains(column))
            column.clear();
}

bool clsPGKeyFields::isAnyInfoFieldMapped() const
{
    for (int k = kfInfoField1; k <= kfInfoField4; ++k)
        if (!getKeyField(k).isEmpty())
            return true;
    return false;
}

bool clsPGKeyFields::isAnyReportFieldMapped() const
{
    for (int k = kfReportField1; k <= kfReportField8; ++k)
        if (!getKeyField(k).isEmpty())
            return true;
    return false;
}

QStringList clsPGKeyFields::getInfoFieldArray() const
{
    return {QString(), getInfoField1(), getInfoField2(), getInfoField3(), getInfoField4()};
}

void clsPGKeyFields::setDepreciationMappingFields(std::shared_ptr<clsDepreciationRptSettings> settings)
{
    m_depreciation = std::move(settings);
}

std::shared_ptr<clsDepreciationRptSettings> clsPGKeyFields::getDepreciationMappingFields()
{
    if (!m_depreciation)
        m_depreciation = std::make_shared<clsDepreciationRptSettings>();
    return m_depreciation;
}

// Columns are copied, but the depreciation settings become one object held by both sides, so a
// later change through either is seen by the other. Asking the source through its getter creates
// the settings there if it had none; from then on writeObject includes them for both.
void clsPGKeyFields::assignObject(const clsPGKeyFields* other)
{
    if (!other)
        return;
    m_fields = other->m_fields;
    // The depreciation settings are shared with the source, as the report editor expects.
    m_depreciation = const_cast<clsPGKeyFields*>(other)->getDepreciationMappingFields();
}

bool clsPGKeyFields::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsPGKeyFields*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

QString clsPGKeyFields::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeString(key(kfID), getIDField());
    // Each information field is written twice with the same column: for n = 0, first as
    // "FirstNameField", then as "InfoField1".
    for (int n = 0; n < 4; ++n)
        text += s.writeString(QString::fromLatin1(kOlderInfoKeys[n]), getKeyField(kfInfoField1 + n))
              + s.writeString(key(kfInfoField1 + n), getKeyField(kfInfoField1 + n));
    for (int k = kfReportField1; k < kKeyFieldCount; ++k)
        text += s.writeString(key(k), getKeyField(k));
    if (m_depreciation)
        text += m_depreciation->writeObject();
    return s.writeBlock(getSaveTag(), text);
}

bool clsPGKeyFields::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Noted up front because the older keys serve twice: for the information fields and again for
    // the first four report fields.
    bool older[4];
    for (int n = 0; n < 4; ++n)
        older[n] = s.hasTag(text, QString::fromLatin1(kOlderInfoKeys[n]));
    setIDField(s.readString(text, key(kfID)));
    for (int n = 0; n < 4; ++n) {
        const int info = kfInfoField1 + n;
        // The current key wins whenever its tag is present, even if the stored column is empty.
        // With neither key present the field keeps the column it had.
        if (s.hasTag(text, key(info)))
            setKeyField(info, s.readString(text, key(info)));
        else if (older[n])
            setKeyField(info, s.readString(text, QString::fromLatin1(kOlderInfoKeys[n])));
    }
    // Older groups reported their information fields: the first four report fields follow them.
    for (int n = 0; n < 4; ++n) {
        // This must run after the information fields are set, since it copies from them. Text
        // holding only "LastNameField" with column Surname gives information field 2 and then
        // report field 2 the column Surname. Text from writeObject carries the report keys
        // themselves, so the fallback is not used there.
        const int report = kfReportField1 + n;
        if (s.hasTag(text, key(report)))
            setKeyField(report, s.readString(text, key(report)));
        else if (older[n])
            setKeyField(report, getKeyField(kfInfoField1 + n));
    }
    // Report fields 5 to 8 and the roles after them, numbers 9 to 20, have no older names and are
    // read without a tag check, so their former columns are always replaced.
    for (int k = kfReportField1 + 4; k < kKeyFieldCount; ++k)
        setKeyField(k, s.readString(text, key(k)));
    // The settings read from the whole text because writeObject appends theirs beside the column
    // keys. Without held settings or this tag none are created, so a later write adds nothing for
    // them.
    if (m_depreciation || s.hasTag(text, QStringLiteral("chkDepreciationReportFields")))
        getDepreciationMappingFields()->readObject(text);
    return true;
}
