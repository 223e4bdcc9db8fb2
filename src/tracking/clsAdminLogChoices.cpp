// The operator, flag and location criteria of a log.
#include "tracking/clsAdminLogChoiceFlag.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "tracking/clsAdminLogChoiceUser.h"

#include "platform/TaggedTextSerializer.h"
#include "tracking/modAdminQueriesLog.h"

using namespace modAdminQueriesLog;

namespace {

QString writeIds(const QString& key, const QStringList& ids)
{
    QVariantList values;
    for (const QString& id : ids)
        values << id;
    return TaggedTextSerializer::instance().writeCollection(key, values);
}

// Asking for the value first tells a missing key from a stored list. Without the key the caller
// gets back the IDs it passed as current, so older text does not wipe a list; with the key the
// stored IDs replace them.
QStringList readIds(const QString& text, const QString& key, const QStringList& current)
{
    const auto& s = TaggedTextSerializer::instance();
    if (!s.readValue(text, key).isValid())
        return current;
    QStringList ids;
    for (const QVariant& id : s.readCollection(text, key))
        ids << id.toString();
    return ids;
}

// Option 0 names the current ID, option 2 the list (an empty list selects nothing), others nothing.
AdminStatement idCondition(int option, const QString& column, int currentId, const QStringList& ids)
{
    // For option 0, column [logPerson].[UserID] and current ID 7 this gives
    // ([logPerson].[UserID]=?) with 7 bound to the mark. Only the column name, which comes from
    // this code, goes into the text itself.
    if (option == 0)
        return {QStringLiteral("(%1=?)").arg(column), {currentId}};
    if (option == 2)
        return ids.isEmpty() ? getNoRowCondition() : groupCondition(getOrList(column, ids));
    // An empty statement puts no restriction on the column. That is why an empty chosen list
    // cannot end here: it would select every row instead of none.
    return {};
}

// T needs its own assignObject taking a const T&. Overload resolution prefers that one to the
// base-class version; without it the call would come back here without end. An object of another
// type is refused with false and self stays unchanged.
template <class T>
bool assignFrom(T& self, const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const T*>(&other);
    if (!o)
        return false;
    self.assignObject(*o);
    return true;
}

} // namespace

// ---- operator

AdminStatement clsAdminLogChoiceUser::getSQLString(int currentUserId) const
{
    // idCondition compares plain numbers, so uoCurrentUser, uoAllUsers and uoChosenList must keep
    // the values 0, 1 and 2.
    return idCondition(m_option, QStringLiteral("[logPerson].[UserID]"), currentUserId, m_ids);
}

QString clsAdminLogChoiceUser::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("UserOption"), m_option)
                                          + writeIds(QStringLiteral("UserList"), m_ids));
}

bool clsAdminLogChoiceUser::readObject(const QString& text)
{
    // Empty text counts as success and leaves the object as it was.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // A missing option falls back to all users, while a missing list keeps the IDs already held.
    m_option = s.readInt(text, QStringLiteral("UserOption"), uoAllUsers);
    m_ids = readIds(text, QStringLiteral("UserList"), m_ids);
    return true;
}

bool clsAdminLogChoiceUser::assignObject(const infPersistentObject& other) { return assignFrom(*this, other); }

// ---- flag

AdminStatement clsAdminLogChoiceFlag::getSQLString() const
{
    // The bound number is the FlagID of the row, not the option's own value. Options without a
    // case, such as the foNone that readObject falls back on, add no condition.
    switch (m_option) {
    case foNoMark: return {QStringLiteral("([logPerson].[FlagID]=?)"), {0}};
    case foCheckedIn: return {QStringLiteral("([logPerson].[FlagID]=?)"), {1}};
    case foCheckedOut: return {QStringLiteral("([logPerson].[FlagID]=?)"), {2}};
    default: return {};
    }
}

QString clsAdminLogChoiceFlag::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("FlagOption"), m_option)
                                          + s.writeValue(QStringLiteral("LogType"), m_logType));
}

bool clsAdminLogChoiceFlag::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_option = s.readInt(text, QStringLiteral("FlagOption"), foNone);
    m_logType = s.readInt(text, QStringLiteral("LogType"), 0);
    return true;
}

bool clsAdminLogChoiceFlag::assignObject(const infPersistentObject& other) { return assignFrom(*this, other); }

// ---- location

AdminStatement clsAdminLogChoiceLocation::getSQLString(int currentLocationId, bool forChart) const
{
    // A chart compares the location table's own ID, other logs the location ID of the log row. The
    // options follow the same numbers as for users.
    return idCondition(m_option, forChart ? QStringLiteral("[location].[ID]") : QStringLiteral("[logPerson].[LocationID]"),
                       currentLocationId, m_ids);
}

bool clsAdminLogChoiceLocation::isLocalLog(int locationId) const
{
    // With this option the log counts as local whatever ID is passed, and the list is not looked
    // at.
    if (m_option == loCurrentLocation)
        return true;
    return m_ids.size() == 1 && m_ids.first().trimmed().toInt() == locationId;
}

QString clsAdminLogChoiceLocation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("LocationOption"), m_option)
                                          + writeIds(QStringLiteral("LocationList"), m_ids)
                                          + s.writeBoolean(QStringLiteral("AllowOverride"), m_allowOverride));
}

bool clsAdminLogChoiceLocation::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Text without these keys gives all locations and no override, but keeps the list already
    // held.
    m_option = s.readInt(text, QStringLiteral("LocationOption"), loAllLocations);
    m_ids = readIds(text, QStringLiteral("LocationList"), m_ids);
    m_allowOverride = s.readBoolean(text, QStringLiteral("AllowOverride"), false);
    return true;
}

bool clsAdminLogChoiceLocation::assignObject(const infPersistentObject& other) { return assignFrom(*this, other); }
