/*
 * Works the frmBarcode dialog through its widgets and then reads the result from the object it was
 * given, from the user's preferences or from the fetched variable field. The usual path is to
 * build an object with barcodeObject, hand it to setOriginalObject, change widgets and click
 * cmdOk, since edits reach the original at OK. The dialogs are never shown, so signals from the
 * changed widgets drive their updates. The table of symbology attributes is filled once before the
 * first test, because both the test rows and the expected states are read from it.
 */
#include "admin/clsAdminAccUser.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/ui/frmBarcode.h"
#include "document/clsDocument.h"
#include "objects/clsVfBarcode.h"
#include "print/ui/wPrintability.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/BarcodeOptions.h"
#include "text/modProductCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {
// Wraps a barcode in a design object, the form in which setOriginalObject takes it. The data goes
// in as composite text, so it may hold field tags such as <<ID>>.
std::shared_ptr<clsObject> barcodeObject(int code, const QString& data)
{
    clsBarcode barcode;
    barcode.setSymbology(code);
    barcode.getCompositeField()->setCompositeText(data);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode, &barcode);
    return object;
}

// Gives null when the object holds something other than a barcode. The pointer is borrowed from
// the object, so the tests ask for it again after OK rather than keep it.
clsBarcode* barcodeOf(const std::shared_ptr<clsObject>& object)
{
    return dynamic_cast<clsBarcode*>(object->getObjectData().get());
}

// Looks for the code stored with each item instead of using it as a row, so the list may be in
// another order. An unknown code leaves the selection as it was.
void choose(QListWidget* list, int code)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == code)
            list->setCurrentRow(i);
}
}

class tst_frmBarcode : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // This slot runs before the data functions, and enablingRules_data already needs the table for
    // the names of its rows.
    void initTestCase() { modBarcodeAttributes::initializeBarcodeAttributesTable(); }
    void enablingRules_data();
    void enablingRules();
    void checkDigitAndNotes();
    void okAppliesThroughTheEditOperation();
    void defaultsOfTheNextBarcode();
    void emptyDataIsRefused();
    void printConditionTab();
    void variableFieldMode();
    void textStylePictures();
};

void tst_frmBarcode::enablingRules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("include");
    // 21 codes with 2 x 2 settings make 84 rows. The name of a row carries all three values, so a
    // failure tells which combination it was.
    for (int code = 0; code <= 20; ++code)
        for (const bool shown : {true, false})
            for (const bool include : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1 text %2 check %3")
                                             .arg(modBarcodeAttributes::getBarcodeIdentifier(code))
                                             .arg(shown ? "shown" : "hidden")
                                             .arg(include ? "on" : "off")))
                    << code << shown << include;
}

void tst_frmBarcode::enablingRules()
{
    QFETCH(int, code);
    QFETCH(bool, shown);
    QFETCH(bool, include);
    namespace a = modBarcodeAttributes;
    frmBarcode dialog;
    // Each row starts from code 5, so every other code goes through a real change of symbology
    // with its updates.
    dialog.setOriginalObject(barcodeObject(5, QStringLiteral("ABC")));
    choose(dialog.lstSymbology, code);
    dialog.chkShowText->setChecked(shown);
    // setChecked works on a disabled box too, so without this test the row would force a state
    // that the dialog does not let a user choose.
    if (dialog.chkIncludeCheckDigit->isEnabled())
        dialog.chkIncludeCheckDigit->setChecked(include);
    // Read back rather than taken from the row: where the box is disabled, the dialog decides its
    // state and include has no effect.
    const bool checked = dialog.chkIncludeCheckDigit->isChecked();
    // The box can be changed just where a check digit exists and may be left out. A symbology that
    // demands one keeps the box disabled.
    QCOMPARE(dialog.chkIncludeCheckDigit->isEnabled(), a::isCheckDigitAvailable(code) && a::isCheckDigitOptional(code));
    // The digit can be shown or hidden in the text only when there is a digit, there is a text,
    // and the symbology both offers the choice and puts the digit into its text.
    QCOMPARE(dialog.chkShowCheckdigit->isEnabled(), a::isCheckDigitAvailable(code) && checked
                                                         && a::isShowCheckDigitInHRTextAvailable(code) && shown
                                                         && a::isCheckDigitIncludedInHRText(code));
    QCOMPARE(dialog.ImageComboStyle->isEnabled(), a::isTextStyleAvailable(code) && shown);
    QCOMPARE(dialog.cboPlacement->isEnabled(), a::isTextPlacementAvailable(code) && shown);
    QCOMPARE(dialog.chkApplyTextFormat->isEnabled(), a::isTextFormatAvailable(code) && shown);
    QCOMPARE(dialog.chkShowStopBit->isEnabled(), a::isShowStartStopBitInHRTextAvailable(code) && shown);
    QCOMPARE(dialog.wFontName1->isEnabled(), shown);
    QCOMPARE(dialog.cboCheckDigitMethods->isEnabled(), checked);
    // isHidden tells whether the widget itself was hidden. isVisible would be false for each of
    // them, because the dialog is not on screen.
    QCOMPARE(!dialog.cboCode128CodeSet->isHidden(), code == 8 || code == 12);
    QCOMPARE(!dialog.cboEan13Ext->isHidden(), code == 0 || code == 2 || code == 3 || code == 4 || code == 13 || code == 17);
    QCOMPARE(dialog.lblSymbologyInfo->text(), modProductCaption::captionSymbologyNote(code));
}

void tst_frmBarcode::checkDigitAndNotes()
{
    frmBarcode dialog;
    dialog.setOriginalObject(barcodeObject(5, QStringLiteral("ABC-123")));
    dialog.chkIncludeCheckDigit->setChecked(true);
    // W agrees with the modulo 43 sum that Code 39 uses: A, B and C count 10, 11 and 12, the
    // hyphen 36 and the digits themselves, which makes 75, and 75 modulo 43 is 32, the value of W.
    QCOMPARE(dialog.lblCheckDigit->text(), QStringLiteral("W"));
    // A field tag has no value until a record fills it, so a check digit cannot be worked out yet.
    dialog.wCompositeText1->setPlainText(QStringLiteral("<<ID>>"));
    QCOMPARE(dialog.lblCheckDigit->text(), QStringLiteral("Cannot be calculated at this time"));
    dialog.chkIncludeCheckDigit->setChecked(false);
    // The label is set to one space, not to an empty text, so a comparison with an empty string
    // would fail.
    QCOMPARE(dialog.lblCheckDigit->text(), QStringLiteral(" "));
    QVERIFY(dialog.lblCheckDigitCaption->isHidden());
    choose(dialog.lstSymbology, 13);
    QVERIFY(dialog.lblSymbologyInfo->text().startsWith(QStringLiteral("Note: UPC-E is a compacted form")));
    QVERIFY(dialog.windowTitle().endsWith(QStringLiteral(": UPC-E")));
    // The codes used above run from 0 to 20. The ones just outside give an empty note.
    QCOMPARE(modProductCaption::captionSymbologyNote(21), QString());
    QCOMPARE(modProductCaption::captionSymbologyNote(-1), QString());
}

void tst_frmBarcode::okAppliesThroughTheEditOperation()
{
    const auto original = barcodeObject(5, QStringLiteral("ABC"));
    frmBarcode dialog;
    dialog.setOriginalObject(original);
    // The symbology comes first, because the code set box belongs to codes 8 and 12 and is hidden
    // for the 5 the dialog starts with.
    choose(dialog.lstSymbology, 8);
    dialog.cboCode128CodeSet->setCurrentIndex(2);
    dialog.wCompositeText1->setPlainText(QStringLiteral("ID-9"));
    // Nothing reaches the original before OK.
    QCOMPARE(barcodeOf(original)->getSymbology(), 5);
    dialog.cmdOk->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(barcodeOf(original)->getSymbology(), 8);
    QCOMPARE(barcodeOf(original)->getStaticData(), QStringLiteral("ID-9"));
    QCOMPARE(barcodeOf(original)->getBarcodeObject()->getCode128CodeSet(), 2);
}

// Follows the defaults round: OK stores the symbology and the bar width in the user's preferences,
// and a new clsBarcode starts from what is stored there.
void tst_frmBarcode::defaultsOfTheNextBarcode()
{
    auto app = std::make_shared<clsApp>();
    // The current user and the preferences are reached through the application object, so it has
    // to be in place before the lines below.
    modApp::setApp(app);
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(preferences.get());

    frmBarcode dialog;
    dialog.setOriginalObject(barcodeObject(5, QStringLiteral("ABC")));
    choose(dialog.lstSymbology, 8);
    dialog.cboBarWidthOption->setCurrentIndex(1);
    dialog.wtfBarWidth->setValue(14);
    dialog.cmdOk->click();
    const auto options = modApp::getUserPreferences()->getOptionsBarcode();
    QCOMPARE(options->getSymbology(), 8);
    QCOMPARE(options->getBarWidthOption(), 1);
    QCOMPARE(options->getBarWidth(), 14.0);
    // Nothing is set on this barcode, so the values compared are the ones it was constructed with.
    // It has to be created after the click on OK to see them.
    clsBarcode next;
    QCOMPARE(next.getSymbology(), 8);
    QCOMPARE(next.getBarcodeProperties()->getBarWidthOption(), 1);
    QCOMPARE(next.getBarcodeProperties()->getBarWidth(), 14.0);
    // There is no cleanup slot in this class, so the test takes the application out itself and the
    // later ones run without it.
    modApp::setApp(nullptr);
}

void tst_frmBarcode::emptyDataIsRefused()
{
    MessageCapture messages;
    const auto original = barcodeObject(8, QStringLiteral("X"));
    frmBarcode dialog;
    dialog.setOriginalObject(original);
    // Leaves the first tab, so that the refusal can be seen to bring back tab 0, where the data is
    // entered.
    dialog.SSTab1->setCurrentIndex(3);
    dialog.wCompositeText1->setPlainText(QString());
    dialog.cmdOk->click();
    QVERIFY(!dialog.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("Please enter data for the barcode.")), 1);
    QCOMPARE(dialog.SSTab1->currentIndex(), 0);
    QCOMPARE(barcodeOf(original)->getStaticData(), QStringLiteral("X"));
}

void tst_frmBarcode::printConditionTab()
{
    clsDocument document;
    const auto original = barcodeObject(8, QStringLiteral("X1"));
    original->getPrintability()->setPrintCriteria(clsPrintability::pcNever);
    frmBarcode dialog;
    // Given before the object, so that the panel can take over the object's condition. The second
    // dialog further down shows what happens without a document.
    dialog.setDocument(&document);
    dialog.setOriginalObject(original);
    QCOMPARE(dialog.SSTab1->tabText(6), QStringLiteral(" Print &Condition"));
    QVERIFY(dialog.wPrintability1->optDoNotPrint->isChecked());
    dialog.wPrintability1->optAlwaysPrint->click();
    // Apply without a document window changes nothing; OK carries the condition.
    QCOMPARE(original->getPrintability()->getPrintCriteria(), int(clsPrintability::pcNever));
    dialog.cmdOk->click();
    QCOMPARE(original->getPrintability()->getPrintCriteria(), int(clsPrintability::pcAlways));
    // Without a document the panel never held the condition, so it is left as it was.
    const auto other = barcodeObject(8, QStringLiteral("X2"));
    other->getPrintability()->setPrintCriteria(clsPrintability::pcNever);
    frmBarcode plain;
    plain.setOriginalObject(other);
    plain.cmdOk->click();
    QCOMPARE(other->getPrintability()->getPrintCriteria(), int(clsPrintability::pcNever));
}

void tst_frmBarcode::variableFieldMode()
{
    clsDocument document;
    clsVfBarcode field;
    field.getBarcode()->setSymbology(8);
    field.getBarcode()->getCompositeField()->setCompositeText(QStringLiteral("<<Badge>>"));
    // A value other than 0, so that the reset to 0 in field mode can be told from an alignment
    // that was simply passed through.
    field.getBarcode()->getBarcodeProperties()->setHAlign(2);
    frmBarcode dialog;
    dialog.initializeForVfBarcode(field, &document);
    QVERIFY(dialog.isVariableFieldMode());
    QVERIFY(!dialog.SSTab1->isTabVisible(6));
    QVERIFY(dialog.cmdApply->isHidden());
    QVERIFY(!dialog.wDimensionsLeft->isEnabled() && !dialog.wDimensionsTop->isEnabled() && !dialog.lblLeft->isEnabled());
    QVERIFY(dialog.fraBarcodeAlignment->isHidden());
    QCOMPARE(dialog.cboHAlignStraight->currentIndex(), 0);
    QCOMPARE(dialog.lblCheckDigit->text(), QStringLiteral("Cannot be calculated at this time"));
    // Setting a value from code works although the boxes are disabled. The result still has to lie
    // at 0, 0, as a barcode in a variable field has no position of its own.
    dialog.wDimensionsLeft->setValue(700);
    dialog.wDimensionsTop->setValue(300);
    choose(dialog.lstSymbology, 5);
    dialog.cmdOk->click();
    QVERIFY(dialog.isAccepted());
    const auto result = dialog.fetchVfBarcode();
    QCOMPARE(result->getBarcode()->getSymbology(), 5);
    QCOMPARE(result->getBarcode()->getStaticData(), QStringLiteral("<<Badge>>"));
    QCOMPARE(result->getBarcode()->getLeft(), 0);
    QCOMPARE(result->getBarcode()->getTop(), 0);
    QCOMPARE(result->getBarcode()->getBarcodeProperties()->getHAlign(), 0);
    // The field the dialog was opened on is untouched.
    QCOMPARE(field.getBarcode()->getSymbology(), 8);
    QCOMPARE(field.getBarcode()->getBarcodeProperties()->getHAlign(), 2);
}

void tst_frmBarcode::textStylePictures()
{
    frmBarcode dialog;
    QCOMPARE(dialog.ImageComboStyle->count(), 2);
    // Both icons are drawn at the combo's icon size, so the two images can be compared with each
    // other.
    const QImage standard = dialog.ImageComboStyle->itemIcon(0).pixmap(dialog.ImageComboStyle->iconSize()).toImage();
    const QImage extended = dialog.ImageComboStyle->itemIcon(1).pixmap(dialog.ImageComboStyle->iconSize()).toImage();
    QVERIFY(!standard.isNull() && !extended.isNull());
    // Each is a drawn symbol (dark bars on white), and the two styles differ.
    const auto darkShare = [](const QImage& image) {
        // Adds 1 for each dark pixel. The alpha test is needed because a fully transparent pixel
        // is usually stored as black, with value 0, and would pass for a bar.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).value() < 128;
        // The null check above has made sure that the area is not zero.
        return double(dark) / (image.width() * image.height());
    };
    QVERIFY2(darkShare(standard) > 0.1 && darkShare(extended) > 0.1, qPrintable(QString::number(darkShare(standard))));
    QVERIFY(standard != extended);
}

QTEST_MAIN(tst_frmBarcode)
#include "tst_frmbarcode.moc"
