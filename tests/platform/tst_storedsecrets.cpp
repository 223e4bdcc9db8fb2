/*
 * Checks on real files that credentials are enciphered under a key of the installation's own, and
 * that the key file and the log end up with owner-only rights. The tests share one environment
 * variable: init points it at an unused folder before each test, so CredentialKey starts there
 * without a key file, and CipherHelper is then tried with whatever key that folder yields.
 * formerForm builds an older value by hand, independent of the class under test.
 */
#include "platform/AppLogger.h"
#include "platform/CipherHelper.h"
#include "platform/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The key that protects stored credentials belongs to one installation: made at first use,
// readable by its owner only, never shipped; values of the former shared key are still read.
class tst_StoredSecrets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void madeAtFirstUseForTheOwnerOnly();
    void installationsDoNotReadEachOther();
    void formerSharedKeyIsReadButNeverWritten();
    void shippedSettingsHoldNoKey();
    void logIsTheOwnersOnly();

private:
    void useConfigFolder(const QString& path);
    QTemporaryDir m_dir;
};

void tst_StoredSecrets::useConfigFolder(const QString& path)
{
    qputenv("XDG_CONFIG_HOME", path.toUtf8());
}

void tst_StoredSecrets::init()
{
    // QtTest calls init before each test function, and the counter outlives the calls, so the
    // tests get config1, config2 and so on below the one temporary folder. With a fixed name the
    // second test would meet the key of the first.
    static int n = 0;
    useConfigFolder(m_dir.filePath(QStringLiteral("config%1").arg(++n)));
}

void tst_StoredSecrets::madeAtFirstUseForTheOwnerOnly()
{
    const QString path = CredentialKey::keyFilePath();
    QVERIFY(!QFile::exists(path));
    const QByteArray key = CredentialKey::installationKey();
    QCOMPARE(key.size(), 32);
    QVERIFY(QFile::exists(path));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0077), 0);
    QCOMPARE(CredentialKey::installationKey(), key); // kept, not made again

    // A copy placed by hand with wider rights is narrowed when read.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // The file stands at 0604 here. Comparing the key as well as the mode rules out that the file
    // was replaced by a new key with the right mode.
    QCOMPARE(CredentialKey::installationKey(), key);
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

void tst_StoredSecrets::installationsDoNotReadEachOther()
{
    const QString secret = QStringLiteral("pa'ss wörd");
    const QString here = CipherHelper().encipher(secret);
    QVERIFY(here.startsWith(QStringLiteral("ENC2:")));
    QCOMPARE(CipherHelper().decipher(here), secret);
    useConfigFolder(m_dir.filePath(QStringLiteral("another-installation")));
    QCOMPARE(CipherHelper().decipher(here), QString());
    // A key can be had in the second folder as well, so the empty result above is not owed to a
    // missing key.
    QVERIFY(CredentialKey::installationKey() != QByteArray());
}

namespace {
// A value as the earlier versions wrote it with the key every copy shipped with.
QString formerForm(const QString& plain)
{
    const QByteArray key = QCryptographicHash::hash("Rallyon-Credential-Key-6.7", QCryptographicHash::Sha256);
    const QByteArray nonce(16, 'n');
    QByteArray cipher = plain.toUtf8();
    QByteArray block = nonce;
    const quint32 counter = 0;
    block.append(reinterpret_cast<const char*>(&counter), sizeof counter);
    const QByteArray stream = QMessageAuthenticationCode::hash(block, key + "enc", QCryptographicHash::Sha256);
    // One HMAC-SHA256 gives 32 bytes of key stream and the counter stays at 0, so the plain text
    // may have at most 32 bytes in UTF-8; the 10 bytes of "old secret" fit.
    for (qsizetype i = 0; i < cipher.size(); ++i)
        cipher[i] = char(cipher[i] ^ stream[i]);
    const QByteArray tag
        = QMessageAuthenticationCode::hash(nonce + cipher, key + "mac", QCryptographicHash::Sha256).left(16);
    // For a 10-byte text this encodes 16 + 10 + 16 = 42 bytes, which make 56 base64 characters
    // after the prefix.
    return QStringLiteral("ENC1:") + QString::fromLatin1((nonce + cipher + tag).toBase64());
}
} // namespace

void tst_StoredSecrets::formerSharedKeyIsReadButNeverWritten()
{
    const QString old = formerForm(QStringLiteral("old secret"));
    QVERIFY(CipherHelper::holdsFormerForm(old));
    QCOMPARE(CipherHelper().decipher(old), QStringLiteral("old secret"));
    const QString fresh = CipherHelper().encipher(QStringLiteral("old secret"));
    QVERIFY(!CipherHelper::holdsFormerForm(fresh));
    QCOMPARE(CipherHelper().decipher(fresh), QStringLiteral("old secret"));
}

void tst_StoredSecrets::shippedSettingsHoldNoKey()
{
    const QString shipped = QStringLiteral(RALLYON_SHIPPED_SETTINGS);
    // QSettings opens a missing file as an empty one, so without this check a wrong path would
    // pass the test below.
    QVERIFY(QFile::exists(shipped));
    QSettings settings(shipped, QSettings::IniFormat);
    QVERIFY(!settings.contains(QStringLiteral("Security/CredentialKey")));
    QVERIFY(settings.value(QStringLiteral("Security/CredentialKey")).toString().isEmpty());
}

void tst_StoredSecrets::logIsTheOwnersOnly()
{
    const QString folder = m_dir.filePath(QStringLiteral("appdata/Rallyon"));
    AppLogger::setLogFilePath(folder + QStringLiteral("/Rallyon.log"));
    AppLogger().writeLine(QStringLiteral("first line"), llInfo);
    // The path is set through a static method and would outlive this logger object, so it is
    // cleared before the results are looked at.
    AppLogger::setLogFilePath(QString());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/Rallyon.log")).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // A log an earlier version left readable by all is narrowed at the next line.
    const QString older = m_dir.filePath(QStringLiteral("older.log"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::setPermissions(older, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
    AppLogger::setLogFilePath(older);
    AppLogger().writeLine(QStringLiteral("next line"), llInfo);
    AppLogger::setLogFilePath(QString());
    QCOMPARE(::stat(QFile::encodeName(older).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

QTEST_GUILESS_MAIN(tst_StoredSecrets)
#include "tst_storedsecrets.moc"
