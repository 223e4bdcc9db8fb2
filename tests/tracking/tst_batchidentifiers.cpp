/*
 * Tests how batches of identifiers with their times come in, from a text file or from a simulated
 * Opticon collector, and how the search panel leads the user from the options to the confirmation.
 * The reader is called directly with small files; the panel tests build a Host, which answers the
 * panel's questions and opens it at the import option. Fixture, fixed clock and workstation
 * profile are shared by all tests, so each panel test first sets the allowed sources and only then
 * builds its Host.
 */
#include "tracking/CheckInFixture.h"

#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "devices/modOpticon.h"
#include "platform/Clock.h"
#include "tracking/modBatchIdentifiers.h"
#include "tracking/ui/wRecordSearch.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsOptionsBatchCheckInOut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A collector that counts how often it was opened.
struct CountingCollector : clsOpticonSimulator
{
    int inits = 0;
    // Counts before calling the simulator, so an attempt that finds no collector counts too.
    // collectorFrames therefore sets the counter back to 0 before each part it measures.
    int csp2InitEx(int comPort) override
    {
        ++inits;
        return clsOpticonSimulator::csp2InitEx(comPort);
    }
};

// Writes a batch as "A1|2026-05-04 09:05;A2|..." so that order, duplicates and times are compared
// in one go. The list counts from 1. Seconds are dropped: a scan at 08:01:02 appears as 08:01.
QString listed(const clsTokenValuePairList& ids)
{
    QStringList out;
    for (int i = 1; i <= ids.getNumberOfTokenValuePairs(); ++i)
        out << ids.getTokenAtIndex(i) + QLatin1Char('|')
                   + ids.getValueAtIndex(i).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return out.join(QLatin1Char(';'));
}
} // namespace

// Batches of identifiers: the file reader and the search panel's batch frames.
class tst_BatchIdentifiers : public QObject
{
    Q_OBJECT
public:
    // Runs before the application and the test object exist, and so also before the member m_f is
    // constructed.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void cleanup();
    void readFile_data();
    void readFile();
    void importOptionNamesTheAllowedSources_data();
    void importOptionNamesTheAllowedSources();
    void fileFrames();
    void collectorFrames();

private:
    // Stands in for the screen that normally holds the panel. The slots capture this, so a Host
    // has to stay where it was built.
    struct Host {
        wRecordSearch panel;
        std::shared_ptr<clsAdminResCardSource> group;
        bool nextEnabled = false;
        explicit Host(CheckInFixture& f) : group(f.group)
        {
            // Connected before initializeControl, so that questions the panel asks while it sets
            // itself up already get an answer.
            QObject::connect(&panel, &wRecordSearch::eveGetCardSource, [this](auto& cs) { cs = group; });
            // With this action the frames speak of marking tardy, which the titles and
            // descriptions in fileFrames check.
            QObject::connect(&panel, &wRecordSearch::eveGetAction, [](int& a) { a = 16; });
            QObject::connect(&panel, &wRecordSearch::eveSetNextButton,
                             [this](bool, bool e, const QString&) { nextEnabled = e; });
            panel.initializeControl(QStringLiteral("Badge"), false, false, false, false, false, true, true);
            panel.show();
            // Leaves the panel on its options with the import chosen, so the first
            // NextButtonClicked of a test enters the batch frames.
            panel.cmdMoreOptions->click();
            panel.optImportRecords->setChecked(true);
        }
    };
    void allowSources(bool file, bool device);

    CheckInFixture m_f;
    QTemporaryDir m_dir;
};

void tst_BatchIdentifiers::initTestCase()
{
    // This is the time given to identifiers that come without a usable date, and the day given to
    // a time that stands alone.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    QString reason;
    QVERIFY2(m_f.create({QStringLiteral("S1|Ann|Abbott|0|0")}, &reason), qPrintable(reason));
}

// Runs after every test and data row and takes the simulated collector away, so that it cannot
// answer in the next one.
void tst_BatchIdentifiers::cleanup() { modOpticon::setLibrary(nullptr); }

// Changes the workstation profile in place, and the setting stays until the next call. Both flags
// are therefore always set together.
void tst_BatchIdentifiers::allowSources(bool file, bool device)
{
    auto& options = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance().getBatchAttendanceOptions();
    options.setAllowLoadScansFromFile(file);
    options.setAllowLoadScansFromDevice(device);
}

void tst_BatchIdentifiers::readFile_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // The fixed clock of initTestCase in the format of listed; the two must be changed together.
    const QString now = QStringLiteral("2026-05-04 09:05");
    // A lone CR ends a line just as CRLF and LF do, and a line of spaces counts as blank, which
    // leaves three identifiers.
    QTest::newRow("identifier only, CR and CRLF, blanks skipped")
        << "en_US" << QByteArray("A1\r\n   \r\nA2\rA3\n\n") << QStringLiteral("A1|%1;A2|%1;A3|%1").arg(now);
    // Fields after the identifier are tried from left to right: "Ann" is no date, the next field
    // is, and 2026-01-01 is no longer looked at. The second line shows that spaces around fields
    // are ignored and that a space may replace the T.
    QTest::newRow("ISO date and time, first date field wins")
        << "en_US" << QByteArray("A1,Ann,2026-05-01T08:30:00,2026-01-01\nA2 , not a date , 2026-05-02 07:15\n")
        << "A1|2026-05-01 08:30;A2|2026-05-02 07:15";
    // In en_US 5/3/26 is 3 May. 13/3/26 would need a month 13, so it is not a date and A2 gets the
    // current time instead of being dropped.
    QTest::newRow("short date of en_US, not en_GB's") << "en_US" << QByteArray("A1,5/3/26 8:30 AM\nA2,13/3/26\n")
                                                     << QStringLiteral("A1|2026-05-03 08:30;A2|%1").arg(now);
    // The opposite order: 03/05/2026 is 3 May here, and 5/13/26 fails because 13 would be the
    // month.
    QTest::newRow("short date of en_GB") << "en_GB" << QByteArray("A1,03/05/2026 08:30\nA2,5/13/26\n")
                                         << QStringLiteral("A1|2026-05-03 08:30;A2|%1").arg(now);
    QTest::newRow("a time alone is today") << "en_US" << QByteArray("A1,07:45\n") << "A1|2026-05-04 07:45";
    // An empty field and a field that is no date both fall back to the current time, and the
    // second A1 remains an entry of its own.
    QTest::newRow("duplicates kept, comma without date")
        << "en_US" << QByteArray("A1,\nA1,x\n") << QStringLiteral("A1|%1;A1|%1").arg(now);
    // The identifier is cut to 128 characters, but the date after the 200 Z is still found. The
    // 5000 Y have no line end and give one entry; the part cut off does not turn into another
    // identifier.
    QTest::newRow("over-long identifier and line are cut")
        << "en_US" << QByteArray(200, 'Z') + ",2026-05-01T08:00\n" + QByteArray(5000, 'Y')
        << QStringLiteral("%1|2026-05-01 08:00;%2|%3").arg(QString(128, QLatin1Char('Z')), QString(128, QLatin1Char('Y')), now);
    // A valid date does not save a line that has no identifier.
    QTest::newRow("empty identifier skipped") << "en_US" << QByteArray(",2026-05-01\nB1\n") << QStringLiteral("B1|%1").arg(now);
}

void tst_BatchIdentifiers::readFile()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("ids.txt"));
    QFile file(path);
    // Opened without text mode, so the CR and LF bytes of the test data reach the file unchanged
    // on every platform. Every row reuses the file name, hence the truncation.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // Time and locale are passed in, so the result does not depend on the settings of the machine.
    const auto ids = modBatchIdentifiers::readBatchFile(path, Clock::currentDateTime(), QLocale(locale));
    QCOMPARE(listed(*ids), expected);
}

void tst_BatchIdentifiers::importOptionNamesTheAllowedSources_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("description");
    QTest::newRow("file") << true << false << "Import records from a file"
                          << "Use this option to load a list of IDs from a file.";
    QTest::newRow("device") << false << true << "Import records from a device"
                            << "Use this option to load a list of IDs from a device's memory.";
    QTest::newRow("both") << true << true << "Import records from a file or device"
                          << "Use this option to load a list of IDs from a file or from a device's memory.";
    QTest::newRow("neither") << false << false << QString() << QString();
}

void tst_BatchIdentifiers::importOptionNamesTheAllowedSources()
{
    QFETCH(bool, file);
    QFETCH(bool, device);
    allowSources(file, device);
    // Built after allowSources, so that the panel sets up its texts for the sources of this row.
    Host h(m_f);
    // QTEST compares with the named column of the current data row, so the two text columns need
    // no QFETCH.
    QTEST(h.panel.lblImportRecords->text(), "option");
    QTEST(h.panel.lblImportDesc->text(), "description");
}

// Both sources allowed: the source frame, the file frame's checks, the confirmation and back.
void tst_BatchIdentifiers::fileFrames()
{
    allowSources(true, true);
    MessageCapture messages;
    Host h(m_f);
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchSource));
    QCOMPARE(h.panel.lblBatchCheckInOutStyleTitle->text(), QStringLiteral("Import Records For Mark Tardy"));
    QVERIFY(h.panel.optBatchLoadFromFile->isChecked());
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchFile));
    QCOMPARE(h.panel.lblBatchCheckInOutBrowseDesc->text(),
             QStringLiteral("Select the file that contains a list of ID numbers to be marked tardy."));
    // The file name is still empty: the panel shows a message and stays on its frame. The same
    // holds for the missing file below.
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchFile));
    QVERIFY(messages.prompts.last().startsWith(QStringLiteral("No file specified.")));
    h.panel.txtBatchFile->setText(m_dir.filePath(QStringLiteral("missing.txt")));
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchFile));
    QVERIFY(messages.prompts.last().contains(QStringLiteral("not found")));

    const QString path = m_dir.filePath(QStringLiteral("batch.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // S9 is not in the company, which has only S1, and is still listed: the confirmation shows
    // what the file holds, not which records exist. The blank line gives no entry.
    file.write("S1,2026-05-04T08:00\n\nS9\n");
    file.close();
    h.panel.txtBatchFile->setText(path);
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
    QVERIFY(h.panel.isLastFrameActive());
    QVERIFY(h.nextEnabled);
    QCOMPARE(h.panel.lblConfirmBatchCheckInOutTitle->text(), QStringLiteral("Confirm Records To Mark Tardy"));
    QCOMPARE(h.panel.getBatchIDs().getTokens(false), (QStringList{QStringLiteral("S1"), QStringLiteral("S9")}));
    const QStringList lines = h.panel.txtBatchFileContents->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Compares the identifier and the two tabs after it, and leaves the rest of the line open.
    QVERIFY(lines.first().startsWith(QStringLiteral("S1\t\t")));
    // Back keeps the file name; forward again reads the file again.
    h.panel.BackButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchFile));
    QCOMPARE(h.panel.txtBatchFile->text(), path);
    // The same file now holds only blanks. An empty result on the way forward proves that the
    // panel did not reuse the batch it read before.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\n  \n");
    file.close();
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.lblBatchFileRecordCount->text(), QStringLiteral("No IDs were retrieved."));
    // isVisibleTo asks whether the box itself is hidden within the panel, whatever the state of
    // the window.
    QVERIFY(!h.panel.txtBatchFileContents->isVisibleTo(&h.panel));
    QVERIFY(!h.nextEnabled);
    // Three steps lead back to the options: from the confirmation to the file, to the source, and
    // out of the batch frames.
    h.panel.BackButtonClicked();
    h.panel.BackButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchSource));
    h.panel.BackButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmOptions));
}

// The collector: switched off it keeps the panel on the source frame; on, its scans are the
// batch, read over the connection the source frame opened (one open per batch), and its memory
// is left as it was.
void tst_BatchIdentifiers::collectorFrames()
{
    allowSources(true, true);
    auto collector = std::make_shared<CountingCollector>();
    // The library is there but finds no collector, so Next has to end in one message without
    // leaving the source frame.
    collector->present = false;
    modOpticon::setLibrary(collector);
    MessageCapture messages;
    Host h(m_f);
    h.panel.NextButtonClicked();
    h.panel.optBatchLoadFromDevice->setChecked(true);
    QVERIFY(h.panel.isImportingFromDevice());
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchSource));
    QCOMPARE(messages.count(QStringLiteral("No Opticon scanner has been detected.")), 1);

    collector->present = true;
    // S1 was scanned twice, at 08:01:02 and 08:04, with S2 between. All three scans must arrive in
    // this order, so the panel may neither merge nor sort them.
    collector->packets = {clsOpticonSimulator::packet(QStringLiteral("S1"), QDateTime(QDate(2026, 5, 4), QTime(8, 1, 2))),
                          clsOpticonSimulator::packet(QStringLiteral("S2"), QDateTime(QDate(2026, 5, 4), QTime(8, 3, 0))),
                          clsOpticonSimulator::packet(QStringLiteral("S1"), QDateTime(QDate(2026, 5, 4), QTime(8, 4, 0)))};
    // Forgets the failed attempt above. The single open expected below then covers both the
    // detection and the reading.
    collector->inits = 0;
    h.panel.NextButtonClicked();
    QCOMPARE(h.panel.getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
    QCOMPARE(collector->inits, 1);
    QCOMPARE(listed(h.panel.getBatchIDs()), QStringLiteral("S1|2026-05-04 08:01;S2|2026-05-04 08:03;S1|2026-05-04 08:04"));
    QCOMPARE(h.panel.lblBatchFileRecordCount->text(), QStringLiteral("Found 3 records"));
    QCOMPARE(collector->clears, 0);

    // The collector as the only source: no source frame, the read opens it once.
    allowSources(false, true);
    collector->inits = 0;
    // A new panel is needed because the first one was set up while both sources were allowed.
    Host only(m_f);
    only.panel.NextButtonClicked();
    QCOMPARE(only.panel.getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
    QCOMPARE(collector->inits, 1);
    // The same three scans come a second time, which works only because the first read left them
    // in the collector.
    QCOMPARE(only.panel.getBatchIDs().getNumberOfTokenValuePairs(), 3);
}

QTEST_MAIN(tst_BatchIdentifiers)
#include "tst_batchidentifiers.moc"
