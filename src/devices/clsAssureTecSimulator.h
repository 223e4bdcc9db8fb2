#pragma once

#include "devices/infAssureTecSdk.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

// The passport reader's library without hardware: sessions it makes report the documents a test
// (or a demonstration) places on the reader, and record the calls made of them, in order.
class clsAssureTecSimulator : public infAssureTecSdk
{
public:
    clsAssureTecSimulator();
    ~clsAssureTecSimulator() override;

    std::unique_ptr<infAssureTecSession> createSession() override;

    void setReaderCount(int count);
    QStringList calls() const;
    int openSessions() const;

    // A document read through: inserted, its fields and alerts, complete, transaction complete.
    void readDocument(const QList<AssureTecField>& fields, const QList<AssureTecAlert>& alerts,
                      const AssureTecDocument& document);
    // A document that fails after the given fields.
    void failDocument(const QList<AssureTecField>& fields, const QString& errorText);
    void platformError(const QString& text);

    struct State;

private:
    // A handler may close the session it is told by: each session is looked up again before each event.
    bool isOpen(infAssureTecSession* session) const;
    // Tells each open session of a document placed and its fields, then runs the rest on it while it stays open.
    void placeDocument(const QList<AssureTecField>& fields, const std::function<void(infAssureTecSession*)>& rest);

    std::shared_ptr<State> m_state;
};
