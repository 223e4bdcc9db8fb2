// The printer layer against a private CUPS server: queue names, default, usability, what a queue
// offers with its numbers, the printer family of a driver name and a job with its options.
#include "document/clsPrinterSettings.h"
#include "platform/CupsPrinters.h"
#include "print/modWPD.h"
#include "text/modPrinterKinds.h"

#include "common/CupsTestServer.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QSysInfo>

#include <cups/cups.h>

using namespace modPrinterKinds;

namespace {
using CupsTestServer::run;
QString cupsDir() { return CupsTestServer::folder(); }
bool addQueue(const QString& name, const QString& model)
{
    return CupsTestServer::addQueue(name, model, QStringLiteral(RALLYON_TEST_FIXTURES "/testprinter.ppd.in"));
}
using CupsTestServer::jobAttributes;
} // namespace

class tst_printers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detectFromDriverName_data();
    void detectFromDriverName();
    void capabilityEdges();
    void maskedDeviceAddress_data();
    void maskedDeviceAddress();
    void queueNamesAndDefault();
    void usableAndExactNames();
    void offeredLists();
    void detectFromQueues_data();
    void detectFromQueues();
    void jobWithOptions();
    void printerBlockRoundTrip_data();
    void printerBlockRoundTrip();
    void printerBlockReading_data();
    void printerBlockReading();
    void missingQueueAdoptsCurrentPrinter();
    void paperForPageSize_data();
    void paperForPageSize();
    void autoSelectOnQueue();

private:
    QTemporaryDir m_home;
    bool m_server = false;
};

void tst_printers::initTestCase()
{
    // The user's own default queue (~/.cups/lpoptions) must not decide the default here.
    qputenv("HOME", m_home.path().toUtf8());
    m_server = CupsTestServer::use();
    if (!m_server && CupsTestServer::required())
        QFAIL("The CUPS test server was meant to run and is not there.");
    if (!m_server)
        return;
    QVERIFY(addQueue(QStringLiteral("CardPrinter"), QStringLiteral("Zebra ZXP Series 3 Card Printer")));
    QVERIFY(addQueue(QStringLiteral("Office"), QStringLiteral("Generic Office Laser")));
    QVERIFY(addQueue(QStringLiteral("Stopped"), QStringLiteral("Evolis Primacy")));
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Stopped")});
    run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Office")});
}

void tst_printers::detectFromDriverName_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("type");
    QTest::newRow("zebra with zpl2 model") << "Zebra 220XiIIII (300 dpi)" << int(ptZPL2);
    QTest::newRow("zebra card") << "Zebra P330i Card Printer" << int(ptZebraCard);
    QTest::newRow("eltron card") << "ELTRON P310" << int(ptZebraCard);
    QTest::newRow("begins p310") << "p310i card printer" << int(ptZebraCard);
    QTest::newRow("lp2844-z") << "Zebra LP2844-Z" << int(ptZPL2);
    QTest::newRow("lp2844") << "Zebra LP2844" << int(ptEPL2);
    QTest::newRow("tlp2844") << "TLP2844" << int(ptEPL2);
    QTest::newRow("ruriz") << "Ruriz Color" << int(ptHIDCard);
    QTest::newRow("begins dtc") << "DTC4500e Card Printer" << int(ptHIDCard);
    QTest::newRow("exact pro card") << "Pro Card Printer" << int(ptHIDCard);
    QTest::newRow("longer pro card") << "My Pro Card Printer" << int(ptUnrecognised);
    QTest::newRow("smartdriver") << "SmartDriver" << int(ptDatacard);
    QTest::newRow("longer smartdriver") << "SmartDriver 2" << int(ptUnrecognised);
    QTest::newRow("matica") << "MATICA CHICA" << int(ptMaticaCard);
    QTest::newRow("evolis") << "Evolis Primacy" << int(ptGenericCard);
    QTest::newRow("magicard") << "Magicard Enduro" << int(ptUltraMagicard);
    QTest::newRow("nisca") << "Nisca PR5350" << int(ptNiscaCard);
    QTest::newRow("javelin") << "j420i" << int(ptJavelinCard);
    QTest::newRow("vds cx before dnp") << "VDS CX-330" << int(ptEDISecureCard);
    QTest::newRow("dnp") << "DNP CX-210" << int(ptDNPCard);
    QTest::newRow("IDP upper") << "IDP Smart-51" << int(ptIDPCard);
    QTest::newRow("idp mixed") << "Idp Smart-51" << int(ptUnrecognised);
    QTest::newRow("TOPPAN upper") << "TOPPAN CP500" << int(ptToppan);
    QTest::newRow("toppan mixed") << "Toppan CP500" << int(ptUnrecognised);
    QTest::newRow("office") << "HP LaserJet 4" << int(ptUnrecognised);
    QTest::newRow("empty") << "" << int(ptUnrecognised);
}

void tst_printers::detectFromDriverName()
{
    QFETCH(QString, driver);
    QFETCH(int, type);
    QCOMPARE(detectPrinterType(driver), type);
}

void tst_printers::capabilityEdges()
{
    QVERIFY(supportsRFIDEncoding(ptZPL2));
    QVERIFY(!requiresJobPerCardForRFID(ptZPL2));
    QVERIFY(!isThermalPrinterType(ptGenericCard));
    QVERIFY(!isThermalPrinterType(ptNoPrinter));
    QCOMPARE(getCapabilities(ptUnrecognised), unsigned(pcNone));
    QCOMPARE(getCaption(ptUnrecognised), QStringLiteral("Windows Compatible Printer"));
    QCOMPARE(modWPD::wpdDetectPrinterType(static_cast<const infPrintTarget*>(nullptr)), int(ptNoPrinter));
}

void tst_printers::maskedDeviceAddress_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("shown");
    QTest::newRow("password") << "smb://joe:secret@server/printer" << "smb://joe:*****@server/printer";
    QTest::newRow("user only") << "ipp://joe@server/printers/a" << "ipp://joe@server/printers/a";
    QTest::newRow("file") << "file:///tmp/out" << "file:///tmp/out";
}

void tst_printers::maskedDeviceAddress()
{
    QFETCH(QString, uri);
    QFETCH(QString, shown);
    QCOMPARE(CupsPrinters::maskUri(uri), shown);
}

void tst_printers::queueNamesAndDefault()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    QStringList names;
    QVERIFY(CupsPrinters::getPrinterNames(names));
    for (const char* n : {"CardPrinter", "Office", "Stopped"})
        QVERIFY2(names.contains(QLatin1String(n)), n);
    QCOMPARE(modWPD::wpdGetPrinterNames(), names);
    QVERIFY(modWPD::arePrintersInstalled());
    // lpstat agrees on the default.
    QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-d")}).contains(QLatin1String("destination: Office")));
    QCOMPARE(CupsPrinters::getDefaultPrinterName(), QStringLiteral("Office"));
    QCOMPARE(modWPD::wpdGetDefaultPrinterName(), QStringLiteral("Office"));
    QCOMPARE(CupsPrinters::getDeviceUri(QStringLiteral("Office")),
             QStringLiteral("file://") + cupsDir() + QStringLiteral("/out/Office"));
}

void tst_printers::usableAndExactNames()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    QVERIFY(modWPD::wpdIsNamedPrinterConnected(QStringLiteral("CardPrinter")));
    QVERIFY(CupsPrinters::exists(QStringLiteral("Stopped")));
    QVERIFY(!modWPD::wpdIsNamedPrinterConnected(QStringLiteral("Stopped")));
    QVERIFY(!CupsPrinters::exists(QStringLiteral("cardprinter")));
    QVERIFY(!modWPD::wpdIsNamedPrinterConnected(QStringLiteral("cardprinter")));
    QVERIFY(!modWPD::wpdIsNamedPrinterConnected(QString()));
    QVERIFY(CupsPrinters::getMakeAndModel(QStringLiteral("CARDPRINTER")).isEmpty());
}

void tst_printers::offeredLists()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    const QString q = QStringLiteral("CardPrinter");
    QList<CupsPrinters::Paper> papers;
    QVERIFY(CupsPrinters::getPapers(q, papers));
    QMap<int, CupsPrinters::Paper> byNumber;
    for (const auto& p : papers)
        byNumber.insert(p.number, p);
    // Letter 1 and A4 9 by the standard table, the card size from the user range.
    QCOMPARE(byNumber.size(), 3);
    QVERIFY(byNumber.contains(1));
    QVERIFY(byNumber.contains(9));
    QVERIFY(byNumber.contains(CupsPrinters::paperUser));
    QCOMPARE(qRound(byNumber[1].width), 8500);
    QCOMPARE(qRound(byNumber[1].height), 11000);
    QCOMPARE(qRound(byNumber[1].left), 250);  // 18 points
    QCOMPARE(qRound(byNumber[1].top), 500);   // 36 points
    QCOMPARE(qRound(byNumber[CupsPrinters::paperUser].width), 3375);
    QCOMPARE(qRound(byNumber[CupsPrinters::paperUser].left), 0);

    QList<CupsPrinters::Choice> trays;
    QVERIFY(CupsPrinters::getTrays(q, trays));
    QMap<QString, int> trayNumbers;
    for (const auto& c : trays)
        trayNumbers.insert(c.keyword, c.number);
    QCOMPARE(trayNumbers.value(QStringLiteral("auto")), int(CupsPrinters::binAuto));
    QCOMPARE(trayNumbers.value(QStringLiteral("top")), int(CupsPrinters::binUpper));
    QCOMPARE(trayNumbers.value(QStringLiteral("manual")), int(CupsPrinters::binManual));
    QCOMPARE(trayNumbers.value(QStringLiteral("hopper-9")), int(CupsPrinters::binUser));

    QList<CupsPrinters::Choice> types;
    QVERIFY(CupsPrinters::getMediaTypes(q, types));
    QMap<QString, int> typeNumbers;
    for (const auto& c : types)
        typeNumbers.insert(c.keyword, c.number);
    QCOMPARE(typeNumbers.value(QStringLiteral("stationery")), int(CupsPrinters::mediaStandard));
    QCOMPARE(typeNumbers.value(QStringLiteral("transparency")), int(CupsPrinters::mediaTransparency));
    QCOMPARE(typeNumbers.value(QStringLiteral("pvc")), int(CupsPrinters::mediaUser));

    QCOMPARE(CupsPrinters::getResolutions(q), (QList<int>{300, 600}));
    QCOMPARE(CupsPrinters::getDefaultResolution(q), 300);
    QCOMPARE(CupsPrinters::getMaxCopies(q), 50);
    QVERIFY(CupsPrinters::getSupported(q, QStringLiteral("sides")).contains(QLatin1String("two-sided-long-edge")));
    QVERIFY(CupsPrinters::getSupported(q, QStringLiteral("orientation-requested")).contains(QLatin1String("4")));

    // A queue that does not exist offers nothing.
    QVERIFY(!CupsPrinters::getPapers(QStringLiteral("Missing"), papers));
    QVERIFY(papers.isEmpty());
    QVERIFY(!CupsPrinters::getTrays(QStringLiteral("Missing"), trays));
    QCOMPARE(CupsPrinters::getMaxCopies(QStringLiteral("Missing")), 1);
}

void tst_printers::detectFromQueues_data()
{
    detectFromDriverName_data();
}

void tst_printers::detectFromQueues()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    QFETCH(QString, driver);
    QFETCH(int, type);
    if (driver.isEmpty())
        QSKIP("a queue always has a make-and-model");
    const QString queue = QStringLiteral("Detect_") + QString::number(qHash(driver), 16);
    QVERIFY(addQueue(queue, driver));
    QCOMPARE(modWPD::wpdGetPrinterDriverName(queue), driver);
    QCOMPARE(modWPD::wpdDetectPrinterType(queue), type);
    run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
}

void tst_printers::jobWithOptions()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    const QString q = QStringLiteral("CardPrinter");
    const QStringList before = CupsTestServer::queueDefaults(q);
    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("badge.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), QStringLiteral("Front of the badge"));
        writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("Back of the badge"));
    }
    QString error;
    const int job = CupsPrinters::printFile(q, pdf, QStringLiteral("Badge"),
                                            {{QStringLiteral("copies"), QStringLiteral("2")},
                                             {QStringLiteral("media-source"), QStringLiteral("manual")},
                                             {QStringLiteral("sides"), QStringLiteral("two-sided-long-edge")}},
                                            &error);
    QVERIFY2(job > 0, qPrintable(error));
    const QString captured = cupsDir() + QStringLiteral("/out/") + q;
    QTRY_VERIFY_WITH_TIMEOUT(jobAttributes(job).value(QStringLiteral("job-state")) == QLatin1String("completed"),
                             20000);
    const QMap<QString, QString> attributes = jobAttributes(job);
    QCOMPARE(attributes.value(QStringLiteral("copies")), QStringLiteral("2"));
    QCOMPARE(attributes.value(QStringLiteral("media-source")), QStringLiteral("manual"));
    QCOMPARE(attributes.value(QStringLiteral("sides")), QStringLiteral("two-sided-long-edge"));
    QVERIFY(run(QStringLiteral("pdfinfo"), {captured}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    const QString text = run(QStringLiteral("pdftotext"), {captured, QStringLiteral("-")});
    QVERIFY(text.contains(QLatin1String("Front of the badge")));
    QVERIFY(text.contains(QLatin1String("Back of the badge")));
    // The job's options are the job's own: the queue's defaults stay as they were.
    QCOMPARE(CupsTestServer::queueDefaults(q), before);
    QVERIFY(!before.contains(QStringLiteral("media-source=manual")));
}

void tst_printers::printerBlockRoundTrip_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("type");
    QTest::newRow("whole") << 10.0 << 20.0 << int(ptZPL2);
    QTest::newRow("negative, fractional") << -12.5 << 0.25 << int(ptUnrecognised);
    QTest::newRow("windows compatible") << 0.0 << -3.75 << int(ptWindowsCompatible);
}

void tst_printers::printerBlockRoundTrip()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, type);
    clsPrinterSettings written;
    // Label-printer and RFID items come from their own classes later: they must survive as read.
    written.readObject(QStringLiteral("<Printer><PrinterName>Old</PrinterName>"
                                      "<EPL2Settings><Darkness>12</Darkness></EPL2Settings>"
                                      "<ZPL2Settings><PrintSpeed>4</PrintSpeed></ZPL2Settings>"
                                      "<RfidEncoderSettings><Antenna>A2</Antenna></RfidEncoderSettings></Printer>"));
    written.setPrinterName(QStringLiteral("Card Printer"));
    written.setPrinterType(type);
    written.setBinNumber(4);
    written.setPaperTypeNumber(257);
    written.setPaperNumber(9);
    written.setCropMarks(clsPrinterSettings::cmEdge);
    written.setPrintSide(clsPrinterSettings::psBoth);
    written.setCalibration(x, y);
    written.SetEncoderMovementPause(3);
    written.setPrintMode(clsPrinterSettings::pmNative);
    written.setSpoolEachPage(true);
    written.setShowDialogBeforePrint(false);
    written.setDevmode(QStringLiteral("copies=2\nmedia-source=manual"));
    const QString text = written.writeObject();
    for (const char* key : {"PrinterName", "BinNumber", "PaperTypeNumber", "PaperNumber", "CropMarks", "PrintSide",
                            "XCaliberation", "YCaliberation", "EncoderMovementPause", "PrintMode", "SpoolEachPage",
                            "PrinterType", "ShowDialogBeforePrint", "DevMode", "<Darkness>12</Darkness>",
                            "<PrintSpeed>4</PrintSpeed>", "<Antenna>A2</Antenna>"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
    QVERIFY(!text.contains(QLatin1String("XCalibration")));
    QCOMPARE(text.count(QLatin1String("<PrinterName>")), 1);

    clsPrinterSettings read;
    QVERIFY(read.readObject(text));
    QCOMPARE(read.getPrinterName(), QStringLiteral("Card Printer"));
    QCOMPARE(read.getPrinterType(), type);
    QCOMPARE(read.getBinNumber(), 4);
    QCOMPARE(read.getPaperTypeNumber(), 257);
    QCOMPARE(read.getPaperNumber(), 9);
    QCOMPARE(read.getCropMarks(), int(clsPrinterSettings::cmEdge));
    QCOMPARE(read.getPrintSide(), int(clsPrinterSettings::psBoth));
    QCOMPARE(read.getXCalibration(), x);
    QCOMPARE(read.getYCalibration(), y);
    QCOMPARE(read.GetEncoderMovementPause(), 3);
    QCOMPARE(read.getPrintMode(), int(clsPrinterSettings::pmNative));
    QVERIFY(read.getSpoolEachPage());
    QVERIFY(!read.getShowDialogBeforePrint());
    QCOMPARE(read.getDevmode(), written.getDevmode());
    QCOMPARE(read.writeObject(), text);
}

void tst_printers::printerBlockReading_data()
{
    const QString host = QSysInfo::machineHostName();
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<double>("x");
    // The record starts as ZPL2 with paper 5, so that kept values show.
    QTest::newRow("absent keys") << "" << "" << int(ptZPL2) << 5 << false << 0.0;
    QTest::newRow("type 8 keeps the type") << "<PrinterType>8</PrinterType>" << "" << int(ptZPL2) << 5 << false << 0.0;
    QTest::newRow("type -1 is stored") << "<PrinterType>-1</PrinterType>" << "" << -1 << 5 << false << 0.0;
    QTest::newRow("paper 0 keeps the paper") << "<PaperNumber>0</PaperNumber>" << "" << int(ptZPL2) << 5 << false << 0.0;
    QTest::newRow("paper -3 keeps the paper") << "<PaperNumber>-3</PaperNumber>" << "" << int(ptZPL2) << 5 << false
                                              << 0.0;
    QTest::newRow("this computer's UNC name")
        << QStringLiteral("<PrinterName>\\\\%1\\Office</PrinterName>").arg(host.toUpper()) << "Office"
        << int(ptZPL2) << 5 << false << 0.0;
    QTest::newRow("another computer's UNC name")
        << "<PrinterName>\\\\elsewhere\\Office</PrinterName>" << "\\\\elsewhere\\Office" << int(ptZPL2) << 5
        << false << 0.0;
    QTest::newRow("dialog, calibration") << "<ShowDialogBeforePrint>True</ShowDialogBeforePrint>"
                                            "<XCaliberation>-7.5</XCaliberation>"
                                         << "" << int(ptZPL2) << 5 << true << -7.5;
}

void tst_printers::printerBlockReading()
{
    QFETCH(QString, items);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, paper);
    QFETCH(bool, showDialog);
    QFETCH(double, x);
    clsPrinterSettings settings;
    settings.setPrinterType(ptZPL2);
    settings.setPaperNumber(5);
    QVERIFY(settings.readObject(QStringLiteral("<Printer>") + items + QStringLiteral("</Printer>")));
    QCOMPARE(settings.getPrinterName(), name);
    QCOMPARE(settings.getPrinterType(), type);
    QCOMPARE(settings.getPaperNumber(), paper);
    QCOMPARE(settings.getShowDialogBeforePrint(), showDialog);
    QCOMPARE(settings.getXCalibration(), x);
}

void tst_printers::missingQueueAdoptsCurrentPrinter()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("CardPrinter")});
    clsPrinterSettings settings;
    settings.readObject(QStringLiteral("<Printer><PrinterName>Gone</PrinterName><PrinterType>9</PrinterType>"
                                       "<DevMode>copies=2</DevMode></Printer>"));
    settings.synchronizeWithPrinter(false);
    QCOMPARE(settings.getPrinterName(), QStringLiteral("CardPrinter"));
    QCOMPARE(settings.getPrinterType(), int(ptZebraCard));
    QVERIFY(settings.getDevmode().isEmpty());
    // A queue that exists keeps its stored type.
    clsPrinterSettings kept;
    kept.readObject(QStringLiteral("<Printer><PrinterName>Office</PrinterName><PrinterType>9</PrinterType></Printer>"));
    kept.synchronizeWithPrinter(false);
    QCOMPARE(kept.getPrinterName(), QStringLiteral("Office"));
    QCOMPARE(kept.getPrinterType(), int(ptWindowsCompatible));
    run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Office")});
}

void tst_printers::paperForPageSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("paper");
    // Letter 1, A4 9, a card 256 (3375 x 2125).
    QTest::newRow("letter exact") << 8500.0 << 11000.0 << 1 << 1;
    QTest::newRow("within 99") << 8599.0 << 10901.0 << 1 << 1;
    QTest::newRow("100 off is no match") << 8400.0 << 11100.0 << 1 << 0;
    QTest::newRow("landscape swaps") << 11693.0 << 8268.0 << 2 << 9;
    QTest::newRow("card landscape") << 2125.0 << 3375.0 << 2 << 256;
    QTest::newRow("narrower page, same height") << 8000.0 << 11000.0 << 1 << 1;
    QTest::newRow("wider than every paper") << 9000.0 << 11000.0 << 1 << 0;
    QTest::newRow("no height fits") << 3000.0 << 5000.0 << 1 << 0;
}

void tst_printers::paperForPageSize()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, orientation);
    QFETCH(int, paper);
    QList<CupsPrinters::Paper> papers{{QStringLiteral("na_letter_8.5x11in"), 1, 8500, 11000},
                                      {QStringLiteral("iso_a4_210x297mm"), 9, 8268, 11693},
                                      {QStringLiteral("custom_card"), 256, 3375, 2125}};
    QCOMPARE(CupsPrinters::findPaperNumberForSize(papers, width, height, orientation), paper);
    QCOMPARE(CupsPrinters::findPaperNumberForSize({}, width, height, orientation), 0);
}

void tst_printers::autoSelectOnQueue()
{
    if (!m_server)
        QSKIP("no CUPS test server");
    clsPrinterSettings settings;
    settings.setPrinterName(QStringLiteral("CardPrinter"));
    settings.setPaperNumber(1);
    QVERIFY(settings.autoSelectPaper(8268, 11693, 1));
    QCOMPARE(settings.getPaperNumber(), 9);
    // No paper of the queue fits: the current paper is kept and is no match.
    QVERIFY(!settings.autoSelectPaper(20000, 30000, 1));
    QCOMPARE(settings.getPaperNumber(), 9);
}

QTEST_MAIN(tst_printers)
#include "tst_printers.moc"
