/*
 * Exercises the document settings and the security policy through their tagged text form. The
 * usual path is to fill one object, call writeObject, let a second object read the text and
 * compare the two, so a value lost on either leg shows up. Passwords survive only as a hash that
 * is checked, while a server key is checked against a signature made over a digest of the content.
 * Older text forms are read as well, and what is written afterwards must no longer hold their
 * plain or enciphered secrets.
 */
#include "common/TestEnvironment.h"
#include "document/clsSecurityPolicy.h"
#include "document/clsDocumentSettings.h"
#include "platform/CipherHelper.h"
#include "platform/PasswordHash.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

class tst_DocumentSettings : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in force before anything can look up a user path.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test: it
    // fills the table for the slot of the same name, which then runs once per row.
    void defaultsRoundTrip();
    void passwordIsKeptAsASlowHash();
    void hostileHashCostIsRefused_data();
    void hostileHashCostIsRefused();
    void olderPasswordsAreConvertedOnce_data();
    void olderPasswordsAreConvertedOnce();
    void copyingAndSettingParts();
    void olderForms();
    void serverKeyAndSignature();
    void securityPolicy();
};

void tst_DocumentSettings::defaultsRoundTrip()
{
    const clsDocumentSettings settings;
    const QString text = settings.writeObject();
    // Pins the start of the text: the outer tag, a CRLF, then LockObjects as the first item, with
    // its boolean spelled as a word.
    QVERIFY(text.startsWith(QStringLiteral("<DocumentSettings>\r\n<LockObjects>False</LockObjects>")));
    QVERIFY(text.contains(QStringLiteral("<GridSettings>")) && text.contains(QStringLiteral("<RulerSettings>")));
    QVERIFY(text.contains(QStringLiteral("<PasswordHash></PasswordHash>")));
    QVERIFY(!text.contains(QStringLiteral("ServerKey")));
    clsDocumentSettings read;
    // Set away from the default on purpose: if readObject skipped LockObjects, this true would
    // remain and isSameAs would fail.
    read.setLockObjects(true);
    read.readObject(text);
    QVERIFY(read.isSameAs(&settings));
    QVERIFY(!read.hasPassword());
}

void tst_DocumentSettings::passwordIsKeptAsASlowHash()
{
    clsDocumentSettings settings;
    settings.setPassword(QStringLiteral("Geheim–密码"));
    QVERIFY(settings.hasPassword());
    // The prefix names the algorithm inside the stored string, so verification needs nothing but
    // the string itself.
    QVERIFY(settings.getPasswordHash().startsWith(QStringLiteral("$argon2id$")));
    const QString text = settings.writeObject();
    QVERIFY(!text.contains(QStringLiteral("Geheim")));
    clsDocumentSettings read;
    read.readObject(text);
    QVERIFY(read.verifyPassword(QStringLiteral("Geheim–密码")));
    // Differs from the password only in the case of its first letter.
    QVERIFY(!read.verifyPassword(QStringLiteral("geheim–密码")));
    QVERIFY(!read.verifyPassword(QString()));
    QCOMPARE(read.writeObject(), text); // the hash is kept, not made again
    // Setting an empty password removes protection; it does not store the hash of an empty string.
    settings.setPassword(QString());
    QVERIFY(!settings.hasPassword());
}

// A document's hash names its own cost: one asking for a gigabyte or hundreds of passes is refused
// at once, not computed.
void tst_DocumentSettings::hostileHashCostIsRefused_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("accepted");
    // An empty cost means that the hash stays exactly as setPassword made it, which proves that
    // ordinary hashes still pass the limits.
    QTest::newRow("as written") << QString() << true;
    // Argon2 counts m in KiB, so 1048576 is 1024 × 1024 KiB, one gigabyte.
    QTest::newRow("a gigabyte") << "m=1048576,t=2,p=1" << false;
    QTest::newRow("two hundred passes") << "m=65536,t=200,p=1" << false;
    QTest::newRow("many lanes") << "m=65536,t=2,p=64" << false;
    // Larger than 64 bits can hold (about 1.8 × 10^19), so a number that cannot be converted must
    // also end in refusal.
    QTest::newRow("digits beyond any size") << "m=99999999999999999999,t=2,p=1" << false;
}

void tst_DocumentSettings::hostileHashCostIsRefused()
{
    QFETCH(QString, cost);
    QFETCH(bool, accepted);
    clsDocumentSettings written;
    written.setPassword(QStringLiteral("pw"));
    QString hash = written.getPasswordHash();
    // Only the cost part is exchanged; salt and digest stay as they were.
    if (!cost.isEmpty())
        hash.replace(QRegularExpression(QStringLiteral("m=\\d+,t=\\d+,p=\\d+")), cost);
    clsDocumentSettings read;
    // The item is passed without the enclosing DocumentSettings tag, which readObject accepts.
    read.readObject(TaggedTextSerializer::instance().writeString("PasswordHash", hash));
    // Reading keeps the hash as it stands, whatever cost it names. The refusal comes only in
    // verifyPassword.
    QCOMPARE(read.getPasswordHash(), hash);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(read.verifyPassword(QStringLiteral("pw")), accepted);
    // A changed cost would also give a different digest, so verifyPassword would answer false even
    // after computing it. The time limit is what tells a refusal from a slow mismatch; it holds
    // for the accepted row too.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void tst_DocumentSettings::olderPasswordsAreConvertedOnce_data()
{
    const auto& s = TaggedTextSerializer::instance();
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("password");
    QTest::newRow("legacy item") << s.writeString("PASSWORD", "Old Secret") << "Old Secret";
    QTest::newRow("enciphered item") << s.writeString("PasswordEnc", CipherHelper().encipher("Enc Secret"))
                                     << "Enc Secret";
    // Both items are present, with the legacy one first; the password must come from the
    // enciphered one, here "New".
    QTest::newRow("enciphered wins over legacy")
        << s.writeString("PASSWORD", "Old") + s.writeString("PasswordEnc", CipherHelper().encipher("New")) << "New";
}

void tst_DocumentSettings::olderPasswordsAreConvertedOnce()
{
    QFETCH(QString, items);
    QFETCH(QString, password);
    clsDocumentSettings settings;
    settings.readObject(items);
    QVERIFY(settings.verifyPassword(password));
    const QString written = settings.writeObject();
    // The search is case sensitive, so the PasswordHash item that is expected here does not match
    // PASSWORD.
    QVERIFY(!written.contains(QStringLiteral("PASSWORD")) && !written.contains(QStringLiteral("PasswordEnc")));
    QVERIFY(!written.contains(password));
}

void tst_DocumentSettings::copyingAndSettingParts()
{
    clsDocumentSettings source;
    source.setLockObjects(true);
    source.setPassword(QStringLiteral("p"));
    source.setServerKey(QStringLiteral("source key"));
    source.getGridSettings().setGridSize(250);
    clsDocumentSettings target;
    target.setServerKey(QStringLiteral("target key"));
    // The server key is neither copied nor compared: the target keeps its own key, and isSameAs
    // still holds although the two keys differ.
    target.assignObject(&source);
    QVERIFY(target.isSameAs(&source));
    QCOMPARE(target.getServerKey(), QStringLiteral("target key"));

    clsGridSettings grid;
    grid.setGridSize(500);
    // The settings are copied in, so the later change of grid to 700 does not reach the target,
    // which stays at 500.
    target.setGridSettings(&grid);
    grid.setGridSize(700);
    QCOMPARE(target.getGridSettings().getGridSize(), 500);
    // Null is allowed and puts the grid back to its defaults.
    target.setGridSettings(nullptr);
    QVERIFY(target.getGridSettings().isSameAs(clsGridSettings()));
}

void tst_DocumentSettings::olderForms()
{
    clsDocumentSettings settings;
    // Needs a named, changeable string, because readObjectVerR5 rewrites the old item names in the
    // text it is given.
    QString release5 = QStringLiteral("<#DLO#>True<##DLO##><#DRV#>False<##DRV##><#PSDSM#>2<##PSDSM##>");
    settings.readObjectVerR5(release5);
    QVERIFY(settings.getLockObjects());
    QVERIFY(!settings.getRulerSettings().getRulerVisibility());
    QCOMPARE(settings.getRulerSettings().getScaleMode(), 2);
    QVERIFY(release5.contains(QStringLiteral("<LockObjects>"))); // renamed in the caller's text
    QString oldest = QStringLiteral("<#DOCFrul#>False<##DOCFrul##>");
    clsDocumentSettings doc;
    doc.readOldDOCSettings(oldest);
    QVERIFY(!doc.getRulerSettings().getRulerVisibility());
}

void tst_DocumentSettings::serverKeyAndSignature()
{
    clsDocumentSettings legacy;
    // An older document carries the key itself, enciphered. It can still be read and checked, case
    // sensitively, but is not written back.
    legacy.readObject(TaggedTextSerializer::instance().writeString("ServerKeyEnc", CipherHelper().encipher("K1")));
    QCOMPARE(legacy.getServerKey(), QStringLiteral("K1"));
    QVERIFY(legacy.verifyServerKey(QStringLiteral("K1")));
    QVERIFY(!legacy.verifyServerKey(QStringLiteral("k1")));
    QVERIFY(!legacy.writeObject().contains(QStringLiteral("ServerKey")));

    // A signed document holds no key, only a signature over the digest of its content. A key is
    // checked by whether it fits that signature and digest together.
    const QByteArray digest = clsDocumentSettings::digestOf(QStringLiteral("content"));
    clsDocumentSettings is;
    QVERIFY(is.verifyServerKey(QStringLiteral("any"))); // unsigned opens anywhere
    is.setReadSignature(clsDocumentSettings::signDigest(QStringLiteral("Key"), digest), digest);
    QVERIFY(is.verifyServerKey(QStringLiteral("Key")));
    QVERIFY(!is.verifyServerKey(QStringLiteral("key")));
    QVERIFY(!is.verifyServerKey(QString()));
    // The signature belongs to "content" but the digest to "changed content", so even the right
    // key must fail: the check covers the content as well as the key.
    is.setReadSignature(clsDocumentSettings::signDigest(QStringLiteral("Key"), digest),
                        clsDocumentSettings::digestOf(QStringLiteral("changed content")));
    QVERIFY(!is.verifyServerKey(QStringLiteral("Key")));
}

void tst_DocumentSettings::securityPolicy()
{
    const clsSecurityPolicy fresh;
    const QString text = fresh.writeObject();
    const QStringList order{"SignWithServerKey>False", "ServerKeySource>0", "ServerKeyEnc>", "OverlayServerMark>False",
                            "<ServerMark>", "ServerMarkOpacity>10", "<MaskProperties>"};
    // Each search starts where the previous item was found. An item that is missing or stands too
    // early gives -1, which is below at, and the test fails naming that item.
    qsizetype at = 0;
    for (const QString& item : order) {
        const qsizetype next = text.indexOf(item, at);
        QVERIFY2(next >= at, qPrintable(item));
        at = next;
    }

    clsSecurityPolicy older;
    // An older policy holds the server key in plain text. It is read, but writeObject must not let
    // the plain words out again; the second round trip shows that the key can still be recovered
    // from what is written.
    older.readObject(QStringLiteral("<SecurityPolicy>\r\n<SignWithServerKey>True</SignWithServerKey>"
                                    "<ServerKey>Plain Key</ServerKey>\r\n</SecurityPolicy>"));
    QVERIFY(older.getSignWithServerKey());
    QCOMPARE(older.getServerKey(), QStringLiteral("Plain Key"));
    QVERIFY(!older.writeObject().contains(QStringLiteral("Plain Key")));
    clsSecurityPolicy again;
    again.readObject(older.writeObject());
    QCOMPARE(again.getServerKey(), QStringLiteral("Plain Key"));

    clsSecurityPolicy policy;
    policy.setServerMarkOpacity(250);
    // Values above 100 are held at 100. The quint8 matches the getter's type, as QCOMPARE wants
    // both sides alike.
    QCOMPARE(policy.getServerMarkOpacity(), quint8(100));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    policy.setServerMark(std::make_shared<Picture>(image));
    policy.getServerMarkMaskProperties().setApplyMaskColor(true);
    clsSecurityPolicy copy;
    copy.assignObject(&policy);
    // The copy shares the same picture but has its own mask properties, so switching the mask off
    // in the copy leaves the source switched on.
    QCOMPARE(copy.getServerMark(), policy.getServerMark());
    copy.getServerMarkMaskProperties().setApplyMaskColor(false);
    QVERIFY(policy.getServerMarkMaskProperties().getApplyMaskColor());
    clsSecurityPolicy read;
    read.readObject(policy.writeObject());
    QVERIFY(read.getServerMark() && read.getServerMark()->getImage().size() == QSize(2, 2));
    QVERIFY(read.getServerMarkMaskProperties().getApplyMaskColor());
}

QTEST_MAIN(tst_DocumentSettings)
#include "tst_documentsettings.moc"
