/*
 * Saves, restores and copies a choice of locations as a tagged block. Writing and reading share
 * their tag names, and empty text leaves the choice unchanged.
 */
#include "tracking/clsAdminLogChoiceLocation.h"

#include "platform/TaggedTextSerializer.h"

QString clsAdminLogChoiceLocation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList ids;
    for (const QString& id : m_ids)
        ids << id;
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("LocationOption"), m_option)
                                          + s.writeCollection(QStringLiteral("LocationList"), ids)
                                          + s.writeBoolean(QStringLiteral("AllowOverride"), m_allowOverride));
}

bool clsAdminLogChoiceLocation::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Without a stored option the choice covers all locations, not the option held before.
    m_option = s.readInt(text, QStringLiteral("LocationOption"), loAllLocations);
    // The list is replaced only if the text has its tag. An empty stored list therefore clears the
    // IDs, while an absent one keeps them.
    if (s.hasTag(text, QStringLiteral("LocationList"))) {
        m_ids.clear();
        for (const QVariant& id : s.readCollection(text, QStringLiteral("LocationList")))
            m_ids << id.toString();
    }
    m_allowOverride = s.readBoolean(text, QStringLiteral("AllowOverride"), false);
    return true;
}

bool clsAdminLogChoiceLocation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceLocation*>(&other);
    if (!o)
        return false;
    // Passing the pointer selects the overload that skips copying an object onto itself.
    assignObject(o);
    return true;
}
