/*
 * Sets up and runs a throwaway LDAP server: start() writes a configuration and an LDIF file into a
 * temporary directory, loads the entries offline with slapadd, picks a port, launches slapd and
 * polls until it accepts a connection. port() is meaningful only once start() has returned true.
 * The object owns both the process and its files, so it must outlive every connection a test
 * makes.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

// A directory server of the test's own: slapd on loopback and a free port, loaded with a few
// accounts, stopped when the object ends. Every account's password is "<uid>-pass".
class LocalDirectory
{
public:
    static constexpr const char* kBaseDN = "dc=rallyon,dc=test";

    // Runs before the members are destroyed, so slapd has been stopped by the time m_dir deletes
    // the database files under it. A polite terminate gets five seconds before the kill, and the
    // last wait collects the killed process.
    ~LocalDirectory()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    // False with a reason when slapd is not installed or does not start. Extra entries, in LDIF,
    // are loaded beside the accounts.
    bool start(const QStringList& uids, QString* reason, const QString& extraLdif = {})
    {
        const QString slapd = QStringLiteral("/usr/sbin/slapd");
        const QString slapadd = QStringLiteral("/usr/sbin/slapadd");
        if (!QFile::exists(slapd) || !QFile::exists(slapadd)) {
            *reason = QStringLiteral("slapd is not installed");
            return false;
        }
        const QString dir = m_dir.path();
        // The mdb backend does not create its own directory, so this must exist before slapadd
        // runs.
        QDir(dir).mkpath(QStringLiteral("data"));
        // The first matching access rule wins, so the userPassword rule has to precede the general
        // one: passwords can be used to bind but not read, while everything else is readable
        // without logging in.
        write(QStringLiteral("slapd.conf"),
              QStringLiteral("include /etc/ldap/schema/core.schema\n"
                             "include /etc/ldap/schema/cosine.schema\n"
                             "include /etc/ldap/schema/inetorgperson.schema\n"
                             "modulepath /usr/lib/ldap\nmoduleload back_mdb\n"
                             "pidfile %1/slapd.pid\n"
                             "database mdb\nsuffix \"%2\"\nrootdn \"cn=admin,%2\"\ndirectory %1/data\n"
                             "access to attrs=userPassword by anonymous auth by * none\n"
                             "access to * by * read\n")
                  .arg(dir, QLatin1String(kBaseDN)));
        // Parents come before children: the base entry, then ou=people, then the accounts. Each
        // entry ends with a blank line, so extraLdif can begin directly with its own "dn:" line.
        QString ldif = QStringLiteral("dn: %1\nobjectClass: dcObject\nobjectClass: organization\no: Rallyon\ndc: rallyon\n\n"
                                      "dn: ou=people,%1\nobjectClass: organizationalUnit\nou: people\n\n")
                           .arg(QLatin1String(kBaseDN));
        for (const QString& uid : uids)
            ldif += QStringLiteral("dn: uid=%1,ou=people,%2\nobjectClass: inetOrgPerson\nuid: %1\ncn: %1\nsn: %1\n"
                                   "userPassword: %1-pass\n\n")
                        .arg(uid, QLatin1String(kBaseDN));
        write(QStringLiteral("data.ldif"), ldif + extraLdif);
        const QString conf = dir + QStringLiteral("/slapd.conf");
        QProcess load;
        load.start(slapadd, {QStringLiteral("-f"), conf, QStringLiteral("-l"), dir + QStringLiteral("/data.ldif")});
        if (!load.waitForFinished(20000) || load.exitCode() != 0) {
            *reason = QStringLiteral("slapadd failed: ") + QString::fromLocal8Bit(load.readAllStandardError());
            return false;
        }
        {
            // Port 0 lets the system choose a free port; the inner scope closes the probe so that
            // slapd can bind the same number.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            m_port = probe.serverPort();
        }
        // -d 0 keeps slapd in the foreground, so the test owns the process.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(slapd, {QStringLiteral("-f"), conf, QStringLiteral("-h"),
                                QStringLiteral("ldap://127.0.0.1:%1/").arg(m_port), QStringLiteral("-d"), QStringLiteral("0")});
        if (!m_process.waitForStarted(5000)) {
            *reason = QStringLiteral("slapd did not start");
            return false;
        }
        // A started process may not be listening yet, so connections are tried up to 100 times, at
        // most about 15 seconds (100 ms wait plus 50 ms pause each). An early exit of slapd ends
        // the loop at once.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        *reason = QStringLiteral("slapd is not answering: ") + QString::fromLocal8Bit(m_process.readAll());
        return false;
    }

    quint16 port() const { return m_port; }

private:
    void write(const QString& name, const QString& text)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
