#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

// A local SMTP sink (python3-aiosmtpd) on 127.0.0.1: plain, STARTTLS or implicit TLS with a
// certificate the test makes, with or without a login. Messages land as files and are read back
// with python's email package.
class SmtpSink
{
public:
    enum Mode { Plain, StartTls, Tls };

    ~SmtpSink() { stop(); }

    static quint16 freePort()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    // A self-signed certificate for 127.0.0.1 and localhost; its file is the CA a client must trust.
    QString certificate()
    {
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        if (!QFile::exists(cert)) {
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("key.pem")),
                           QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
            openssl.waitForFinished(60000);
        }
        return cert;
    }

    bool start(Mode mode, quint16 port, const QString& login = {}, const QString& password = {})
    {
        m_port = port;
        QDir(m_dir.path()).mkpath(QStringLiteral("mail"));
        QStringList args = {QStringLiteral(RALLYON_TEST_COMMON "/smtp_sink.py"), mailFolder(), QString::number(port),
                            mode == Plain ? QStringLiteral("plain") : mode == StartTls ? QStringLiteral("starttls") : QStringLiteral("tls")};
        if (mode != Plain)
            args << certificate() << m_dir.filePath(QStringLiteral("key.pem"));
        if (!login.isEmpty())
            args << login << password;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), args);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            if (!m_process.waitForReadyRead(500) && m_process.state() == QProcess::NotRunning)
                return false;
            if (m_process.readAll().contains("READY"))
                return true;
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    QString mailFolder() const { return m_dir.filePath(QStringLiteral("mail")); }
    int count() const { return int(QDir(mailFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files).size()); }
    // Waits for the n-th message; false when it did not come in time.
    bool waitFor(int n, int ms = 20000) const
    {
        QElapsedTimer t;
        t.start();
        while (count() < n && t.elapsed() < ms)
            QThread::msleep(50);
        return count() >= n;
    }
    QStringList recipients(int n) const
    {
        QFile f(mailFolder() + QStringLiteral("/%1.eml.rcpt").arg(n));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
    }
    // The n-th message as python's email package reads it; its images are saved in imageFolder when given.
    QJsonObject message(int n, const QString& imageFolder = {}) const
    {
        QProcess p;
        QStringList args = {QStringLiteral(RALLYON_TEST_COMMON "/read_mail.py"), mailFolder() + QStringLiteral("/%1.eml").arg(n)};
        if (!imageFolder.isEmpty())
            args << imageFolder;
        p.start(QStringLiteral("/usr/bin/python3"), args);
        p.waitForFinished(60000);
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
