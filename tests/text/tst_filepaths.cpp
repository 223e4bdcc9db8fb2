/*
 * Checks the path getters by rebuilding each expected path from the program, data and share
 * folders, then checks the captions, filters and classification of the database kinds. The share
 * folder is a temporary one set once for the whole run, so folders created in it stay for later
 * tests. The edition and the company database provider are program-wide too, but cleanup puts them
 * back after every test.
 */
#include "base/modApp.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/EditionFeatures.h"
#include "platform/ProgramSettings.h"
#include "util/modFilePathsCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace modFilePathsCommon;

class tst_filepaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_share;

private slots:
    void initTestCase()
    {
        // Moves the standard data location to a test-only place, so it has to come before the
        // first path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_share.isValid());
        ProgramSettings::setShareFolder(m_share.path());
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }
    // Runs after failed tests as well, so tests may switch edition or provider without restoring
    // them. The empty provider means that no company database type is known.
    void cleanup()
    {
        modApp::getEditionFeatures()->initialize(pcRallyon);
        setCompanyDatabaseTypeProvider({});
    }

    void foldersAndFiles()
    {
        // The getters are compared as plain text, so the expected base has to be cleaned the same
        // way or a doubled slash would fail the test.
        const QString share = QDir::cleanPath(m_share.path());
        const QString data = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(getProgramFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
        QCOMPARE(getApplicationDataFolder(), data);
        QCOMPARE(getTempFolder(), data + "/Temp");
        QCOMPARE(getLocalApplicationDataFilePath(), data + "/quendelLocalApplicationData.dat");
        // Two getters, one file: client database and local application data are the same path.
        QCOMPARE(getClientDatabaseFilePath(), getLocalApplicationDataFilePath());
        QCOMPARE(getLabelTemplatesFilePath(), data + "/quendelLabelTemplates.dat");
        QCOMPARE(getLanguageStringsFilePath(), share + "/lang/quendelLanguageStrings.dat");
        QCOMPARE(getCheckInSoundFilePath(), share + "/check_in.wav");
        QCOMPARE(getCheckInOutErrorSoundFilePath(), share + "/check_in_out_error.wav");
        QCOMPARE(getHelpFilePath(), share + "/Support Files/English/RallyonHelp.chm");
        QCOMPARE(getSampleCompanyFileName(), QStringLiteral("Sample Company.wva"));
        QCOMPARE(getSampleCompanyFilePath(), share + "/Sample Companies/Sample Company.wva");
        QCOMPARE(getSampleDatabaseFilePath(), share + "/Sample Databases/Sample Database.db");
        QCOMPARE(getBuiltInServerName(), QStringLiteral("(local)\\QUENDEL"));
        // Folders come without a closing slash, so a file name is always joined with its own.
        for (const QString& path : {getProgramFolder(), getApplicationDataFolder(), getSampleDesignsFolder()})
            QVERIFY2(!path.endsWith('/'), qPrintable(path));
    }

    void supportFolderFallsBackToEnglish()
    {
        const QString base = QDir::cleanPath(m_share.path()) + "/Support Files";
        // English is the answer even though no folder has been created yet, so the fallback itself
        // isn't checked for existence.
        QCOMPARE(getSupportFilesFolder(5), base + "/English");
        QVERIFY(QDir().mkpath(base + "/German"));
        // The same id now gives another folder, so the lookup has to be made on each call and not
        // remembered.
        QCOMPARE(getSupportFilesFolder(5), base + "/German");
        QCOMPARE(getSupportFilesFolder(99), base + "/English");
        // The help file takes no language argument and stays English here although a German folder
        // now exists.
        QCOMPARE(getHelpFilePath(), base + "/English/RallyonHelp.chm");
    }

    void editionDependentPaths()
    {
        const QString program = getProgramFolder();
        QCOMPARE(getGettingStartedGuideFilePath(), program + "/RallyonGettingStartedGuide.pdf");
        QVERIFY(getSampleDesignsFolder().endsWith("/Sample Designs/Sample ID Cards"));
        modApp::getEditionFeatures()->initialize(5); // a product without a guide
        // An empty guide name leaves the folder with its slash, so a caller can't take a non-empty
        // result as proof of a guide.
        QCOMPARE(getGettingStartedGuideFilePath(), program + "/");
        modApp::getEditionFeatures()->initialize(pcStickora);
        QVERIFY(getSampleDesignsFolder().endsWith("/Sample Designs/Sample Labels"));
    }

    void fileExtensions()
    {
        // The position in the list is the type value, so the order must follow the enumeration;
        // the empty entries are types without a file extension.
        const QStringList expected{".wva", ".wsq", ".mdb", ".dsn", "", ".udl", ""};
        for (int type = cdtCompanyFile; type < expected.size(); ++type)
            QCOMPARE(getDatabaseFileExtension(type), expected.at(type));
        QCOMPARE(getDatabaseFileExtension(cdtConnectionString + 1), QString());
    }

    void dataSourceKinds_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        // Narrows the Access caption and filter to *.mdb; the other rows pass false.
        QTest::addColumn<bool>("mdbOnly");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("fileBased");
        QTest::newRow("company database") << dskCompanyDatabase << false << "Quendel Server" << "" << false;
        QTest::newRow("sample database") << dskSampleDatabase << false << "Internal Quendel Server" << "" << true;
        QTest::newRow("access") << dskAccess << false << "Microsoft Access (*.mdb;*.accdb)"
                                << "Microsoft Access (*.mdb;*.accdb)|*.mdb;*.accdb" << true;
        QTest::newRow("access mdb only") << dskAccess << true << "Microsoft Access (*.mdb)"
                                         << "Microsoft Access (*.mdb)|*.mdb" << true;
        // The caption separates its patterns with commas, the filter with semicolons, and text
        // files alone also offer all files.
        QTest::newRow("text") << dskText << false << "Text File (*.txt,*.csv,*.tab)"
                              << "Text File (*.txt,*.csv,*.tab)|*.txt;*.csv;*.tab|All files (*.*)|*.*" << true;
        // File-based and yet without caption or filter, so the three answers can't be derived from
        // each other.
        QTest::newRow("paradox") << dskParadox << false << "" << "" << true;
        // The reverse case: it is chosen through a file filter but doesn't count as file-based.
        QTest::newRow("odbc file dsn") << dskODBCFileDSN << false << "ODBC: File Data Source (*.dsn)"
                                       << "ODBC: File Data Source (*.dsn)|*.dsn" << false;
        QTest::newRow("odbc dsn caption without filter") << dskODBCDSN << false << "ODBC: Data Source Name" << ""
                                                         << false;
        QTest::newRow("data-link file") << dskDataLinkFile << false << "OLE DB: Data Link / UDL File (*.udl)"
                                        << "OLE DB: Data Link / UDL File (*.udl)|*.udl" << false;
        QTest::newRow("connection string") << dskConnectionString << false << "OLE DB: Connection String" << ""
                                           << false;
        // A value without a caption or filter still counts as file-based, so new kinds that aren't
        // files need handling of their own.
        QTest::newRow("unknown") << DataSourceKind(11) << false << "" << "" << true;
    }
    void dataSourceKinds()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(bool, mdbOnly);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(bool, fileBased);
        QCOMPARE(getDatabaseKindCaption(kind, mdbOnly), caption);
        QCOMPARE(getDatabaseKindFileFilter(kind, mdbOnly), filter);
        QCOMPARE(isFileBasedDatabaseKind(kind), fileBased);
    }

    void jetKinds()
    {
        QVERIFY(isJetDatabaseKind(dskSampleDatabase));
        QVERIFY(isJetDatabaseKind(dskAccess));
        QVERIFY(!isJetDatabaseKind(dskExcel));
        // Cleanup leaves no provider, and an unknown company database isn't taken for a Jet one.
        QVERIFY(!isJetDatabaseKind(dskCompanyDatabase));
        // The answer for a company database follows the provider at the time of the call: a
        // protected Access file says no, a plain company file says yes.
        setCompanyDatabaseTypeProvider([] { return int(cdtProtectedAccessFile); });
        QVERIFY(!isJetDatabaseKind(dskCompanyDatabase));
        setCompanyDatabaseTypeProvider([] { return int(cdtCompanyFile); });
        QVERIFY(isJetDatabaseKind(dskCompanyDatabase));
    }
};

QTEST_MAIN(tst_filepaths)
#include "tst_filepaths.moc"
