/*
 * Moves a location and its calendar options between memory, tagged text and a database row. The
 * row's Contents column holds the compressed text of the whole object, with the name and
 * description repeated in columns of their own. Loading prefers Contents and falls back on those
 * two columns when it is empty. Server calls go through the database interface from modApp and
 * return false when there is none.
 */
#include "tracking/clsAdminResLocation.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBIRes.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminResLocation);

void clsAdminResLocation::setCalendarOptions(const clsCalendarOptions* options)
{
    // Null resets the options to those of a newly constructed clsCalendarOptions.
    m_calendarOptions.assignObject(options ? *options : clsCalendarOptions());
}

void clsAdminResLocation::assignObject(const clsAdminResLocation& other)
{
    setID(other.getID());
    setName(other.getName());
    setDescription(other.getDescription());
    setCalendarOptions(&other.getCalendarOptions());
}

QString clsAdminResLocation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString crlf = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ID"), m_locationId) + crlf
                                          + s.writeString(QStringLiteral("Name"), m_name) + crlf
                                          + s.writeString(QStringLiteral("Description"), m_description) + crlf
                                          + m_calendarOptions.writeObject());
}

bool clsAdminResLocation::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The calendar's block is read apart: its keys are not the location's.
    QString own = text;
    const QString calendar = s.takeBlock(own, m_calendarOptions.getSaveTag());
    // A missing ID keeps the current one, whereas a missing name or description becomes empty.
    m_locationId = s.readInt(own, QStringLiteral("ID"), m_locationId);
    m_name = s.readString(own, QStringLiteral("Name"), QString());
    m_description = s.readString(own, QStringLiteral("Description"), QString());
    m_calendarOptions.readObject(s.readBlock(calendar, m_calendarOptions.getSaveTag()));
    return true;
}

bool clsAdminResLocation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminResLocation*>(&other);
    // An object of another type is refused and leaves this location unchanged.
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsAdminResLocation::getColumnValuePairs()
{
    // The ID is not among these pairs, although writeObject puts it into the Contents text.
    return {{QStringLiteral("Name"), m_name},
            {QStringLiteral("Description"), m_description},
            {QStringLiteral("Contents"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsAdminResLocation::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray contents = modTableRow::readBytes(*recordset, QStringLiteral("Contents"));
    // With no Contents there is no calendar block to read, so the calendar options keep what they
    // held before.
    if (contents.isEmpty()) {
        m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
        m_description = modTableRow::readText(*recordset, QStringLiteral("Description"));
    } else {
        const QString text = modCompressedString::decompressBuffer(contents);
        if (!text.isEmpty())
            readObject(TaggedTextSerializer::instance().readBlock(text, getSaveTag()));
    }
    // Read last so that the row's ID column wins over the ID in the text: with 0 in Contents and 7
    // in the column, m_locationId ends as 7.
    m_locationId = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    return true;
}

bool clsAdminResLocation::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addLocation(this);
}

bool clsAdminResLocation::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->modifyLocation(this);
}

bool clsAdminResLocation::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteLocation(m_locationId);
}

bool clsAdminResLocation::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    const auto stored = dbi ? dbi->getLocationFromID(m_locationId) : nullptr;
    // With no interface or no stored location, this object stays as it was.
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsAdminResLocation::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesLocationExist(m_locationId);
}
