#include "tracking/modDataCenterTasks.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QList>

namespace modDataCenterTasks {

TaskContext currentContext()
{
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
    if (!context.profile || !context.roles)
        return false;
    auto& profile = const_cast<clsWorkstationProfile&>(*context.profile);
    const clsAdminAccRoles& roles = *context.roles;
    const clsWSTaskCheckInOut& checkInOut = profile.getTaskCheckInOut();
    const bool byStatus = checkInOut.getEnableOptionAutoCheckInOutFromStatus();
    switch (task) {
    case dctMainMenu:
    case dctSetup:
        return true;
    case dctRegistration:
        return roles.getAllowAdd() && profile.getTaskRegistration().getEnableStepRegistration();
    case dctFindRecord:
        return profile.getTaskRecordLookup().getEnableTaskRecordLookup();
    case dctCheckIn:
        return roles.getAllowTrackPeople() && checkInOut.getEnableTaskCheckIn() && !byStatus;
    case dctCheckOut:
        return roles.getAllowTrackPeople() && checkInOut.getEnableTaskCheckOut() && !byStatus;
    case dctReportCenter:
        return roles.getAllowViewAllLogs() && profile.getTaskLogsAndReports().getEnableTaskLogs();
    case dctManageRecords:
        return profile.getEnableTaskRecords() && hasRightForTask(task, context);
    case dctEvacuationReport:
        return roles.getAllowViewAllLogs() && profile.getTaskLogsAndReports().getEnableTaskEvacuationReport();
    case dctCheckInOut:
        return roles.getAllowTrackPeople() && byStatus;
    case dctPrint:
        return roles.getAllowPrint() && profile.getEnableTaskPrint() && context.group
               && context.group->getIncludeBadgeDesign();
    case dctMarkTardy:
        return profile.getTaskAttendance().getEnableTaskMarkTardy() && hasRightForTask(task, context);
    case dctMarkAbsent:
        return profile.getTaskAttendance().getEnableOptionMarkAbsent() && hasRightForTask(task, context);
    case dctTodaysList:
        return profile.getTaskRecordLookup().getEnableTaskTodaysList() && context.group
               && context.group->getTrackOptions().getEnableTodaysList();
    case dctFenwarde:
        return context.companyDatabaseType != cdtCompanyFile && profile.getEnableFenwarde();
    case dctGlobalSearch:
        return profile.getTaskRecordLookup().GetEnableGlobalSearch();
    default:
        return false;
    }
}

bool hasRightForTask(int task, const TaskContext& context)
{
    if (!context.roles)
        return false;
    switch (task) {
    case dctMarkTardy:
    case dctMarkAbsent:
        return context.roles->getAllowAttendanceModification();
    case dctManageRecords:
        return context.roles->getAllowAdd() || context.roles->getAllowModify() || context.roles->getAllowDelete();
    case dctEvacuationReport:
    case dctReportCenter:
        return context.roles->getAllowViewAllLogs();
    case dctCheckIn:
    case dctCheckOut:
    case dctCheckInOut:
        return context.roles->getAllowTrackPeople();
    default:
        return true;
    }
}

bool isTaskEnabled(int task, bool bannerShown, bool watchListError)
{
    if (task == dctReportCenter)
        return !watchListError;
    if (task >= dctRegistration && task <= dctTodaysList && task != dctEvacuationReport && task != dctSetup)
        return !bannerShown;
    return true;
}

int resolveTask(int task, const TaskContext& context, bool bannerShown, bool watchListError)
{
    if (task == dctDefaultTask) {
        task = context.profile ? context.profile->getDefaultTask() : dctMainMenu;
        if (task == dctFenwarde)
            task = dctMainMenu;
    }
    if (!isTaskAvailable(task, context) || !isTaskEnabled(task, bannerShown, watchListError))
        return dctMainMenu;
    if (task == dctPrint && !(context.group && context.group->getWDOSession()))
        return dctMainMenu;
    return task;
}

bool doesTaskUseTaskButton(int task)
{
    switch (task) {
    case dctRegistration: case dctFindRecord: case dctCheckIn: case dctCheckOut: case dctReportCenter:
    case dctHostLookup: case dctCheckInOut: case dctPrint: case dctMarkTardy: case dctMarkAbsent:
    case dctTodaysList: case dctFenwarde:
        return true;
    default:
        return false;
    }
}

const QList<int>& taskButtonOrder()
{
    static const QList<int> order{dctRegistration, dctHostLookup, dctFindRecord, dctTodaysList, dctCheckIn,
                                  dctCheckOut,     dctCheckInOut, dctMarkTardy,  dctMarkAbsent, dctReportCenter,
                                  dctPrint,        dctFenwarde};
    return order;
}

QString getTaskCaption(int task)
{
    if (task < dctMainMenu || task > dctGlobalSearch || task == dctHostLookup || task == dctSetup
        || task == dctGlobalSearch)
        return {};
    return modProductCaption::captionTaskName(task);
}

bool needsDataSession(int task)
{
    return task == dctCheckIn || task == dctCheckOut || task == dctCheckInOut || task == dctPrint;
}

int initializedFlagOf(int task)
{
    switch (task) {
    case dctTodaysList:
        return dctFindRecord;
    case dctCheckIn:
    case dctCheckOut:
        return dctCheckInOut;
    case dctEvacuationReport:
        return dctReportCenter;
    default:
        return task;
    }
}

} // namespace modDataCenterTasks
