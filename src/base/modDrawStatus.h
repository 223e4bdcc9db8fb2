#pragma once

#include <QList>
#include <QString>

// Whether a drawing did all it had to. An object's draw runs inside a scope; every step that fails
// while the scope is open (a surface that could not be leased, a picture that could not be read,
// text that did not fit, a primitive that could not draw) is noted in it, so that the caller (the
// design object wrapper, and through it the print engine) learns that the card is not whole.
namespace modDrawStatus {

struct Failure {
    QString procedure;
    int number = 0;
    QString description;
};

// Collects the failures noted while it lives; on its end they go on to the scope around it.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool failed() const { return !m_failures.isEmpty(); }
    // No scope is open around this one.
    bool isOutermost() const { return m_outer == nullptr; }
    QList<Failure> failures() const { return m_failures; }
    void note(const Failure& failure) { m_failures.append(failure); }

private:
    Scope* m_outer = nullptr;
    QList<Failure> m_failures;
};

// Notes a failure in the innermost open scope (nothing when none is open).
void noteFailure(const QString& procedure, int number, const QString& description);
// Reports the failure to the central error report and notes it.
void reportError(const QString& procedure, int number, const QString& description);

} // namespace modDrawStatus
