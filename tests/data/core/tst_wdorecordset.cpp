// The data-object layer's recordset opened by address on SQLite and PostgreSQL: navigation,
// skipped binary columns read on demand, record writes, matching and the catalogue.
#include "common/FilterCriteria.h"
#include "common/TestDatabase.h"
#include "data/core/WDOEvent.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/core/ui/clsWDOXCatalogBoxes.h"
#include "data/core/modAccessBitmapObject.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOQuantity.h"
#include "platform/TaggedTextSerializer.h"
#include "data/schema/clsWDOSchema.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoRecordset.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QtTest>

#include <map>

using namespace Ado;

namespace {

// The same colour gives the same bytes each time, so a test can compare a stored photo with a
// fresh call instead of keeping the original.
QByteArray pngBytes(const QColor& color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The tests run against a real database for each engine that can be created and are skipped for
// the others. A test makes its table anew and opens its own session, so what one changes does not
// reach the next. Results are checked twice where it matters: in the recordset, and by a query of
// its own at the source.
class tst_WDORecordset : public QObject
{
    Q_OBJECT

private:
    // One database per engine name, made on first use and shared by the tests until
    // cleanupTestCase. An entry stays null when the database could not be created.
    std::map<QString, std::unique_ptr<TestDatabase>> m_dbs;

    // Returns the database for the engine of the current data row, or null when it cannot be
    // created, on which the callers skip. The map keeps ownership.
    TestDatabase* database()
    {
        // QFETCH reads the running test's data row, also from within a helper, so a test that
        // calls this must have an "engine" column.
        QFETCH(QString, engine);
        // A reference into the map: looking up a new engine adds a null entry, which is filled
        // below. After a failure it is null again, and the next test tries once more.
        auto& db = m_dbs[engine];
        if (!db) {
            db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason))
                db.reset();
        }
        return db.get();
    }

    // A fresh "People" table with four rows, the first with a photo.
    static bool makePeople(TestDatabase* db)
    {
        auto c = db->open();
        if (!c) return false;
        // The dialect supplies the column types that differ between the engines, so one statement
        // serves them all.
        const AdoDialect& d = c->dialect();
        // The database is shared, so the table may be left over from the test before, with rows
        // added or deleted.
        c->execute(QStringLiteral("DROP TABLE IF EXISTS \"People\""));
        // "Copies" is text on purpose, so that it can hold the unusable quantities that matching
        // reads. The 50 characters of "Name" are the limit that editAndDelete runs into.
        if (!c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" %1, \"Name\" VARCHAR(50), \"Born\" %2, \"Copies\" VARCHAR(10), \"Photo\" %3)")
                            .arg(d.identityColumnDefinition(), d.columnTypeName(adDate, 0), d.columnTypeName(adLongVarBinary, 0))))
            return false;
        // The tests count on this order: O'Brien is row 1, Schmitt 2, Smith 3 and Jones 4. The
        // apostrophe exercises quoting, and an invalid variant leaves the photo null.
        const QList<QVariantList> rows = {
            {QStringLiteral("O'Brien"), QDateTime(QDate(1975, 3, 2), QTime(0, 0)), QStringLiteral("3"), pngBytes(Qt::red)},
            {QStringLiteral("Schmitt"), QDateTime(QDate(1980, 5, 1), QTime(0, 0)), QStringLiteral("-2"), QVariant()},
            {QStringLiteral("Smith"), QDateTime(QDate(1990, 12, 24), QTime(0, 0)), QStringLiteral("abc"), QVariant()},
            {QStringLiteral("Jones"), QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QStringLiteral("2 boxes"), QVariant()},
        };
        // The values are bound, not written into the statement, so the apostrophe and the picture
        // bytes need no quoting here. "ID" is left out and numbered by the database.
        for (const QVariantList& r : rows)
            if (!c->execute(QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Born\", \"Copies\", \"Photo\") VALUES (?, ?, ?, ?)"), r))
                return false;
        return true;
    }

    // Directs the session at the "People" table. An SQLite file is addressed by its path under the
    // Access kind, and another engine through a connection string. Call it before the first
    // fetchRecords.
    static void pointAt(clsWDOSession& session, TestDatabase* db)
    {
        clsWDOAddress address;
        if (db->engine() == TestDatabase::kSQLite) {
            address.setDBType(dskAccess);
            address.setConnectionSettings(db->sqlitePath());
        } else {
            address.setDBType(dskConnectionString);
            address.setConnectionSettings(db->connectionString());
        }
        session.setAddress(&address);
        session.getCommand()->setCommandType(cmdSelectStatement);
        session.getCommand()->setLinkedTable(QStringLiteral("People"));
    }

    // Asks the database itself, not the recordset under test, so it shows what was really stored.
    // The condition is appended as it stands, and the values are bound to its question marks.
    static int countWhere(TestDatabase* db, const QString& where, const QVariantList& values = {})
    {
        auto c = db->open();
        AdoRecordset rs;
        // A failure gives -1, which no count can be, so a test that expects 0 rows does not pass
        // on a broken query.
        if (!c || !rs.open(QStringLiteral("SELECT COUNT(*) FROM \"People\" WHERE ") + where, c, adOpenStatic, adLockReadOnly,
                           adCmdText, values))
            return -1;
        return rs.value(0).toInt();
    }

private slots:
    // Qt does not run slots ending in _data as tests. The other _data slots forward to this one to
    // get a row per engine.
    void engines_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    void openByAddressAndNavigate_data() { engines_data(); }
    // Follows one recordset through opening, changed options and navigation. The event counters
    // tell a real reopening, which raises eveFree, from a fetch that found nothing to do.
    void openByAddressAndNavigate()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        int freeEvents = 0;
        // Connected before the first fetch, so that the opening itself is counted: it raises the
        // event once.
        rs->eveFree.connect([&]() { ++freeEvents; });
        QVERIFY2(session.fetchRecords(false), qPrintable(session.peekErrorMessage()));
        QCOMPARE(rs->getRecordCount(), 4);
        QCOMPARE(freeEvents, 1);
        QVERIFY(session.fetchRecords(false));
        QCOMPARE(freeEvents, 1);   // nothing changed: not reopened
        int optionEvents = 0;
        rs->eveRecordsetOptionsChanged.connect([&]() { ++optionEvents; });
        // A changed lock type takes effect at the next fetch. It is reported as changed options,
        // and eveFree is not raised again.
        rs->getRecordsetOptions()->setLockType(adLockReadOnly);
        QVERIFY(session.fetchRecords(false));
        QCOMPARE(optionEvents, 1);
        QCOMPARE(freeEvents, 1);
        QVERIFY(!rs->isRecordsetUpdatable());
        rs->getRecordsetOptions()->setLockType(adLockOptimistic);
        QVERIFY(session.fetchRecords(true));   // only the binary columns are left out now: reopened
        QVERIFY(rs->getBinarySkipped());
        QVERIFY(rs->isRecordsetUpdatable());
        // Positions start at 1, so 3 is Smith and 0, further down, is refused.
        QVERIFY(rs->moveToRecord(3));
        QCOMPARE(rs->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Smith"));
        QVERIFY(rs->requeryRecordset());
        QCOMPARE(rs->getAbsolutePosition(), 3);   // the bookmark survives the new read
        QVERIFY(!rs->moveToRecord(0));
        QVERIFY(rs->moveToLastRecord());
        // The step past the last row succeeds and ends at EOF. From there a further step fails,
        // and a field has no valid value as there is no row.
        QVERIFY(rs->moveToNextRecord());
        QVERIFY(rs->isEOF());
        QVERIFY(!rs->moveToNextRecord());
        QVERIFY(!rs->getFieldValue(QStringLiteral("Name")).isValid());
        QCOMPARE(rs->getRecordCountAtSource(), 4);
        QVERIFY(rs->isRecordsetInSyncWithSource());

        // A blank row describes every column without a row.
        auto blank = rs->fetchBlankRow(false);
        // "Photo" is in the blank row although the open recordset leaves its binary columns out.
        QVERIFY(blank && blank->isRecordsetOpen());
        QCOMPARE(blank->getRecordCount(), 0);
        QVERIFY(blank->getAdoRecordset()->fieldIndex(QStringLiteral("Photo")) >= 0);

        // A detached empty row takes values without reaching the database.
        auto detached = rs->getDisconnectedEmptyRow();
        QVERIFY(detached);
        QVariant name = QStringLiteral("Nobody");
        // The value is written into the row in memory alone. The count at the source then shows
        // that no such record was stored.
        detached->setFetchedFieldValue(QStringLiteral("Name"), name);
        QCOMPARE(detached->getFetchedFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Nobody"));
        QCOMPARE(countWhere(db, QStringLiteral("\"Name\" = 'Nobody'")), 0);
    }

    void skippedBinaryReadOnDemand_data() { engines_data(); }
    // Covers a column the query leaves out: it is missing from the rows, still known by name, and
    // its value is read from the database when asked for.
    void skippedBinaryReadOnDemand()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY2(session.fetchRecords(true), qPrintable(session.peekErrorMessage()));
        QVERIFY(rs->getBinarySkipped());
        QCOMPARE(rs->getAdoRecordset()->fieldIndex(QStringLiteral("Photo")), -1);
        QVERIFY(rs->moveToFirstRecord());
        // getFetchedFieldValue looks only at what was read with the rows and finds nothing.
        // getFieldValue, three lines on, goes back to the source for the same column.
        QVERIFY(!rs->getFetchedFieldValue(QStringLiteral("Photo")).isValid());
        QVERIFY(rs->doesFieldExist(QStringLiteral("Photo")));
        QVERIFY(!rs->doesFieldExist(QStringLiteral("Nope")));
        QCOMPARE(rs->getFieldValue(QStringLiteral("Photo")).toByteArray(), pngBytes(Qt::red));

        // A picture for the skipped column is written through a second recordset.
        const WDOColumnValuePairs pairs = {{QStringLiteral("Name"), QStringLiteral("New Person")},
                                           {QStringLiteral("Photo"), pngBytes(Qt::blue)}};
        // Set before the record is added, because it decides the format the photo is stored in.
        // The check for the PNG signature at the end depends on it.
        rs->getRecordsetOptions()->setImageFormat(ifPNG);
        QVERIFY2(rs->addRecord(&pairs, nullptr), qPrintable(rs->peekErrorMessage()));
        QCOMPARE(rs->getRecordCount(), 5);
        // The number given by the database is taken from the recordset, and the new record is also
        // the current one, so its "ID" field must agree.
        const int id = rs->getLastAutoNumberAdded();
        QVERIFY(id > 0);
        QCOMPARE(rs->getFieldValue(QStringLiteral("ID")).toInt(), id);
        auto c = db->open();
        AdoRecordset check;
        // The photo is read back by a plain query, past the recordset that skips the column.
        QVERIFY(check.open(QStringLiteral("SELECT \"Photo\" FROM \"People\" WHERE \"ID\" = ?"), c, adOpenStatic, adLockReadOnly,
                           adCmdText, {id}));
        const QImage stored = QImage::fromData(check.value(0).toByteArray());
        // PNG is lossless, so the colour must come back exactly.
        QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(check.value(0).toByteArray().startsWith("\x89PNG"));
    }

    // The print selection follows the row count: a selection of every row stays whole, a
    // partial one loses the rows that are gone, and the rows edited are the selected ones.
    void printSelectionFollowsRows_data() { engines_data(); }
    // Adds, edits and deletes rows while a selection is set and checks its range text after each
    // change. The selection is held by reference, so it shows the state the recordset keeps.
    void printSelectionFollowsRows()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY(session.fetchRecords(true));
        clsSelectionList& selection = rs->getSelectionList();
        // The upper bound of the selection is the number of rows, and nothing is selected after a
        // fetch.
        QCOMPARE(selection.getListMax(), 4);
        QCOMPARE(selection.getNumberOfItems(), 0);

        // Covers 1 to 4 now. Since that is every row, the record added next is taken in as well,
        // giving 1-5.
        selection.selectAll();
        const WDOColumnValuePairs added = {{QStringLiteral("Name"), QStringLiteral("Added")}};
        QVERIFY2(rs->addRecord(&added, nullptr), qPrintable(rs->peekErrorMessage()));
        QCOMPARE(selection.getRangeList(), QStringLiteral("1-5"));

        // Positions 2, 4 and 5, three rows. This is the number of records the edit has to change
        // at the source.
        selection.selectRangeList(QStringLiteral("2,4-5"));
        const WDOColumnValuePairs copies = {{QStringLiteral("Copies"), QStringLiteral("9")}};
        QVERIFY2(rs->editMultipleRecords(&selection, &copies, nullptr), qPrintable(rs->peekErrorMessage()));
        QCOMPARE(countWhere(db, QStringLiteral("\"Copies\" = '9'")), 3);

        // A copy holding position 5 alone. The recordset alters its own list while deleting, so
        // the rows to delete are passed as a separate object.
        const clsSelectionList last = *selection.getSublist(5, 5);
        QVERIFY2(rs->deleteRecords(&last), qPrintable(rs->peekErrorMessage()));
        // Position 5 no longer exists and falls out of 2,4-5, which leaves 2,4.
        QCOMPARE(selection.getRangeList(), QStringLiteral("2,4"));
        QCOMPARE(selection.getListMax(), 4);
    }

    void editAndDelete_data() { engines_data(); }
    // Edits, refused edits and deletions on one table, one after the other. The later steps rely
    // on the rows as the earlier ones left them. Errors are gathered through eveError to check
    // that they are raised and not just stored.
    void editAndDelete()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY(session.fetchRecords(false));
        QStringList errors;
        rs->eveError.connect([&](const QString& text) { errors << text; });

        const WDOColumnValuePairs pairs = {{QStringLiteral("Name"), QStringLiteral("Longer than fifty characters, which the column cannot hold at all")}};
        // The text is longer than the 50 characters of the column. The edit succeeds and stores
        // the first 50.
        QVERIFY2(rs->editRecord(2, &pairs, nullptr), qPrintable(rs->peekErrorMessage()));
        // Values are numbered from 1 in the pairs, so index 1 is the name.
        QCOMPARE(countWhere(db, QStringLiteral("\"Name\" = ?"), {pairs.getValueAtIndex(1).toString().left(50)}), 1);

        // A value that is no picture cannot be stored as one: reported, and the row is left as it was.
        const WDOColumnValuePairs badPicture = {{QStringLiteral("Name"), QStringLiteral("Changed")},
                                                {QStringLiteral("Photo"), QByteArray("not a picture")}};
        rs->getRecordsetOptions()->setImageFormat(ifBitmap);
        // The name stands before the picture in the pairs, so it would be the first to change. The
        // count below shows that it did not reach the table when the picture failed.
        QVERIFY(!rs->editRecord(1, &badPicture, nullptr));
        QVERIFY(!rs->peekErrorMessage().isEmpty());
        QCOMPARE(countWhere(db, QStringLiteral("\"Name\" = 'Changed'")), 0);

        // The date is given as text and has to arrive as a date: the check binds a QDateTime, not
        // the same text.
        const WDOColumnValuePairs newDate = {{QStringLiteral("Born"), QStringLiteral("1999-09-09")}};
        QVERIFY2(rs->editRecord(1, &newDate, nullptr), qPrintable(rs->peekErrorMessage()));
        QCOMPARE(countWhere(db, QStringLiteral("\"Born\" = ?"), {QDateTime(QDate(1999, 9, 9), QTime(0, 0))}), 1);

        // An empty selection is an error, not an edit of no rows.
        const clsSelectionList none;
        QVERIFY(!rs->editMultipleRecords(&none, &pairs, nullptr));
        QVERIFY(errors.last().startsWith(QStringLiteral("No records are selected for edit.")));

        // Deleted at the source by someone else: the row cannot be reached.
        QVERIFY(db->open()->execute(QStringLiteral("DELETE FROM \"People\" WHERE \"Name\" = 'Smith'")));
        // The recordset is put on row 1 first, so that the failing edit of row 3 has a position to
        // come back to. Both the message and the position are checked.
        QVERIFY(rs->moveToRecord(1));
        QVERIFY(!rs->editRecord(3, &pairs, nullptr));
        QCOMPARE(errors.last(), QStringLiteral("The record position could not be set."));
        QCOMPARE(rs->getAbsolutePosition(), 1);

        // The row deleted at the source is still in the recordset until this. Afterwards there are
        // 3 rows: O'Brien, the one with the long name, and Jones.
        QVERIFY(rs->requeryRecordset());
        QCOMPARE(rs->getRecordCount(), 3);
        rs->getSelectionList().selectRangeList(QStringLiteral("1,3"));
        // A copy again, because the recordset's own selection changes as the rows go.
        const clsSelectionList selection = rs->getSelectionList();
        QVERIFY2(rs->deleteRecords(&selection), qPrintable(rs->peekErrorMessage()));
        QCOMPARE(rs->getRecordCount(), 1);
        // The selection holds positions, not records. Of 1,3 only position 1 is left within the
        // single remaining row, and that row was number 2 before.
        QCOMPARE(rs->getSelectionList().getRangeList(), QStringLiteral("1"));
        QCOMPARE(countWhere(db, QStringLiteral("1 = 1")), 1);

        // Never opened, so adding fails with its own message before anything is sent to a
        // database.
        clsWDORecordset closed;
        QVERIFY(!closed.addRecord(&pairs, nullptr));
        QCOMPARE(closed.peekErrorMessage(), QStringLiteral("The recordset is not open."));
        QVERIFY(!rs->addRecord(nullptr, nullptr));
    }

    void matching_data() { engines_data(); }
    // Finds rows by value, builds filters and reads quantities. The fifth argument of
    // moveToMatchingRecord allows a match on part of the value, and the sixth lets it read the
    // rows again when nothing is found.
    void matching()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY(session.fetchRecords(true));
        // The apostrophe has to get through the search condition without ending its text.
        QVERIFY(rs->moveToMatchingRecord(QStringLiteral("Name"), QStringLiteral("O'Brien"), adSearchForward, 1, false, false));
        QCOMPARE(rs->getAbsolutePosition(), 1);
        // A partial match on "mit" stops at Schmitt, row 2, ahead of Smith in row 3. The same
        // search for the whole value finds nothing.
        QVERIFY(rs->moveToMatchingRecord(QStringLiteral("Name"), QStringLiteral("mit"), adSearchForward, 1, true, false));
        QCOMPARE(rs->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Schmitt"));
        QVERIFY(!rs->moveToMatchingRecord(QStringLiteral("Name"), QStringLiteral("mit"), adSearchForward, 1, false, false));
        // The text is compared as a date, because the column is one.
        QVERIFY(rs->moveToMatchingRecord(QStringLiteral("Born"), QStringLiteral("1990-12-24"), adSearchForward, 1, false, false));
        QCOMPARE(rs->getAbsolutePosition(), 3);
        QVERIFY(!rs->moveToMatchingRecord(QStringLiteral("Missing"), QStringLiteral("x"), adSearchForward, 1, false, false));
        // For a number column the text must not become part of the condition. If it did, it would
        // be true for any row.
        QVERIFY(!rs->moveToMatchingRecord(QStringLiteral("ID"), QStringLiteral("1 OR 1=1"), adSearchForward, 1, false, false));

        // Found only after another workstation added it: the rows are read again once.
        QVERIFY(db->open()->execute(QStringLiteral("INSERT INTO \"People\" (\"Name\") VALUES ('Late Arrival')")));
        QVERIFY(rs->moveToMatchingRecord(QStringLiteral("Name"), QStringLiteral("Late Arrival"), adSearchForward, 1, false, true));
        // Four rows and the one added: the search has read them again.
        QCOMPARE(rs->getRecordCount(), 5);

        // Without an exact match "S" finds Schmitt and Smith. The pair for the binary column takes
        // no part, or its "x" would rule out both. With an exact match no name equals "S".
        const WDOColumnValuePairs pairs = {{QStringLiteral("Name"), QStringLiteral("S")}, {QStringLiteral("Photo"), QStringLiteral("x")}};
        auto found = rs->fetchRowsForMatchingColValues(nullptr, &pairs, false);
        QVERIFY(found);
        QCOMPARE(found->getRecordCount(), 2);
        auto exact = rs->fetchRowsForMatchingColValues(nullptr, &pairs, true);
        QVERIFY(exact);
        QCOMPARE(exact->getRecordCount(), 0);

        // The filter is made for row 2 and must then tell that row from row 1.
        QVERIFY(rs->moveToRecord(2));
        auto current = rs->getFilterForCurrentRow();
        QVERIFY(current);
        QVERIFY(rs->doesFilterApplyToCurrentRow(current.get()));
        QVERIFY(rs->moveToRecord(1));
        QVERIFY(!rs->doesFilterApplyToCurrentRow(current.get()));
        // A filter without conditions applies to any row, but a null pointer does not count as
        // such a filter.
        clsWDOFilter noFilter;
        QVERIFY(rs->doesFilterApplyToCurrentRow(&noFilter));
        QVERIFY(!rs->doesFilterApplyToCurrentRow(nullptr));

        // Row 5, the late arrival, is left out, so the list below has four quantities.
        rs->getSelectionList().selectRangeList(QStringLiteral("1-4"));
        QList<int> quantities;
        QVERIFY(rs->readQuantities(quantities, QStringLiteral("Copies")));
        // One quantity per selected row: "3" gives 3, "-2" is negative and gives 0, "abc" is no
        // number and gives 0, and "2 boxes" gives its leading 2.
        QCOMPARE(quantities, (QList<int>{3, 0, 0, 2}));
        // Fails without a column name and also empties the list, so the quantities of the call
        // before are not left in it.
        QVERIFY(!rs->readQuantities(quantities, QString()));
        QVERIFY(quantities.isEmpty());
        // The grid text goes by the column type. The current row is Jones, whose photo is null,
        // and the column was not even fetched.
        QCOMPARE(rs->getFieldValueForRecordGrid(adLongVarBinary, QStringLiteral("Photo")), QStringLiteral("Binary Data"));
        // Row 4 is current by now, the last one whose quantity was read, although row 1 was set
        // further up. A text value is put between the delimiters, a number is returned bare.
        QCOMPARE(rs->getDelimitedFieldValue(QStringLiteral("\""), adVarWChar, QStringLiteral("Name")), QStringLiteral("\"Jones\""));
        QCOMPARE(rs->getDelimitedFieldValue(QStringLiteral("\""), adInteger, QStringLiteral("ID")),
                 rs->getFetchedFieldValue(QStringLiteral("ID")).toString());
    }

    // Tables and columns with awkward names, through the catalogue and its events.
    void catalogue_data() { engines_data(); }
    // Works on names with quotes, dots, blanks and apostrophes, which break any statement that
    // does not quote them properly. The events raised on the way are recorded and compared at the
    // end.
    void catalogue()
    {
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        QVERIFY(session.fetchRecords(false));
        auto catalog = session.getConnection()->getSchema()->getCatalog();
        QStringList events;
        catalog->eveTableAdded.connect([&](const QString& t) { events << QStringLiteral("added ") + t; });
        catalog->eveColumnRenamed.connect([&](const QString& t, const QString& a, const QString& b) {
            events << QStringLiteral("renamed %1.%2>%3").arg(t, a, b);
        });
        auto tables = catalog->getWDOXTableList();
        QVERIFY(tables && tables->doesTableExist(QStringLiteral("People")));
        auto columns = catalog->getWDOXColumnList(QStringLiteral("People"), 0);
        QVERIFY(columns);
        // The columns come in the order of the table definition.
        QCOMPARE(columns->getColumnNames(), (QStringList{"ID", "Name", "Born", "Copies", "Photo"}));
        QVERIFY(columns->getColumn(QStringLiteral("ID"))->getIsAutoNumber());
        // Compares the pointers: a name in other case must give the very same list, not a second
        // one with equal content.
        QCOMPARE(catalog->getWDOXColumnList(QStringLiteral("people"), 0), columns);   // cached

        const QString odd = QStringLiteral("Odd \"Name\". x");
        QVERIFY2(catalog->addTable(odd), qPrintable(catalog->peekErrorMessage()));
        QVERIFY(catalog->getWDOXTableList()->doesTableExist(odd));
        clsWDOXColumn column;
        column.setColumnName(QStringLiteral("It's \"a\" col"));
        column.setColumnType(adVarWChar);
        column.setColumnSize(20);
        QVERIFY2(catalog->addColumn(odd, &column), qPrintable(catalog->peekErrorMessage()));
        // Takes the old name, the new name and then the table. The new name contains a dot, which
        // must not be read as a separator between table and column.
        QVERIFY2(catalog->editColumn(QStringLiteral("It's \"a\" col"), QStringLiteral("b.c"), odd), qPrintable(catalog->peekErrorMessage()));
        // The list is asked for again after the change and has to show the new name, so an earlier
        // cached one must not be returned.
        QCOMPARE(catalog->getWDOXColumnList(odd, 0)->getColumnNames(), QStringList{QStringLiteral("b.c")});
        QVERIFY(catalog->editTable(odd, QStringLiteral("Renamed")));

        // A table prepared with its columns, the auto-number one keyed.
        clsWDOXColumnList prepared;
        // The auto-number property is set on an integer column, and the list read back from the
        // database must report it too.
        clsWDOXColumn id;
        id.setColumnName(QStringLiteral("Row ID"));
        id.setColumnType(adInteger);
        id.setIsAutoNumber(true);
        prepared.addColumn(&id);
        clsWDOXColumn text;
        text.setColumnName(QStringLiteral("Note's"));
        text.setColumnType(adVarWChar);
        text.setColumnSize(40);
        prepared.addColumn(&text);
        QVERIFY2(catalog->addADOXTable(QStringLiteral("Prepared \"T\""), &prepared), qPrintable(catalog->peekErrorMessage()));
        auto preparedColumns = catalog->getWDOXColumnList(QStringLiteral("Prepared \"T\""), 0);
        QCOMPARE(preparedColumns->getColumnNames(), (QStringList{QStringLiteral("Row ID"), QStringLiteral("Note's")}));
        QVERIFY(preparedColumns->getColumn(QStringLiteral("Row ID"))->getIsAutoNumber());
        QVERIFY(catalog->deleteTable(QStringLiteral("Prepared \"T\"")));
        // A table without a column list is refused.
        QVERIFY(!catalog->addADOXTable(QStringLiteral("Empty"), nullptr));
        QVERIFY(!catalog->editTable(QStringLiteral("No such table"), QStringLiteral("X")));
        QVERIFY(catalog->deleteTable(QStringLiteral("Renamed")));
        QVERIFY(!catalog->getWDOXTableList()->doesTableExist(QStringLiteral("Renamed")));
        // The table was deleted two steps before, so this fails and leaves a message. The column
        // comes first in the arguments, the table second.
        QVERIFY(!catalog->deleteColumn(QStringLiteral("x"), QStringLiteral("Renamed")));
        QVERIFY(!catalog->peekErrorMessage().isEmpty());
        // Three events in the order of the calls. Renaming or deleting a table raises neither of
        // the two events listened to, and the refused calls raise none.
        QCOMPARE(events, (QStringList{QStringLiteral("added ") + odd, QStringLiteral("renamed %1.It's \"a\" col>b.c").arg(odd),
                                      QStringLiteral("added Prepared \"T\"")}));
    }

    // Changes the address behind an open connection and checks that the connection notices on the
    // next opening. The event list gives the exact order in which it lets go of the old source and
    // reports the failure.
    void connectionFollowsAddress()
    {
        TestDatabase a(TestDatabase::kSQLite);
        TestDatabase b(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(a.create(&reason) && b.create(&reason));
        QVERIFY(makePeople(&a));
        clsWDOConnection connection;
        // Shared with the connection, so the settings changed further down are seen by it without
        // setting the address again.
        auto address = std::make_shared<clsWDOAddress>();
        address->setDBType(dskAccess);
        address->setConnectionSettings(a.sqlitePath());
        connection.setActiveAddress(address);
        QStringList events;
        connection.eveOpened.connect([&]() { events << QStringLiteral("opened"); });
        connection.eveFree.connect([&]() { events << QStringLiteral("free"); });
        connection.eveReopenRequired.connect([&]() { events << QStringLiteral("reopen"); });
        connection.eveError.connect([&](const QString&) { events << QStringLiteral("error"); });
        bool modified = false;
        // The flag is set by the call: true, as this is the first time the connection meets its
        // address.
        QVERIFY(connection.synchronizeConnection(modified));
        QVERIFY(modified);
        // The connection is open on this address already, so the call succeeds without a second
        // "opened" event.
        QVERIFY(connection.openConnection());
        QCOMPARE(events, QStringList{QStringLiteral("opened")});

        // The file does not exist. The old connection is freed first, then the error is raised,
        // and last the request to reopen, so no connection to the old database stays in use.
        address->setConnectionSettings(b.sqlitePath() + QStringLiteral(".missing"));
        QVERIFY(!connection.openConnection());
        QCOMPARE(events, (QStringList{"opened", "free", "error", "reopen"}));
        // Reading the message also clears it, hence the second check. peekErrorMessage leaves it
        // in place.
        QVERIFY(!connection.readErrorMessage().isEmpty());
        QVERIFY(connection.readErrorMessage().isEmpty());

        address->setConnectionSettings(b.sqlitePath());
        QVERIFY(connection.openConnection());
        // The address the connection was opened on is kept apart from the active one and must now
        // name the second database.
        QCOMPARE(connection.getOpenedOnAddress()->getConnectionSettings(), b.sqlitePath());
        QVERIFY(connection.closeConnection());
        // Closing twice is allowed, and the second call has nothing to free. The two "free" events
        // are the one from the failed change of address and the one from the first close.
        QVERIFY(connection.closeConnection());
        QCOMPARE(events.count(QStringLiteral("free")), 2);
    }

    // Read-only set after the last synchronisation: reopened read-only, options reported changed.
    void readOnlyOption()
    {
        TestDatabase db(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(db.create(&reason));
        QVERIFY(makePeople(&db));
        clsWDOSession session;
        pointAt(session, &db);
        QVERIFY(session.fetchRecords(false));
        // Taken after the first fetch, when the connection is already open, so the counters below
        // start at the change of the option.
        clsWDOConnection* connection = session.getConnection().get();
        int optionEvents = 0, modifiedEvents = 0;
        connection->eveConnectionOptionsChanged.connect([&]() { ++optionEvents; });
        connection->eveModified.connect([&]() { ++modifiedEvents; });
        connection->getConnectionOptions()->setIsReadOnly(true);
        bool modified = false;
        // A changed option is not a changed address: the modified flag stays false and eveModified
        // is silent, while the options event is raised once.
        QVERIFY(connection->synchronizeConnection(modified));
        QVERIFY(!modified);
        QCOMPARE(optionEvents, 1);
        QCOMPARE(modifiedEvents, 0);
        // Mode 1 is adModeRead in ADO, so the reopened connection itself is read-only and not just
        // the option.
        QCOMPARE(connection->getAdoConnection()->mode(), 1);
        clsWDORecordset* rs = session.getRecordset().get();
        // The rows are fetched again because the connection under them was reopened. Adding is
        // then refused with a message, and the source is checked for the record as well.
        QVERIFY(session.fetchRecords(false));
        const WDOColumnValuePairs pairs = {{QStringLiteral("Name"), QStringLiteral("Blocked")}};
        QVERIFY(!rs->addRecord(&pairs, nullptr));
        QCOMPARE(rs->peekErrorMessage(), QStringLiteral("The records cannot be modified."));
        QCOMPARE(countWhere(&db, QStringLiteral("\"Name\" = 'Blocked'")), 0);
    }

    // The second column names the property that must receive the password, and an empty one means
    // that none does.
    void loginProperties_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QString>("passwordProperty");
        QTest::newRow("sample") << dskSampleDatabase << QString();
        QTest::newRow("access") << dskAccess << QStringLiteral("Jet OLEDB:Database Password");
        QTest::newRow("dsn") << dskODBCDSN << QStringLiteral("Password");
    }
    // Checks the user and password that are handed to the ADO connection for each kind of source.
    void loginProperties()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(QString, passwordProperty);
        clsWDOConnection connection;
        auto address = std::make_shared<clsWDOAddress>();
        address->setDBType(kind);
        address->setConnectionSettings(QStringLiteral("/nonexistent/file.mdb"));
        address->setUserID(QStringLiteral("sa"));
        address->setUserPassword(QStringLiteral("pw"));
        connection.setActiveAddress(address);
        // The result is not checked: the file does not exist, and the properties set on the way to
        // opening are what counts.
        connection.openConnection();
        const AdoConnectionPtr ado = connection.getAdoConnection();
        QCOMPARE(ado->property(QStringLiteral("User ID")).toString(), kind == dskSampleDatabase ? QString() : QStringLiteral("sa"));
        // The password goes into one property at most. For the Access kind the database password
        // is set and the plain one stays empty, for a DSN it is the other way round, and for the
        // sample both are empty along with the user.
        QCOMPARE(ado->property(QStringLiteral("Jet OLEDB:Database Password")).toString(),
                 passwordProperty.startsWith(QLatin1String("Jet")) ? QStringLiteral("pw") : QString());
        QCOMPARE(ado->property(QStringLiteral("Password")).toString(),
                 passwordProperty == QLatin1String("Password") ? QStringLiteral("pw") : QString());
    }

    // The file kinds are not opened yet: a clear error, no crash, nothing open.
    void fileKindsRefused_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("error");
        // The settings of some kinds carry a number and a tab before the path.
        QTest::newRow("excel") << dskExcel << "4\t/d/book.xls" << "not available yet";
        QTest::newRow("text") << dskText << "/d/people.csv" << "not available yet";
        QTest::newRow("dbase") << dskDbase << "1\t/d/staff.dbf" << "not available yet";
        QTest::newRow("foxpro") << dskFoxPro << "/d/free.dbf" << "not available yet";
        // Paradox is refused with a different message from the other four, hence the error column.
        QTest::newRow("paradox") << dskParadox << "/d/p.db" << "No connection string";
    }
    // The message is searched for a part of its text, so its remaining words may differ by kind.
    void fileKindsRefused()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(QString, settings);
        QFETCH(QString, error);
        clsWDOConnection connection;
        auto address = std::make_shared<clsWDOAddress>();
        address->setDBType(kind);
        address->setConnectionSettings(settings);
        connection.setActiveAddress(address);
        QVERIFY(!connection.openConnection());
        QVERIFY(!connection.isConnectionOpen());
        QVERIFY2(connection.peekErrorMessage().contains(error), qPrintable(connection.peekErrorMessage()));
    }

    // Fills a combo box from the catalogue, first with tables and views together, then with tables
    // alone.
    void tableBoxes()
    {
        TestDatabase db(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(db.create(&reason));
        QVERIFY(makePeople(&db));
        // The view makes a second entry of another type, so the two ways of filling give different
        // counts.
        QVERIFY(db.open()->execute(QStringLiteral("CREATE VIEW \"Adults\" AS SELECT * FROM \"People\"")));
        clsWDOSession session;
        pointAt(session, &db);
        QVERIFY(session.fetchRecords(false));
        auto catalog = session.getConnection()->getSchema()->getCatalog();
        QVERIFY(catalog->containsTablesOfTableType(ttView));
        QComboBox box;
        // The name to select is given in lower case and must still pick "Adults". The entry's data
        // tells that it is a view.
        clsWDOXCatalogBoxes::fillBoxWithTableNames(*catalog, &box, QStringLiteral("adults"), false, dskAccess);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.currentText(), QStringLiteral("Adults"));
        QCOMPARE(box.currentData().toInt(), int(tcatViews));
        clsWDOXCatalogBoxes::fillBoxWithTableNamesForTableType(*catalog, &box, ttTable, QString(), false, dskAccess);
        // Filling replaces what was in the box: one entry, not three. With no name to select, the
        // first entry becomes current.
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentIndex(), 0);
    }

    // Filters tested against the current row: the one-row copy and the keyed query agree.
    void filterAppliesToCurrentRow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("column");
        QTest::addColumn<CompareMethod>("method");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("onSchmitt");
        for (const QString& e : TestDatabase::engines()) {
            // The prefix is in lower case and the name starts with a capital, so the comparison
            // must ignore case on both engines' data alike.
            QTest::newRow(qPrintable(e + "/starts with")) << e << "Name" << cmStartsWith << "sch" << true;
            QTest::newRow(qPrintable(e + "/matches")) << e << "Name" << cmMatches << "O'Brien" << false;
            QTest::newRow(qPrintable(e + "/on date")) << e << "Born" << cmOn << "1980-05-01" << true;
            QTest::newRow(qPrintable(e + "/not on date")) << e << "Born" << cmOn << "1975-03-02" << false;
        }
    }
    // Tests a filter against one row without moving the recordset, which stays on row 2
    // throughout. The engine column is fetched within database().
    void filterAppliesToCurrentRow()
    {
        QFETCH(QString, column);
        QFETCH(CompareMethod, method);
        QFETCH(QString, value);
        QFETCH(bool, onSchmitt);
        TestDatabase* db = database();
        if (!db) QSKIP("engine not available");
        QVERIFY(makePeople(db));
        clsWDOSession session;
        pointAt(session, db);
        clsWDORecordset* rs = session.getRecordset().get();
        QVERIFY(session.fetchRecords(true));
        // Row 2 is Schmitt, born 1980-05-01, the row that the expected results are written for.
        QVERIFY(rs->moveToRecord(2));
        const clsWDOFilter filter = criteriaFilter(column, method, vtText, value);
        QCOMPARE(rs->doesFilterApplyToCurrentRow(&filter), onSchmitt);
        QCOMPARE(rs->getAbsolutePosition(), 2);
    }

    // Writes a recordset's settings to a text block and reads them into another one. No database
    // is needed, as the rows are not part of the block.
    void recordsetBlock()
    {
        clsWDORecordset a;
        a.getRecordsetOptions()->setImageFormat(ifOLEBitmap);
        a.getSelectionList().selectRangeList(QStringLiteral("2,5-7"));
        a.getWDOQuantity()->setQuantityColumn(QStringLiteral("Copies"));
        const QString block = a.writeObject();
        const auto& s = TaggedTextSerializer::instance();
        clsWDORecordset b;
        // readObject gets the content of the "Recordset" block, so the surrounding block is taken
        // off first.
        b.readObject(s.readBlock(block, QStringLiteral("Recordset")));
        QVERIFY(b.isSameAs(&a));
        QCOMPARE(b.getSelectionList().getRangeList(), QStringLiteral("2,5-7"));
        // A session stored when the selection listed each position still reads.
        b.readObject(QStringLiteral("<SelectionList>\r\n<Items><V>4</V><V>2</V><V>3</V></Items>\r\n</SelectionList>"));
        // The single positions 4, 2 and 3 are put in order and joined into one range. The quantity
        // column read before is untouched, as this block has none.
        QCOMPARE(b.getSelectionList().getRangeList(), QStringLiteral("2-4"));
        QCOMPARE(b.getWDOQuantity()->getQuantityColumn(), QStringLiteral("Copies"));
        // A block without its quantity leaves the quantity as it was.
        b.readObject(s.readBlock(a.getRecordsetOptions()->writeObject(), QStringLiteral("RecordsetOptions")));
        QCOMPARE(b.getWDOQuantity()->getQuantityColumn(), QStringLiteral("Copies"));
        // An empty block sets the options back to their defaults, so the image format is no longer
        // the OLE one taken over from the first recordset.
        b.readObject(QString());
        QCOMPARE(b.getRecordsetOptions()->getImageFormat(), 1);
        QVERIFY(!b.isRecordsetOpen());
        QVERIFY(!b.synchronizeRecordset(false));   // no active command
    }

    // Objects of the layer point at each other; one that ends first must not be reached afterwards.
    void objectsEndingFirst()
    {
        // The first handler removes the second while the event is being raised. The second must
        // not run any more, though it was connected when raising began.
        WDOEvent<> event;
        int calls = 0;
        // Declared ahead of the handler that captures it by reference. Its value is filled in by
        // the second connect, before the event is raised.
        int second = 0;
        event.connect([&] {
            ++calls;
            event.disconnect(second);
        });
        second = event.connect([&] { calls += 100; });
        event.raise();
        // 101 here would mean that the removed handler still ran.
        QCOMPARE(calls, 1);

        clsWDORecordset rs;
        auto command = std::make_unique<clsWDOCommand>();
        auto connection = std::make_unique<clsWDOConnection>();
        // The recordset refers to the command and the command to the connection, neither owning
        // the other. They are ended from the far end of this chain, and after each step the one
        // still alive must answer null instead of an old pointer.
        command->setActiveConnection(connection.get());
        rs.setActiveCommand(command.get());
        connection.reset();
        QCOMPARE(command->getActiveConnection(), nullptr);
        command.reset();
        QCOMPARE(rs.getActiveCommand(), nullptr);
    }

    // A subscription ends its handler with itself, whichever of it and the event ends first.
    void subscriptionsEndThemselves()
    {
        // The handlers take an int by reference, so the variable passed to raise is itself the
        // counter they change.
        auto event = std::make_unique<WDOEvent<int&>>();
        int calls = 0;
        // Declared before the handler that resets it, and filled afterwards. It is empty while the
        // first subscription is made.
        WDOSubscription later;
        WDOSubscription first = event->connectScoped([&](int& n) {
            ++n;
            later.reset();   // removed while raising: never runs
        });
        later = event->connectScoped([&](int& n) { n += 100; });
        event->raise(calls);
        QCOMPARE(calls, 1);

        {
            // The handler now belongs to the object in this block. It still runs for the raise
            // inside and is disconnected when the block ends, so the raise after the block leaves
            // the count at 2.
            WDOSubscription moved = std::move(first);
            first.reset();   // moved from: holds nothing, disconnects nothing
            event->raise(calls);
            QCOMPARE(calls, 2);
        }
        event->raise(calls);
        QCOMPARE(calls, 2);

        // The event ends first, while it raises: subscriptions reset then or afterwards touch nothing.
        WDOSubscription neverRun;
        // The handler destroys the event that is calling it. It may still count afterwards because
        // n refers to the test's own variable, not to anything in the event.
        WDOSubscription outliving = event->connectScoped([&](int& n) {
            event.reset();
            neverRun.reset();
            ++n;
        });
        // Connected second, so it would be the next to run. It is reset after the event is gone
        // but before raising ends, and 103 would show that it ran all the same.
        neverRun = event->connectScoped([&](int& n) { n += 100; });
        event->raise(calls);
        QCOMPARE(calls, 3);
        QVERIFY(!event);
        // The subscription outlives its event, and resetting it must not reach for the destroyed
        // one.
        outliving.reset();

        // A schema's catalog is shared and may outlive it: its events no longer reach the schema.
        std::shared_ptr<clsWDOXCatalog> catalog = std::make_unique<clsWDOSchema>()->getCatalog();
        // The temporary schema ended with the statement before, and the catalog lives on through
        // the shared pointer. The event asks for the schema by reference, and with no handler left
        // the variable stays null.
        clsWDOSchema* asked = nullptr;
        catalog->eveGetActiveSchema.raise(asked);
        QCOMPARE(asked, nullptr);
        // Nothing is compared here: the call has to return without a handler reaching the schema
        // that no longer exists.
        catalog->eveError.raise(QStringLiteral("after the schema"));
    }

    // Qt calls this once after the last test, so the databases are released while the application
    // object still exists and not with the test object.
    void cleanupTestCase() { m_dbs.clear(); }
};

// tableBoxes creates a QComboBox, so the main function made here must set up a widgets
// application, as it does when the program is built with Qt Widgets.
QTEST_MAIN(tst_WDORecordset)
#include "tst_wdorecordset.moc"
