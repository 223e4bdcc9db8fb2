/*
 * Wraps the attendance control in a dialog with Help and Close. showAttendanceReportDialog builds
 * the window, loads it through InitializeDialog and runs it modally; the control gets the
 * arguments unchanged, and the dialog itself only puts the attendee into its title.
 */
#include "reports/ui/frmAttendanceReport.h"

#include "reports/ui/wAttendanceReport.h"
#include "text/modL10.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmAttendanceReport::frmAttendanceReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAttendanceReport"));
    setWindowTitle(t("Time and Attendance: "));
    auto* layout = new QVBoxLayout(this);
    wAttendanceReport1 = new wAttendanceReport(this);
    layout->addWidget(wAttendanceReport1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdHelp = new QPushButton(t("Help"), this);
    cmdClose = new QPushButton(t("Close"), this);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // At 15 twips to the pixel, 9590 / 15 gives 639 and 7965 / 15 gives 531.
    setMinimumSize(639, 531);   // 9590 by 7965 twips
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // The topic is found by the object name set above, so renaming the object changes which
        // help is looked up.
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                        modMiscUtilities::kHelpContext);
    });
}

void frmAttendanceReport::InitializeDialog(int cardSourceId, const QString& cardHolderId, int locationId,
                                           bool showForCardHolder, const QString& attendee,
                                           const clsTokenValuePairList* captions)
{
    wAttendanceReport1->initializeControl(cardSourceId, cardHolderId, locationId, showForCardHolder, attendee, captions);
    // Sets the whole title again, so a second call replaces the earlier attendee instead of adding
    // to it.
    setWindowTitle(t("Time and Attendance: ") + attendee);
}

void frmAttendanceReport::showAttendanceReportDialog(int cardSourceId, const QString& cardHolderId, int locationId,
                                                     bool showForCardHolder, const QString& attendee,
                                                     const clsTokenValuePairList* captions)
{
    // The window lives on the stack and goes when exec returns; the active window, if there is
    // one, becomes its parent.
    frmAttendanceReport window(QApplication::activeWindow());
    window.InitializeDialog(cardSourceId, cardHolderId, locationId, showForCardHolder, attendee, captions);
    window.exec();
}
