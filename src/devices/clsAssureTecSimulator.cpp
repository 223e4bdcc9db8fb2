/*
 * Imitates the passport reader's library by raising its events on every session still alive. The
 * simulator and its sessions share one state object: a session enters itself there when built and
 * removes itself when destroyed, and calls made on it go into the common log. Handlers may destroy
 * sessions in the middle of an event run, so the raising methods walk a copy of the list and check
 * each session again before each event.
 */
#include "devices/clsAssureTecSimulator.h"

#include <algorithm>
#include <vector>

struct clsAssureTecSimulator::State
{
    int readers = 1;
    QStringList calls;
    // Not owned: whoever called createSession owns the session, and its destructor takes the entry
    // out.
    std::vector<infAssureTecSession*> sessions;
};

namespace {

class Session : public infAssureTecSession
{
public:
    explicit Session(std::shared_ptr<clsAssureTecSimulator::State> s) : m_s(std::move(s))
    {
        m_s->sessions.push_back(this);
    }
    ~Session() override { std::erase(m_s->sessions, this); }
    void initialize(int value) override { m_s->calls << QStringLiteral("initialize %1").arg(value); }
    void loadReaders() override { m_s->calls << QStringLiteral("loadReaders"); }
    void startReaders() override { m_s->calls << QStringLiteral("startReaders"); }
    // Only logs the call; the session counts as open until it is destroyed.
    void close() override { m_s->calls << QStringLiteral("close"); }
    int readerCount() override { return m_s->readers; }

private:
    // Shared ownership keeps the state alive for the destructor even if the session outlives the
    // simulator.
    std::shared_ptr<clsAssureTecSimulator::State> m_s;
};

} // namespace

clsAssureTecSimulator::clsAssureTecSimulator() : m_state(std::make_shared<State>()) {}

clsAssureTecSimulator::~clsAssureTecSimulator() = default;

std::unique_ptr<infAssureTecSession> clsAssureTecSimulator::createSession()
{
    m_state->calls << QStringLiteral("createSession");
    return std::make_unique<Session>(m_state);
}

void clsAssureTecSimulator::setReaderCount(int count) { m_state->readers = count; }

QStringList clsAssureTecSimulator::calls() const { return m_state->calls; }

int clsAssureTecSimulator::openSessions() const { return int(m_state->sessions.size()); }

bool clsAssureTecSimulator::isOpen(infAssureTecSession* session) const
{
    // Compares addresses without following them, so the question may be asked about a session
    // already destroyed.
    return std::find(m_state->sessions.begin(), m_state->sessions.end(), session) != m_state->sessions.end();
}

void clsAssureTecSimulator::placeDocument(const QList<AssureTecField>& fields,
                                          const std::function<void(infAssureTecSession*)>& rest)
{
    // A copy, because a handler that destroys a session erases it from the shared list and would
    // upset a loop over it. Sessions created meanwhile do not see this document.
    const std::vector<infAssureTecSession*> sessions = m_state->sessions;
    for (infAssureTecSession* s : sessions) {
        if (isOpen(s))
            s->ReaderDocumentInserted.raise();
        for (const AssureTecField& f : fields)
            if (isOpen(s))
                s->DocumentFieldChanged.raise(f);
        // Called even when a handler has just destroyed the session, so the function passed in
        // must ask isOpen before touching it.
        rest(s);
    }
}

void clsAssureTecSimulator::readDocument(const QList<AssureTecField>& fields, const QList<AssureTecAlert>& alerts,
                                         const AssureTecDocument& document)
{
    // With two fields and one alert a session gets six events: inserted, field, field, alert,
    // document complete, transaction complete.
    placeDocument(fields, [&](infAssureTecSession* s) {
        for (const AssureTecAlert& a : alerts)
            if (isOpen(s))
                s->DocumentAlertAdded.raise(a);
        if (isOpen(s))
            s->DocumentComplete.raise(document);
        if (isOpen(s))
            s->TransactionComplete.raise();
    });
}

void clsAssureTecSimulator::failDocument(const QList<AssureTecField>& fields, const QString& errorText)
{
    // The error ends the run; neither completion event follows it.
    placeDocument(fields, [&](infAssureTecSession* s) {
        if (isOpen(s))
            s->DocumentError.raise(errorText);
    });
}

void clsAssureTecSimulator::platformError(const QString& text)
{
    const std::vector<infAssureTecSession*> sessions = m_state->sessions;
    for (infAssureTecSession* s : sessions)
        if (isOpen(s))
            s->PlatformError.raise(text);
}
