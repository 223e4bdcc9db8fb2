/*
 * Puts input controls into a window, feeds them keys, pastes, clicks and focus moves, and compares
 * three things afterwards: the text shown, the value held and the number of change signals. A test
 * typically places a control in the shared m_controls window, finds the inner Qt editor by its
 * object name and attaches a QSignalSpy. Where the spy is attached before the set-up calls, those
 * calls are under test too and must add nothing to the count. Slots ending in _data supply rows of
 * input and expected result to the slot of the same name. Text is often judged only after the
 * focus has left, so typing and leaving are checked as separate steps.
 */
#include "common/ControlWindow.h"
#include "controls/DateUtilities.h"
#include "controls/modFilterSets.h"
#include "controls/modFontLists.h"
#include "controls/ui/frmDateSelector.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wDateTime.h"
#include "controls/ui/wDrawWidth.h"
#include "controls/ui/wFilteredText.h"
#include "controls/ui/wFontBoxes.h"
#include "controls/ui/wItemDescList.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wRTF.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "objects/clsGradientProperties.h"
#include "objects/clsText.h"
#include "objects/clsTextBoxProperties.h"
#include "objects/clsTextField.h"
#include "platform/MeasuringUnits.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QAction>
#include <QVBoxLayout>
#include <QtTest>

// The input controls driven as a user drives them: keys typed, text pasted, the focus moved on.
// A host's own settings never come back as change events; each change by the user comes once.
class tst_inputcontrols : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void numberBoxLimitsAndSteps();
    void numberBoxTyping();
    void spinBox_data();
    void spinBox();
    void spinBoxSetUpAndTyping();
    void filteredText_data();
    void filteredText();
    void filteredTextSettings();
    void dateBox_data();
    void dateBox();
    void dateBoxSelector();
    void timeBox();
    void dateTimeBox();
    void dateSelector();
    void unitAndSizeBoxes();
    void dimensionsBox();
    void lineWidthBox_data();
    void lineWidthBox();
    void lineWidthBoxHandsBackGivenWidth();
    void hexBox_data();
    void hexBox();
    void hexBoxSetting();
    void colorLabel();
    void colorPlane();
    void itemListWalk();
    void itemListEqualNames();
    void pickers();
    void lineAndFillPanels();
    void fontNameBoxListsInstalledFamilies();
    void fontBoxes();
    void richTextPanel();

private:
    // Moving the focus to the window's other widget is what makes a box finish its edit: clamp,
    // reformat or restore its text. The events are then processed so that anything queued by the
    // focus change is done before the caller compares.
    void leave() { m_controls.other()->setFocus(); QCoreApplication::processEvents(); }
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(box, text);
    }
    // Types over the whole text, as a user who selected it does; an empty text deletes it.
    static void clearAndType(QLineEdit* box, const QString& text)
    {
        // Selecting everything first lets the first key replace the old text in one edit. The
        // remaining keys arrive one by one, so a box sees each prefix: "150" passes through "1"
        // and "15".
        box->setFocus();
        box->selectAll();
        // keyClicks with an empty string sends no key at all and would leave the old text
        // standing, so deletion needs a real Backspace on the selection.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }

    // Shared by all slots, but open only between init and cleanup. Pointers returned by place are
    // used only inside the test that asked for them.
    ControlWindow m_controls;
};

// Qt Test calls this before each test function and again before each data row, so rows do not
// inherit a control from the row before.
void tst_inputcontrols::init()
{
    m_controls.open();
}

// Runs after each test function and data row, also when a QCOMPARE has failed and returned early,
// so the next init starts from a closed window.
void tst_inputcontrols::cleanup()
{
    m_controls.close();
}

// Covers the number box as its host sets it and as the arrow keys step it. Limits, step and value
// are in thousandths of an inch whatever unit is displayed.
void tst_inputcontrols::numberBoxLimitsAndSteps()
{
    auto* box = m_controls.place<wTextbox>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
    QSignalSpy change(box, &wTextbox::Change);

    // Fractional limits become whole numbers, and a half does not go up: 0.5 gives 0 and 10.5
    // gives 10, where plain rounding up of halves would give 1 and 11.
    box->setValues(0.5, 10.5, 1, MeasuringUnits::muThousandths, true);
    QCOMPARE(box->getMinValue(), 0.0);
    QCOMPARE(box->getMaxValue(), 10.0);
    // Limits given the wrong way round are swapped, so 100 and 10 make the range 10 to 100. The
    // value is pulled into the new range without a call to setValue and ends on 10.
    box->setValues(100, 10, 1, MeasuringUnits::muThousandths, true);
    QCOMPARE(box->getMinValue(), 10.0);
    QCOMPARE(box->getMaxValue(), 100.0);
    QCOMPARE(box->getValue(), 10.0);
    // A step of 0 or less would make the arrow keys stand still or run backwards; getStepValue
    // gives 1 after both attempts.
    box->setStepValue(0);
    QCOMPARE(box->getStepValue(), 1.0);
    box->setStepValue(-5);
    QCOMPARE(box->getStepValue(), 1.0);

    // A host value beyond the maximum is clamped at once, 500 to 100, unlike typed text, which
    // waits until the box is left.
    box->setValue(500);
    QCOMPARE(box->getValue(), 100.0);
    QCOMPARE(text->text(), QStringLiteral("100.0"));
    // Changing the display unit rewrites only the text: 100 thousandths is shown as 0.1 inch and
    // getValue still gives 100.
    box->setDisplayUnit(MeasuringUnits::muInches);
    QCOMPARE(text->text(), QStringLiteral("0.1"));
    QCOMPARE(box->getValue(), 100.0);
    QCOMPARE(change.count(), 0);

    text->setFocus();
    // Up at the maximum cannot move the value, yet it counts as a change. The spin box further
    // down behaves differently and raises nothing in that case.
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(box->getValue(), 100.0);
    QCOMPARE(change.count(), 1);
    // The step of 1 is one thousandth, not one displayed inch: 100 goes to 99, shown as 0.099.
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(box->getValue(), 99.0);
    QCOMPARE(change.count(), 2);
    // Key combinations with an extra modifier must neither type their letter nor alter the number,
    // so text and count stay as Down left them.
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(text->text(), QStringLiteral("0.099"));
    QCOMPARE(change.count(), 2);
}

// Covers typed numbers, where the held value follows only text that lies inside the limits and the
// rest is settled on leaving.
void tst_inputcontrols::numberBoxTyping()
{
    auto* box = m_controls.place<wTextbox>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
    // The limits are thousandths while the typed text is inches, so 2000 admits up to 2 inches and
    // the start value 500 is half an inch.
    box->setValues(0, 2000, 10, MeasuringUnits::muInches, true);
    box->setValue(500);
    QSignalSpy change(box, &wTextbox::Change);

    // Above the maximum: nothing while typing, the maximum on leaving.
    clearAndType(text, QStringLiteral("3"));
    // "3" means 3000 thousandths, above 2000, so the held value stays 500 although the box shows
    // 3.
    QCOMPARE(change.count(), 0);
    QCOMPARE(box->getValue(), 500.0);
    leave();
    QCOMPARE(box->getValue(), 2000.0);
    QCOMPARE(text->text(), QStringLiteral("2.0"));
    QCOMPARE(change.count(), 1);

    // Four decimals are held exactly and shown rounded; leaving raises nothing more.
    change.clear();
    clearAndType(text, QStringLiteral("1.2346"));
    // The exact number of events is left open, because a prefix such as "1." has the same value as
    // "1". It is kept only to prove that leaving adds none.
    const int typed = change.count();
    QVERIFY(typed > 0);
    QCOMPARE(box->getValue(), 1234.6);
    leave();
    // 1234.6 thousandths is shown with three decimals as 1.235. Leaving must not read that rounded
    // text back, or the value would turn into 1235.
    QCOMPARE(text->text(), QStringLiteral("1.235"));
    QCOMPARE(box->getValue(), 1234.6);
    QCOMPARE(change.count(), typed);

    // Letters are refused; the empty box holds 0 when 0 is allowed.
    change.clear();
    clearAndType(text, QString());
    // The single event counted below belongs to the deletion, which takes the value to 0. The
    // refused letter adds none and leaves the box empty.
    QTest::keyClick(text, Qt::Key_X);
    QCOMPARE(text->text(), QString());
    QCOMPARE(box->getValue(), 0.0);
    QCOMPARE(change.count(), 1);

    // 0 below the minimum: nothing until the box is left.
    box->setValues(100, 2000, 10, MeasuringUnits::muInches, true);
    // With a minimum of 100 an empty box would mean 0, which is out of range, so the value 500 is
    // held during the edit and becomes 100 on leaving.
    box->setValue(500);
    change.clear();
    clearAndType(text, QString());
    QCOMPARE(change.count(), 0);
    leave();
    QCOMPARE(box->getValue(), 100.0);
    QCOMPARE(change.count(), 1);
}

// Rows for one arrow key press each: the range and step, whether passing an end wraps round, the
// start value, the direction and the value expected afterwards.
void tst_inputcontrols::spinBox_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("spinOver");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("result");
    // The two ends count as the same position, so wrapping lands one step beyond the opposite end.
    // 360 plus 5 is 365, less the span of 360 gives 5; returning 0 would look like no turn at all.
    QTest::newRow("angle up at 360") << 0 << 360 << 5 << true << 360 << true << 5;
    QTest::newRow("angle down at 0") << 0 << 360 << 5 << true << 0 << false << 355;
    // A step that lands exactly on an end does not wrap: 355 plus 5 shows 360, not 0.
    QTest::newRow("angle up at 355") << 0 << 360 << 5 << true << 355 << true << 360;
    QTest::newRow("angle down at 5") << 0 << 360 << 5 << true << 5 << false << 0;
    // The same rule with a minimum other than 0: the span is 499, so 501 becomes 2 and, going
    // down, 0 becomes 499.
    QTest::newRow("1 to 500 up at 500") << 1 << 500 << 1 << true << 500 << true << 2;
    QTest::newRow("1 to 500 down at 1") << 1 << 500 << 1 << true << 1 << false << 499;
    QTest::newRow("no spin-over stays") << 0 << 100 << 1 << false << 100 << true << 100;
}

// Sets up the box from the row, presses one arrow key and compares the value and the signal count.
void tst_inputcontrols::spinBox()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(bool, spinOver);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, result);
    auto* box = m_controls.place<wSpinText>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtSpin"));
    // Attached before the set-up calls on purpose: initializeValues and setCurrentValue must both
    // leave the count at 0.
    QSignalSpy changed(box, &wSpinText::valueChanged);
    box->initializeValues(minimum, maximum, step, spinOver);
    box->setCurrentValue(start);
    QCOMPARE(changed.count(), 0);
    text->setFocus();
    QTest::keyClick(text, up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(box->getCurrentValue(), result);
    // A spin that leaves the text as it was is no change.
    QCOMPARE(changed.count(), result == start ? 0 : 1);
}

// Covers odd set-up arguments, reading an emptied box, typing past the limit and the skip-zero
// option.
void tst_inputcontrols::spinBoxSetUpAndTyping()
{
    auto* box = m_controls.place<wSpinText>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtSpin"));
    QSignalSpy changed(box, &wSpinText::valueChanged);
    // The limits are swapped to 1 and 10, and a step of 100 is cut to the width of the range, 10
    // less 1, which is 9. The box then shows the minimum.
    box->initializeValues(10, 1, 100, false);
    QCOMPARE(box->getMinValue(), 1);
    QCOMPARE(box->getMaxValue(), 10);
    QCOMPARE(box->getStepValue(), 9);
    QCOMPARE(text->text(), QStringLiteral("1"));
    // Equal limits give a width of 0, but the step does not go below 1.
    box->initializeValues(5, 5, 3, false);
    QCOMPARE(box->getStepValue(), 1);

    box->initializeValues(0, 100, 1, false);
    box->setCurrentValue(150);
    QCOMPARE(text->text(), QStringLiteral("100"));
    QCOMPARE(box->getCurrentValue(), 100);
    QCOMPARE(changed.count(), 0);
    // Clearing the editor directly can raise events of its own, so the spy is emptied next. The
    // rest shows that getCurrentValue does more than read: it writes the stored 100 back into the
    // empty box, without a signal.
    text->clear();
    changed.clear();
    QCOMPARE(box->getCurrentValue(), 100);
    QCOMPARE(text->text(), QStringLiteral("100"));
    QCOMPARE(changed.count(), 0);

    // "1" and "15" are in range, "150" is not; leaving writes 100.
    clearAndType(text, QStringLiteral("150"));
    // The third key makes 150, which is out of range and raises nothing. The clamp to 100 on
    // leaving is a change from 15 and raises the third event.
    QCOMPARE(changed.count(), 2);
    leave();
    QCOMPARE(text->text(), QStringLiteral("100"));
    QCOMPARE(changed.count(), 3);

    // Skip zero: Up from -1 gives 1, a typed 0 reads as the stored value.
    box->initializeValues(-50, 50, 1, false, true);
    // Minus 1 plus the step of 1 would be 0, which this mode leaves out, so the spin moves on to
    // 1.
    box->setCurrentValue(-1);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(text->text(), QStringLiteral("1"));
    box->setCurrentValue(7);
    clearAndType(text, QStringLiteral("0"));
    QCOMPARE(box->getCurrentValue(), 7);
    // Return settles the text as leaving does: the refused 0 is replaced by the stored 7.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(text->text(), QStringLiteral("7"));
}

// Rows for the character filter. A maxLength of 0 sets no limit, as the longer results with 0
// show, and custom is used only by the rows of type ftCustom.
void tst_inputcontrols::filteredText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("events");
    using namespace modFilterSets;
    // Typed: one event per key that changes the text; a refused key raises nothing.
    QTest::newRow("digits typed") << int(ftDigits) << "" << false << 0 << "1a2" << "12" << 2;
    // A paste is cleaned character by character rather than refused as a whole, and it raises one
    // event however many characters remain.
    QTest::newRow("digits pasted") << int(ftDigits) << "" << true << 0 << "12ab34" << "1234" << 1;
    // A set that holds a letter in one case converts the other case instead of refusing it, so "a"
    // arrives as "A". A set with both cases leaves letters alone.
    QTest::newRow("upper typed") << int(ftUpperCase) << "" << false << 0 << "ab" << "AB" << 2;
    QTest::newRow("upper pasted") << int(ftUpperCase) << "" << true << 0 << "ab1c" << "ABC" << 1;
    QTest::newRow("lower typed") << int(ftLowerCase) << "" << false << 0 << "Ab" << "ab" << 2;
    QTest::newRow("letters keep case") << int(ftLetters) << "" << false << 0 << "aB1" << "aB" << 2;
    // Two rules act on one paste: the letters are raised to upper case, and the asterisk is
    // dropped because the set does not contain it.
    QTest::newRow("code 39 pasted") << int(ftCode39) << "" << true << 0 << "abc-1*" << "ABC-1" << 1;
    QTest::newRow("no restriction") << int(ftNoRestriction) << "" << false << 0 << "a!~" << "a!~" << 3;
    QTest::newRow("currency pasted") << int(ftCurrency) << "" << true << 0 << "$ 12.5x" << "$12.5" << 1;
    // Case conversion follows the custom set too: X and Z are taken as x and z, while a has no
    // match in either case and is refused.
    QTest::newRow("custom typed") << int(ftCustom) << "xyz" << false << 0 << "XaZ" << "xz" << 2;
    QTest::newRow("custom pasted") << int(ftCustom) << "xyz" << true << 0 << "XaZ" << "xz" << 1;
    // The fourth and fifth digits are refused at the limit of 3, so typing gives three events,
    // while the paste below is cut to "123" in one.
    QTest::newRow("length limit typed") << int(ftDigits) << "" << false << 3 << "12345" << "123" << 3;
    QTest::newRow("length limit pasted") << int(ftDigits) << "" << true << 3 << "12345" << "123" << 1;
}

// Enters the row's text by keys or by paste, then compares the filtered result and the event
// count, before and after leaving.
void tst_inputcontrols::filteredText()
{
    QFETCH(int, type);
    QFETCH(QString, custom);
    QFETCH(bool, pasted);
    QFETCH(int, maxLength);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, events);
    auto* box = m_controls.place<wFilteredText>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    // The type goes first because a custom string takes effect only while the type is ftCustom;
    // with another type it would be ignored.
    box->setWkvFilterType(type);
    if (!custom.isEmpty())
        box->setWkvFilterString(custom);
    box->setWkvMaxLength(maxLength);
    QSignalSpy changed(box, &wFilteredText::textChanged);
    text->setFocus();
    if (pasted) {
        // The paste goes through the real clipboard and Ctrl+V so that it takes the same way as a
        // user's paste, not that of setText.
        QApplication::clipboard()->setText(input);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(text, input);
    }
    QCOMPARE(box->getText(), shown);
    QCOMPARE(changed.count(), events);
    leave();
    QCOMPARE(changed.count(), events);
}

// Covers the box's settings, which filter the text like typing does but raise no signal.
void tst_inputcontrols::filteredTextSettings()
{
    auto* box = m_controls.place<wFilteredText>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    QSignalSpy changed(box, &wFilteredText::textChanged);
    box->setWkvFilterType(modFilterSets::ftDigits);
    // Text set by the host passes the filter too: with digits only, "abc" leaves nothing.
    box->setText(QStringLiteral("abc"));
    QCOMPARE(box->getText(), QString());

    // A refused key leaves the caret one to the right of where it was.
    box->setText(QStringLiteral("1234"));
    text->setFocus();
    text->setCursorPosition(2);
    // The refused letter is typed between 2 and 3, and the caret ends between 3 and 4.
    QTest::keyClick(text, Qt::Key_A);
    QCOMPARE(box->getText(), QStringLiteral("1234"));
    QCOMPARE(text->cursorPosition(), 3);

    box->setWkvFilterType(modFilterSets::ftNoRestriction);
    box->setText(QStringLiteral("A1B2"));
    // Tightening the filter cleans the text already in the box, so "A1B2" becomes "12" at once and
    // silently.
    box->setWkvFilterType(modFilterSets::ftDigits);
    QCOMPARE(box->getText(), QStringLiteral("12"));
    QCOMPARE(changed.count(), 0);

    // A string of blanks does not replace the set; the digits remain in force.
    box->setWkvFilterString(QStringLiteral("  "));
    QCOMPARE(box->wkvFilterString(), QStringLiteral("0123456789"));
    box->setWkvFilterType(modFilterSets::ftNoRestriction);
    // Switching to the custom type from the unrestricted one starts with an empty set. Setting an
    // empty string afterwards falls back to the digits, so the box does not end up refusing every
    // key.
    box->setWkvFilterType(modFilterSets::ftCustom);
    QVERIFY(box->wkvFilterString().isEmpty());
    box->setWkvFilterString(QString());
    QCOMPARE(box->wkvFilterString(), QStringLiteral("0123456789"));
    box->setWkvFilterType(modFilterSets::ftLettersDigits);
    // A named type keeps its own set; a custom string given meanwhile has no effect on it.
    box->setWkvFilterString(QStringLiteral("xyz"));
    QCOMPARE(box->wkvFilterString(), modFilterSets::getTypeSet(modFilterSets::ftLettersDigits));

    // A negative length limit is stored as 0, the value that means no limit.
    box->setWkvMaxLength(-5);
    QCOMPARE(box->wkvMaxLength(), 0);
    box->setWkvIsMasked(true);
    // Masking affects only what is painted: displayText differs from the text, and getText returns
    // the real characters. The sample has just letters and digits because that filter is still
    // active.
    box->setText(QStringLiteral("secret1"));
    QVERIFY(text->displayText() != text->text());
    QCOMPARE(box->getText(), QStringLiteral("secret1"));
    QCOMPARE(changed.count(), 0);
}

void tst_inputcontrols::dateBox_data()
{
    // Each row starts from a box holding 5 March 2024 and types into the emptied box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<int>("events");
    // Expected values are at midnight because the date box holds a day without a time.
    const QVariant march5 = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    const QVariant june1 = QDateTime(QDate(2025, 6, 1), QTime(0, 0));
    // The typed text comes from formatDate, so the rows hold whatever date format is in use.
    QTest::newRow("another date") << DateUtilities::formatDate(june1) << june1 << false << 1;
    QTest::newRow("same date again") << DateUtilities::formatDate(march5) << march5 << false << 0;
    QTest::newRow("no date keeps the value") << "soon" << march5 << true << 0;
    QTest::newRow("emptied reports empty") << "" << QVariant() << false << 1;
}

// Types over a preset date, leaves the box and compares the value, the invalid mark, the shown
// text and the signals.
void tst_inputcontrols::dateBox()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(bool, invalid);
    QFETCH(int, events);
    auto* box = m_controls.place<wDate>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtDate"));
    QSignalSpy changed(box, &wDate::eveChanged);
    // The time of 13:00 is dropped when the date is set. Typing the same day again therefore finds
    // an equal value and raises nothing.
    box->setDate(QDateTime(QDate(2024, 3, 5), QTime(13, 0)));
    QCOMPARE(changed.count(), 0);
    clearAndType(text, typed);
    leave();
    QCOMPARE(box->getDate(), stored);
    QCOMPARE(box->hasInvalidText(), invalid);
    // Text that is no date stays as typed so that the user can correct it, while getDate still
    // gives the old value. Valid text is shown in the standard format.
    QCOMPARE(text->text(), invalid ? typed : DateUtilities::formatDate(stored));
    QCOMPARE(changed.count(), events);
    // An empty spy has no last entry, so the argument is looked at only when an event was
    // expected.
    if (events)
        QCOMPARE(changed.last().at(0), stored);
}

// Feeds answers straight into takeSelectorAnswer, which avoids opening a modal dialog, and checks
// when the select button can be used.
void tst_inputcontrols::dateBoxSelector()
{
    auto* box = m_controls.place<wDate>();
    auto* button = box->findChild<QWidget*>(QStringLiteral("cmdSelectDate"));
    QSignalSpy changed(box, &wDate::eveChanged);
    const QVariant day = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    box->setDate(day);
    box->takeSelectorAnswer(QVariant()); // cancelled
    QCOMPARE(changed.count(), 0);
    // Choosing the held date again in the selector raises a signal, whereas typing it again does
    // not.
    box->takeSelectorAnswer(day); // the same date chosen again
    QCOMPARE(changed.count(), 1);
    box->takeSelectorAnswer(QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    QCOMPARE(box->getDate(), QVariant(QDateTime(QDate(2024, 4, 1), QTime(0, 0))));
    QCOMPARE(changed.count(), 2);
    // Locking and disabling each turn off the button, and unlocking turns it on again; otherwise a
    // locked date could still be changed through the selector.
    box->setLocked(true);
    QVERIFY(!button->isEnabled());
    box->setLocked(false);
    QVERIFY(button->isEnabled());
    box->setEnabled(false);
    QVERIFY(!button->isEnabled());
}

// Covers the time box: its hourly list, picks from it and free text.
void tst_inputcontrols::timeBox()
{
    auto* box = m_controls.place<wTime>();
    auto* combo = box->findChild<QComboBox*>(QStringLiteral("cboTime"));
    QSignalSpy changed(box, &wTime::eveChanged);
    QCOMPARE(combo->count(), 24);
    // The list has one entry for each hour, so the index equals the hour: entry 13 is one in the
    // afternoon.
    QCOMPARE(combo->itemText(13), QStringLiteral("01:00 PM"));
    // A time between the hours has no entry in the list and appears as the combo's text only.
    box->setTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    QCOMPARE(combo->currentText(), QStringLiteral("09:30 AM"));
    QCOMPARE(changed.count(), 0);

    // Leaving without an edit stores and raises nothing.
    combo->setFocus();
    leave();
    QCOMPARE(changed.count(), 0);

    // A pick raises once; leaving afterwards raises nothing more.
    combo->setFocus();
    combo->setCurrentIndex(13);
    // setCurrentIndex does not make a QComboBox emit textActivated, which Qt reserves for a user's
    // choice, so the test emits it.
    emit combo->textActivated(combo->currentText());
    QCOMPARE(changed.count(), 1);
    // A time travels as a date and time on the fixed base date. The day given to setTime, 5 March
    // 2024, does not come back.
    QCOMPARE(changed.last().at(0), QVariant(QDateTime(DateUtilities::baseDate(), QTime(13, 0))));
    leave();
    QCOMPARE(box->getTime(), QVariant(QDateTime(DateUtilities::baseDate(), QTime(13, 0))));
    QCOMPARE(changed.count(), 1);

    // Typed text that is no time keeps the stored time and shows as invalid.
    clearAndType(combo->lineEdit(), QStringLiteral("late"));
    leave();
    QCOMPARE(box->getTime(), QVariant(QDateTime(DateUtilities::baseDate(), QTime(13, 0))));
    QVERIFY(box->hasInvalidText());
    QCOMPARE(changed.count(), 1);

    // A looser spelling is accepted and rewritten on leaving, "7:05 pm" as "07:05 PM", and the
    // invalid mark from the previous text goes away.
    clearAndType(combo->lineEdit(), QStringLiteral("7:05 pm"));
    leave();
    QCOMPARE(box->getTime(), QVariant(QDateTime(DateUtilities::baseDate(), QTime(19, 5))));
    QCOMPARE(combo->currentText(), QStringLiteral("07:05 PM"));
    QVERIFY(!box->hasInvalidText());
}

// Covers the box that joins a date box and a time box, and the option that selects which of them
// is shown and reported.
void tst_inputcontrols::dateTimeBox()
{
    auto* box = m_controls.place<wDateTime>();
    QSignalSpy changed(box, &wDateTime::eveChanged);
    const QDateTime value(QDate(2024, 3, 5), QTime(13, 0));
    box->setValue(value);
    QCOMPARE(box->getValue(), QVariant(value));
    QCOMPARE(changed.count(), 0);

    // The option shapes what getValue returns and does not erase the hidden part. Date only gives
    // midnight, time only gives 13:00 on the base date, and 13:00 is still there when both are
    // shown again.
    box->setDateTimeOption(DateUtilities::dtoDateOnly);
    // isVisibleTo asks about visibility relative to the box, so the answer does not depend on
    // whether the window itself is on screen.
    QVERIFY(box->dateBox()->isVisibleTo(box) && !box->timeBox()->isVisibleTo(box));
    QCOMPARE(box->getValue(), QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    box->setDateTimeOption(DateUtilities::dtoTimeOnly);
    QVERIFY(!box->dateBox()->isVisibleTo(box) && box->timeBox()->isVisibleTo(box));
    QCOMPARE(box->getValue(), QVariant(QDateTime(DateUtilities::baseDate(), QTime(13, 0))));

    // A new date keeps the time; an emptied date of a date-only box reports empty.
    box->setDateTimeOption(DateUtilities::dtoDateAndTime);
    auto* dateText = box->dateBox()->findChild<QLineEdit*>(QStringLiteral("txtDate"));
    clearAndType(dateText, DateUtilities::formatDate(QDate(2025, 6, 1)));
    leave();
    // One edit in the inner date box gives one signal of the outer box, carrying the joined value.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0), QVariant(QDateTime(QDate(2025, 6, 1), QTime(13, 0))));
    box->setDateTimeOption(DateUtilities::dtoDateOnly);
    clearAndType(dateText, QString());
    leave();
    QCOMPARE(changed.count(), 2);
    // An emptied date is reported as an invalid QVariant, not as the base date or as midnight of
    // the old day.
    QVERIFY(!changed.last().at(0).isValid());

    box->setValue(QVariant());
    QVERIFY(!box->getValue().isValid());
    box->setEnabled(false);
    // Enabling is checked on the inner boxes as well, since each has its own editor and takes part
    // on its own.
    QVERIFY(!box->isEnabled() && !box->dateBox()->isEnabled() && !box->timeBox()->isEnabled());
    QCOMPARE(changed.count(), 2);
}

// Covers the date dialog: its start date, the selection following the page, and the exit status
// for each way of closing.
void tst_inputcontrols::dateSelector()
{
    frmDateSelector dialog;
    // Without a date the dialog starts on today.
    dialog.initializeDateSelector(QVariant());
    QCOMPARE(dialog.calendar()->selectedDate(), QDate::currentDate());
    dialog.initializeDateSelector(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    QCOMPARE(dialog.calendar()->selectedDate(), QDate(2024, 3, 15));
    // QCalendarWidget turns the page without moving the selection, so the dialog has to carry it
    // along: 15 March becomes 15 April, then 15 April of the next year. Otherwise getDate would
    // return a day that is not in view.
    dialog.calendar()->setCurrentPage(2024, 4);
    QCOMPARE(dialog.calendar()->selectedDate(), QDate(2024, 4, 15));
    dialog.calendar()->setCurrentPage(2025, 4);
    QCOMPARE(dialog.calendar()->selectedDate(), QDate(2025, 4, 15));
    QCOMPARE(dialog.getDate(), QDateTime(QDate(2025, 4, 15), QTime(0, 0)));

    // exec blocks until the dialog closes, so the key press is queued beforehand and is delivered
    // once the dialog's own event loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    dialog.exec();
    QVERIFY(!dialog.GetExitStatus());
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
    dialog.exec();
    // The same dialog object is used twice, so the status must describe the latest run: false
    // after Escape, true after OK.
    QVERIFY(dialog.GetExitStatus());
}

// Covers the unit list on its own and then inside the size box, which converts its number when the
// unit changes.
void tst_inputcontrols::unitAndSizeBoxes()
{
    auto* units = m_controls.place<wMeasuringUnit>();
    QSignalSpy unitChanged(units, &wMeasuringUnit::MeasuringUnitChanged);
    QCOMPARE(units->getMeasuringUnit(), 1);
    // Here the setter itself raises the signal, with the new index as its argument.
    units->setMeasuringUnit(4);
    QCOMPARE(unitChanged.count(), 1);
    QCOMPARE(unitChanged.last().at(0).toInt(), 4);
    // An index beyond the list is ignored and keeps 4, while -1 is accepted, which for a combo box
    // means no entry is selected. Neither adds a signal.
    units->setMeasuringUnit(9);
    QCOMPARE(units->getMeasuringUnit(), 4);
    units->setMeasuringUnit(-1);
    QCOMPARE(units->getMeasuringUnit(), -1);
    QCOMPARE(unitChanged.count(), 1);

    auto* size = m_controls.place<wSize>();
    auto* text = size->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
    QSignalSpy sizeChanged(size, &wSize::sizeChanged);
    size->setValues(MeasuringUnits::muInches, 250);
    QCOMPARE(text->text(), QStringLiteral("0.25"));
    QCOMPARE(sizeChanged.count(), 0);
    auto* combo = size->findChild<QComboBox*>(QStringLiteral("cboUnits"));
    // The size stays at 250 thousandths and only its display is converted: 0.25 inch times 2.54 is
    // 0.635 centimetres. The signal carries the new unit and the unchanged size.
    combo->setCurrentIndex(MeasuringUnits::muCentimeters);
    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(sizeChanged.last().at(0).toInt(), 2);
    QCOMPARE(sizeChanged.last().at(1).toDouble(), 250.0);
    QCOMPARE(text->text(), QStringLiteral("0.635"));
}

// Covers the position and size box: unit conversion, the lock on the ratio of width to height, and
// its two separate signals.
void tst_inputcontrols::dimensionsBox()
{
    auto* box = m_controls.place<wDimensions>();
    QSignalSpy bounds(box, &wDimensions::boundsChanged);
    QSignalSpy unit(box, &wDimensions::eveMeasuringUnitChanged);
    // The bounds are x, y, width and height in thousandths of an inch. 1000 is 25.4 millimetres,
    // and 3375 is 3.375 times 25.4, or 85.725.
    box->setValues(MeasuringUnits::muMillimeters, clsBoundingBox(1000, 500, 3375, 2125));
    // Each number box contains an editor named txtNumber, so the outer box is looked up by name
    // first; searching for txtNumber directly could not tell the four apart.
    auto text = [box](const char* name) {
        return box->findChild<wTextbox*>(QLatin1String(name))->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
    };
    QCOMPARE(text("wTextBoxX")->text(), QStringLiteral("25.4"));
    QCOMPARE(text("wTextBoxY")->text(), QStringLiteral("12.7"));
    QCOMPARE(text("wTextBoxW")->text(), QStringLiteral("85.725"));
    QCOMPARE(text("wTextBoxH")->text(), QStringLiteral("53.975"));
    QCOMPARE(bounds.count(), 0);
    QCOMPARE(box->getBounds().getWidth(), 3375);

    // The ratio lock keeps the ratio of the bounds before the edit, also while hidden.
    box->setValues(MeasuringUnits::muInches, clsBoundingBox(0, 0, 2000, 1000));
    box->setLockWHChecked(true);
    box->setShowLockWH(false);
    unit.clear();
    // The ratio is 2000 to 1000, so a width of 3 inches gives a height of 3000 times 1000 divided
    // by 2000, which is 1500 thousandths.
    clearAndType(text("wTextBoxW"), QStringLiteral("3"));
    QCOMPARE(text("wTextBoxH")->text(), QStringLiteral("1.5"));
    QCOMPARE(box->getBounds().getWidth(), 3000);
    QCOMPARE(box->getBounds().getHeight(), 1500);
    // One edit here changes both width and height, so the test asks for at least one signal and
    // leaves the exact number open.
    QVERIFY(bounds.count() >= 1);

    // A width of 0 leaves the height; an unlocked box never touches it.
    box->setValues(MeasuringUnits::muInches, clsBoundingBox(0, 0, 0, 1000));
    // The lock is still on, but a width of 0 has no ratio to keep and cannot be divided by, so the
    // height stays 1000.
    clearAndType(text("wTextBoxW"), QStringLiteral("2"));
    QCOMPARE(box->getBounds().getHeight(), 1000);
    box->setLockWHChecked(false);
    clearAndType(text("wTextBoxW"), QStringLiteral("1"));
    QCOMPARE(box->getBounds().getHeight(), 1000);

    // Switching the unit converts the shown numbers only.
    bounds.clear();
    unit.clear();
    // The bounds keep 1000 thousandths while the text goes to 25.4, so only the unit signal is
    // raised.
    box->findChild<QComboBox*>(QStringLiteral("cboUnits"))->setCurrentIndex(MeasuringUnits::muMillimeters);
    QCOMPARE(unit.count(), 1);
    QCOMPARE(bounds.count(), 0);
    QCOMPARE(text("wTextBoxW")->text(), QStringLiteral("25.4"));
    QCOMPARE(box->getBounds().getWidth(), 1000);
}

// Rows for typed line widths. Text is in points, the width in thousandths of an inch, and 72
// points make an inch, so points times 1000 divided by 72 gives the width.
void tst_inputcontrols::lineWidthBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("events");
    QTest::addColumn<double>("width");
    QTest::newRow("72") << "72" << "72 pt" << 1 << 1000.0;
    // The largest width is 72 points. Anything above is refused: the text stays for correction and
    // the width keeps the preset 14.
    QTest::newRow("72.01 refused") << "72.01" << "72.01" << 0 << 14.0;
    QTest::newRow("0 is hairline") << "0" << "Hairline" << 1 << 0.0;
    // The typed number is rounded to two decimals before conversion, so the width comes from 1.23
    // and agrees with the text shown.
    QTest::newRow("1.234") << "1.234" << "1.23 pt" << 1 << 1.23 * 1000.0 / 72.0;
    QTest::newRow("2") << "2" << "2 pt" << 1 << 2 * 1000.0 / 72.0;
}

// Types a width, confirms it with Return and compares the text, the signal and the width.
void tst_inputcontrols::lineWidthBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, events);
    QFETCH(double, width);
    auto* box = m_controls.place<wDrawWidth>();
    auto* combo = box->findChild<QComboBox*>(QStringLiteral("cboDrawWidth"));
    box->setDrawWidth(14);
    QSignalSpy changed(box, &wDrawWidth::drawWidthChanged);
    clearAndType(combo->lineEdit(), typed);
    // A refusal opens a modal message box inside the key press below, which would block the test.
    // The timer is set beforehand, fires in the message box's event loop and closes it with Enter;
    // without a message box it finds no modal widget and does nothing.
    QTimer::singleShot(0, [] {
        // The refusal's message box, when there is one.
        if (QWidget* w = QApplication::activeModalWidget())
            QTest::keyClick(w, Qt::Key_Enter);
    });
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(changed.count(), events);
    if (events)
        QVERIFY(qAbs(changed.last().at(0).toDouble() - width) < 1e-9);
    else
        QCOMPARE(box->getDrawWidth(), 14.0);
}

// Checks that a width set by the host comes back exactly, although the text shows only a rounded
// number of points.
void tst_inputcontrols::lineWidthBoxHandsBackGivenWidth()
{
    auto* box = m_controls.place<wDrawWidth>();
    auto* combo = box->findChild<QComboBox*>(QStringLiteral("cboDrawWidth"));
    QSignalSpy changed(box, &wDrawWidth::drawWidthChanged);
    // These are thousandths of an inch, so 72.01 is about 5.18 points and well within the limit.
    // Reading any of them back from the rounded text would lose digits.
    for (double width : {0.0, 1.234, 72.0, 72.01, 14.0}) {
        box->setDrawWidth(width);
        QCOMPARE(box->getDrawWidth(), width);
    }
    // 14 times 72 divided by 1000 is 1.008 points, shown as 1.01.
    QCOMPARE(combo->currentText(), QStringLiteral("1.01 pt"));
    box->setDrawWidth(1001); // 72.07 points keeps the previous width
    QCOMPARE(combo->currentText(), QStringLiteral("1.01 pt"));
    QCOMPARE(box->getDrawWidth(), 14.0);
    box->setDrawWidth(1000);
    QCOMPARE(combo->currentText(), QStringLiteral("72 pt"));
    // A negative width is shown as a hairline, like 0.
    box->setDrawWidth(-3);
    QCOMPARE(combo->currentText(), QStringLiteral("Hairline"));
    QCOMPARE(changed.count(), 0);

    // The same pick twice raises twice; leaving without an edit raises nothing.
    combo->setFocus();
    combo->setCurrentIndex(4);
    // Emitted by hand because setting the index does not raise textActivated. Entry 4 stands for 1
    // point, which is 1000 divided by 72.
    emit combo->textActivated(combo->currentText());
    emit combo->textActivated(combo->currentText());
    QCOMPARE(changed.count(), 2);
    QVERIFY(qAbs(box->getDrawWidth() - 1000.0 / 72.0) < 1e-9);
    leave();
    QCOMPARE(changed.count(), 2);
}

// Rows for hexadecimal colours. The text runs red, green, blue, while the number keeps red in the
// lowest byte, so "#FF0000" is 0xFF and "#0000ff" is 0xFF0000.
void tst_inputcontrols::hexBox_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typedText");
    QTest::addColumn<int>("events");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("leftText");
    // Seven keys give six events: the leading sign alone holds no digit and raises nothing.
    QTest::newRow("red") << false << "#FF0000" << "#FF0000" << 6 << quint32(0xFF) << "#FF0000";
    // Only the first six digits count. The seventh key still raises an event, but the colour stays
    // that of 123456, and leaving cuts the text to six.
    QTest::newRow("seven digits") << false << "1234567" << "1234567" << 7 << quint32(0x563412) << "#123456";
    // Signs between digits are accepted while typing, skipped when the colour is read and removed
    // on leaving.
    QTest::newRow("signs inside") << false << "ab#cd#ef" << "ab#cd#ef" << 8 << quint32(0xEFCDAB) << "#ABCDEF";
    QTest::newRow("refused keys") << false << "g.x1" << "1" << 1 << quint32(0x010000) << "#000001";
    QTest::newRow("blue pasted") << true << "#0000ff" << "#0000ff" << 1 << quint32(0xFF0000) << "#0000FF";
    // Of "hello" only the e is a hexadecimal digit. Short text is filled with zeros on the left,
    // giving 00000E, so the digit lands in the blue byte.
    QTest::newRow("word pasted") << true << "hello" << "e" << 1 << quint32(0x0E0000) << "#00000E";
    QTest::newRow("nothing hexadecimal pasted") << true << "xyz" << "" << 0 << quint32(0) << "#000000";
}

// Enters the row's text into an emptied box, compares the text and colour while editing, then the
// tidied text after leaving.
void tst_inputcontrols::hexBox()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, typedText);
    QFETCH(int, events);
    QFETCH(quint32, colour);
    QFETCH(QString, leftText);
    auto* box = m_controls.place<wHexBox>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtHexRGB"));
    box->setColor(0x00FF00);
    QSignalSpy changed(box, &wHexBox::colorChanged);
    text->setFocus();
    text->clear();
    // Clearing the preset green may raise a signal itself; the spy is emptied so that only the
    // row's input is counted.
    changed.clear();
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(text, input);
    }
    QCOMPARE(text->text(), typedText);
    QCOMPARE(changed.count(), events);
    if (events)
        QCOMPARE(changed.last().at(0).value<quint32>(), colour);
    leave();
    QCOMPARE(text->text(), leftText);
}

// Covers colours set by the host: the leading sign is optional, short text is filled with zeros on
// the left, and no signal is raised.
void tst_inputcontrols::hexBoxSetting()
{
    auto* box = m_controls.place<wHexBox>();
    auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtHexRGB"));
    QSignalSpy changed(box, &wHexBox::colorChanged);
    box->setHexColor(QStringLiteral("#FF8000"));
    QCOMPARE(text->text(), QStringLiteral("#FF8000"));
    box->setHexColor(QStringLiteral("FF8000"));
    box->setHexColor(QStringLiteral("ff8"));
    QCOMPARE(text->text(), QStringLiteral("#000FF8"));
    box->setColor(0xFF0000);
    // getHexColor returns the six digits without the sign that the text box shows.
    QCOMPARE(box->getHexColor(), QStringLiteral("0000FF"));
    QCOMPARE(changed.count(), 0);
}

// Covers the colour label, where a set colour is silent and an accepted dialog answer is not.
void tst_inputcontrols::colorLabel()
{
    auto* label = m_controls.place<wColorLabel>();
    QSignalSpy changed(label, &wColorLabel::colorChanged);
    label->setBackColor(0x123456);
    QCOMPARE(changed.count(), 0);
    // Without windows the colour dialog answers as cancelled: nothing changes.
    QTest::mouseClick(label->findChild<QLabel*>(QStringLiteral("lblColor")), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    // An accepted answer raises the signal even when it equals the colour already held.
    label->takeDialogAnswer(0x123456, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<quint32>(), quint32(0x123456));
}

// Covers the colour plane and its bar. Across the plane runs the hue from 0 to 360, down it the
// saturation from 1 to 0, and the bar holds the value.
void tst_inputcontrols::colorPlane()
{
    auto* plane = m_controls.place<wColorPlane>();
    QSignalSpy changed(plane, &wColorPlane::colorChanged);
    QCOMPARE(plane->circleCentre(), QPointF(133, 40));
    QCOMPARE(plane->getColorBarLevel(), 0.8);
    plane->setColor(10, 0.5, 1.5);
    // A level above 1 is cut to 1, so the bar's marker cannot leave the bar.
    QCOMPARE(plane->getColorBarLevel(), 1.0);
    QCOMPARE(changed.count(), 0);
    plane->setColor(240, 0.8, 0.8);

    // A press on the right edge gives hue 360; dragging beyond keeps the point on the edge.
    const QRect area = plane->planeRect();
    // QRect::right is one less than left plus width, so the edge is computed by hand; a press on
    // right would fall just short of 360.
    QTest::mousePress(plane, Qt::LeftButton, {}, QPoint(area.left() + area.width(), area.top()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toDouble(), 360.0);
    QCOMPARE(changed.last().at(1).toDouble(), 1.0);
    // The event is built by hand so that it reports the left button as held, with NoButton as its
    // cause, which is how Qt describes a drag.
    QMouseEvent beyond(QEvent::MouseMove, QPointF(area.right() + 50, area.bottom() + 50),
                       plane->mapToGlobal(QPointF(area.right() + 50, area.bottom() + 50)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plane, &beyond);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(1).toDouble(), 0.0);
    // The plane is 200 pixels each way, so the far corner is 200, 200: the hue stays 360 and the
    // saturation falls to 0.
    QCOMPARE(plane->circleCentre(), QPointF(200, 200));
    QTest::mouseRelease(plane, Qt::LeftButton, {}, QPoint(area.right(), area.bottom()));

    // The bar: 10 pixels below its top is value 0.95; the hue comes from the circle's rounded centre.
    plane->setColor(240, 0.8, 0.8);
    changed.clear();
    const QRect bar = plane->barRect();
    QTest::mousePress(plane, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() + 10));
    QCOMPARE(changed.count(), 1);
    // 10 of the bar's 200 pixels is 0.05, taken from 1. The hue of 240 puts the circle at 133.3,
    // kept as 133, and 133 divided by 200 times 360 is 239.4.
    QCOMPARE(changed.last().at(2).toDouble(), 0.95);
    QVERIFY(qAbs(changed.last().at(0).toDouble() - 239.4) < 1e-9);
    QTest::mouseRelease(plane, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() + 10));
}

// Walks the item list through adding, editing, deleting and the size limit, with the lambdas below
// playing the host that fills in and accepts each item.
void tst_inputcontrols::itemListWalk()
{
    auto* list = m_controls.place<wItemDescList>();
    auto* add = list->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    auto* edit = list->findChild<QPushButton*>(QStringLiteral("cmdEdit"));
    auto* noItems = list->findChild<QWidget*>(QStringLiteral("fraNoItems"));
    QSignalSpy selected(list, &wItemDescList::selectItem);
    QSignalSpy changed(list, &wItemDescList::ListChanged);
    QSignalSpy emptied(list, &wItemDescList::emptyList);
    bool accept = true;
    int nextId = 1;
    QString forcedName;
    // The list reads the host's answer from the reference arguments once the signal returns, which
    // works because the slot runs directly within the emit. The ID advances even when the item is
    // refused.
    connect(list, &wItemDescList::addItem, this, [&](clsItemDesc& desc, bool& accepted) {
        desc.setID(nextId++);
        // Null means no name is forced and the list's own name stays; an empty but non-null string
        // is a name forced to be empty.
        if (!forcedName.isNull())
            desc.setName(forcedName);
        accepted = accept;
    });
    connect(list, &wItemDescList::editItem, this, [&](clsItemDesc& desc, bool& accepted) {
        desc.setName(desc.getName() + QStringLiteral(" edited"));
        accepted = accept;
    });
    connect(list, &wItemDescList::deleteItem, this, [&](clsItemDesc&, bool& accepted) { accepted = accept; });
    list->setBaseName(QStringLiteral("Item"));
    QVERIFY(noItems->isVisibleTo(list));
    QVERIFY(!edit->isEnabled());

    add->click();
    add->click();
    QCOMPARE(list->getItemDescList().getItemNames(), QStringList({"Item1", "Item2"}));
    // The selected index counts from 1, and a newly added item becomes the selected one.
    QCOMPARE(list->getSelectedIndex(), 2);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!noItems->isVisibleTo(list));

    // Refused, and accepted without a name: nothing added, nothing raised.
    accept = false;
    add->click();
    accept = true;
    // Built this way the string is empty without being null, so the handler above really assigns
    // it.
    forcedName = QString(QLatin1String(""));
    add->click();
    forcedName = QString();
    QCOMPARE(list->getItemDescList().getNumberOfItemDescs(), 2);
    QCOMPARE(changed.count(), 2);

    // Names are found without regard to case: "item1" selects Item1.
    list->setSelectedFromName(QStringLiteral("item1"));
    edit->click();
    QCOMPARE(list->getSelectedItem()->getName(), QStringLiteral("Item1 edited"));
    QCOMPARE(changed.last().at(0).toInt(), int(wItemDescList::laEdited));

    // Deleting the last row selects the new last row; deleting the only row empties the list.
    list->setSelectedFromID(2);
    list->deleteSelectedItem();
    // The item with ID 2 was the last of two rows, so the selection moves to row 1, which holds ID
    // 1.
    QCOMPARE(list->getSelectedIndex(), 1);
    QCOMPARE(list->getSelectedItem()->getID(), 1);
    list->deleteSelectedItem();
    QCOMPARE(emptied.count(), 1);
    QCOMPARE(changed.last().at(0).toInt(), int(wItemDescList::laDeleted));
    QVERIFY(noItems->isVisibleTo(list));
    QVERIFY(!list->containsItems());

    // The size limit acts through the New button.
    list->setLimitListSize(true);
    list->setMaxListSize(1);
    add->click();
    // With the limit at 1 the first item already fills the list, and the button is disabled
    // instead of letting a further add be refused.
    QVERIFY(!add->isEnabled());
    QCOMPARE(list->getItemDescList().getNumberOfItemDescs(), 1);
}

// Two items share a name and differ only in their ID, which shows that selecting and editing must
// not go by name.
void tst_inputcontrols::itemListEqualNames()
{
    auto* list = m_controls.place<wItemDescList>();
    clsItemDescList items;
    items.addItem(QStringLiteral("Same"), nullptr, 7);
    items.addItem(QStringLiteral("Same"), nullptr, 8);
    list->setItemDescList(&items);
    QCOMPARE(list->getItemDescList().getNumberOfItemDescs(), 2);
    int editedId = 0;
    connect(list, &wItemDescList::editItem, this, [&](clsItemDesc& desc, bool& accepted) {
        editedId = desc.getID();
        accepted = true;
    });
    list->setSelectedFromID(8);
    QCOMPARE(list->getSelectedIndex(), 2);
    QCOMPARE(list->getSelectedItem()->getID(), 8);
    // A lookup by name would hand over the first item, ID 7. The edit must receive ID 8 and leave
    // it selected.
    list->editSelectedItem();
    QCOMPARE(editedId, 8);
    QCOMPARE(list->getSelectedItem()->getID(), 8);
}

// Covers the small pickers, above all how each treats a number that its list does not offer.
void tst_inputcontrols::pickers()
{
    auto* lines = m_controls.place<wDrawPattern>();
    QSignalSpy lineChanged(lines, &wDrawPattern::drawPatternChanged);
    // Pattern 5 has no entry of its own: the list shows the first one, yet the number comes back
    // unchanged. From 6 upwards the tested numbers are replaced by 0.
    lines->setDrawPattern(5);
    QCOMPARE(lines->findChild<QComboBox*>()->currentIndex(), 0);
    QCOMPARE(lines->getDrawPattern(), 5);
    lines->setDrawPattern(6);
    QCOMPARE(lines->getDrawPattern(), 0);
    lines->setDrawPattern(7);
    QCOMPARE(lines->getDrawPattern(), 0);
    QCOMPARE(lineChanged.count(), 0);

    auto* fills = m_controls.place<wFillPattern>();
    fills->setfillPattern(3);
    // Unlike the line pattern, a fill pattern out of range leaves the previous choice in place;
    // the gradient picker does the same with 11.
    fills->setfillPattern(8);
    QCOMPARE(fills->getfillPattern(), 3);
    auto* gradients = m_controls.place<wGradientPattern>();
    gradients->setGradientType(6);
    QCOMPARE(gradients->findChild<QComboBox*>()->currentText(), QStringLiteral("Diagonal Downward "));
    gradients->setGradientType(11);
    QCOMPARE(gradients->getGradientType(), 6);

    auto* angles = m_controls.place<wAngleBox>();
    QSignalSpy angleChanged(angles, &wAngleBox::angleChanged);
    angles->setAngle(90);
    QCOMPARE(angles->getAngle(), 90);
    QCOMPARE(angleChanged.count(), 0);
    // activated is raised by Qt only for a user's choice, so it is emitted here. The signal comes
    // although the angle was already 90.
    emit angles->findChild<QComboBox*>()->activated(1);
    QCOMPARE(angleChanged.count(), 1);
    QCOMPARE(angleChanged.last().at(0).toDouble(), 90.0);
}

// Passes line and fill settings through their panels and back, first untouched and then edited.
void tst_inputcontrols::lineAndFillPanels()
{
    auto* line = m_controls.place<wDrawProperties>();
    auto* fill = m_controls.place<wFillProperties>();
    clsDrawProperties pen;
    pen.setDrawPattern(3);
    pen.setDrawWidth(14);
    pen.setDrawColor(0x123456);
    clsFillProperties brush;
    brush.setFillStyle(1);
    brush.setfillPattern(6);
    brush.setFillColor(0x00FF00);
    brush.getGradientProperties()->setGradientType(4);
    brush.getGradientProperties()->setStartColor(0xFF0000);
    brush.getGradientProperties()->setEndColor(0x0000FF);
    line->WriteValuesToUi(pen);
    fill->WriteValuesToUi(brush);
    // Fill style 1 brings up the gradient frame. The pattern and fill colour are not lost by that,
    // as the values read back below show.
    QVERIFY(fill->findChild<QWidget*>(QStringLiteral("fraGradient"))->isVisibleTo(fill));

    // Unchanged, the values come back as they went in.
    clsDrawProperties penBack;
    clsFillProperties brushBack;
    // Reading into fresh objects proves that the values come from the panels and not from pen and
    // brush.
    line->ReadValuesFromUi(penBack);
    fill->ReadValuesFromUi(brushBack);
    QCOMPARE(penBack.getDrawPattern(), 3);
    QCOMPARE(penBack.getDrawWidth(), 14.0);
    QCOMPARE(penBack.getDrawColor(), quint32(0x123456));
    QCOMPARE(brushBack.getFillStyle(), 1);
    QCOMPARE(brushBack.getfillPattern(), 6);
    QCOMPARE(brushBack.getFillColor(), quint32(0x00FF00));
    QCOMPARE(brushBack.getGradientProperties()->getGradientType(), 4);
    QCOMPARE(brushBack.getGradientProperties()->getStartColor(), quint32(0xFF0000));
    QCOMPARE(brushBack.getGradientProperties()->getEndColor(), quint32(0x0000FF));

    // Edited, they reach the object.
    fill->findChild<QToolButton*>(QStringLiteral("imgSwap"))->click();
    fill->optFillStyle[0]->setChecked(true);
    line->wDrawColor->takeDialogAnswer(0x0000FF, false);
    // Edits stay in the panels until ReadValuesFromUi copies them into the objects, so both are
    // read again here.
    line->ReadValuesFromUi(penBack);
    fill->ReadValuesFromUi(brushBack);
    QCOMPARE(penBack.getDrawColor(), quint32(0x0000FF));
    QCOMPARE(brushBack.getFillStyle(), 0);
    // The swap button has exchanged the two gradient colours, and they are read back even though
    // style 0 has hidden the gradient frame.
    QCOMPARE(brushBack.getGradientProperties()->getStartColor(), quint32(0x0000FF));
    QCOMPARE(brushBack.getGradientProperties()->getEndColor(), quint32(0xFF0000));
    QVERIFY(fill->findChild<QWidget*>(QStringLiteral("fraPattern"))->isVisibleTo(fill));
}

// Compares the font list with the one Fontconfig reports, in one direction only: each installed
// family must be listed, while extra entries are allowed.
void tst_inputcontrols::fontNameBoxListsInstalledFamilies()
{
    QProcess fcList;
    fcList.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    if (!fcList.waitForFinished(20000) || fcList.exitCode() != 0)
        QSKIP("fc-list is not available");
    QSet<QString> installed;
    // A line may give several names for one family, separated by commas; the first is taken. Lower
    // case on both sides keeps spelling differences from counting.
    for (const QString& line : QString::fromUtf8(fcList.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        installed.insert(line.section(QLatin1Char(','), 0, 0).trimmed().toLower());
    auto* box = m_controls.place<wFontName>();
    auto* combo = box->findChild<QComboBox*>(QStringLiteral("cboFontName"));
    QSet<QString> listed;
    for (int i = 0; i < combo->count(); ++i)
        listed.insert(combo->itemText(i).toLower());
    // Without this check an empty report would let the loop below pass without comparing anything.
    QVERIFY(!installed.isEmpty());
    for (const QString& family : installed)
        QVERIFY2(listed.contains(family), qPrintable(family));
}

// Covers the font name box, which completes typed beginnings, and the font size box with its
// limits.
void tst_inputcontrols::fontBoxes()
{
    auto* name = m_controls.place<wFontName>();
    auto* nameCombo = name->findChild<QComboBox*>(QStringLiteral("cboFontName"));
    QSignalSpy nameChanged(name, &wFontName::FontNameChanged);
    if (nameCombo->count() == 0)
        QSKIP("no fonts installed");
    const QString first = nameCombo->itemText(0);
    // A name that is not installed is kept and returned, so a document's font is not silently
    // replaced by opening it here.
    name->setFontName(QStringLiteral("No Such Font"));
    QCOMPARE(name->getFontName(), QStringLiteral("No Such Font"));
    clearAndType(nameCombo->lineEdit(), first.left(2).toLower());
    // Two letters of the first family are enough: Return completes them to a listed name. Several
    // families may share that beginning, so only the beginning is compared.
    QTest::keyClick(nameCombo->lineEdit(), Qt::Key_Return);
    QCOMPARE(nameChanged.count(), 1);
    QVERIFY(name->getFontName().startsWith(first.left(2), Qt::CaseInsensitive));
    clearAndType(nameCombo->lineEdit(), QStringLiteral("zzzq"));
    leave();
    // Text that matches no family is dropped on leaving, and the box shows the held name again
    // without a signal.
    QCOMPARE(nameCombo->currentText(), name->getFontName());
    QCOMPARE(nameChanged.count(), 1);

    auto* size = m_controls.place<wFontSize>();
    auto* sizeCombo = size->findChild<QComboBox*>(QStringLiteral("cboFontSize"));
    QSignalSpy sizeChanged(size, &wFontSize::FontSizeChanged);
    // Sizes from the host are limited to 1 to 720, silently at both ends.
    size->setFontSize(1000);
    QCOMPARE(sizeCombo->currentText(), QStringLiteral("720"));
    size->setFontSize(0);
    QCOMPARE(sizeCombo->currentText(), QStringLiteral("1"));
    QCOMPARE(sizeChanged.count(), 0);
    clearAndType(sizeCombo->lineEdit(), QStringLiteral("14"));
    // Typing 1 over the shown 1 is no change; then 14.
    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(sizeChanged.last().at(0).toInt(), 14);
    leave();
    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(size->getFontSize(), 14);
}

// Sends formatted text through the rich text panel, first untouched and then changed by tool bar
// actions.
void tst_inputcontrols::richTextPanel()
{
    // Bold, italic, a colour, centred, and a field tag: through the panel and back unchanged.
    RichTextBox source;
    source.setText(QStringLiteral("Hello [[Name]]!"));
    QTextCursor cursor(source.document());
    cursor.setPosition(0);
    // Moving with KeepAnchor leaves the anchor at 0 and so selects the first five characters,
    // "Hello"; the bold, italic and colour apply to these only.
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontItalic(true);
    bold.setForeground(QColor(0x12, 0x34, 0x56));
    cursor.mergeCharFormat(bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    const QString rtf = source.getTextRTF();

    clsTextField field;
    field.getTextProperties()->setTextRTF(rtf);
    field.getTextProperties()->setUseBackColor(true);
    field.getTextProperties()->setBackColor(0x00FFFF);
    field.getTextProperties()->getTextBoxProperties()->setVAlign(2);
    auto* panel = m_controls.place<wRTF>();
    QSignalSpy changed(panel, &wRTF::textChange);
    panel->initializeValues(field);
    QCOMPARE(changed.count(), 0);
    // A vertical alignment of 2 corresponds to the bottom action, and 0, checked further down, to
    // the top one.
    QVERIFY(panel->action(QStringLiteral("ALIGN BOTTOM"))->isChecked());
    clsTextField back;
    panel->readValues(back);
    // The RTF is compared as a string, so the panel must write it exactly as RichTextBox does, not
    // merely with the same look.
    QCOMPARE(back.getTextProperties()->getTextRTF(), rtf);
    QVERIFY(back.getTextProperties()->getUseBackColor());
    QCOMPARE(back.getTextProperties()->getBackColor(), quint32(0x00FFFF));
    QCOMPARE(back.getTextProperties()->getTextBoxProperties()->getVAlign(), 2);

    // The tool bar acts on the selection and the result reaches the text field.
    panel->editor()->selectAll();
    panel->action(QStringLiteral("UNDERLINE"))->trigger();
    panel->action(QStringLiteral("ALIGN RIGHT"))->trigger();
    panel->action(QStringLiteral("ALIGN TOP"))->trigger();
    panel->readValues(back);
    RichTextBox result;
    // The changed RTF is loaded into a separate box and checked by its formats, which does not
    // depend on how the RTF is worded.
    result.setTextRTF(back.getTextProperties()->getTextRTF());
    QCOMPARE(result.getText(), QStringLiteral("Hello [[Name]]!"));
    QTextCursor check(result.document());
    // charFormat describes the character before the cursor. Position 8 therefore looks at the
    // second bracket, inside the field tag, which must be underlined like ordinary text.
    check.setPosition(8);
    QVERIFY(check.charFormat().fontUnderline());
    // The mask leaves out vertical and other flags, so only the horizontal part is compared.
    QCOMPARE(check.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(back.getTextProperties()->getTextBoxProperties()->getVAlign(), 0);
    // Position 3 lies within "Hello" and shows that underlining the whole selection has not
    // removed the earlier bold and italic.
    check.setPosition(3);
    QVERIFY(check.charFormat().fontWeight() >= QFont::Bold && check.charFormat().fontItalic());
}

// Supplies main with an application object, which widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_inputcontrols)
#include "tst_inputcontrols.moc"
