#include "devices/modAccessControl.h"

namespace modAccessControl {

namespace {
std::shared_ptr<infAcsCommandExecutor>& executor()
{
    static std::shared_ptr<infAcsCommandExecutor> e;
    return e;
}
} // namespace

void setExecutor(std::shared_ptr<infAcsCommandExecutor> e) { executor() = std::move(e); }

bool executeAcsCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                       QString& resultText)
{
    resultCode = -1;
    resultText.clear();
    const auto e = executor();
    if (!e) {
        resultText = QStringLiteral("No access-control system is installed.");
        return false;
    }
    return e->executeCommand(command, badgeNumber, settings, resultCode, resultText);
}

} // namespace modAccessControl
