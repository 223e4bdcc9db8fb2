/*
 * Checks that workstation settings survive being stored, both as tagged text and as a database
 * row, and that they can be narrowed to a single task. Most tests fill an object with values
 * unlike its defaults, write it with writeObject, read the text into a fresh object and compare
 * the two texts, which serves as the test of equality. Hand-built blocks play the part of older
 * layouts, to show where their keys end up and what absent keys fall back to. The printer lookups
 * compare addresses instead, since there the very object returned matters.
 */
#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "company/clsAdminDBIPrd.h"
#include "platform/TaggedTextSerializer.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QtTest>

namespace {
using P = clsWorkstationProfile;

// A profile with every setting away from its default.
void change(P& p)
{
    // A setting left at its default would look right after reading even if its key had been lost
    // on the way, so the values here must differ from those of a new profile.
    p.setName(QStringLiteral("Lobby"));
    p.setDescription(QStringLiteral("Front desk, east wing"));
    p.setDefaultTask(P::tcCheckIn);
    p.setEnableTaskPrint(true);
    p.setEnableTaskRecords(false);
    // Zero has to come back as a stored value and not be taken for a missing key, which would give
    // 15000.
    p.setTimeOut(0);
    p.getAvailableCardSources().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    p.getAvailableCardSources().addCardSourceToSelection(11);
    p.setShowGroupImageOnMainMenuScreen(false);
    p.setEnableFenwarde(false);
    p.setSyncEnabled(false);
    p.setSyncTimePeriod(30);
    p.setPromptBeforeSync(false);
    p.getTaskRegistration().setEnableStepCardScan(false);
    p.getTaskRecordLookup().SetEnableGlobalSearch(true);
    p.getTaskCheckInOut().getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("65"));
    p.getTaskLogsAndReports().setEnableTaskQuery(false);
    p.getTaskAttendance().setEnableOptionAutoMarkAbsent(true);
    p.getKioskSettings().setEnableKioskMode(true);
    p.getAppearanceSettings().setBackgroundColor(0x102030);
    p.getDeviceOptions().setCameraDeviceName(QStringLiteral("Cam 1"));
    p.getDeviceOptions().setScannerType(clsWorkstationDevices::stGenericSerial);
}

// The name is the one setting changed, so it is what tells the written texts of two such objects
// apart.
clsPrinterSettings printerSettings(const QString& name)
{
    clsPrinterSettings settings;
    settings.setPrinterName(name);
    return settings;
}

// Every task flag off.
void allOff(P& p)
{
    // Adjusting for the main menu clears the task flags but leaves the Fenwarde flag as it was, so
    // that one is cleared separately.
    p.adjustSettingsForSingleTask(P::tcMainMenu);
    p.setEnableFenwarde(false);
}
} // namespace

// The workstation profile: its text, its row on both engines, and the single-task rules.
class tst_Profile : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before anything of the application starts.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void textRoundTrip();
    // Supplies one row for each database engine; the test of the same name runs once per row, with
    // a new fixture each time.
    void savedOnOneWorkstationLoadsOnAnother_data() { addEngineRows(); }
    void savedOnOneWorkstationLoadsOnAnother();
    void singleTask();
    void workstationOptions();
    void workstationDevices();
};

void tst_Profile::textRoundTrip()
{
    P profile;
    change(profile);
    P read;
    read.readObject(profile.writeObject());
    QCOMPARE(read.writeObject(), profile.writeObject());
    // Equal texts cannot reveal a setting that writeObject leaves out on both sides, so one value
    // is also compared directly.
    QCOMPARE(read.getDescription(), QStringLiteral("Front desk, east wing"));
    // The misspelling is the key as it is stored. Writing it correctly would no longer match the
    // text of profiles already saved.
    QVERIFY(profile.writeObject().contains(QStringLiteral("Descritpion")));

    // An older profile: the card sources at profile level, no other key.
    const auto& s = TaggedTextSerializer::instance();
    clsAdminLogChoiceCardSource cards;
    cards.setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    cards.addCardSourceToSelection(4);
    P older;
    older.readObject(s.writeBlock(QStringLiteral("WorkstationProfile"), s.writeString(QStringLiteral("Name"), QStringLiteral("Old"))
                                                                             + cards.writeObject()));
    QCOMPARE(older.getName(), QStringLiteral("Old"));
    // Devices: a stored caption reads as its choice, stored again as a code.
    P withDevices;
    const QString printer = s.writeBlock(QStringLiteral("Printer1Settings"), printerSettings(QStringLiteral("Badge")).writeObject());
    // The devices block is given without a profile block around it. Its three cases are a caption
    // that becomes a code, an ordinary device name that stays as it is, and a missing key, the
    // fingerprint reader's, that reads as automatic detection.
    withDevices.readObject(s.writeBlock(QStringLiteral("WorkstationDevices"),
                                        s.writeString(QStringLiteral("CameraDeviceName"), QStringLiteral("Ask User"))
                                            + s.writeString(QStringLiteral("SignaturePadDeviceName"), QStringLiteral("Pad 2"))
                                            + printer));
    QCOMPARE(withDevices.getDeviceOptions().getCameraDeviceName(), clsWorkstationDevices::kAskUser);
    QCOMPARE(clsWorkstationDevices::shownName(withDevices.getDeviceOptions().getCameraDeviceName()), QStringLiteral("Ask User"));
    QCOMPARE(withDevices.getDeviceOptions().getSignaturePadDeviceName(), QStringLiteral("Pad 2"));
    QCOMPARE(withDevices.getDeviceOptions().getFingerprintReaderDeviceName(), clsWorkstationDevices::kAutoDetect);
    // The printer block must come out exactly as it went in, while the caption must be gone from
    // the text, replaced by its code.
    QVERIFY(withDevices.writeObject().contains(printer));
    QVERIFY(!withDevices.writeObject().contains(QStringLiteral("Ask User")));
    // Back to the older profile: its card source was found although it stood outside the usual
    // place, and the keys it lacks took their defaults.
    QCOMPARE(older.getAvailableCardSources().getCardSourceList(), QStringList {QStringLiteral("4")});
    QCOMPARE(older.getTimeOut(), 15000);
    QVERIFY(older.getEnableTaskRecords() && older.getSyncEnabled());

    // The copy is independent: changing the source afterwards does not reach it. Assigning null
    // resets it to the state of a new profile.
    P copy;
    copy.assignObject(&profile);
    profile.getTaskAttendance().setEnableOptionAutoMarkAbsent(false);
    QVERIFY(copy.getTaskAttendance().getEnableOptionAutoMarkAbsent());
    copy.assignObject(nullptr);
    QCOMPARE(copy.writeObject(), P().writeObject());

    // A chosen list with nothing in it is a state of its own. The option must survive the round
    // trip although there is no source to store with it.
    P cleared;
    cleared.clearCardSourceSelection();
    P clearedRead;
    clearedRead.readObject(cleared.writeObject());
    QCOMPARE(clearedRead.getAvailableCardSources().getCardSourceOption(), int(clsAdminLogChoiceCardSource::csoChosenList));
    QVERIFY(clearedRead.getAvailableCardSources().getCardSourceList().isEmpty());
}

void tst_Profile::savedOnOneWorkstationLoadsOnAnother()
{
    COMPANY_FIXTURE(f);
    QVERIFY(f.load());
    P profile;
    change(profile);
    QVERIFY(profile.AddToServer());
    QVERIFY(profile.getID() > 0);
    // A new row leaves the plain text column empty, because the text goes into the compressed
    // BinaryProfile column.
    QVERIFY(f.column(QStringLiteral("SELECT \"Profile\" FROM \"prdWorkstationProfiles\"")).value(0).isEmpty());

    // Another workstation reads the row into its own profile.
    P elsewhere;
    // The ID is all that the fetch needs; every other setting comes from the row.
    elsewhere.setID(profile.getID());
    QVERIFY(elsewhere.GetLatestCopyFromServer());
    QCOMPARE(elsewhere.writeObject(), profile.writeObject());

    // A row from before the compressed column keeps the text in Profile; the row's ID wins.
    QVERIFY(f.exec(QStringLiteral("UPDATE \"prdWorkstationProfiles\" SET \"BinaryProfile\" = NULL, \"Profile\" = ?"),
                   {P().writeObject()}));
    // The stored text is that of a new profile and does not carry this row's ID, so the matching
    // ID can come just from the row. Were the compressed text still in use, the name would read
    // Lobby.
    P plain;
    plain.setID(profile.getID());
    QVERIFY(plain.GetLatestCopyFromServer());
    QCOMPARE(plain.getID(), profile.getID());
    QCOMPARE(plain.getName(), QString());

    QVERIFY(profile.DeleteFromServer());
    // A fetch that finds no row returns false and leaves the object alone, so the earlier contents
    // are still there.
    QVERIFY(!elsewhere.GetLatestCopyFromServer());
    QCOMPARE(elsewhere.getName(), QStringLiteral("Lobby"));
}

void tst_Profile::singleTask()
{
    P p;
    allOff(p);
    // The argument decides what is returned when there is no single task. With false, no task and
    // two tasks both give -1; with true, the same two states give 0 and 1.
    QCOMPARE(p.getEnabledTask(false), -1);
    QCOMPARE(p.getEnabledTask(true), 0);
    // The evacuation report suits a profile with every task flag off, so it depends on none of
    // them.
    QVERIFY(p.areSettingsSuitableForSingleTask(P::tcEvacuationReport));
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRecordLookup().setEnableTaskRecordLookup(true);
    QCOMPARE(p.getEnabledTask(false), -1);
    QCOMPARE(p.getEnabledTask(true), 1);

    // Check-in alone, asked for check-in/out by status: nothing changes.
    allOff(p);
    p.getTaskCheckInOut().setEnableTaskCheckIn(true);
    // Check-in alone already satisfies this request, so the automatic option stays off and the
    // enabled task is still reported as tcCheckIn, not tcCheckInOut.
    p.adjustSettingsForSingleTask(P::tcCheckInOut);
    QVERIFY(p.getTaskCheckInOut().getEnableTaskCheckIn());
    QVERIFY(!p.getTaskCheckInOut().getEnableOptionAutoCheckInOutFromStatus());
    QCOMPARE(p.getEnabledTask(false), int(P::tcCheckIn));

    // Each code gets a new profile with the Fenwarde flag on. Adjusting does not clear that flag,
    // and while it is on the settings suit no single task; clearing it is enough to make them fit.
    for (int t : {1, 3, 4, 5, 9, 10, 12, 13, 14}) {
        P q;
        q.setEnableFenwarde(true);
        q.adjustSettingsForSingleTask(t);
        QVERIFY2(!q.areSettingsSuitableForSingleTask(t), qPrintable(QString::number(t)));
        q.setEnableFenwarde(false);
        QVERIFY2(q.areSettingsSuitableForSingleTask(t), qPrintable(QString::number(t)));
    }
    for (int t : {-1, 2, 7})
        QVERIFY(!p.areSettingsSuitableForSingleTask(t));
}

void tst_Profile::workstationOptions()
{
    clsWorkstation options;
    options.setLocationID(3);
    options.setCurrentCardsourceID(9);
    // The level is held within 1 to 25: 0 becomes 1 and 26 becomes 25, with no error reported.
    options.setUndoRedoLevel(0);
    QCOMPARE(options.getUndoRedoLevel(), 1);
    options.setUndoRedoLevel(26);
    QCOMPARE(options.getUndoRedoLevel(), 25);
    options.setSaveAsDPI(300);
    options.setDefaultAcquisitionDevice(QStringLiteral("Cam 1"));
    options.setDisplayUnits(2);
    options.getDefaultImageAttributes().setBrightness(4);
    change(options.getWorkstationProfile());
    QVERIFY(options.saveNewRecipient(QStringLiteral("a@example.test")));
    QVERIFY(options.saveNewRecipient(QStringLiteral("b@example.test")));
    // A known address is refused and keeps its place. New ones go to the front, so b stands before
    // a, and offering a again does not move it up.
    QVERIFY(!options.saveNewRecipient(QStringLiteral("a@example.test")));
    QCOMPARE(options.getSavedRecipients(), (QStringList {"b@example.test", "a@example.test"}));

    options.getDialogOptions().setShowWelcomeDialog(false);
    // Per card source: its own settings once stored, else the profile's default or tardy-slip printer.
    auto& devices = options.getWorkstationProfile().getDeviceOptions();
    // Addresses are compared to show that the profile's own printer object is returned and not an
    // equal copy. With nothing stored for source 4, the alternative design falls back to printer
    // 2.
    QCOMPARE(&options.getPrinterSettingsForCardSourceID(4), &devices.getPrinter1Settings());
    QCOMPARE(&options.getAltDesignPrinterSettingsForCardSourceID(4), &devices.getPrinter2Settings());
    const clsPrinterSettings badge = printerSettings(QStringLiteral("Badge")), slip = printerSettings(QStringLiteral("Slip"));
    // Storing twice under one ID replaces the settings, so badge wins over slip. The alternative
    // design joins the same entry, although its setter speaks of a group, which is why three calls
    // leave one item, named after its ID.
    options.setPrinterSettingsForCardSourceID(4, &slip);
    options.setPrinterSettingsForCardSourceID(4, &badge);
    options.setAltDesignPrinterSettingsForGroupID(4, &slip);
    QCOMPARE(options.getCardSourcePrinterSettingList().getNumberOfItemDescs(), 1);
    QCOMPARE(options.getCardSourcePrinterSettingList().getItemDescByID(4)->getName(), QStringLiteral("4"));
    QCOMPARE(options.getPrinterSettingsForCardSourceID(4).writeObject(), badge.writeObject());
    QCOMPARE(options.getAltDesignPrinterSettingsForCardSourceID(4).writeObject(), slip.writeObject());
    // Storing settings for source 4 must not affect source 5, which still gets the default
    // printer.
    QCOMPARE(&options.getPrinterSettingsForCardSourceID(5), &devices.getPrinter1Settings());

    clsWorkstation read;
    read.readObject(options.writeObject());
    QCOMPARE(read.writeObject(), options.writeObject());
    QVERIFY(!read.getDialogOptions().getShowWelcomeDialog());
    QCOMPARE(read.getPrinterSettingsForCardSourceID(4).writeObject(), badge.writeObject());
    QCOMPARE(read.getAltDesignPrinterSettingsForCardSourceID(4).writeObject(), slip.writeObject());
    // Both keys are misspelled in the stored format and have to stay that way for saved text to be
    // read.
    QVERIFY(options.writeObject().contains(QStringLiteral("<CardSourcPrinterSettingsList>")));
    QVERIFY(options.writeObject().contains(QStringLiteral("DefaultAcquistionDevice")));

    // An older layout: the profile's keys stand in the workstation block itself.
    const auto& s = TaggedTextSerializer::instance();
    clsWorkstation older;
    older.readObject(s.writeBlock(QStringLiteral("Workstation"), s.writeValue(QStringLiteral("LocationID"), 5)
                                                                     + s.writeString(QStringLiteral("Name"), QStringLiteral("Old desk"))));
    QCOMPARE(older.getLocationID(), 5);
    QCOMPARE(older.getWorkstationProfile().getName(), QStringLiteral("Old desk"));
    // The old text has no undo level, so the default of 10 applies.
    QCOMPARE(older.getUndoRedoLevel(), 10);

    QVERIFY(!options.areSettingsSuitableForSingleTask(-1));
    // This works because change() has already cleared the Fenwarde flag, which adjusting would
    // leave on.
    options.adjustSettingsForSingleTask(P::tcMarkTardy);
    QCOMPARE(options.getEnabledTask(false), int(P::tcMarkTardy));
}

void tst_Profile::workstationDevices()
{
    using D = clsWorkstationDevices;
    const auto& s = TaggedTextSerializer::instance();
    D devices;
    QCOMPARE(devices.getWorkstationPrinterSettings(D::psDefault), &devices.getPrinter1Settings());
    QCOMPARE(devices.getWorkstationPrinterSettings(D::psTardySlip), &devices.getPrinter2Settings());
    QCOMPARE(devices.getWorkstationPrinterSettings(D::psPrinter3), &devices.getPrinter3Settings());
    // A number outside the three printers gives null and not the default printer, so callers have
    // to check the result.
    QVERIFY(!devices.getWorkstationPrinterSettings(3) && !devices.getWorkstationPrinterSettings(-1));

    // Everything away from its defaults survives a round trip, the blocks of devices not modelled
    // yet unchanged.
    const clsPrinterSettings one = printerSettings(QStringLiteral("Badge")), two = printerSettings(QStringLiteral("Slip")),
                             three = printerSettings(QStringLiteral("Third")), report = printerSettings(QStringLiteral("Report"));
    devices.setPrinter1Settings(&one);
    devices.setPrinter2Settings(&two);
    devices.setPrinter3Settings(&three);
    devices.setReportPrinterSettings(&report);
    devices.getPhotoImageOptions().setBrightness(7);
    const QString pad = s.writeBlock(QStringLiteral("SigPadOptions"), s.writeValue(QStringLiteral("PenWidth"), 3));
    const QString scanner = s.writeBlock(QStringLiteral("ScannerGenericCom"), s.writeValue(QStringLiteral("Port"), 4));
    devices.setScannerType(D::stGenericSerial);
    // writeObject gives an empty Scanner block, which is swapped here for the pad block and a
    // filled Scanner block. The text is taken out of its outer block for this and wrapped again
    // before reading. Should the empty block ever be written differently, the replacement would
    // find nothing and the scanner check below would fail.
    const QString stored = s.readBlock(devices.writeObject(), QStringLiteral("WorkstationDevices"))
                               .replace(s.writeBlock(QStringLiteral("Scanner"), {}), pad + s.writeBlock(QStringLiteral("Scanner"), scanner));
    D read;
    read.readObject(s.writeBlock(QStringLiteral("WorkstationDevices"), stored));
    QCOMPARE(read.getScannerType(), int(D::stGenericSerial));
    QCOMPARE(read.getScannerSettingsText(), scanner);
    QCOMPARE(read.getSignaturePadSettingsText(), pad);
    QCOMPARE(read.getPhotoImageOptions().getBrightness(), 7);
    QCOMPARE(read.getPrinter3Settings().writeObject(), three.writeObject());
    // A second pass through text must change nothing more, or the settings would drift with each
    // save.
    D again;
    again.readObject(read.writeObject());
    QCOMPARE(again.writeObject(), read.writeObject());
    D copy;
    copy.assignObject(&read);
    QCOMPARE(copy.writeObject(), read.writeObject());
    // The held settings are shared, the copy's are its own.
    read.getPhotoImageOptions().setBrightness(1);
    QCOMPARE(copy.getPhotoImageOptions().getBrightness(), 7);

    // The same type keeps the scanner settings; another drops them.
    read.setScannerType(D::stGenericSerial);
    QCOMPARE(read.getScannerSettingsText(), scanner);
    read.setScannerType(D::stPassportReader);
    QVERIFY(read.getScannerSettingsText().isEmpty());

    // A stored passport reader comes back with its own settings; a scanner given is copied in,
    // none given leaves a new one of the type.
    D reader;
    reader.readObject(s.writeBlock(QStringLiteral("WorkstationDevices"),
                                   s.writeValue(QStringLiteral("ScannerType"), 2)
                                       + s.writeBlock(QStringLiteral("Scanner"),
                                                      s.writeBlock(QStringLiteral("AssureTecScanner"),
                                                                   s.writeBoolean(QStringLiteral("DisplayRiskFactor"), true)))));
    QCOMPARE(reader.getScanner()->getType(), 2);
    QVERIFY(reader.getScanner()->GetDisplayRiskFactor());
    // Passing null first resets the flag to false, so when it is true again at the end it can have
    // come just from the scanner of shown.
    reader.setScanner(nullptr);
    QVERIFY(!reader.getScanner()->GetDisplayRiskFactor());
    D shown;
    shown.setScannerType(D::stPassportReader);
    shown.getScanner()->SetDisplayRiskFactor(true);
    reader.setScanner(shown.getScanner().get());
    QVERIFY(reader.getScanner()->GetDisplayRiskFactor());

    // The layout before a third printer: printer 3 keeps what it had; written in today's layout.
    D older;
    older.setPrinter3Settings(&three);
    // The old keys map by position: BadgePrinterSettings to printer 1, BadgePrinterSettingsB to
    // printer 2 and NDAPrinterSettings to the report printer. Printer 3 has no old key, which is
    // why it was set beforehand, to show that reading leaves it alone.
    older.readObject(s.writeBlock(QStringLiteral("WorkstationDevices"),
                                  s.writeBlock(QStringLiteral("BadgePrinterSettings"), one.writeObject())
                                      + s.writeBlock(QStringLiteral("BadgePrinterSettingsB"), two.writeObject())
                                      + s.writeBlock(QStringLiteral("NDAPrinterSettings"), report.writeObject())));
    QCOMPARE(older.getPrinter1Settings().writeObject(), one.writeObject());
    QCOMPARE(older.getPrinter2Settings().writeObject(), two.writeObject());
    QCOMPARE(older.getReportPrinterSettings().writeObject(), report.writeObject());
    QCOMPARE(older.getPrinter3Settings().getPrinterName(), QStringLiteral("Third"));
    // This covers both old badge keys, as the second one begins with the first.
    QVERIFY(!older.writeObject().contains(QStringLiteral("BadgePrinterSettings")));
    QVERIFY(older.writeObject().contains(QStringLiteral("<ReportPrinterSettings>")));
    QVERIFY(older.getSignaturePadSettingsText().isEmpty());
}

// Nothing here opens a window, so the application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
