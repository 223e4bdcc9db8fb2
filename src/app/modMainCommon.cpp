#include "app/modMainCommon.h"

#include <QApplication>

namespace modMainCommon {
int runProgram(QApplication& app) { return app.exec(); }
}
