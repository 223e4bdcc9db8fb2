/*
 * Plays a user at the frmBarcode2d dialog: picking code types, typing data and lengths, inserting
 * database fields, and clicking Apply and OK. Most tests build the dialog themselves and read the
 * original object afterwards. The undo test goes through modPropertyEditor instead, which reaches
 * ScriptedEditors and runs the test's script on the dialog opened there. DialogTestSetup opens the
 * application, the editors and a document window before each test and closes them after it. In the
 * dialog's list the row number equals the code type, so tests use the one for the other.
 */
#include "app/clsApp.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/BadgeRecords.h"
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "controls/ui/wMeasuringUnit.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "common/TestEnvironment.h"
#include "designer/modPropertyEditor.h"
#include "DesignerFixture.h"
#include "DialogTestSetup.h"
#include "designer/ui/frmBarcode2d.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/clsObject.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/clsVfBarcode.h"
#include "objects/ui/frmVFDatabase.h"
#include "objects/ui/wFilteredRTB.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/ui/wCompositeText.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wTextbox.h"
#include "platform/MeasuringUnits.h"
#include "print/ui/wPrintability.h"
#include "objects/clsPrintability.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {
using Script = std::function<void(frmBarcode2d&)>;

// Opens the real 2D barcode dialog on the designer's object and lets a script play the user; the
// field dialogs of its data editor are the real ones.
class ScriptedEditors : public clsWindowLaunchers
{
public:
    // Runs while the dialog is open and has to end with a click on OK for the edit to count.
    // Without a script the dialog closes unaccepted, like a cancel.
    Script script;
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        // Other kinds of editor are answered as if the user had cancelled.
        if (editorKind != infDesignObject::peBarcode2d)
            return false;
        frmBarcode2d dialog;
        dialog.setDocument(document);
        // This shared pointer has an empty owner, so it points at the object without owning it.
        // The object remains the caller's and is not deleted when the dialog lets go of it.
        dialog.setOriginalObject(std::shared_ptr<clsObject>(std::shared_ptr<void>(), &object));
        dialog.disableApply(disableApply);
        // Shown without an event loop of its own, so the script can run straight after it and the
        // function returns when the script does.
        dialog.show();
        if (script)
            script(dialog);
        return dialog.isAccepted();
    }
};

std::shared_ptr<clsObject> barcodeObject(int codeType, const QString& data)
{
    clsBarcode2d barcode;
    barcode.setCodeType(codeType);
    barcode.getCompositeField()->setCompositeText(data);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode2d, &barcode);
    return object;
}

// Types into a length box as a user does.
void typeLength(wDimensions* box, const char* name, const QString& text)
{
    // The name is that of one of the length boxes inside the dimensions control, and the text goes
    // to the number field within it.
    QLineEdit* edit = box->findChild<wTextbox*>(QLatin1String(name))->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
    edit->setFocus();
    // With the old number selected, the first key replaces it. Real key events are sent because a
    // user's typing raises signals that setText does not.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Replaces the data editor's text as a user's typing would.
void setData(frmBarcode2d& dialog, const QString& text)
{
    dialog.wCompositeText1->clearText();
    dialog.wCompositeText1->insertText(text);
}

// Gives null for data of another kind. Undo can put another object in place, so the tests fetch
// object and barcode anew.
clsBarcode2d* barcodeOf(const std::shared_ptr<clsObject>& object)
{
    return dynamic_cast<clsBarcode2d*>(object->getObjectData().get());
}
} // namespace

class tst_frmBarcode2d : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void switchingTypesAppliesDefaults();
    void blankDataAndTooHighLevelAreReported();
    void applyThenOkIsOneUndoStep();
    void editsAVariableField();
    void dataEditorInsertsFieldsWhole();
    void dimensionsInAnotherUnit();

private:
    // These three are filled anew for each test by init, so a script set in one test does not
    // reach another.
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ScriptedEditors> m_editors;
    DocumentWindowPtr m_window;
};

void tst_frmBarcode2d::init() { DialogTestSetup::open(m_app, m_editors, m_window); }

void tst_frmBarcode2d::cleanup() { DialogTestSetup::close(); }

void tst_frmBarcode2d::switchingTypesAppliesDefaults()
{
    const auto original = barcodeObject(0, QStringLiteral("ABC"));
    frmBarcode2d dialog;
    dialog.setOriginalObject(original);
    // 15 is the width of the first type. Each switch below brings that type's own width, 30 and
    // then 40, so a width does not carry over from one type to the next.
    QCOMPARE(dialog.wtfModuleWidth->getValue(), 15.0);
    QCOMPARE(dialog.cboRowHeight->currentText(), QStringLiteral("3X"));
    dialog.lstSymbology->setCurrentRow(1);
    QCOMPARE(dialog.wtfModuleWidth->getValue(), 30.0);
    QVERIFY(!dialog.fraDataMatrixOptions->isHidden());
    QVERIFY(dialog.fraPdf417Options->isHidden());
    dialog.lstSymbology->setCurrentRow(2);
    QVERIFY(!dialog.SSTab1->isTabVisible(2));
    QVERIFY(!dialog.wsQrModuleSize->isHidden());
    QCOMPARE(dialog.wsQrModuleSize->getValue(), 40.0);
    // Unlike the widths, the data has to survive both changes of type.
    QCOMPARE(dialog.wCompositeText1->readCompositeText(), QStringLiteral("ABC"));
    dialog.cboQrEccLevel->setCurrentIndex(3);
    dialog.wPrintability1->optDoNotPrint->click();
    // Nothing reaches the original before OK.
    QCOMPARE(barcodeOf(original)->getCodeType(), 0);
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(barcodeOf(original)->getCodeType(), 2);
    QCOMPARE(barcodeOf(original)->getStaticData(), QStringLiteral("ABC"));
    QCOMPARE(dynamic_cast<clsBarcode2dQrCode*>(barcodeOf(original)->getBarcodeObject())->getEccLevel(), 3);
    // 1 is what the option not to print stands for. The dialog was given no document, and the
    // condition reaches the object all the same.
    QCOMPARE(original->getPrintability()->getPrintCriteria(), 1);
}

void tst_frmBarcode2d::blankDataAndTooHighLevelAreReported()
{
    MessageCapture messages;
    const auto original = barcodeObject(0, QStringLiteral("X"));
    frmBarcode2d dialog;
    dialog.setOriginalObject(original);
    // Leaves the first tab, so that the return to tab 0 after the refusal can be seen.
    dialog.SSTab1->setCurrentIndex(3);
    setData(dialog, QString());
    dialog.cmdOK->click();
    QVERIFY(!dialog.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("Please enter data for the barcode.")), 1);
    QCOMPARE(dialog.SSTab1->currentIndex(), 0);

    // 500 data codewords hold level 7 at most: the warning, the level that fits, then OK.
    setData(dialog, QString(3000, QLatin1Char('7')).left(1400));
    // A PDF417 symbol has at most 928 codewords. Level 8 uses 512 of them for error correction and
    // leaves 416, too few for 500, while level 7 uses 256 and leaves 672.
    dialog.cboEccLevel->setCurrentIndex(9);
    dialog.cmdOK->click();
    QVERIFY(!dialog.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("The selected ECC Level is too high")), 1);
    QCOMPARE(dialog.cboEccLevel->currentText(), QStringLiteral("7"));
    // The first click lowered the level in the box but did not accept, so the user sees the
    // change. The second click takes the lowered level as it stands.
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(dynamic_cast<clsBarcode2dPdf417*>(barcodeOf(original)->getBarcodeObject())->getEccLevel(), 7);

    // Data beyond capacity is refused with the encoder's message.
    frmBarcode2d second;
    second.setOriginalObject(barcodeObject(1, QStringLiteral("Y")));
    // The largest Data Matrix symbol has 1558 data codewords, and 1600 letters at one codeword
    // each go beyond that.
    setData(second, QString(1600, QLatin1Char('a')));
    second.cmdOK->click();
    QVERIFY(!second.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("The data to be encoded is too long.")), 1);
}

void tst_frmBarcode2d::applyThenOkIsOneUndoStep()
{
    auto object = barcodeObject(0, QStringLiteral("BEFORE"));
    // The name is how the object is found again after the edit and after the undo, when the first
    // pointer may no longer be the one in the document.
    object->setObjectName(QStringLiteral("edited"));
    m_window->getCurrentObjects()->addObject(object);
    const auto history = m_window->getDocument()->getDocumentHistory();
    history->markSaved();
    // Stored here and run inside editObjectProperties below, between the opening of the dialog and
    // its return.
    m_editors->script = [](frmBarcode2d& dialog) {
        setData(dialog, QStringLiteral("AFTER"));
        dialog.cmdApply->click();
        // Changed after Apply, so that OK has something of its own to write and two separate steps
        // could arise.
        dialog.wtfModuleWidth->setValue(20);
        dialog.cmdOK->click();
    };
    QVERIFY(modPropertyEditor::editObjectProperties(m_window, object));
    const auto edited = DesignerFixture::objectNamed(m_window, QStringLiteral("edited"));
    QCOMPARE(barcodeOf(edited)->getStaticData(), QStringLiteral("AFTER"));
    QCOMPARE(barcodeOf(edited)->getModuleWidth(), 20.0);
    // Apply wrote the text and OK the width, yet one step is counted. The undo below must
    // therefore bring back both, BEFORE and 15.
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    QVERIFY(history->undoLastOperation());
    const auto restored = DesignerFixture::objectNamed(m_window, QStringLiteral("edited"));
    QCOMPARE(barcodeOf(restored)->getStaticData(), QStringLiteral("BEFORE"));
    QCOMPARE(barcodeOf(restored)->getModuleWidth(), 15.0);
}

void tst_frmBarcode2d::editsAVariableField()
{
    clsVf2dBarcode field;
    clsBarcode2d barcode;
    barcode.setCodeType(clsBarcode2d::ctDataMatrix);
    barcode.getCompositeField()->setCompositeText(QStringLiteral("<<ID>>"));
    field.setBarcode2d(barcode);
    frmBarcode2d dialog;
    // No document is needed for this mode. The result is fetched from the dialog, and the field
    // passed in stays as it was.
    dialog.initializeForVfBarcode(&field, nullptr);
    QVERIFY(!dialog.cmdApply->isEnabled());
    QVERIFY(dialog.fraBarcodeAlignment->isHidden());
    QCOMPARE(dialog.lstSymbology->currentRow(), 1);
    QCOMPARE(dialog.wCompositeText1->readCompositeText(), QStringLiteral("<<ID>>"));
    dialog.lstSymbology->setCurrentRow(0);
    // Index 4 gives level 3 in this box, while in the QR box index 3 gave level 3, so the two
    // cannot be filled by the same rule.
    dialog.cboEccLevel->setCurrentIndex(4);
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    const auto edited = dialog.fetchVfBarcode();
    QCOMPARE(edited->getBarcode2d()->getCodeType(), 0);
    QCOMPARE(edited->getBarcodeData()->getCompositeText(), QStringLiteral("<<ID>>"));
    QCOMPARE(dynamic_cast<clsBarcode2dPdf417*>(edited->getBarcode2d()->getBarcodeObject())->getEccLevel(), 3);
    // The field it was opened on is unchanged.
    QCOMPARE(field.getBarcode2d()->getCodeType(), 1);
}

// "+ Field" puts a record's column into the data as one tag with its field; Backspace takes the tag
// whole, typing it again brings the field back, and Enter in the one-line editor acts as OK.
void tst_frmBarcode2d::dataEditorInsertsFieldsWhole()
{
    BadgeRecords records;
    QString reason;
    QVERIFY2(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QString()}}, &reason), qPrintable(reason));
    clsDocument document;
    // The session belongs to records, and this pointer does not own it. records is declared before
    // the document and so is destroyed after it, which keeps the session alive long enough.
    document.pointToWDOSession(std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &records.session));
    const auto original = barcodeObject(clsBarcode2d::ctPdf417, QStringLiteral("ID "));
    frmBarcode2d dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(original);
    dialog.show();
    wCompositeText* editor = dialog.wCompositeText1;
    QTextEdit* edit = editor->wFilteredRTB1->editor();
    // textCursor returns a copy, so moving it has no effect until it is set back. The end position
    // puts the field behind "ID ".
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);

    // Arranged before the menu action below is triggered, since that action brings up the field
    // dialog this script has to answer.
    answerDialog<frmVFDatabase>([](frmVFDatabase& fieldDialog) {
        // value(0) gives null when the column is not in the list, which the check on the next line
        // turns into a test failure instead of a crash.
        QListWidgetItem* last = fieldDialog.lstFields->findItems(QStringLiteral("LastName"), Qt::MatchExactly).value(0);
        QVERIFY(last);
        // Item views take their mouse events on the viewport, and visualItemRect is given in its
        // coordinates.
        QTest::mouseClick(fieldDialog.lstFields->viewport(), Qt::LeftButton, {},
                          fieldDialog.lstFields->visualItemRect(last).center());
        // The field gets a name that differs from its column, so the last check can tell the tag's
        // name from the LastName it reads.
        fieldDialog.txtFieldName->setText(QStringLiteral("Surname"));
        fieldDialog.cmdInsert->click();
    });
    QTest::mouseClick(editor->cmdInsertVF, Qt::LeftButton);
    // Waits for the menu instead of expecting it at once, as it may open after the click has
    // returned.
    QTRY_VERIFY(editor->mnuInsert->isVisible());
    editor->mnuInsertDatabaseField->trigger();
    // Triggering an action from code does not close the menu as a click on it would, and an open
    // popup would take the keys sent below.
    editor->mnuInsert->hide();
    QTRY_COMPARE(editor->readCompositeText(), QStringLiteral("ID <<Surname>>"));

    // One key press removes all 11 characters of <<Surname>>, not just the last one.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(editor->readCompositeText(), QStringLiteral("ID "));
    QVERIFY(!editor->containsVFTags());
    QTest::keyClicks(edit, QStringLiteral("<<Surname>>"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.isAccepted());
    const auto data = barcodeOf(original)->getCompositeField();
    QCOMPARE(data->getCompositeText(), QStringLiteral("ID <<Surname>>"));
    // Null if no field has this name or if it is of another kind, so the check that follows covers
    // both.
    const auto field = std::dynamic_pointer_cast<clsVFDatabase>(data->getVFList()->getVariableFieldByName(QStringLiteral("Surname")));
    QVERIFY(field);
    QCOMPARE(field->getFieldName(), QStringLiteral("LastName"));
}

// Lengths typed in millimetres reach the barcode in thousandths of an inch, and the unit chosen
// becomes the workstation's display unit; the module width stays in thousandths with its label.
void tst_frmBarcode2d::dimensionsInAnotherUnit()
{
    const auto original = barcodeObject(clsBarcode2d::ctPdf417, QStringLiteral("ABC"));
    frmBarcode2d dialog;
    dialog.setOriginalObject(original);
    dialog.show();
    dialog.optAutoModuleSize->click();
    // The controls are found by type, not by name. The index works because the entries of the box
    // stand in the order of the unit constants.
    dialog.wDimensions1->findChild<wMeasuringUnit*>()->findChild<QComboBox*>()->setCurrentIndex(MeasuringUnits::muMillimeters);
    // 25.4 mm is one inch, or 1000 thousandths, and the 50.8 below is 2000. Whole results make an
    // exact comparison possible.
    typeLength(dialog.wDimensions1, "wTextBoxX", QStringLiteral("25.4"));
    typeLength(dialog.wDimensions1, "wTextBoxW", QStringLiteral("50.8"));
    QCOMPARE(dialog.wtfModuleWidth->getDisplayUnit(), int(MeasuringUnits::muThousandths));
    // Asks for the dialog's working state, so the conversion is checked before OK and again on the
    // original after it.
    const auto working = dialog.fetchCurrentObject();
    QCOMPARE(barcodeOf(working)->getLeft(), 1000);
    QCOMPARE(barcodeOf(working)->getWidth(), 2000);
    // The unit is stored before OK is clicked, so it does not wait for the barcode to be accepted.
    QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(barcodeOf(original)->getLeft(), 1000);
    QCOMPARE(barcodeOf(original)->getDimensionsOption(), 1);

    // Reopened, the dialog shows the object in the unit chosen.
    frmBarcode2d again;
    again.setOriginalObject(original);
    QCOMPARE(again.wDimensions1->getMeasuringUnit(), int(MeasuringUnits::muMillimeters));
    // The bounds are given in thousandths whatever unit is on display, so 1000 is expected here
    // although the box works in millimetres.
    QCOMPARE(again.wDimensions1->getBounds().getX(), 1000);
}

QTEST_MAIN(tst_frmBarcode2d)
#include "tst_frmbarcode2d.moc"
