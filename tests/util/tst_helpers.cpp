// String, text, device and file helpers.
#include "base/modCLShare.h"
#include "common/TestDatabase.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/session/modMiscUtilitiesRecords.h"
#include "platform/SytronEmpi.h"
#include "data/format/clsOptionsImagePath.h"
#include "util/modBasicFileOperations.h"
#include "util/modFI.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilitiesDevices.h"
#include "util/modMiscUtilitiesFiles.h"
#include "util/modMiscUtilitiesText.h"
#include "util/ui/modStringWindows.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QLineEdit>
#include <QSerialPort>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace modMiscUtilities;

// Qt Test runs each private slot as a test, except initTestCase, init and the slots ending in
// _data, which prepare the others. A _data slot feeds the test of the same name, one run per row.
// The tests share the three members below: init empties the two recordings before each run, while
// m_dir keeps its files until the test object is destroyed, so a file name used by one test is
// still taken in the next.
class tst_Helpers : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application object, so the folders are set
    // before any test or Qt path lookup can run.
    static void initMain() { useTemporaryUserFolders(); }

public slots:
    // QDesktopServices calls the handler by its name through the meta-object system, so this must
    // remain a slot, and renaming it means changing the string in initTestCase too. Recording the
    // URL keeps the test from starting a browser.
    void openUrl(const QUrl& url) { m_opened << url; }

private:
    QList<QUrl> m_opened;
    QStringList m_reported;
    QTemporaryDir m_dir;

    // Returns an empty string when the encoder cannot write the format, so a caller can tell that
    // from a loader that fails. The image is 8 by 6, not square, so swapped width and height would
    // show in the size checks.
    QString writeImage(const QString& name, const char* format)
    {
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        QImageWriter writer(path, format);
        return writer.write(image) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // Only https is redirected to openUrl; other schemes would still go to the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        // Answers each message at once with OK, so a helper that reports a problem cannot block
        // the run waiting for a click. The prompts are kept so that tests can count the reports.
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_reported << prompt;
            return int(modCLShare::vbOK);
        });
    }
    void init()
    {
        m_opened.clear();
        m_reported.clear();
        // The encryptor is global to the program. Without this reset the one set by sytronTrack
        // would still be in place for sytronCommand, whose first checks need none.
        SytronEmpi::setEncryptor(nullptr);
    }

    void textForFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        // The escaped question marks keep the compiler from reading the sequence before the hyphen
        // as a trigraph. The format is three marks, a hyphen and four marks: "1" and "2" fill the
        // first two, the third finds no data, the hyphen is copied and the rest add nothing,
        // giving "12-".
        QTest::newRow("data runs out, literals stay") << "\?\?\?-\?\?\?\?" << "12" << "12-";
        // Each caret uses up one character of the data without writing it, so A and B are dropped
        // and the two marks take C and D.
        QTest::newRow("skips") << "^^??" << "ABCD" << "CD";
        // The format is a backslash and a question mark. The escaped mark is written as it is and
        // takes no data, so the unused X is appended after it.
        QTest::newRow("escaped question mark, data appended") << "\\?" << "X" << "?X";
        QTest::newRow("empty format gives the data") << "" << "123" << "123";
        // The mark takes A, the final backslash has nothing to escape and is written itself, and
        // the unused B follows.
        QTest::newRow("trailing backslash") << "?\\" << "AB" << "A\\B";
        QTest::newRow("empty data") << "??" << "" << "";
    }
    void textForFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, data);
        QTEST(getTextForFormat(format, data), "expected");
    }

    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("xbase");
        QTest::addColumn<int>("integer");
        QTest::newRow("yes with blanks") << " Yes " << true << 9 << "?" << 9;
        // The fallbacks passed below are 9 for the two numbers and "?" for the XBase text, values
        // that no recognised word gives. True is 1 as a bit but -1 as an integer, as in Visual
        // Basic.
        QTest::newRow("TRUE") << "TRUE" << true << 1 << ".T." << -1;
        QTest::newRow("false") << "false" << false << 0 << ".F." << 0;
        // The fallback for parseBoolean is true, so false here shows that it knows the word "no".
        // The other three know only "true" and "false" and return their fallback.
        QTest::newRow("no") << "no" << false << 9 << "?" << 9;
        QTest::newRow("zero is neither") << "0" << true << 9 << "?" << 9;
    }
    void booleans()
    {
        QFETCH(QString, text);
        QTEST(modString::parseBoolean(text, true), "parsed");
        QTEST(modString::parseBooleanToBit(text, 9), "bit");
        QTEST(modString::parseBooleanToXBase(text, "?"), "xbase");
        QTEST(modString::parseBooleanToInteger(text, 9), "integer");
    }

    void textPieces()
    {
        QString head = "h", tail = "t";
        // A text exactly as long as the limit goes whole into head and leaves tail as it was. A
        // longer one is cut, and one shorter than the limit, as below, leaves head untouched.
        modString::splitAtLength("abc", 3, head, tail);
        QCOMPARE(head, "abc");
        QCOMPARE(tail, "t");
        modString::splitAtLength("abcdef", 2, head, tail);
        QCOMPARE(tail, "cdef");
        head = "h";
        modString::splitAtLength("ab", 3, head, tail);
        QCOMPARE(head, "h");

        // Blanks after a comma belong to the entry, an empty entry at the end is dropped, and a
        // text of blanks gives no entries at all.
        QCOMPARE(csvToCollection("a, b,"), (QStringList{"a", " b"}));
        QCOMPARE(csvToCollection("  "), QStringList());
        QCOMPARE(modString::filterNumbers("a1-2 b3"), "123");
        QCOMPARE(variantToText(QVariant()), QString());
        QCOMPARE(variantToText(12.5), "12.5");

        // The limit of 5 counts the characters kept, not the dots: "Depar" plus three dots. The
        // other two parts have 4 and 3 characters and stay whole.
        QCOMPARE(modString::getActionRuleSummary("Department = Sales", "Main", "9-5", 5), "Depar...; Main; 9-5");
        const char ansi[] = "Printer\0junk";
        // The length is only an upper bound. The array holds 13 bytes, so with 255 it is the zero
        // after "Printer" that ends the text; with 3 the bound comes first.
        QCOMPARE(modString::stringFromPointer(ansi, 255), "Printer");
        QCOMPARE(modString::stringFromPointer(ansi, 3), "Pri");
        QCOMPARE(modString::stringFromAnsiPointer(nullptr), QString());
        QCOMPARE(modString::stringFromUnicodePointer(u"Share"), "Share");
        const quint32 value = 0x01020304;
        // The four bytes at the address are read in the machine's own order, so the comparison
        // holds on big-endian and little-endian machines alike. A null address gives 0.
        QCOMPARE(modString::pointerAtAddress(&value), value);
        QCOMPARE(modString::pointerAtAddress(nullptr), 0u);
    }

    void characterCodes()
    {
        QCOMPARE(textToAsciiHexString("AB"), "41 42");
        QCOMPARE(textToAsciiHexString("\n"), "0A");
        // A known name in double brackets becomes its single control code, here 1D. An unknown one
        // is no error: its brackets and letters are coded one by one.
        QCOMPARE(textToAsciiHexString("a[[gs]]b[[nope]]"), "61 1D 62 5B 5B 6E 6F 70 65 5D 5D");
        // The codes are those of Windows-1252: the euro sign is 128 and the accented e is 233. The
        // snowman has no place there and becomes 63, a question mark.
        QCOMPARE(textToAsciiString(QString::fromUtf8("A\xe2\x82\xac\xc3\xa9\xe2\x98\x83")), "65 128 233 63");
        QCOMPARE(textToAsciiString(""), "");
        // The piece "x" is not a number and is skipped; 128 turns back into the euro sign.
        QCOMPARE(asciiCodesToText("72 105 x 128"), QString::fromUtf8("Hi\xe2\x82\xac"));
    }

    void textBoxFilter()
    {
        QLineEdit box("12ab3");
        box.setSelection(1, 2);
        modString::filterTextBoxCharacters("0123456789", &box);
        QCOMPARE(box.text(), "123");
        QLineEdit clean("123");
        clean.setSelection(0, 2);
        modString::filterTextBoxCharacters("0123456789", &clean);
        // Setting the text of a QLineEdit clears its selection, so the surviving "12" shows that a
        // text with nothing to remove is not written back.
        QCOMPARE(clean.selectedText(), "12");
    }

    void serialSettings_data()
    {
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<QString>("text");
        // Both columns are codes, not counts: stop bits 0 means one and 1 means one and a half.
        // Baud rate and data bits are not set by the test, so 9600 and 8 are the defaults of
        // ComPortSettings.
        QTest::newRow("space, one and a half") << 3 << 1 << "9600,S, 8, 1.5";
        QTest::newRow("none, one") << 0 << 0 << "9600,N, 8, 1";
        // Codes outside the known range give an empty parity letter and 0 stop bits.
        QTest::newRow("unknown codes") << 5 << 3 << "9600,, 8, 0";
    }
    void serialSettings()
    {
        QFETCH(int, parity);
        QFETCH(int, stopBits);
        ComPortSettings settings;
        settings.parity = parity;
        settings.stopBits = stopBits;
        QTEST(getCommPortSettingsText(settings), "text");
    }

    void serialPort()
    {
        // A pseudo-terminal stands in for the device.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        // The other end of the pseudo-terminal can be opened only after it has been granted and
        // unlocked, so this has to precede the first InitializeCommPort.
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        ComPortSettings settings;
        settings.portName = QString::fromLocal8Bit(ptsname(master));
        settings.baudRate = 19200; // a pseudo-terminal takes neither parity nor other data bits
        QSerialPort port;
        // The last argument decides whether the port is left open. With false the settings are
        // tried and the port is closed again.
        QVERIFY(InitializeCommPort(&port, &settings, false));
        QVERIFY(!port.isOpen());
        QVERIFY(InitializeCommPort(&port, &settings, true));
        QVERIFY(port.isOpen());
        QCOMPARE(port.baudRate(), 19200);
        port.close();
        ::close(master);
        settings.portName = m_dir.filePath("no-such-port");
        QVERIFY(!InitializeCommPort(&port, &settings, true));
        QVERIFY(!InitializeCommPort(nullptr, &settings, true));
    }

    void sytronTrack_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<int>("printerType");
        QTest::addColumn<QString>("expected");
        const QString hex = "0102030405060708090A0B0C";
        // A track needs exactly one bar with digits on both sides; this row and the next three
        // break that rule in different ways and give an empty text.
        QTest::newRow("two bars") << "123|456|789" << 0 << "";
        QTest::newRow("empty first part") << "|456" << 0 << "";
        QTest::newRow("letters") << "12A|456" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("other printer: hexadecimal") << "12|34" << 5 << hex;
        QTest::newRow("HID card printer") << "12|34" << 1 << hex;
        // The same twelve bytes as in the hexadecimal rows, written as 8 binary digits each: 96
        // digits instead of 24.
        QTest::newRow("Ultra Magicard: binary digits")
            << "12|34" << 2 << "000000010000001000000011000001000000010100000110000001110000100000001001000010100000101100001100";
        QTest::newRow("no data") << "0|0" << 0 << "";
    }
    void sytronTrack()
    {
        QFETCH(QString, track);
        QFETCH(int, printerType);
        // The encryptor fills twelve bytes. For a first number of 0 it writes 00 and then eleven
        // bytes of CC, the answer that the "no data" row expects to come out empty; otherwise it
        // writes 01 to 0C.
        SytronEmpi::setEncryptor([](int first, int, unsigned char* buffer) {
            for (int i = 0; i < 12; ++i)
                buffer[i] = first == 0 ? (i == 0 ? 0x00 : 0xCC) : uchar(i + 1);
            return 0;
        });
        QTEST(getSytronEmpiEncryptedData(track, printerType), "expected");
    }

    void sytronCommand()
    {
        // Without the library nothing is encrypted and nothing is sent.
        QCOMPARE(getSytronEmpiEncryptedData("12|34", 0), QString());
        // Having nothing to send counts as success, even for a printer that does not exist.
        QVERIFY(sytronEmpiEncode("12|34", "nowhere", 0));

        const std::optional<QByteArray> command = getSytronEmpiCommand("0102030405060708090A0B0C");
        QVERIFY(command);
        // Seven leading bytes and the twelve bytes decoded from the 24 digits make 19.
        QCOMPARE(command->size(), 19);
        QCOMPARE(command->toHex().toUpper(), QByteArray("1B00026D324B0C0102030405060708090A0B0C"));
        QVERIFY(!getSytronEmpiCommand(QString(96, u'0')));

        // The 96-digit form does not fit the command: reported, nothing sent.
        SytronEmpi::setEncryptor([](int, int, unsigned char* buffer) {
            for (int i = 0; i < 12; ++i)
                buffer[i] = uchar(i + 1);
            return 0;
        });
        QVERIFY(!sytronEmpiEncode("12|34", "nowhere", sptUltraMagicard));
        // init cleared the list, so a size of 1 also shows that the earlier calls in this test
        // reported nothing.
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(!sendBinaryData("abc", "no-such-printer", QString()));
    }

    void scaledCountsAndWait()
    {
        QCOMPARE(getScaledCount(1, 0), 10);
        QCOMPARE(getScaledCount(0, 3), 6);
        QCOMPARE(getScaledCount(2, -4), 1);
        QVERIFY(!getComputerName().isEmpty());

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        Wait(300);
        QVERIFY(clock.elapsed() >= 300);
        // A 20 ms timer can fire about 15 times in 300 ms; 5 leaves room for a slow machine. Had
        // Wait merely slept, no event would have been handled and the count would be 0.
        QVERIFY(ticks >= 5); // the windows were served meanwhile
    }

    void temporaryFiles()
    {
        const QString temp = modFilePathsCommon::getTempFolder();
        const QString bitmaps = modBasicFileOperations::getPrinterBitmapFolder();
        QDir().mkpath(bitmaps);
        for (const QString& f : {bitmaps + "/vud1.bmp", bitmaps + "/keep.bmp"}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Removes the whole folder that getTempFolder names, so that must never be one in real
        // use.
        QDir(temp).removeRecursively();
        modBasicFileOperations::deleteTemporaryFiles(); // no temporary folder: the bitmaps still go
        QVERIFY(!QFile::exists(bitmaps + "/vud1.bmp"));
        QVERIFY(QFile::exists(bitmaps + "/keep.bmp"));
        QDir().mkpath(temp);
        // The name decides, not the extension alone: "untitled1.wkv" is deleted and "mine.wkv"
        // stays.
        for (const QString& f : {temp + "/$$a.tmp", temp + "/untitled1.wkv", temp + "/mine.wkv"}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        modBasicFileOperations::deleteTemporaryFiles();
        QCOMPARE(QDir(temp).entryList(QDir::Files), QStringList{"mine.wkv"});
    }

    void pictures()
    {
        QVERIFY(modFI::loadPictureFromFile(QString()).isNull());
        const QString png = writeImage("a.png", "png");
        QCOMPARE(modFI::loadPictureFromFile(png).size(), QSize(8, 6));
        const QString icon = writeImage("a.ico", "ico");
        QVERIFY(!icon.isEmpty());
        QCOMPARE(modFI::loadPictureFromFile(icon).size(), QSize(8, 6));
        // A picture whose extension lies is read by its content.
        QFile::copy(png, m_dir.filePath("named.jpg"));
        QCOMPARE(modFI::loadPictureFromFile(m_dir.filePath("named.jpg")).size(), QSize(8, 6));
        QVERIFY(modFI::loadPictureFromFile(m_dir.filePath("missing.png")).isNull());

        QCOMPARE(modBasicFileOperations::loadPictureThroughTempFile(QUrl::fromLocalFile(png).toString()).size(), QSize(8, 6));
        // Set before the unreachable address is tried, so that the wait for it is bounded.
        modBasicFileOperations::setDownloadTimeout(2000);
        QVERIFY(modBasicFileOperations::loadPictureThroughTempFile("http://127.0.0.1:1/x.png").isNull());
        QVERIFY(modBasicFileOperations::loadPictureThroughTempFile("ftp://example/x.png").isNull());
    }

    void shell()
    {
        QVERIFY(!openWithShell(0, QString()));
        QVERIFY(m_opened.isEmpty());
        // The https handler set in initTestCase routes this to openUrl. The empty target above is
        // refused before it gets that far.
        QVERIFY(openWithShell(0, "https://example.org/page"));
        QCOMPARE(m_opened, QList<QUrl>{QUrl("https://example.org/page")});
        QCOMPARE(modBasicFileOperations::shellExecute(0, QString(), m_dir.filePath("missing.txt"), QString(), 1), -1);
        QCOMPARE(modBasicFileOperations::shellExecute(0, "print", "https://example.org", QString(), 1), -1);

        // The current folder belongs to the whole process, so it is saved here and put back at the
        // end for the tests that follow.
        const QString before = modBasicFileOperations::getCurrentFolder();
        const QString gone = m_dir.filePath("gone");
        QDir().mkpath(gone);
        modBasicFileOperations::setCurrentFolder(gone);
        // Deleting the folder the process is in leaves it with a current folder that no longer
        // exists, the state that ensureValidCurrentFolder has to mend.
        QDir(gone).removeRecursively();
        modBasicFileOperations::ensureValidCurrentFolder();
        QCOMPARE(modBasicFileOperations::getCurrentFolder(), modFilePathsCommon::getProgramFolder());
        modBasicFileOperations::setCurrentFolder(before);
    }

    void replacingFiles()
    {
        const QString path = m_dir.filePath("settings.txt");
        QVERIFY(modBasicFileOperations::replaceFile(path, "old"));
        QVERIFY(modBasicFileOperations::replaceFile(path, "new"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("new"));
        QString error;
        // A missing parent folder is not created; the call fails and fills the error text.
        QVERIFY(!modBasicFileOperations::replaceFile(m_dir.filePath("no/such/folder/x"), "x", &error));
        QVERIFY(!error.isEmpty());
    }

    void imagePaths()
    {
        TestDatabase db(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(db.create(&reason));
        AdoConnectionPtr c = db.open();
        QVERIFY(c->execute("CREATE TABLE People (Name TEXT, Photo TEXT)"));
        // The name itself contains a tag, which the last path check below relies on.
        QVERIFY(c->execute("INSERT INTO People (Name, Photo) VALUES (?, ?)", {"Ann <<Photo>>", "/pics/ann.jpg"}));
        clsWDOSession session;
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(db.connectionString());
        session.setAddress(&address);
        session.getCommand()->setLinkedTable("People");
        QVERIFY(session.fetchRecords(false));

        // -1 marks "not written": without an options object the calls leave it alone. Once one is
        // passed, its method is reported even if the path comes from the field.
        int compression = -1;
        QCOMPARE(getImagePathForRecord("Photo", nullptr, nullptr, compression), QString());
        QCOMPARE(getImagePathForRecord("Photo", &session, nullptr, compression), "/pics/ann.jpg");
        QCOMPARE(compression, -1);
        clsOptionsImagePath generated;
        generated.setStoredPath("/generated/plain.jpg");
        generated.setCompressionMethod(512);
        // A stored path without tags leaves the field's own value.
        QCOMPARE(getImagePathForRecord("Photo", &session, &generated, compression), "/pics/ann.jpg");
        QCOMPARE(compression, 512);
        generated.setStoredPath("/generated/<<Name>>.jpg");
        // Tags are filled once: a value holding a tag stays as it is.
        QCOMPARE(getImagePathForRecord("Photo", &session, &generated, compression), "/generated/Ann <<Photo>>.jpg");
        QVERIFY(!isImagePathColumn("Photo", nullptr));
        QVERIFY(!isImagePathColumn(QString(), &session));
    }
};

// The widget tests need a full application object, which QTEST_MAIN provides. The moc file is
// included below because the class is declared in this source file.
QTEST_MAIN(tst_Helpers)
#include "tst_helpers.moc"
