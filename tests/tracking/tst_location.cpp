/*
 * Takes locations through their three forms: tagged text, database rows, and the entries offered
 * in a selection box. The text test shows which parts keep their old value when a key is missing
 * and which are emptied. The row test adds, reads, renames and deletes against the company
 * database set up by the fixture, and runs once for each row that addEngineRows supplies. The box
 * test needs no database, only a list built in memory.
 */
#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "tracking/clsAdminDBIRes.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

#include <QtTest>

// Locations with their calendars, as tagged text and as resLocation rows, and the resource boxes.
class tst_Location : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the user folders are
    // redirected before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void taggedText();
    void rows_data() { addEngineRows(); }
    void rows();
    void boxEntries();
};

void tst_Location::taggedText()
{
    clsAdminResLocation hall;
    hall.setID(4);
    // The angle brackets and the ampersand would break the tagged text if they were written as
    // they are, so the name must come back unchanged.
    hall.setName(QStringLiteral("Hall <A> & B"));
    hall.setDescription(QStringLiteral("North wing"));
    // Days go in as strings and come back as numbers; the working days read below are the rest of
    // 1 to 7.
    hall.getCalendarOptions().setWeekendDays({QStringLiteral("6"), QStringLiteral("7")});
    const QString text = hall.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<VALocation>")));

    clsAdminResLocation back;
    back.readObject(TaggedTextSerializer::instance().readBlock(text, QStringLiteral("VALocation")));
    QCOMPARE(back.getID(), 4);
    QCOMPARE(back.getName(), hall.getName());
    QCOMPARE(back.getDescription(), QStringLiteral("North wing"));
    QCOMPARE(back.getCalendarOptions().getWeekendDays(), (QVariantList{6, 7}));
    QCOMPARE(back.getCalendarOptions().getWorkingDays(), (QVariantList{1, 2, 3, 4, 5}));

    // No ID keeps the ID; no name or description empties them; no calendar keeps the calendar.
    back.readObject(TaggedTextSerializer::instance().writeString(QStringLiteral("Other"), QStringLiteral("x")));
    QCOMPARE(back.getID(), 4);
    QVERIFY(back.getName().isEmpty() && back.getDescription().isEmpty());
    QCOMPARE(back.getCalendarOptions().getWeekendDays(), (QVariantList{6, 7}));

    // None resets the calendar; a copy owns its own calendar.
    clsAdminResLocation copy;
    copy.assignObject(hall);
    copy.getCalendarOptions().setWeekendDays({1});
    QCOMPARE(hall.getCalendarOptions().getWeekendDays(), (QVariantList{6, 7}));
    // The copy held day 1 alone, so getting 1 and 7 afterwards shows a real reset to the initial
    // weekend rather than a kept value.
    copy.setCalendarOptions(nullptr);
    QCOMPARE(copy.getCalendarOptions().getWeekendDays(), (QVariantList{1, 7}));
}

void tst_Location::rows()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    auto res = modApp::getDBIRes();
    clsAdminResLocation lobby;
    lobby.setName(QStringLiteral("Lobby"));
    lobby.setDescription(QStringLiteral("Front desk"));
    lobby.getCalendarOptions().setWeekendDays({5, 6});
    QVERIFY(lobby.AddToServer());
    // The object takes its ID from the insert; the lookups below depend on it.
    QVERIFY(lobby.getID() > 0);
    const auto stored = res->getLocationFromID(lobby.getID());
    QVERIFY(stored);
    QCOMPARE(stored->getName(), QStringLiteral("Lobby"));
    QCOMPARE(stored->getCalendarOptions().getWeekendDays(), (QVariantList{5, 6}));
    QCOMPARE(modAdminDBIRes::getLocationName(lobby.getID()), QStringLiteral("Lobby"));
    // With one row stored, an ID 100 higher matches nothing, and the name comes back empty.
    QVERIFY(modAdminDBIRes::getLocationName(lobby.getID() + 100).isEmpty());

    // A row of an older version: no Contents, name and description from their columns.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO \"resLocation\" (\"Name\", \"Description\") VALUES ('Gate', 'Old')")));
    const auto all = res->getAllLocations();
    QCOMPARE(all->getNumberOfItems(), 2);
    std::shared_ptr<clsAdminResLocation> gate;
    // Items are numbered from 1, and the row is searched by name because the test doesn't rely on
    // the order of the list.
    for (int i = 1; i <= all->getNumberOfItems(); ++i)
        if (all->getItemAs<clsAdminResLocation>(i)->getName() == QStringLiteral("Gate"))
            gate = all->getItemAs<clsAdminResLocation>(i);
    QVERIFY(gate && gate->getID() > lobby.getID());
    QCOMPARE(gate->getDescription(), QStringLiteral("Old"));
    // Without stored contents the calendar has its initial weekend, not the 5 and 6 of the other
    // location.
    QCOMPARE(gate->getCalendarOptions().getWeekendDays(), (QVariantList{1, 7}));

    // Renamed by letter case only passes; a location deleted meanwhile is not refreshed.
    lobby.setName(QStringLiteral("LOBBY"));
    QVERIFY(lobby.UpdateOnServer());
    QVERIFY(lobby.DeleteFromServer());
    // Changed after the delete, so a failed refresh that still touched the object would lose
    // "kept".
    lobby.setName(QStringLiteral("kept"));
    QVERIFY(!lobby.GetLatestCopyFromServer());
    QCOMPARE(lobby.getName(), QStringLiteral("kept"));
}

void tst_Location::boxEntries()
{
    clsArrayList list;
    auto a = std::make_shared<clsAdminResLocation>();
    a->setID(3);
    a->setName(QStringLiteral("Lobby"));
    auto b = std::make_shared<clsAdminResLocation>();
    b->setID(5);
    // Same name as the first item except for letter case, but another ID: this pair tests how
    // duplicates are treated.
    b->setName(QStringLiteral("LOBBY"));
    auto c = std::make_shared<clsAdminResLocation>();
    c->setID(7);
    c->setName(QStringLiteral("Hall"));
    list.add(a);
    list.add(b);
    list.add(c);
    // Two leading entries, data -1 and then "All" with 0, come before the locations. "LOBBY" is
    // left out as a repeat of "Lobby", so three locations give 2 + 2 = 4 entries, and Hall with ID
    // 7 is last.
    const BoxEntries e = modAdminDBIRes::getResObjectArrayListEntries(&list, true, true, QStringLiteral("All"));
    QCOMPARE(e.entries.size(), 4);
    QCOMPARE(e.entries[0].data.toInt(), -1);
    QCOMPARE(e.entries[1].text, QStringLiteral("All"));
    QCOMPARE(e.entries[1].data.toInt(), 0);
    QCOMPARE(e.entries[2].text, QStringLiteral("Lobby"));
    QCOMPARE(e.entries[3].data.toInt(), 7);
    // A null list sets leaveBox instead of handing back entries to fill in.
    QVERIFY(modAdminDBIRes::getResObjectArrayListEntries(nullptr, true, false, QString()).leaveBox);

    const auto descs = modAdminDBIRes::convertResObjectArrayListToItemDescList(&list);
    // Unlike the box entries, the conversion keeps names that differ only by case, so all three
    // items survive, in order, and position 3 is ID 7.
    QCOMPARE(descs->getNumberOfItemDescs(), 3);
    QCOMPARE(descs->getItemDescAtPosition(3)->getID(), 7);
    const auto back = modAdminDBIRes::convertResObjectItemDescListToArrayList(descs.get());
    QCOMPARE(back->getItemAs<clsAdminResLocation>(2)->getName(), QStringLiteral("LOBBY"));
}

QTEST_GUILESS_MAIN(tst_Location)
#include "tst_location.moc"
