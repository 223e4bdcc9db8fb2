/*
 * Tests that a card source keeps its data through both of its stored forms: the tagged settings
 * text, and a row of resCardSource whose Contents and Document columns hold compressed text. A
 * shared helper builds a sample with many options set. The settings tests write an object out,
 * read the text into a second object and compare the two. The row tests load a company fixture
 * first, add the group so that it gets an ID, fetch it again by that ID, and also read the columns
 * with plain SQL and zlib, so the stored bytes are checked apart from the class that wrote them.
 */
#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

// A cardholder group's settings block, older stored blocks, and its resCardSource row.
class tst_CardSourceRecord : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain() before it creates the application object, so the temporary folders
    // are in place before any test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void settingsRoundTrip();
    void olderBlocks_data();
    void olderBlocks();
    void copyIsIndependent();
    // Qt Test runs the test once for each row that addEngineRows() adds, with a new fixture each
    // time.
    void rowRoundTrip_data() { addEngineRows(); }
    void rowRoundTrip();
    void designDocumentRoundTrip_data() { addEngineRows(); }
    void designDocumentRoundTrip();

private:
    static std::shared_ptr<clsAdminResCardSource> attendees();
    static QString inflate(const QByteArray& bytes);
    // The settings text without the enciphered item, whose nonce differs at every writing.
    static QString plain(const clsAdminResCardSource& g)
    {
        // The greedy pattern drops everything from the first opening tag to the last closing one.
        // A dot does not match a line break by default, so this relies on the item being written
        // on one line.
        return g.writeObject().remove(QRegularExpression(QStringLiteral("<AccessControlSettings>.*</AccessControlSettings>")));
    }
};

// Builds a new sample group on each call, so a test may change its own without touching another's.
// The values are picked to be awkward for the text form: tag characters, gaps in a list and a
// secret.
std::shared_ptr<clsAdminResCardSource> tst_CardSourceRecord::attendees()
{
    auto g = std::make_shared<clsAdminResCardSource>();
    g->setName(QStringLiteral("Attendees"));
    // The angle brackets would be taken for a tag if the serializer wrote them as they are; the
    // round trip compares the description to catch that.
    g->setDescription(QStringLiteral("Conference <2026>"));
    g->getKeyFields().setIDField(QStringLiteral("AttendeeID"));
    g->getKeyFields().setInfoField1(QStringLiteral("FirstName"));
    g->getKeyFields().setReportField(2, QStringLiteral("Company"));
    g->getTrackOptions().setCapturePhoto(true);
    g->getTrackOptions().setCheckCheckInRules(true);
    g->getTrackOptions().setManualUpdateOnCheckIn(true);
    // Position matters in this list: "Status" belongs to slot 1 and "Notes" to slot 3. If the
    // blank slots were dropped in writing, the two would come back as 0 and 1.
    g->getTrackOptions().setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Status"), QString(), QStringLiteral("Notes")});
    auto& rule = g->getTrackOptions().getAutoSelectOptions();
    rule.setAutoSelect(true);
    // With the value "A1" this rule claims identifiers that begin with A1, letter case ignored:
    // settingsRoundTrip() expects a10007 to belong and B10007 not to.
    rule.setCompareMethod(cmStartsWith);
    rule.setCompareValue(QStringLiteral("A1"));
    g->setKioskFields({QStringLiteral("FirstName"), QStringLiteral("LastName")});
    g->setAccessControlType(3);
    // The password is a text the tests can search for: it must be missing from the written block
    // and from the inflated row, yet come back whole through the getter.
    g->setAccessControlSettings(QStringLiteral("user=desk;password=s3cret-Pw"));
    g->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"),
                                                                  QStringLiteral("<Title>Badge</Title>")));
    return g;
}

// Unpacks a stored column without help from the class under test. Input shorter than the header,
// or data zlib rejects, gives a null string, so the callers' searches for a tag then fail.
QString tst_CardSourceRecord::inflate(const QByteArray& bytes)
{
    if (bytes.size() < 8)
        return QString();
    // The text length sits in bytes 4 to 7, low byte first: 2C 01 00 00 means 300. The zlib stream
    // starts at byte 8.
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
    QByteArray text(int(length), '\0');
    // uncompress() takes the buffer's capacity in this variable and puts the real length back. A
    // header that states too small a length makes the call fail instead of returning a cut text.
    uLongf size = length;
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData() + 8),
                   uLong(bytes.size() - 8)) != Z_OK)
        return QString();
    return QString::fromUtf8(text.left(int(size)));
}

void tst_CardSourceRecord::settingsRoundTrip()
{
    const auto g = attendees();
    const QString text = g->writeObject();
    QVERIFY(!text.contains(QStringLiteral("s3cret-Pw")));
    clsAdminResCardSource back;
    // readObject() is given the fields without their enclosing CardSource tag, hence the
    // readBlock() step. olderBlocks() passes its bare fields directly.
    back.readObject(TaggedTextSerializer::instance().readBlock(text, QStringLiteral("CardSource")));
    QCOMPARE(plain(back), plain(*g));
    QCOMPARE(back.getName(), QStringLiteral("Attendees"));
    QCOMPARE(back.getDescription(), g->getDescription());
    QVERIFY(back.getKeyFields().isSameAs(g->getKeyFields()));
    QCOMPARE(back.getTrackOptions().getManualUpdateFieldsOnCheckIn(), g->getTrackOptions().getManualUpdateFieldsOnCheckIn());
    // The list was filled for check-in alone, so another update point must not report itself as
    // configured.
    QVERIFY(back.getTrackOptions().getIsManualUpdateConfiguredFor(mupCheckIn));
    QVERIFY(!back.getTrackOptions().getIsManualUpdateConfiguredFor(2));
    QVERIFY(back.getTrackOptions().getCheckCheckInRules());
    QVERIFY(back.getTrackOptions().getAutoSelectOptions().isSameAs(g->getTrackOptions().getAutoSelectOptions()));
    QCOMPARE(back.getKioskFields(), g->getKioskFields());
    QCOMPARE(back.getAccessControlType(), 3);
    QCOMPARE(back.getAccessControlSettings(), QStringLiteral("user=desk;password=s3cret-Pw"));
    QVERIFY(back.doesIDBelongToThisCardSource(QStringLiteral("a10007")));
    QVERIFY(!back.doesIDBelongToThisCardSource(QStringLiteral("B10007")));

    // Blocks of settings not held as objects yet come back as they were.
    const QString import = TaggedTextSerializer::instance().writeBlock(QStringLiteral("ImportSettings"),
                                                                       QStringLiteral("<Source>x</Source>"));
    clsAdminResCardSource kept;
    kept.readObject(import + TaggedTextSerializer::instance().writeString(QStringLiteral("Name"), QStringLiteral("K")));
    QVERIFY(kept.writeObject().contains(import));
}

// Each row pairs the contents of a settings block with the values expected after reading it, which
// fixes the default for every key the text leaves out.
void tst_CardSourceRecord::olderBlocks_data()
{
    const auto& s = TaggedTextSerializer::instance();
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("accessControlType");
    QTest::addColumn<bool>("includeBadgeDesign");
    QTest::addColumn<bool>("capturePhoto");
    QTest::addColumn<bool>("checkInRules");
    QTest::addColumn<bool>("hostLookup");
    // The two rule switches disagree here, and the first row expects true: CheckAccessRules
    // decides even though CheckCheckInRules says false.
    const QString track = s.writeBlock(QStringLiteral("OptionsPGTrack"), s.writeBoolean(QStringLiteral("CheckAccessRules"), true)
                                                                          + s.writeBoolean(QStringLiteral("CheckCheckInRules"), false));
    // A track block without CapturePhoto reads as true. The next row has no track block at all and
    // expects false, so the default depends on whether the block is there.
    QTest::newRow("no access control, no photo switch, older rule switch")
        << s.writeString(QStringLiteral("Name"), QStringLiteral("Old")) + track << int(actNone) << true << true << true << false;
    // The block says false while the key beside it says true. The lookup must end up on, and the
    // block's data source of 1 must survive into the next writing.
    const QString host = s.writeBlock(QStringLiteral("HostLookupSettings"),
                                      s.writeBoolean(QStringLiteral("EnableRegistrationHostLookup"), false)
                                          + s.writeValue(QStringLiteral("HostDataSource"), 1));
    QTest::newRow("older host-lookup switch wins over the block")
        << host + s.writeBoolean(QStringLiteral("EnableHostLookup"), true) << int(actNone) << true << false << false << true;
    // Values that are written as 0 or false have to be kept as read. The badge design and the
    // photo would otherwise fall back to the true that the first row expects for missing keys.
    QTest::newRow("current keys")
        << s.writeValue(QStringLiteral("AccessControlType"), 0) + s.writeBoolean(QStringLiteral("IncludeBadgeDesign"), false)
               + s.writeBlock(QStringLiteral("OptionsPGTrack"), s.writeBoolean(QStringLiteral("CapturePhoto"), false))
        << 0 << false << false << false << false;
}

void tst_CardSourceRecord::olderBlocks()
{
    QFETCH(QString, text);
    QFETCH(int, accessControlType);
    QFETCH(bool, includeBadgeDesign);
    QFETCH(bool, capturePhoto);
    QFETCH(bool, checkInRules);
    QFETCH(bool, hostLookup);
    clsAdminResCardSource g;
    // None of the texts carries an ID, so reading one must leave the 12 that was set beforehand.
    g.setID(12);
    g.readObject(text);
    QCOMPARE(g.getID(), 12);
    QCOMPARE(g.getAccessControlType(), accessControlType);
    QCOMPARE(g.getIncludeBadgeDesign(), includeBadgeDesign);
    QCOMPARE(g.getTrackOptions().getCapturePhoto(), capturePhoto);
    QCOMPARE(g.getTrackOptions().getCheckCheckInRules(), checkInRules);
    QCOMPARE(g.getEnableRegistrationHostLookup(), hostLookup);
    // The older key is understood in reading but must not be written again; its value moves into
    // the host-lookup block.
    QVERIFY(!g.writeObject().contains(QStringLiteral("<EnableHostLookup>")));
    if (hostLookup)
        QVERIFY(g.writeObject().contains(QStringLiteral("<HostDataSource>1</HostDataSource>")));
}

void tst_CardSourceRecord::copyIsIndependent()
{
    const auto live = attendees();
    clsAdminResCardSource copy;
    // The copy must own its nested options and key fields. If it shared them, the two changes
    // below would show up in the live group as "B" and "Other".
    copy.assignObject(*live);
    copy.getTrackOptions().getAutoSelectOptions().setCompareValue(QStringLiteral("B"));
    copy.getKeyFields().setIDField(QStringLiteral("Other"));
    QCOMPARE(live->getTrackOptions().getAutoSelectOptions().getCompareValue(), QStringLiteral("A1"));
    QCOMPARE(live->getKeyFields().getIDField(), QStringLiteral("AttendeeID"));

    clsAdminResCardSource kiosk;
    kiosk.setKioskFields({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // Entries missing from the given field list are removed and the rest keep their order. B and C
    // are neighbours, so a loop that skips one entry after each removal would leave C behind.
    kiosk.synchronizeKioskFields({QStringLiteral("A"), QStringLiteral("D")});
    QCOMPARE(kiosk.getKioskFields(), (QStringList{QStringLiteral("A"), QStringLiteral("D")}));
}

void tst_CardSourceRecord::rowRoundTrip()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    const auto g = attendees();
    // Adding the group gives it the ID that every later read and SQL statement in this test
    // depends on.
    QVERIFY(g->AddToServer());
    const auto back = res->getCardSourceFromID(g->getID(), true);
    QVERIFY(back);
    QCOMPARE(plain(*back), plain(*g));
    QCOMPARE(back->getDesignText(), g->getDesignText());

    // The row's compressed blocks, read with zlib alone.
    auto connection = f.database().open();
    QVERIFY(connection);
    QSqlQuery q(connection->database());
    QVERIFY(q.exec(QStringLiteral("SELECT \"Contents\", \"Document\" FROM \"resCardSource\" WHERE \"ID\" = %1").arg(g->getID())));
    QVERIFY(q.next());
    const QString contents = inflate(q.value(0).toByteArray());
    QVERIFY(contents.startsWith(QStringLiteral("<CardSource>")));
    // The tags are searched for as plain text at any depth, so nested blocks count too. The key is
    // passed on as the failure message to show which one is absent.
    for (const char* key : {"CardSourceID", "Name", "PGKeyFields", "OptionsPGTrack", "OptionsPGAutoSelect", "KioskFields",
                            "AccessControlType", "CardSourceVisibility", "AccessControlSettings"})
        QVERIFY2(contents.contains(QStringLiteral("<%1>").arg(QLatin1String(key))), key);
    QVERIFY(!contents.contains(QStringLiteral("s3cret-Pw")));
    QVERIFY(inflate(q.value(1).toByteArray()).contains(QStringLiteral("<Title>Badge</Title>")));
    // An open SELECT can keep a lock on a SQLite file, so the query is ended before the same row
    // is updated below.
    q.finish();

    // Saved from a copy read without its documents, the row keeps its design.
    const auto light = res->getCardSourceFromID(g->getID(), false);
    light->setDescription(QStringLiteral("Renamed"));
    QVERIFY(light->UpdateOnServer());
    const auto again = res->getCardSourceFromID(g->getID(), true);
    QCOMPARE(again->getDescription(), QStringLiteral("Renamed"));
    QCOMPARE(again->getDesignText(), g->getDesignText());
}

// The design as a document: read from the row with its session, stored byte for byte while
// unedited, and an edit written back.
void tst_CardSourceRecord::designDocumentRoundTrip()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    const auto g = clsAdminResCardSource::newSampleCardSource();
    QVERIFY(g->AddToServer());
    // Reads the column over a connection of its own at each call, so it sees what was really
    // stored. A failed query gives an empty array.
    const auto storedDocument = [&] {
        auto connection = f.database().open();
        QSqlQuery q(connection->database());
        return q.exec(QStringLiteral("SELECT \"Document\" FROM \"resCardSource\" WHERE \"ID\" = %1").arg(g->getID())) && q.next()
            ? q.value(0).toByteArray() : QByteArray();
    };
    // The search for the design tag also proves that this first read worked; without it, the later
    // comparison could pass on two empty texts.
    const QByteArray first = storedDocument();
    QVERIFY(inflate(first).contains(QStringLiteral("<CardSourceDesign>")));

    const auto back = res->getCardSourceFromID(g->getID(), true);
    QVERIFY(back);
    QCOMPARE(back->getDesignText(), g->getDesignText());
    QVERIFY(back->getDocument()->containsDBField(QStringLiteral("LastName")));
    QVERIFY(back->getDocument()->containsDBField(QStringLiteral("Company")));
    const auto session = back->getDocument()->getWDOSession();
    QVERIFY(session && session->getAddress());
    QVERIFY(session->getAddress()->getConnectionSettings().endsWith(QStringLiteral("Sample Database.db")));
    // Callers get a session of their own over the same database.
    const auto own = back->getWDOSession();
    QVERIFY(own && own != session && own->writeObject() == session->writeObject());

    // Unedited, an update leaves the stored design as it was.
    QVERIFY(back->UpdateOnServer());
    // Compares the unpacked text and not the compressed bytes, so a difference in compression
    // alone would not fail the test.
    QCOMPARE(inflate(storedDocument()), inflate(first));

    // An edit of the held document reaches the row; a copy of the group holds its own document.
    clsAdminResCardSource copy;
    // The copy has to be taken before the edit. The sample is 3375 wide and the edit makes it
    // 2125, so a copy that shared the document would show 2125 below.
    copy.assignObject(*back);
    back->getDocument()->getPageSettings()->setDocumentDimensions(2125, 3375);
    QCOMPARE(copy.getDocument()->getPageSettings()->getDocumentWidth(), 3375.0);
    // The change was made on the document and not through a setter of the group, so the update has
    // to take the design from the held document.
    QVERIFY(back->UpdateOnServer());
    const auto again = res->getCardSourceFromID(g->getID(), true);
    QCOMPARE(again->getDocument()->getPageSettings()->getDocumentWidth(), 2125.0);
}

// The test class is declared in a .cpp file, so the moc output must be included after it for the
// meta-object code to be compiled.
QTEST_GUILESS_MAIN(tst_CardSourceRecord)
#include "tst_cardsourcerecord.moc"
