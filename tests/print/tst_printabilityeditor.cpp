/*
 * Checks what wPrintability shows for a clsPrintability, how clicks on its options and panel boxes
 * change the value, and what its dialog hands back. The control edits an object of its own: tests
 * read the result from getPrintability, while the one passed to initializePrintability keeps its
 * values. The dialog, opened through clsWindowLaunchers, changes the caller's object on Ok and not
 * on Cancel. Criteria 0 prints always, 1 never and 2 on a condition; panel 2 ticks the K box, 3
 * the UV box and 1 neither.
 */
#include "common/TestEnvironment.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsPrintability.h"
#include "print/ui/frmPrintability.h"
#include "print/ui/wPrintability.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

// The printability editor control and its dialog, offscreen.
class tst_PrintabilityEditor : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void loadsWhatItIsGiven_data();
    void loadsWhatItIsGiven();
    void panelBoxesExcludeEachOther();
    void neverPrintKeepsThePanel();
    void withoutSessionNothingLoads();
    void cancelLeavesThePrintability();

private:
    // Nothing is opened on it here. The tests pass its address, since the control loads nothing
    // when the session is null.
    clsWDOSession m_session;
};

void tst_PrintabilityEditor::loadsWhatItIsGiven_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("checked"); // option checked, empty for none
    QTest::addColumn<bool>("conditionButton");
    QTest::addColumn<bool>("panelBoxes");
    QTest::newRow("always, K") << 0 << 2 << "optAlwaysPrint" << false << true;
    QTest::newRow("never, UV") << 1 << 3 << "optDoNotPrint" << false << false;
    QTest::newRow("when matching") << 2 << 1 << "optPrintConditionally" << true << true;
    // Criteria 7 matches no option, so none is checked, yet the panel boxes stay enabled because
    // criteria 1 is what disables them. The 7 itself must survive loading.
    QTest::newRow("unknown criteria") << 7 << 1 << "" << false << true;
}

void tst_PrintabilityEditor::loadsWhatItIsGiven()
{
    QFETCH(int, criteria);
    QFETCH(int, panel);
    QFETCH(QString, checked);
    QFETCH(bool, conditionButton);
    QFETCH(bool, panelBoxes);
    clsPrintability given;
    given.setPrintCriteria(criteria);
    given.setPrintPanel(panel);
    wPrintability editor;
    editor.initializePrintability(&m_session, &given);
    // Compares each option's object name with the column. An empty name equals none of them, so
    // all three have to be unchecked.
    for (QRadioButton* option : {editor.optAlwaysPrint, editor.optDoNotPrint, editor.optPrintConditionally})
        QCOMPARE(option->isChecked(), option->objectName() == checked);
    QCOMPARE(editor.cmdPrintCondition->isEnabled(), conditionButton);
    QCOMPARE(editor.chkPrintInKPanel->isEnabled(), panelBoxes);
    QCOMPARE(editor.chkPrintInKPanel->isChecked(), panel == 2);
    QCOMPARE(editor.chkPrintInUVPanel->isChecked(), panel == 3);
    // Loading writes nothing back.
    QVERIFY(editor.getPrintability()->isSameAs(&given));
}

void tst_PrintabilityEditor::panelBoxesExcludeEachOther()
{
    clsPrintability given;
    given.setPrintPanel(3);
    wPrintability editor;
    editor.initializePrintability(&m_session, &given);
    editor.chkPrintInKPanel->click();
    QVERIFY(!editor.chkPrintInUVPanel->isChecked());
    QCOMPARE(editor.getPrintability()->getPrintPanel(), 2);
    // The second click clears the K box. With neither box ticked the panel goes to 1, not back to
    // the 3 it was loaded with.
    editor.chkPrintInKPanel->click();
    QCOMPARE(editor.getPrintability()->getPrintPanel(), 1);
    QCOMPARE(given.getPrintPanel(), 3);
}

void tst_PrintabilityEditor::neverPrintKeepsThePanel()
{
    clsPrintability given;
    given.setPrintPanel(2);
    wPrintability editor;
    editor.initializePrintability(&m_session, &given);
    editor.optDoNotPrint->click();
    QCOMPARE(editor.getPrintability()->getPrintCriteria(), 1);
    QVERIFY(!editor.chkPrintInKPanel->isEnabled());
    QVERIFY(editor.chkPrintInKPanel->isChecked());
    // The box is disabled but keeps its tick, and the panel stays 2, so choosing not to print does
    // not lose the panel.
    QCOMPARE(editor.getPrintability()->getPrintPanel(), 2);
}

void tst_PrintabilityEditor::withoutSessionNothingLoads()
{
    clsPrintability given;
    given.setPrintCriteria(1);
    wPrintability editor;
    editor.initializePrintability(nullptr, &given);
    // The given criteria of 1 is not taken over, and the control stays at 0 with its default
    // captions, which speak of an object.
    QCOMPARE(editor.getPrintability()->getPrintCriteria(), 0);
    QVERIFY(!editor.optDoNotPrint->isChecked());
    QCOMPARE(editor.optAlwaysPrint->text(), QStringLiteral("Al&ways print this object"));
}

void tst_PrintabilityEditor::cancelLeavesThePrintability()
{
    clsPrintability layer;
    layer.setPrintCriteria(0);
    clsWindowLaunchers launchers;
    // Cancel comes first, while the layer still holds 0, so a leaked change would show. The Ok
    // round then moves it to 1.
    for (const QString& button : {QStringLiteral("cmdCancel"), QStringLiteral("cmdOk")}) {
        // Queued before the dialog opens, because showPrintabilityDialog blocks and the timer
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, [button] {
            auto* dialog = qobject_cast<frmPrintability*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The word "layer" comes from the second argument of showPrintabilityDialog, and the &
            // marks the shortcut letter.
            QCOMPARE(dialog->wPrintability1->optDoNotPrint->text(), QStringLiteral("Do not print t&his layer"));
            dialog->wPrintability1->optDoNotPrint->click();
            dialog->findChild<QPushButton*>(button)->click();
        });
        const bool ok = launchers.showPrintabilityDialog(QStringLiteral("Print Condition - [Front]"),
                                                         QStringLiteral("layer"), &m_session, layer);
        QCOMPARE(ok, button == QStringLiteral("cmdOk"));
        QCOMPARE(layer.getPrintCriteria(), ok ? 1 : 0);
    }
}

QTEST_MAIN(tst_PrintabilityEditor)
#include "tst_printabilityeditor.moc"
