/*
 * Builds a panel with two alike groups of limits, one for the person log and one for attendance,
 * plus a box for the evacuation report. WriteValuesToUi and ReadValuesFromUi copy between a
 * clsLogManagementSettings object and the controls; the panel keeps no pointer to that object. The
 * clean-up methods take their numbers from the screen, so an edit counts there even before it is
 * read back into the settings. applyEnabling ties each limit to its check box and has to follow a
 * change of the boxes made by code, because it is connected to clicked, which setChecked does not
 * emit.
 */
#include "reports/ui/wLogManagement.h"

#include "admin/modAdminAccRoles.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "company/clsLogManagementSettings.h"
#include "controls/ui/wSpinText.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Qt stacks override cursors, so each set needs exactly one restore; tying the pair to a scope
// gives that on early returns and exceptions too.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// One group's rows: age limit, count limit and its "Clean Up Now".
QGroupBox* limitFrame(QWidget* parent, const QString& title, QCheckBox*& byAge, wSpinText*& age, QLabel*& unit,
                      QCheckBox*& byCount, wSpinText*& count, QPushButton*& cleanUp)
{
    // The controls are children of the frame, so the pointers handed back are borrowed and die
    // with it.
    auto* frame = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(frame);
    byAge = new QCheckBox(t("Delete log records after"), frame);
    age = new wSpinText(frame);
    age->initializeValues(1, 36500, 1, false);
    unit = new QLabel(t("days"), frame);
    byCount = new QCheckBox(t("Maximum log records"), frame);
    count = new wSpinText(frame);
    count->initializeValues(1, 1000000000, 1, false);
    cleanUp = new QPushButton(t("Clean Up Now"), frame);
    grid->addWidget(byAge, 0, 0);
    grid->addWidget(age, 0, 1);
    grid->addWidget(unit, 0, 2);
    grid->addWidget(byCount, 1, 0);
    grid->addWidget(count, 1, 1);
    grid->addWidget(cleanUp, 1, 3);
    // Only column 2 stretches, so spare width falls between the number boxes and the button, which
    // keeps to the right edge.
    grid->setColumnStretch(2, 1);
    return frame;
}
} // namespace

wLogManagement::wLogManagement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wLogManagement"));
    // Fifteen twips make a pixel: 6810 / 15 = 454 and 2730 / 15 = 182.
    setMinimumSize(454, 182);   // 6810 by 2730 twips
    auto* layout = new QVBoxLayout(this);
    // limitFrame fills the member pointers through its reference parameters, so both calls must
    // come before the name table and the connects that read them.
    fraLogs = limitFrame(this, t("General Log Cleanup"), chkRemoveLogsByAge, wspinMaxLogAge, lblLogAgeUnit,
                         chkRemoveLogsByCount, wspinMaxLogCount, cmdCleanUpLogs);
    fraTimeAndAttendance = limitFrame(this, t("Time and Attendance Log Cleanup"), chkRemoveAttendanceByAge,
                                      wspinMaxAttendanceAge, lblAttendanceAgeUnit, chkRemoveAttendanceByCount,
                                      wspinMaxAttendanceCount, cmdCleanUpAttendance);
    fraEvacuationReport = new QGroupBox(t("Evacuation Report"), this);
    auto* evacuation = new QHBoxLayout(fraEvacuationReport);
    Label1 = new QLabel(t("The evacuation report will display the people who are currently checked in.  To adjust the "
                          "settings for the evacuation report, click the configure button."),
                        fraEvacuationReport);
    Label1->setWordWrap(true);
    cmdConfigureEvacReport = new QPushButton(t("Configure"), fraEvacuationReport);
    evacuation->addWidget(Label1, 1);
    evacuation->addWidget(cmdConfigureEvacReport, 0, Qt::AlignTop);
    lblNote = new QLabel(this);
    layout->addWidget(fraLogs);
    layout->addWidget(fraTimeAndAttendance);
    layout->addWidget(fraEvacuationReport);
    layout->addWidget(lblNote);
    layout->addStretch(1);

    // The table copies the pointers at this point. A control created further down would enter as
    // null and crash at setObjectName.
    const std::pair<QObject*, const char*> names[] = {
        {fraLogs, "fraLogs"}, {chkRemoveLogsByAge, "chkRemoveLogsByAge"}, {wspinMaxLogAge, "wspinMaxLogAge"},
        {lblLogAgeUnit, "lblLogAgeUnit"}, {chkRemoveLogsByCount, "chkRemoveLogsByCount"},
        {wspinMaxLogCount, "wspinMaxLogCount"}, {cmdCleanUpLogs, "cmdCleanUpLogs"},
        {fraTimeAndAttendance, "fraTimeAndAttendance"}, {chkRemoveAttendanceByAge, "chkRemoveAttendanceByAge"},
        {wspinMaxAttendanceAge, "wspinMaxAttendanceAge"}, {lblAttendanceAgeUnit, "lblAttendanceAgeUnit"},
        {chkRemoveAttendanceByCount, "chkRemoveAttendanceByCount"}, {wspinMaxAttendanceCount, "wspinMaxAttendanceCount"},
        {cmdCleanUpAttendance, "cmdCleanUpAttendance"}, {fraEvacuationReport, "fraEvacuationReport"},
        {Label1, "Label1"}, {cmdConfigureEvacReport, "cmdConfigureEvacReport"}, {lblNote, "lblNote"}};
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // clicked answers the user, not setChecked, so filling the panel does not run applyEnabling
    // once per box.
    for (QCheckBox* box : {chkRemoveLogsByAge, chkRemoveLogsByCount, chkRemoveAttendanceByAge, chkRemoveAttendanceByCount})
        connect(box, &QCheckBox::clicked, this, &wLogManagement::applyEnabling);
    connect(cmdCleanUpLogs, &QPushButton::clicked, this, &wLogManagement::cleanUpLogs);
    connect(cmdCleanUpAttendance, &QPushButton::clicked, this, &wLogManagement::cleanUpAttendance);
    connect(cmdConfigureEvacReport, &QPushButton::clicked, this, &wLogManagement::configureEvacuationReport);
    // New check boxes start unticked, so this greys the limits until settings are written.
    applyEnabling();
}

void wLogManagement::WriteValuesToUi(const clsLogManagementSettings* settings)
{
    // Null leaves the whole panel as it was, the note included.
    if (!settings)
        return;
    const auto& logs = settings->personLog();
    const auto& attendance = settings->attendance();
    chkRemoveLogsByAge->setChecked(logs.deleteByAge);
    chkRemoveLogsByCount->setChecked(logs.deleteByCount);
    wspinMaxLogAge->setCurrentValue(logs.maximumAgeDays);
    wspinMaxLogCount->setCurrentValue(logs.maximumCount);
    chkRemoveAttendanceByAge->setChecked(attendance.deleteByAge);
    chkRemoveAttendanceByCount->setChecked(attendance.deleteByCount);
    wspinMaxAttendanceAge->setCurrentValue(attendance.maximumAgeDays);
    wspinMaxAttendanceCount->setCurrentValue(attendance.maximumCount);
    lblNote->setText(modProductCaption::captionLogCleanupNote());
    // Needed because the setChecked calls above emit no clicked; without it the limits would keep
    // the enabling of the former settings.
    applyEnabling();
}

void wLogManagement::ReadValuesFromUi(clsLogManagementSettings* settings) const
{
    if (!settings)
        return;
    auto& logs = settings->personLog();
    auto& attendance = settings->attendance();
    // A limit is read even when its box is unticked, so the number survives being switched off: an
    // unticked box beside 30 stores deleteByAge false and maximumAgeDays 30.
    logs.deleteByAge = chkRemoveLogsByAge->isChecked();
    logs.deleteByCount = chkRemoveLogsByCount->isChecked();
    logs.maximumAgeDays = wspinMaxLogAge->getCurrentValue();
    logs.maximumCount = wspinMaxLogCount->getCurrentValue();
    attendance.deleteByAge = chkRemoveAttendanceByAge->isChecked();
    attendance.deleteByCount = chkRemoveAttendanceByCount->isChecked();
    attendance.maximumAgeDays = wspinMaxAttendanceAge->getCurrentValue();
    attendance.maximumCount = wspinMaxAttendanceCount->getCurrentValue();
}

QList<QWidget*> wLogManagement::getControls() const
{
    // The search goes through the whole tree, so the list holds the group boxes, the labels and
    // the inner widgets of composite controls as well.
    return findChildren<QWidget*>();
}

void wLogManagement::applyEnabling()
{
    // A disabled limit keeps its number, so ticking the box again brings the same value back.
    wspinMaxLogAge->setEnabled(chkRemoveLogsByAge->isChecked());
    lblLogAgeUnit->setEnabled(chkRemoveLogsByAge->isChecked());
    wspinMaxLogCount->setEnabled(chkRemoveLogsByCount->isChecked());
    wspinMaxAttendanceAge->setEnabled(chkRemoveAttendanceByAge->isChecked());
    lblAttendanceAgeUnit->setEnabled(chkRemoveAttendanceByAge->isChecked());
    wspinMaxAttendanceCount->setEnabled(chkRemoveAttendanceByCount->isChecked());
}

// Deleting log rows is the server set-up's business: only a user with that right may.
static bool mayCleanUp()
{
    return modAdminAccRoles::loggedInUserAllows(&clsAdminAccRoles::getAllowCompanySetup);
}

bool wLogManagement::cleanUpLogs()
{
    // The values are taken before the question, so the numbers the user confirms are the ones
    // passed on to the deletion.
    const bool byAge = chkRemoveLogsByAge->isChecked();
    const bool byCount = chkRemoveLogsByCount->isChecked();
    const int age = wspinMaxLogAge->getCurrentValue();
    const int count = wspinMaxLogCount->getCurrentValue();
    const auto dbiLog = modApp::getDBILog();
    // The order matters, as || stops at the first true: the question comes up only when there is a
    // log database and the user has the right.
    if (!dbiLog || !mayCleanUp() || !modMessages::askCleanUpLogs(byAge, byCount, age, count))
        return false;
    // Set after the question, so that the prompt does not appear under the wait pointer. It lasts
    // until the return expression below has been evaluated.
    WaitCursor wait;
    // Here each flag stands beside its limit, while the question takes both flags first. bool and
    // int convert silently, so a swapped pair would still compile.
    return dbiLog->cleanUpPersonLog(byAge, age, byCount, count);
}

bool wLogManagement::cleanUpAttendance()
{
    const bool byAge = chkRemoveAttendanceByAge->isChecked();
    const bool byCount = chkRemoveAttendanceByCount->isChecked();
    const int age = wspinMaxAttendanceAge->getCurrentValue();
    const int count = wspinMaxAttendanceCount->getCurrentValue();
    const auto dbiLog = modApp::getDBILog();
    // The same gates in the same order as in cleanUpLogs; a change to one belongs in the other
    // too.
    if (!dbiLog || !mayCleanUp() || !modMessages::askCleanUpAttendance(byAge, byCount, age, count))
        return false;
    WaitCursor wait;
    return dbiLog->cleanUpAttendance(byAge, age, byCount, count);
}

void wLogManagement::configureEvacuationReport()
{
    const auto dbiRes = modApp::getDBIRes();
    // Without a database interface there is no definition either, and the method ends without
    // opening the dialog.
    auto definition = dbiRes ? dbiRes->getEvacuationReportDefinition() : nullptr;
    if (!definition)
        return;
    const auto workstation = modApp::getWorkstationOptions();
    // -1 stands for no location when the workstation options are not available.
    const int locationId = workstation ? workstation->getLocationID() : -1;
    clsArrayList* groups = nullptr;
    emit requestCardSourceList(groups);
    bool missing = false;
    modDialogs::showLogDefinitionDialog(*definition, locationId, nullptr, false, nullptr, false, missing);
}
