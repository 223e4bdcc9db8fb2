/*
 * Keeps the open scopes as a chain behind one static pointer: a constructor pushes its scope, the
 * destructor pops it, and a failure goes to the scope on top.
 */
#include "base/modDrawStatus.h"

#include "base/modCLShare.h"

namespace modDrawStatus {

namespace {
// Drawing runs on the user-interface thread only.
Scope*& innermost()
{
    static Scope* scope = nullptr;
    return scope;
}
}

Scope::Scope() : m_outer(innermost()) { innermost() = this; }

Scope::~Scope()
{
    // Popped before the hand-over, so the outer scope is already current when it receives the
    // failures, in their order.
    innermost() = m_outer;
    if (m_outer)
        for (const Failure& f : m_failures)
            m_outer->note(f);
}

void noteFailure(const QString& procedure, int number, const QString& description)
{
    if (Scope* scope = innermost())
        scope->note({procedure, number, description});
}

void reportError(const QString& procedure, int number, const QString& description)
{
    modCLShare::reportError(procedure, number, description);
    noteFailure(procedure, number, description);
}

} // namespace modDrawStatus
