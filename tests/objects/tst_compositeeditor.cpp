#include "app/clsApp.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFList.h"
#include "objects/ui/frmVFDate.h"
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

#include <functional>

namespace {
// Answers the next modal dialog of type T with the given steps once it shows.
template <class T>
void answerDialog(std::function<void(T&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}

QTextEdit* editorOf(wCompositeText& editor) { return editor.wFilteredRTB1->editor(); }

void clickAt(QTextEdit* edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(cursor).center());
}

void caretAt(QTextEdit* edit, int position)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}
} // namespace

class tst_CompositeEditor : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase()
    {
        modApp::setApp(std::make_shared<clsApp>());
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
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
};

void tst_CompositeEditor::typingUnderAFilter_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Code 39 upper-cases and drops") << 10 << "ab-1;c" << false << "AB-1C";
    QTest::newRow("pasted tags stay whole") << 1 << "x12<<Code>>y3" << true << "12<<Code>>3";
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
    if (pasted)
        editor.insertText(typed);
    else
        QTest::keyClicks(editorOf(editor), typed);
    QCOMPARE(editor.readCompositeText(), kept);
    // Enter in a one-line box is no line break but the host's OK.
    QSignalSpy enter(&editor, &wCompositeText::eveEnterPressed);
    QTest::keyClick(editorOf(editor), Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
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
    for (int edge : {3, 11}) {
        clickAt(edit, edge);
        QVERIFY(!edit->textCursor().hasSelection());
        QVERIFY(!editor.cmdEditVF->isEnabled());
    }
    // Backspace just after the tag takes the whole tag, and the field leaves the list.
    caretAt(edit, 11);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(editor.readCompositeText(), QStringLiteral("ID  X"));
    QCOMPARE(editor.getCompositeField()->getVFList()->getNumberOfVariableFields(), 0);
    QVERIFY(!editor.containsVFTags());
    // Typed again, the tag gets its field back from the clipboard store; an unknown name gets none.
    caretAt(edit, 3);
    QTest::keyClicks(edit, QStringLiteral("<<Name>><<Other>>"));
    const auto back = std::dynamic_pointer_cast<clsVFDatabase>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Name")));
    QVERIFY(back);
    QCOMPARE(back->getFieldName(), QStringLiteral("LastName"));
    QVERIFY(!editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Other")));
    // Delete just before a tag takes it whole too.
    caretAt(edit, 3);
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
    QTRY_COMPARE(editor.readCompositeText(), QStringLiteral("On <<Date>>"));
    auto date = std::dynamic_pointer_cast<clsVFDate>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Date")));
    QVERIFY(date);
    QCOMPARE(date->getFormatString(), QStringLiteral("DD.MM.YYYY"));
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
    date = std::dynamic_pointer_cast<clsVFDate>(editor.getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Date")));
    QCOMPARE(date->getDateFormat(), 0);
    QCOMPARE(date->getFormatString(), QStringLiteral("M/D/YY"));
    QCOMPARE(editor.readCompositeText(), QStringLiteral("On <<Date>>"));
}

void tst_CompositeEditor::insertMenuByUsage()
{
    wCompositeText editor;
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
    QCOMPARE(shown(), QStringLiteral("&Serial Number...|&Data Entered at Print-Time...|Barcode...||-|Ta&b"));
    editor.setAllowSCTag(true);
    QCOMPARE(shown(), QStringLiteral("&Serial Number...|&Data Entered at Print-Time...|Barcode...||Special Characte&r...|-"));
}

QTEST_MAIN(tst_CompositeEditor)
#include "tst_compositeeditor.moc"
