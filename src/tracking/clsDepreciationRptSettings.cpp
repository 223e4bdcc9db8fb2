/*
 * Keeps the field mappings of a depreciation report under string keys and turns them into tagged
 * text and back. The order of mappingKeys() ties the parts together: a key's position there is its
 * place in m_values, picks its caption and decides whether it is required. setField stores without
 * looking at the switches, while getField hides optional values whose switch is off. assignObject
 * and writeObject read through getField, so a hidden value reaches neither a copy nor the text.
 */
#include "tracking/clsDepreciationRptSettings.h"

#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

namespace {
// The first four entries of mappingKeys() are the required ones: getField answers them whatever
// the switches, and areRequiredFieldsMapped tests just these. Moving a key across this border
// changes both.
constexpr int kRequired = 4;
// Must equal the number of entries in kCaptions, since getCaptionForKeyField uses it as the bound
// for that table.
constexpr int kColumnKeys = 13;
const char* const kCaptions[] = {"Purchase Date", "Purchase Amount", "Salvage Value", "Life Cycle", "Quantity", "Disposed",
                                 "Disposal Date", "Depreciation Method", "Cycles Used", "Book Value",
                                 "Depreciation Per Cycle", "Accumulated Depreciation", "Total Depreciation"};
} // namespace

// A key's index here is also its index in m_values, which has room for 19 entries. A further key
// needs a longer list there, and one inserted among the first 13 needs its caption at the same
// place in kCaptions.
const QStringList& clsDepreciationRptSettings::mappingKeys()
{
    static const QStringList keys{
        QStringLiteral("cboPurchaseDate"), QStringLiteral("cboOriginalCost"), QStringLiteral("cboSalvageValue"),
        QStringLiteral("cboLifeCycle"), QStringLiteral("cboQuantity"), QStringLiteral("cboDisposed"),
        QStringLiteral("cboDisposalDate"), QStringLiteral("cboDepreciationMethod"), QStringLiteral("cboCyclesUsed"),
        QStringLiteral("cboBookValue"), QStringLiteral("cboDepreciationPerCycle"),
        QStringLiteral("cboAccumulatedDepreciation"), QStringLiteral("cboTotalDepreciation"),
        QStringLiteral("txtStraightLine"), QStringLiteral("txtAcceleratedDecliningBalance"),
        QStringLiteral("txtAcceleratedSumOfTheYears"), QStringLiteral("txtActivityCycleCount"),
        QStringLiteral("txtActivityUnitsOfProduction"), QStringLiteral("txtActivityUnitsOfTime")};
    return keys;
}

void clsDepreciationRptSettings::assignObject(const clsDepreciationRptSettings* other)
{
    const clsDepreciationRptSettings fresh;
    const clsDepreciationRptSettings& o = other ? *other : fresh;
    // Without this stop, copying an object onto itself would erase values: with a switch off,
    // getField answers empty and setField would store that.
    if (&o == this)
        return;
    m_reportFields = o.m_reportFields;
    m_optionalCalcFields = o.m_optionalCalcFields;
    m_optionalFields = o.m_optionalFields;
    for (const QString& key : mappingKeys())
        setField(key, o.getField(key));
    for (int i = 1; i <= kAdditionalFields; ++i)
        m_additional[i] = o.getField(additionalFieldKey(), i);
    m_interval = o.m_interval;
}

void clsDepreciationRptSettings::setField(const QString& key, const QString& value, int index)
{
    if (key == additionalFieldKey()) {
        if (index >= 0 && index <= kAdditionalFields)
            m_additional[index] = value;
        return;
    }
    const int at = mappingKeys().indexOf(key);
    if (at >= 0)
        m_values[at] = value;
}

QString clsDepreciationRptSettings::getField(const QString& key, int index) const
{
    if (key == additionalFieldKey())
        return m_optionalFields && index >= 0 && index <= kAdditionalFields ? m_additional[index] : QString();
    const int at = mappingKeys().indexOf(key);
    if (at < 0)
        return {};
    // With m_optionalCalcFields off, cboLifeCycle (index 3) still answers its value, while
    // cboQuantity (index 4) answers empty although the value stays stored.
    return at < kRequired || m_optionalCalcFields ? m_values[at] : QString();
}

QString clsDepreciationRptSettings::getCaptionForKeyField(const QString& key) const
{
    if (key == additionalFieldKey())
        return modL10::translate(QStringLiteral("Additonal Report Field"));
    const int at = mappingKeys().indexOf(key);
    if (at < 0)
        return {};
    // cboOriginalCost has index 1 and gets "Purchase Amount"; txtStraightLine has index 13, past
    // the captions, so the key itself goes to the translation.
    return modL10::translate(at < kColumnKeys ? QString::fromLatin1(kCaptions[at]) : key);
}

bool clsDepreciationRptSettings::areRequiredFieldsMapped() const
{
    for (int i = 0; i < kRequired; ++i)
        if (m_values[i].isEmpty())
            return false;
    return true;
}

QString clsDepreciationRptSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeBoolean(QStringLiteral("chkDepreciationReportFields"), m_reportFields)
                   + s.writeBoolean(QStringLiteral("chkDepreciationReportOptionalCalcFields"), m_optionalCalcFields)
                   + s.writeBoolean(QStringLiteral("chkDepreciationReportOptionalFields"), m_optionalFields);
    for (const QString& key : mappingKeys())
        text += s.writeString(key, getField(key));
    // Each additional column has its own numbered item, cboAddtionalReportField1 to
    // cboAddtionalReportField8; readObject builds the same names.
    for (int i = 1; i <= kAdditionalFields; ++i)
        text += s.writeString(additionalFieldKey() + QString::number(i), getField(additionalFieldKey(), i));
    return text;
}

void clsDepreciationRptSettings::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_reportFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportFields"), m_reportFields);
    m_optionalCalcFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportOptionalCalcFields"), m_optionalCalcFields);
    m_optionalFields = s.readBoolean(text, QStringLiteral("chkDepreciationReportOptionalFields"), m_optionalFields);
    // Values are stored even when the switch just read is off; getField then hides them until it
    // is turned on.
    for (const QString& key : mappingKeys())
        setField(key, s.readString(text, key));
    for (int i = 1; i <= kAdditionalFields; ++i)
        m_additional[i] = s.readString(text, additionalFieldKey() + QString::number(i));
}
