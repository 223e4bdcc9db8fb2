/*
 * Turns the tardy settings into tagged text and back, and copies them between holders. The column
 * list passes through one setter, whether it comes from the constructor, a caller or stored text,
 * so it keeps its nine entries. The serialize switch decides whether the slip design takes part,
 * so it must be set before reading or writing.
 */
#include "tracking/clsOptionsTardy.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsTardy);

clsOptionsTardy::clsOptionsTardy() { setManualUpdateFieldsOnMarkTardy({}); }

// The list is rebuilt at nine entries whatever is handed in. Given "", "A", "B", entries 1 and 2
// become A and B and 3 to 8 stay empty; the input's entry 0 is dropped, as is anything past entry
// 8.
void clsOptionsTardy::setManualUpdateFieldsOnMarkTardy(const QStringList& fields)
{
    m_manualFields = QStringList(9);
    for (int i = 1; i <= 8 && i < fields.size(); ++i)
        m_manualFields[i] = fields.at(i);
}

void clsOptionsTardy::assignObject(const clsOptionsTardy* other)
{
    const clsOptionsTardy defaults;
    if (!other)
        other = &defaults;
    // The plain copy below also overwrites the switch, so it is set aside first and put back
    // afterwards.
    const bool serialize = m_serializeDocument;
    *this = *other;
    m_serializeDocument = serialize;
}

bool clsOptionsTardy::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsTardy*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

bool clsOptionsTardy::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setEmailOnTardy(s.readBoolean(text, QStringLiteral("EmailOnTardy"), false));
    // Unlike the switches, which fall back to off, the e-mail keeps its held text when its tag is
    // absent.
    if (s.hasTag(text, QStringLiteral("TardyEmail")))
        m_tardyEmail = s.readBlock(text, QStringLiteral("TardyEmail"));
    setManualUpdateOnMarkTardy(s.readBoolean(text, QStringLiteral("ManualUpdateOnMarkTardy"), false));
    if (s.hasTag(text, QStringLiteral("ManualUpdateFieldsOnMarkTardy"))) {
        // writeObject stores all nine entries, the empty entry 0 included, so the positions
        // collected here are the ones the setter expects.
        QStringList fields;
        for (const QVariant& v : s.readCollection(text, QStringLiteral("ManualUpdateFieldsOnMarkTardy")))
            fields << v.toString();
        setManualUpdateFieldsOnMarkTardy(fields);
    }
    setShowAlerts(s.readBoolean(text, QStringLiteral("ShowAlerts"), false));
    // A missing list reads as an empty list.
    m_alertList = s.readBlock(text, QStringLiteral("TardyAlertList"));
    setIncludeTardySlip(s.readBoolean(text, QStringLiteral("IncludeTardySlip"), false));
    if (m_serializeDocument && s.hasTag(text, QStringLiteral("Document")))
        m_slipDesign = s.readTaggedBlock(text, QStringLiteral("Document"));
    return true;
}

QString clsOptionsTardy::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList fields;
    for (const QString& f : m_manualFields)
        fields << f;
    QString text = s.writeBoolean(QStringLiteral("EmailOnTardy"), m_emailOnTardy);
    if (!m_tardyEmail.isEmpty())
        text += s.writeBlock(QStringLiteral("TardyEmail"), m_tardyEmail);
    text += s.writeBoolean(QStringLiteral("ManualUpdateOnMarkTardy"), m_manualUpdate)
          + s.writeCollection(QStringLiteral("ManualUpdateFieldsOnMarkTardy"), fields)
          + s.writeBoolean(QStringLiteral("ShowAlerts"), m_showAlerts);
    if (!m_alertList.isEmpty())
        text += s.writeBlock(QStringLiteral("TardyAlertList"), m_alertList);
    text += s.writeBoolean(QStringLiteral("IncludeTardySlip"), m_includeSlip);
    if (m_serializeDocument && !m_slipDesign.isEmpty())
        text += s.writeBlock(QStringLiteral("TardySlipDesign"), m_slipDesign);
    return s.writeBlock(getSaveTag(), text);
}
