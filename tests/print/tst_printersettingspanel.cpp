// The printer settings panel and the driver settings dialog on queues of the private CUPS server,
// offscreen, with scripted answers to its messages.
#include "base/infLaunchers.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "platform/CupsPrinters.h"
#include "print/ui/clsCupsPrintTarget.h"
#include "print/ui/frmPrinterProperties.h"
#include "print/ui/wPrinterSettings.h"
#include "print/ui/frmPrintOptions.h"
#include "print/clsPrintTask.h"
#include "document/clsPrintOptions.h"
#include "text/modPrinterKinds.h"

#include "common/CupsTestServer.h"
#include "common/LabelSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace modPrinterKinds;

namespace {
// Each queue comes from the same PPD template; callers vary only the queue name and the model
// text.
bool addQueue(const QString& name, const QString& model)
{
    return CupsTestServer::addQueue(name, model, QStringLiteral(RALLYON_TEST_FIXTURES "/testprinter.ppd.in"));
}

// Answers each message with the next scripted answer (the default button when none is left) and
// keeps the prompts.
struct Answers
{
    // The installed handler captures this object, so an Answers must stay where it was built for
    // as long as messages can arrive. Create it after a panel is set up when only later messages
    // are to be counted.
    explicit Answers(QList<int> scripted = {})
        : next(std::move(scripted))
    {
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            prompts << title + QStringLiteral(": ") + prompt;
            // Answers are handed out by position, not matched to a message. An unexpected extra
            // prompt would use up the answer meant for the next one, which is why the tests also
            // check the number of prompts.
            return next.isEmpty() ? modCLShare::defaultAnswer(buttons) : next.takeFirst();
        });
    }
    // Takes the handler away before the object it points to is gone. It does not bring back an
    // earlier handler, so two Answers must not overlap; the tests give each its own block where
    // they need several.
    ~Answers() { modCLShare::setMessageAnswerer({}); }
    QList<int> next;
    QStringList prompts;
};

// Stands in for the label-printer dialogs: records what it was opened on.
struct ThermalLaunchers : infLaunchers
{
    // The print mode is noted at the moment of opening, so the entry shows whether the panel had
    // already copied its controls into the settings.
    bool showEPL2SettingsDialog(clsPrinterSettings& settings) override
    {
        opened << QStringLiteral("EPL2 %1 %2").arg(settings.getPrinterName()).arg(settings.getPrintMode());
        return true;
    }
    bool showZPL2SettingsDialog(clsPrinterSettings& settings) override
    {
        opened << QStringLiteral("ZPL2 %1 %2").arg(settings.getPrinterName()).arg(settings.getPrintMode());
        return true;
    }
    // Records the type twice, once as passed and once as held by the RFID options themselves, so a
    // mismatch between the two shows up in the text.
    bool showRfidEncoderSettingsDialog(clsPrinterSettings& settings, int printerType) override
    {
        opened << QStringLiteral("RFID %1 %2 %3")
                      .arg(settings.getPrinterName())
                      .arg(printerType)
                      .arg(settings.getRfidEncoderSettings()->getPrinterType());
        return true;
    }
    // One entry for each dialog opened, in call order; the test compares the whole list, so a
    // missing, extra or misplaced call fails.
    QStringList opened;
};

// A list with no current entry gives 0 here, the same as an entry whose data is 0.
int dataOf(const QComboBox* list) { return list->currentData().toInt(); }
} // namespace

// Qt Test runs the slots in the order declared below. They share the three queues made in
// initTestCase but build their own records and panels, so what carries over from one test to the
// next is the state of the queues and whatever global handlers are left installed.
class tst_printersettingspanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsRecordWithoutChangingIt();
    void readsBackWhatItShows();
    void offlinePrinterIsRefused();
    void printerChangeRefreshesLists();
    void autoSelectAndAutoDetect();
    // Qt Test pairs this with the slot of the same name without the suffix and runs that slot once
    // for each row.
    void buttonsFollowPrinterType_data();
    void buttonsFollowPrinterType();
    void advancedSettingsGoThroughLaunchers();
    void reportModeKeepsHiddenValues();
    void driverSettingsDialog();
    void sharedPrinterCheck();
    void printOptionsToQueue();

private:
    // Stands as the home directory for the whole run and is deleted together with the test object.
    QTemporaryDir m_home;
    bool m_server = false;
};

// A failure or a skip in this slot keeps the other tests from running, so they can rely on the
// server and the queues being there.
void tst_printersettingspanel::initTestCase()
{
    // Set before anything here talks to CUPS, which reads per-user options from below HOME; the
    // settings of whoever runs the tests would otherwise mix with those of the queues.
    qputenv("HOME", m_home.path().toUtf8());
    m_server = CupsTestServer::use();
    // A missing server counts as a failure only where the run requires one. This check has to
    // precede the skip, since both macros leave the function.
    if (!m_server && CupsTestServer::required())
        QFAIL("The CUPS test server was meant to run and is not there.");
    if (!m_server)
        QSKIP("No CUPS test server.");
    // As the program does at start: queues are reached through the CUPS printer target.
    clsCupsPrintTarget::install();
    QVERIFY(addQueue(QStringLiteral("PanelOffice"), QStringLiteral("Generic Office Laser")));
    QVERIFY(addQueue(QStringLiteral("PanelLabels"), QStringLiteral("Zebra LP2844")));
    QVERIFY(addQueue(QStringLiteral("PanelStopped"), QStringLiteral("Evolis Primacy")));
    // A disabled queue still exists and keeps its name, so the panel can list it and then has to
    // turn it down.
    CupsTestServer::run(QStringLiteral("cupsdisable"), {QStringLiteral("PanelStopped")});
}

// The panel works on its own copy of the settings. The test compares the written form of the
// record before and after changes to the controls.
void tst_printersettingspanel::loadsRecordWithoutChangingIt()
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    record.setPrinterType(ptUnrecognised);
    record.setPaperNumber(9999);   // no paper of the queue
    record.setBinNumber(CupsPrinters::binManual);
    record.setCalibration(0, 0);
    // Taken after the last setter, so any difference found later comes from the panel.
    const QString before = record.writeObject();

    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    QCOMPARE(panel.cboPrinterNames->currentText(), QStringLiteral("PanelOffice"));
    // The queue's own lists with their numbers: an unknown paper shows (and stores) the first.
    QCOMPARE(panel.cboPaperSizes->count(), 3);
    // Number 9999 matches none of the three papers, so the list falls back to index 0 instead of
    // staying without a selection.
    QCOMPARE(panel.cboPaperSizes->currentIndex(), 0);
    QCOMPARE(panel.cboPaperBins->currentText(), QStringLiteral("manual"));
    QCOMPARE(dataOf(panel.cboPaperBins), int(CupsPrinters::binManual));
    QCOMPARE(panel.cboPaperTypes->count(), 3);
    // A type of no known family shows as a Windows printer; calibration 0 hides its group.
    QCOMPARE(dataOf(panel.cboPrinterTypes), int(ptWindowsCompatible));
    QVERIFY(!panel.chkCalibrate->isChecked());
    // The panel is never shown, so isVisible() would be false for every child. isVisibleTo() tells
    // whether the child would appear if the panel did.
    QVERIFY(!panel.fraCalibration->isVisibleTo(&panel));
    QVERIFY(!panel.cboPrintSide->isVisibleTo(&panel));
    QVERIFY(!panel.fraEncoderPause->isVisibleTo(&panel));

    // Whatever the user does, the record handed in stays as it was.
    panel.cboPrintMode->setCurrentIndex(2);
    panel.chkCalibrate->setChecked(true);
    panel.wTextbox_XCalibration->setValue(250);
    // Called for its effect: it gathers the controls into the panel's settings, the step at which
    // a write into the caller's record would show.
    panel.getPrinterSettings();
    QCOMPARE(record.writeObject(), before);

    // No record: a default one.
    wPrinterSettings fresh;
    // With the last two arguments true the print side and the encoder pause appear; in the call
    // above, without them, both are hidden.
    fresh.initializeData(nullptr, nullptr, false, true, true);
    QVERIFY(fresh.cboPrintSide->isVisibleTo(&fresh));
    QVERIFY(fresh.fraEncoderPause->isVisibleTo(&fresh));
}

// Loads values into the controls and reads them back. The calibration pair has a negative and a
// fractional number, so a lost sign or a rounding to whole units would fail.
void tst_printersettingspanel::readsBackWhatItShows()
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    record.setPrinterType(ptDatacard);
    record.setPrintSide(clsPrinterSettings::psBoth);
    record.setCalibration(-120, 35.5);
    record.setCropMarks(clsPrinterSettings::cmCross);
    record.SetEncoderMovementPause(4);
    record.setSpoolEachPage(true);

    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, true, true);
    QVERIFY(panel.chkCalibrate->isChecked());
    QVERIFY(panel.fraCalibration->isVisibleTo(&panel));
    QCOMPARE(panel.cboSpoolOption->currentIndex(), 1);
    QCOMPARE(panel.cboCropMarks->currentIndex(), 2);

    // This is a reference to the panel's own settings, not a snapshot, which is how the tray
    // picked further down can be seen through it without a second call.
    clsPrinterSettings& read = panel.getPrinterSettings();
    QCOMPARE(read.getPrinterType(), int(ptDatacard));
    QCOMPARE(read.getPrintSide(), int(clsPrinterSettings::psBoth));
    QCOMPARE(read.getXCalibration(), -120.0);
    QCOMPARE(read.getYCalibration(), 35.5);
    QCOMPARE(read.getCropMarks(), int(clsPrinterSettings::cmCross));
    QCOMPARE(read.GetEncoderMovementPause(), 4);
    QVERIFY(read.getSpoolEachPage());
    // A tray picked goes into the record at once.
    panel.cboPaperBins->setCurrentIndex(panel.cboPaperBins->findText(QStringLiteral("top")));
    QCOMPARE(read.getBinNumber(), int(CupsPrinters::binUpper));

    // Unchecking calibration sets both offsets to 0; the unit changes only how they show.
    panel.chkCalibrate->setChecked(false);
    // The loaded offsets of -120 and 35.5 are dropped as the controls are gathered, although the
    // record handed in still holds them.
    QCOMPARE(panel.getPrinterSettings().getXCalibration(), 0.0);
    QCOMPARE(panel.getPrinterSettings().getYCalibration(), 0.0);

    // With the print side hidden the side reads back as the front.
    panel.initializeData(&record, nullptr, false, false);
    QCOMPARE(panel.getPrinterSettings().getPrintSide(), int(clsPrinterSettings::psFront));
    // The encoder frame moves to the row of the hidden print side list, so hiding that list leaves
    // no gap above the frame.
    QCOMPARE(panel.fraEncoderPause->y(), panel.cboPrintSide->y());
}

// Choosing a stopped printer gives one message and puts the earlier printer back, both in the list
// and in the settings.
void tst_printersettingspanel::offlinePrinterIsRefused()
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    Answers answers;
    panel.cboPrinterNames->setCurrentText(QStringLiteral("PanelStopped"));
    // Comparing the whole list of prompts also shows that putting the old name back raises no
    // second message.
    QCOMPARE(answers.prompts, QStringList{QStringLiteral("Printer Offline: Error communicating with printer:PanelStopped")});
    QCOMPARE(panel.cboPrinterNames->currentText(), QStringLiteral("PanelOffice"));
    QCOMPARE(panel.getPrinterSettings().getPrinterName(), QStringLiteral("PanelOffice"));
}

// A change of printer has to renew everything that belongs to the old one: the detected type, the
// trays and the driver settings.
void tst_printersettingspanel::printerChangeRefreshesLists()
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    // Driver settings are kept as option text made for one queue, so they must not follow the
    // record to another printer.
    record.setDevmode(QStringLiteral("sides=two-sided-long-edge"));
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    Answers answers;
    panel.cboPrinterNames->setCurrentText(QStringLiteral("PanelLabels"));
    // Detection after a change of printer is silent; the Auto Detect button used below does report
    // its result.
    QVERIFY(answers.prompts.isEmpty());
    // The detected type is selected; the driver settings of the old printer are gone.
    QCOMPARE(dataOf(panel.cboPrinterTypes), int(ptEPL2));
    QVERIFY(panel.cmdAdvancedSettings->isEnabled());
    const clsPrinterSettings& read = panel.getPrinterSettings();
    QCOMPARE(read.getPrinterName(), QStringLiteral("PanelLabels"));
    QCOMPARE(read.getPrinterType(), int(ptEPL2));
    QVERIFY(read.getDevmode().isEmpty());
    QCOMPARE(panel.cboPaperBins->count(), 4);
    // Auto Detect tells the user what it found.
    panel.cboPrinterTypes->setCurrentIndex(0);
    panel.cmdAutoDetect->click();
    QCOMPARE(answers.prompts.size(), 1);
    QVERIFY(answers.prompts.first().startsWith(
        QStringLiteral("Printer Type Detection: Found: Zebra / Eltron EPL2 Thermal Printer")));
    QCOMPARE(dataOf(panel.cboPrinterTypes), int(ptEPL2));
}

// Page sizes are in thousandths of an inch: A4 is 210 by 297 mm, or 8.268 by 11.693 inches, hence
// 8268 and 11693.
void tst_printersettingspanel::autoSelectAndAutoDetect()
{
    clsDocument document;
    LabelSheet::arrange(document, 8268, 11693, 1, 1, 8268, 11693);   // an A4 page
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    record.setPaperNumber(1);   // Letter
    wPrinterSettings panel;
    panel.initializeData(&record, document.getPageSettings(), false, false);
    const int letter = panel.cboPaperSizes->currentIndex();
    {
        // Each block limits the life of its Answers, so one handler is removed before the next is
        // installed.
        Answers no({modCLShare::vbNo});
        panel.cmdAutoSelect->click();
        QCOMPARE(no.prompts.size(), 1);
        // After No the one question is the end of it, and the list stays on Letter.
        QCOMPARE(panel.cboPaperSizes->currentIndex(), letter);
    }
    {
        Answers yes({modCLShare::vbYes});
        panel.cmdAutoSelect->click();
        QCOMPARE(yes.prompts.size(), 1);
        QCOMPARE(dataOf(panel.cboPaperSizes), 9);   // A4
        QCOMPARE(panel.getPrinterSettings().getPaperNumber(), 9);
    }
    {
        // A page no paper of the queue holds.
        LabelSheet::arrange(document, 30000, 30000, 1, 1, 30000, 30000);
        // The record still holds paper 1, because the A4 choice went only into the panel's copy.
        // Loading it again puts the list back on Letter for the failing case.
        panel.initializeData(&record, document.getPageSettings(), false, false);
        Answers yes({modCLShare::vbYes});
        panel.cmdAutoSelect->click();
        // The question takes the scripted Yes; the failure message then finds no answer left and
        // gets its default button. The list keeps paper 1.
        QCOMPARE(yes.prompts.size(), 2);
        QVERIFY(yes.prompts.last().startsWith(QStringLiteral("AutoSelect Failed: No match found")));
        QCOMPARE(dataOf(panel.cboPaperSizes), 1);
    }
    {
        Answers detect;
        panel.cmdAutoDetect->click();
        QCOMPARE(panel.getPrinterSettings().getPrinterType(), int(ptWindowsCompatible));
        QCOMPARE(detect.prompts.size(), 1);
        QVERIFY(detect.prompts.first().contains(QStringLiteral("Found: Windows Compatible Printer")));
    }
}

// Visible and enabled are separate columns because the advanced button has three states: hidden
// for the Magicard type, usable for the two label-printer languages, and shown but disabled for
// the rest.
void tst_printersettingspanel::buttonsFollowPrinterType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("advancedVisible");
    QTest::addColumn<bool>("advancedEnabled");
    QTest::addColumn<bool>("rfidVisible");
    QTest::newRow("magicard") << int(ptUltraMagicard) << false << false << true;
    QTest::newRow("epl2") << int(ptEPL2) << true << true << false;
    QTest::newRow("zpl2") << int(ptZPL2) << true << true << false;
    QTest::newRow("windows") << int(ptWindowsCompatible) << true << false << false;
    QTest::newRow("zebra card") << int(ptZebraCard) << true << false << false;
}

void tst_printersettingspanel::buttonsFollowPrinterType()
{
    QFETCH(int, type);
    QFETCH(bool, advancedVisible);
    QFETCH(bool, advancedEnabled);
    QFETCH(bool, rfidVisible);
    wPrinterSettings panel;
    panel.initializeData(nullptr, nullptr, false, false);
    // A type missing from the list would make findData return -1 and clear the selection, so each
    // type in the rows must be one the panel offers.
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(type));
    QCOMPARE(panel.cmdAdvancedSettings->isVisibleTo(&panel), advancedVisible);
    QCOMPARE(panel.cmdAdvancedSettings->isEnabled(), advancedEnabled);
    QCOMPARE(panel.cmdEncoderOptions->isVisibleTo(&panel), rfidVisible);
}

void tst_printersettingspanel::advancedSettingsGoThroughLaunchers()
{
    // RFID options read for another printer type are set to the chosen type before their dialog opens.
    clsPrinterSettings record;
    // The RFID part of this text names no type of its own; the check below shows that it takes the
    // one belonging to the record's printer type 0.
    record.readObject(QStringLiteral("<Printer><PrinterName>PanelLabels</PrinterName><PrinterType>0</PrinterType>"
                                     "<RfidEncoderSettings><Antenna>A2</Antenna></RfidEncoderSettings></Printer>"));
    QCOMPARE(record.getRfidEncoderSettings()->getPrinterType(), int(ptZebraCard));
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    // Without the label-printer dialogs the button does nothing.
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(int(ptEPL2)));
    panel.cmdAdvancedSettings->click();

    // The test keeps its own share of the object, so the list of opened dialogs can still be read
    // after the launchers have been taken out.
    auto launchers = std::make_shared<ThermalLaunchers>();
    modDialogs::setLaunchers(launchers);
    // The panel's choices reach the record before the dialog opens.
    panel.cboPrintMode->setCurrentIndex(2);
    panel.cmdAdvancedSettings->click();
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(int(ptZPL2)));
    panel.cmdAdvancedSettings->click();
    panel.cboPrinterTypes->setCurrentIndex(panel.cboPrinterTypes->findData(int(ptUltraMagicard)));
    panel.cmdEncoderOptions->click();
    // The launchers are global, so they are removed before the checks; a failing check leaves the
    // function at once and would otherwise leave them in place for later tests.
    modDialogs::setLaunchers(nullptr);
    // Switching the RFID options to another printer type keeps the antenna that was read.
    QVERIFY(panel.getPrinterSettings().writeObject().contains(
        QStringLiteral("<RfidEncoderSettings>\r\n<Antenna>A2</Antenna>\r\n</RfidEncoderSettings>")));
    // The two numbers in the RFID entry are the type passed and the type in the options; being
    // equal, they show that the options had left their first type before the dialog opened.
    QCOMPARE(launchers->opened, (QStringList{QStringLiteral("EPL2 PanelLabels 2"), QStringLiteral("ZPL2 PanelLabels 2"),
                                             QStringLiteral("RFID PanelLabels 2 2")}));
}

// With the third argument true, crop marks and print mode are hidden, and values such as the print
// mode must come back as loaded. This differs from a hidden print side, which reads back as the
// front.
void tst_printersettingspanel::reportModeKeepsHiddenValues()
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    record.setPrintMode(clsPrinterSettings::pmNative);
    record.setCalibration(100, 200);
    record.SetEncoderMovementPause(7);
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, true, false);
    QVERIFY(!panel.fraCropMarks->isVisibleTo(&panel));
    QVERIFY(!panel.fraSeparator2->isVisibleTo(&panel));
    QVERIFY(!panel.fraPrintMode->isVisibleTo(&panel));
    // The paper options move up to 2 pixels below the first separator, closing the space of the
    // hidden groups.
    QCOMPARE(panel.fraPaperOptions->y(), panel.fraSeparator1->y() + 2);
    const clsPrinterSettings& read = panel.getPrinterSettings();
    QCOMPARE(read.getPrintMode(), int(clsPrinterSettings::pmNative));
    QCOMPARE(read.getXCalibration(), 100.0);
    QCOMPARE(read.getYCalibration(), 200.0);
    QCOMPARE(read.GetEncoderMovementPause(), 7);
}

void tst_printersettingspanel::driverSettingsDialog()
{
    // Offered values are listed; lines the dialog does not show come back unchanged.
    frmPrinterProperties dialog(QStringLiteral("PanelOffice"),
                                QStringLiteral("media-source=manual\r\nvendor-thing=1"));
    QComboBox* source = dialog.optionList(QStringLiteral("media-source"));
    QVERIFY(source);
    QCOMPARE(source->currentData().toString(), QStringLiteral("manual"));
    // Greater than 0 means both found and not first; index 0 is the entry that stands for no
    // choice.
    QVERIFY(source->findData(QStringLiteral("top")) > 0);
    QComboBox* sides = dialog.optionList(QStringLiteral("sides"));
    QVERIFY(sides);
    QCOMPARE(sides->currentIndex(), 0);
    sides->setCurrentIndex(sides->findData(QStringLiteral("two-sided-long-edge")));
    source->setCurrentIndex(0);
    // Going back to index 0 removes the media-source line, the chosen side adds one, and the
    // vendor line is carried along although it has no list.
    QCOMPARE(dialog.getDevmode(), QStringLiteral("sides=two-sided-long-edge\r\nvendor-thing=1"));
    // The chosen settings are offered, so a job carries them.
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    record.setDevmode(dialog.getDevmode());
    QCOMPARE(record.getJobOptions().value(QStringLiteral("sides")), QStringLiteral("two-sided-long-edge"));
    // The unknown line survives in the stored text but is left out of the job, since the queue
    // does not offer it.
    QVERIFY(!record.getJobOptions().contains(QStringLiteral("vendor-thing")));
}

void tst_printersettingspanel::sharedPrinterCheck()
{
    // Both flags are set explicitly, so the test does not depend on the sharing default of a new
    // queue.
    CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("PanelOffice"), QStringLiteral("-o"),
                                                    QStringLiteral("printer-is-shared=true")});
    CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("PanelLabels"), QStringLiteral("-o"),
                                                    QStringLiteral("printer-is-shared=false")});
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("PanelOffice"));
    wPrinterSettings panel;
    panel.initializeData(&record, nullptr, false, false);
    // The shared printer must not ask anything, so both answers remain for the other one: No makes
    // the check fail, Yes lets it pass.
    Answers answers({modCLShare::vbNo, modCLShare::vbYes});
    QVERIFY(panel.isValidServerPrinterSettings());
    QVERIFY(answers.prompts.isEmpty());
    panel.cboPrinterNames->setCurrentText(QStringLiteral("PanelLabels"));
    QVERIFY(!panel.isValidServerPrinterSettings());
    QVERIFY(panel.isValidServerPrinterSettings());
    QCOMPARE(answers.prompts.size(), 2);
    QVERIFY(answers.prompts.first().startsWith(
        QStringLiteral("Non-Shared Printer: The Printer 'PanelLabels' is not shared")));
}

void tst_printersettingspanel::printOptionsToQueue()
{
    // The walk of File > Print: Setup picks the queue's manual tray, Options two copies, then the job.
    const QString queue = QStringLiteral("PanelOffice");
    // Kept for the last check: choices made for one document must travel with its job and not
    // alter the defaults of the queue.
    const QStringList before = CupsTestServer::queueDefaults(queue);
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 1, 1, 8500, 11000);
    LabelSheet::addToFront(*document, LabelSheet::nameText(500, 500, 4000, 800, QStringLiteral("Walk badge")));
    document->getPrinterSettings()->setPrinterName(queue);
    {
        frmPrintOptions setup;
        setup.setDocument(document, 2, false);
        QComboBox* trays = setup.wPrinterSettings1->cboPaperBins;
        trays->setCurrentIndex(trays->findText(QStringLiteral("manual")));
        setup.cmdOK->click();
    }
    // Read after the dialog is gone, so the tray must have reached the document itself when OK was
    // clicked.
    QCOMPARE(document->getPrinterSettings()->getBinNumber(), int(CupsPrinters::binManual));
    {
        frmPrintOptions options;
        options.setDocument(document, 1, false);
        options.wSpinText_Copies->setCurrentValue(2);
        options.cmdOK->click();
    }
    QVERIFY(modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 2, 0, false));
    int job = 0;
    // The macro evaluates the whole condition again until it holds or 20 seconds pass. The job
    // number is stored on each try and tested first, so attributes are asked only for a number
    // above 0; afterwards it names the finished job.
    QTRY_VERIFY_WITH_TIMEOUT((job = CupsTestServer::lastJob(queue)) > 0
                                 && CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state"))
                                        == QLatin1String("completed"),
                             20000);
    QCOMPARE(CupsTestServer::jobAttributes(job).value(QStringLiteral("media-source")), QStringLiteral("manual"));
    // Fetched only after the job has completed, so that the output is there to be examined.
    const QString captured = CupsTestServer::capturedFile(queue);
    // One drawn page; the queue makes the second copy itself.
    QCOMPARE(CupsTestServer::jobAttributes(job).value(QStringLiteral("copies")), QStringLiteral("2"));
    QVERIFY(CupsTestServer::run(QStringLiteral("pdfinfo"), {captured})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1"))));
    // The dash makes pdftotext write to standard output, where the name drawn on the badge can be
    // looked for.
    QVERIFY(CupsTestServer::run(QStringLiteral("pdftotext"), {captured, QStringLiteral("-")}).contains(QLatin1String("Walk badge")));
    QCOMPARE(CupsTestServer::queueDefaults(queue), before);
}

// Supplies the main function that runs the slots. The moc output is included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_printersettingspanel)
#include "tst_printersettingspanel.moc"
