/*
 * Checks the database messages of modMSGDB: the text, title and buttons a procedure shows, what it
 * returns for a given answer, and that its texts go through the localiser. A map from procedure
 * names to lambdas lets the catalogue-wide tests call procedures by the name found in a row, while
 * the other tests call single procedures with chosen arguments. A test first sets the answer on
 * the Capture if it needs one, then calls through shown(), then reads m_seen and the captured
 * buttons. Each call of shown() replaces the previous result, so values must be read before the
 * next one. Every test function and data row starts with a new Capture and language 0.
 */
#include "text/CatalogueCheck.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/modWDO.h"
#include "data/session/clsWDOCommand.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"

#include <QStandardPaths>
#include <QTest>

using namespace modCLShare;
using namespace CatalogueCheck;

namespace {

// Every procedure of the module, called with representative arguments.
const std::map<QString, std::function<QVariant()>>& procedures()
{
    // Built once, on the first call, and shared by the tests afterwards. The keys must match the
    // procedure names in the catalogue, because plainRowsShowTheirOwnText looks them up with at(),
    // which throws for an unknown name. Procedures without a return value give an invalid
    // QVariant, so only what they show can be checked.
    static const std::map<QString, std::function<QVariant()>> map = {
        {"showMsgConnectionError", [] { modMSGDB::showMsgConnectionError(); return QVariant(); }},
        {"getMsgConnectionError", [] { return QVariant(modMSGDB::getMsgConnectionError()); }},
        {"getMsgConnectionFailed", [] { return QVariant(modMSGDB::getMsgConnectionFailed()); }},
        {"showMsgDatabaseSettings", [] { modMSGDB::showMsgDatabaseSettings(); return QVariant(); }},
        {"showMsgTestConnectionSucceeded", [] { modMSGDB::showMsgTestConnectionSucceeded(); return QVariant(); }},
        {"showMsgTestConnectionFailed", [] { modMSGDB::showMsgTestConnectionFailed(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgTestConnectionUnknownError", [] { modMSGDB::showMsgTestConnectionUnknownError(); return QVariant(); }},
        {"showMsgDatabaseErrorText", [] { modMSGDB::showMsgDatabaseErrorText(modMSGDB::catalogue().text("getMsgDatabaseError")); return QVariant(); }},
        {"getMsgDatabaseError", [] { return QVariant(modMSGDB::getMsgDatabaseError()); }},
        {"getMsgErrorPrefix", [] { return QVariant(modMSGDB::getMsgErrorPrefix()); }},
        {"askChangeDatabaseSettings", [] { return QVariant(modMSGDB::askChangeDatabaseSettings()); }},
        {"askChangeDatabaseTable", [] { return QVariant(modMSGDB::askChangeDatabaseTable()); }},
        {"showMsgNoTablesCreateOne", [] { return QVariant(modMSGDB::showMsgNoTablesCreateOne(2)); }},
        {"askCreateTableInNewDatabase", [] { return QVariant(modMSGDB::askCreateTableInNewDatabase()); }},
        {"showMsgNoTablesDefined", [] { modMSGDB::showMsgNoTablesDefined(); return QVariant(); }},
        {"getMsgNoTablesDefined", [] { return QVariant(modMSGDB::getMsgNoTablesDefined()); }},
        {"getMsgNoTablesDefinedInDatabase", [] { return QVariant(modMSGDB::getMsgNoTablesDefinedInDatabase()); }},
        {"getMsgNoTableTypeDefined", [] { return QVariant(modMSGDB::getMsgNoTableTypeDefined(2)); }},
        {"getMsgNoTableTypeDefinedAddOne", [] { return QVariant(modMSGDB::getMsgNoTableTypeDefinedAddOne(2)); }},
        {"showMsgNoTableSourceSelected", [] { modMSGDB::showMsgNoTableSourceSelected(); return QVariant(); }},
        {"showMsgTableSourceNotDefined", [] { modMSGDB::showMsgTableSourceNotDefined(2, QStringLiteral("a2")); return QVariant(); }},
        {"getMsgInvalidSourceTable", [] { return QVariant(modMSGDB::getMsgInvalidSourceTable()); }},
        {"getMsgLinkedTableNotPresentDatabase", [] { return QVariant(modMSGDB::getMsgLinkedTableNotPresentDatabase(QStringLiteral("a1"))); }},
        {"getMsgNoFieldsInTable", [] { return QVariant(modMSGDB::getMsgNoFieldsInTable()); }},
        {"getMsgNoFieldsDefineFirst", [] { return QVariant(modMSGDB::getMsgNoFieldsDefineFirst()); }},
        {"getMsgNoFieldsInTableSource", [] { return QVariant(modMSGDB::getMsgNoFieldsInTableSource(QStringLiteral("a1"))); }},
        {"getMsgNoTextFieldInTable", [] { return QVariant(modMSGDB::getMsgNoTextFieldInTable(QStringLiteral("a1"))); }},
        {"getMsgNoPictureFieldInTable", [] { return QVariant(modMSGDB::getMsgNoPictureFieldInTable(QStringLiteral("a1"))); }},
        {"getMsgNoTextFieldsClickNext", [] { return QVariant(modMSGDB::getMsgNoTextFieldsClickNext()); }},
        {"getMsgNoImageFieldsClickNext", [] { return QVariant(modMSGDB::getMsgNoImageFieldsClickNext()); }},
        {"getMsgNoTablesEntry", [] { return QVariant(modMSGDB::getMsgNoTablesEntry()); }},
        {"getMsgSelectTableEntry", [] { return QVariant(modMSGDB::getMsgSelectTableEntry()); }},
        {"getMsgSelectPrimaryKeyEntry", [] { return QVariant(modMSGDB::getMsgSelectPrimaryKeyEntry()); }},
        {"getMsgNoFieldsEntry", [] { return QVariant(modMSGDB::getMsgNoFieldsEntry()); }},
        {"askSaveChanges", [] { return QVariant(modMSGDB::askSaveChanges()); }},
        {"askSaveCurrentRecord", [] { return QVariant(modMSGDB::askSaveCurrentRecord()); }},
        {"askUpdateSelectedRecords", [] { return QVariant(modMSGDB::askUpdateSelectedRecords(QStringLiteral("a1"))); }},
        {"askUpdateRecords", [] { return QVariant(modMSGDB::askUpdateRecords(QStringLiteral("a1"))); }},
        {"askDeleteRecords", [] { return QVariant(modMSGDB::askDeleteRecords(QStringLiteral("a1"))); }},
        {"askImportRecords", [] { return QVariant(modMSGDB::askImportRecords(QStringLiteral("a1"))); }},
        {"showMsgTableHasNoRecords", [] { modMSGDB::showMsgTableHasNoRecords(); return QVariant(); }},
        {"getMsgRecordEditStatus", [] { return QVariant(modMSGDB::getMsgRecordEditStatus(1, QStringLiteral("a2"), 2)); }},
        {"getMsgDataSourceReadOnly", [] { return QVariant(modMSGDB::getMsgDataSourceReadOnly()); }},
        {"getMsgNoRecordsMatchFilter", [] { return QVariant(modMSGDB::getMsgNoRecordsMatchFilter()); }},
        {"getMsgNoRecordsInLinkedTable", [] { return QVariant(modMSGDB::getMsgNoRecordsInLinkedTable()); }},
        {"getMsgNoRecordsInLinkedReadOnlyDatabase", [] { return QVariant(modMSGDB::getMsgNoRecordsInLinkedReadOnlyDatabase()); }},
        {"showMsgRecordPositionCouldNotSet", [] { modMSGDB::showMsgRecordPositionCouldNotSet(); return QVariant(); }},
        {"getMsgRecordPositionCouldNotSet", [] { return QVariant(modMSGDB::getMsgRecordPositionCouldNotSet()); }},
        {"getMsgTheRecordsCannotBeModified", [] { return QVariant(modMSGDB::getMsgTheRecordsCannotBeModified()); }},
        {"getMsgTheRecordsetIsNotOpen", [] { return QVariant(modMSGDB::getMsgTheRecordsetIsNotOpen()); }},
        {"getMsgUnknownSaveError", [] { return QVariant(modMSGDB::getMsgUnknownSaveError()); }},
        {"showMsgRequiredFieldsMissing", [] { modMSGDB::showMsgRequiredFieldsMissing(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgFieldDoesntExist", [] { modMSGDB::showMsgFieldDoesntExist(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgInvalidFieldTypeForOperation", [] { modMSGDB::showMsgInvalidFieldTypeForOperation(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgInvalidFieldType", [] { modMSGDB::showMsgInvalidFieldType(); return QVariant(); }},
        {"showMsgFieldAlreadyExists", [] { modMSGDB::showMsgFieldAlreadyExists(); return QVariant(); }},
        {"askDeleteField", [] { return QVariant(modMSGDB::askDeleteField(QStringLiteral("a1"))); }},
        {"promptForFieldName", [] {
             // Two calls in one entry, since the procedure has two forms: with a field list it
             // adds a field, with nullptr it renames the one given. Joining both results gives the
             // entry a single return value. The list is a local variable and only has to live
             // until the first call returns.
             const QStringList fields{QStringLiteral("F1")};
             return QVariant(modMSGDB::promptForFieldName(&fields, {}) + modMSGDB::promptForFieldName(nullptr, QStringLiteral("a2")));
         }},
        {"askAutoScanFields", [] { return QVariant(modMSGDB::askAutoScanFields()); }},
        {"showMsgNoMergedFieldPresent", [] { modMSGDB::showMsgNoMergedFieldPresent(); return QVariant(); }},
        {"showMsgBinaryFieldCannotBeCombined", [] { modMSGDB::showMsgBinaryFieldCannotBeCombined(); return QVariant(); }},
        {"showMsgInvalidAutoUpdateConfiguration", [] { return QVariant(modMSGDB::showMsgInvalidAutoUpdateConfiguration()); }},
        {"showMsgNoDatabaseRecordsSelectedPrinting", [] { modMSGDB::showMsgNoDatabaseRecordsSelectedPrinting(); return QVariant(); }},
        {"showMsgNoLiveDataRecord", [] { return QVariant(modMSGDB::showMsgNoLiveDataRecord(QStringLiteral("a1"))); }},
        {"showMsgNoRecordsForPrinting", [] { clsWDOCommand command; modWDO::showMsgNoRecordsForPrinting(&command); return QVariant(); }},
        {"showMsgNoRecordsInFilteredTable", [] { modMSGDB::showMsgNoRecordsInFilteredTable(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgNoRecordsInTable", [] { modMSGDB::showMsgNoRecordsInTable(QStringLiteral("a1")); return QVariant(); }},
        {"getMsgNoRecordsInTable", [] { return QVariant(modMSGDB::getMsgNoRecordsInTable(QStringLiteral("a1"))); }},
        {"promptForFind", [] { return QVariant(modMSGDB::promptForFind(QStringLiteral("a1"))); }},
        {"showMsgEnterSearchText", [] { modMSGDB::showMsgEnterSearchText(); return QVariant(); }},
        {"getMsgSearchingDatabaseFor", [] { return QVariant(modMSGDB::getMsgSearchingDatabaseFor(QStringLiteral("a1"))); }},
        {"getMsgSearchTextNotFound", [] { return QVariant(modMSGDB::getMsgSearchTextNotFound(QStringLiteral("a1"))); }},
        {"getMsgRecordsSearched", [] { return QVariant(modMSGDB::getMsgRecordsSearched()); }},
        {"showMsgNoSearchableFieldsPresent", [] { modMSGDB::showMsgNoSearchableFieldsPresent(); return QVariant(); }},
        {"showMsgNoRecordsForSearch", [] { modMSGDB::showMsgNoRecordsForSearch(); return QVariant(); }},
        {"showMsgNoTableSelectedFilter", [] { modMSGDB::showMsgNoTableSelectedFilter(); return QVariant(); }},
        {"showMsgFilterCriteriaMissing", [] { modMSGDB::showMsgFilterCriteriaMissing(); return QVariant(); }},
        {"showMsgCannotApplyFilter", [] { modMSGDB::showMsgCannotApplyFilter(); return QVariant(); }},
        {"showMsgInvalidCustomFilter", [] { modMSGDB::showMsgInvalidCustomFilter(); return QVariant(); }},
        {"showMsgFilterReset", [] { modMSGDB::showMsgFilterReset(); return QVariant(); }},
        {"askClearFilter", [] { return QVariant(modMSGDB::askClearFilter()); }},
        {"getMsgInvalidFilterCriteria", [] { return QVariant(modMSGDB::getMsgInvalidFilterCriteria(QStringLiteral("a1"))); }},
        {"getMsgParenthesesDoNotMatch", [] { return QVariant(modMSGDB::getMsgParenthesesDoNotMatch()); }},
        {"showMsgIncompleteSortCriteria", [] { modMSGDB::showMsgIncompleteSortCriteria(); return QVariant(); }},
        {"showMsgInvalidSortCriteria", [] { modMSGDB::showMsgInvalidSortCriteria(); return QVariant(); }},
        {"showMsgSortCouldNotBeApplied", [] { modMSGDB::showMsgSortCouldNotBeApplied(); return QVariant(); }},
        {"getMsgSortFieldCannotBeApplied", [] { return QVariant(modMSGDB::getMsgSortFieldCannotBeApplied(QStringLiteral("a1"))); }},
        {"getMsgDuplicateSortField", [] { return QVariant(modMSGDB::getMsgDuplicateSortField(QStringLiteral("a1"))); }},
        {"showMsgFilterNameNotUnique", [] { modMSGDB::showMsgFilterNameNotUnique(); return QVariant(); }},
        {"showMsgConfirmDeleteFilter", [] { return QVariant(modMSGDB::showMsgConfirmDeleteFilter(QStringLiteral("a1"))); }},
        {"getMsgNoFilterSet", [] { return QVariant(modMSGDB::getMsgNoFilterSet()); }},
        {"getMsgNoFiltersInList", [] { return QVariant(modMSGDB::getMsgNoFiltersInList()); }},
        {"getMsgSelectFilterToView", [] { return QVariant(modMSGDB::getMsgSelectFilterToView()); }},
    };
    return map;
}

} // namespace

// Qt Test runs the private slots as tests, except for initTestCase, init, cleanup and the _data
// slots, which it calls around them. Members outside the slots section are helpers and state
// shared by the tests.
class tst_msgdb : public QObject
{
    Q_OBJECT

    std::unique_ptr<Capture> m_capture;

    // Runs the call under the current Capture and returns a reference to m_seen, not a copy. A
    // reference kept from one call therefore shows the contents of the next one as soon as shown()
    // is called again.
    const Seen& shown(const std::function<QVariant()>& call)
    {
        m_seen = m_capture->run(call);
        return m_seen;
    }
    // Result of the latest shown(). For a box or a prompt, texts holds the message at index 0 and
    // the title at index 1, and result holds what the lambda returned. Reading with value(i)
    // yields an empty string when nothing was shown, so a missing box fails the comparison instead
    // of stopping the program.
    Seen m_seen;

private slots:
    void initTestCase()
    {
        // Test mode moves the standard writable locations to separate test folders, so a run does
        // not touch the user's own settings. It is set before ProgramSettings is used.
        QStandardPaths::setTestModeEnabled(true);
        // The macro must expand to a string literal, as QStringLiteral accepts nothing else; the
        // build has to define it.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
    }
    void init()
    {
        // Runs before each test function and before each row of a data-driven one. Answers set by
        // an earlier test live in the old Capture and so cannot leak into this one.
        m_capture = std::make_unique<Capture>();
        // The expected texts in the tests are English and are compared word for word, so the
        // language is set again before each test.
        modL10::setLanguage(0);
    }
    // Qt Test calls this even when a check in the test has failed. Without the reset, the
    // assignment in init() would build the new Capture before destroying the old one, and two
    // would exist for a moment.
    void cleanup() { m_capture.reset(); }

    void everyMessageGoesThroughTheLocaliser()
    {
        // A set, because several catalogue rows can belong to one procedure and should count as
        // one name.
        std::set<QString> names;
        QStringList keys;
        // Both the text and the title of a row become keys, so that titles are covered by the
        // German check as well as the messages.
        for (const MessageTable::Entry& row : modMSGDB::catalogue().entries()) {
            names.insert(procedureOf(row.procedure));
            keys << QString::fromUtf8(row.text) << QString::fromUtf8(row.title);
        }
        // Compares the names found in the catalogue with the keys of the map. The name passed
        // separately is the one entry that calls modWDO instead of modMSGDB.
        checkCoverage(names, procedures(), {QStringLiteral("showMsgNoRecordsForPrinting")});
        MarkedGerman german(keys);
        // A failed QVERIFY returns from the function, so the loop below only runs when the marked
        // German is ready. The object stays alive until the end of the test and so covers the
        // whole loop.
        QVERIFY(german.isReady());
        for (const auto& [name, call] : procedures())
            checkThroughLocaliser(*m_capture, name, call);
    }

    // A plain row shows its own text under its own title and style.
    void plainRowsShowTheirOwnText()
    {
        // Three kinds of row are left out. A procedure name with a dot is no key of procedures(),
        // so at() would throw for it. A row without text has nothing to look for. A text with <ST>
        // is not compared, since the check below looks for the row's text exactly as it is
        // written.
        for (const MessageTable::Entry& row : modMSGDB::catalogue().entries()) {
            const QString text = QString::fromUtf8(row.text);
            const QString name = QString::fromLatin1(row.procedure);
            if (name.contains(QLatin1Char('.')) || text.isEmpty() || text.contains(QStringLiteral("<ST>")))
                continue;
            // seen refers to m_seen and is used up before the next row replaces it. The text check
            // applies to getMsg rows too; title and style are compared only for show and ask
            // procedures, which open a box.
            const Seen& seen = shown(procedures().at(name));
            QVERIFY2(seen.texts.contains(text), row.procedure);
            // showMsgNoLiveDataRecord is shown under the caller's title.
            if ((name.startsWith(QStringLiteral("show")) || name.startsWith(QStringLiteral("ask")))
                && name != QStringLiteral("showMsgNoLiveDataRecord")) {
                // A row with an empty title is expected under the program's name instead, so an
                // empty title in the catalogue does not mean a box without one.
                const QString title = QString::fromUtf8(row.title);
                QVERIFY2(seen.texts.contains(title.isEmpty() ? QStringLiteral("Rallyon") : title), row.procedure);
                // Compares the complete style value, so a change of icon or default button fails
                // here just like a change of the buttons themselves.
                QCOMPARE(m_capture->buttons().value(0), row.style);
            }
        }
    }

    // The procedure column holds a key of procedures(), so a new row needs a name that exists
    // there.
    void questionsAreTrueOnlyForTheirAnswer_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        // Qt Test requires each value to have exactly the type of its column, hence the int casts
        // around the button constants.
        QTest::newRow("delete records, Yes") << "askDeleteRecords" << int(vbYes) << true;
        QTest::newRow("delete records, No") << "askDeleteRecords" << int(vbNo) << false;
        // Zero is neither Yes nor No. A question that could not be shown must count as refused, so
        // that no records are deleted without consent.
        QTest::newRow("delete records, box not shown") << "askDeleteRecords" << 0 << false;
        QTest::newRow("invalid auto updates, Yes continues") << "showMsgInvalidAutoUpdateConfiguration" << int(vbYes) << true;
        QTest::newRow("create a table, No") << "showMsgNoTablesCreateOne" << int(vbNo) << false;
    }
    void questionsAreTrueOnlyForTheirAnswer()
    {
        QFETCH(QString, procedure);
        QFETCH(int, answer);
        QFETCH(bool, result);
        // Must be set before shown(), because the box is answered while the call runs.
        m_capture->answer = answer;
        // An invalid QVariant also converts to false, so a row expecting false only means
        // something for a procedure that returns a value.
        QCOMPARE(shown(procedures().at(procedure)).result.toBool(), result);
    }

    // In a Yes/No box the second button is No, so pressing Enter by reflex does not delete
    // anything. The record list, here 1-5,8, has to appear in the question exactly as passed.
    void deletingDefaultsToNo()
    {
        shown([] { return QVariant(modMSGDB::askDeleteRecords(QStringLiteral("1-5,8"))); });
        QCOMPARE(m_capture->buttons().value(0), int(vbYesNo + vbDefaultButton2));
        QCOMPARE(m_seen.texts.value(0), QStringLiteral("Are you sure you want to delete record(s) '1-5,8'?"));
        shown([] { return QVariant(modMSGDB::askDeleteField(QStringLiteral("Name"))); });
        QCOMPARE(m_capture->buttons().value(0), int(vbYesNo + vbQuestion + vbDefaultButton2));
        QCOMPARE(m_seen.texts.value(0), QStringLiteral("Are you sure you want to delete the field [Name]?"));
        // The answer is Yes on purpose: a false result then cannot come from the user's reply.
        // With an empty field name the question is not asked at all, which the empty texts
        // confirm.
        m_capture->answer = vbYes;
        QVERIFY(!shown([] { return QVariant(modMSGDB::askDeleteField(QString())); }).result.toBool());
        QVERIFY(m_seen.texts.isEmpty());
    }

    void tableTypesNameTheTables_data()
    {
        QTest::addColumn<int>("tableType");
        QTest::addColumn<QString>("text");
        // Type 2 changes both nouns, the plural Queries and the singular Query. Type 9 stands for
        // the fallback, which uses <All Table Types> for the plural and Table for the singular.
        QTest::newRow("queries") << 2 << "No Queries are defined in the database. Please click on the Add button to add a Query.";
        QTest::newRow("any other type") << 9
            << "No <All Table Types> are defined in the database. Please click on the Add button to add a Table.";
    }
    void tableTypesNameTheTables()
    {
        QFETCH(int, tableType);
        QFETCH(QString, text);
        QCOMPARE(modMSGDB::getMsgNoTableTypeDefinedAddOne(tableType), text);
        // Adding 5 turns the rows into types 7 and 14. Both are expected to fall back to the word
        // Table, which is why one expected text serves both rows.
        shown([tableType] { modMSGDB::showMsgTableSourceNotDefined(tableType + 5, QStringLiteral("Guests")); return QVariant(); });
        QCOMPARE(m_seen.texts.value(0), QStringLiteral("The Table 'Guests' is not defined in the database.\r\n\r\n"
                                                       "Please select a Table from the list."));
        QCOMPARE(m_seen.texts.value(1), QStringLiteral("Invalid Table Source"));
    }

    void connectionTestShowsItsDetail()
    {
        // With an empty detail the message still ends in the blank line that would separate it
        // from the detail. The whole list is compared, so no text beyond message and title may
        // appear.
        shown([] { modMSGDB::showMsgTestConnectionFailed(QString()); return QVariant(); });
        QCOMPARE(m_seen.texts, (QStringList{QStringLiteral("Test connnection failed.\r\n\r\n"), QStringLiteral("Rallyon")}));
        QCOMPARE(m_capture->buttons().value(0), int(vbCritical));
        shown([] { modMSGDB::showMsgTestConnectionUnknownError(); return QVariant(); });
        QCOMPARE(m_seen.texts.value(0), QStringLiteral("Test connnection failed.\r\n\r\nAn unknown error has occurred. "
                                                       "Please check the database connection settings."));
    }

    // A connection string or a driver error that carries one never shows its password.
    void secretsAreMasked_data()
    {
        // The rows differ in how the end of the password is marked: a semicolon, the end of the
        // text, braces, double quotes, or a semicolon inside a quoted error text. In the braces
        // and double quotes rows the value itself contains a semicolon, so masking up to the first
        // semicolon would leave its second half readable.
        QTest::addColumn<QString>("detail");
        QTest::newRow("connection string") << "Provider=PostgreSQL;Host=db1;User ID=front;Password=s3cret;Database=x";
        QTest::newRow("driver error carrying one") << "[unixODBC] connect failed: DSN=Guests;UID=front;PWD=s3cret";
        QTest::newRow("value in braces") << "DRIVER={PostgreSQL};SERVER=db1;PWD={s3;cret};UID=front";
        QTest::newRow("quoted value") << "Provider=PostgreSQL;Host=db1;Password=\"s3;cret\";User ID=front";
        QTest::newRow("quoted in an error text") << "cannot open 'Password=s3cret;Host=db1': refused";
    }
    void secretsAreMasked()
    {
        QFETCH(QString, detail);
        shown([detail] { modMSGDB::showMsgTestConnectionFailed(detail); return QVariant(); });
        // The two halves of the password are looked for separately, because a value split at its
        // semicolon would not be found as one piece. The check for the asterisks makes sure that
        // the detail was masked and not simply left out.
        QVERIFY(!m_seen.texts.value(0).contains(QStringLiteral("s3")));
        QVERIFY(!m_seen.texts.value(0).contains(QStringLiteral("cret")));
        QVERIFY(m_seen.texts.value(0).contains(QStringLiteral("****")));
        // The general error box takes its text by another procedure, so the masking is checked
        // there too.
        shown([detail] { modMSGDB::showMsgDatabaseErrorText(detail); return QVariant(); });
        QVERIFY(!m_seen.texts.value(0).contains(QStringLiteral("cret")));
    }

    void editStatusByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        // When adding, the number comes from the count and not from the record list: 12 records
        // give 12 + 1 = 13, and 1-5,8 is ignored. Modes 1 and 3 show the list and the count as
        // passed.
        QTest::newRow("adding: the count plus one") << 0 << "Adding record 13";
        QTest::newRow("adding from mode 4") << 4 << "Adding record 13";
        QTest::newRow("modifying") << 1 << "Modifying record 1-5,8 of 12";
        QTest::newRow("updating") << 3 << "Updating records 1-5,8 of 12";
        // Modes without a status return an empty string rather than a fallback text.
        QTest::newRow("mode 2 has none") << 2 << "";
        QTest::newRow("mode 5 has none") << 5 << "";
    }
    void editStatusByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, status);
        QCOMPARE(modMSGDB::getMsgRecordEditStatus(mode, QStringLiteral("1-5,8"), 12), status);
    }

    void fieldNameProposalAndLength()
    {
        // The proposal is one above the highest number in use: F7 leads to F8, although F2 is
        // free. Field has no number after its F and does not count. No input is set, so the prompt
        // returns its proposal unchanged.
        const QStringList fields{QStringLiteral("F1"), QStringLiteral("F7"), QStringLiteral("Field")};
        QCOMPARE(shown([&fields] { return QVariant(modMSGDB::promptForFieldName(&fields, {})); }).result.toString(),
                 QStringLiteral("F8"));
        QCOMPARE(m_seen.texts.mid(0, 2), (QStringList{QStringLiteral("Enter a new name for the field."), QStringLiteral("Add Field")}));

        // Without the outer spaces the input is 253 + 2 + 1 = 256 characters long. The expected
        // name has lost the final y and also the two spaces before it, so a shortened name must
        // not end in spaces.
        const QString typed = QStringLiteral("  ") + QString(253, QLatin1Char('x')) + QStringLiteral("  y") + QString(40, QLatin1Char(' '));
        m_capture->inputAnswer = typed;
        const QString name = shown([] { return QVariant(modMSGDB::promptForFieldName(nullptr, QString())); }).result.toString();
        QCOMPARE(name, QString(253, QLatin1Char('x')));
        // Without a field list the prompt is a rename, which shows in its title.
        QCOMPARE(m_seen.texts.value(1), QStringLiteral("Rename Field"));

        // The long answer would otherwise be given again. With no answer set, the prompt hands
        // back the name it was opened with.
        m_capture->inputAnswer.reset();
        shown([] { return QVariant(modMSGDB::promptForFieldName(nullptr, QStringLiteral("Surname"))); });
        QCOMPARE(m_seen.result.toString(), QStringLiteral("Surname"));
    }

    void findTextIsTakenAsTyped()
    {
        // Unlike a field name, the search text keeps its outer spaces, since they can be part of
        // what is searched for.
        m_capture->inputAnswer = QStringLiteral("  Smith ");
        QCOMPARE(shown([] { return QVariant(modMSGDB::promptForFind(QStringLiteral("x"))); }).result.toString(),
                 QStringLiteral("  Smith "));
        QCOMPARE(m_seen.texts.mid(0, 2),
                 (QStringList{QStringLiteral("Enter a keyword to search."), QStringLiteral("Find Matching Record")}));
        m_capture->inputAnswer = std::nullopt;
        // An unset inputAnswer cannot stand for Cancel, because the prompt then returns its
        // proposal. This launcher returns no value at all, and the result must be empty instead of
        // the proposed x. Null and empty strings compare equal in Qt, so either would pass.
        struct Cancel : infLaunchers {
            std::optional<QString> askForText(const QString&, const QString&, const QString&) override { return std::nullopt; }
        };
        modDialogs::setLaunchers(std::make_shared<Cancel>());
        QCOMPARE(modMSGDB::promptForFind(QStringLiteral("x")), QString());
    }

    void noRecordsForPrintingNamesTheTable()
    {
        // The same command serves both halves of the test. It starts without a filter choice being
        // set, and the linked table appears in the message with the prefix Table: before its name.
        clsWDOCommand command;
        command.setLinkedTable(QStringLiteral("Guests"));
        shown([&command] { modWDO::showMsgNoRecordsForPrinting(&command); return QVariant(); });
        QCOMPARE(m_seen.texts.value(0), QStringLiteral("There are no records present in the table \"Table: Guests\".\r\n\r\n"
                                                       "To correct this problem:\r\n -  Add records to the database"));
        // Filter choice 1 switches to the wording for a filtered table, which adds the advice to
        // change the filter before the advice to add records. The lambda captures the command by
        // reference and so sees the change.
        command.getSelectStatement()->getSelectFilterChoice()->setFilterChoice(1);
        shown([&command] { modWDO::showMsgNoRecordsForPrinting(&command); return QVariant(); });
        QCOMPARE(m_seen.texts.value(0),
                 QStringLiteral("There are no records present in the filtered table \"Table: Guests\".\r\n\r\n"
                                "To correct this problem:\r\n -  Modify 'Filter & Sort' conditions for printing\r\n"
                                " -  Add records to the database"));
        QCOMPARE(m_seen.texts.value(1), QStringLiteral("No Records Present"));
    }

    void sortTextsKeepTheQuotedName()
    {
        // The brackets belong to the name passed in and must stay inside the quotation marks.
        QCOMPARE(modMSGDB::getMsgDuplicateSortField(QStringLiteral("[Last Name]")),
                 QStringLiteral("The same field \"[Last Name]\" cannot be specified for a sort more than one time."));
        shown([] { modMSGDB::showMsgIncompleteSortCriteria(); return QVariant(); });
        QCOMPARE(m_capture->buttons().value(0), int(vbOKOnly));
    }
};

// QTEST_MAIN supplies main() and runs the class. The moc file is included below because a Q_OBJECT
// class defined in a source file needs its generated code compiled in the same unit, after the
// class definition.
QTEST_MAIN(tst_msgdb)
#include "tst_msgdb.moc"
