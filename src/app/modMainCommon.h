#pragma once

class QApplication;

namespace modMainCommon {
int runProgram(QApplication& app);
}
