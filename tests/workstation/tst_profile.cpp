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
    p.setName(QStringLiteral("Lobby"));
    p.setDescription(QStringLiteral("Front desk, east wing"));
    p.setDefaultTask(P::tcCheckIn);
    p.setEnableTaskPrint(true);
    p.setEnableTaskRecords(false);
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

// Every task flag off.
void allOff(P& p)
{
    p.adjustSettingsForSingleTask(P::tcMainMenu);
    p.setEnableFenwarde(false);
}
} // namespace

// The workstation profile: its text, its row on both engines, and the single-task rules.
class tst_Profile : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void textRoundTrip();
    void savedOnOneWorkstationLoadsOnAnother_data() { addEngineRows(); }
    void savedOnOneWorkstationLoadsOnAnother();
    void singleTask();
    void workstationOptions();
};

void tst_Profile::textRoundTrip()
{
    P profile;
    change(profile);
    P read;
    read.readObject(profile.writeObject());
    QCOMPARE(read.writeObject(), profile.writeObject());
    QCOMPARE(read.getDescription(), QStringLiteral("Front desk, east wing"));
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
    // Devices: a stored caption reads as its choice, stored again as a code; the device blocks
    // not modelled yet travel on as they were.
    P withDevices;
    const QString printer = s.writeBlock(QStringLiteral("Printer1Settings"), s.writeString(QStringLiteral("PrinterName"), QStringLiteral("Badge")));
    withDevices.readObject(s.writeBlock(QStringLiteral("WorkstationDevices"),
                                        s.writeString(QStringLiteral("CameraDeviceName"), QStringLiteral("Ask User"))
                                            + s.writeString(QStringLiteral("SignaturePadDeviceName"), QStringLiteral("Pad 2"))
                                            + printer));
    QCOMPARE(withDevices.getDeviceOptions().getCameraDeviceName(), clsWorkstationDevices::kAskUser);
    QCOMPARE(clsWorkstationDevices::shownName(withDevices.getDeviceOptions().getCameraDeviceName()), QStringLiteral("Ask User"));
    QCOMPARE(withDevices.getDeviceOptions().getSignaturePadDeviceName(), QStringLiteral("Pad 2"));
    QCOMPARE(withDevices.getDeviceOptions().getFingerprintReaderDeviceName(), clsWorkstationDevices::kAutoDetect);
    QVERIFY(withDevices.writeObject().contains(printer));
    QVERIFY(!withDevices.writeObject().contains(QStringLiteral("Ask User")));
    QCOMPARE(older.getAvailableCardSources().getCardSourceList(), QStringList {QStringLiteral("4")});
    QCOMPARE(older.getTimeOut(), 15000);
    QVERIFY(older.getEnableTaskRecords() && older.getSyncEnabled());

    P copy;
    copy.assignObject(&profile);
    profile.getTaskAttendance().setEnableOptionAutoMarkAbsent(false);
    QVERIFY(copy.getTaskAttendance().getEnableOptionAutoMarkAbsent());
    copy.assignObject(nullptr);
    QCOMPARE(copy.writeObject(), P().writeObject());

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
    QVERIFY(f.column(QStringLiteral("SELECT \"Profile\" FROM \"prdWorkstationProfiles\"")).value(0).isEmpty());

    // Another workstation reads the row into its own profile.
    P elsewhere;
    elsewhere.setID(profile.getID());
    QVERIFY(elsewhere.GetLatestCopyFromServer());
    QCOMPARE(elsewhere.writeObject(), profile.writeObject());

    // A row from before the compressed column keeps the text in Profile; the row's ID wins.
    QVERIFY(f.exec(QStringLiteral("UPDATE \"prdWorkstationProfiles\" SET \"BinaryProfile\" = NULL, \"Profile\" = ?"),
                   {P().writeObject()}));
    P plain;
    plain.setID(profile.getID());
    QVERIFY(plain.GetLatestCopyFromServer());
    QCOMPARE(plain.getID(), profile.getID());
    QCOMPARE(plain.getName(), QString());

    QVERIFY(profile.DeleteFromServer());
    QVERIFY(!elsewhere.GetLatestCopyFromServer());
    QCOMPARE(elsewhere.getName(), QStringLiteral("Lobby"));
}

void tst_Profile::singleTask()
{
    P p;
    allOff(p);
    QCOMPARE(p.getEnabledTask(false), -1);
    QCOMPARE(p.getEnabledTask(true), 0);
    QVERIFY(p.areSettingsSuitableForSingleTask(P::tcEvacuationReport));
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRecordLookup().setEnableTaskRecordLookup(true);
    QCOMPARE(p.getEnabledTask(false), -1);
    QCOMPARE(p.getEnabledTask(true), 1);

    // Check-in alone, asked for check-in/out by status: nothing changes.
    allOff(p);
    p.getTaskCheckInOut().setEnableTaskCheckIn(true);
    p.adjustSettingsForSingleTask(P::tcCheckInOut);
    QVERIFY(p.getTaskCheckInOut().getEnableTaskCheckIn());
    QVERIFY(!p.getTaskCheckInOut().getEnableOptionAutoCheckInOutFromStatus());
    QCOMPARE(p.getEnabledTask(false), int(P::tcCheckIn));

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
    QVERIFY(!options.saveNewRecipient(QStringLiteral("a@example.test")));
    QCOMPARE(options.getSavedRecipients(), (QStringList {"b@example.test", "a@example.test"}));

    clsWorkstation read;
    read.readObject(options.writeObject());
    QCOMPARE(read.writeObject(), options.writeObject());
    QVERIFY(options.writeObject().contains(QStringLiteral("DefaultAcquistionDevice")));

    // An older layout: the profile's keys stand in the workstation block itself.
    const auto& s = TaggedTextSerializer::instance();
    clsWorkstation older;
    older.readObject(s.writeBlock(QStringLiteral("Workstation"), s.writeValue(QStringLiteral("LocationID"), 5)
                                                                     + s.writeString(QStringLiteral("Name"), QStringLiteral("Old desk"))));
    QCOMPARE(older.getLocationID(), 5);
    QCOMPARE(older.getWorkstationProfile().getName(), QStringLiteral("Old desk"));
    QCOMPARE(older.getUndoRedoLevel(), 10);

    QVERIFY(!options.areSettingsSuitableForSingleTask(-1));
    options.adjustSettingsForSingleTask(P::tcMarkTardy);
    QCOMPARE(options.getEnabledTask(false), int(P::tcMarkTardy));
}

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
