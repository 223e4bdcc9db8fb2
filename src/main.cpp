#include "app/modMainCommon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return modMainCommon::runProgram(app);
}
