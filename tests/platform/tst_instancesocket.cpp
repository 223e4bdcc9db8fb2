#include "platform/InstanceSocket.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class tst_InstanceSocket : public QObject
{
    Q_OBJECT

private slots:
    void secondStartReachesTheRunningOne();
};

// The running side's socket file is the owner's only; a second start's message arrives; once the
// listener is gone (or a stale file lies there) nobody answers, and a new listener replaces the
// stale file.
void tst_InstanceSocket::secondStartReachesTheRunningOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = InstanceSocket::pathFor(folder.filePath(QStringLiteral("instance")));
    QCOMPARE(path, folder.filePath(QStringLiteral("instance")));
    QVERIFY(!InstanceSocket::sendToRunning(path, "activate\n", 100));

    QList<QByteArray> received;
    {
        InstanceSocket::Listener running([&](const QByteArray& m) { received << m; });
        QVERIFY(running.listen(path));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));

        QVERIFY(InstanceSocket::sendToRunning(path, "activate\n", 100));
        QTRY_COMPARE(received.size(), 1);
        QVERIFY(received.first().startsWith("activate"));
    }
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!InstanceSocket::sendToRunning(path, "activate\n", 100));

    // A crashed run's socket file: not answered, and replaced by the next listener.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QVERIFY(!InstanceSocket::sendToRunning(path, "activate\n", 100));
    InstanceSocket::Listener next([&](const QByteArray& m) { received << m; });
    QVERIFY(next.listen(path));
    QVERIFY(InstanceSocket::sendToRunning(path, "activate\n", 100));
    QTRY_COMPARE(received.size(), 2);
}

QTEST_GUILESS_MAIN(tst_InstanceSocket)
#include "tst_instancesocket.moc"
