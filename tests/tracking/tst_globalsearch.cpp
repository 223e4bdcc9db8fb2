/*
 * Builds two small record databases, Staff and Guests, registers a group over each and checks what
 * a text search across them returns. The search test first creates and loads a company and logs
 * in, then adds the groups, and loads the source list last so that it contains both. After that it
 * runs searches with different texts, match modes, group choices and a progress callback, checking
 * counts, order and the cancelled flag. The expected counts depend on the exact rows passed to
 * addGroup.
 */
#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "app/modCompanySwitch.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"

#include <QtTest>

// The global search over the record databases of the offered groups.
class tst_GlobalSearch : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls a public static initMain before the application object is created, so the user
    // folders are redirected before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void search();

private:
    // A record database of its own with typed columns, and a group over it.
    static bool addGroup(CompanyFixture& f, const QString& name, const QStringList& rows);
};

bool tst_GlobalSearch::addGroup(CompanyFixture& f, const QString& name, const QStringList& rows)
{
    const QString path = f.database().folder() + QLatin1Char('/') + name + QStringLiteral(".db");
    // Creates an empty file first; SQLite accepts a zero-length file as an empty database.
    QFile(path).open(QIODevice::WriteOnly);
    auto c = std::make_shared<AdoConnection>();
    c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + path);
    if (!c->open()
        || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                      "\"Last\" VARCHAR(50), \"Visits\" INTEGER, \"Since\" DATETIME)")))
        return false;
    // Each row is badge, last name and visit count, so "S2|Abbott|12" stores 12 as an integer.
    // Fewer than three parts would break the at() calls.
    for (const QString& row : rows) {
        const QStringList v = row.split(QLatin1Char('|'));
        if (!c->execute(QStringLiteral("INSERT INTO \"People\" (\"Badge\", \"Last\", \"Visits\", \"Since\") VALUES (?, ?, ?, ?)"),
                        {v.at(0), v.at(1), v.at(2).toInt(), QDateTime(QDate(2026, 3, 2), QTime(9, 0))}))
            return false;
    }
    c->close();

    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(path);
    clsWDOSession session;
    session.setAddress(&address);
    session.getCommand()->setCommandType(cmdSelectStatement);
    session.getCommand()->setLinkedTable(QStringLiteral("People"));
    clsAdminResCardSource g;
    g.setName(name);
    g.getKeyFields().setIDField(QStringLiteral("Badge"));
    g.getKeyFields().setInfoField1(QStringLiteral("Last"));
    g.getKeyFields().setInfoField2(QStringLiteral("Visits"));
    g.getKeyFields().setInfoField3(QStringLiteral("Since"));
    // The session is written out as text here, so its address and command must be complete before
    // this line.
    g.setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), session.writeObject()));
    return g.AddToServer();
}

void tst_GlobalSearch::search()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY(f.create(&reason));
    QVERIFY(f.load());
    QVERIFY(modCompanySwitch::loginToCompany());
    QVERIFY(addGroup(f, QStringLiteral("Staff"), {QStringLiteral("S1|Brennan|3"), QStringLiteral("S2|Abbott|12"),
                                                  QStringLiteral("S3|Brennanson|1")}));
    QVERIFY(addGroup(f, QStringLiteral("Guests"), {QStringLiteral("G1|O'Brennan|7"), QStringLiteral("G2|100%|12")}));
    clsCardSourceList list;
    QVERIFY(list.loadCardSources());
    clsAdminLogChoiceCardSource all;
    bool cancelled = false;

    // Contains over both groups, in group and record order; the apostrophe travels as a value.
    auto found = list.searchCardSources(QStringLiteral("brennan"), false, cancelled, all);
    QVERIFY(found && !cancelled);
    // Brennan, Brennanson and O'Brennan match although the search text is lower case; Abbott does
    // not.
    QCOMPARE(found->count(), 3);
    QCOMPARE(found->at(0).idFieldValue, QStringLiteral("S1"));
    QCOMPARE(found->at(1).idFieldValue, QStringLiteral("S3"));
    QCOMPARE(found->at(2).cardSourceName, QStringLiteral("Guests"));
    QCOMPARE(found->at(2).infoFieldValues[0], QStringLiteral("O'Brennan"));

    // Exact: whole values only.
    QCOMPARE(list.searchCardSources(QStringLiteral("brennan"), true, cancelled, all)->count(), 1);
    // A number matches the numeric column; the ID field is matched whole even under contains.
    QCOMPARE(list.searchCardSources(QStringLiteral("12"), false, cancelled, all)->count(), 2);
    // G1 and G2 begin with this letter, but no last name contains it, so a partial ID match would
    // show up here as a count of 2.
    QCOMPARE(list.searchCardSources(QStringLiteral("G"), false, cancelled, all)->count(), 0);
    // A LIKE wildcard in the value is a character.
    QCOMPARE(list.searchCardSources(QStringLiteral("0%"), false, cancelled, all)->count(), 1);
    // As a wildcard the underscore would match every last name, so zero shows it is taken
    // literally.
    QCOMPARE(list.searchCardSources(QStringLiteral("_"), false, cancelled, all)->count(), 0);
    // An empty search text gives a null list, not an empty one, so callers must test the pointer
    // before calling count().
    QVERIFY(!list.searchCardSources(QString(), false, cancelled, all));

    // Only the chosen groups are searched.
    clsAdminLogChoiceCardSource chosen;
    chosen.setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    // The selection holds IDs, so the group is first looked up by name in the loaded list.
    chosen.addCardSourceToSelection(list.GetCardSource(QStringLiteral("Guests"))->getID());
    QCOMPARE(list.searchCardSources(QStringLiteral("brennan"), false, cancelled, chosen)->count(), 1);

    // Cancelled before the second group: no list.
    clsCardSourceList::setSearchProgress([](int position, int, const QString&) { return position < 2; });
    QVERIFY(!list.searchCardSources(QStringLiteral("brennan"), false, cancelled, all));
    // Staff had matches before the stop at position 2, yet the partial result is dropped.
    QVERIFY(cancelled);
    // The callback is static and would otherwise stay in force for later searches on other lists.
    clsCardSourceList::setSearchProgress(nullptr);
}

QTEST_GUILESS_MAIN(tst_GlobalSearch)
#include "tst_globalsearch.moc"
