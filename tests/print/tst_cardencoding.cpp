// Encoding a card while it prints: record XML and command-result XML, the card encoder's replies
// and the operator's answers, an outside encoder program, and the command texts a card printer's
// driver takes from the printed page.
#include "common/BadgeRecords.h"
#include "common/CardModules.h"
#include "common/LabelSheet.h"
#include "common/PdfOutput.h"
#include "common/TestEnvironment.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/modXML.h"
#include "devices/clsCardEncoderSimulator.h"
#include "devices/modIntegratedChip.h"
#include "devices/modQuendelEncoder.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsChipData.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsPrinterSettings.h"
#include "document/clsTrackData.h"
#include "print/clsPdfPrintTarget.h"
#include "print/clsPrintEngine.h"
#include "print/modRFID.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Looks at the database file from a separate process, so it sees what was really saved and not
// what the program still holds in memory. Columns come joined by "|", and an empty last column
// leaves a bar at the end.
QString sqlite(const QString& path, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Builds an encoder's reply. The updates go in as ready XML, and so does the message, so neither
// is escaped here. Both are filled in by one arg call, so a percent sign in the message is not
// taken for the next marker.
QString reply(int code, const QString& updates = {}, const QString& message = {})
{
    return QStringLiteral("<commandresult><resultcode>%1</resultcode><errormessage>%2</errormessage>%3</commandresult>")
        .arg(code)
        .arg(message, updates);
}
} // namespace

class tst_CardEncoding : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before the application object exists, so the folders are in place from
    // the start.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordXmlAndColumnUpdates();
    void encoderReplies_data();
    void encoderReplies();
    void outsideProgramTakesTheDataAsOneArgument_data();
    void outsideProgramTakesTheDataAsOneArgument();
    void commandTextsOnTheCardPrinterPage();
    void encodedCardsAllStayInOnePdf();
    void stripeOfType15GoesToTheEncoder();
    void rfidByPrinterType();

private:
    // Opened once and shared between tests. encoderReplies opens records of its own instead,
    // because its rows write to the database.
    BadgeRecords m_records;
    // The same object that is handed to modCardEncoder, kept here so that tests can script its
    // replies and look at the calls it received.
    std::shared_ptr<clsCardEncoderSimulator> m_encoder;
    // Each message shown since the test began, as "title: prompt".
    QStringList m_prompts;
    // The button the operator is taken to press, for whatever message comes up.
    int m_answer = modCLShare::vbYes;
    QTemporaryDir m_dir;
};

void tst_CardEncoding::initTestCase()
{
    QString reason;
    QVERIFY2(m_records.open(LabelSheet::people(3), &reason), qPrintable(reason));
    // This and the encoding steps are installed once for the whole run; cleanup does not take them
    // out.
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    modRFID::installEncodingSteps();
}

// Runs before each test and before each data row. A new simulator means that the recorded calls
// start empty, so tests can compare complete lists.
void tst_CardEncoding::init()
{
    m_encoder = std::make_shared<clsCardEncoderSimulator>();
    modCardEncoder::setEncoder(m_encoder);
    m_prompts.clear();
    m_answer = modCLShare::vbYes;
    // The answer is read when a message comes up, not when the function is installed, so a test
    // can still change m_answer after init.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString& title) {
        m_prompts << title + QStringLiteral(": ") + prompt;
        return m_answer;
    });
    // The records are shared, so the position an earlier test left behind must not carry over.
    m_records.session.getRecordset()->moveToFirstRecord();
}

// Also runs after a failed test. The message function holds a pointer to this object and must not
// stay installed beyond it.
void tst_CardEncoding::cleanup()
{
    modCLShare::setMessageAnswerer({});
    modCardEncoder::setEncoder(nullptr);
}

// Covers both directions of the exchange: the record as XML for the encoder, and the encoder's
// reply with the column updates it asks for.
void tst_CardEncoding::recordXmlAndColumnUpdates()
{
    auto* records = m_records.session.getRecordset().get();
    // Text columns only: the number and the picture stay out; an empty value has no text.
    QCOMPARE(modXML::getRecordValuesXml(records),
             QStringLiteral("<recordvalues><databasecolumn columnname=\"FirstName\">First1</databasecolumn>"
                            "<databasecolumn columnname=\"LastName\">Last1</databasecolumn>"
                            "<databasecolumn columnname=\"PhotoPath\"/></recordvalues>"));
    // Without a recordset the result is empty text, not an empty XML element.
    QCOMPARE(modXML::getRecordValuesXml(nullptr), QString());

    // Unnamed updates are skipped; alone they save nothing.
    const auto unnamed = modXML::readCommandResult(
        reply(0, QStringLiteral("<dbcolumnupdate>x</dbcolumnupdate><dbcolumnupdate columnname=\"\">y</dbcolumnupdate>")));
    // The first update has no column name and the second an empty one. The reply still counts as
    // readable; there is just nothing to apply, hence the 0 below.
    QVERIFY(unnamed.wellFormed);
    QCOMPARE(modXML::applyColumnUpdates(records, unnamed), 0);
    QCOMPARE(modXML::applyColumnUpdates(nullptr, modXML::readCommandResult(reply(0, QStringLiteral(
                                                      "<dbcolumnupdate columnname=\"LastName\">z</dbcolumnupdate>")))),
             0);
    // Asks the database file itself, so a value saved by mistake would be found.
    QCOMPARE(sqlite(m_records.db.sqlitePath(), QStringLiteral("SELECT LastName FROM Attendees WHERE ID=1")),
             QStringLiteral("Last1"));

    // The five children are read; a reply that does not parse, or lacks the root or the code, is not an answer.
    const auto full = modXML::readCommandResult(QStringLiteral(
        "<commandresult><command>4</command><resultcode>-5</resultcode><errormessage>No</errormessage>"
        "<resulttext>CardID</resulttext><other/></commandresult>"));
    // The element <other/> is not one the reader knows, and it must not spoil the reply. A
    // negative code is valid.
    QVERIFY(full.wellFormed);
    QCOMPARE(full.resultCode, -5);
    QCOMPARE(full.command, QStringLiteral("4"));
    QCOMPARE(full.errorMessage, QStringLiteral("No"));
    QCOMPARE(full.resultText, QStringLiteral("CardID"));
    for (const QString& bad : {QString(), QStringLiteral("OK"), QStringLiteral("<commandresult><resultcode>0"),
                               QStringLiteral("<commandresult/>"), QStringLiteral("<reply><resultcode>0</resultcode></reply>"),
                               QStringLiteral("<commandresult><resultcode>zero</resultcode></commandresult>")})
        QVERIFY2(!modXML::readCommandResult(bad).wellFormed, qPrintable(bad));
}

// A row gives the encoder's reply, the two flags of encodeChip and the operator's button, then
// what must follow: the return value, a piece of the message, the encoder operations in order and
// the stored record. An empty prompt means that no message may appear.
void tst_CardEncoding::encoderReplies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("standAlone");
    QTest::addColumn<bool>("lastStep");
    QTest::addColumn<int>("answerGiven");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("row");
    const QString updates = QStringLiteral("<dbcolumnupdate columnname=\"FirstName\">Ann</dbcolumnupdate>"
                                           "<dbcolumnupdate columnname=\"PhotoPath\">/p/1.jpg</dbcolumnupdate>");
    const QStringList encode{"encodeCard"};
    const QStringList encodeEnd{"encodeCard", "endEncoding"};
    // PhotoPath is empty at first, which leaves the bar at the end.
    const QString unchanged = QStringLiteral("First1|Last1|");
    // Success brings no message. The encoder is not told to end, as this is not a stand-alone run.
    QTest::newRow("success writes two columns") << reply(0, updates) << false << true << 0 << true << QString() << encode
                                                << "Ann|Last1|/p/1.jpg";
    // With Yes the card counts as encoded in spite of the error, and the encoder's session stays
    // open. The question is about encoding because more steps follow.
    QTest::newRow("code 5 on set 1, Yes") << reply(5, {}, "Jam") << false << false << int(modCLShare::vbYes) << true
                                          << "Encoding Error: The following error occurred during the encoding process:"
                                             "\r\n\r\nJam\r\n\r\nDo you want to continue encoding?"
                                          << encode << unchanged;
    // No turns the same error into a failure and also ends the encoder's session.
    QTest::newRow("code 5 on set 1, No") << reply(5, {}, "Jam") << false << false << int(modCLShare::vbNo) << false
                                         << "Do you want to continue encoding?" << encodeEnd << unchanged;
    // On the last step there is no encoding left to continue, so the question is about printing.
    QTest::newRow("code 5 on the last step, Yes") << reply(5, {}, "Jam") << false << true << int(modCLShare::vbYes)
                                                  << true << "Do you want to continue printing?" << encode << unchanged;
    // Updates are written whatever the result code says, so a failed card can still change its
    // record.
    QTest::newRow("failure still writes its updates") << reply(3, updates, "Bad") << false << true
                                                      << int(modCLShare::vbNo) << false << "Bad" << encodeEnd
                                                      << "Ann|Last1|/p/1.jpg";
    // Nothing is left to continue, so the error is shown without a question and the result is a
    // failure. The 0 as answer is no button's value and must make no difference.
    QTest::newRow("stand-alone last step fails") << reply(5, {}, "Jam") << true << true << 0 << false
                                                 << "Encoding Error: The following error occurred during the encoding "
                                                    "process:\r\n\r\nJam"
                                                 << encodeEnd << unchanged;
    QTest::newRow("stand-alone not last asks") << reply(5, {}, "Jam") << true << false << int(modCLShare::vbYes) << true
                                               << "Do you want to continue encoding?" << encode << unchanged;
    // A stand-alone run closes the encoder's session after its last step, even when all went well.
    QTest::newRow("stand-alone last step ends") << reply(0) << true << true << 0 << true << QString() << encodeEnd
                                                << unchanged;
    // No reply at all is handled as an error, with the same question to the operator.
    QTest::newRow("empty reply fails") << QString() << false << true << int(modCLShare::vbNo) << false
                                       << "Do you want to continue printing?" << encodeEnd << unchanged;
    // A 0 can be seen in the text, but the XML is cut off, so it must not pass for success.
    QTest::newRow("malformed reply fails") << "<commandresult><resultcode>0" << false << true << int(modCLShare::vbNo)
                                           << false << "could not be read" << encodeEnd << unchanged;
    // The missing code makes it a failure, yet the message in the reply is still the one shown.
    QTest::newRow("code-less reply fails") << "<commandresult><errormessage>?</errormessage></commandresult>" << false
                                           << true << int(modCLShare::vbNo) << false << "?" << encodeEnd << unchanged;
    // The word "broken" is not a reply but a sign to the test to disable the simulator. No
    // endEncoding is expected after such a failure.
    QTest::newRow("no component") << "broken" << false << true << 0 << false
                                  << "Encoder Error / Not Installed: An error occured while accessing the encoder module."
                                  << encode << unchanged;
}

void tst_CardEncoding::encoderReplies()
{
    QFETCH(QString, answer);
    QFETCH(bool, standAlone);
    QFETCH(bool, lastStep);
    QFETCH(int, answerGiven);
    QFETCH(bool, result);
    QFETCH(QString, prompt);
    QFETCH(QStringList, operations);
    QFETCH(QString, row);
    // A record of its own for each row.
    BadgeRecords records;
    // A database with a single record, made anew because some rows change it. The query at the end
    // can therefore do without a WHERE.
    QVERIFY(records.open(LabelSheet::people(1)));
    if (answer == QLatin1String("broken"))
        m_encoder->setBroken(true);
    else
        m_encoder->scriptReplies(QStringLiteral("encodeCard"), {answer});
    // Set after init, which had put it back to Yes.
    m_answer = answerGiven;
    clsPrinterSettings printer;
    printer.setPrinterName(QStringLiteral("Card Printer"));
    printer.setPrinterType(modPrinterKinds::ptZebraCard);
    printer.SetEncoderMovementPause(2);

    QCOMPARE(modQuendelEncoder::encodeChip(QStringLiteral("cfg"), &printer, standAlone, lastStep,
                                           records.session.getRecordset().get()),
             result);
    QCOMPARE(m_encoder->operations(), operations);
    // Taking the first call is possible here because the comparison above has already shown that
    // there is one.
    const auto call = m_encoder->calls().first();
    // Configuration and printer name come first; the fifth argument carries the stand-alone flag
    // as "1" or "0".
    QCOMPARE(call.arguments.mid(0, 5), (QStringList{"cfg", "Card Printer", "0", "0", standAlone ? "1" : "0"}));
    // The sixth argument is the record as XML, in the form recordXmlAndColumnUpdates checks.
    QVERIFY(call.arguments.at(5).contains(QStringLiteral(">Last1</databasecolumn>")));
    // The movement pause set on the printer above, passed on as text.
    QCOMPARE(call.arguments.at(6), QStringLiteral("2"));
    if (prompt.isEmpty()) {
        QVERIFY2(m_prompts.isEmpty(), qPrintable(m_prompts.join('\n')));
    } else {
        // Exactly one message, so an error must not be reported twice. The expected text is just a
        // part of it.
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY2(m_prompts.first().contains(prompt), qPrintable(m_prompts.first()));
    }
    // Read from the file by another process, so an update has to be saved and not merely set in
    // the recordset.
    QCOMPARE(sqlite(records.db.sqlitePath(), QStringLiteral("SELECT FirstName, LastName, PhotoPath FROM Attendees")),
             row);
}

// The data is chosen to go wrong if a shell or a splitting step came between: blanks, quotes, a
// separator and command substitutions. In the last row the program itself reports an error.
void tst_CardEncoding::outsideProgramTakesTheDataAsOneArgument_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("blanks") << "Ann  O'Brien 42" << 0;
    QTest::newRow("quotes") << "\"a\" 'b'" << 0;
    QTest::newRow("separator") << "x; touch SHOULD_NOT_EXIST" << 0;
    QTest::newRow("substitution") << "$(touch SHOULD_NOT_EXIST) `id`" << 0;
    QTest::newRow("error exit fails the card") << "123" << 3;
}

// A small shell script stands in for the encoder and writes down how many arguments it got and
// what they were.
void tst_CardEncoding::outsideProgramTakesTheDataAsOneArgument()
{
    QFETCH(QString, data);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    const QString stub = dir.filePath(QStringLiteral("encoder"));
    QFile script(stub);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first line written is the argument count, then one line in brackets for each argument:
    // for the data 123 the file holds "1" and "[123]". The format marks %s are left alone by arg,
    // which replaces numbered markers only.
    script.write(QStringLiteral("#!/bin/sh\ncd '%1'\nprintf '%s\\n' \"$#\" > '%2'\nfor a in \"$@\"; do printf '[%s]\\n' "
                                "\"$a\" >> '%2'; done\nexit %3\n")
                     .arg(dir.path(), out)
                     .arg(exitCode)
                     .toUtf8());
    // The text must reach the disk before the script runs, and Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    // A newly written file is not executable, so the right to run it has to be added.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    clsChipData set;
    set.setEncodeChip(true);
    set.setEncodingMethod(clsChipData::emExternal);
    set.setEncoder(stub);
    clsDrawContext context;
    context.setDrawMode(clsDrawContext::dmPrint);
    context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    // The exit code decides: 0 is success, and the 3 of the last row fails the card.
    QCOMPARE(modIntegratedChip::encodeChipData(context, set, data, true), exitCode == 0);
    QFile args(out);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // A count of 1 shows that the data was not split. The two blanks in "Ann  O'Brien 42" must
    // arrive as two.
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("1\n[%1]\n").arg(data));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("SHOULD_NOT_EXIST"))));
    // This holds for the row with exit code 3 as well: a program that ran and failed brings no
    // message, unlike one that cannot start.
    QVERIFY(m_prompts.isEmpty());

    // A program that cannot be started says so.
    set.setEncoder(dir.filePath(QStringLiteral("missing")));
    QVERIFY(!modIntegratedChip::encodeChipData(context, set, data, true));
    QCOMPARE(m_prompts.size(), 1);
    QVERIFY2(m_prompts.first().contains(QStringLiteral("Unable to launch 'Encoding Chip...'")),
             qPrintable(m_prompts.first()));
}

// Prints one card twice: first with valid data, where the commands are looked for in the page
// text, then with a track value that must be refused.
void tst_CardEncoding::commandTextsOnTheCardPrinterPage()
{
    // Printer type 13 takes the tracks and the chip's pass-through command as drawn text.
    const QString pdf = m_dir.filePath(QStringLiteral("type13.pdf"));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    // Record 2 alone, hence First2, Last2 and the ID 2 in the texts below.
    LabelSheet::link(document, m_records, QStringLiteral("2"));
    const auto modules = document.getIDModules();
    const auto stripe = modules->getMagStripe();
    // For record 2 these become "LAST2" in capitals, "12=2" and "99". Tracks count from 1 and the
    // list from 0, so the loop subtracts one.
    const QStringList texts{"<<LastName>>", "12=<<ID>>", "99"};
    for (int t = 1; t <= 3; ++t) {
        stripe->getTrackData(t)->setTrackEnabled(true);
        CardModules::setText(*stripe->getTrackData(t)->getCompositeField(), texts.at(t - 1));
    }
    const auto chip = modules->getIntegratedChip()->getChipData();
    chip->setEncodeChip(true);
    chip->setEncodingMethod(clsChipData::emPassthrough);
    CardModules::setText(*chip->getDataToEncode(), QStringLiteral("C<<FirstName>>"));
    const auto settings = document.getPrinterSettings();
    settings->setPrinterName(QStringLiteral("DNP"));
    settings->setPrinterType(modPrinterKinds::ptDNPCard);
    // The output goes to a PDF through this object, while name and type remain those of the card
    // printer, so the commands are still made for that type.
    settings->setPrinterObject(std::make_shared<clsPdfPrintTarget>(pdf));

    clsPrintEngine engine;
    QVERIFY2(engine.printPages(&document, 1, 1, 0, false), qPrintable(engine.getFailureText()));
    // In the order drawn: the texts stand on one another at the page origin.
    QProcess reader;
    // With -raw the tool keeps the order in which the page was drawn. Sorting by position would
    // not help, as the texts share one place.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    reader.waitForFinished(60000);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    // Chip first, then the tracks in order; ISO capitals on track 1.
    QVERIFY2(text.contains(QStringLiteral("~?4CFirst2 ~?1LAST2 ~?212=2 ~?399")), qPrintable(text));
    // The commands travel on the page, so the card encoder must not be asked as well.
    QVERIFY(m_encoder->calls().isEmpty());

    // A Custom track whose value would end its command stops the card and sends nothing of it.
    const QString refused = m_dir.filePath(QStringLiteral("refused.pdf"));
    // The same document goes on with another printer type and a file of its own, so text from the
    // first run cannot be mistaken for this one's.
    settings->setPrinterType(modPrinterKinds::ptHIDCard);
    settings->setPrinterObject(std::make_shared<clsPdfPrintTarget>(refused));
    stripe->getTrackData(2)->setEncodingStandard(clsTrackData::esCustom);
    // For record 2 the value is "A?2".
    CardModules::setText(*stripe->getTrackData(2)->getCompositeField(), QStringLiteral("A?<<ID>>"));
    clsPrintEngine second;
    QVERIFY(!second.printPages(&document, 1, 1, 0, false));
    // The message names the track and the character, so the operator can find the value.
    QVERIFY2(second.getFailureText().startsWith(QStringLiteral("Track 2 holds \"?\"")), qPrintable(second.getFailureText()));
    // Track 1 was valid by itself, but its command must not appear either: a card is encoded whole
    // or not at all.
    QVERIFY(!pdfText(refused).contains(QStringLiteral("~1%LAST2?")));
}

// Three cards go through one print run into a single target, and the file must end up holding all
// of them.
void tst_CardEncoding::encodedCardsAllStayInOnePdf()
{
    // A printer takes each encoded card as a job of its own; a file keeps every card, in order.
    const QString pdf = m_dir.filePath(QStringLiteral("three.pdf"));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::link(document, m_records, QStringLiteral("1-3"));
    const auto modules = document.getIDModules();
    modules->getMagStripe()->getTrackData(1)->setTrackEnabled(true);
    CardModules::setText(*modules->getMagStripe()->getTrackData(1)->getCompositeField(), QStringLiteral("<<LastName>>"));
    const auto chip = modules->getIntegratedChip()->getChipData();
    chip->setEncodeChip(true);
    chip->setEncodingMethod(clsChipData::emPassthrough);
    CardModules::setText(*chip->getDataToEncode(), QStringLiteral("C<<FirstName>>"));
    const auto settings = document.getPrinterSettings();
    settings->setPrinterName(QStringLiteral("DNP"));
    settings->setPrinterType(modPrinterKinds::ptDNPCard);
    // One target serves the whole run, so a later card must add to the file and not begin it
    // again.
    settings->setPrinterObject(std::make_shared<clsPdfPrintTarget>(pdf));

    clsPrintEngine engine;
    QVERIFY2(engine.printPages(&document, 1, 3, 0, false), qPrintable(engine.getFailureText()));
    // One page for each card; a file begun anew for each job would hold fewer.
    QCOMPARE(pdfPages(pdf), 3);
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    reader.waitForFinished(60000);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    // The order is fixed within a card, chip before track, and from card to card by record.
    QVERIFY2(text.contains(QStringLiteral("~?4CFirst1 ~?1LAST1 ~?4CFirst2 ~?1LAST2 ~?4CFirst3 ~?1LAST3")), qPrintable(text));
}

// Draws the stripe directly, without the print engine, so the context has to be given the
// document, data, mode, printer type and device by hand.
void tst_CardEncoding::stripeOfType15GoesToTheEncoder()
{
    clsDrawContext context;
    clsDocument document;
    document.getPrinterSettings()->setPrinterName(QStringLiteral("Toppan"));
    document.getPrinterSettings()->setPrinterType(modPrinterKinds::ptToppan);
    context.setDocument(&document);
    context.setDataSet(m_records.dataSet);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.setPrinterType(modPrinterKinds::ptToppan);
    context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    const auto stripe = document.getIDModules()->getMagStripe();
    // Track 2 alone is switched on, so the texts for tracks 1 and 3 are expected to be empty.
    stripe->getTrackData(2)->setTrackEnabled(true);
    CardModules::setText(*stripe->getTrackData(2)->getCompositeField(), QStringLiteral("<<ID>>"));
    QVERIFY(stripe->draw(context));
    QCOMPARE(m_encoder->operations(), QStringList{"encodeMagneticStripe"});
    // The empty tracks go too; the coercivity does not.
    QCOMPARE(m_encoder->calls().first().arguments.mid(0, 5), (QStringList{"", "1", "", "Toppan", "15"}));

    // The encoder's error is shown and stops the card.
    m_encoder->scriptReplies(QStringLiteral("encodeMagneticStripe"), {reply(2, {}, "No stripe")});
    QVERIFY(!stripe->draw(context));
    // One message in total also shows that the successful draw brought none.
    QCOMPARE(m_prompts.size(), 1);
    QVERIFY(m_prompts.first().endsWith(QStringLiteral("No stripe")));

    // A component reached through the printer's own component gets the texts instead.
    QStringList received;
    // Stores the three track texts as they are handed over, in track order.
    const clsMagStripe::TrackReceiver toppan = [&](const QString& a, const QString& b, const QString& c) {
        received = {a, b, c};
    };
    QVERIFY(stripe->draw(context, &toppan));
    QCOMPARE(received, (QStringList{"", "1", ""}));
    // Still the two calls of the earlier draws: with a receiver given, the encoder is left out.
    QCOMPARE(m_encoder->calls().size(), 2);
}

// The printer type alone decides the route here: the same tag is accepted for one card printer and
// refused for another.
void tst_CardEncoding::rfidByPrinterType()
{
    clsDrawContext context;
    clsDocument document;
    const auto settings = document.getPrinterSettings();
    settings->setPrinterName(QStringLiteral("Card"));
    context.setDocument(&document);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    // Card printers 0 and 2 go through the card encoder with the constants 2 and 0.
    settings->setPrinterType(modPrinterKinds::ptUltraMagicard);
    QVERIFY(modRFID::encodeRFID(context, QStringLiteral("TAG1")));
    // The tag and the printer name lead the argument list. The fifth argument is not checked, and
    // the sixth is compared on the next line.
    QCOMPARE(m_encoder->calls().first().arguments.mid(0, 4), (QStringList{"TAG1", "Card", "2", "2"}));
    QCOMPARE(m_encoder->calls().first().arguments.at(5), QStringLiteral("0"));
    // Other card printers have no RFID route.
    settings->setPrinterType(modPrinterKinds::ptHIDCard);
    // The result is false, so a printer without a route cannot pass for a tag that was written.
    QVERIFY(!modRFID::encodeRFID(context, QStringLiteral("TAG1")));
    // The tag's data stands between ^FD and ^FS, which open and close a field in ZPL, with each
    // command on its own line.
    QCOMPARE(modRFID::buildZPL2RFIDCommands(QStringLiteral("ABC123")),
             QStringLiteral("^RS8\r\n^RFW,A\r\n^FDABC123\r\n^FS\r\n"));
    // Empty data still gives the complete sequence, with nothing after ^FD.
    QCOMPARE(modRFID::buildZPL2RFIDCommands(QString()), QStringLiteral("^RS8\r\n^RFW,A\r\n^FD\r\n^FS\r\n"));
}

QTEST_MAIN(tst_CardEncoding)
#include "tst_cardencoding.moc"
