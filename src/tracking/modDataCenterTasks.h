#pragma once

#include "workstation/modTaskCodes.h"

#include <QString>

class clsAdminAccRoles;
class clsAdminResCardSource;
class clsWorkstationProfile;

// The data center's tasks: which are offered to this user on this workstation, which may start
// in the present state of the selected group, and where a request for a task ends.
namespace modDataCenterTasks {

// What the decisions read. Null pointers stand for "none": no profile, no roles, no group.
struct TaskContext {
    const clsWorkstationProfile* profile = nullptr;
    const clsAdminAccRoles* roles = nullptr;
    const clsAdminResCardSource* group = nullptr;
    int companyDatabaseType = 0;
};

// The context of the running program: the workstation's profile, the current user's roles, the
// selected group and the company database's type. The pointers live as long as those objects.
TaskContext currentContext();

bool isTaskAvailable(int task, const TaskContext& context);
bool isTaskEnabled(int task, bool bannerShown, bool watchListError);
// The right a task that acts on people needs, asked again when the task starts, not only when
// its button shows. True for every other task.
bool hasRightForTask(int task, const TaskContext& context);
// Where a request for a task ends: -1 becomes the default task (15 the main menu), and a task
// that is not offered, not enabled, or a print task whose group has no record database becomes
// the main menu.
int resolveTask(int task, const TaskContext& context, bool bannerShown, bool watchListError);

// Whether the main menu shows the selected group's picture: the profile asks for it and the group
// has a picture that holds an image.
bool isGroupImageShown(const TaskContext& context);
// Whether ID-document scanning is offered for registration: registration is offered, the profile's
// registration has its card-scan step, and the group asks for the scan.
bool isCardScanAvailable(const TaskContext& context);

bool doesTaskUseTaskButton(int task);
// The order the task buttons stand in, top to bottom.
const QList<int>& taskButtonOrder();
// The localised task name; empty for 6, 11, 16 and numbers outside 0 to 16.
QString getTaskCaption(int task);
// Check In, Check Out, Check In / Out and Print need the group's data session to start.
bool needsDataSession(int task);
// Shares one initialised flag among the tasks that share a screen.
int initializedFlagOf(int task);

} // namespace modDataCenterTasks
