#pragma once

#include <QDialog>

class QPushButton;
class clsTokenValuePairList;
class wAttendanceReport;

// One person's time and attendance in its own window, with Help and Close.
class frmAttendanceReport : public QDialog
{
    Q_OBJECT
public:
    explicit frmAttendanceReport(QWidget* parent = nullptr);

    void InitializeDialog(int cardSourceId, const QString& cardHolderId, int locationId, bool showForCardHolder,
                          const QString& attendee, const clsTokenValuePairList* captions);
    // The launcher: loads, initialises and shows the dialog modally.
    static void showAttendanceReportDialog(int cardSourceId, const QString& cardHolderId, int locationId,
                                           bool showForCardHolder, const QString& attendee,
                                           const clsTokenValuePairList* captions);

    wAttendanceReport* wAttendanceReport1 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;
};
