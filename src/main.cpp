#include "app/modMainCommon.h"
#include "dialogs/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    return modMainCommon::runProgram(app);
}
