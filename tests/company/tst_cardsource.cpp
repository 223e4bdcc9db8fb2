/*
 * Adds, changes, reads back and deletes records through the object that modApp::getDBIRes()
 * returns, then checks the return values, the recorded prompts and the raw rows. The tests that
 * use this object call load() first; the test of group files does without it and goes through
 * modFileCardSource. An add call writes the new ID into the object passed in, and later steps rely
 * on that ID. Refusals, such as a name already taken, are tried along the way and must leave the
 * stored rows as they were.
 */
#include "CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/modFileCardSource.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/query/clsWDOFilter.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "util/clsArrayList.h"

#include <QtEndian>
#include <QtTest>

#include <zlib.h>

// The resource interface: cardholder groups with and without their designs, the group files,
// locations, report definitions and stored filters.
class tst_CardSource : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void groupsWithAndWithoutDesigns_data() { addEngineRows(); }
    void groupsWithAndWithoutDesigns();
    void outOfDateAndVisibility_data() { addEngineRows(); }
    void outOfDateAndVisibility();
    void groupFileRoundTrips();
    void locationsDefinitionsAndFilters_data() { addEngineRows(); }
    void locationsDefinitionsAndFilters();

private:
    static std::shared_ptr<clsAdminResCardSource> group(const QString& name);
};

// Each call returns a new unsaved group, so two calls with one name give two rivals for it. The
// design is a small Document block: the name "Staff" gives the title "Staff badge", which the file
// test searches for.
std::shared_ptr<clsAdminResCardSource> tst_CardSource::group(const QString& name)
{
    auto g = std::make_shared<clsAdminResCardSource>();
    g->setName(name);
    const auto& s = TaggedTextSerializer::instance();
    g->setDesignText(s.writeBlock(QStringLiteral("Document"), s.writeString(QStringLiteral("Title"), name + QStringLiteral(" badge"))));
    return g;
}

void tst_CardSource::groupsWithAndWithoutDesigns()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    auto staff = group(QStringLiteral("Staff"));
    auto guests = group(QStringLiteral("O'Neill Guests"));
    guests->setTardySlipDesignText(QStringLiteral("<Document>slip</Document>"));
    QVERIFY(res->addCardSource(staff.get()));
    QVERIFY(res->addCardSource(guests.get()));
    QVERIFY(staff->getID() > 0 && guests->getID() > staff->getID());
    QCOMPARE(res->getTotalCardSourceCount(), 2);

    // A name taken, apostrophe included, is refused.
    auto twin = group(QStringLiteral("O'Neill Guests"));
    QVERIFY(!res->addCardSource(twin.get()));
    QVERIFY(f.prompts.last().startsWith(QStringLiteral("Group Already Exists: A group named 'O'Neill Guests' already exists.")));

    const auto full = res->getCardSourceFromID(guests->getID(), true);
    QVERIFY(full && full->isDesignLoaded());
    QCOMPARE(full->getName(), QStringLiteral("O'Neill Guests"));
    QCOMPARE(full->getDesignText(), guests->getDesignText());
    QCOMPARE(full->getTardySlipDesignText(), QStringLiteral("<Document>slip</Document>"));
    // An unloaded design reads as empty text, so isDesignLoaded() is what tells a group read
    // without its design from one that has none.
    const auto light = res->getCardSourceFromName(QStringLiteral("Staff"), false);
    QVERIFY(light && !light->isDesignLoaded() && light->getDesignText().isEmpty());
    QCOMPARE(light->getID(), staff->getID());
    QVERIFY(!res->getCardSourceFromID(0, true));

    // Renamed in letter case only is no duplicate; a rename onto another group is.
    staff->setName(QStringLiteral("STAFF"));
    // The duplicate check has to leave out the row being saved, or a change from "Staff" to
    // "STAFF" would collide with itself.
    QVERIFY(res->modifyCardSource(staff.get()));
    staff->setName(QStringLiteral("O'Neill Guests"));
    QVERIFY(!res->modifyCardSource(staff.get()));
    QCOMPARE(res->getCardSourceFromID(staff->getID(), false)->getName(), QStringLiteral("STAFF"));

    QVERIFY(!res->deleteCardSource(-1));
    QVERIFY(res->deleteCardSource(guests->getID()));
    QVERIFY(!res->doesCardSourceExist(guests->getID()));
    QCOMPARE(res->getAllCardSources(false)->getNumberOfItems(), 1);
}

void tst_CardSource::outOfDateAndVisibility()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    // The time has a fraction of 250 ms, so if storing it dropped the fraction, the comparison
    // below would still have to treat the group as unchanged.
    Clock::setFixed(QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0, 250)));
    auto staff = group(QStringLiteral("Staff"));
    QVERIFY(res->addCardSource(staff.get()));

    // Read without the designs, an unchanged group is not out of date.
    const auto held = res->getAllVisibleCardSources(false)->getItemAs<clsAdminResCardSource>(1);
    QVERIFY(held);
    // Set by the call to report a deleted row, apart from the return value, which reports a
    // changed one.
    bool missing = false;
    QVERIFY(!res->IsCardSourceOutOfDate(held.get(), missing));
    QVERIFY(!missing);
    // Another workstation saves it a second later.
    Clock::setFixed(QDateTime(QDate(2024, 5, 1), QTime(9, 0, 1)));
    auto elsewhere = res->getCardSourceFromID(staff->getID(), true);
    QVERIFY(res->modifyCardSource(elsewhere.get()));
    QVERIFY(res->IsCardSourceOutOfDate(held.get(), missing));
    QVERIFY(res->deleteCardSource(staff->getID()));
    // A deleted group counts as missing and not as out of date, so a caller that looks at the
    // return value alone would take it for unchanged.
    QVERIFY(!res->IsCardSourceOutOfDate(held.get(), missing));
    QVERIFY(missing);
    // The fixed clock is shared state and would otherwise stand still for the tests that follow.
    Clock::clearFixed();

    // A row written before the visibility column was filled takes its group's visibility; a group
    // of another product is not listed.
    auto mine = group(QStringLiteral("Mine"));
    auto theirs = group(QStringLiteral("Theirs"));
    // The group is shown for product 2 alone, which must not be the product running here, as the
    // listing below leaves it out.
    const QVariantList products{QStringLiteral("2")};
    theirs->getResVisibility().setShowForProducts(&products);
    QVERIFY(res->addCardSource(mine.get()));
    QVERIFY(res->addCardSource(theirs.get()));
    QVERIFY(f.exec(QStringLiteral("UPDATE \"resCardSource\" SET \"Visibility\"=NULL")));
    const auto visible = res->getAllVisibleCardSources(true);
    QCOMPARE(visible->getNumberOfItems(), 1);
    QCOMPARE(visible->getItemAs<clsAdminResCardSource>(1)->getName(), QStringLiteral("Mine"));
    // Both rows were emptied, and both are filled again, including the one that is not listed.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resCardSource\" WHERE \"Visibility\" IS NULL")),
             QStringList {QStringLiteral("0")});
}

void tst_CardSource::groupFileRoundTrips()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    auto staff = group(QStringLiteral("Staff"));
    const QVariantList products{QStringLiteral("7"), QStringLiteral("8")};
    staff->getResVisibility().setShowForProducts(&products);
    const QString path = f.database().folder() + QStringLiteral("/Staff.grp");
    QVERIFY(modFileCardSource::writeCardSourceFile(*staff, path));

    // The compressed container: magic, length of the text's bytes, zlib stream of the text.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header is two little-endian 32-bit numbers: the magic in bytes 0 to 3 and the length of
    // the uncompressed text in bytes 4 to 7. The zlib stream starts at byte 8.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData()), quint32(0x06162004));
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 4);
    QByteArray text(int(length), '\0');
    // Holds the room in the buffer on the way into uncompress() and the number of bytes written on
    // the way out, so comparing it with the header's length proves that the header is exact.
    uLongf size = length;
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData() + 8),
                        uLong(bytes.size() - 8)),
             Z_OK);
    QCOMPARE(quint32(size), length);
    const QString content = QString::fromUtf8(text);
    QVERIFY(content.startsWith(QStringLiteral("<ClassContent>")));
    QVERIFY(content.contains(QStringLiteral("</ClassContent><DesignContent>\r\n<Document>")));
    QVERIFY(content.endsWith(QStringLiteral("</DesignContent>")));
    QVERIFY(content.contains(QStringLiteral("Staff badge")));

    clsAdminResCardSource back;
    QVERIFY(modFileCardSource::readCardSourceFile(back, path));
    QCOMPARE(back.getName(), QStringLiteral("Staff"));
    QCOMPARE(back.getDesignText(), staff->getDesignText());
    QCOMPARE(back.getResVisibility().getShowForProducts(), (QVariantList {QStringLiteral("7"), QStringLiteral("8")}));

    // A file that is no container is read as plain tagged text.
    const QString plain = f.database().folder() + QStringLiteral("/plain.grp");
    QFile out(plain);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The text goes out without the eight header bytes, so the missing magic is what sends the
    // reader down the plain path.
    out.write(content.toUtf8());
    out.close();
    clsAdminResCardSource fromPlain;
    QVERIFY(modFileCardSource::readCardSourceFile(fromPlain, plain));
    QCOMPARE(fromPlain.getName(), QStringLiteral("Staff"));

    // Exporting into a folder that does not exist writes nothing.
    struct SaveAs : CompanyLaunchers {
        QString path;
        QString browseForSaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override { return path; }
    };
    auto saveAs = std::make_shared<SaveAs>();
    saveAs->path = f.database().folder() + QStringLiteral("/nowhere/Staff.grp");
    // The fixture's launchers are replaced, so the export gets its path from here instead of a
    // dialog. Changing saveAs->path later works because the same object stays shared.
    modDialogs::setLaunchers(saveAs);
    QVERIFY(!modFileCardSource::exportCardSource(staff.get()));
    QVERIFY(f.prompts.last().startsWith(QStringLiteral("Invalid File Path")));
    saveAs->path = f.database().folder() + QStringLiteral("/Exported.grp");
    QVERIFY(modFileCardSource::exportCardSource(staff.get()));
    QVERIFY(QFileInfo(saveAs->path).isFile());
}

void tst_CardSource::locationsDefinitionsAndFilters()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    clsAdminResLocation lobby;
    lobby.setName(QStringLiteral("Lobby"));
    lobby.setDescription(QStringLiteral("Front door"));
    QVERIFY(res->addLocation(&lobby));
    clsAdminResLocation twin;
    twin.setName(QStringLiteral("Lobby"));
    QVERIFY(!res->addLocation(&twin));
    QVERIFY(f.prompts.last().startsWith(QStringLiteral("Location Already Exists")));
    // As with groups, a new spelling of the own name is accepted, and the description not touched
    // here has to survive the update.
    lobby.setName(QStringLiteral("LOBBY"));
    QVERIFY(res->modifyLocation(&lobby));
    QCOMPARE(res->getLocationFromID(lobby.getID())->getDescription(), QStringLiteral("Front door"));
    // A row deleted in the meantime is not written, and nothing says it was.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"resLocation\"")));
    // The next call must fail silently: false is returned but the count of prompts does not
    // change.
    const int prompts = int(f.prompts.size());
    QVERIFY(!res->modifyLocation(&lobby));
    QCOMPARE(int(f.prompts.size()), prompts);
    QVERIFY(!res->deleteLocation(0));

    // Report definitions: the group's own, with the common ones on request; one evacuation report.
    for (int cardSource : {5, 5, -1, 6}) {
        clsAdminLogDefinition definition;
        definition.setName(QStringLiteral("Log of %1").arg(cardSource));
        definition.setCardSourceID(cardSource);
        QVERIFY(res->addReportDefinition(&definition));
    }
    // The first call gives the two definitions of group 5. The second adds the one filed under -1
    // and the four built-in ones, 2 + 1 + 4 = 7; the one of group 6 appears in neither.
    QCOMPARE(res->getReportDefinitionsForCardSourceID(5, false)->getNumberOfItems(), 2);
    // The common ones: the one added here and the four built-in period logs.
    QCOMPARE(res->getReportDefinitionsForCardSourceID(5, true)->getNumberOfItems(), 7);
    // Fetched twice, the report has to keep its ID; a report created again on each request would
    // also push the count under -2 above 1.
    const auto evacuation = res->getEvacuationReportDefinition();
    QVERIFY(evacuation && evacuation->getID() > 0);
    QCOMPARE(res->getEvacuationReportDefinition()->getID(), evacuation->getID());
    QCOMPARE(res->getReportDefinitionsForCardSourceID(-2, false)->getNumberOfItems(), 1);

    // Stored filters stay filed under the group they were added for.
    clsWDOFilter filter;
    filter.setName(QStringLiteral("Visitors from 'HQ'"));
    QVERIFY(res->addFilter(&filter, 5));
    // The change to group 9 is not stored: modifyFilter() saves the new name, but the filter is
    // still found under group 5.
    filter.setCardSourceID(9);
    filter.setName(QStringLiteral("Renamed"));
    QVERIFY(res->modifyFilter(&filter));
    const auto stored = res->getFilter(filter.getID());
    QVERIFY(stored);
    QCOMPARE(stored->getName(), QStringLiteral("Renamed"));
    QCOMPARE(res->getFiltersForCardSourceID(5, false)->getNumberOfItems(), 1);
    QVERIFY(res->deleteFilter(filter.getID()));
    QVERIFY(!res->doesFilterExist(filter.getID()));
}

QTEST_MAIN(tst_CardSource)
#include "tst_cardsource.moc"
