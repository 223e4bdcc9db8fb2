/*
 * Tests the logic behind the new document wizard without showing a page: the order of pages, the
 * password and column name checks, the creation of a database and the background of the finished
 * document. Most of it is table-driven, with a data slot supplying rows to the slot of the same
 * name. The database tests write into a temporary folder and read the result back through the
 * external sqlite3 program, so what they see is the file itself and not the state of the code that
 * wrote it.
 */
#include "common/TestEnvironment.h"
#include "designer/modNewDocumentWizard.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace modNewDocumentWizard;

namespace {
// Runs one statement against the file and returns the trimmed output. If sqlite3 can't be started
// or prints nothing, the result is empty, so a comparison with expected text fails.
QString sqlite(const QString& path, const QString& command)
{
    QProcess shell;
    // The arguments go to the program as a list without a command shell, so quotes, semicolons and
    // brackets in a statement arrive unchanged.
    shell.start(QStringLiteral("sqlite3"), {path, command});
    shell.waitForFinished(30000);
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}
}

class tst_NewDocumentWizard : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void walks_data();
    void walks();
    void nextPage_data();
    void nextPage();
    void password_data();
    void password();
    void columnNames_data();
    void columnNames();
    void newDatabaseHoldsTable1();
    void refusedColumnLeavesNoFile();
    void backgroundOfTheNewDocument_data();
    void backgroundOfTheNewDocument();
};

void tst_NewDocumentWizard::walks_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("database");
    QTest::addColumn<QList<int>>("pages");
    // The guided walks share this ending whatever the database choice; the skip-setup walks don't
    // reach it.
    const QList<int> tail{15, 16, 17};
    QTest::newRow("card, existing database") << true << int(chGuidedSetup) << int(chDBExisting)
                                             << QList<int>{1, 3, 4, 5, 6, 13, 11, 12} + tail;
    QTest::newRow("card, sample database") << true << int(chGuidedSetup) << int(chDBPreConfigured)
                                           << QList<int>{1, 3, 4, 5, 6, 7, 11, 12} + tail;
    QTest::newRow("card, new database") << true << int(chGuidedSetup) << int(chDBCreateNew)
                                        << QList<int>{1, 3, 4, 5, 6, 8, 9, 10} + tail;
    QTest::newRow("card, no database") << true << int(chGuidedSetup) << int(chDBSkip) << QList<int>{1, 3, 4, 5, 6} + tail;
    // The label walks are the card walks without page 5 and, where a database is chosen, without
    // the last page before the tail. For an existing database, 1, 3, 4, 5, 6, 13, 11, 12 becomes
    // 1, 3, 4, 6, 13, 11.
    QTest::newRow("labels, existing database") << false << int(chGuidedSetup) << int(chDBExisting)
                                               << QList<int>{1, 3, 4, 6, 13, 11} + tail;
    QTest::newRow("labels, sample database") << false << int(chGuidedSetup) << int(chDBPreConfigured)
                                             << QList<int>{1, 3, 4, 6, 7, 11} + tail;
    QTest::newRow("labels, new database") << false << int(chGuidedSetup) << int(chDBCreateNew)
                                          << QList<int>{1, 3, 4, 6, 8, 9} + tail;
    QTest::newRow("labels, no database") << false << int(chGuidedSetup) << int(chDBSkip) << QList<int>{1, 3, 4, 6} + tail;
    // Skipping the setup makes the database choice irrelevant: the labels row passes chDBCreateNew
    // and still ends after page 4.
    QTest::newRow("card, skip setup ends on the template") << true << int(chSkipSetup) << int(chDBSkip) << QList<int>{1, 4};
    QTest::newRow("labels, skip setup ends on the template") << false << int(chSkipSetup) << int(chDBCreateNew)
                                                             << QList<int>{1, 4};
}

void tst_NewDocumentWizard::walks()
{
    QFETCH(bool, card);
    QFETCH(int, setup);
    QFETCH(int, database);
    QFETCH(QList<int>, pages);
    // The whole path is compared at once, so an extra, missing or swapped page fails the row.
    QCOMPARE(getWalk(card, setup, database), pages);
}

void tst_NewDocumentWizard::nextPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("next");
    QTest::newRow("welcome, create new") << int(pgWelcome) << int(chCreateNew) << int(pgStartOption);
    // Staying is expressed by returning the page that was passed in.
    QTest::newRow("welcome, open stays") << int(pgWelcome) << int(chOpen) << int(pgWelcome);
    QTest::newRow("database page without a choice stays") << int(pgDatabaseOption) << int(chNone) << int(pgDatabaseOption);
    // The end is reported as pgWelcome, the same value as staying on the welcome page, so a caller
    // has to know which page it asked about.
    QTest::newRow("finished leads nowhere") << int(pgFinished) << int(chNone) << int(pgWelcome);
}

void tst_NewDocumentWizard::nextPage()
{
    QFETCH(int, page);
    QFETCH(int, choice);
    QFETCH(int, next);
    QCOMPARE(getNextFrameType(page, choice, true), next);
}

void tst_NewDocumentWizard::password_data()
{
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("title");
    // The two entries differ, yet an unused password isn't checked. An empty title stands for no
    // complaint.
    QTest::newRow("not asked for") << false << "" << "x" << "";
    // Two empty entries match each other, so a comparison alone would accept them; emptiness needs
    // its own check.
    QTest::newRow("empty") << true << "" << "" << "Missing Password";
    QTest::newRow("differ in case only") << true << "Secret" << "secret" << "Password Mismatch";
    QTest::newRow("same") << true << "Secret" << "Secret" << "";
}

void tst_NewDocumentWizard::password()
{
    QFETCH(bool, use);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, title);
    QCOMPARE(checkPassword(use, first, second).title, title);
}

void tst_NewDocumentWizard::columnNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("accepted");
    // The two trailing commas leave empty parts, which must not turn into names.
    QTest::newRow("blanks around commas dropped, inside kept") << " First Name , LastName,," << QStringList{"First Name", "LastName"} << true;
    // The name is still expected in the list: reading just splits and trims, and refusing is left
    // to checkColumnName.
    QTest::newRow("a quote cannot end the identifier") << "Na\"me" << QStringList{"Na\"me"} << false;
    QTest::newRow("tag brackets refused") << "A>>B" << QStringList{"A>>B"} << false;
    // There is no comma in this text, so it isn't split. It is a legal name as long as it is
    // quoted as an identifier, which newDatabaseHoldsTable1 tries on a real file.
    QTest::newRow("statement text stays one name") << "x); DROP TABLE Table1; --" << QStringList{"x); DROP TABLE Table1; --"} << true;
    QTest::newRow("too long") << QString(65, u'a') << QStringList{QString(65, u'a')} << false;
}

void tst_NewDocumentWizard::columnNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(bool, accepted);
    QCOMPARE(readColumnNames(typed), names);
    // checkColumnName returns an empty text for an acceptable name, so a single complaint makes
    // the whole input refused.
    bool all = true;
    for (const QString& name : names)
        all = all && checkColumnName(name).isEmpty();
    QCOMPARE(all, accepted);
}

void tst_NewDocumentWizard::newDatabaseHoldsTable1()
{
    QTemporaryDir dir;
    NewDatabase request;
    request.path = dir.filePath(QStringLiteral("Badges.db"));
    request.autoNumberColumn = QStringLiteral("IDNumber");
    request.autoNumberStart = 1000;
    request.textColumns = {QStringLiteral("FirstName"), QStringLiteral("x); DROP TABLE Table1; --")};
    request.imageColumns = {QStringLiteral("Photo")};
    QString reason;
    QVERIFY2(createNewDatabase(request, &reason), qPrintable(reason));
    // Joins each column's name and primary key position into one line. The position is 1 for the
    // auto-number column and 0 for the others, and the order must be auto-number, text, image. The
    // statement text appearing as a plain column name shows that it was not executed.
    QCOMPARE(sqlite(request.path, QStringLiteral("SELECT group_concat(name || ':' || pk, ',') FROM pragma_table_info('Table1')")),
             QStringLiteral("IDNumber:1,FirstName:0,x); DROP TABLE Table1; --:0,Photo:0"));
    QVERIFY(sqlite(request.path, QStringLiteral("SELECT type FROM pragma_table_info('Table1') WHERE name = 'FirstName'"))
                .contains(QStringLiteral("255")));
    // SQLite keeps the last number used here and hands out the next one, so a start of 1000 needs
    // 999 stored before the first row exists.
    QCOMPARE(sqlite(request.path, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Table1'")), QStringLiteral("999"));
    // IDNumber is left out so that SQLite assigns it; the query below must then find 1000.
    sqlite(request.path, QStringLiteral("INSERT INTO Table1 (FirstName) VALUES ('Ada')"));
    QCOMPARE(sqlite(request.path, QStringLiteral("SELECT IDNumber FROM Table1")), QStringLiteral("1000"));
    // An existing file is never taken over.
    QVERIFY(!createNewDatabase(request, &reason));
    QVERIFY(reason.contains(QStringLiteral("exists")));
}

void tst_NewDocumentWizard::refusedColumnLeavesNoFile()
{
    QTemporaryDir dir;
    NewDatabase request;
    request.path = dir.filePath(QStringLiteral("Half.db"));
    // SQLite refuses a table with two columns of the same name, so creation fails at the table. A
    // leftover file would then make a second try with this path fail because the file exists.
    request.textColumns = {QStringLiteral("Name"), QStringLiteral("Name")};
    QString reason;
    QVERIFY(!createNewDatabase(request, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFileInfo::exists(request.path));
}

// The background page's choices reach the front of the new card; an image box checked without a
// picture gives no background image.
void tst_NewDocumentWizard::backgroundOfTheNewDocument_data()
{
    QTest::addColumn<bool>("imageChecked");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("applied");
    QTest::newRow("picture chosen") << true << true << true;
    QTest::newRow("checked without a picture") << true << false << false;
    QTest::newRow("picture but unchecked") << false << true << false;
}

void tst_NewDocumentWizard::backgroundOfTheNewDocument()
{
    QFETCH(bool, imageChecked);
    QFETCH(bool, withPicture);
    QFETCH(bool, applied);
    NewDocumentChoices choices;
    choices.applyBackgroundColor = true;
    // Pure green has the same value whether red or blue comes first, so this check doesn't depend
    // on the byte order of the colour.
    choices.backgroundColor = 0x00FF00;
    choices.applyBackgroundImage = imageChecked;
    if (withPicture) {
        QImage picture(8, 4, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(Qt::yellow);
        choices.backgroundImage = std::make_shared<Picture>(picture);
    }
    const DocumentWindowPtr window = showNewDocument(choices);
    QVERIFY(window);
    const auto front = window->getDocument()->getDesigns()->getCurrentDesign()->getFrontLayers();
    QVERIFY(front->getApplyBackgroundColor());
    QCOMPARE(front->getBackgroundColor(), quint32(0x00FF00));
    // Both the flag and the stored picture must follow the expected value. In the last row a
    // picture was supplied but left unchecked, and the front must not keep it.
    QCOMPARE(front->getApplyBackgroundImage(), applied);
    QCOMPARE(bool(front->getBackgroundImage()), applied);
}

// Creates an application object without GUI support, so the code reached from here must not create
// widgets or pixmaps. QImage works without it.
QTEST_GUILESS_MAIN(tst_NewDocumentWizard)
#include "tst_newdocumentwizard.moc"
