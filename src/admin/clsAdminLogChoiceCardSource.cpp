/*
 * Keeps the chosen cardholder group IDs as decimal texts, filters them for the logged-in user or
 * against the groups that still exist, and saves and restores them as tagged text together with
 * the option and the override flag. Adding, removing and listing IDs do not look at the option;
 * synchronizeSelection does, and leaves the list alone under "all groups".
 */
#include "admin/clsAdminLogChoiceCardSource.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminLogChoiceCardSource);

void clsAdminLogChoiceCardSource::addCardSourceToSelection(int cardSourceId)
{
    const QString id = QString::number(cardSourceId);
    if (cardSourceId > 0 && !m_ids.contains(id))
        m_ids << id;
}

void clsAdminLogChoiceCardSource::removeCardSourceFromSelection(int cardSourceId)
{
    if (cardSourceId > 0)
        m_ids.removeOne(QString::number(cardSourceId));
}

std::shared_ptr<QStringList> clsAdminLogChoiceCardSource::getCardSourceListForUser() const
{
    // Null means that no group is listed; an empty list means that the user may use none of the
    // listed groups, or that nobody is logged in.
    if (m_ids.isEmpty())
        return nullptr;
    auto ids = std::make_shared<QStringList>();
    const auto user = modApp::getCurrentUser();
    for (const QString& id : m_ids)
        if (user && user->doesUserHavePermissionForCard(id.trimmed().toInt()))
            *ids << id;
    return ids;
}

void clsAdminLogChoiceCardSource::synchronizeSelection(const QList<int>& existingGroupIds)
{
    if (m_option == csoAllGroups)
        return;
    QStringList kept;
    for (const QString& id : m_ids)
        if (existingGroupIds.contains(id.trimmed().toInt()))
            kept << id;
    m_ids = kept;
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
    // Empty text counts as success and changes nothing.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // A missing option keeps its present value, while a missing override flag becomes false and
    // the old IDs go in either case.
    m_option = s.readInt(text, QStringLiteral("CardSourceOption"), m_option);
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
    assignObject(*o);
    return true;
}
