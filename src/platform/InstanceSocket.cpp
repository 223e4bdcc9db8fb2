/*
 * Passes one short message from a newly started process to the instance already running, over a
 * Unix stream socket. sendToRunning connects, checks the other side's user, writes the bytes and
 * waits for the peer to close. On the receiving side a Listener accepts connections from the event
 * loop and gives each one to a Peer, which collects the text, calls the handler and deletes
 * itself. A process that wants to be the only instance tries sendToRunning before
 * Listener::listen, because listen removes the socket file it finds at the path.
 */
#include "platform/InstanceSocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceSocket {
namespace {

// Fails on an empty path or one that does not fit sun_path with its terminating zero: a path of
// exactly sizeof sun_path bytes is refused, one byte less is accepted. The memset supplies that
// zero, which unlink and chmod rely on later.
bool fillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

bool peerIsSameUser(int fd)
{
    // The kernel supplies these credentials, so they do not depend on anything the peer sends. A
    // failed query counts as a different user.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == getuid();
}

// Waits for events on fd for at most the time left; false on time-out or error.
bool waitFor(int fd, short events, const QElapsedTimer& clock, int limit)
{
    // The time left is worked out again on each round, so a signal that interrupts poll does not
    // extend the wait: with a limit of 500 and 480 ms gone, the next poll gets 20. An error or
    // hang-up on the socket also makes poll return above zero, so callers learn the real state
    // from their next call.
    for (;;) {
        const int left = limit - int(clock.elapsed());
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, left);
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// One accepted peer: collects its first line (or what it sent before closing), then answers.
class Peer : public QObject
{
public:
    Peer(int fd, std::function<void(const QByteArray&)> onMessage, QObject* parent)
        : QObject(parent), m_fd(fd), m_onMessage(std::move(onMessage)),
          m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
    }
    ~Peer() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void readSome()
    {
        char buffer[256];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // Nothing to read yet; the notifier fires again when there is.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_message.append(buffer, int(n));
        // Reading goes on until a newline, 4096 bytes, the peer's close or an error. The size
        // limit keeps a peer that never sends a newline from growing the buffer without end.
        if (n > 0 && !m_message.contains('\n') && m_message.size() < 4096)
            return;
        // Disabled first so that no further activation delivers the message twice before the
        // deferred deletion runs. Deletion must be deferred because this code runs inside a signal
        // of the notifier, a child of this object.
        m_notifier->setEnabled(false);
        if (!m_message.isEmpty() && m_onMessage)
            m_onMessage(m_message);
        deleteLater();
    }
    int m_fd;
    std::function<void(const QByteArray&)> m_onMessage;
    QSocketNotifier* m_notifier;
    QByteArray m_message;
};

} // namespace

QString pathFor(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    // Qt makes the folder the user's own (mode 0700) when it has to create it.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name);
}

// The result tells whether an instance of this user was reached, not whether every byte was
// delivered.
bool sendToRunning(const QString& path, const QByteArray& message, int waitMilliseconds)
{
    sockaddr_un address;
    if (!fillAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == EAGAIN && waitFor(fd, POLLOUT, clock, waitMilliseconds)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    // A socket another user put there is not our running instance.
    if (!connected || !peerIsSameUser(fd)) {
        ::close(fd);
        return false;
    }
    qsizetype sent = 0;
    while (sent < message.size()) {
        // A send may take only part of the message, so the offset moves by what was accepted.
        // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        else if (!waitFor(fd, POLLOUT, clock, 2 * waitMilliseconds))
            break;
    }
    // Give the running instance the time to read before the socket goes.
    QElapsedTimer closing;
    closing.start();
    char buffer[64];
    // Peer sends nothing back, so recv normally returns 0 once it has closed. A short message
    // without a newline keeps Peer reading until this side closes, and the wait then runs its full
    // length.
    while (waitFor(fd, POLLIN, closing, waitMilliseconds) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
    return true;
}

Listener::Listener(std::function<void(const QByteArray&)> onMessage, QObject* parent)
    : QObject(parent), m_onMessage(std::move(onMessage))
{
}

Listener::~Listener() { close(); }

bool Listener::listen(const QString& path)
{
    close();
    sockaddr_un address;
    if (!fillAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    ::unlink(address.sun_path); // a stale socket of a crashed run
    // The socket file is created for the owner only.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    // The path is unlinked on failure only if this call's bind created it. The members are set
    // after every step has succeeded, so a failed listen leaves the object closed.
    if (!bound || ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        if (bound)
            ::unlink(address.sun_path);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { acceptPending(); });
    return true;
}

void Listener::close()
{
    if (m_fd < 0)
        return;
    // The notifier goes before its descriptor is closed, so it never watches a number the system
    // may have given to another file.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    QFile::remove(m_path);
    m_path.clear();
}

void Listener::acceptPending()
{
    // Takes all waiting connections in one activation; the loop ends because the listening socket
    // is non-blocking and accept4 fails once the queue is empty.
    for (;;) {
        const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!peerIsSameUser(peer)) {
            ::close(peer);
            continue;
        }
        // The Peer owns the descriptor and its own copy of the handler, so it can finish after
        // close(); as a child it is deleted with the Listener at the latest.
        new Peer(peer, m_onMessage, this);
    }
}

} // namespace InstanceSocket
