#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsArrayList;
class clsLogManagementSettings;
class wSpinText;

// How much of the event log and of the attendance log the system keeps. The host fills the panel
// from the server configuration's settings and reads it back; "Clean Up Now" deletes at once with
// the numbers shown, and "Configure" edits the evacuation report's definition.
class wLogManagement : public QWidget
{
    Q_OBJECT
public:
    explicit wLogManagement(QWidget* parent = nullptr);

    void WriteValuesToUi(const clsLogManagementSettings* settings);
    void ReadValuesFromUi(clsLogManagementSettings* settings) const;
    QList<QWidget*> getControls() const;

    // What the two "Clean Up Now" buttons do; false when nothing was deleted (answered No, no
    // right, or a failure the user was shown).
    bool cleanUpLogs();
    bool cleanUpAttendance();
    void configureEvacuationReport();

signals:
    void requestCardSourceList(clsArrayList*& list);

private:
    void applyEnabling();

    QGroupBox* fraLogs = nullptr;
    QCheckBox* chkRemoveLogsByAge = nullptr;
    wSpinText* wspinMaxLogAge = nullptr;
    QLabel* lblLogAgeUnit = nullptr;
    QCheckBox* chkRemoveLogsByCount = nullptr;
    wSpinText* wspinMaxLogCount = nullptr;
    QPushButton* cmdCleanUpLogs = nullptr;
    QGroupBox* fraTimeAndAttendance = nullptr;
    QCheckBox* chkRemoveAttendanceByAge = nullptr;
    wSpinText* wspinMaxAttendanceAge = nullptr;
    QLabel* lblAttendanceAgeUnit = nullptr;
    QCheckBox* chkRemoveAttendanceByCount = nullptr;
    wSpinText* wspinMaxAttendanceCount = nullptr;
    QPushButton* cmdCleanUpAttendance = nullptr;
    QGroupBox* fraEvacuationReport = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdConfigureEvacReport = nullptr;
    QLabel* lblNote = nullptr;
};
