/*
 * Maintains a selection of cardholder groups and saves and restores it as a tagged block. IDs are
 * held as decimal texts, the form in which membership is tested.
 */
#include "tracking/clsAdminLogChoiceCardSource.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminLogChoiceCardSource);

void clsAdminLogChoiceCardSource::addCardSourceToSelection(int cardSourceId)
{
    const QString id = QString::number(cardSourceId);
    // Zero, negative and repeated IDs are ignored, so adding 5 twice leaves one "5".
    if (cardSourceId > 0 && !m_ids.contains(id))
        m_ids << id;
}

QString clsAdminLogChoiceCardSource::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList ids;
    for (const QString& id : m_ids)
        ids << id;
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CardSourceOption"), m_option)
                                          + s.writeCollection(QStringLiteral("CardSourceList"), ids)
                                          + s.writeBoolean(QStringLiteral("AllowOverride"), m_allowOverride));
}

bool clsAdminLogChoiceCardSource::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_option = s.readInt(text, QStringLiteral("CardSourceOption"), m_option);
    // The list is emptied first so that stored IDs replace the present ones. A missing option
    // keeps its current value, whereas a missing override flag becomes false.
    m_ids.clear();
    for (const QVariant& id : s.readCollection(text, QStringLiteral("CardSourceList")))
        m_ids << id.toString();
    m_allowOverride = s.readBoolean(text, QStringLiteral("AllowOverride"), false);
    return true;
}

bool clsAdminLogChoiceCardSource::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceCardSource*>(&other);
    if (!o)
        return false;
    // The dereferenced type picks the typed overload, which copies all fields, and not this method
    // again.
    assignObject(*o);
    return true;
}
