/*
 * Plays a user in the property dialogs for rectangles, text fields, images, ellipses and lines,
 * then checks the edited object, the undo history and the workstation's unit. In most tests a
 * script is stored in m_editors and edit() puts the object on the layer and asks the property
 * editor for its dialog. That request lands in showObjectPropertyEditor(), which shows the dialog,
 * runs the script on the same call stack and reports whether it was accepted. The script must
 * therefore be set before edit() and must close the dialog itself. A few tests build a dialog or a
 * single control directly, with no document behind it.
 */
#include "app/clsApp.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wAngle.h"
#include "controls/ui/wArcSpan.h"
#include "controls/ui/wImageProperties.h"
#include "controls/ui/wImageSelection.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wRTF.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSizes.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextTransformation.h"
#include "controls/ui/wTextbox.h"
#include "designer/modEditOperations.h"
#include "designer/modPropertyEditor.h"
#include "DesignerFixture.h"
#include "DialogTestSetup.h"
#include "designer/ui/frmEllipse.h"
#include "designer/ui/frmImage.h"
#include "devices/ui/wImagePath.h"
#include "designer/ui/frmLine.h"
#include "designer/ui/frmRectangle.h"
#include "designer/ui/frmTextField.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "objects/clsCompositeField.h"
#include "objects/clsEllipse.h"
#include "objects/clsImage.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/ui/frmVFDate.h"
#include "objects/ui/frmVFFillIn.h"
#include "objects/ui/wCompositeText.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsVFList.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/MeasuringUnits.h"
#include "print/ui/wPrintability.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {
// What the user does in an open property dialog.
using Script = std::function<void(frmObjectProperties&)>;

// Opens the real dialogs and lets a script play the user.
class ScriptedEditors : public infLaunchers
{
public:
    // Runs before edit() returns, so it may capture a test's locals by reference. Left empty, the
    // dialog is shown and its result is read at once.
    Script script;
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        // The kind alone decides which dialog class is built. Scripts downcast with static_cast,
        // so the object a test edits must match the dialog type its script names.
        auto dialog = createObjectPropertiesDialog(editorKind, nullptr);
        // A kind that has no dialog counts as not accepted.
        if (!dialog)
            return false;
        dialog->setDocument(document);
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // object but neither owns nor counts it. The caller's object must outlive the dialog, and
        // dropping this pointer does not delete it.
        dialog->setOriginalObject(std::shared_ptr<clsObject>(std::shared_ptr<void>(), &object));
        dialog->disableApply(disableApply);
        // show() returns at once, unlike exec(), so no nested event loop waits here and the script
        // can follow as plain code.
        dialog->show();
        // Kept where RALLYON_SCREENSHOTS points (run under xvfb-run to see them).
        const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS");
        // With the variable unset or empty no picture is taken. mkpath() also succeeds when the
        // folder already exists.
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            // Lets pending layout and paint events run first, or the picture could show a half
            // laid out dialog.
            QCoreApplication::processEvents();
            // The file is named after the dialog's object name, so a later dialog of the same name
            // replaces the earlier picture.
            dialog->grab().save(QDir(folder).filePath(dialog->objectName() + QStringLiteral(".png")));
        }
        if (script)
            script(*dialog);
        // Read straight after the script. A script that leaves the dialog open gets whatever the
        // flag holds at that moment.
        return dialog->isAccepted();
    }
    // The field dialogs are the real ones.
    bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                      clsDocument* document) override
    {
        // This class derives from infLaunchers directly and so does not inherit the real dialogs;
        // a temporary launcher forwards the call.
        return clsWindowLaunchers().showVFDialog(fieldType, descriptors, descriptor, document);
    }
};

// Builds an object around a rectangle. Values are whole thousandths of an inch, so a width of 1000
// is one inch.
std::shared_ptr<clsObject> rectangle(qint32 left, qint32 top, qint32 width, qint32 height)
{
    clsRectangle shape;
    shape.setLeft(left);
    shape.setTop(top);
    shape.setWidth(width);
    shape.setHeight(height);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otRectangle, &shape);
    return object;
}

// Gives null when the object's data is of another class. Callers fetch it again after an undo,
// because the object can then hold different data than before.
template <class T>
std::shared_ptr<T> dataOf(const std::shared_ptr<clsObject>& object)
{
    return std::dynamic_pointer_cast<T>(object->getObjectData());
}

// Replaces a box's text by key presses, so the box reacts as it does to a user. A failed check
// here returns from this helper, not from the test that called it; the test still counts as
// failed.
void type(QWidget* box, const QString& text)
{
    auto* edit = box->findChild<QLineEdit*>();
    QVERIFY(edit);
    // Without the selection the keys would be inserted into the old text instead of replacing it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Near the left edge, where a check or option button's indicator is, however wide the button.
void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
}

// QtTest calls init() before and cleanup() after each test function, and again for each row of its
// data, so no test sees the layer or history of another.
class tst_ObjectDialogs : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, so the temporary folders are
    // in place before application code can look for the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void protocol_data();
    void protocol();
    void applyWithoutADocumentWindowChangesNothing();
    void textFieldWithFieldTags();
    void blankTextIsRefused();
    void textFieldGetsADateFieldThroughItsDialog();
    void straightTextKeepsItsSize();
    void imageFromEachSource_data();
    void imageFromEachSource();
    void incompleteImageSourceWritesNothing();
    void roundedRectangleInAnotherUnit();
    void ellipseArcAndPie_data();
    void ellipseArcAndPie();
    void lineEndsAreClampedAndRounded();
    void sizesBoxes();
    void arcSpanEditor();

private:
    // Places the object on the window's current layer and opens its dialog there.
    bool edit(std::shared_ptr<clsObject> object);
    // Number of steps that can be undone. Placing the object in edit() adds none, so this counts
    // what the dialog recorded.
    int recorded() const { return m_window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(); }
    // Whether the document has changes since edit() last marked it saved.
    bool changed() const { return m_window->getDocument()->getDocumentHistory()->needToSave(); }
    void undo() { QVERIFY(m_window->getDocument()->getDocumentHistory()->undoLastOperation()); }

    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ScriptedEditors> m_editors;
    DocumentWindowPtr m_window;
};

// Returns whether the dialog was accepted, which is not the same as whether something changed:
// Apply followed by Cancel returns false and still leaves a recorded step.
bool tst_ObjectDialogs::edit(std::shared_ptr<clsObject> object)
{
    // Compares pointers, not contents. An object that is already placed is not added twice, while
    // a new one is added under the same name.
    if (DesignerFixture::objectNamed(m_window, QStringLiteral("edited")) != object) {
        object->setObjectName(QStringLiteral("edited"));
        m_window->getCurrentObjects()->addObject(object);
        // Adding the object changes the document, so it is marked saved here; otherwise changed()
        // would be true before the dialog opens.
        m_window->getDocument()->getDocumentHistory()->markSaved();
    }
    return modPropertyEditor::editObjectProperties(m_window, object);
}

void tst_ObjectDialogs::init() { DialogTestSetup::open(m_app, m_editors, m_window); }

void tst_ObjectDialogs::cleanup() { DialogTestSetup::close(); }

void tst_ObjectDialogs::protocol_data()
{
    // Each script: a = set the object not to print and Apply, b = also print in the K panel,
    // o = Ok, c = Cancel, x = close box.
    QTest::addColumn<QString>("script");
    // The expected outcome: what edit() returns, how many undo steps exist and the object's print
    // criteria, which are 0 untouched and 1 after the option not to print.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("criteria");
    QTest::newRow("change, Ok") << "No" << true << 1 << 1;
    QTest::newRow("change, Cancel") << "Nc" << false << 0 << 0;
    // The close box has to act like Cancel and drop the pending change.
    QTest::newRow("change, close box") << "Nx" << false << 0 << 0;
    // Apply writes the first change and Ok the second, yet both end up in a single undo step. The
    // K panel box leaves the criteria number at 1.
    QTest::newRow("Apply, change, Ok") << "NAKo" << true << 1 << 1;
    // Cancel does not take back what Apply has already written: the result is false, but the step
    // and the criteria of 1 stay.
    QTest::newRow("Apply, Cancel") << "NAc" << false << 1 << 1;
    QTest::newRow("Ok without change") << "o" << true << 0 << 0;
    // Apply and Ok compare before writing, so an unchanged object leaves no step.
    QTest::newRow("Apply without change, Ok") << "Ao" << true << 0 << 0;
    // Setting an option and putting it back leaves nothing to apply, so even Apply records no
    // step.
    QTest::newRow("change, back, Apply, Cancel") << "NaAc" << false << 0 << 0;
}

void tst_ObjectDialogs::protocol()
{
    QFETCH(QString, script);
    QFETCH(bool, accepted);
    QFETCH(int, steps);
    QFETCH(int, criteria);
    const auto object = rectangle(100, 200, 1000, 500);
    m_editors->script = [&script](frmObjectProperties& dialog) {
        auto* printability = static_cast<frmRectangle&>(dialog).tabs.wPrintability1;
        // One click per letter, in order. "NAKo" picks the option not to print, applies, ticks the
        // K panel box and presses Ok.
        for (const QChar step : script) {
            switch (step.unicode()) {
            case 'N': click(printability->optDoNotPrint); break;
            case 'a': click(printability->optAlwaysPrint); break;
            case 'K': click(printability->chkPrintInKPanel); break;
            case 'A': click(dialog.cmdApply); break;
            case 'o': click(dialog.cmdOk); break;
            case 'c': click(dialog.cmdCancel); break;
            case 'x': dialog.close(); break;
            }
        }
        // Each row ends with a letter that closes the dialog. A failed check inside a script
        // leaves the lambda only, and edit() then carries on.
        QVERIFY(!dialog.isVisible());
    };
    QCOMPARE(edit(object), accepted);
    QCOMPARE(recorded(), steps);
    QCOMPARE(object->getPrintability()->getPrintCriteria(), criteria);
    // The document needs saving exactly when a step was recorded.
    QCOMPARE(changed(), steps != 0);
    if (steps == 0)
        return;
    // The one step goes back to the object as it was before the dialog.
    undo();
    // Looked up by name, so the comparison is with what the layer holds after the undo.
    const auto restored = DesignerFixture::objectNamed(m_window, QStringLiteral("edited"));
    auto expected = rectangle(100, 200, 1000, 500);
    // edit() named the object, so the expected one gets the same name and the two do not differ in
    // it.
    expected->setObjectName(QStringLiteral("edited"));
    QVERIFY(restored->isSameAs(expected.get()));
}

// The dialog is built directly, with no document set. Apply must then leave the original object
// alone, while Ok still writes the dialog's values into it.
void tst_ObjectDialogs::applyWithoutADocumentWindowChangesNothing()
{
    const auto object = rectangle(0, 0, 500, 500);
    frmRectangle dialog;
    dialog.setOriginalObject(object);
    click(dialog.tabs.wPrintability1->optDoNotPrint);
    click(dialog.cmdApply);
    // The option is already changed in the dialog, but the object must still read 0.
    QCOMPARE(object->getPrintability()->getPrintCriteria(), 0);
    click(dialog.cmdOk);
    QCOMPARE(object->getPrintability()->getPrintCriteria(), 1);
}

// Covers how tags typed in the text turn into database fields, how the dialog's other settings are
// stored, and how a reopened field loses the fields whose tags are gone.
void tst_ObjectDialogs::textFieldWithFieldTags()
{
    // A new text field opens blank: Ok is offered only once there is text.
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otTextField);
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmTextField&>(base);
        QVERIFY(!dialog.cmdOk->isEnabled());
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("Hello "));
        QVERIFY(dialog.cmdOk->isEnabled());
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("<<FirstName>> <<LastName>>"));
        // Emptying the editor must disable Ok again, which shows that the check follows the text
        // and does not fire just once.
        dialog.wRTF1->editor()->selectAll();
        QTest::keyClick(dialog.wRTF1->editor(), Qt::Key_Delete);
        QVERIFY(!dialog.cmdOk->isEnabled());
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("<<FirstName>> <<LastName>>"));
        click(dialog.chkDiscardBlankLines);
        click(dialog.chkWysiwyg);
        // Index 2 selects the circular style, and the angle set next belongs to that style's own
        // properties.
        dialog.wTextTransformation1->cboTextStyle->setCurrentIndex(2);
        dialog.wTextTransformation1->wAngle2->setCurrentValue(45);
        click(dialog.wPrintability1->optDoNotPrint);
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    const auto field = dataOf<clsTextField>(object);
    QVERIFY(field->getTextProperties()->getTextStr().contains(QStringLiteral("<<FirstName>> <<LastName>>")));
    // Names come back without their brackets, in the order of the tags in the text.
    QCOMPARE(field->getFieldNames(), (QStringList{QStringLiteral("FirstName"), QStringLiteral("LastName")}));
    // Each tag became a database field of its name.
    const auto fields = field->getCompositeField()->getVFList();
    QCOMPARE(fields->getNumberOfFields(), 2);
    // The cast gives null for another kind of field, so the check below covers the type as well as
    // the name.
    const auto first = std::dynamic_pointer_cast<clsVFDatabase>(fields->getVariableFieldByName(QStringLiteral("FirstName")));
    QVERIFY(first);
    QCOMPARE(first->getFieldName(), QStringLiteral("FirstName"));
    QVERIFY(field->containsDBField(QStringLiteral("LastName")));
    QVERIFY(field->getCompositeField()->getDiscardBlankLines());
    QVERIFY(field->getTextProperties()->getWysiwyg());
    QCOMPARE(field->getTextProperties()->getTextStyle(), int(clsText::tsCircular));
    QCOMPARE(field->getTextProperties()->getCircularTextProperties()->getAngle(), 45.0);
    QCOMPARE(object->getPrintability()->getPrintCriteria(), 1);
    // Text, style, angle, options and print criteria were all changed, yet they form one step.
    QCOMPARE(recorded(), 1);
    undo();
    // The undone object is compared with a newly created blank field, which catches a setting that
    // undo would leave behind.
    auto blank = clsObject::createDesignObject(modDesignObjectTypes::otTextField);
    blank->setObjectName(QStringLiteral("edited"));
    QVERIFY(object->isSameAs(blank.get()));

    // Opening again shows the field's values; a tag taken out drops its field.
    auto again = std::make_shared<clsObject>();
    // The pointer fetched before the undo still holds the edited values, although the object
    // itself is blank again. It supplies the data for a second object.
    again->setObjectData(modDesignObjectTypes::otTextField, field.get());
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmTextField&>(base);
        QVERIFY(dialog.cmdOk->isEnabled());
        QVERIFY(dialog.chkDiscardBlankLines->isChecked());
        QCOMPARE(dialog.wTextTransformation1->getSelectedTextStyle(), int(clsText::tsCircular));
        dialog.wRTF1->editor()->selectAll();
        // The typed text replaces the selection, so the <<FirstName>> tag disappears and the list
        // shrinks from two fields to one.
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("Dear <<LastName>>"));
        click(dialog.cmdOk);
    };
    QVERIFY(edit(again));
    QCOMPARE(dataOf<clsTextField>(again)->getCompositeField()->getVFList()->getNumberOfFields(), 1);
}

void tst_ObjectDialogs::textFieldGetsADateFieldThroughItsDialog()
{
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otTextField);
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmTextField&>(base);
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("Valid until "));
        // The date dialog opens once the menu has closed; it is answered when it shows.
        auto* poll = new QTimer;
        // Looks every 20 ms for the date dialog. Its modal loop blocks the script, so the answer
        // has to come from a timer.
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            // The cast gives null while no modal window, or a different one, is active, and the
            // timer tries again.
            if (auto* date = qobject_cast<frmVFDate*>(QApplication::activeModalWidget())) {
                // Stopped before the dialog is answered, so a later tick cannot answer it a second
                // time.
                poll->stop();
                poll->deleteLater();
                // Index 9 is the entry whose format string is checked at the end of the test.
                date->wVFDate1->cboFormat->setCurrentIndex(9);
                date->cmdInsert->click();
            }
        });
        // Must run before the menu entry is triggered, so that it is already ticking when the
        // modal dialog blocks.
        poll->start();
        dialog.wRTF1->compositeText()->mnuInsertDate->trigger();
        // Keeps events running until the tag appears or the wait times out. Pressing Ok earlier
        // would store the text without its date field.
        QTRY_VERIFY(dialog.wRTF1->editor()->toPlainText().endsWith(QStringLiteral("<<Date>>")));
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    const auto field = dataOf<clsTextField>(object);
    QVERIFY(field->getTextProperties()->getTextStr().contains(QStringLiteral("Valid until <<Date>>")));
    const auto date = std::dynamic_pointer_cast<clsVFDate>(field->getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Date")));
    QVERIFY(date);
    QCOMPARE(date->getFormatString(), QStringLiteral("MMMM DD, YYYY"));
}

// Three spaces count as no text. Ok stays disabled, while Apply can be clicked but answers with a
// message and leaves the dialog open.
void tst_ObjectDialogs::blankTextIsRefused()
{
    MessageCapture messages;
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otTextField);
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmTextField&>(base);
        QTest::keyClicks(dialog.wRTF1->editor(), QStringLiteral("   "));
        QVERIFY(!dialog.cmdOk->isEnabled());
        click(dialog.wPrintability1->optDoNotPrint);
        click(dialog.cmdApply);
        QVERIFY(dialog.isVisible());
        click(dialog.cmdCancel);
    };
    QVERIFY(!edit(object));
    // Exactly one message, from Apply; Cancel must not ask for the text.
    QCOMPARE(messages.count(QStringLiteral("Please enter the text.")), 1);
    // The print option was changed along with the blank text, and the refused Apply must not write
    // it either.
    QCOMPARE(object->getPrintability()->getPrintCriteria(), 0);
    QVERIFY(recorded() == 0);
}

// Straight text has its size boxes disabled. Changing the style in the same session keeps them so,
// and the new box style takes over the stored size.
void tst_ObjectDialogs::straightTextKeepsItsSize()
{
    clsTextField field;
    field.getTextProperties()->setTextStyle(clsText::tsStraight);
    // Left and top are 100, width 900 and height 300.
    field.getTextProperties()->setCoordinates(100, 100, 900, 300);
    field.getTextProperties()->setTextRTF(QStringLiteral("Name"));
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otTextField, &field);
    frmTextField dialog;
    dialog.setOriginalObject(object);
    auto* width = dialog.wDimensions1->findChild<wTextbox*>(QStringLiteral("wTextBoxW"));
    QVERIFY(width);
    QVERIFY(!width->isEnabled());
    // Changing to a box now does not enable the size; the box takes the size shown.
    dialog.wTextTransformation1->cboTextStyle->setCurrentIndex(0);
    QVERIFY(!width->isEnabled());
    // The position can still be typed, so left becomes 250 while the width must stay at 900.
    type(dialog.wDimensions1->findChild<wTextbox*>(QStringLiteral("wTextBoxX")), QStringLiteral("250"));
    // Reads the dialog's present values as an object without pressing Ok.
    const auto copy = dialog.fetchCurrentObject();
    const auto text = dataOf<clsTextField>(copy)->getTextProperties();
    QCOMPARE(text->getTextStyle(), int(clsText::tsBox));
    QCOMPARE(text->getLeft(), 250.0);
    QCOMPARE(text->getWidth(), 900.0);
}

void tst_ObjectDialogs::imageFromEachSource_data()
{
    // The source is an index into the script's array of option buttons; the two types are what the
    // object and its image must report after Ok.
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("imageType");
    QTest::newRow("fixed picture") << 0 << int(modDesignObjectTypes::otImage) << int(clsImage::itPicture);
    QTest::newRow("record's picture") << 1 << int(modDesignObjectTypes::otDatabaseImage) << int(clsImage::itDatabase);
    QTest::newRow("picture at print time") << 2 << int(modDesignObjectTypes::otPromptedImage) << int(clsImage::itPrompted);
}

void tst_ObjectDialogs::imageFromEachSource()
{
    QFETCH(int, source);
    QFETCH(int, objectType);
    QFETCH(int, imageType);
    // The folder is deleted with this variable, so it has to live until the dialog has loaded the
    // picture.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));
    // Each row starts as a plain image object; Ok has to change the object type to suit the chosen
    // source.
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otImage);
    m_editors->script = [&](frmObjectProperties& base) {
        auto& dialog = static_cast<frmImage&>(base);
        // A picture is loaded in each row, also where another source is chosen afterwards, so the
        // test can see that it is dropped again.
        QVERIFY(dialog.wImageSelection1->loadPictureFile(path));
        // The order must match the source column: 0 file, 1 path, 2 prompt.
        QRadioButton* const options[] = {dialog.wImageSelection1->optImageFromFile, dialog.wImageSelection1->optImagePath,
                                         dialog.wImageSelection1->optPrompt};
        click(options[source]);
        if (source == 1)
            QTest::keyClicks(dialog.wImageSelection1->wImagePath1->rtbImagePath, QStringLiteral("<<Photo>>"));
        if (source == 2)
            QTest::keyClicks(dialog.wImageSelection1->wVFFillIn1->txtFieldName, QStringLiteral("Visitor photo"));
        dialog.wImageProperties1->wAngleBox1->setAngle(90);
        // The box starts ticked, so one click turns keeping the aspect off.
        click(dialog.wImageProperties1->chkAspect);
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    QCOMPARE(object->getObjectType(), objectType);
    const auto image = dataOf<clsImage>(object);
    QCOMPARE(image->getImageType(), imageType);
    QCOMPARE(image->getAngle(), 90.0);
    QVERIFY(!image->getMaintainAspect());
    // Only the fixed picture keeps the picked picture; the other sources carry only their own.
    QCOMPARE(bool(image->getOriginalImage()), source == 0);
    if (source == 1)
        QVERIFY(image->containsDBField(QStringLiteral("Photo")));
    if (source == 2)
        QVERIFY(image->requiresPrompting());
    QCOMPARE(recorded(), 1);
    // Undo must bring back the object type as well as the data, since Ok may have changed both.
    undo();
    QCOMPARE(object->getObjectType(), int(modDesignObjectTypes::otImage));
    QVERIFY(!dataOf<clsImage>(object)->getOriginalImage());
}

// With no picture chosen, Apply and Ok are both refused with a message, hence the count of two,
// and the dialog stays open until Cancel.
void tst_ObjectDialogs::incompleteImageSourceWritesNothing()
{
    MessageCapture messages;
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otImage);
    m_editors->script = [](frmObjectProperties& dialog) {
        click(dialog.cmdApply);
        click(dialog.cmdOk);
        QVERIFY(dialog.isVisible());
        click(dialog.cmdCancel);
    };
    QVERIFY(!edit(object));
    QCOMPARE(messages.count(QStringLiteral("An image is not present.")), 2);
    QVERIFY(recorded() == 0);
}

void tst_ObjectDialogs::roundedRectangleInAnotherUnit()
{
    // Set before the dialog opens, because its boxes start in the workstation's unit.
    modApp::getWorkstationOptions()->setDisplayUnits(MeasuringUnits::muInches);
    const auto object = rectangle(1000, 1000, 2000, 1000);
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmRectangle&>(base);
        auto* roundness = dialog.wSizes1_Roundness;
        QCOMPARE(roundness->getDisplayUnit(), int(MeasuringUnits::muInches));
        // The corner boxes switch to millimetres; the Dimensions tab and the workstation follow.
        roundness->wMeasuringUnit1->findChild<QComboBox*>()->setCurrentIndex(MeasuringUnits::muMillimeters);
        QCOMPARE(dialog.tabs.wDimensions1->getMeasuringUnit(), int(MeasuringUnits::muMillimeters));
        QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
        // 3.2 mm is 125.98 thousandths, 1.27 mm exactly 50.
        type(roundness->txtWidth, QStringLiteral("3.2"));
        type(roundness->txtHeight, QStringLiteral("1.27"));
        QCOMPARE(dialog.tabs.wDimensions1->getMeasuringUnit(), int(MeasuringUnits::muMillimeters));
        // Back to inches from the Dimensions tab.
        dialog.tabs.wDimensions1->setMeasuringUnit(MeasuringUnits::muInches);
        QCOMPARE(roundness->getDisplayUnit(), int(MeasuringUnits::muInches));
        // 3.2 / 0.0254 is about 125.984. The value must pass through the unit change unrounded;
        // rounding to 126 happens when Ok stores it.
        QVERIFY(qAbs(roundness->getWidth() - 3.2 / 0.0254) < 0.01);
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    const auto shape = dataOf<clsRectangle>(object);
    QCOMPARE(shape->getRDW(), 126);
    QCOMPARE(shape->getRDH(), 50);
    // Switching units twice must not disturb the size on the Dimensions tab.
    QCOMPARE(shape->getWidth(), 2000);
    QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muInches));
    undo();
    QCOMPARE(dataOf<clsRectangle>(object)->getRDW(), 0);
}

void tst_ObjectDialogs::ellipseArcAndPie_data()
{
    // The first four columns are what the user enters; the rest are the kind shown on reopening
    // and the angles and inner radius that are stored.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("storedStart");
    QTest::addColumn<int>("storedEnd");
    QTest::addColumn<double>("storedRadius");
    // The plain ellipse stores a full turn and radius 100, whatever the hidden boxes contain.
    QTest::newRow("ellipse ignores the angles") << "ellipse" << 30 << 90 << 40 << "ellipse" << 0 << 360 << 100.0;
    // An arc has no inner radius of its own: the 40 is ignored and 100 is stored.
    QTest::newRow("arc") << "arc" << 30 << 90 << 40 << "arc" << 30 << 90 << 100.0;
    QTest::newRow("arc all round is an ellipse") << "arc" << 0 << 360 << 0 << "ellipse" << 0 << 360 << 100.0;
    QTest::newRow("pie") << "pie" << 30 << 90 << 0 << "pie" << 30 << 90 << 0.0;
    // At 100 percent the hole reaches the rim and just the outline is left, so the pie is taken
    // for an arc.
    QTest::newRow("pie of radius 100 is an arc") << "pie" << 30 << 90 << 100 << "arc" << 30 << 90 << 100.0;
    // Equal angles mean a full turn, not an empty slice, and are stored as entered.
    QTest::newRow("pie all round, radius 0, is an ellipse") << "pie" << 45 << 45 << 0 << "ellipse" << 45 << 45 << 0.0;
    // The hole of 50 percent tells this ring from an ellipse, so it remains a pie.
    QTest::newRow("ring all round stays a pie") << "pie" << 45 << 45 << 50 << "pie" << 45 << 45 << 50.0;
    // Angles are brought into one turn: 400 - 360 = 40 and -30 + 360 = 330.
    QTest::newRow("angles beyond a turn") << "pie" << 400 << -30 << 25 << "pie" << 40 << 330 << 25.0;
}

void tst_ObjectDialogs::ellipseArcAndPie()
{
    QFETCH(QString, option);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, radius);
    QFETCH(QString, kind);
    QFETCH(int, storedStart);
    QFETCH(int, storedEnd);
    QFETCH(double, storedRadius);
    auto object = clsObject::createDesignObject(modDesignObjectTypes::otEllipse);
    m_editors->script = [&](frmObjectProperties& base) {
        auto& dialog = static_cast<frmEllipse&>(base);
        QVERIFY(dialog.optEllipse->isChecked());
        // isHidden() reports the control's own hidden state, so the check does not depend on which
        // tab is in front.
        QVERIFY(dialog.wArcSpan1->isHidden());
        click(option == u"arc" ? dialog.optArc : option == u"pie" ? dialog.optPie : dialog.optEllipse);
        QCOMPARE(dialog.wSpinTextInnerRadius->isHidden(), option != u"pie");
        // Filled in for each option, even where the controls are hidden, so the rows can show
        // which entries are ignored.
        dialog.wArcSpan1->setArcSpan(start, end);
        dialog.wSpinTextInnerRadius->setCurrentValue(radius);
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    const auto ellipse = dataOf<clsEllipse>(object);
    QCOMPARE(ellipse->getArcStartAngle(), storedStart);
    QCOMPARE(ellipse->getArcEndAngle(), storedEnd);
    QCOMPARE(ellipse->getInnerRadiusPercentage(), storedRadius);
    // It reopens on the kind the ellipse now is.
    frmEllipse reopened;
    // The kind is worked out from the stored angles and radius, so it may differ from the option
    // that was clicked.
    reopened.setOriginalObject(object);
    QCOMPARE(reopened.optEllipse->isChecked(), kind == u"ellipse");
    QCOMPARE(reopened.optArc->isChecked(), kind == u"arc");
    QCOMPARE(reopened.optPie->isChecked(), kind == u"pie");
}

void tst_ObjectDialogs::lineEndsAreClampedAndRounded()
{
    clsLine line;
    // This end and the second Y lie outside the range of -50000 to 50000 that the dialog's boxes
    // accept.
    line.setX1(60000);
    line.setY1(200);
    line.setX2(3000);
    line.setY2(-70000);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otLine, &line);
    m_editors->script = [](frmObjectProperties& base) {
        auto& dialog = static_cast<frmLine&>(base);
        QCOMPARE(dialog.wX1Box->getValue(), 50000.0);
        QCOMPARE(dialog.wY2Box->getValue(), -50000.0);
        // Typed in thousandths: halves go to the even neighbour.
        type(dialog.wY1Box, QStringLiteral("1234.5"));
        type(dialog.wX2Box, QStringLiteral("1235.5"));
        // A new unit changes the boxes' text, not the values, and becomes the workstation's.
        dialog.wMeasuringUnit1->setMeasuringUnit(MeasuringUnits::muInches);
        // 50000 thousandths are 50 inches.
        QCOMPARE(dialog.wX1Box->findChild<QLineEdit*>()->text(), QStringLiteral("50.0"));
        click(dialog.cmdOk);
    };
    QVERIFY(edit(object));
    const auto result = dataOf<clsLine>(object);
    QCOMPARE(result->getX1(), 50000);
    // 1234.5 became 1234 and 1235.5 became 1236. Neither cutting off nor rounding halves up would
    // give both results.
    QCOMPARE(result->getY1(), 1234);
    QCOMPARE(result->getX2(), 1236);
    QCOMPARE(result->getY2(), -50000);
    QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muInches));
    undo();
    // The step holds the object as it was before clamping, so undo returns the out-of-range 60000.
    QCOMPARE(dataOf<clsLine>(object)->getX1(), 60000);
}

void tst_ObjectDialogs::sizesBoxes()
{
    wSizes sizes;
    // Connected before the first setValues(), so the count of 0 below proves that setting values
    // from code sends no signal.
    QSignalSpy changes(&sizes, &wSizes::valuesChanged);
    sizes.setValues(MeasuringUnits::muCentimeters, 125, 250);
    QCOMPARE(sizes.wMeasuringUnit1->getMeasuringUnit(), int(MeasuringUnits::muCentimeters));
    QCOMPARE(sizes.txtHeight->getDisplayUnit(), int(MeasuringUnits::muCentimeters));
    QCOMPARE(changes.count(), 0);
    sizes.wMeasuringUnit1->findChild<QComboBox*>()->setCurrentIndex(MeasuringUnits::muThousandths);
    // Picking a unit sends one signal carrying the unit, width and height in that order. The
    // height is still 250, as the values are thousandths in whatever unit they are shown.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().at(0).toInt(), int(MeasuringUnits::muThousandths));
    QCOMPARE(changes.last().at(2).toDouble(), 250.0);
    sizes.showHeightBox(false);
    type(sizes.txtWidth, QStringLiteral("300"));
    // Typing may send a signal for each key, so the last one is checked and not the count.
    QCOMPARE(changes.last().at(1).toDouble(), 300.0);
    // Hiding the height box keeps its value, and the signal goes on reporting it.
    QCOMPARE(changes.last().at(2).toDouble(), 250.0);
    sizes.setTextBoxEditable(false);
    // Locking the boxes leaves the unit list usable, so a size can still be read in another unit.
    QVERIFY(sizes.wMeasuringUnit1->isEnabled());
    QVERIFY(!sizes.txtWidth->isEnabled());
}

void tst_ObjectDialogs::arcSpanEditor()
{
    wArcSpan span;
    span.show();
    // Showing the control may already draw the preview, so later counts are taken relative to this
    // one.
    const int drawn = span.getPreviewCount();
    span.setArcSpan(400, -30);
    int start = 0;
    int end = 0;
    span.getArcSpan(start, end);
    QCOMPARE(start, 40);
    QCOMPARE(end, 330);
    // Both angles change in one call, and the preview is drawn once, not once for each angle.
    QCOMPARE(span.getPreviewCount(), drawn + 1);
    span.setInnerRadius(100);
    // A radius of 100 causes no redraw here, while the 50 that follows causes one.
    QCOMPARE(span.getPreviewCount(), drawn + 1);
    span.setInnerRadius(50);
    QCOMPARE(span.getPreviewCount(), drawn + 2);
    // One arrow key press in the end box must redraw exactly once.
    QTest::keyClick(span.wstArcEnd->findChild<QLineEdit*>(), Qt::Key_Up);
    QCOMPARE(span.getPreviewCount(), drawn + 3);
    span.setEnabled(false);
    // Disabling the editor hides the preview, and enabling it brings the preview back.
    QVERIFY(span.picPreview->isHidden());
    span.setEnabled(true);
    QVERIFY(!span.picPreview->isHidden());
}

// The test class is declared in this .cpp, so its moc file has to be included here as well.
QTEST_MAIN(tst_ObjectDialogs)
#include "tst_objectdialogs.moc"
