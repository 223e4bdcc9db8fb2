/*
 * Connects the report windows to the modules that open them through registered callbacks, and
 * reads and writes the font property of report controls. Until install has run, these callbacks
 * are not registered, so it belongs before the first use of a report screen or dialog. The font
 * functions share ambientFont as their default, which keeps reading and writing consistent.
 */
#include "reports/ui/modReportsUi.h"

#include "base/clsPropertyBag.h"

#include "reports/modReportPrinting.h"
#include "reports/modReportEmail.h"
#include "base/modAttendanceDialogs.h"
#include "reports/ui/frmAttendanceReport.h"
#include "reports/ui/frmEmailReport.h"
#include "tracking/ui/frmAdminLogAttendance.h"
#include "reports/ui/frmReportPrint.h"
#include "reports/ui/wReportCenter.h"
#include "tracking/ui/frmDataCenter.h"
#include "workstation/modTaskCodes.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace modReportsUi {

void install()
{
    frmDataCenter::registerTaskScreen(tcLogsAndReports, [](QWidget* parent) { return new wReportCenter(parent); });
    // Returns true after Cancel as well; the outcome is in request.exitStatus, and request.copies
    // is filled in either way.
    modReportPrinting::setDialogShower([](modReportPrinting::PrintReportRequest& request) {
        frmReportPrint dialog(QApplication::activeWindow());
        dialog.InitializeDialog(request);
        dialog.exec();
        request.exitStatus = dialog.GetExitStatus();
        request.copies = dialog.getCopies();
        return true;
    });
    modReportEmail::setDialogShower([](modReportEmail::Request& request) {
        frmEmailReport dialog(QApplication::activeWindow());
        dialog.InitializeDialog(request);
        dialog.exec();
        // Unlike the print callback, Cancel is reported by the return value, and the request is
        // not overwritten.
        if (!dialog.GetExitStatus())
            return false;
        request = dialog.getRequest();
        return true;
    });
    modDialogs::setAttendanceLogDialogShower(&frmAdminLogAttendance::showAttendanceLogDialog);
    modDialogs::setAttendanceReportDialogShower(&frmAttendanceReport::showAttendanceReportDialog);
}

namespace {
QString ambientFont(const QWidget* control)
{
    // A control without a parent falls back to the application font.
    return (control && control->parentWidget() ? control->parentWidget()->font() : QApplication::font()).toString();
}
} // namespace

QFont readFontProperty(const clsPropertyBag& bag, const QWidget* control)
{
    QFont font;
    // fromString reports text it cannot parse, and the ambient font then replaces whatever was
    // stored.
    if (!font.fromString(bag.readProperty(QStringLiteral("Font"), ambientFont(control)).toString()))
        font.fromString(ambientFont(control));
    return font;
}

void writeFontProperty(clsPropertyBag& bag, const QWidget* control)
{
    if (control)
        bag.writeProperty(QStringLiteral("Font"), control->font().toString(), ambientFont(control));
}

} // namespace modReportsUi
