/*
 * Decides which tasks are offered, which can start now and where a request ends. currentContext
 * gathers the profile, roles, group and database type once, and the decisions read only that and
 * their arguments. isTaskAvailable covers settings and rights, isTaskEnabled the momentary state;
 * resolveTask needs both to agree and otherwise falls back to the main menu. The remaining
 * functions are small lookups by task code, to be kept in step when a code is added.
 */
#include "tracking/modDataCenterTasks.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QList>

namespace modDataCenterTasks {

TaskContext currentContext()
{
    // Each part is filled on its own, so a missing one stays null without affecting the others.
    // The pointers own nothing: take a fresh context after the user or selected group changes.
    TaskContext c;
    if (auto ws = modApp::getWorkstationOptions())
        c.profile = &ws->getWorkstationProfile();
    if (auto user = modApp::getCurrentUser())
        c.roles = &user->getRoles();
    if (auto list = modApp::getCardSources())
        c.group = list->getSelectedCardSource().get();
    if (auto address = modFileCompany::getCompanyAddress())
        c.companyDatabaseType = address->getDatabaseType();
    return c;
}

bool isTaskAvailable(int task, const TaskContext& context)
{
    // Without a profile or roles no task is offered, not even the main menu; resolveTask still
    // ends there through its fallback.
    if (!context.profile || !context.roles)
        return false;
    // The cast drops const for the getters called below, so this function must only read from the
    // profile.
    auto& profile = const_cast<clsWorkstationProfile&>(*context.profile);
    const clsAdminAccRoles& roles = *context.roles;
    const clsWSTaskCheckInOut& checkInOut = profile.getTaskCheckInOut();
    // This option swaps the two separate tasks for the combined one. When it is on, Check In and
    // Check Out are refused and tcCheckInOut is offered; when it is off, the reverse holds, so the
    // two forms never appear together.
    const bool byStatus = checkInOut.getEnableOptionAutoCheckInOutFromStatus();
    switch (task) {
    case tcMainMenu:
    case tcSetup:
        return true;
    case tcRegistration:
        return roles.getAllowAdd() && profile.getTaskRegistration().getEnableStepRegistration();
    case tcRecordLookup:
        return profile.getTaskRecordLookup().getEnableTaskRecordLookup();
    case tcCheckIn:
        return roles.getAllowTrackPeople() && checkInOut.getEnableTaskCheckIn() && !byStatus;
    case tcCheckOut:
        return roles.getAllowTrackPeople() && checkInOut.getEnableTaskCheckOut() && !byStatus;
    case tcLogsAndReports:
        return roles.getAllowViewAllLogs() && profile.getTaskLogsAndReports().getEnableTaskLogs();
    case tcRecords:
        // Any one of the add, modify and delete rights is enough here.
        return profile.getEnableTaskRecords() && hasRightForTask(task, context);
    case tcEvacuationReport:
        return roles.getAllowViewAllLogs() && profile.getTaskLogsAndReports().getEnableTaskEvacuationReport();
    case tcCheckInOut:
        return roles.getAllowTrackPeople() && byStatus;
    case tcPrint:
        // The badge design belongs to the group, so without a selected group there is nothing to
        // print.
        return roles.getAllowPrint() && profile.getEnableTaskPrint() && context.group
               && context.group->getIncludeBadgeDesign();
    case tcMarkTardy:
        return profile.getTaskAttendance().getEnableTaskMarkTardy() && hasRightForTask(task, context);
    case tcMarkAbsent:
        return profile.getTaskAttendance().getEnableOptionMarkAbsent() && hasRightForTask(task, context);
    case tcTodaysList:
        return profile.getTaskRecordLookup().getEnableTaskTodaysList() && context.group
               && context.group->getTrackOptions().getEnableTodaysList();
    case tcFenwarde:
        return context.companyDatabaseType != cdtCompanyFile && profile.getEnableFenwarde();
    case tcGlobalSearch:
        return profile.getTaskRecordLookup().GetEnableGlobalSearch();
    // A code with no case, such as tcHostLookup, is not offered.
    default:
        return false;
    }
}

bool hasRightForTask(int task, const TaskContext& context)
{
    if (!context.roles)
        return false;
    // The cases mirror the rights that isTaskAvailable tests for the same codes; a change to one
    // belongs in the other.
    switch (task) {
    case tcMarkTardy:
    case tcMarkAbsent:
        return context.roles->getAllowAttendanceModification();
    case tcRecords:
        return context.roles->getAllowAdd() || context.roles->getAllowModify() || context.roles->getAllowDelete();
    case tcEvacuationReport:
    case tcLogsAndReports:
        return context.roles->getAllowViewAllLogs();
    case tcCheckIn:
    case tcCheckOut:
    case tcCheckInOut:
        return context.roles->getAllowTrackPeople();
    // Registration and print also end here, since isTaskAvailable tests their rights itself.
    default:
        return true;
    }
}

bool isTaskEnabled(int task, bool bannerShown, bool watchListError)
{
    // Tested before the range below, so a banner has no effect on the logs; only a watch list
    // error closes them.
    if (task == tcLogsAndReports)
        return !watchListError;
    // This compares numeric codes, so it depends on their order: a new code placed between
    // tcRegistration and tcTodaysList is held back by the banner unless it is excluded here.
    if (task >= tcRegistration && task <= tcTodaysList && task != tcEvacuationReport && task != tcSetup)
        return !bannerShown;
    return true;
}

int resolveTask(int task, const TaskContext& context, bool bannerShown, bool watchListError)
{
    // The default is replaced first, so it passes the same checks as a direct request. A default
    // of tcFenwarde becomes the main menu, while a direct request for tcFenwarde goes on to the
    // checks.
    if (task == tcDefaultTask) {
        task = context.profile ? context.profile->getDefaultTask() : tcMainMenu;
        if (task == tcFenwarde)
            task = tcMainMenu;
    }
    if (!isTaskAvailable(task, context) || !isTaskEnabled(task, bannerShown, watchListError))
        return tcMainMenu;
    // The print task lists records to print: a design that uses no database field has none to list.
    if (task == tcPrint) {
        // Each link may be missing. A null group or document leads to a null session, and the test
        // below then returns the main menu.
        const auto document = context.group ? context.group->getDocument() : nullptr;
        const auto session = document ? document->getWDOSession() : nullptr;
        // The design's columns are known once its session has reached its records.
        if (!session || !session->isConnected() || !document->isLinkedWithDB())
            return tcMainMenu;
    }
    return task;
}

bool doesTaskUseTaskButton(int task)
{
    // These are the same twelve tasks that taskButtonOrder lists; a task added to one must be
    // added to the other.
    switch (task) {
    case tcRegistration: case tcRecordLookup: case tcCheckIn: case tcCheckOut: case tcLogsAndReports:
    case tcHostLookup: case tcCheckInOut: case tcPrint: case tcMarkTardy: case tcMarkAbsent:
    case tcTodaysList: case tcFenwarde:
        return true;
    default:
        return false;
    }
}

const QList<int>& taskButtonOrder()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<int> order{tcRegistration, tcHostLookup, tcRecordLookup, tcTodaysList, tcCheckIn,
                                  tcCheckOut,     tcCheckInOut, tcMarkTardy,  tcMarkAbsent, tcLogsAndReports,
                                  tcPrint,        tcFenwarde};
    return order;
}

QString getTaskCaption(int task)
{
    // The range is tested first, so tcDefaultTask, which lies below the main menu, also gives an
    // empty caption.
    if (task < tcMainMenu || task > tcGlobalSearch || task == tcHostLookup || task == tcSetup
        || task == tcGlobalSearch)
        return {};
    return modProductCaption::captionTaskName(task);
}

bool needsDataSession(int task)
{
    return task == tcCheckIn || task == tcCheckOut || task == tcCheckInOut || task == tcPrint;
}

int initializedFlagOf(int task)
{
    // The result is itself a task code, used as the key of the flag. Check In and Check Out both
    // give tcCheckInOut, so once one has set the flag, the other finds it set.
    switch (task) {
    case tcTodaysList:
        return tcRecordLookup;
    case tcCheckIn:
    case tcCheckOut:
        return tcCheckInOut;
    case tcEvacuationReport:
        return tcLogsAndReports;
    default:
        return task;
    }
}

bool isGroupImageShown(const TaskContext& context)
{
    // A missing group gives a null image, which is tested before holdsImage is called on it.
    const auto image = context.group ? context.group->getImage() : nullptr;
    return context.profile && context.profile->getShowGroupImageOnMainMenuScreen() && image && image->holdsImage();
}

bool isCardScanAvailable(const TaskContext& context)
{
    // The first test brings in the right to add records, so a user without it gets no scan even
    // when the profile and the group both ask for one.
    return isTaskAvailable(tcRegistration, context) && context.profile
        && context.profile->getTaskRegistration().getEnableStepCardScan() && context.group
        && context.group->getTrackOptions().getScanLicense();
}

} // namespace modDataCenterTasks
