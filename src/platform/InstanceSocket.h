#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The single-instance channel: a Unix stream socket at a path in the user's runtime folder. The
// socket file is the owner's only, and each side talks only to a peer of the same user.
namespace InstanceSocket {

// The path for a name: an absolute name as it is, any other inside the user's runtime folder.
QString pathFor(const QString& name);

// Connects to the running instance at path and sends message; true when one of this user's
// processes listened there. Waits up to waitMilliseconds for the connection and as long again
// for the other side to close.
bool sendToRunning(const QString& path, const QByteArray& message, int waitMilliseconds);

// Listens at path (removing a stale socket first) and calls onMessage with the first line each
// peer of this user sends, then closes that peer. Runs in the thread's event loop.
class Listener : public QObject
{
public:
    explicit Listener(std::function<void(const QByteArray&)> onMessage, QObject* parent = nullptr);
    ~Listener() override;
    bool listen(const QString& path);
    void close();

private:
    void acceptPending();
    std::function<void(const QByteArray&)> m_onMessage;
    QString m_path;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace InstanceSocket
