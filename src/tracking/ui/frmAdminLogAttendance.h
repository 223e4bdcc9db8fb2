#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class clsAdminLogAttendance;
class clsArrayList;
class clsTokenValuePairList;

// One attendance entry to add or change, or several changed at once: in several-rows mode only
// the fields whose change box is ticked are written into every row of the list.
class frmAdminLogAttendance : public QDialog
{
    Q_OBJECT
public:
    explicit frmAdminLogAttendance(QWidget* parent = nullptr);
    ~frmAdminLogAttendance() override;

    // A missing row is replaced by a new one, handed back through the argument.
    void InitializeDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing, bool cardHolderFixed,
                          const clsTokenValuePairList* captions, clsArrayList* list);
    bool GetExitStatus() const { return m_exitStatus; }
    bool isSeveralRowsMode() const;
    // OK: validates, saves, hides on success.
    void cmdOK_Click();

    // The launcher: loads, initialises and shows the dialog; true when a save succeeded.
    static bool showAttendanceLogDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing,
                                        bool cardHolderFixed, const clsTokenValuePairList* captions,
                                        clsArrayList* list);

    QLineEdit* txtCardHolderID = nullptr;
    QCheckBox* chkCardHolderID = nullptr;
    QDateTimeEdit* wDateTimeIn = nullptr;
    QCheckBox* chkDateTimeIn = nullptr;
    QDateTimeEdit* wDateTimeOut = nullptr;
    QCheckBox* chkDateTimeOut = nullptr;
    QLineEdit* txtHoursWorked = nullptr;
    std::array<QGroupBox*, 8> fraReportField {};
    std::array<QLabel*, 8> lblReportField {};
    std::array<QLineEdit*, 8> txtReportField {};
    std::array<QCheckBox*, 8> chkReportField {};
    QLabel* lblNoReportFields = nullptr;

private:
    void updateEnabling();
    void updateHours();
    void copyControlsInto(clsAdminLogAttendance& row, bool severalRows) const;
    bool saveRow();
    bool saveAttendaceList();

    std::unique_ptr<clsAdminLogAttendance> m_row;
    bool m_changing = false;
    bool m_cardHolderFixed = false;
    clsArrayList* m_list = nullptr;
    bool m_exitStatus = false;
    clsEventQueue m_busy;
};
