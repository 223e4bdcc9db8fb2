/*
 * Checks caption functions by calling each one through a table and comparing the whole text. The
 * data function stores callables beside the expected strings, and the test function runs one
 * callable per row. Where wording depends on the edition or product, the expected text is built
 * with the same helpers at run time, so those rows check the sentence around the noun and not the
 * noun itself. A separate test covers codes that have no caption.
 */
#include "base/modProductLabel.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionOutput.h"

#include <QtTest>

#include <functional>

// The captions of the chart view, notification e-mails, filter dialogs, devices and designer:
// each in English with the edition's nouns, and the codes that give nothing.
class tst_OutputCaptions : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs this with englishTexts() by the _data suffix, so both names must change
    // together.
    void englishTexts_data();
    void englishTexts();
    void codesOutsideTheirRangeGiveNothing();
};

using namespace modProductCaption;

void tst_OutputCaptions::englishTexts_data()
{
    QTest::addColumn<std::function<QString()>>("caption");
    QTest::addColumn<QString>("expected");
    // Common ending of the three notification rows; each row adds its own first sentence in front.
    const QString settings = QStringLiteral("The e-mail server must be configured in the Quendel Server Settings.");
    QTest::newRow("chart 8") << std::function<QString()>(captionRegistrationsByDate) << "Registrations By Date";
    // The expected text goes through fillEditionNouns, so the row holds whatever noun the edition
    // puts in place of {Cards}.
    QTest::newRow("chart 11") << std::function<QString()>(captionCardsPrintedByHour)
                              << fillEditionNouns(QStringLiteral("{Cards} Printed By Hour"));
    QTest::newRow("check-in notification")
        << std::function<QString()>([] { return captionEmailNotificationInstructions(0, false); })
        << "The software can send an e-mail notification when a person checks in. " + settings;
    // The code picks the event and the flag picks the kind of mail: 3 gives the tardy sentence,
    // and true turns "notification" into "calendar reminder".
    QTest::newRow("tardy reminder")
        << std::function<QString()>([] { return captionEmailNotificationInstructions(3, true); })
        << "The software can send an e-mail calendar reminder when a person is marked tardy. " + settings;
    // Code 4 builds the name of task 1 into its sentence, so a changed task name must show up here
    // as well.
    QTest::newRow("registration names the enrolment task")
        << std::function<QString()>([] { return captionEmailNotificationInstructions(4, false); })
        << "The software can send an e-mail notification when the " + captionTaskName(1) + " task has completed. " + settings;
    QTest::newRow("e-mail field") << std::function<QString()>(captionEmailFieldLabel) << "E-mail Field:";
    QTest::newRow("select entities") << std::function<QString()>(captionSelectEntities)
                                     << fillEditionNouns(QStringLiteral("Select {Entities}"));
    QTest::newRow("filter not valid") << std::function<QString()>(captionFilterNotValid)
                                      << "The filter is not valid. Please review the specified parameters and "
                                         "comparisons.\r\n\r\nError: ";
    // An invalid variant selects the general wording, with its mnemonic and the closing "*:". The
    // next row passes true and gets the cardholder wording without either.
    QTest::newRow("import mapping, no flag")
        << std::function<QString()>([] { return captionMapImportFields(QVariant()); })
        << "&Map existing database fields to import database fields*:";
    QTest::newRow("import mapping, cardholders")
        << std::function<QString()>([] { return captionMapImportFields(true); })
        << "Map cardholder database fields to import database fields";
    // This caption arrives wrapped in a variant, so the lambda converts it to fit the column of
    // functions returning QString.
    QTest::newRow("image loaded") << std::function<QString()>([] { return captionImageLoaded().toString(); })
                                  << "Image Loaded";
    QTest::newRow("extended barcode") << std::function<QString()>([] { return captionBarcodeStyleName(1).toString(); })
                                      << "Extended";
    QTest::newRow("about") << std::function<QString()>(captionAboutProduct) << "About " + modProductLabel::getProductLabel();
}

void tst_OutputCaptions::englishTexts()
{
    QFETCH(std::function<QString()>, caption);
    QFETCH(QString, expected);
    // The caption is built here and not in the data function, so a failure is reported under the
    // name of its row.
    QCOMPARE(caption(), expected);
}

// The codes lie just outside those used above: 5 follows 4, and -1 is below 0. QCOMPARE treats
// null and empty strings as equal, so the first two checks accept either. The barcode style must
// give an invalid variant, which is stricter than an empty text.
void tst_OutputCaptions::codesOutsideTheirRangeGiveNothing()
{
    QCOMPARE(captionEmailNotificationInstructions(5, true), QString());
    QCOMPARE(captionEmailNotificationInstructions(-1, false), QString());
    QVERIFY(!captionBarcodeStyleName(2).isValid());
}

QTEST_MAIN(tst_OutputCaptions)
#include "tst_outputcaptions.moc"
