/*
 * Starts the program: creates the Qt application, installs the window launchers, print target,
 * report and dialog hooks, and only then enters runProgram, so they are in place before it runs.
 * Its result is the exit code.
 */
#include "app/modMainCommon.h"
#include "admin/ui/frmWDOSelectMatchingRecords.h"
#include "admin/ui/frmWatchListSettings.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/frmDBSource.h"
#include "print/ui/clsCupsPrintTarget.h"
#include "reports/ui/modReportsUi.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    clsCupsPrintTarget::install();
    modReportsUi::install();
    frmWDOSelectMatchingRecords::install();
    frmDBSource::install();
    frmWatchListSettings::install();
    return modMainCommon::runProgram(app);
}
