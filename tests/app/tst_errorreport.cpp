/*
 * Checks what the program tells the user and the log when something goes wrong, and the product
 * names and version text it identifies itself with. reportError and showMessage write to a log
 * file and then ask a message answerer; the tests replace the answerer with one that records each
 * box, and compare both sides. init points the log at a temporary folder, deletes the old file and
 * empties the record, so each row sees only its own output. The identity and version tests are
 * plain table lookups and conversions that use neither.
 */
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "app/modProductUpdate.h"
#include "base/modProductLabel.h"
#include "platform/AppLogger.h"

#include <QtTest>

namespace {
struct Shown {
    QString prompt;
    int buttons = 0;
    QString title;
};
}

class tst_ErrorReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void logsThreeLinesAndShowsByNumber_data();
    void logsThreeLinesAndShowsByNumber();
    void messageBoxTitleTranslationAndLog();
    void connectionPasswordsStayOutOfLogAndBox();
    void productIdentity_data();
    void productIdentity();
    void comparableVersion_data();
    void comparableVersion();

private:
    QString readLog() const;
    QTemporaryDir m_dir;
    // Boxes in the order they were asked for, filled by the answerer set in init.
    QList<Shown> m_shown;
};

void tst_ErrorReport::init()
{
    AppLogger::setLogFilePath(m_dir.filePath(QStringLiteral("test.log")));
    QFile::remove(AppLogger::logFilePath());
    m_shown.clear();
    // Answering at once with OK keeps the tests from waiting on a real box.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
        m_shown.append({prompt, buttons, title});
        return int(modCLShare::vbOK);
    });
}

QString tst_ErrorReport::readLog() const
{
    QFile f(AppLogger::logFilePath());
    // A log that was never written reads as empty text rather than failing.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void tst_ErrorReport::logsThreeLinesAndShowsByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("icon");
    QTest::newRow("0 unknown") << 0 << "Unknown Error in clsX.doIt" << 48;
    // A silent number is still logged in full; only the box is left out. The empty text marks such
    // rows for the test body.
    QTest::newRow("5 silent") << 5 << QString() << 0;
    QTest::newRow("32755 silent") << 32755 << QString() << 0;
    // This number replaces the description with a fixed sentence, so the paper jam appears in the
    // log but not in the box.
    QTest::newRow("480 memory") << 480 << "Error in : clsX.doIt\r\nUnable to allocate memory." << 16;
    QTest::newRow("483 printer") << 483 << "Error in: clsX.doIt\r\nPrinter Error:483\r\nPaper jam" << 16;
    QTest::newRow("91 details") << 91 << "Error in : clsX.doIt\r\nNumber : 91\r\nDescription : Paper jam" << 16;
}

void tst_ErrorReport::logsThreeLinesAndShowsByNumber()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    QFETCH(int, icon);
    modCLShare::reportError(QStringLiteral("clsX.doIt"), number, QStringLiteral("Paper jam"));
    const QString log = readLog();
    // The log entry and the prompt differ in their spacing, as in "Number: 91" against "Number :
    // 91", so one cannot be mistaken for the other when both are in the log.
    QVERIFY2(log.contains(QStringLiteral("ERROR Error in: clsX.doIt\r\nNumber: %1\r\nDescription: Paper jam").arg(number)),
             qPrintable(log));
    if (shown.isEmpty()) {
        QVERIFY(m_shown.isEmpty());
        return;
    }
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().prompt, shown);
    // The buttons value also carries the icon. The mask 0x70 cuts it out: 48 is 0x30 and 16 is
    // 0x10, and both lie wholly inside the mask.
    QCOMPARE(m_shown.first().buttons & 0x70, icon);
    QCOMPARE(m_shown.first().title, QStringLiteral("Rallyon"));
    // The prompt is logged before the box shows, at its icon's level.
    QVERIFY(log.contains((icon == 16 ? QStringLiteral("ERROR ") : QStringLiteral("WARNING ")) + shown));
}

void tst_ErrorReport::messageBoxTitleTranslationAndLog()
{
    // With the fourth argument false the placeholder stays as written, even though a value is
    // supplied. The empty title becomes the product's name.
    modCLShare::showMessage(QStringLiteral("Keep <ST> as is"), modCLShare::vbYesNo, QString(), false, {QStringLiteral("x")});
    // With it true, placeholders are filled from left to right, and the number 2 is turned into
    // text.
    modCLShare::showMessage(QStringLiteral("Hello <ST> and <ST>"), modCLShare::vbOKOnly, QStringLiteral("Title"), true,
                            {QStringLiteral("A"), 2});
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown.at(0).prompt, QStringLiteral("Keep <ST> as is"));
    QCOMPARE(m_shown.at(0).title, QStringLiteral("Rallyon"));
    QCOMPARE(m_shown.at(1).prompt, QStringLiteral("Hello A and 2"));
    QCOMPARE(m_shown.at(1).title, QStringLiteral("Title"));
    QCOMPARE(readLog().count(QStringLiteral("INFO Keep <ST> as is")), 1);

    // Without an answerer a headless run answers the default button.
    modCLShare::setMessageAnswerer(nullptr);
    // The second button of a Yes/No box is No, so that is the default answer here.
    QCOMPARE(modCLShare::showMessage(QStringLiteral("q"), modCLShare::vbYesNo | modCLShare::vbDefaultButton2,
                                     QString(), false),
             int(modCLShare::vbNo));
}

void tst_ErrorReport::connectionPasswordsStayOutOfLogAndBox()
{
    // Number 91 is used because its box quotes the description; a silent number would leave the
    // box unchecked.
    modCLShare::reportError(QStringLiteral("clsAdminDB.open"), 91,
                            QStringLiteral("cannot open Provider=PostgreSQL;Host=db1;Password=s3cret;Database=co"));
    QVERIFY(!readLog().contains(QStringLiteral("s3cret")));
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(!m_shown.first().prompt.contains(QStringLiteral("s3cret")));
    // Only the value is masked: the key stays, so the message still shows that a password was
    // given.
    QVERIFY(m_shown.first().prompt.contains(QStringLiteral("Password=****")));
}

void tst_ErrorReport::productIdentity_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::newRow("7") << 7 << "Rallyon" << "Event Management";
    QTest::newRow("19") << 19 << "Quendel Fenwarde" << "Quendel Fenwarde";
    // Label and family are looked up separately. An unlisted code gives "Unknown" with no family,
    // while code 5 below has a label and still no family.
    QTest::newRow("13") << 13 << "Unknown" << QString();
    QTest::newRow("5") << 5 << "Mirrowen" << QString();
    QTest::newRow("8") << 8 << "Clockra" << "Time And Attendance";
}

void tst_ErrorReport::productIdentity()
{
    QFETCH(int, code);
    QFETCH(QString, label);
    QFETCH(QString, family);
    QCOMPARE(modProductLabel::productLabelForCode(code), label);
    QCOMPARE(modProductLabel::getProductFamilyName(code), family);
}

// Each part is padded to four digits so that versions can be compared as text: 6.10 sorts before
// 6.9 as written, but 00060010 sorts after 00060009. Missing parts count as zero up to three, so
// 6.8 gives 000600080000, and a fourth part adds four more digits.
void tst_ErrorReport::comparableVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("comparable");
    QTest::newRow("6.7.3") << "6.7.3" << "000600070003";
    QTest::newRow("padded parts") << "6.07.0003" << "000600070003";
    QTest::newRow("two parts") << "6.8" << "000600080000";
    QTest::newRow("empty") << QString() << "000000000000";
    QTest::newRow("four parts") << "1.2.3.4" << "0001000200030004";
}

void tst_ErrorReport::comparableVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, comparable);
    QCOMPARE(modProductUpdate::toComparableVersion(version), comparable);
    QCOMPARE(modProductBuild::getVersionText(), QStringLiteral("6.7.3"));
}

QTEST_GUILESS_MAIN(tst_ErrorReport)
#include "tst_errorreport.moc"
