/*
 * Turns stored tracking data into what a lookup screen shows, and runs the record queries and
 * check-ins such a screen starts. The text helpers are stateless: an action code becomes a phrase,
 * the phrase a status line, and a success flag or arrival value becomes wording with a colour. For
 * the day's list, the card source's key fields become filter criteria, which are set on the
 * session before its records are fetched. A group check-in or check-out collects the manual values
 * first and then hands them to modVACheckInOut, which reports back through the caller's reference
 * arguments.
 */
#include "tracking/modRecordLookup.h"

#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsTokenValuePairList.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAdminDBIRes.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modVACheckInOut.h"

#include <QLocale>

namespace modRecordLookup {

namespace {
// Colours are packed as 0xRRGGBB. The confirmation frame has its own brighter green, while cyan
// and red are shared with the arrival column.
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kGreen = 0x00C000;
constexpr unsigned kCyan = 0x00C0C0;
constexpr unsigned kConfirmGreen = 0x00DD00;
} // namespace

// Each phrase ends in a space because statusCaption appends the date placeholder straight to it.
// The empty result for other actions tells statusCaption to show no line.
QString lastEventPhrase(int action)
{
    switch (action) {
    case laAdd: return QStringLiteral("Added on ");
    case laEdit: return QStringLiteral("Last edited on ");
    case laPrint: return QStringLiteral("Last printed on ");
    case laCheckIn: case laCheckInOnly: case laCheckedInRepeated: return QStringLiteral("Last checked in on ");
    case laCheckOut: case laCheckOutAuto: return QStringLiteral("Last checked out on ");
    default: return {};
    }
}

QString statusCaption(const clsAdminLogPerson* row)
{
    if (!row)
        return {};
    const QString phrase = lastEventPhrase(row->getAction());
    if (phrase.isEmpty())
        return {};
    // A 12-hour clock with a two-digit hour and the designator, in English month names.
    const QString when = QLocale(QLocale::English).toString(row->getDateOfEvent(), QStringLiteral("MMM d, yyyy hh:mm AP"));
    // Phrase and placeholders are joined before translation, so the text looked up is the whole
    // sentence, such as "Last printed on <ST> at <ST>". Changing a phrase or the joining text
    // therefore changes the text that translations must match.
    return modL10::translate(phrase + QStringLiteral("<ST> at <ST>"),
                             {when, modAdminDBIRes::getLocationName(row->getLocationID())});
}

Confirmation confirmation(bool checkIn, bool success, const QString& failureMessage)
{
    // A success returns early and ignores failureMessage. A failure always names the attendant and
    // adds the specific reason only when there is one, each part set off by a blank line.
    Confirmation c;
    if (success) {
        c.title = modL10::translate(checkIn ? QStringLiteral("Check In Successful") : QStringLiteral("Check Out Successful"));
        c.instructions = modL10::translate(checkIn ? QStringLiteral("You have been successfully checked in.")
                                                   : QStringLiteral("You have been successfully checked out."));
        c.rgb = checkIn ? kConfirmGreen : kCyan;
        return c;
    }
    c.title = modL10::translate(checkIn ? QStringLiteral("Check In Failed") : QStringLiteral("Check Out Failed"));
    c.instructions = modL10::translate(checkIn ? QStringLiteral("Sorry, your attempt to check in has failed.")
                                               : QStringLiteral("Sorry, your attempt to check out has failed."))
                   + QStringLiteral("\n\n") + modL10::translate(QStringLiteral("Please see the attendant for additional help."));
    // The reason is passed as the value of a bare placeholder, not as the text to translate,
    // because it is made at run time.
    if (!failureMessage.isEmpty())
        c.instructions += QStringLiteral("\n\n") + modL10::translate(QStringLiteral("<ST>"), {failureMessage});
    c.rgb = kRed;
    return c;
}

ArrivalCell arrivalCell(const QString& value)
{
    // This cell answers both a blank value and one that holds neither caption, so unrecognised
    // text in the column is replaced by "Not Arrived" and not displayed.
    const ArrivalCell notArrived{modL10::translate(QStringLiteral("Not Arrived")), kRed};
    if (value.trimmed().isEmpty())
        return notArrived;
    // The captions are translated before the search, so the value is matched in the language now
    // in use. It only has to contain the caption, so added text such as a time is kept and shown.
    // A value holding both captions counts as checked in, since that test comes first.
    if (value.contains(modL10::translate(QStringLiteral("Checked In"))))
        return {value, kGreen};
    if (value.contains(modL10::translate(QStringLiteral("Checked Out"))))
        return {value, kCyan};
    return notArrived;
}

std::shared_ptr<clsWDOFilter> todaysListFilter(const clsPGKeyFields& keyFields, int locationId, const QDate& today)
{
    // Null means that no day can be tested. loadTodaysListRecords relies on this to select no
    // rows, so a null result must not be taken as "no restriction".
    if (keyFields.getStartDateField().isEmpty() || !today.isValid())
        return nullptr;
    // Bounds are written as text with the time at midnight. For March 5, 2014 they are "2014-03-05
    // 00:00:00" and, for the next day, "2014-03-06 00:00:00".
    const auto stamp = [](const QDate& d) { return QDateTime(d, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    clsWDOFilterCriteriaList list;
    // Builds one criterion of the form column, comparison, text value. The parentheses and the
    // join to the following criterion are passed in, so the calls below must balance their
    // parentheses across the whole list and end with loEnd.
    const auto add = [&](const QString& open, const QString& column, int method, const QString& value,
                         const QString& close, int join) {
        clsWDOFilterCriteria c;
        c.setBegParenthesis(open);
        c.getLHSValue()->setValueType(vtColumn);
        c.getLHSValue()->setValue(column);
        c.setCompareMethod(method);
        c.getRHSValue()->setValueType(vtText);
        c.getRHSValue()->setValue(value);
        c.setEndParenthesis(close);
        c.setLogicalOperation(join);
        list.addFilterCriteria(&c);
    };
    const QString location = keyFields.getLocationField();
    if (!location.isEmpty()) {
        // With a location column the list reads ((location matches name) or (location is NULL))
        // and (start not before today) and (start before tomorrow). The outer pair closed by the
        // second criterion keeps the "or" from letting records without a location past the date
        // tests.
        add(QStringLiteral("(("), location, cmMatches, modAdminDBIRes::getLocationName(locationId), QStringLiteral(")"), loOr);
        add(QStringLiteral("("), location, cmIs, QStringLiteral("NULL"), QStringLiteral("))"), loAnd);
    }
    // The day ends where the next begins, so the day's last moment (milliseconds included) is in.
    add(QStringLiteral("("), keyFields.getStartDateField(), cmNotBefore, stamp(today), QStringLiteral(")"), loAnd);
    // The upper bound is exclusive: a start at 23:59:59.500 is listed today, and one at midnight
    // belongs to the next day.
    add(QStringLiteral("("), keyFields.getStartDateField(), cmBefore, stamp(today.addDays(1)), QStringLiteral(")"), loEnd);
    auto filter = std::make_shared<clsWDOFilter>();
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    filter->setFilterCriteriaList(&list);
    return filter;
}

QString todaysListFilterText(const clsPGKeyFields& keyFields, int locationId, const QDate& today)
{
    // Mirrors the branches of todaysListFilter, so a change to the filter's conditions needs the
    // matching change of wording here.
    if (keyFields.getStartDateField().isEmpty())
        return modL10::translate(QStringLiteral("The group names no start-date column: nobody is listed."));
    const QString day = QLocale().toString(today, QLocale::LongFormat);
    if (keyFields.getLocationField().isEmpty())
        return modL10::translate(QStringLiteral("Expected on <ST>, at every location."), {day});
    return modL10::translate(QStringLiteral("Expected on <ST>, at <ST> or at no location."),
                             {day, modAdminDBIRes::getLocationName(locationId)});
}

bool loadTodaysListRecords(const clsAdminResCardSource* cardSource, clsWDOSession* session, int locationId)
{
    if (!cardSource || !session)
        return false;
    // The old filter and selection go before the new query. Selected positions refer to the rows
    // of the previous recordset and would point at other people once the records are replaced.
    session->clearFilter();
    // The print selection is the recordset's own selection list.
    if (session->getRecordset())
        session->getRecordset()->getSelectionList().clear();
    session->synchronizeSession(false);
    const auto filter = todaysListFilter(cardSource->getKeyFields(), locationId, Clock::currentDate());
    clsWDOSelectFilterChoice choice;
    if (filter) {
        choice.setFilterObject(filter.get());
        choice.setFilterChoice(fcFilter);
    } else {
        // Without a filter the choice must be set to no records explicitly, so that a group with
        // no start-date column lists nobody.
        choice.setFilterChoice(fcNoRecords);
    }
    session->getCommand()->getSelectStatement()->setSelectFilterChoice(&choice);
    return session->fetchRecords(true);
}

bool askManualUpdateValues(const clsAdminResCardSource* cardSource, int purpose, QStringList& values,
                           std::unique_ptr<clsTokenValuePairList>* pairs)
{
    // Both results are emptied before any early return, so a caller that reuses its variables
    // cannot carry one action's values into the next.
    values.clear();
    if (pairs)
        pairs->reset();
    // True means "go on", not "values were entered". It is also returned when there is no card
    // source or the group asks nothing; pairs then stays null.
    if (!cardSource)
        return true;
    const auto& track = cardSource->getTrackOptions();
    // Each purpose has its own switch in the track options, and a purpose other than these three
    // asks nothing.
    const bool ask = purpose == mupCheckIn    ? track.getManualUpdateOnCheckIn()
                   : purpose == mupCheckOut   ? track.getManualUpdateOnCheckOut()
                   : purpose == mupMarkTardy  ? track.getTardyOptions().getManualUpdateOnMarkTardy()
                                              : false;
    if (!ask)
        return true;
    // Returning here leaves pairs null, as it is filled only after the form was accepted.
    if (!modDialogs::showManualUpdateFieldsDialog(*cardSource, values, purpose))
        return false;
    if (pairs)
        *pairs = modAdminDBILog::getManualUpdateColumnValuePairs(cardSource, values, purpose);
    return true;
}

bool runGroupCheckInOut(bool checkIn, const clsAdminResCardSource* cardSource, clsWDOSession* session,
                        const clsAdminResLocation* location, const clsSelectionList* selection, bool askOnFailure,
                        QString& message, bool& anySucceeded, bool& recordChanged)
{
    // The results are reset before the form opens, so after a cancel the caller reads an empty
    // message and two false flags.
    message.clear();
    anySucceeded = false;
    recordChanged = false;
    QStringList entered;
    std::unique_ptr<clsTokenValuePairList> manual;
    if (!askManualUpdateValues(cardSource, checkIn ? mupCheckIn : mupCheckOut, entered, &manual))
        return false;
    // The manual pairs stay owned by this function and are lent for the call; the pointer is null
    // when nothing was asked.
    if (checkIn)
        modVACheckInOut::processGroupCheckIn(cardSource, session, location, selection, QString(), manual.get(),
                                             askOnFailure, message, anySucceeded, recordChanged, QDateTime(), true);
    else
        modVACheckInOut::processGroupCheckOut(cardSource, session, location, selection, QString(), manual.get(),
                                              askOnFailure, message, anySucceeded, recordChanged, nullptr, QDateTime(),
                                              true);
    // True only says that the form was not cancelled. Whether a record was checked in or out is
    // told by anySucceeded.
    return true;
}

} // namespace modRecordLookup
