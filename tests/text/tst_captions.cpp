#include "app/modApp.h"
#include "platform/EditionFeatures.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

#include <QStandardPaths>
#include <QTest>

using namespace modProductCaption;

class tst_captions : public QObject
{
    Q_OBJECT

    static void useLanguage(int languageId)
    {
        modL10::releaseLocalizer();
        modL10::setLanguage(languageId);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }
    void cleanup()
    {
        useLanguage(langEnglish);
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }

    void taskNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Main Menu";
        QTest::newRow("1 edition noun") << 1 << "Registration";
        QTest::newRow("2") << 2 << "Find Record";
        QTest::newRow("6 host lookup") << 6 << "";
        QTest::newRow("9") << 9 << "Check In / Out";
        QTest::newRow("11 setup") << 11 << "";
        QTest::newRow("14") << 14 << "Today's List";
        QTest::newRow("15") << 15 << "Fenwarde";
        QTest::newRow("16") << 16 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void taskNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(captionTaskName(code), name);
    }

    void enrolmentTaskFollowsEdition_data()
    {
        QTest::addColumn<ProductCode>("product");
        QTest::addColumn<QString>("name");
        QTest::newRow("Cardyne") << pcCardyne << "Enrollment";
        QTest::newRow("Vestiva") << pcVestiva << "Registration";
        QTest::newRow("Stickora") << pcStickora << "New Entry";
    }
    void enrolmentTaskFollowsEdition()
    {
        QFETCH(ProductCode, product);
        QFETCH(QString, name);
        modApp::getEditionFeatures()->initialize(product);
        QCOMPARE(captionTaskName(1), name);
    }

    void keyFieldNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Cardholder ID";
        QTest::newRow("1") << 1 << "Information Field 1";
        QTest::newRow("4") << 4 << "Information Field 4";
        QTest::newRow("5") << 5 << "Report Field 1";
        QTest::newRow("12") << 12 << "Report Field 8";
        QTest::newRow("13") << 13 << "Location";
        QTest::newRow("14") << 14 << "Arrival Details";
        QTest::newRow("15") << 15 << "Start Date / Visitor Arrival Date";
        QTest::newRow("16") << 16 << "Signature";
        QTest::newRow("17") << 17 << "Photo";
        QTest::newRow("18") << 18 << "Fingerprint";
        QTest::newRow("19") << 19 << "Signature";
        QTest::newRow("20") << 20 << "Signature";
        QTest::newRow("21") << 21 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void keyFieldNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(captionKeyFieldName(code), name);
    }

    void numberedFieldsAcceptAnyNumber()
    {
        QCOMPARE(captionInformationFieldName(0), QStringLiteral("Information Field 0"));
        QCOMPARE(captionReportFieldName(12), QStringLiteral("Report Field 12"));
    }

    void daysOptions()
    {
        const QStringList names{"Everyday", "Weekdays", "Weekends", "Selected Days", ""};
        for (int code = 0; code < names.size(); ++code)
            QCOMPARE(captionDaysOptionName(code), names.at(code));
        QCOMPARE(captionDaysOptionName(-1), QString());
    }

    void commonForm()
    {
        QCOMPARE(captionMatchesFound(12), QStringLiteral("12  Matches found"));
        QCOMPARE(captionNoObjectsInLayer(QStringLiteral("Front")), QStringLiteral("No objects present in layer \"Front\"."));
        QCOMPARE(captionNoFieldsPresent(false), QStringLiteral("No data fields present"));
        QCOMPARE(captionNoFieldsPresent(true), QStringLiteral("No image data/path fields present"));
        QCOMPARE(captionSoftwareUpdateAvailable(QStringLiteral("7.0.1")),
                 QStringLiteral("A software update is available: 7.0.1\r\nYour current version: 6.7.3"));
    }

    void settingsCodeTables()
    {
        QCOMPARE(captionParityName(3), QStringLiteral("Space"));
        QCOMPARE(captionParityName(5), QString());
        QCOMPARE(captionAutoUpdateFormulaName(0), QString());
        QCOMPARE(captionAutoUpdateFormulaName(0, true), QStringLiteral("No Default Value"));
        QCOMPARE(captionAutoUpdateFormulaName(25), QStringLiteral("Unique 15-Digit Number"));
        QCOMPARE(captionAutoUpdateFormulaName(26), QString());
        QCOMPARE(captionImageFileTypeName(6), QStringLiteral("1-Bit TIFF"));
        QCOMPARE(captionImageFileTypeName(7), QString());
        QCOMPARE(captionImageQualityName(100), QString());
        QVERIFY(!captionWorkstationPrinterName(3).isValid());
        QCOMPARE(captionWorkstationPrinterName(1).toString(), QStringLiteral("Tardy Slip Printer"));
        QCOMPARE(captionParameterTypeName(2), QString());
        QCOMPARE(captionDateRangeOption(9), QStringLiteral("Last Year"));
        QCOMPARE(captionDesignPreview(), QStringLiteral("Badge Design Preview"));
    }

    void editionNouns()
    {
        QCOMPARE(captionCardNoun(), QStringLiteral("badge"));
        QCOMPARE(captionEntityGroup(), QStringLiteral("Attendee Group"));
        QCOMPARE(captionEntityGroups(), QStringLiteral("Attendee Groups"));
        modApp::getEditionFeatures()->initialize(pcCardyne);
        QCOMPARE(captionCardNoun(), QStringLiteral("card"));
        QCOMPARE(captionEntityGroup(), QStringLiteral("Cardholder Group"));
        QVERIFY(captionCardIdFieldNotConfigured().endsWith(
            QStringLiteral("open Cardholder Group Properties and configure the Access Control Settings in the Enrollment tab.")));
    }

    void captionsComeOutTranslated()
    {
        useLanguage(langGerman);
        QCOMPARE(captionTaskName(1), QStringLiteral("Registrierung"));
        QCOMPARE(captionKeyFieldName(5), QStringLiteral("Berichtsfeld 1"));
        QCOMPARE(captionKeyFieldName(19), QStringLiteral("Unterschrift"));
        QCOMPARE(captionLayersOf(QStringLiteral("Front")), QStringLiteral("Ebenen von Front"));
        QCOMPARE(captionCheckedIn(), QStringLiteral("Eingecheckt"));
    }

    // Records hold the English word, so a language change does not hide them.
    void recordStatusStaysFindableAcrossLanguages()
    {
        const QString written = getCheckedInStatusWord() + QStringLiteral(" 2026-12-17 10:00");
        QCOMPARE(written, QStringLiteral("Checked In 2026-12-17 10:00"));
        useLanguage(langGerman);
        QCOMPARE(getCheckedInStatusWord(), QStringLiteral("Checked In"));
        QVERIFY(hasCheckedInStatus(written));
        QVERIFY(hasCheckedInStatus(QStringLiteral("eingecheckt 2026-12-16 09:00")));
        QVERIFY(!hasCheckedOutStatus(written));
        QCOMPARE(captionArrivalDetails(written), QStringLiteral("Eingecheckt 2026-12-17 10:00"));
        useLanguage(langEnglish);
        QVERIFY(hasCheckedInStatus(written));
        QCOMPARE(captionArrivalDetails(written), written);
    }
};

QTEST_MAIN(tst_captions)
#include "tst_captions.moc"
