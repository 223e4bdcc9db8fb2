/*
 * Copies and stores the lookup and report settings of a workstation, each class as one tagged
 * block. In both classes a missing flag takes a fixed default, and blank text leaves the object
 * alone. The lookup class also carries a nested card source, which it wraps in a separate tag and
 * takes out again before it reads its flags. Copies through the base type check the class first
 * and then call the typed overload.
 */
#include "workstation/clsWSTaskLookup.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSTaskLookup);
RALLYON_REGISTER_CLASS(clsWSTaskReports);

namespace {
const QString kCards = QStringLiteral("GlobalSearchCards");
} // namespace

void clsWSTaskLookup::SetGlobalSearchCards(const clsAdminLogChoiceCardSource* cards)
{
    // Null resets the held card source to a default one instead of leaving it as it was.
    m_cards.assignObject(cards ? *cards : clsAdminLogChoiceCardSource());
}

void clsWSTaskLookup::assignObject(const clsWSTaskLookup* other)
{
    // Serves as the source when other is null. The members are copied one by one, so a new one
    // must be added below as well as in writeObject and readObject.
    const clsWSTaskLookup defaults;
    const clsWSTaskLookup& from = other ? *other : defaults;
    m_recordLookup = from.m_recordLookup;
    m_todaysList = from.m_todaysList;
    m_globalSearch = from.m_globalSearch;
    m_exactMatch = from.m_exactMatch;
    SetGlobalSearchCards(&from.m_cards);
}

bool clsWSTaskLookup::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSTaskLookup*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSTaskLookup::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("EnableTaskRecordLookup"), m_recordLookup)
                                          + s.writeBoolean(QStringLiteral("EnableTaskTodaysList"), m_todaysList)
                                          + s.writeBoolean(QStringLiteral("EnableGlobalSearch"), m_globalSearch)
                                          + s.writeBoolean(QStringLiteral("GlobalSearchExactMatch"), m_exactMatch)
                                          + s.writeBlock(kCards, m_cards.writeObject()));
}

bool clsWSTaskLookup::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    const QString cards = s.takeBlock(own, kCards);
    m_recordLookup = s.readBoolean(own, QStringLiteral("EnableTaskRecordLookup"), true);
    m_todaysList = s.readBoolean(own, QStringLiteral("EnableTaskTodaysList"), true);
    m_globalSearch = s.readBoolean(own, QStringLiteral("EnableGlobalSearch"), false);
    // The default differs from the starting value of m_exactMatch, which is false in a new object.
    m_exactMatch = s.readBoolean(own, QStringLiteral("GlobalSearchExactMatch"), true);
    // Without this block the cards held before the call stay, while the four flags above are set
    // in any case. Read into a new object if the cards should then be the default ones.
    if (!cards.trimmed().isEmpty())
        m_cards.readObject(cards);
    return true;
}

bool clsWSTaskReports::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSTaskReports*>(&other);
    if (!o)
        return false;
    // o is a pointer, so this picks the typed overload in the header and does not call this method
    // again.
    assignObject(o);
    return true;
}

QString clsWSTaskReports::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("EnableTaskLogs"), m_logs)
                                          + s.writeBoolean(QStringLiteral("EnableTaskQuery"), m_query)
                                          + s.writeBoolean(QStringLiteral("EnableTaskEvacuationReport"), m_evacuation)
                                          + s.writeBoolean(QStringLiteral("EnableOptionEvacLast24Hours"), m_last24Hours));
}

bool clsWSTaskReports::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The text is searched as it stands, since this class writes no nested blocks whose keys could
    // be mistaken for its own.
    m_logs = s.readBoolean(text, QStringLiteral("EnableTaskLogs"), true);
    m_query = s.readBoolean(text, QStringLiteral("EnableTaskQuery"), true);
    m_evacuation = s.readBoolean(text, QStringLiteral("EnableTaskEvacuationReport"), true);
    m_last24Hours = s.readBoolean(text, QStringLiteral("EnableOptionEvacLast24Hours"), true);
    return true;
}
