/*
 * Drives frmNDAConfig through its own widgets and checks what reaches the clsOptionsNDA given to
 * it. Two tests build the dialog directly: InitializeDialog loads the options, the widgets are
 * edited, OK or Cancel is clicked, and GetExitStatus and getNDAOptions give the outcome. The third
 * goes through modDialogs::showNDAConfigDialog, which needs a launcher installed first and then
 * blocks in a modal window, so its answer is queued before the call.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "controls/ui/wRTF.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsCompositeField.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/ui/frmNDAConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

// The agreement settings dialog: it edits its own copy, OK hands it over, a save option without
// a file path is refused, the print-button option belongs to registration.
class tst_NDAConfig : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the user folders are
    // already redirected when anything looks them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void okHandsTheCopyOver();
    void saveWithoutAPathIsRefused();
    void launcherCopiesBackOnlyOnOK();
};

void tst_NDAConfig::okHandsTheCopyOver()
{
    clsOptionsNDA options;
    options.setTitle(QStringLiteral("Agreement"));
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>>, agree.}"));
    options.setNDAText(&text);
    frmNDAConfig dialog;
    // The last argument picks the task: with 3 the check box speaks of Check In and the print
    // button option is hidden, while 1 below shows that option.
    dialog.InitializeDialog(&options, nullptr, 3);
    QCOMPARE(dialog.chkAutomaticallyPrintNDA->text(), QStringLiteral("Automatically print NDA after Check In"));
    QVERIFY(!dialog.chkShowPrintNDAButton->isVisibleTo(&dialog));
    QCOMPARE(dialog.txtDisplayedTitle->text(), QStringLiteral("Agreement"));
    QVERIFY(dialog.wRTF1->editor()->toPlainText().contains(QStringLiteral("agree.")));
    // The path can be typed only while saving is switched on; the field opens up once chkSaveNDA
    // is checked.
    QVERIFY(!dialog.txtFilePathFormula->isEnabled());
    dialog.txtDisplayedTitle->setText(QStringLiteral("Lending terms"));
    dialog.chkAutomaticallyPrintNDA->setChecked(true);
    dialog.chkSaveNDA->setChecked(true);
    QVERIFY(dialog.txtFilePathFormula->isEnabled());
    dialog.txtFilePathFormula->setText(QStringLiteral("/srv/agreements/<<ID>>"));
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    const clsOptionsNDA& edited = dialog.getNDAOptions();
    QCOMPARE(edited.getTitle(), QStringLiteral("Lending terms"));
    QVERIFY(edited.getAutomaticallyPrint());
    QVERIFY(edited.getSaveToFile());
    QCOMPARE(edited.getFilePathFormula(), QStringLiteral("/srv/agreements/<<ID>>"));
    // The pointer is tested first, so a missing text fails the check instead of being
    // dereferenced.
    QVERIFY(edited.getNDAText() && edited.getNDAText()->getCompositeText().contains(QStringLiteral("agree.")));
    // The caller's object is untouched until it takes the copy.
    QCOMPARE(options.getTitle(), QStringLiteral("Agreement"));

    frmNDAConfig registration;
    // Null options are accepted, so a dialog can open without settings to start from.
    registration.InitializeDialog(nullptr, nullptr, 1);
    QVERIFY(registration.chkShowPrintNDAButton->isVisibleTo(&registration));
    registration.cmdCancel->click();
    QVERIFY(!registration.GetExitStatus());
}

void tst_NDAConfig::saveWithoutAPathIsRefused()
{
    MessageCapture messages;
    clsOptionsNDA options;
    frmNDAConfig dialog;
    dialog.InitializeDialog(&options, nullptr, 4);
    dialog.chkSaveNDA->setChecked(true);
    // Saving is on and the path still empty, so OK must not set the exit status; the label of the
    // incomplete option turns bold instead.
    dialog.cmdOK->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(messages.count(QStringLiteral("One or more of the selected options are not configured.")), 1);
    QVERIFY(dialog.lblSaveNDA->font().bold());
    dialog.txtFilePathFormula->setText(QStringLiteral("/srv/agreements/<<ID>>"));
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    // The bold mark goes away again once the same dialog is accepted with a path.
    QVERIFY(!dialog.lblSaveNDA->font().bold());
}

// The launcher opens the real window on a copy: Cancel leaves the caller's settings, OK hands the
// edit over.
void tst_NDAConfig::launcherCopiesBackOnlyOnOK()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    // A failing check returns from the test at once; the guard still removes the launcher, so it
    // cannot leak into another test.
    const auto reset = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });
    clsOptionsNDA options;
    options.setTitle(QStringLiteral("Agreement"));
    const auto answer = [](const QString& title, bool ok) {
        // The zero timer fires when the modal window runs its event loop, which is why answer()
        // has to come before the call that blocks.
        QTimer::singleShot(0, [title, ok] {
            auto* window = qobject_cast<frmNDAConfig*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->txtDisplayedTitle->setText(title);
            (ok ? window->cmdOK : window->cmdCancel)->click();
        });
    };
    answer(QStringLiteral("Dropped"), false);
    // The title was changed to "Dropped" inside the window, yet the false result must go with an
    // unchanged caller's object.
    QVERIFY(!modDialogs::showNDAConfigDialog(options, nullptr, 4));
    QCOMPARE(options.getTitle(), QStringLiteral("Agreement"));
    answer(QStringLiteral("Lending terms"), true);
    QVERIFY(modDialogs::showNDAConfigDialog(options, nullptr, 4));
    QCOMPARE(options.getTitle(), QStringLiteral("Lending terms"));
}

QTEST_MAIN(tst_NDAConfig)
#include "tst_ndaconfig.moc"
