/*
 * Turns a log definition into tagged text and back, and moves it to and from its table row. Each
 * criterion writes a block of its own; the blocks and the definition's plain values together form
 * the ReportDefinition column. Loading takes the blocks apart again and then lets the row's ID and
 * CardSourceID columns override the text. The server operations go through the object that
 * modApp::getDBIRes returns and give false when there is none. The functions at the end build the
 * stock definitions by setting options on the same criteria objects.
 */
#include "tracking/clsAdminLogDefinition.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBIRes.h"
#include "base/modClasses.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"
#include "workstation/clsWorkstation.h"

RALLYON_REGISTER_CLASS(clsAdminLogDefinition);

// The translation is looked up at each call and m_name stays as it is. Code that needs the text as
// stored must use getStoredName.
QString clsAdminLogDefinition::getName() const
{
    return m_isBuiltIn ? modL10::translate(m_name) : m_name;
}

void clsAdminLogDefinition::setProductVisibility(const clsAdminResVisibility* visibility)
{
    // A null pointer is replaced by a newly built object, so the reset goes through the same copy
    // as a normal assignment.
    const clsAdminResVisibility fresh;
    m_visibility.assignObject(visibility ? visibility : &fresh);
}

void clsAdminLogDefinition::assignObject(const clsAdminLogDefinition& other)
{
    // Without this stop, copying a built-in definition onto itself would put the translated name
    // in the place of the stored one, because the name below comes from getName.
    if (&other == this)
        return;
    // The ID is copied too, so the copy stands for the same row: DeleteFromServer on the copy
    // deletes the row of the original.
    m_id = other.m_id;
    m_name = other.getName();
    m_cardSourceId = other.m_cardSourceId;
    m_description = other.m_description;
    m_isBuiltIn = other.m_isBuiltIn;
    m_logType = other.m_logType;
    m_date.assignObject(other.m_date);
    m_action.assignObject(other.m_action);
    m_location.assignObject(other.m_location);
    m_cardSource.assignObject(other.m_cardSource);
    m_user.assignObject(other.m_user);
    m_columns.assignObject(other.m_columns);
    m_flag.assignObject(other.m_flag);
    m_filters.assignObject(other.m_filters);
    m_visibility.assignObject(&other.m_visibility);
    m_recordView.assignObject(&other.m_recordView);
}

QString clsAdminLogDefinition::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The name is written as stored, not translated, so the text does not depend on the language
    // in use. The blocks may stand in any order, since readObject finds each by its save tag.
    return s.writeBlock(getSaveTag(),
                        s.writeValue(QStringLiteral("ID"), m_id) + s.writeString(QStringLiteral("Name"), m_name)
                            + s.writeValue(QStringLiteral("CardSourceId"), m_cardSourceId)
                            + s.writeString(QStringLiteral("Description"), m_description)
                            + s.writeBoolean(QStringLiteral("IsBuiltIn"), m_isBuiltIn)
                            + s.writeValue(QStringLiteral("LogType"), m_logType) + m_date.writeObject()
                            + m_action.writeObject() + m_location.writeObject() + m_cardSource.writeObject()
                            + m_user.writeObject() + m_columns.writeObject() + m_flag.writeObject()
                            + m_filters.writeObject() + m_visibility.writeObject() + m_recordView.writeObject());
}

bool clsAdminLogDefinition::readObject(const QString& text)
{
    // Empty text is accepted and changes nothing.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    // Each part reads its own block; the definition's keys are read from what is left, since the
    // blocks hold keys of the same names.
    const auto part = [&](infPersistentObject& object) {
        // takeBlock cuts the block out of own, and readBlock then strips the tag, so a criterion
        // sees only its content. When the block is missing, the criterion keeps its present
        // values.
        const QString block = s.takeBlock(own, object.getSaveTag());
        if (!block.isEmpty())
            object.readObject(s.readBlock(block, object.getSaveTag()));
    };
    part(m_date);
    part(m_action);
    part(m_location);
    part(m_cardSource);
    part(m_user);
    part(m_columns);
    part(m_flag);
    const QString filters = s.takeBlock(own, m_filters.getSaveTag());
    if (!filters.isEmpty())
        m_filters.readObject(s.readBlock(filters, m_filters.getSaveTag()));
    part(m_visibility);
    // The record view gets its block whole, tag included, where the criteria above get only the
    // content.
    const QString view = s.takeBlock(own, m_recordView.getSaveTag());
    if (!view.isEmpty())
        m_recordView.readObject(view);
    // A missing ID reads as -1, the value of a new definition, and most other missing keys read as
    // empty or zero. The group ID is the exception and keeps its present value.
    m_id = s.readInt(own, QStringLiteral("ID"), -1);
    m_name = s.readString(own, QStringLiteral("Name"), QString());
    m_cardSourceId = s.readInt(own, QStringLiteral("CardSourceId"), m_cardSourceId);
    m_description = s.readString(own, QStringLiteral("Description"), QString());
    m_isBuiltIn = s.readBoolean(own, QStringLiteral("IsBuiltIn"), false);
    m_logType = s.readInt(own, QStringLiteral("LogType"), 0);
    return true;
}

bool clsAdminLogDefinition::assignObject(const infPersistentObject& other)
{
    // Another type is refused before anything is copied. The call below picks the typed overload,
    // which does the actual copying.
    const auto* o = dynamic_cast<const clsAdminLogDefinition*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsAdminLogDefinition::getColumnValuePairs()
{
    // The group ID goes out twice, as a column and inside the text. The row ID is written only
    // inside the text.
    return {{QStringLiteral("CardSourceID"), m_cardSourceId}, {QStringLiteral("ReportDefinition"), writeObject()}};
}

bool clsAdminLogDefinition::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    readObject(modTableRow::readText(*recordset, QStringLiteral("ReportDefinition")));
    // These two lines must follow readObject, which sets both fields from the text. A definition
    // written while its ID was still -1 carries that -1 in its text, and only the column gives it
    // the real row ID.
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_cardSourceId = modTableRow::readInt(*recordset, QStringLiteral("CardSourceID"));
    return true;
}

bool clsAdminLogDefinition::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addReportDefinition(this);
}

bool clsAdminLogDefinition::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->modifyReportDefinition(this);
}

bool clsAdminLogDefinition::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteReportDefinition(m_id);
}

bool clsAdminLogDefinition::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    // stored is null when there is no database object or when it returned no definition; in both
    // cases this definition stays as it was.
    const auto stored = dbi ? dbi->getReportDefinition(m_id) : nullptr;
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsAdminLogDefinition::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesReportDefinitionExist(m_id);
}

namespace modAdminLogDefinition {

namespace {

// Builds what the four period logs share; they differ only in name and date option. The flag
// criterion and the report field filters keep their defaults.
std::shared_ptr<clsAdminLogDefinition> periodLog(const char* name, int dateOption)
{
    auto d = std::make_shared<clsAdminLogDefinition>();
    // The name goes in as English text. The built-in mark set next is what makes getName translate
    // it.
    d->setName(QString::fromLatin1(name));
    d->setIsBuiltIn(true);
    d->setCardSourceID(-1);
    d->getDateChoice().setDateOption(dateOption);
    // The definition is filed under -1, not under one group, so it refers to the group and
    // location by option and holds no fixed ID for either.
    d->getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    d->getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loCurrentLocation);
    d->getActionChoice().setActionChoice(clsAdminLogChoiceAction::acAllActions);
    d->getActionChoice().setActionResult(clsAdminLogChoiceAction::arAnyResult);
    d->getUserChoice().setUserOption(clsAdminLogChoiceUser::uoAllUsers);
    d->getDisplayColumnChoice().setColumnOption(clsAdminLogChoiceColumn::coAllColumns);
    return d;
}

} // namespace

std::shared_ptr<clsAdminLogDefinition> createEvacuationReportDefinition()
{
    auto d = std::make_shared<clsAdminLogDefinition>();
    // Unlike in periodLog, the name is translated at once and the built-in mark stays off, so
    // getName returns it exactly as stored here.
    d->setName(modL10::translate(QStringLiteral("Evacuation Report - This Location")));
    d->setCardSourceID(-2);
    const auto workstation = modApp::getWorkstationOptions();
    // Without workstation options the report covers all time, the same as when the option is off.
    if (workstation && workstation->getWorkstationProfile().getTaskLogsAndReports().getEnableOptionEvacLast24Hours()) {
        // One clock reading serves both ends, so the span is exactly 24 * 3600 = 86400 seconds.
        // The window belongs to the moment of this call and does not move on with the clock.
        const QDateTime now = Clock::currentDateTime();
        d->getDateChoice().setDateOption(clsAdminLogChoiceDate::doCustom);
        d->getDateChoice().setStartDate(now.addSecs(-24 * 3600));
        d->getDateChoice().setEndDate(now);
    } else {
        d->getDateChoice().setDateOption(clsAdminLogChoiceDate::doAllTime);
    }
    // The report must list people of every group, so it does not narrow to the current group as
    // the period logs do.
    d->getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoAllGroups);
    d->getLocationChoice().setLocationOption(clsAdminLogChoiceLocation::loCurrentLocation);
    d->getUserChoice().setUserOption(clsAdminLogChoiceUser::uoAllUsers);
    d->getDisplayColumnChoice().setColumnOption(clsAdminLogChoiceColumn::coAllColumns);
    // This option makes the flag criterion ask for FlagID 1, which limits the report to people
    // checked in.
    d->getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::foCheckedIn);
    return d;
}

std::shared_ptr<clsAdminLogDefinition> createTodaysLogDefinition() { return periodLog("Today's Log", clsAdminLogChoiceDate::doToday); }
std::shared_ptr<clsAdminLogDefinition> createThisWeeksLogDefinition() { return periodLog("This Week's Log", clsAdminLogChoiceDate::doThisWeek); }
std::shared_ptr<clsAdminLogDefinition> createThisMonthsLogDefinition() { return periodLog("This Month's Log", clsAdminLogChoiceDate::doThisMonth); }
std::shared_ptr<clsAdminLogDefinition> createThisYearsLogDefinition() { return periodLog("This Year's Log", clsAdminLogChoiceDate::doThisYear); }

QList<std::shared_ptr<clsAdminLogDefinition>> createBuiltInDefinitions()
{
    // Each call builds new objects, so changing one definition does not affect a list handed out
    // earlier. The evacuation report reads the clock and the workstation option at this point.
    return {createEvacuationReportDefinition(), createTodaysLogDefinition(), createThisWeeksLogDefinition(),
            createThisMonthsLogDefinition(), createThisYearsLogDefinition()};
}

} // namespace modAdminLogDefinition
