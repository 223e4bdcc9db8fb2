// The stripe, chip and RFID dialogs driven offscreen: their tab rules, validation order and
// working copy.
#include "common/CardModules.h"
#include "common/TestEnvironment.h"
#include "base/clsPropertyBag.h"
#include "base/modCLShare.h"
#include "controls/ui/wSpinText.h"
#include "devices/clsCardEncoderSimulator.h"
#include "devices/infCardEncoder.h"
#include "devices/ui/frmIntegratedChip.h"
#include "devices/ui/wChipData.h"
#include "document/clsChipData.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/clsTrackData.h"
#include "document/modMagStripe.h"
#include "document/ui/frmMagStripe.h"
#include "document/ui/frmRFID.h"
#include "document/ui/wRFIDData.h"
#include "document/ui/wTrackData.h"
#include "objects/ui/wCompositeText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The tests that save follow one path: fill a module with known values, hand it to the dialog with
// setOriginalObject, work the widgets, press a button, then read the module through the pointer
// taken beforehand. What that pointer shows is what the action saved, since edits stay in the
// dialog's working copy until OK accepts them.
class tst_CardDialogs : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void rfidDialog_data();
    void rfidDialog();
    void stripeDialog_data();
    void stripeDialog();
    void stripeStandardChange();
    void stripeDatabaseNotices();
    void panelsEnabledProperty();
    void chipSecondTab();
    void chipDialog_data();
    void chipDialog();
};

namespace {
// Every message shown while the scope lives, as "title: text", answered with OK.
struct ShownMessages {
    QStringList shown;
    // The handler captures this, so the object must stay where it was built for as long as
    // messages can appear. Declare it before the dialog, so that it is destroyed after it.
    ShownMessages()
    {
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString& title) {
            shown << title + QStringLiteral(": ") + prompt;
            return int(modCLShare::vbOK);
        });
    }
    // Sets an empty handler instead of restoring an earlier one, so two of these scopes must not
    // be nested.
    ~ShownMessages() { modCLShare::setMessageAnswerer({}); }
};

// Clears first because insertText adds to what the editor already holds.
void retype(wCompositeText* editor, const QString& text)
{
    editor->clearText();
    editor->insertText(text);
}

// "coercivity|enabled,standard,density,text" for each track.
QString describe(const clsMagStripe& stripe)
{
    QStringList parts{QString::number(stripe.getCoercivity())};
    for (int t = 1; t <= 3; ++t) {
        const auto track = stripe.getTrackData(t);
        // The text goes in with the last arg call, so a percent sign followed by a digit inside it
        // is not taken for a placeholder.
        parts << QStringLiteral("%1,%2,%3,%4")
                     .arg(int(track->isTrackEnabled()))
                     .arg(track->getEncodingStandard())
                     .arg(track->getBitsPerInch())
                     .arg(track->getCompositeField()->getCompositeText());
    }
    return parts.join(QLatin1Char('|'));
}
} // namespace

void tst_CardDialogs::rfidDialog_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("typed"); // "-" keeps the saved text
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<QString>("textAfter");
    // Each row starts from a chip that is off but holds "EPC-<<ID>>". enabledAfter and textAfter
    // describe the document's chip once the dialog is closed by the button.
    QTest::newRow("turned on keeps the saved text") << true << "-" << true << "" << true << true << "EPC-<<ID>>";
    // Refused input leaves the chip as it was: still off, still with its old text, although the
    // box was checked and the editor emptied.
    QTest::newRow("on and empty asks for data") << true << "" << true << "Missing RFID Data: Please enter data for RFID."
                                                << false << false << "EPC-<<ID>>";
    // The check for missing data applies only while the box is checked, so the empty text is saved
    // here.
    QTest::newRow("off keeps an empty text") << false << "" << true << "" << true << false << "";
    // The 17 characters are stored whole, percent sign included; the length in the caption does
    // not cut the text.
    QTest::newRow("longer than the caption says") << true << "abcdefghijklmnop%" << true << "" << true << true
                                                  << "abcdefghijklmnop%";
    QTest::newRow("cancel changes nothing") << true << "X" << false << "" << false << false << "EPC-<<ID>>";
}

void tst_CardDialogs::rfidDialog()
{
    QFETCH(bool, check);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    QFETCH(bool, enabledAfter);
    QFETCH(QString, textAfter);
    QStringList shown;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString& title) {
        shown << title + QStringLiteral(": ") + prompt;
        return int(modCLShare::vbOK);
    });
    clsDocument document;
    const auto chip = document.getIDModules()->getRFIDChip();
    CardModules::setText(*chip->getRFIDData()->getCompositeField(), QStringLiteral("EPC-<<ID>>"));

    frmRFID dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(chip);
    // Off: the panel shows the saved text but cannot be edited until the box is checked.
    QVERIFY(!dialog.chkEnableRFID->isChecked());
    // The label stands for the panel's enabled state here, before and after the box is changed.
    QVERIFY(!dialog.wRFIDData1->lblEnterData->isEnabled());
    QCOMPARE(dialog.wRFIDData1->wCompositeText1->readCompositeText(), QStringLiteral("EPC-<<ID>>"));
    dialog.chkEnableRFID->setChecked(check);
    QCOMPARE(dialog.wRFIDData1->lblEnterData->isEnabled(), check);
    if (typed != QLatin1String("-")) {
        dialog.wRFIDData1->wCompositeText1->clearText();
        dialog.wRFIDData1->wCompositeText1->insertText(typed);
    }
    (ok ? dialog.cmdOk : dialog.cmdCancel)->click();
    modCLShare::setMessageAnswerer({});
    QCOMPARE(dialog.GetExitStatus(), accepted);
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    // chip was fetched before the dialog existed. Finding the new values through it shows that OK
    // writes into the document's object instead of replacing it.
    QCOMPARE(chip->getRFIDData()->isRFIDEnabled(), enabledAfter);
    QCOMPARE(chip->getRFIDData()->getCompositeField()->getCompositeText(), textAfter);
    // The document's own object is the one edited; the working copy is another.
    QCOMPARE(dialog.getOriginalObject().get(), chip.get());
    QVERIFY(dialog.fetchCurrentObject().get() != chip.get());
}

void tst_CardDialogs::stripeDialog_data()
{
    QTest::addColumn<QString>("enabled"); // the three check boxes as the user leaves them
    QTest::addColumn<QStringList>("typed"); // per track; "-" keeps the saved text
    QTest::addColumn<bool>("high");
    QTest::addColumn<QString>("action"); // ok, enter (in track 3's editor) or cancel
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QStringList keep{"-", "-", "-"};
    // Coercivity first, then enabled, standard, density and text for each track, in the format
    // describe returns. Rows that are refused or cancelled expect exactly this string, odd
    // coercivity and densities included.
    const QString saved = "5|1,0,75,ABC|0,0,60,|1,1,150,<<ID>>";
    // An ISO track comes back with its track's ISO density, a Custom one keeps its own; a stored
    // coercivity other than 0 or 1 opens as low and is saved as 0.
    QTest::newRow("as saved") << "101" << keep << false << "ok" << "" << "0|1,0,210,ABC|0,0,75,|1,1,150,<<ID>>";
    QTest::newRow("high") << "101" << keep << true << "ok" << "" << "1|1,0,210,ABC|0,0,75,|1,1,150,<<ID>>";
    // One empty enabled track stops the whole save: neither the corrected densities nor the
    // coercivity reach the stripe.
    QTest::newRow("enabled track 3 empty") << "101" << QStringList{"-", "-", ""} << false << "ok"
                                           << "Missing Track Data: Please enter data for Track 3." << saved;
    // Checking all three boxes enables track 2, which has no text, so the message names that track
    // although Enter was pressed in track 3.
    QTest::newRow("enter runs the same checks") << "111" << keep << false << "enter"
                                                << "Missing Track Data: Please enter data for Track 2." << saved;
    // A disabled track is exempt from the check but is still saved: track 1 loses "ABC" and track
    // 2 gains "12".
    QTest::newRow("a disabled empty track does not block") << "001" << QStringList{"", "12", "-"} << false << "ok" << ""
                                                           << "0|0,0,210,|0,0,75,12|1,1,150,<<ID>>";
    // Text, check boxes and coercivity are all changed before Cancel, so any early write to the
    // stripe would show.
    QTest::newRow("cancel") << "010" << QStringList{"X", "1", "2"} << true << "cancel" << "" << saved;
}

void tst_CardDialogs::stripeDialog()
{
    QFETCH(QString, enabled);
    QFETCH(QStringList, typed);
    QFETCH(bool, high);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    clsDocument document;
    const auto stripe = document.getIDModules()->getMagStripe();
    // Neither 0 nor 1, to show how the dialog opens and saves a coercivity that matches no option
    // button.
    stripe->setCoercivity(5);
    const QList<std::tuple<bool, int, int, QString>> tracks = {
        {true, clsTrackData::esISO, 75, "ABC"}, {false, clsTrackData::esISO, 60, ""}, {true, clsTrackData::esCustom, 150, "<<ID>>"}};
    for (int t = 1; t <= 3; ++t) {
        // Tracks are numbered from 1 in the stripe, while this list and the dialog's widget arrays
        // start at 0.
        const auto& [on, standard, density, text] = tracks[t - 1];
        const auto track = stripe->getTrackData(t);
        track->setTrackEnabled(on);
        track->setEncodingStandard(standard);
        track->setBitsPerInch(density);
        CardModules::setText(*track->getCompositeField(), text);
    }

    ShownMessages messages;
    frmMagStripe dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(stripe);
    QVERIFY(dialog.optLowCoercivity->isChecked());
    for (int i = 0; i < 3; ++i) {
        // A panel follows its check box; the ISO density box shows the track's ISO value.
        QCOMPARE(dialog.wTrackData1[i]->lblEnterData->isEnabled(), std::get<0>(tracks[i]));
        // The boxes are set before the text, and the text goes straight to the editor, so a row
        // can also fill the panel of a disabled track.
        dialog.chkEnableTrack[i]->setChecked(enabled[i] == QLatin1Char('1'));
        QCOMPARE(dialog.fraTrackData[i]->isEnabled(), enabled[i] == QLatin1Char('1'));
        if (typed[i] != QLatin1String("-"))
            retype(dialog.wTrackData1[i]->wCompositeText1, typed[i]);
    }
    // isVisibleTo asks whether the box would show if its panel did. The dialog is not shown in
    // this test, so isVisible would be false for both tracks.
    QVERIFY(dialog.wTrackData1[1]->wBitsPerInch->isVisibleTo(dialog.wTrackData1[1]));
    QVERIFY(!dialog.wTrackData1[2]->wBitsPerInch->isVisibleTo(dialog.wTrackData1[2]));
    if (high)
        dialog.optHighCoercivity->setChecked(true);
    // Emits the editor's signal directly instead of sending a key, which needs no focus or visible
    // window.
    if (action == QLatin1String("enter"))
        emit dialog.wTrackData1[2]->wCompositeText1->eveEnterPressed();
    else
        (action == QLatin1String("ok") ? dialog.cmdOk : dialog.cmdCancel)->click();
    QCOMPARE(messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
    // Accepted means that the action was not Cancel and that validation had nothing to say.
    QCOMPARE(dialog.GetExitStatus(), action != QLatin1String("cancel") && message.isEmpty());
    QCOMPARE(describe(*stripe), stored);
    QCOMPARE(dialog.getOriginalObject().get(), stripe.get());
}

void tst_CardDialogs::stripeStandardChange()
{
    clsMagStripe stripe;
    const auto track = stripe.getTrackData(2);
    track->setTrackEnabled(true);
    CardModules::setText(*track->getCompositeField(), QStringLiteral("123"));
    frmMagStripe dialog;
    // The aliasing constructor with an empty owner makes a pointer that does not own the stripe,
    // so the one on the stack is not deleted. It is declared before the dialog and therefore
    // outlives it.
    dialog.setOriginalObject(std::shared_ptr<clsMagStripe>(std::shared_ptr<void>(), &stripe));
    wTrackData* panel = dialog.wTrackData1[1];
    // 39 and 75 are the ISO length and density of track 2, the starting point for the changes
    // below.
    QCOMPARE(panel->lblMaxLength->text(), QStringLiteral("Maximum characters : 39"));
    QCOMPARE(panel->wBitsPerInch->getCurrentValue(), 75);
    // Custom has to come first: the panel opens on ISO, and a combo box signals only when its
    // index really changes. The standard's value doubles as the index.
    for (const int standard : {clsTrackData::esCustom, clsTrackData::esISO}) {
        // Fills the editor again on every round, so that the check for emptiness has something to
        // lose.
        retype(panel->wCompositeText1, QStringLiteral("99"));
        panel->cboEncodingStandard->setCurrentIndex(standard);
        // Each change discards the data; Custom hides the density and the captions.
        QVERIFY(panel->isDataEmpty());
        const bool iso = standard == clsTrackData::esISO;
        for (QWidget* w : {static_cast<QWidget*>(panel->wBitsPerInch), static_cast<QWidget*>(panel->lblAllowedCharSet),
                           static_cast<QWidget*>(panel->lblMaxLength), static_cast<QWidget*>(panel->lblSeparatorChar)})
            QCOMPARE(w->isVisibleTo(panel), iso);
        // The density stays 75 even while Custom hides the box, and is still 75 once ISO returns.
        QCOMPARE(panel->wBitsPerInch->getCurrentValue(), 75);
        // The editor takes the characters of the standard now chosen.
        QCOMPARE(panel->wCompositeText1->getCustomCharset(), modMagStripe::getTrackCharacterSet(standard, 2));
    }
}

void tst_CardDialogs::stripeDatabaseNotices()
{
    clsDocument document;
    const auto stripe = document.getIDModules()->getMagStripe();
    // Both tracks are enabled but only track 2 gets text, which leaves track 1 with missing data
    // throughout the test.
    for (int t = 1; t <= 2; ++t)
        stripe->getTrackData(t)->setTrackEnabled(true);
    CardModules::setText(*stripe->getTrackData(2)->getCompositeField(), QStringLiteral("12"));
    ShownMessages messages;
    frmMagStripe dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(stripe);
    // The spy must exist before the editor's signal is emitted, as it records only later
    // emissions.
    QSignalSpy reported(dialog.wTrackData1[1], &wTrackData::databaseError);

    // Track 2's database problem is reported before track 1's missing data, on track 2's tab.
    emit dialog.wTrackData1[1]->wCompositeText1->eveDatabaseError(true);
    // The panel passes the editor's problem on as its own signal, once.
    QCOMPARE(reported.size(), 1);
    dialog.cmdOk->click();
    // The signal and the click together show one message, so the check stops at the first problem
    // and does not go on to track 1.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(!messages.shown.first().startsWith(QStringLiteral("Missing Track Data")), qPrintable(messages.shown.first()));
    // Index 1 is the tab of track 2; the dialog moves there so that the user sees the track
    // concerned.
    QCOMPARE(dialog.SSTab1->currentIndex(), 1);
    QVERIFY(!dialog.GetExitStatus());
    // A problem on a disabled track does not count; a cleared one no longer blocks.
    dialog.chkEnableTrack[1]->setChecked(false);
    dialog.cmdOk->click();
    QCOMPARE(messages.shown.last(), QStringLiteral("Missing Track Data: Please enter data for Track 1."));
    dialog.chkEnableTrack[1]->setChecked(true);
    // Track 2 is enabled again, so only the cleared flag can let the check move on to track 1 this
    // time.
    emit dialog.wTrackData1[1]->wCompositeText1->eveDatabaseError(false);
    messages.shown.clear();
    dialog.cmdOk->click();
    QCOMPARE(messages.shown, QStringList{"Missing Track Data: Please enter data for Track 1."});

    // A change of database source in the editor is likewise passed on by its panel.
    QSignalSpy changed(dialog.wTrackData1[2], &wTrackData::dbSourceChanged);
    emit dialog.wTrackData1[2]->wCompositeText1->eveDatabaseSourceChanged();
    QCOMPARE(changed.size(), 1);
}

namespace {
// Only a panel saved disabled stores "Enabled"; reading it back disables the panel's inputs.
template <class Panel>
void checkEnabledProperty()
{
    // The bag starts empty, and a freshly built panel is enabled, so writing it must add nothing.
    clsPropertyBag bag;
    Panel panel;
    panel.writeProperties(bag);
    QVERIFY(bag.isEmpty());
    QSignalSpy changed(&panel, &Panel::propertyChanged);
    panel.setEnabledState(false);
    // value returns a default when the entry is missing, so an absent signal fails the comparison
    // instead of reading outside the list.
    QCOMPARE(changed.value(0).value(0).toString(), QStringLiteral("Enabled"));
    panel.writeProperties(bag);
    QCOMPARE(bag.keys(), QStringList{"Enabled"});

    Panel loaded;
    loaded.readProperties(bag);
    QVERIFY(!loaded.enabled());
    QVERIFY(!loaded.lblEnterData->isEnabled());
    QVERIFY(!loaded.wCompositeText1->getEnabledState());
    // With no "Enabled" entry the property falls back to true. That undoes the disabled state read
    // just before and matches what writeProperties leaves out.
    loaded.readProperties(clsPropertyBag());
    QVERIFY(loaded.enabled() && loaded.lblEnterData->isEnabled());
}
} // namespace

void tst_CardDialogs::panelsEnabledProperty()
{
    checkEnabledProperty<wTrackData>();
    // A failed check inside the helper returns only from the helper, so the caller has to look at
    // the result itself before it goes on.
    if (QTest::currentTestFailed())
        return;
    checkEnabledProperty<wRFIDData>();
    if (QTest::currentTestFailed())
        return;

    // The RFID panel keeps the editor's database problem for OK's check, as the track panel does.
    ShownMessages messages;
    wRFIDData panel;
    // True means that there is no problem, so a caller may go on.
    QVERIFY(panel.checkForDBError());
    emit panel.wCompositeText1->eveDatabaseError(true);
    QVERIFY(!panel.checkForDBError());
    // The signal and the failed check together show one message.
    QCOMPARE(messages.shown.size(), 1);
}

void tst_CardDialogs::chipSecondTab()
{
    const auto encoder = std::make_shared<clsCardEncoderSimulator>();
    // The encoder is shared by the whole program, so it is set before the dialog is built and
    // taken out again after OK.
    modCardEncoder::setEncoder(encoder);
    clsDocument document;
    const auto chip = document.getIDModules()->getIntegratedChip();
    // Set 2 is on from the start, which shows that its own state does not open the second tab.
    chip->getChipData2()->setEncodeChip(true);
    frmIntegratedChip dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(chip);
    QCOMPARE(dialog.wChipData1->chkEncodeChip->text(), QStringLiteral("&Enable Encoder 1"));
    QVERIFY(!dialog.SSTab1->isTabEnabled(1));
    // Enabled without the card encoder's settings, and a change of method, leave it off.
    dialog.wChipData1->chkEncodeChip->setChecked(true);
    // Moves away from the encoder method and back, to show that the round trip alone does not
    // count as a configuration.
    dialog.wChipData1->cboEncodingMethod->setCurrentIndex(clsChipData::emPassthrough);
    dialog.wChipData1->cboEncodingMethod->setCurrentIndex(clsChipData::emEncoder);
    QVERIFY(!dialog.SSTab1->isTabEnabled(1));
    QVERIFY(dialog.wChipData1->fraQuendelEncoder->isVisibleTo(dialog.wChipData1));
    QVERIFY(!dialog.wChipData1->fraData->isVisibleTo(dialog.wChipData1));
    // An accepted configuration opens it; the second panel's configuration learns the first is ready.
    encoder->setConfiguration(QStringLiteral("<cfg n=\"1\"/>"), true);
    // The simulator was just told to answer with these settings and to accept, so the click leaves
    // set 1 enabled and configured.
    dialog.wChipData1->cmdConfigureQuendelEncoder->click();
    QVERIFY(dialog.SSTab1->isTabEnabled(1));
    encoder->setConfiguration(QStringLiteral("<cfg n=\"2\"/>"), true);
    dialog.wChipData2->cmdConfigureQuendelEncoder->click();
    QCOMPARE(encoder->calls().size(), 2);
    // mid(2) skips the first two arguments. The remaining ones are zeros for the first panel's
    // call and ones for the second's.
    QCOMPARE(encoder->calls()[0].arguments.mid(2), (QStringList{"0", "0"}));
    QCOMPARE(encoder->calls()[1].arguments.mid(2), (QStringList{"1", "1"}));
    // Nothing reached the document yet.
    QVERIFY(chip->getChipData()->getQuendelEncoderSettings().isEmpty());
    // Set 1 off: set 2 is stored off though it was on.
    dialog.wChipData1->chkEncodeChip->setChecked(false);
    // Readiness is followed both ways: switching set 1 off closes the tab again although its
    // settings are still there.
    QVERIFY(!dialog.SSTab1->isTabEnabled(1));
    dialog.cmdOk->click();
    modCardEncoder::setEncoder(nullptr);
    QVERIFY(dialog.GetExitStatus());
    QVERIFY(!chip->getChipData()->getEncodeChip());
    QVERIFY(!chip->getChipData2()->getEncodeChip());
    // Switching a set off does not discard its settings; both configurations are saved with their
    // sets off.
    QCOMPARE(chip->getChipData()->getQuendelEncoderSettings(), QStringLiteral("<cfg n=\"1\"/>"));
    QCOMPARE(chip->getChipData2()->getQuendelEncoderSettings(), QStringLiteral("<cfg n=\"2\"/>"));
}

void tst_CardDialogs::chipDialog_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("method");
    // The test replaces "stub" with the path of a file it creates, since that path is not known
    // when the rows are built.
    QTest::addColumn<QString>("program"); // "stub" for an existing file
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stored");
    // Pass-through is the method that needs data of its own, so an empty text is refused.
    QTest::newRow("pass-through without data") << true << 1 << "" << "" << true
                                               << "Chip Data Entered: Please enter the data to be encoded." << false;
    QTest::newRow("pass-through with data") << true << 1 << "" << "<<ID>>" << true << "" << true;
    QTest::newRow("program that does not exist") << true << 2 << "/nonexistent/encoder" << "x" << true
                                                 << "Invalid External Encoder: Please enter a valid encoder application (*.exe)."
                                                 << false;
    // Same empty text as in the refused pass-through row, but with an external program an existing
    // file is enough.
    QTest::newRow("existing program, empty data") << true << 2 << "stub" << "" << true << "" << true;
    // With encoding off, neither the missing data nor the empty program path is checked, and both
    // are saved as they stand.
    QTest::newRow("off accepts anything") << false << 1 << "" << "" << true << "" << true;
    // The input is valid, so the button alone is the reason that nothing is saved.
    QTest::newRow("cancel") << true << 1 << "" << "<<ID>>" << false << "" << false;
}

void tst_CardDialogs::chipDialog()
{
    QFETCH(bool, enable);
    QFETCH(int, method);
    QFETCH(QString, program);
    QFETCH(QString, data);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    if (program == QLatin1String("stub")) {
        // Overwrites the fetched value, so the comparison with getEncoder at the end uses the real
        // path. The file stays empty, as its existence is what the check needs.
        program = dir.filePath(QStringLiteral("encoder"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    clsDocument document;
    const auto chip = document.getIDModules()->getIntegratedChip();
    chip->getChipData()->setEncodeChip(true);
    CardModules::setText(*chip->getChipData()->getDataToEncode(), QStringLiteral("old"));
    // The chip's complete saved form, so that a refused or cancelled dialog can be shown to have
    // changed nothing at all.
    const QString before = chip->writeObject();

    ShownMessages messages;
    frmIntegratedChip dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(chip);
    wChipData* panel = dialog.wChipData1;
    panel->cboEncodingMethod->setCurrentIndex(method);
    panel->txtEncoder->setText(program);
    retype(panel->wCompositeText_ChipData, data);
    // The second set is never checked: its empty pass-through data does not block.
    dialog.wChipData2->chkEncodeChip->setChecked(true);
    dialog.wChipData2->cboEncodingMethod->setCurrentIndex(clsChipData::emPassthrough);
    // Set after the method, the program and the data, so the enabled states checked next come from
    // this box and not from a later change of method.
    panel->chkEncodeChip->setChecked(enable);
    for (QWidget* w : {static_cast<QWidget*>(panel->cboEncodingMethod), static_cast<QWidget*>(panel->cboChipType),
                       static_cast<QWidget*>(panel->cmdConfigureQuendelEncoder), static_cast<QWidget*>(panel->txtEncoder),
                       static_cast<QWidget*>(panel->cmdBrowse), static_cast<QWidget*>(panel->lblEnterData)})
        QCOMPARE(w->isEnabled(), enable);
    // The frames follow the method even while encoding is off; the check box affects only whether
    // their inputs are enabled.
    QCOMPARE(panel->fraExternalEncoder->isVisibleTo(panel), method == clsChipData::emExternal);
    QCOMPARE(panel->fraChipType->isVisibleTo(panel), method == clsChipData::emPassthrough);
    (ok ? dialog.cmdOk : dialog.cmdCancel)->click();
    QCOMPARE(messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog.GetExitStatus(), stored);
    if (!stored) {
        QCOMPARE(chip->writeObject(), before);
        return;
    }
    const auto set = chip->getChipData();
    // In the row with encoding off these also show that method, program and data are saved with a
    // disabled set.
    QCOMPARE(set->getEncodeChip(), enable);
    QCOMPARE(set->getEncodingMethod(), method);
    QCOMPARE(set->getEncoder(), program);
    QCOMPARE(set->getDataToEncode()->getCompositeText(), data);
    // Set 2 is stored off whenever set 1 is.
    QCOMPARE(chip->getChipData2()->getEncodeChip(), enable);
}

// Widgets need a QApplication, which this macro creates; the guiless form would not do.
QTEST_MAIN(tst_CardDialogs)
#include "tst_carddialogs.moc"
