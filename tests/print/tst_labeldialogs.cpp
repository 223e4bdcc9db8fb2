// The EPL2 and ZPL II settings dialogs: what they show, hide and enable, and what Ok and Cancel
// leave in the printer settings record.
#include "common/CupsTestServer.h"
#include "common/TestEnvironment.h"
#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "controls/ui/wFilteredText.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "document/clsPrinterSettings.h"
#include "print/ui/frmEPL2.h"
#include "print/ui/frmZPL2.h"
#include "print/ui/wPrinterSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Picks an entry as the user does: the list's selection and its click.
void pick(QComboBox* list, int index)
{
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the
    // signal is sent by hand. The index is set first, so that a slot reading currentIndex sees the
    // new entry.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Runs the action once the modal dialog of the class shows.
template <typename Dialog>
void whenShown(const std::function<void(Dialog&)>& action)
{
    // The timer fires once, when an event loop next runs, which is the loop of the modal dialog.
    // whenShown therefore has to be called before the blocking call that opens the dialog, and
    // once for each dialog.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Dialog*>(w); dialog && dialog->isVisible())
                return action(*dialog);
    });
}
// The program's launchers of the two dialogs.
class LabelLaunchers : public infLaunchers
{
public:
    // The leading :: picks the free function. Without it the name would find this method, which
    // would call itself without end.
    bool showEPL2SettingsDialog(clsPrinterSettings& settings) override { return ::showEPL2SettingsDialog(settings); }
    bool showZPL2SettingsDialog(clsPrinterSettings& settings) override { return ::showZPL2SettingsDialog(settings); }
};
} // namespace

// The display rules are tested on dialogs opened with show(), where the test picks entries and
// looks at the controls directly. What Ok and Cancel store is tested through the launcher
// functions, which block, so the user's part is queued with whenShown beforehand.
class tst_LabelDialogs : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void epl2ShowsTheControlsOfItsModes();
    void epl2OkStoresEveryValue();
    void zpl2FollowsItsDisplayRules();
    void zpl2OkStoresAndCancelKeeps();
    void panelOpensTheDialogOfItsType();
};

void tst_LabelDialogs::epl2ShowsTheControlsOfItsModes()
{
    frmEPL2 dialog;
    auto settings = std::make_shared<EPL2Settings>();
    // The page modes used here are 1 for gaps, 2 for marks and 3 for extra feed. The mode is set
    // before setObject, so the first checks see what loading alone shows, without a pick.
    settings->setPageMode(2);
    settings->setCutterOption(0);
    dialog.setObject(settings);
    dialog.show();
    // Marks: only the mark boxes; labels go with their boxes.
    QVERIFY(!dialog.wtfGapHeight->isVisible() && !dialog.lblGapOffset->isVisible());
    QVERIFY(dialog.wtfMarkHeight->isVisible() && dialog.lblMarkOffset->isVisible());
    QVERIFY(!dialog.wtfExtraFeed->isVisible());
    pick(dialog.cboPageModes, 3);
    QVERIFY(dialog.wtfExtraFeed->isVisible() && !dialog.wtfMarkHeight->isVisible());
    pick(dialog.cboPageModes, 1);
    QVERIFY(dialog.wtfGapHeight->isVisible() && !dialog.wtfExtraFeed->isVisible());

    struct Case { int cutter; bool interval; bool cutPosition; };
    // The interval is shown for cutter option 3 alone and is hidden otherwise, while the cut
    // position stays visible and is disabled for option 0. Option 1 comes after 3, so the interval
    // also has to disappear again.
    for (const Case& c : {Case{0, false, false}, Case{2, false, true}, Case{3, true, true}, Case{1, false, true}}) {
        pick(dialog.cboCutterOptions, c.cutter);
        QCOMPARE(dialog.wftCutterInterval->isVisible(), c.interval);
        QCOMPARE(dialog.lblCutterInterval->isVisible(), c.interval);
        QCOMPARE(dialog.wtfCutPosition->isEnabled(), c.cutPosition);
    }
}

void tst_LabelDialogs::epl2OkStoresEveryValue()
{
    clsPrinterSettings record;
    // settings refers to the record's own EPL2 object. The setters fill the record through it, and
    // the checks after Ok read through it what the dialog stored.
    const auto settings = record.getAdvancedPrinterSettingsEPL2();
    settings->setPrintSpeed(5);
    settings->setGapHeight(20000);
    settings->setGapOffset(-8);
    settings->setPageMode(2);
    settings->setCutterInterval(7);
    settings->setTapToPrint(true);
    // The written form covers the settings in one string, so a single comparison later shows
    // whether Cancel let a change through.
    const QString before = settings->writeObject();

    // Cancel after changes leaves the record as it was.
    whenShown<frmEPL2>([](frmEPL2& dialog) {
        pick(dialog.cboPrintDarkness, 2);
        dialog.cmdCancel->click();
    });
    // The return value tells Ok from Cancel: false here, true for the run below.
    QVERIFY(!showEPL2SettingsDialog(record));
    QCOMPARE(record.getAdvancedPrinterSettingsEPL2()->writeObject(), before);

    whenShown<frmEPL2>([](frmEPL2& dialog) {
        // A code without an entry shows no selection; a value beyond the range shows its limit.
        QCOMPARE(dialog.cboPrintSpeed->currentIndex(), -1);
        QCOMPARE(dialog.wtfGapHeight->getValue(), 10000.0);
        QCOMPARE(dialog.cboTapToPrint->currentText(), QStringLiteral("Enabled"));
        QCOMPARE(dialog.wftCutterInterval->getText(), QStringLiteral("7"));
        // 24.5 lies halfway between two whole numbers, and the record takes the even one, 24.
        dialog.wtfMarkHeight->setValue(24.5);
        // The cutter interval is emptied, although 7 is stored, to see what Ok makes of a text
        // without a number.
        dialog.wftCutterInterval->setText(QString());
        pick(dialog.cboTopOfFormBackup, 1);
        dialog.cmdOk->click();
    });
    QVERIFY(showEPL2SettingsDialog(record));
    // The stored 5 has no entry in the list, and Ok writes the missing selection back as -1, so
    // the 5 does not survive.
    QCOMPARE(settings->getPrintSpeed(), -1);
    // Hidden boxes are stored too.
    QCOMPARE(settings->getGapHeight(), 10000);
    // The offset is within its range and keeps its sign, while the height of 20000 is cut to its
    // limit of 10000.
    QCOMPARE(settings->getGapOffset(), -8);
    QCOMPARE(settings->getMarkHeight(), 24);
    // An interval that is no number keeps the stored one.
    QCOMPARE(settings->getCutterInterval(), 7);
    QVERIFY(settings->getTopOfFormBackup() && settings->getTapToPrint());
    // What the dialog stored goes into the record's "Printer" block.
    clsPrinterSettings read;
    // Writing the record and reading it into a second one shows that the values reach the saved
    // text and not just the objects in memory.
    QVERIFY(read.readObject(record.writeObject()));
    QVERIFY(read.getAdvancedPrinterSettingsEPL2()->isSameAs(*settings));
}

void tst_LabelDialogs::zpl2FollowsItsDisplayRules()
{
    frmZPL2 dialog;
    std::shared_ptr<ZPL2Settings> settings;
    // The pointer is empty here. setObject fills the caller's own variable with a settings object,
    // which the next line checks.
    dialog.setObject(settings);
    QVERIFY(settings);
    dialog.show();
    // Entry 3 of the feed modes is Cut. Cutter entry 0 is picked as well, so that the interval
    // starts out disabled.
    pick(dialog.cboFeedMode, 3);
    pick(dialog.cboCutterMode, 0);
    // Cut: the Cut row in place of the Pause row, the interval only for "After Interval".
    QVERIFY(dialog.cboCutterMode->isVisible() && !dialog.cboPauseMode->isVisible() && !dialog.lblPause->isVisible());
    QVERIFY(!dialog.txtPauseInterval->isVisible() && dialog.chkPauseAfterCut->isEnabled());
    // lblInterval serves both the cutter interval and the pause interval, so it is enabled with
    // whichever of the two applies: here with cutter entry 2, further down with pause entry 3.
    QVERIFY(!dialog.txtCutterInterval->isEnabled() && !dialog.lblInterval->isEnabled());
    QVERIFY(!dialog.wtfTearOffAdjustment->isEnabled() && !dialog.lblTearOffAdjustment->isEnabled());
    pick(dialog.cboCutterMode, 2);
    QVERIFY(dialog.txtCutterInterval->isEnabled() && dialog.lblInterval->isEnabled());
    // Another feed mode: the Pause row again, the tick kept but not to be changed.
    dialog.chkPauseAfterCut->setChecked(true);
    pick(dialog.cboFeedMode, 0);
    QVERIFY(dialog.cboPauseMode->isVisible() && !dialog.cboCutterMode->isVisible());
    QVERIFY(!dialog.chkPauseAfterCut->isEnabled() && dialog.chkPauseAfterCut->isChecked());
    QVERIFY(dialog.wtfTearOffAdjustment->isEnabled());
    // The pause mode has not been picked yet, so the check follows the entry that is current
    // instead of assuming one. The interval is enabled for entry 3.
    QCOMPARE(dialog.txtPauseInterval->isEnabled(), dialog.cboPauseMode->currentIndex() == 3);
    pick(dialog.cboPauseMode, 3);
    QVERIFY(dialog.txtPauseInterval->isEnabled() && dialog.lblInterval->isEnabled());
    // The percentage belongs to backfeed entry 4 and is disabled again as soon as another entry is
    // picked.
    pick(dialog.cboBackfeedMode, 4);
    QVERIFY(dialog.txtBackfeedPercentage->isEnabled() && dialog.lblPercentage->isEnabled());
    pick(dialog.cboBackfeedMode, 1);
    QVERIFY(!dialog.txtBackfeedPercentage->isEnabled());

    // Another unit and back shows the same values.
    dialog.wtfTopAdjustment->setValue(250);
    const int unit = dialog.wMeasuringUnit1->getMeasuringUnit();
    // Picks a unit that surely differs from the current one: 0 becomes 1, and any other unit
    // becomes 0.
    dialog.wMeasuringUnit1->setMeasuringUnit(unit == 0 ? 1 : 0);
    QVERIFY(dialog.wtfTopAdjustment->getDisplayUnit() != unit);
    dialog.wMeasuringUnit1->setMeasuringUnit(unit);
    QCOMPARE(dialog.wtfTopAdjustment->getDisplayUnit(), unit);
    // getValue has to give 250 again after both changes, so the display conversion must not feed a
    // rounded number back. QCOMPARE allows doubles a tiny relative difference.
    QCOMPARE(dialog.wtfTopAdjustment->getValue(), 250.0);
}

void tst_LabelDialogs::zpl2OkStoresAndCancelKeeps()
{
    clsPrinterSettings record;
    const auto settings = record.getAdvancedPrinterSettingsZPL2();
    settings->setPrintSpeed(5);
    settings->setCutterMode(0);
    settings->setPauseInterval(4);
    settings->setTopAdjustment(-100);
    settings->setTearOffAdjustment(-40);
    const QString before = settings->writeObject();

    whenShown<frmZPL2>([](frmZPL2& dialog) {
        pick(dialog.cboPrintDarkness, 2);
        // Closing the window has to count as Cancel: the function returns false and the darkness
        // just picked is dropped.
        dialog.close();
    });
    QVERIFY(!showZPL2SettingsDialog(record));
    QCOMPARE(settings->writeObject(), before);

    struct Case { QString pause; int stored; };
    // A text that is no number keeps the stored 4. Halves go to the even neighbour, so 12.5 gives
    // 12 and 13.5 gives 14.
    for (const Case& c : {Case{"abc", 4}, Case{"12.5", 12}, Case{"13.5", 14}}) {
        // The round before may have stored another interval, so 4 is set again and no case depends
        // on the order.
        settings->setPauseInterval(4);
        whenShown<frmZPL2>([c](frmZPL2& dialog) {
            QCOMPARE(dialog.cboPrintSpeed->currentIndex(), -1);
            QCOMPARE(dialog.cboCutterMode->currentIndex(), -1);
            dialog.txtPauseInterval->setText(c.pause);
            dialog.txtBackfeedPercentage->setText(QStringLiteral("40"));
            dialog.cmdOk->click();
        });
        QVERIFY(showZPL2SettingsDialog(record));
        QCOMPARE(settings->getPauseInterval(), c.stored);
        // The other settings are taken all the same.
        QCOMPARE(settings->getBackfeedPercentage(), 40);
        QCOMPARE(settings->getPrintSpeed(), -1);
        // The cutter list is one off from the stored code: no selection, index -1, is stored as 0,
        // and entry 2 is stored as 3 in the last run below. The print speed has no such shift and
        // becomes -1.
        QCOMPARE(settings->getCutterMode(), 0);
        // Negative adjustments survive Ok, as the printer takes them.
        QCOMPARE(settings->getTopAdjustment(), -100);
        QCOMPARE(settings->getTearOffAdjustment(), -40);
    }
    whenShown<frmZPL2>([](frmZPL2& dialog) {
        pick(dialog.cboFeedMode, 3);
        pick(dialog.cboCutterMode, 2);
        dialog.cmdOk->click();
    });
    QVERIFY(showZPL2SettingsDialog(record));
    QCOMPARE(settings->getCutterMode(), 3);
    // Feed modes are stored under their index, unlike the cutter modes checked just before.
    QCOMPARE(settings->getFeedMode(), 3);
}

void tst_LabelDialogs::panelOpensTheDialogOfItsType()
{
    // Without the test server the test carries on, unless required() says that its absence is a
    // failure.
    if (!CupsTestServer::use() && CupsTestServer::required())
        QFAIL("The CUPS test server is not running.");
    // The panel opens its dialogs through modDialogs, so the launchers must be set before
    // cmdAdvancedSettings is clicked.
    modDialogs::setLaunchers(std::make_shared<LabelLaunchers>());
    clsPrinterSettings record;
    record.setPrinterType(modPrinterKinds::ptEPL2);
    // Both settings start from a known 0, so that a 2 at the end can come from the dialogs alone.
    record.getAdvancedPrinterSettingsEPL2()->setPrintDarkness(0);
    record.getAdvancedPrinterSettingsZPL2()->setFeedMode(0);
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    // The row is looked up by the printer type kept as item data, so the test does not depend on
    // the order of the list.
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(int(modPrinterKinds::ptEPL2)));
    // The action runs for a visible frmEPL2 and no other class, so the darkness arriving at the
    // end also proves that the panel chose the right dialog.
    whenShown<frmEPL2>([](frmEPL2& dialog) {
        QCOMPARE(dialog.cboPrintDarkness->currentIndex(), 0);
        pick(dialog.cboPrintDarkness, 2);
        dialog.cmdOk->click();
    });
    panel.cmdAdvancedSettings->click();
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(int(modPrinterKinds::ptZPL2)));
    whenShown<frmZPL2>([](frmZPL2& dialog) {
        pick(dialog.cboFeedMode, 2);
        dialog.cmdCancel->click();
    });
    panel.cmdAdvancedSettings->click();
    modDialogs::setLaunchers(nullptr);
    // The panel's record has the EPL2 change; Cancel left the ZPL II settings alone.
    const clsPrinterSettings& read = panel.getPrinterSettings();
    QCOMPARE(read.getAdvancedPrinterSettingsEPL2()->getPrintDarkness(), 2);
    QCOMPARE(read.getAdvancedPrinterSettingsZPL2()->getFeedMode(), 0);
    // A last pass through the written text shows that the change made in the panel would also be
    // saved.
    clsPrinterSettings stored;
    QVERIFY(stored.readObject(read.writeObject()));
    QCOMPARE(stored.getAdvancedPrinterSettingsEPL2()->getPrintDarkness(), 2);
}

QTEST_MAIN(tst_LabelDialogs)
#include "tst_labeldialogs.moc"
