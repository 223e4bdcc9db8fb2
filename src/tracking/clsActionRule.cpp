/*
 * Builds, tests, describes and stores a rule made of three owned parts: locations, hours and a
 * condition. Assignment copies each part by value, so two rules share no part. Evaluation goes
 * from the cheap tests to the query on the record, and ends as true, not true or failed. The
 * display methods turn the same parts into text for the user, and the save format wraps each part
 * in a block named for its role in the rule.
 */
#include "tracking/clsActionRule.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOLiterals.h"
#include "base/modClasses.h"
#include "platform/AppLogger.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"
#include "tracking/modAdminDBIRes.h"

#include <QLocale>

RALLYON_REGISTER_CLASS(clsActionRule);

namespace {
// Seconds are dropped, so an end of 17:59:59 reads as 5:59 PM.
QString timeText(const QDateTime& time) { return QLocale().toString(time.time(), QStringLiteral("h:mm AP")); }
} // namespace

void clsActionRule::assignObject(const clsActionRule* other)
{
    // Copying a rule onto itself would hand each part its own address as the source, so it ends
    // here.
    if (other == this)
        return;
    const clsActionRule fresh;
    const clsActionRule* from = other ? other : &fresh;
    setLocations(&from->m_locations);
    setHours(&from->m_hours);
    setCondition(&from->m_condition);
}

bool clsActionRule::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsActionRule*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsActionRule::setLocations(const clsAdminLogChoiceLocation* locations)
{
    const clsAdminLogChoiceLocation fresh;
    m_locations.assignObject(locations ? locations : &fresh);
}

// A null pointer resets the hours to those of a newly built object; the other two setters follow
// the same rule.
void clsActionRule::setHours(const clsActionHours* hours)
{
    const clsActionHours fresh;
    m_hours.assignObject(hours ? hours : &fresh);
}

void clsActionRule::setCondition(const clsWDOFilter* condition)
{
    const clsWDOFilter fresh;
    // The condition may be the rule's own, handed back through getCondition, and is then left as
    // it is.
    if (condition != &m_condition)
        m_condition.assignObject(condition ? condition : &fresh);
}

bool clsActionRule::appliesAtLocation(int locationId) const
{
    if (m_locations.getLocationOption() == clsAdminLogChoiceLocation::loAllLocations)
        return true;
    // IDs are compared as text, with blanks around a list item ignored: " 7 " matches location 7,
    // but "07" does not. An empty list matches no location.
    const QString id = QString::number(locationId);
    const QStringList list = m_locations.getLocationList();
    return std::any_of(list.cbegin(), list.cend(), [&id](const QString& item) { return item.trimmed() == id; });
}

// The failure text is written only when the outcome is aroFailed, so a caller should not read it
// after the other two. A missing record fails before location and hours are looked at.
ActionRuleOutcome clsActionRule::evaluate(clsWDORecordset* record, int locationId, QString* failure)
{
    QString why;
    if (!record)
        why = QStringLiteral("No record to test the rule on.");
    else if (!appliesAtLocation(locationId) || !m_hours.isAccessAllowedNow())
        return aroNotTrue;
    else if (record->doesFilterApplyToCurrentRow(&m_condition, &why))
        return aroTrue;
    // The condition test returns false both when the row does not match and when it could not be
    // tested. Only the second leaves a reason, so an empty one means a plain no.
    if (why.isEmpty())
        return aroNotTrue;
    modCLShare::writeLogLine(QStringLiteral("clsActionRule.isTrue: the rule could not be evaluated: ") + why, llError);
    if (failure)
        *failure = why;
    return aroFailed;
}

QString clsActionRule::getFilterDisplayString() const
{
    QString text;
    if (m_condition.getFilterOption() != clsWDOFilter::foNone) {
        const clsWDOLiterals literals;
        text = m_condition.getMatchCondition(&literals, false);
    }
    // Having no condition and a condition that gives no text read the same to the user: the rule
    // covers all entities.
    return text.isEmpty() ? modProductCaption::captionAllEntities() : text;
}

QString clsActionRule::getLocationsDisplayString() const
{
    if (m_locations.getLocationOption() == clsAdminLogChoiceLocation::loAllLocations)
        return modProductCaption::captionAllLocations();
    QString text;
    for (const QString& id : m_locations.getLocationList()) {
        bool ok = false;
        const int number = id.trimmed().toInt(&ok);
        // One item that is no number voids the whole text, including the names gathered so far, so
        // the user never sees a partial list.
        if (!ok) {
            modCLShare::reportError(QStringLiteral("clsActionRule.getSelectedLocationsString"), 13,
                                    QStringLiteral("The location list holds \"%1\", which is no location ID.").arg(id));
            return {};
        }
        const QString name = modAdminDBIRes::getLocationName(number);
        text += text.isEmpty() ? name : QStringLiteral(", ") + name;
    }
    return text;
}

QString clsActionRule::getHoursDisplayString() const
{
    // Works on a copy because getSelectedDays is not const and may replace the stored days with
    // those of the current location.
    clsActionHours hours;
    hours.assignObject(&m_hours);
    const QString days = hours.getDaysOption() == clsActionHours::doSelectedDays
                             ? clsActionHours::daysText(hours.getSelectedDays())
                             : modProductCaption::captionDaysOptionName(hours.getDaysOption());
    return days + QLatin1Char(' ') + timeText(hours.getStartTime()) + QStringLiteral(" - ") + timeText(hours.getEndTime());
}

QString clsActionRule::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Two tags enclose each part: the outer gives its role here, such as Hours, the inner is the
    // part's own, such as ActionHours. readObject must unwrap them in the same order.
    return s.writeBlock(getSaveTag(), s.writeBlock(QStringLiteral("Locations"), m_locations.writeObject())
                                          + s.writeBlock(QStringLiteral("Hours"), m_hours.writeObject())
                                          + s.writeBlock(QStringLiteral("Condition"), m_condition.writeObject()));
}

bool clsActionRule::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_locations.readObject(s.readBlock(s.readBlock(text, QStringLiteral("Locations")), m_locations.getSaveTag()));
    m_hours.readObject(s.readBlock(s.readBlock(text, QStringLiteral("Hours")), m_hours.getSaveTag()));
    const QString condition = s.readBlock(s.readBlock(text, QStringLiteral("Condition")), m_condition.getSaveTag());
    // A text without a condition block leaves the present condition in place.
    if (!condition.isEmpty())
        m_condition.readObject(condition);
    return true;
}
