/*
 * Drives the composite text editor and the dialogs behind its insert menu with real key presses,
 * mouse clicks and menu actions, then checks the text, the tags and the stored field objects. The
 * usual path sets up an editor with initializeValues, queues an answer with answerDialog, triggers
 * a menu action, waits for the text to change and reads the new field from the editor's list by
 * its tag name. The tests share the application object, the window launchers and the fixed clock
 * that initTestCase installs. Message answerers are global too, so a test that sets one clears it
 * before its locals go.
 */
#include "app/clsApp.h"
#include "common/BadgeRecords.h"
#include "document/clsDocument.h"
#include "objects/ui/frmVFDatabase.h"
#include "designer/ui/frmBarcode.h"
#include "designer/ui/frmBarcode2d.h"
#include <QPlainTextEdit>
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/clsVfBarcode.h"
#include <QListWidget>
#include <QListWidget>
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFList.h"
#include "objects/ui/frmVFDate.h"
#include "objects/ui/frmVFTime.h"
#include "objects/ui/frmVFFillIn.h"
#include "objects/ui/frmVFSerialNumber.h"
#include "objects/ui/frmSerialNumberOptions.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/modSerializedData.h"
#include "base/modCLShare.h"
#include "objects/clsVFFillIn.h"
#include "objects/clsVFTime.h"
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "util/clsArrayList.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include <QComboBox>
#include <QSpinBox>
#include "objects/ui/wCompositeText.h"
#include "objects/ui/wFilteredRTB.h"
#include "platform/Clock.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "controls/ui/wFontBoxes.h"
#include "designer/ui/frmSymbols.h"

#include <QTableWidget>

#include <functional>

namespace {
// The keys and the caret belong to the QTextEdit nested in the editor, so simulated input has to
// be sent there and not to the wCompositeText around it.
QTextEdit* editorOf(wCompositeText& editor) { return editor.wFilteredRTB1->editor(); }

// Turns a character position into a point through cursorRect, whose coordinates are those of the
// viewport, so the click must go to the viewport as well. The cursor made here is a separate one
// on the same document: the visible caret moves through the click alone, which lets the editor's
// own click handling run. The editor has to be shown first for the layout to be real.
void clickAt(QTextEdit* edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(cursor).center());
}

// Places the caret without a mouse event, for tests that need a caret at the edge of a tag before
// a key press. textCursor() returns a copy, so the moved cursor takes effect when it is set back;
// setPosition also moves the anchor, which drops a selection.
void caretAt(QTextEdit* edit, int position)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}
} // namespace

// The slots can run singly or in any order, since each builds its own editor or dialog and relies
// on nothing but the set-up of initTestCase.
class tst_CompositeEditor : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the QApplication, so the temporary folders are
    // in place before application code can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase()
    {
        modApp::setApp(std::make_shared<clsApp>());
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        // Previews and new date or time fields show the current moment. With this one held fixed,
        // the tests can expect the literal texts "3/9/26" and "10:00:00 AM".
        Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    }
    void cleanupTestCase()
    {
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
        Clock::setFixed(QDateTime());
    }
    void typingUnderAFilter_data();
    void typingUnderAFilter();
    void tagsAreUnits();
    void fieldsThroughTheirDialog();
    void insertMenuByUsage();
    void dateAndTimeEditors();
    void fillInThroughItsDialog();
    void fillInPageChecks();
    void serialNumberEditor();
    void serialNumberOptions();
    void databaseFieldFromTheDocumentsColumns();
    void barcodeFieldInAMessage();
    void symbolAtTheCaret();
};

// A row gives the filter number, the input, whether it arrives in one piece or key by key, and the
// text that must remain.
void tst_CompositeEditor::typingUnderAFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    // The letters are raised to capitals, the hyphen and the digit pass, and the semicolon is
    // dropped: "ab-1;c" becomes "AB-1C".
    QTest::newRow("Code 39 upper-cases and drops") << 10 << "ab-1;c" << false << "AB-1C";
    // Outside the tag this filter leaves the digits 1, 2 and 3 and drops x and y, while the
    // letters inside <<Code>> survive because the tag arrives complete.
    QTest::newRow("pasted tags stay whole") << 1 << "x12<<Code>>y3" << true << "12<<Code>>3";
    // Same filter as the row before, but key by key: a single "<" is no tag yet, so it is filtered
    // like other characters and just the 1 remains.
    QTest::newRow("typed tag characters are filtered") << 1 << "1<<C>>" << false << "1";
    QTest::newRow("lower case") << 6 << "AbC1" << false << "abc";
    QTest::newRow("no filter") << 18 << "a;B" << false << "a;B";
}

void tst_CompositeEditor::typingUnderAFilter()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    wCompositeText editor;
    editor.setInputCharset(filter);
    editor.initializeValues(nullptr, nullptr);
    editor.show();
    // insertText hands over the whole string at once, so a complete tag can be recognised in it;
    // keyClicks sends one character after another and never shows the filter a finished tag.
    if (pasted)
        editor.insertText(typed);
    else
        QTest::keyClicks(editorOf(editor), typed);
    QCOMPARE(editor.readCompositeText(), kept);
    // Enter in a one-line box is no line break but the host's OK.
    QSignalSpy enter(&editor, &wCompositeText::eveEnterPressed);
    QTest::keyClick(editorOf(editor), Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    // The second comparison proves that Return left no line break behind; the signal count alone
    // would not show that.
    QCOMPARE(editor.readCompositeText(), kept);
}

void tst_CompositeEditor::tagsAreUnits()
{
    clsCompositeField field;
    field.setCompositeText(QStringLiteral("ID <<Name>> X"));
    clsVFDatabase name;
    name.setFieldName(QStringLiteral("LastName"));
    field.getVFList()->addVariableField(QStringLiteral("Name"), &name);
    wCompositeText editor;
    editor.initializeValues(&field, nullptr);
    editor.show();
    QTextEdit* edit = editorOf(editor);
    // "ID " 0-2, "<<" 3-4, "Name" 5-8, ">>" 9-10.
    for (int inside : {4, 7, 10}) {
        clickAt(edit, inside);
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("<<Name>>"));
        QVERIFY(editor.cmdEditVF->isEnabled());
    }
    // Position 3 is just before the tag and 11 just after it. Both count as outside, so the caret
    // can be set there to type, and there is no field to edit.
    for (int edge : {3, 11}) {
        clickAt(edit, edge);
        QVERIFY(!edit->textCursor().hasSelection());
        QVERIFY(!editor.cmdEditVF->isEnabled());
    }
    // Backspace just after the tag takes the whole tag, and the field leaves the list.
    caretAt(edit, 11);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Two spaces remain, the one before the tag and the one after it, because the key removes
    // exactly positions 3 to 10.
    QCOMPARE(editor.readCompositeText(), QStringLiteral("ID  X"));
    QCOMPARE(editor.getCompositeField()->getVFList()->getNumberOfVariableFields(), 0);
    QVERIFY(!editor.containsVFTags());
    // Typed again, the tag gets its field back from the clipboard store; an unknown name gets none.
    caretAt(edit, 3);
    QTest::keyClicks(edit, QStringLiteral("<<Name>><<Other>>"));
    const auto back = std::dynamic_pointer_cast<clsVFDatabase>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Name")));
    QVERIFY(back);
    // "LastName" was set on the original field object, so finding it again shows that the old
    // settings came back and not merely a new field with the same tag name.
    QCOMPARE(back->getFieldName(), QStringLiteral("LastName"));
    QVERIFY(!editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Other")));
    // Delete just before a tag takes it whole too.
    caretAt(edit, 3);
    // The text is now "ID <<Name>><<Other>> X" with the caret at 3, so Delete has two adjoining
    // tags ahead of it and must take the first one alone.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(editor.readCompositeText(), QStringLiteral("ID <<Other>> X"));
    // The host's field changes only when it reads the editor's back.
    QCOMPARE(field.getCompositeText(), QStringLiteral("ID <<Name>> X"));
    editor.readValues(field);
    QCOMPARE(field.getCompositeText(), QStringLiteral("ID <<Other>> X"));
}

void tst_CompositeEditor::fieldsThroughTheirDialog()
{
    wCompositeText editor;
    editor.initializeValues(nullptr, nullptr);
    editor.show();
    QTextEdit* edit = editorOf(editor);
    QTest::keyClicks(edit, QStringLiteral("On "));

    // Cancelled: nothing changes.
    answerDialog<frmVFDate>([](frmVFDate& dialog) { dialog.cmdCancel->click(); });
    editor.mnuInsertDate->trigger();
    // Waiting for the menu timer matters here: the expected text is the same as before the action,
    // so an immediate comparison could pass before the dialog had even opened.
    QTRY_VERIFY(!editor.TmrMenuHelper->isActive());
    QCOMPARE(editor.readCompositeText(), QStringLiteral("On "));

    // "+ Field", Date...: the dialog proposes "Date"; a custom template is inserted.
    answerDialog<frmVFDate>([](frmVFDate& dialog) {
        QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("Date"));
        QCOMPARE(dialog.wVFDate1->lblPreview->text(), QStringLiteral("3/9/26"));
        dialog.wVFDate1->optCustomFormat->click();
        dialog.wVFDate1->txtCharacterTemplate->setText(QStringLiteral("DD.MM.YYYY"));
        QCOMPARE(dialog.wVFDate1->lblPreview->text(), QStringLiteral("09.03.2026"));
        dialog.cmdInsert->click();
    });
    editor.mnuInsertDate->trigger();
    // The text does change this time, so polling for the new value is enough to wait for both the
    // dialog and the insertion.
    QTRY_COMPARE(editor.readCompositeText(), QStringLiteral("On <<Date>>"));
    auto date = std::dynamic_pointer_cast<clsVFDate>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Date")));
    QVERIFY(date);
    QCOMPARE(date->getFormatString(), QStringLiteral("DD.MM.YYYY"));
    // 1 marks a custom template, 0 a standard format; the update below switches the field from the
    // first to the second.
    QCOMPARE(date->getDateFormat(), 1);

    // Edit opens the field's own dialog on it ("Update"); its answer replaces the field.
    clickAt(edit, 6);
    QVERIFY(editor.cmdEditVF->isEnabled());
    answerDialog<frmVFDate>([](frmVFDate& dialog) {
        QCOMPARE(dialog.cmdInsert->text(), QStringLiteral("Update"));
        QVERIFY(dialog.wVFDate1->optCustomFormat->isChecked());
        QCOMPARE(dialog.wVFDate1->txtCharacterTemplate->text(), QStringLiteral("DD.MM.YYYY"));
        dialog.wVFDate1->optStandardFormat->click();
        dialog.cmdInsert->click();
    });
    editor.cmdEditVF->click();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The field is fetched again because the pointer from before the update still holds the
    // earlier object and would show the custom template.
    date = std::dynamic_pointer_cast<clsVFDate>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Date")));
    QCOMPARE(date->getDateFormat(), 0);
    QCOMPARE(date->getFormatString(), QStringLiteral("M/D/YY"));
    QCOMPARE(editor.readCompositeText(), QStringLiteral("On <<Date>>"));
}

void tst_CompositeEditor::insertMenuByUsage()
{
    wCompositeText editor;
    // Writes the state of six menu entries as one string, with "-" for a hidden entry. A visible
    // separator has an empty text and so appears as nothing between two bars. The editor need not
    // be shown, since QAction::isVisible reports the action's own flag and not what is on the
    // screen.
    const auto shown = [&editor] {
        QStringList names;
        for (QAction* a : {editor.mnuInsertSerialNumber, editor.mnuInsertFillInField, editor.mnuInsertBarcode, editor.mnuInsertSep,
                           editor.mnuInsertSpecialCharacter, editor.mnuInsertTab})
            names << (a->isVisible() ? a->text() : QStringLiteral("-"));
        return names.join(QLatin1Char('|'));
    };
    editor.initializeValues(nullptr, nullptr, wCompositeText::cuAgreement);
    QCOMPARE(shown(), QStringLiteral("-|-|-|-|-|-"));
    editor.initializeValues(nullptr, nullptr, wCompositeText::cuEmail);
    QCOMPARE(shown(), QStringLiteral("&Serial Number...|&Data Entered at Print-Time...|Barcode...|-|-|-"));
    editor.setIsRTF(true);
    // Rich text brings in the separator, seen as "||", and the Tab entry.
    QCOMPARE(shown(), QStringLiteral("&Serial Number...|&Data Entered at Print-Time...|Barcode...||-|Ta&b"));
    editor.setAllowSCTag(true);
    // With special-character tags allowed, the Special Character entry appears and the Tab entry
    // goes, although rich text is still on.
    QCOMPARE(shown(), QStringLiteral("&Serial Number...|&Data Entered at Print-Time...|Barcode...||Special Characte&r...|-"));
}

void tst_CompositeEditor::dateAndTimeEditors()
{
    // Collects the messages for the whole test, so that the refused caption below can be counted
    // instead of stopping at a message box.
    MessageCapture messages;
    // A new time field: a unique caption, the first standard format, the current time.
    auto list = std::make_shared<clsItemDescList>();
    clsVFTime existing;
    // "Time" is already taken in this list, which is why the dialog proposes "Time1" further down.
    list->addItem(QStringLiteral("Time"), &existing);
    std::shared_ptr<clsItemDesc> none;
    frmVFTime time;
    // The empty descriptor is passed by reference, and the dialog fills it; the check after the
    // call relies on that.
    time.initializeVFTime(list, none);
    QVERIFY(none);
    QCOMPARE(time.txtFieldName->text(), QStringLiteral("Time1"));
    QCOMPARE(time.cmdInsert->text(), QStringLiteral("Insert"));
    QVERIFY(time.wVFTime1->optStandardFormat->isChecked());
    QCOMPARE(time.wVFTime1->cboFormat->currentIndex(), 0);
    QCOMPARE(time.wVFTime1->cboAdjustmentUnit->currentText(), QStringLiteral("Second(s)"));
    QCOMPARE(time.wVFTime1->wSpinText_Adjustment->value(), 1);
    // The dialog is never shown in this test, so isVisible would be false for every control.
    // isHidden tells whether this control itself was hidden.
    QVERIFY(time.wVFTime1->wSpinText_Adjustment->isHidden());
    QCOMPARE(time.wVFTime1->lblPreview->text(), QStringLiteral("10:00:00 AM"));
    time.wVFTime1->cboFormula->setCurrentIndex(1);
    time.wVFTime1->wSpinText_Adjustment->setValue(90);
    time.wVFTime1->cboAdjustmentUnit->setCurrentIndex(1);
    // 90 of the second unit are added to the fixed 10:00:00, which gives 11:30:00; the unit is
    // therefore minutes, stored below as "n".
    QCOMPARE(time.wVFTime1->lblPreview->text(), QStringLiteral("11:30:00 AM"));
    // The caption of another field is refused with the check's message; the dialog stays open.
    time.txtFieldName->setText(QStringLiteral(" time "));
    time.cmdInsert->click();
    QVERIFY(!time.GetExitStatus());
    QCOMPARE(messages.count(QStringLiteral("A field with caption 'time' already exists.")), 1);
    time.txtFieldName->setText(QStringLiteral(" Arrival "));
    time.cmdInsert->click();
    QVERIFY(time.GetExitStatus());
    QCOMPARE(time.getVFDesc()->getName(), QStringLiteral("Arrival"));
    const auto stored = std::dynamic_pointer_cast<clsVFTime>(time.getVFDesc()->getItem());
    QCOMPARE(stored->getTimeFormula(), 1);
    QCOMPARE(stored->getAdjustment(), 90);
    QCOMPARE(stored->getAdjustmentUnit(), QStringLiteral("n"));

    // An existing date field out of the usual ranges: held to 1..1000, an unknown unit kept, an
    // unknown formula stored as none; a standard format that is no standard template becomes the first.
    clsVFDate odd;
    odd.setAdjustment(5000);
    odd.setAdjustmentUnit(QStringLiteral("w"));
    odd.setDateFormula(7);
    odd.setFormatString(QStringLiteral("YYYY"));
    auto descriptor = std::make_shared<clsItemDesc>();
    descriptor->setName(QStringLiteral("Expiry"));
    descriptor->setItem(&odd);
    frmVFDate date;
    // Passing a filled descriptor puts the dialog in update mode, as the button text shows; the
    // time dialog above got an empty one and offered Insert.
    date.initializeVFDate(list, descriptor);
    QCOMPARE(date.cmdInsert->text(), QStringLiteral("Update"));
    QVERIFY(!date.wVFDate1->wSpinText_Adjustment->isHidden());
    QCOMPARE(date.wVFDate1->txtCharacterTemplate->text(), QStringLiteral("M/D/YY"));
    // Changes nothing but the case of the field's own name. The list holds just "Time", so the
    // check accepts it and the new spelling is kept.
    date.txtFieldName->setText(QStringLiteral("EXPIRY"));
    date.cmdInsert->click();
    QVERIFY(date.GetExitStatus());
    const auto kept = std::dynamic_pointer_cast<clsVFDate>(date.getVFDesc()->getItem());
    QCOMPARE(date.getVFDesc()->getName(), QStringLiteral("EXPIRY"));
    QCOMPARE(kept->getAdjustment(), 1000);
    QCOMPARE(kept->getAdjustmentUnit(), QStringLiteral("w"));
    QCOMPARE(kept->getDateFormula(), -1);
    QCOMPARE(kept->getFormatString(), QStringLiteral("M/D/YY"));
    // The caller's field is untouched until it takes the dialog's descriptor.
    QCOMPARE(std::dynamic_pointer_cast<clsVFDate>(descriptor->getItem())->getAdjustment(), 5000);
}

// Inserts a print-time field through its dialog; the caption typed there becomes both the tag in
// the text and the stored field name.
void tst_CompositeEditor::fillInThroughItsDialog()
{
    wCompositeText editor;
    editor.initializeValues(nullptr, nullptr);
    editor.show();
    answerDialog<frmVFFillIn>([](frmVFFillIn& dialog) {
        QCOMPARE(dialog.wVFFillIn1->txtFieldName->text(), QStringLiteral("Enter@Print"));
        QCOMPARE(dialog.wVFFillIn1->wSpinText_AskEvery->value(), 1);
        QCOMPARE(dialog.wVFFillIn1->cboSerializeOn->currentText(), QStringLiteral("records"));
        dialog.wVFFillIn1->txtFieldName->clear();
        // Sent as key presses so that the box's typing filter sees every character. The comma and
        // the equals sign are dropped, which turns "Host,=Name" into "HostName".
        QTest::keyClicks(dialog.wVFFillIn1->txtFieldName, QStringLiteral("Host,=Name"));
        dialog.wVFFillIn1->wSpinText_AskEvery->setValue(2);
        dialog.wVFFillIn1->cboSerializeOn->setCurrentIndex(1);
        dialog.cmdInsert->click();
    });
    editor.mnuInsertFillInField->trigger();
    QTRY_COMPARE(editor.readCompositeText(), QStringLiteral("<<HostName>>"));
    const auto field = std::dynamic_pointer_cast<clsVFFillIn>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("HostName")));
    QVERIFY(field);
    QCOMPARE(field->getFieldName(), QStringLiteral("HostName"));
    QCOMPARE(field->getFillEvery(), 2);
    QCOMPARE(field->getSerializeOn(), 1);
    QVERIFY(editor.containsVFTags());
}

void tst_CompositeEditor::serialNumberEditor()
{
    // Here even the list of existing fields is null, and the dialog must still open with its
    // default caption "Serial Number".
    std::shared_ptr<clsItemDescList> list;
    std::shared_ptr<clsItemDesc> none;
    frmVFSerialNumber dialog;
    dialog.initializeVFSerialNumber(list, none);
    // A reference into the dialog's child control, valid as long as the dialog lives.
    auto& editor = *dialog.wVFSerialNumber1;
    QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("Serial Number"));
    QCOMPARE(editor.txtStart->text(), QStringLiteral("1"));
    QCOMPARE(editor.txtStep->text(), QStringLiteral("1"));
    QCOMPARE(editor.cboDirection->currentIndex(), 0);
    QCOMPARE(editor.cboPadding->currentText(), QStringLiteral("Auto"));
    QVERIFY(editor.wSpinText_Digits->isHidden() && editor.txtPrefix->isHidden());

    // Typing: a decimal start keeps its digits, the step its digits and a point, rounded half to even.
    editor.txtStart->clear();
    // The x, the a and the point are dropped, but the leading zero stays: the start is held as
    // text, so "098" is not shortened to "98".
    QTest::keyClicks(editor.txtStart, QStringLiteral("0x9a8."));
    QCOMPARE(editor.txtStart->text(), QStringLiteral("098"));
    editor.txtStep->clear();
    QTest::keyClicks(editor.txtStep, QStringLiteral("2a.5"));
    QCOMPARE(editor.txtStep->text(), QStringLiteral("2.5"));
    // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves upwards would give
    // 3.
    QCOMPARE(editor.getVFSerialNumber()->getStep(), 2);
    editor.txtStep->setText(QStringLiteral("3"));
    editor.cboPadding->setCurrentIndex(0);
    QVERIFY(!editor.wSpinText_Digits->isHidden());
    // Four digits pad the start 098 to 0098, and the step of 3 leads on to 0101 and 0104, the
    // lines expected in the preview.
    editor.wSpinText_Digits->setValue(4);

    // The preview lists the first ten terms of the settings; they are the stored field's own.
    QStringList shown;
    // The answerer is global and captures the local list by reference, so it has to be replaced or
    // cleared before this function returns.
    modCLShare::setMessageAnswerer([&shown](const QString& prompt, int, const QString&) {
        shown << prompt;
        return 6; // Yes
    });
    editor.wHyperLabel_Preview->click();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.at(0).contains(QStringLiteral("0098\r\n0101\r\n0104")), qPrintable(shown.at(0)));
    dialog.cmdInsert->click();
    QVERIFY(dialog.GetExitStatus());
    const auto stored = std::dynamic_pointer_cast<clsVFSerialNumber>(dialog.getVFDesc()->getItem());
    // The same ten terms are computed again from the stored field, which ties what the user saw in
    // the preview to what was really saved.
    QVERIFY(shown.at(0).contains(modSerializedData::getSequencePreview(stored.get())));
    QCOMPARE(stored->getFixedLength(), 4);

    // A start beyond the bounds is listed as "* " lines; No shows no preview and keeps the dialog open.
    clsVFSerialNumber bounded;
    bounded.setMin(QStringLiteral("10"));
    bounded.setMax(QStringLiteral("50"));
    bounded.setStart(QStringLiteral("60"));
    auto descriptor = std::make_shared<clsItemDesc>();
    descriptor->setName(QStringLiteral("Badge"));
    descriptor->setItem(&bounded);
    frmVFSerialNumber again;
    again.initializeVFSerialNumber(list, descriptor);
    QCOMPARE(again.cmdInsert->text(), QStringLiteral("Update"));
    QCOMPARE(again.wVFSerialNumber1->getErrorMessage(), QStringLiteral("* Start value is greater than the maximum value\r\n"));
    again.wVFSerialNumber1->txtStart->setText(QStringLiteral("5"));
    QCOMPARE(again.wVFSerialNumber1->getErrorMessage(), QStringLiteral("* Start value is less than the minimum value\r\n"));
    // A start equal to the maximum is accepted: the bounds belong to the range, so 50 passes where
    // 60 did not.
    again.wVFSerialNumber1->txtStart->setText(QStringLiteral("50"));
    QCOMPARE(again.wVFSerialNumber1->getErrorMessage(), QString());
    // Goes back to the invalid start, so that the preview link and the Insert button can both be
    // tried against it.
    again.wVFSerialNumber1->txtStart->setText(QStringLiteral("60"));
    shown.clear();
    modCLShare::setMessageAnswerer([&shown](const QString& prompt, int, const QString&) {
        shown << prompt;
        return 7; // No
    });
    again.wVFSerialNumber1->wHyperLabel_Preview->click();
    again.cmdInsert->click();
    // One question came from the preview link and one from Insert. Both were answered No, so
    // neither a preview followed nor did the dialog accept.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).startsWith(QStringLiteral("The entered data is invalid.")));
    QVERIFY(shown.at(0).contains(QStringLiteral("* Start value is greater than the maximum value")));
    QVERIFY(!again.GetExitStatus());
    modCLShare::setMessageAnswerer({});
}

void tst_CompositeEditor::serialNumberOptions()
{
    // Counting down, the two boxes change places; Ok stores them back as minimum and maximum.
    clsVFSerialNumber down;
    down.setCountingDirection(1);
    frmSerialNumberOptions options;
    // With false the repeat setting stays hidden; when the serial number dialog opens the options
    // further down, the same box is shown.
    options.initializeUI(&down, false);
    auto& control = *options.wSerialNumberOptions1;
    QCOMPARE(control.cboNumberSystem->currentText(), QStringLiteral("Decimal"));
    // Counting down starts again from the maximum after the minimum is reached, so "after" holds 1
    // and "from" holds the large bound. Setting "after" to 5 therefore changes the minimum.
    QCOMPARE(control.txtRolloverAfter->text(), QStringLiteral("1"));
    QCOMPARE(control.txtRolloverFrom->text(), QStringLiteral("1000000000000000"));
    QVERIFY(control.wSpinText_Repeat->isHidden());
    control.txtRolloverAfter->setText(QStringLiteral("5"));
    options.cmdOk->click();
    QVERIFY(options.GetExitStatus());
    QCOMPARE(options.getVFSerialNumber()->getMin(), QStringLiteral("5"));
    QCOMPARE(options.getVFSerialNumber()->getMax(), QStringLiteral("1000000000000000"));
    QCOMPARE(down.getMin(), QStringLiteral("1")); // the given field is never written

    // From the field editor: hexadecimal bounds replace what was typed; letters typed in capitals.
    frmVFSerialNumber dialog;
    std::shared_ptr<clsItemDescList> list;
    std::shared_ptr<clsItemDesc> none;
    dialog.initializeVFSerialNumber(list, none);
    dialog.wVFSerialNumber1->txtStart->setText(QStringLiteral("1a9"));
    answerDialog<frmSerialNumberOptions>([](frmSerialNumberOptions& shown) {
        auto& c = *shown.wSerialNumberOptions1;
        QVERIFY(!c.wSpinText_Repeat->isHidden());
        c.cboNumberSystem->setCurrentIndex(5);
        // This field counts up, so the boxes stand the other way round from the first part:
        // "after" now holds the maximum and "from" the minimum.
        QCOMPARE(c.txtRolloverAfter->text(), QStringLiteral("FFFFFFFFFFFFFFF"));
        QCOMPARE(c.txtRolloverFrom->text(), QStringLiteral("1"));
        c.txtRolloverFrom->clear();
        // The c is raised to a capital, and the g is dropped because it is no hexadecimal digit.
        QTest::keyClicks(c.txtRolloverFrom, QStringLiteral("cg"));
        QCOMPARE(c.txtRolloverFrom->text(), QStringLiteral("C"));
        // Bounds in the wrong order: the default No keeps the dialog open.
        c.txtRolloverAfter->setText(QStringLiteral("B"));
        {
            MessageCapture messages;
            shown.cmdOk->click();
            QCOMPARE(messages.count(QStringLiteral("* Counter min is greater than counter max")), 1);
        }
        QVERIFY(shown.isVisible());
        c.txtRolloverAfter->setText(QStringLiteral("FF"));
        c.wSpinText_Repeat->setValue(3);
        c.cboSerializeOn->setCurrentIndex(1);
        shown.cmdOk->click();
    });
    dialog.wVFSerialNumber1->cmdAdvancedOptions->click();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The start keeps what the new system can write.
    QCOMPARE(dialog.wVFSerialNumber1->txtStart->text(), QStringLiteral("19"));
    const auto field = dialog.wVFSerialNumber1->getVFSerialNumber();
    QCOMPARE(field->getNumberSystem(), 5);
    // The "from" box ends up as minimum and the "after" box as maximum, in line with counting up.
    QCOMPARE(field->getMin(), QStringLiteral("C"));
    QCOMPARE(field->getMax(), QStringLiteral("FF"));
    QCOMPARE(field->getSerializeEvery(), 3);
    QCOMPARE(field->getSerializeOn(), 1);
}

void tst_CompositeEditor::databaseFieldFromTheDocumentsColumns()
{
    // Without a document the database field opens nothing.
    wCompositeText editor;
    editor.initializeValues(nullptr, nullptr);
    editor.show();
    // Asks for the database field directly and not through the menu. No answer is queued, so a
    // dialog opened here would be caught by the next check.
    editor.insertVFItem(1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(editor.readCompositeText(), QString());

    BadgeRecords records;
    QString reason;
    QVERIFY2(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QString()}}, &reason), qPrintable(reason));
    clsDocument document;
    // The shared pointer is built on an empty owner, so it points at the session without owning it
    // and never deletes it. The records must therefore outlive the document, which holds here
    // because they are declared first and destroyed last.
    document.pointToWDOSession(std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &records.session));
    editor.initializeValues(nullptr, &document);
    answerDialog<frmVFDatabase>([](frmVFDatabase& dialog) {
        // The columns shown as text (the photo's bytes are not), by name; the first proposes the caption.
        QStringList columns;
        for (int i = 0; i < dialog.lstFields->count(); ++i)
            columns << dialog.lstFields->item(i)->text();
        QCOMPARE(columns, (QStringList{QStringLiteral("FirstName"), QStringLiteral("ID"), QStringLiteral("LastName"),
                                       QStringLiteral("PhotoPath")}));
        QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("FirstName"));
        // In the sorted list row 2 is LastName. A real click is used because selecting a column is
        // what must replace the proposed caption.
        QListWidgetItem* last = dialog.lstFields->item(2);
        QTest::mouseClick(dialog.lstFields->viewport(), Qt::LeftButton, {}, dialog.lstFields->visualItemRect(last).center());
        QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("LastName"));
        // The caption is deliberately different from the column: the tag must read <<Surname>>
        // while the field goes on pointing at LastName.
        dialog.txtFieldName->setText(QStringLiteral("Surname"));
        dialog.cmdInsert->click();
    });
    editor.mnuInsertDatabaseField->trigger();
    QTRY_COMPARE(editor.readCompositeText(), QStringLiteral("<<Surname>>"));
    const auto field = std::dynamic_pointer_cast<clsVFDatabase>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Surname")));
    QVERIFY(field);
    QCOMPARE(field->getFieldName(), QStringLiteral("LastName"));
}

void tst_CompositeEditor::barcodeFieldInAMessage()
{
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    wCompositeText editor;
    // The e-mail usage is one that offers the barcode entries; insertMenuByUsage shows that the
    // agreement usage hides them.
    editor.initializeValues(nullptr, nullptr, wCompositeText::cuEmail);
    editor.show();
    QTest::keyClicks(editorOf(editor), QStringLiteral("Badge: "));
    // The barcode dialog opens without position, print condition or Apply.
    answerDialog<frmBarcode>([](frmBarcode& dialog) {
        QVERIFY(dialog.isVariableFieldMode());
        QVERIFY(dialog.cmdApply->isHidden());
        // Looks the symbology up by the value stored with each row, so the test does not depend on
        // the order or the wording of the list.
        for (int i = 0; i < dialog.lstSymbology->count(); ++i)
            if (dialog.lstSymbology->item(i)->data(Qt::UserRole).toInt() == clsBarcode::bcCode128)
                dialog.lstSymbology->setCurrentRow(i);
        // insertText adds to what is already there, so the box is emptied first to make V-42 the
        // whole of the data.
        dialog.wCompositeText1->clearText();
        dialog.wCompositeText1->insertText(QStringLiteral("V-42"));
        dialog.cmdOk->click();
    });
    editor.mnuInsertBarcode->trigger();
    QTRY_COMPARE(editor.readCompositeText(), QStringLiteral("Badge: <<Barcode>>"));
    const auto field = std::dynamic_pointer_cast<clsVfBarcode>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Barcode")));
    QVERIFY(field);
    QCOMPARE(field->getBarcode()->getSymbology(), int(clsBarcode::bcCode128));
    QCOMPARE(field->getBarcode()->getStaticData(), QStringLiteral("V-42"));

    // A 2D barcode field through the 2D barcode dialog.
    answerDialog<frmBarcode2d>([](frmBarcode2d& dialog) {
        // In field mode: no Apply, no alignment, no print-condition page.
        QVERIFY(!dialog.cmdApply->isEnabled());
        QVERIFY(dialog.fraBarcodeAlignment->isHidden());
        QVERIFY(!dialog.SSTab1->isTabVisible(5));
        dialog.wCompositeText1->clearText();
        dialog.wCompositeText1->insertText(QStringLiteral("V-42"));
        dialog.cmdOK->click();
    });
    editor.mnuInsert2dBarcode->trigger();
    // The comparison is with the end of the text, since the first barcode's tag already stands in
    // front of the new one.
    QTRY_VERIFY(editor.readCompositeText().endsWith(QStringLiteral("<<2D Barcode>>")));
    const auto symbol = std::dynamic_pointer_cast<clsVf2dBarcode>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("2D Barcode")));
    QVERIFY(symbol);
    QCOMPARE(symbol->getBarcodeData()->getCompositeText(), QStringLiteral("V-42"));
}

// The symbol dialog's choice goes in at the caret in the symbol's font; the text after it keeps its font.
void tst_CompositeEditor::symbolAtTheCaret()
{
    wCompositeText editor;
    editor.setShowInsertSymbol(true);
    editor.initializeValues(nullptr, nullptr, wCompositeText::cuEmail);
    editor.show();
    QTest::keyClicks(editorOf(editor), QStringLiteral("AB"));
    caretAt(editorOf(editor), 1);
    // Read before the symbol goes in, as the reference for the check that B keeps its font.
    const QString font = editorOf(editor)->textCursor().charFormat().font().family();
    QString chosen;
    QString chosenFont;
    answerDialog<frmSymbols>([&](frmSymbols& dialog) {
        dialog.wFontName1->setFontName(QStringLiteral("DejaVu Serif"));
        // The name is read back from the control, so the later comparison uses the font it really
        // took and not the one asked for.
        chosenFont = dialog.wFontName1->getFontName();
        dialog.msgSymbols->setCurrentCell(4, 1);
        chosen = dialog.msgSymbols->currentItem()->text();
        dialog.cmdInsert->click();
    });
    editor.mnuInsertSymbol->trigger();
    // There is no waiting here, unlike with the date entry: the symbol dialog has to be finished
    // by the time trigger returns, or nothing would have been chosen.
    QVERIFY(!chosen.isEmpty());
    // Guards the test itself: if both fonts were the same, the checks below could not tell the
    // symbol's format from that of its neighbours.
    QVERIFY2(chosenFont != font, qPrintable(font));
    QCOMPARE(editor.readCompositeText(), QStringLiteral("A") + chosen + QStringLiteral("B"));
    QTextCursor cursor = editorOf(editor)->textCursor();
    QCOMPARE(cursor.position(), 2);
    QVERIFY(!cursor.hasSelection());
    // A cursor's charFormat describes the character before its position, so 2 asks about the
    // symbol and 3 about the B.
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontFamilies().toStringList().value(0), chosenFont);
    cursor.setPosition(3);
    QCOMPARE(cursor.charFormat().font().family(), font);
    // Closing the dialog inserts nothing.
    answerDialog<frmSymbols>([](frmSymbols& dialog) { dialog.cmdClose->click(); });
    editor.mnuInsertSymbol->trigger();
    QCOMPARE(editor.readCompositeText().size(), 3);
}

void tst_CompositeEditor::fillInPageChecks()
{
    auto photo = std::make_shared<clsVFFillIn>();
    auto badge = std::make_shared<clsVFFillIn>();
    photo->setFieldName(QStringLiteral("Photo"));
    badge->setFieldName(QStringLiteral("Badge"));
    clsArrayList fields;
    fields.add(photo);
    fields.add(badge);
    wVFFillIn page;
    page.setDataFormat(wVFFillIn::dfImage);
    // The page is never shown, so isVisibleTo asks whether each label would be visible if the page
    // were.
    QVERIFY(page.lblSeekImage->isVisibleTo(&page) && !page.lblSeekData->isVisibleTo(&page));
    QStringList shown;
    // Captured by reference in the answerer, so assigning 6 later switches the reply from No to
    // Yes without installing a new one.
    int answer = 7; // No
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        shown << prompt;
        return answer;
    });
    // A blank caption asks; No refuses, Yes takes it.
    page.txtFieldName->setText(QStringLiteral("  "));
    QVERIFY(!page.proceedWithData(&fields, false, QString()));
    QVERIFY(shown.last().contains(QStringLiteral("* Please specify a unique field name!")));
    answer = 6;
    QVERIFY(page.proceedWithData(&fields, false, QString()));
    // In edit mode the field's own name passes; another field's name is refused with its message.
    page.txtFieldName->setText(QStringLiteral(" photo "));
    // " photo " is trimmed and matches "Photo" without regard to case, yet it passes because that
    // is the name of the field being edited.
    QVERIFY(page.proceedWithData(&fields, true, QStringLiteral("Photo")));
    QCOMPARE(page.txtFieldName->text(), QStringLiteral("photo"));
    // Now Badge is being edited, so "photo" belongs to another field. The answer is still Yes, but
    // a duplicate name is refused whatever the reply, unlike a blank one.
    QVERIFY(!page.proceedWithData(&fields, true, QStringLiteral("Badge")));
    QCOMPARE(shown.last(), QStringLiteral("Field name 'photo' already exists.\r\nPlease enter a unique field name."));
    page.txtFieldName->setText(QStringLiteral("Signature"));
    QVERIFY(page.proceedWithData(&fields, false, QString()));
    // The answerer refers to locals of this function, so it must not stay installed after the
    // return.
    modCLShare::setMessageAnswerer({});
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_CompositeEditor)
#include "tst_compositeeditor.moc"
