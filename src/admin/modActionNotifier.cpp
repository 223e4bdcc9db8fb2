/*
 * Keeps the one notifier of the process in a function-local static that is created on first use
 * and never left null, so getNotifier can dereference it without a test.
 */
#include "admin/infActionNotifier.h"

namespace modActionNotifier {

namespace {
std::shared_ptr<infActionNotifier>& installed()
{
    static std::shared_ptr<infActionNotifier> notifier = std::make_shared<infActionNotifier>();
    return notifier;
}
} // namespace

void setNotifier(std::shared_ptr<infActionNotifier> notifier)
{
    installed() = notifier ? std::move(notifier) : std::make_shared<infActionNotifier>();
}

// The reference is good only until the next setNotifier, which may destroy the old notifier.
infActionNotifier& getNotifier() { return *installed(); }

} // namespace modActionNotifier
