/*
 * Checks that the workstation's settings holders write themselves as tagged text, read that text
 * back and copy themselves without loss. roundTrip() runs the same steps on every holder in its
 * data table through the common infPersistentObject interface, comparing written texts. The other
 * tests cover what differs between holders: the values taken when an older block lacks an item,
 * the derived yes-or-no answers, and nested settings that a copy must not share with its source.
 * The objects live in memory; only the serial port test tries to open a device.
 */
#include "platform/TaggedTextSerializer.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWSAppearance.h"
#include "workstation/clsWSCommPortSettings.h"
#include "workstation/clsWSTaskAttendance.h"
#include "workstation/clsWSTaskCheckInOut.h"
#include "workstation/clsWSTaskLookup.h"
#include "workstation/clsWSTaskRegistration.h"

#include <QSerialPort>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// One settings holder: a new instance, and one with every setting away from its default.
struct Holder {
    // Functions rather than objects, because test data has to be copyable and a unique_ptr is not.
    // Each call also gives a new instance, so no state passes from one check to the next.
    std::function<std::unique_ptr<infPersistentObject>()> create;
    std::function<std::unique_ptr<infPersistentObject>()> changed;
};

// For example, item("BaudRate", "4800") gives <BaudRate>4800</BaudRate>, a single setting without
// the holder's own block around it.
QString item(const char* key, const QString& value) { return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(key), value); }
} // namespace
// Lets Holder be used as a column type in the test data; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Holder)

// The workstation's settings holders: what they write they read back, and older texts read with
// their defaults.
class tst_WSSettings : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void commPortSettings();
    void batchOptions();
    void checkInOutTasks();
    void registrationAndLookup();
};

// Each row names a holder and gives it values other than its defaults. A setting left at its
// default here would pass the round trip even if it were not read back, so a new setting needs a
// line in its row.
void tst_WSSettings::roundTrip_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::newRow("CommPortSettings") << Holder {[] { return std::make_unique<clsWSCommPortSettings>(); }, [] {
        auto o = std::make_unique<clsWSCommPortSettings>();
        o->setPortNumber(4);
        o->setBaudRate(19200);
        o->setParity(2);
        o->setDataBits(7);
        o->setStopBits(2);
        return o;
    }};
    QTest::newRow("BatchCheckInOutOptions") << Holder {[] { return std::make_unique<clsOptionsBatchCheckInOut>(); }, [] {
        auto o = std::make_unique<clsOptionsBatchCheckInOut>();
        o->setAllowLoadScansFromFile(false);
        o->setAllowLoadScansFromDevice(false);
        o->setScanDeviceType(clsOptionsBatchCheckInOut::sdtOpticon2001);
        o->setCOMPort(12);
        return o;
    }};
    QTest::newRow("WSTaskCheckInOut") << Holder {[] { return std::make_unique<clsWSTaskCheckInOut>(); }, [] {
        auto o = std::make_unique<clsWSTaskCheckInOut>();
        o->setEnableTaskCheckIn(false);
        o->setEnableTaskCheckOut(false);
        o->setEnableOptionAutoCheckOutTime(true);
        o->setEnableOptionAutoCheckOutTimeValue(QDateTime(QDate(2026, 3, 4), QTime(18, 30)));
        o->setEnableOptionAutoCheckInOutFromStatus(true);
        o->setEnableOptionAutoReadBarcode(true);
        o->setEnableOptionCommPortAutoRead(true);
        // Nested settings are changed through the reference their getter returns, so the change
        // lands in the holder itself.
        o->getCommPortSettings().setPortNumber(3);
        o->setEnableOptionPlaySound(false);
        o->setDoesScannerSendHexData(true);
        o->setEnableOptionBatchCheckInOut(true);
        o->getBatchCheckInOutOptions().setCOMPort(5);
        o->setEnableCheckInTurnstile(true);
        o->getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("65,66"));
        // The port number is a plain field of the serial port configuration, without a setter.
        o->getCheckInTurnstileSettings().getSerialPortConfiguration().portNumber = 2;
        o->setEnableCheckOutTurnstile(true);
        o->getCheckOutTurnstileSettings().setClosingCommands(QStringLiteral("C"));
        o->getCheckOutTurnstileSettings().setDelay(4);
        return o;
    }};
    QTest::newRow("WSTaskRegistration") << Holder {[] { return std::make_unique<clsWSTaskRegistration>(); }, [] {
        auto o = std::make_unique<clsWSTaskRegistration>();
        o->setEnableStepRegistration(false);
        o->setEnableOptionSkipHostLookup(true);
        o->setEnableStepCardScan(false);
        o->setEnableOptionSkipDocumentScan(false);
        o->setEnableStepPhotoCapture(false);
        o->setEnableOptionSkipPhotoCapture(false);
        o->setEnableOptionBrowseForPhotoFile(false);
        o->setOptionActionAfterPhotoCapture(2);
        o->setEnableStepSignatureCapture(false);
        o->setEnableOptionSkipSignatureCapture(false);
        o->setEnableOptionModifySignature(true);
        o->setEnableStepFingerprintCapture(false);
        o->setEnableOptionSkipFingerprintCapture(false);
        o->setEnableOptionModifyFingerprint(true);
        // Face detection and the signature attributes are objects of their own; changing them
        // checks that the outer block carries nested ones as well.
        o->getFaceDetectSettings().setEnabled(false);
        o->getFaceDetectSettings().setAccuracy(2);
        o->getSignatureAttributes().setBrightness(12);
        return o;
    }};
    QTest::newRow("WSTaskLookup") << Holder {[] { return std::make_unique<clsWSTaskLookup>(); }, [] {
        auto o = std::make_unique<clsWSTaskLookup>();
        o->setEnableTaskRecordLookup(false);
        o->setEnableTaskTodaysList(false);
        o->SetEnableGlobalSearch(true);
        o->SetGlobalSearchExactMatch(true);
        // Both the option and a chosen entry are set, so that the list is checked along with the
        // choice.
        o->GetGlobalSearchCards().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
        o->GetGlobalSearchCards().addCardSourceToSelection(4);
        return o;
    }};
    QTest::newRow("WSTaskReports") << Holder {[] { return std::make_unique<clsWSTaskReports>(); }, [] {
        auto o = std::make_unique<clsWSTaskReports>();
        o->setEnableTaskLogs(false);
        o->setEnableTaskQuery(false);
        o->setEnableTaskEvacuationReport(false);
        o->setEnableOptionEvacLast24Hours(false);
        return o;
    }};
    QTest::newRow("WSAppearance") << Holder {[] { return std::make_unique<clsWSAppearance>(); }, [] {
        auto o = std::make_unique<clsWSAppearance>();
        o->setBackgroundImagePosition(12); // outside the codes: kept as it is
        o->setBackgroundColor(0x336699);
        o->setApplyBackgroundToAllScreens(false);
        o->setAllowOnScreenKeyboard(true);
        o->setAllowHideOnscreenKeyboard(false);
        return o;
    }};
    QTest::newRow("AttendanceTaskSettings") << Holder {[] { return std::make_unique<clsWSTaskAttendance>(); }, [] {
        auto o = std::make_unique<clsWSTaskAttendance>();
        o->setEnableTaskMarkTardy(false);
        o->setEnableOptionExcusedTardy(false);
        o->setEnableStepShowRecord(false);
        o->setEnableOptionBatchAttendance(false);
        // The same batch options type as for check-in and check-out, but stored here inside an
        // additional block; batchOptions() and registrationAndLookup() look at that form.
        o->getBatchAttendanceOptions().setCOMPort(6);
        o->setEnableOptionMarkAbsent(false);
        o->setEnableOptionAutoMarkAbsent(true);
        o->setOptionMarkAbsentTime(QDateTime(QDate(2025, 1, 2), QTime(10, 15)));
        o->getAbsentCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
        o->getAbsentCardSourceChoice().addCardSourceToSelection(8);
        return o;
    }};
}

void tst_WSSettings::roundTrip()
{
    QFETCH(Holder, holder);
    const auto changed = holder.changed();
    const auto fresh = holder.create();
    // Guards the table: if the changed holder wrote the same text as a new one, the comparisons
    // below would prove nothing.
    QVERIFY(changed->writeObject() != fresh->writeObject());
    // The text must open with the holder's own save tag, by which an enclosing block can find it.
    QVERIFY(changed->writeObject().startsWith(QLatin1Char('<') + fresh->getSaveTag() + QLatin1Char('>')));

    auto read = holder.create();
    QVERIFY(read->readObject(changed->writeObject()));
    // Holders are compared by their text, so a setting takes part in this check once writeObject
    // writes it.
    QCOMPARE(read->writeObject(), changed->writeObject());
    // An empty text changes nothing.
    QVERIFY(read->readObject(QString()));
    QCOMPARE(read->writeObject(), changed->writeObject());
    // A copy holds the same, and a copy of a new one the defaults again.
    auto copy = holder.create();
    QVERIFY(copy->assignObject(*changed));
    QCOMPARE(copy->writeObject(), changed->writeObject());
    // The target holds changed values at this point, so the copy must overwrite every written
    // setting and not just add to them.
    QVERIFY(copy->assignObject(*fresh));
    QCOMPARE(copy->writeObject(), fresh->writeObject());
}

void tst_WSSettings::commPortSettings()
{
    clsWSCommPortSettings settings;
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, N, 8, 1"));
    // Stop bits are kept as a code and not as a count: setting 1 is shown as 1.5.
    settings.setStopBits(1);
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, N, 8, 1.5"));
    // Codes outside the known ones are accepted by the setters. In the text an unknown parity
    // becomes empty and unknown stop bits become 0.
    settings.setParity(7);
    settings.setStopBits(5);
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, , 8, 0"));

    // An older block with the speed only: the rest takes the defaults.
    settings.readObject(item("BaudRate", QStringLiteral("4800")));
    // The expected text comes from a new object with just the speed changed, so the check does not
    // repeat the other defaults.
    QCOMPARE(settings.writeObject(), [] {
        clsWSCommPortSettings expected;
        expected.setBaudRate(4800);
        return expected.writeObject();
    }());
    // A value that is no number leaves its setting alone.
    settings.setDataBits(7);
    settings.readObject(item("DataBits", QStringLiteral("seven")) + item("BaudRate", QStringLiteral("4800")));
    QCOMPARE(settings.getDataBits(), 7);

    // A port number beyond what a port can be: false, the port closed.
    settings.setPortNumber(40000);
    QSerialPort port;
    QVERIFY(!settings.configureCommPort(port));
    QVERIFY(!port.isOpen());
    // A number the port check may accept but with no device behind it; opening fails and the
    // result is the same as for the impossible number.
    settings.setPortNumber(250); // no such device here
    QVERIFY(!settings.configureCommPort(port));
    QVERIFY(!port.isOpen());
}

void tst_WSSettings::batchOptions()
{
    clsOptionsBatchCheckInOut options;
    // One item is given; the device switch, the device type and the port are then expected at
    // their defaults.
    options.readObject(item("AllowLoadScansFromFile", QStringLiteral("False")));
    QVERIFY(!options.getAllowLoadScansFromFile() && options.getAllowLoadScansFromDevice());
    QCOMPARE(options.getScanDeviceType(), 0);
    QCOMPARE(options.getCOMPort(), 0);

    // The attendance settings wrap the block in one of their own: it reads the same.
    clsOptionsBatchCheckInOut stored;
    stored.setCOMPort(3);
    stored.setScanDeviceType(1);
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsBatchCheckInOut wrapped;
    // The items now sit two blocks deep, and the reader has to find them through the additional
    // level.
    wrapped.readObject(s.writeBlock(QStringLiteral("BatchAttendanceOptions"), stored.writeObject()));
    QCOMPARE(wrapped.writeObject(), stored.writeObject());
    QVERIFY(stored.writeObject().contains(QStringLiteral("<DeviceCOMPort>3</DeviceCOMPort>")));
}

void tst_WSSettings::checkInOutTasks()
{
    clsWSTaskCheckInOut fresh;
    QVERIFY(fresh.getEnableTaskCheckIn() && fresh.getEnableOptionPlaySound() && !fresh.getEnableOptionBatchCheckInOut());
    // The automatic check-out time of a new holder is the last second of the day.
    QCOMPARE(fresh.getEnableOptionAutoCheckOutTimeValue().time(), QTime(23, 59, 59));

    // A block older than batch check-in/out has it on, unless check-in/out goes by status.
    clsWSTaskCheckInOut older;
    // The batch item is missing, so its value is derived from the status switch: False gives on,
    // True gives off. A new holder has it off, so missing and new are not the same.
    older.readObject(item("EnableOptionAutoCheckInOutFromStatus", QStringLiteral("False")));
    QVERIFY(older.getEnableOptionBatchCheckInOut());
    // Read into the same object: the batch value is worked out again and not kept from the reading
    // before.
    older.readObject(item("EnableOptionAutoCheckInOutFromStatus", QStringLiteral("True")));
    QVERIFY(!older.getEnableOptionBatchCheckInOut());
    QVERIFY(older.getEnableTaskCheckIn() && older.getEnableOptionPlaySound());

    clsWSTaskCheckInOut tasks;
    tasks.setEnableTaskCheckIn(false);
    tasks.setEnableTaskCheckOut(false);
    QVERIFY(!tasks.isAnyCheckInOutTaskEnabled());
    // With check-in and check-out both off, going by status still counts as an enabled task.
    tasks.setEnableOptionAutoCheckInOutFromStatus(true);
    QVERIFY(tasks.isAnyCheckInOutTaskEnabled());

    // A turnstile needs a port and opening commands; the closing ones and the delay may be empty.
    QVERIFY(!tasks.areTurnstileSettingsConfigured(true));
    // Blanks alone do not count as opening commands.
    tasks.getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("   "));
    QVERIFY(!tasks.areTurnstileSettingsConfigured(true));
    tasks.getCheckInTurnstileSettings().setOpeningCommands(QStringLiteral("65,66"));
    // The port was not set here, so its default is enough; setting it to 0 below makes the
    // turnstile unconfigured again.
    QVERIFY(tasks.areTurnstileSettingsConfigured(true));
    QVERIFY(!tasks.areTurnstileSettingsConfigured(false));
    tasks.getCheckInTurnstileSettings().getSerialPortConfiguration().portNumber = 0;
    QVERIFY(!tasks.areTurnstileSettingsConfigured(true));

    // A copy shares nothing with its source.
    clsWSTaskCheckInOut copy;
    copy.assignObject(&tasks);
    // Changed after the copy was taken: a shared nested object would show 9 and 7 in the copy
    // instead of 0.
    tasks.getBatchCheckInOutOptions().setCOMPort(9);
    tasks.getCheckInTurnstileSettings().setDelay(7);
    QCOMPARE(copy.getBatchCheckInOutOptions().getCOMPort(), 0);
    QCOMPARE(copy.getCheckInTurnstileSettings().getDelay(), 0);
    QVERIFY(tasks.writeObject().contains(QStringLiteral("<DeviceCOMPort>9</DeviceCOMPort>")));
    // Assigning null brings back the defaults, unlike reading an empty text, which changes
    // nothing.
    copy.assignObject(nullptr);
    QCOMPARE(copy.writeObject(), fresh.writeObject());
}

void tst_WSSettings::registrationAndLookup()
{
    // An older block with the registration switch only: every other setting takes its default.
    clsWSTaskRegistration registration;
    // These three are moved first, so that the comparison shows them being reset by a block that
    // does not mention them.
    registration.setEnableOptionSkipHostLookup(true);
    registration.setEnableStepCardScan(false);
    registration.setOptionActionAfterPhotoCapture(0);
    registration.readObject(item("EnableStepRegistration", QStringLiteral("True")));
    QCOMPARE(registration.writeObject(), clsWSTaskRegistration().writeObject());
    registration.setEnableStepRegistration(false);
    // The other step switches stand at their defaults here, so turning registration off is enough
    // to disable the whole task.
    QVERIFY(!registration.isAnyRegistrationStepEnabled());

    // Resetting one set of attributes leaves the others.
    registration.getSignatureAttributes().setBrightness(9);
    registration.getPhotoAttributes().setBrightness(9);
    // Null stands for a fresh set of attributes. The signature attributes had the same brightness
    // and must keep it.
    registration.setPhotoAttributes(nullptr);
    QCOMPARE(registration.getPhotoAttributes().writeObject(), clsImageAttributes().writeObject());
    QVERIFY(registration.getSignatureAttributes().writeObject() != clsImageAttributes().writeObject());
    // A copy shares no attributes with its source.
    clsWSTaskRegistration copy(registration);
    registration.getSignatureAttributes().setBrightness(1);
    // The source moved from 9 to 1 after the copy, so equal texts would mean that both use one
    // object.
    QVERIFY(copy.getSignatureAttributes().writeObject() != registration.getSignatureAttributes().writeObject());

    // A lookup block older than exact matching reads it as on; one without cards keeps them.
    clsWSTaskLookup lookup;
    lookup.GetGlobalSearchCards().setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
    // This block has neither the exact-match item nor the card choice. The first is then read as
    // on, while the cards keep the choice made just before.
    lookup.readObject(item("EnableGlobalSearch", QStringLiteral("True")));
    QVERIFY(lookup.GetGlobalSearchExactMatch() && lookup.GetEnableGlobalSearch());
    QCOMPARE(lookup.GetGlobalSearchCards().getCardSourceOption(), int(clsAdminLogChoiceCardSource::csoChosenList));
    lookup.setEnableTaskRecordLookup(false);
    lookup.setEnableTaskTodaysList(false);
    QVERIFY(!lookup.getIsAnyLookupTaskEnabled());
    // Null resets the card choice to that of a new object, as it does for the photo attributes.
    lookup.SetGlobalSearchCards(nullptr);
    QCOMPARE(lookup.GetGlobalSearchCards().writeObject(), clsAdminLogChoiceCardSource().writeObject());

    clsWSAppearance appearance;
    appearance.setBackgroundColor(1);
    // The text is not empty but holds no known item, so the defaults return and the colour 1 is
    // lost.
    appearance.readObject(item("Unrelated", QStringLiteral("1")));
    QCOMPARE(appearance.writeObject(), clsWSAppearance().writeObject());

    clsWSTaskAttendance attendance;
    // A new holder marks absences at midnight, the start of the day, where the automatic check-out
    // time is its end.
    QCOMPARE(attendance.getOptionMarkAbsentTime().time(), QTime(0, 0));
    // Turning off marking tardy and marking absent is enough for no attendance task to count as
    // enabled.
    attendance.setEnableTaskMarkTardy(false);
    attendance.setEnableOptionMarkAbsent(false);
    QVERIFY(!attendance.getIsAnyAttendanceTaskEnabled());
    // The batch options sit inside a block of their own here.
    attendance.getBatchAttendanceOptions().setCOMPort(2);
    // The content of the outer block must still contain the options' own block, the nesting that
    // batchOptions() reads back.
    QVERIFY(TaggedTextSerializer::instance()
                .readBlock(attendance.writeObject(), QStringLiteral("BatchAttendanceOptions"))
                .contains(QStringLiteral("BatchCheckInOutOptions")));
    clsWSTaskAttendance attendanceCopy;
    attendanceCopy.assignObject(&attendance);
    // The copy was taken at port 2 and must stay there when the source moves to 3.
    attendance.getBatchAttendanceOptions().setCOMPort(3);
    QCOMPARE(attendanceCopy.getBatchAttendanceOptions().getCOMPort(), 2);

    clsWSTaskReports reports;
    // Logs and the evacuation report decide the answer; the query switch is left alone and does
    // not keep it true.
    reports.setEnableTaskLogs(false);
    reports.setEnableTaskEvacuationReport(false);
    QVERIFY(!reports.isAnyLogOrReportEnabled());
}

// The holders need no widgets, so this macro creates an application object without a GUI and the
// test can run without a display.
QTEST_GUILESS_MAIN(tst_WSSettings)
#include "tst_wssettings.moc"
