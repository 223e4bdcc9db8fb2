// Record import from a CSV-like source (a table of text columns) into SQLite and PostgreSQL: the
// rows read back from the target, hostile and non-ASCII values intact, a row the database
// refuses and a row whose date cannot be read left out whole and written to the error log;
// update by primary key; the refusals before anything is imported.
#include "common/MessageCapture.h"
#include "common/ScriptedRecordSelection.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDO.h"
#include "data/query/clsImportSettings.h"
#include "platform/AppLogger.h"
#include "platform/Clock.h"
#include "EngineDatabases.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The record selection chooses as scripted; the save dialog answers with a path (none: Cancel).
class ImportDialogs : public ScriptedRecordSelection
{
public:
    // Keeps what the importer offered for the test to check, and answers with the scripted path
    // without opening a window.
    QString browseForSaveFile(const QString& title, const QString&, const QString& filter, const QString& fileName,
                              const QString&) override
    {
        offeredTitle = title;
        offeredFilter = filter;
        offeredName = fileName;
        return savePath;
    }
    QString savePath;
    QString offeredTitle;
    QString offeredFilter;
    QString offeredName;
};

// The space in the name means the table can only be reached through quoted identifiers.
const QString kTarget = QStringLiteral("Guest List");
// Pasted into a statement, this text would close the quoted value and drop table x. The target
// database has such a table so that its survival can be checked.
const QString kHostile = QStringLiteral("1 OR 1=1'); DROP TABLE \"x\";--");

// The fields stand in the order of the source's columns, and all are text, as the badge and the
// date may be unreadable on purpose.
struct Row
{
    QString first, last, badge, born, note;
};

// The definitions are a flat list of name, type, name, type; a last name without a type is
// ignored. Names are quoted, while types go into the statement as given, which lets a caller
// append " UNIQUE" to one.
bool createTable(AdoConnection& c, const QString& table, const QStringList& definitions)
{
    QStringList parts;
    for (int i = 0; i + 1 < definitions.size(); i += 2)
        parts << c.dialect().quoteIdentifier(definitions.at(i)) + u' ' + definitions.at(i + 1);
    // Both texts go in with one arg call, so a percent sign and digit inside a name would not be
    // taken for a placeholder.
    return c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(c.dialect().quoteIdentifier(table), parts.join(u", ")));
}

// The source: every column text, as a CSV file reads.
bool createSource(const TestDatabase& db, const QString& table, const QList<Row>& rows)
{
    AdoConnection c;
    c.setConnectionString(db.connectionString() + u';');
    if (!c.open())
        return false;
    const QString text = c.dialect().columnTypeName(Ado::adVarWChar, 80);
    if (!createTable(c, table, {"First", text, "Last", text, "Badge No", text, "Born", text, "Note", text}))
        return false;
    const auto q = [&c](const char* n) { return c.dialect().quoteIdentifier(QString::fromLatin1(n)); };
    // The values are bound and not written into the statement, so kHostile and the accented names
    // arrive unchanged. The first row that fails ends the work, with the rows before it left in
    // the table.
    for (const Row& r : rows)
        if (!c.execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                           .arg(c.dialect().quoteIdentifier(table), q("First"), q("Last"), q("Badge No"), q("Born"), q("Note")),
                       {r.first, r.last, r.badge, r.born, r.note}))
            return false;
    return true;
}

// Two columns decide what is refused later: Badge No is unique and Born is a real date. The ID is
// numbered by the database, so it follows the order of import. Table x starts without rows and
// serves only as the witness for kHostile.
bool createTarget(const TestDatabase& db)
{
    AdoConnection c;
    c.setConnectionString(db.connectionString() + u';');
    if (!c.open())
        return false;
    const AdoDialect& d = c.dialect();
    return createTable(c, kTarget,
                       {"ID", d.identityColumnDefinition(), "First Name", d.columnTypeName(Ado::adVarWChar, 50), "Last Name",
                        d.columnTypeName(Ado::adVarWChar, 50), "Badge No", d.columnTypeName(Ado::adInteger, 0) + " UNIQUE",
                        "Born", d.columnTypeName(Ado::adDate, 0), "Note", d.columnTypeName(Ado::adLongVarWChar, 0)})
           && createTable(c, QStringLiteral("x"), {"v", d.columnTypeName(Ado::adInteger, 0)});
}

// The target's rows as "first|last|badge|born|note", by ID, read straight through the driver.
QStringList targetRows(const QString& engine)
{
    // A connection of its own shows what the database holds and not what the tested recordset has
    // in memory. An engine that was left out has no entry in the map, so the caller must check
    // with REQUIRE_ENGINE first.
    AdoConnection c;
    c.setConnectionString(engineDatabases().at(engine)->connectionString() + u';');
    if (!c.open())
        return {QStringLiteral("no connection")};
    const auto q = [&c](const char* n) { return c.dialect().quoteIdentifier(QString::fromLatin1(n)); };
    QSqlQuery query(c.database());
    query.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 ORDER BY %7")
                   .arg(q("First Name"), q("Last Name"), q("Badge No"), q("Born"), q("Note"), c.dialect().quoteIdentifier(kTarget),
                        q("ID")));
    QStringList out;
    while (query.next()) {
        // The dialect turns the driver's own form of a date into one type, so both engines can be
        // compared with the same expected text.
        const QDateTime born = c.dialect().fromDriverValue(query.value(3), Ado::adDate).toDateTime();
        // A missing date and a missing note both become an empty part, as in
        // "Zed|New|105|1970-01-01|".
        out << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           born.isValid() ? born.date().toString(Qt::ISODate) : QString(), query.value(4).toString()}
                   .join(u'|');
    }
    return out;
}

// One data row for each engine, shared by the tests that run the same steps on all of them.
void addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString& engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

} // namespace

// The source is one SQLite database for all tests, while the target changes with the engine, so an
// import into PostgreSQL also crosses from one engine to another. Each test installs its own
// dialogs, and the targets keep their rows from one test to the next.
class tst_import : public QObject
{
    Q_OBJECT

    TestDatabase m_source{TestDatabase::kSQLite};
    // Holds the application log and the saved error logs; the directory is deleted along with the
    // test object.
    QTemporaryDir m_files;

    // The rows are record numbers in the source, counted from 1. An empty list stands for a
    // cancelled selection. The returned object is the one the importer talks to, so the test can
    // set its save path and read what was offered.
    std::shared_ptr<ImportDialogs> installDialogs(const QList<int>& rows)
    {
        auto dialogs = std::make_shared<ImportDialogs>();
        // The list is captured by value because the chooser is called long after this function has
        // returned.
        dialogs->chooser = [rows](clsWDOSession&, bool, int) -> std::optional<QList<int>> {
            if (rows.isEmpty())
                return std::nullopt;
            return rows;
        };
        modDialogs::setLaunchers(dialogs);
        return dialogs;
    }

    // Builds the settings as an import would have them: a source session reached by connection
    // string and linked to the given table, and the field mappings.
    std::unique_ptr<clsImportSettings> settingsFor(const QString& sourceTable)
    {
        clsWDOSession source;
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(m_source.connectionString());
        source.setAddress(&address);
        source.getCommand()->setLinkedTable(sourceTable);
        auto settings = std::make_unique<clsImportSettings>();
        settings->setWDOSession(&source);
        // Each pair is a target column followed by the source column that fills it. ID is not
        // mapped, so the database numbers the records. Gone is no column of the target, and the
        // import has to drop that pair.
        const clsTokenValuePairList mapping = {{QStringLiteral("First Name"), QStringLiteral("First")},
                                               {QStringLiteral("Last Name"), QStringLiteral("Last")},
                                               {QStringLiteral("Badge No"), QStringLiteral("Badge No")},
                                               {QStringLiteral("Born"), QStringLiteral("Born")},
                                               {QStringLiteral("Note"), QStringLiteral("Note")},
                                               {QStringLiteral("Gone"), QStringLiteral("First")}};
        settings->setFieldMappings(&mapping);
        return settings;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The name offered for the error log contains the date, so the clock has to stand still
        // for it to be checked.
        Clock::setFixed(QDateTime(QDate(2014, 3, 7), QTime(9, 30)));
        QString reason;
        QVERIFY(m_source.create(&reason));
        AppLogger::setLogFilePath(m_files.filePath(QStringLiteral("Rallyon.log")));
        // Records 3 and 4 must fail: Cara's date cannot be read, and Dan has badge 100, which Ann
        // already holds. The other three carry plain, hostile and non-ASCII texts.
        QVERIFY(createSource(m_source, QStringLiteral("Arrivals"),
                             {{"Ann", "Smith", "100", "1990-05-01", "plain"},
                              {"Bob", "O'Brien", "101", "2007-02-11", kHostile},
                              {"Cara", "Bad date", "102", "not a date", ""},
                              {"Dan", "Twice", "100", "1995-05-01", ""},
                              {QStringLiteral("\u00c8ve"), QStringLiteral("\u00dcn\u00efcode \u201cquoted\u201d"), "104",
                               "1982-01-30", QStringLiteral("na\u00efve")}}));
        // One record for each way an update can go: badge 100 is already in the target, an empty
        // badge can match nothing, and 105 is new.
        QVERIFY(createSource(m_source, QStringLiteral("Changes"),
                             {{"Ann", "Smith-Jones", "100", "1990-05-01", "changed"},
                              {"Nia", "No key", "", "2001-01-01", ""},
                              {"Zed", "New", "105", "1970-01-01", ""}}));
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            // A target engine that is not available is only skipped, whereas a failure of the
            // source above ends the test case, since each test reads from it.
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            QVERIFY(createTarget(*db));
            engineDatabases()[engine] = std::move(db);
        }
    }
    // The clock and the log path apply to the whole process, so they are reset here, before the
    // directory that holds the log goes away.
    void cleanupTestCase()
    {
        engineDatabases().clear();
        Clock::setFixed(QDateTime());
        AppLogger::setLogFilePath(QString());
    }
    // Runs after each data row, also when a check has failed halfway, so scripted dialogs never
    // reach the next test.
    void cleanup() { modDialogs::setLaunchers(nullptr); }

    // Five records, two refused: three in the target, the two in the error log; then an update run.
    void importAndUpdate_data() { addEngineRows(); }
    void importAndUpdate()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        MessageCapture messages;
        auto dialogs = installDialogs({1, 2, 3, 4, 5});
        // Named after the engine so that the runs do not write to the same file. The path has no
        // extension; the import adds ".txt", as the check further down shows.
        dialogs->savePath = m_files.filePath(engine + QStringLiteral("-errors"));
        auto target = openTableSession(engine, kTarget);
        QVERIFY(target->fetchRecords(false));
        auto settings = settingsFor(QStringLiteral("Arrivals"));
        // Starts as true so that the false below must come from importRecords itself. It is false
        // although three records were added.
        bool modified = true;
        QVERIFY(modWDO::importRecords(target->getRecordset().get(), settings.get(), target->getRecordView().get(), modified));
        QVERIFY(!modified);
        QCOMPARE(dialogs->lastPurpose, 2);
        QVERIFY(dialogs->lastAllowMultiple);
        // Without a mapped primary key nobody is asked about updates.
        QCOMPARE(messages.count(QStringLiteral("Update")), 0);
        QCOMPARE(messages.prompts.size(), 1);
        // Only the start is compared, because the same prompt goes on to ask about saving the
        // error log.
        QVERIFY(messages.prompts.first().startsWith(
            QStringLiteral("3 records imported successfully, 2 records could not be imported.")));
        // The refused records are missing as a whole: no row has Cara's or Dan's name with the bad
        // value left empty.
        QCOMPARE(targetRows(engine),
                 (QStringList{QStringLiteral("Ann|Smith|100|1990-05-01|plain"),
                              QStringLiteral("Bob|O'Brien|101|2007-02-11|") + kHostile,
                              QStringLiteral("\u00c8ve|\u00dcn\u00efcode \u201cquoted\u201d|104|1982-01-30|na\u00efve")}));
        // Counting works only if the table still exists, so kHostile was stored as text.
        QCOMPARE(countTableRows(engine, QStringLiteral("x")), 0);
        // The recordset shows what the database holds.
        QCOMPARE(target->getRecordset()->getRecordCount(), 3);
        // The mapping lost the target column that is not there.
        QVERIFY(!settings->getFieldMappings()->doesTokenExist(QStringLiteral("Gone")));

        // Each refused record is logged with its number in the source and the database's reason.
        QFile appLog(AppLogger::logFilePath());
        QVERIFY(appLog.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(appLog.readAll());
        QVERIFY(logged.contains(QStringLiteral("Record 3 could not be imported: ")));
        // The reason comes from the database, and the pattern accepts the word in either case
        // because the engines phrase it differently.
        QVERIFY(logged.contains(QRegularExpression(QStringLiteral("Record 4 could not be imported: .*(UNIQUE|unique)"))));

        QCOMPARE(dialogs->offeredTitle, QStringLiteral("Save As..."));
        QCOMPARE(dialogs->offeredFilter, QStringLiteral("Text File (*.txt)|*.txt|"));
        // The fixed date, 7 March 2014, is written as month, day and two-digit year without
        // leading zeros: 3_7_14.
        QCOMPARE(dialogs->offeredName, QStringLiteral("import-error-log-3_7_14.txt"));
        QFile log(dialogs->savePath + QStringLiteral(".txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The headings and values are those of the source and in its order, so "not a date" is
        // there to be corrected. The empty note leaves a comma at the end of a line, and no line
        // break follows the last record. The file is opened without text mode, which keeps the
        // carriage returns visible to the check.
        QCOMPARE(QString::fromUtf8(log.readAll()),
                 QStringLiteral("The following Records could not be imported.\r\n\r\nFirst,Last,Badge No,Born,Note\r\n"
                                "Cara,Bad date,102,not a date,\r\nDan,Twice,100,1995-05-01,"));

        // Update by the primary key: Ann changes in place, a record without a key and a new one are added.
        messages.prompts.clear();
        installDialogs({1, 2, 3});
        // Badge No is not the table's identity column; naming it as the key is what makes the
        // import ask about updates and look for matching records. The records are fetched again
        // afterwards so that the recordset is opened with this key.
        target->getCommand()->setLinkedTablePrimaryKey(QStringLiteral("Badge No"));
        QVERIFY(target->fetchRecords(false));
        auto changes = settingsFor(QStringLiteral("Changes"));
        QVERIFY(modWDO::importRecords(target->getRecordset().get(), changes.get(), target->getRecordView().get(), modified));
        QCOMPARE(messages.count(QStringLiteral("Do you want to update records when the import data matches the primary key's value?")), 1);
        QCOMPARE(messages.prompts.last(), QStringLiteral("3 records imported successfully."));
        const QStringList rows = targetRows(engine);
        // Three records from the first import and two added now; Ann's was changed and not added
        // again.
        QCOMPARE(rows.size(), 5);
        // Still first by ID, so her row was updated and not deleted and inserted anew.
        QCOMPARE(rows.first(), QStringLiteral("Ann|Smith-Jones|100|1990-05-01|changed"));
        // An empty key is no key to match: the record is added (the engine's field writer decides
        // whether the empty number is stored as null or 0).
        QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^Nia\\|No key\\|0?\\|2001-01-01\\|$"))).size() == 1);
        QVERIFY(rows.contains(QStringLiteral("Zed|New|105|1970-01-01|")));
    }

    // Nothing is imported when the target cannot take records or the user cancels the selection.
    void refusals_data() { addEngineRows(); }
    void refusals()
    {
        QFETCH(QString, engine);
        REQUIRE_ENGINE(engine);
        MessageCapture messages;
        // importAndUpdate() may already have filled this table, so the checks compare with the
        // present count and not with zero.
        const int before = targetRows(engine).size();
        auto dialogs = installDialogs({});
        auto target = openTableSession(engine, kTarget);
        auto settings = settingsFor(QStringLiteral("Arrivals"));
        bool modified = true;
        QVERIFY(!modWDO::importRecords(target->getRecordset().get(), settings.get(), nullptr, modified));
        // The closed target is noticed before the selection dialog is shown.
        QCOMPARE(dialogs->shown, 0); // a closed target
        QVERIFY(target->fetchRecords(false));
        QVERIFY(!modWDO::importRecords(target->getRecordset().get(), settings.get(), nullptr, modified));
        QCOMPARE(dialogs->shown, 1); // cancelled
        // Missing settings are refused without a prompt, even though the target is open by now.
        QVERIFY(!modWDO::importRecords(target->getRecordset().get(), nullptr, nullptr, modified));
        QVERIFY(messages.prompts.isEmpty());
        QCOMPARE(targetRows(engine).size(), before);

        // The save dialog cancelled: the question was asked, no file written.
        installDialogs({3})->savePath.clear();
        // Record 3 is Cara's, whose date cannot be read. The call still returns true: the import
        // ran to its end, even if it added nothing.
        QVERIFY(modWDO::importRecords(target->getRecordset().get(), settings.get(), nullptr, modified));
        QCOMPARE(messages.prompts.size(), 1);
        QVERIFY(messages.prompts.first().startsWith(QStringLiteral("0 records imported successfully, 1 records")));
        QCOMPARE(targetRows(engine).size(), before);
    }
};

QTEST_GUILESS_MAIN(tst_import)
#include "tst_import.moc"
