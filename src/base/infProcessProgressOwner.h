#pragma once

#include <functional>

// The owner of a long operation that runs behind the progress window. The window does not run
// the operation: it tells its owner when to start and when to stop, and stays responsive (its
// own event loop runs) while the owner works in steps of its own.
class infProcessProgressOwner
{
public:
    virtual ~infProcessProgressOwner() = default;
    // Raised once, when the window first comes up: start the work without blocking, and call
    // hideForm once it is done, which closes the window.
    virtual void startProcess(const std::function<void()>& hideForm) = 0;
    // Raised exactly once: on Cancel, or when the window closes after the work; the work stops here.
    virtual void endProcess() = 0;
};
