/*
 * Checks how the option holders turn into tagged text and back. The pattern is to set a value,
 * call writeObject, cut the named block out with TaggedTextSerializer::readBlock, feed its content
 * to readObject of a second holder, and compare. A key missing from a non-empty text can take a
 * read default that differs from the value of a new holder, while an empty text leaves the holders
 * tested here as they were. Several stored keys have odd spellings that must stay, since existing
 * texts are found by them.
 */
#include "platform/TaggedTextSerializer.h"
#include "workstation/clsOptionsDialogs.h"
#include "tracking/clsOptionsInventoryControl.h"
#include "tracking/clsOptionsPGTrack.h"

#include <QtTest>

// Option holders: read defaults that differ from a new holder's, empty texts, round trips.
class tst_OptionHolders : public QObject
{
    Q_OBJECT
private slots:
    void inventoryControl();
    void startUpDialogs();
    void taskSwitches();
    void tardy();
};

void tst_OptionHolders::tardy()
{
    const auto& s = TaggedTextSerializer::instance();
    const QString slip = s.writeBlock(QStringLiteral("Document"), QStringLiteral("<Title>Late</Title>"));
    clsOptionsTardy options;
    // Both switches and the field list are set away from their plain state, so a value lost on the
    // way would show in the text comparison below.
    options.setIncludeTardySlip(true);
    options.setManualUpdateOnMarkTardy(true);
    // The position in the list counts: the two empty entries keep "Reason" at index 2, where it is
    // looked for after the round trip.
    options.setManualUpdateFieldsOnMarkTardy({QString(), QString(), QStringLiteral("Reason")});
    options.setTardySlipDesignText(slip);
    const QString text = options.writeObject();
    QVERIFY(text.contains(QStringLiteral("<TardySlipDesign>")));
    clsOptionsTardy back;
    // readObject wants the content of the block, so the outer TardyOptions tag is taken off first.
    back.readObject(s.readBlock(text, QStringLiteral("TardyOptions")));
    QCOMPARE(back.getTardySlipDesignText(), slip);
    QCOMPARE(back.getManualUpdateFieldsOnMarkTardy().value(2), QStringLiteral("Reason"));
    // Writing the copy again and comparing the whole text covers each stored field without naming
    // it.
    QCOMPARE(back.writeObject(), text);

    // Held by a card source's tracking options, the slip stays out of their text.
    clsOptionsPGTrack track;
    track.getTardyOptions().setSerializeDocument(false);
    // The options passed in do write their slip, but the flag of the holder inside track must
    // survive the assignment; otherwise the design would land in the card source's text.
    track.setTardyOptions(&options);
    QVERIFY(!track.getTardyOptions().getSerializeDocument());
    QVERIFY(!track.writeObject().contains(QStringLiteral("TardySlipDesign")));
    // A list with one named field among empty ones counts as configured for tardy marks; nothing
    // was set for check out. Replacing it with an empty list below makes it unconfigured again.
    QVERIFY(track.getIsManualUpdateConfiguredFor(mupMarkTardy));
    QVERIFY(!track.getIsManualUpdateConfiguredFor(mupCheckOut));
    track.setManualUpdateFieldsFor(mupMarkTardy, {});
    QVERIFY(!track.getIsManualUpdateConfiguredFor(mupMarkTardy));
}

void tst_OptionHolders::taskSwitches()
{
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsPGRecordLookup lookup;
    // The full text is compared, which fixes the order of the keys and the True/False spelling as
    // well as the defaults.
    QCOMPARE(lookup.writeObject(),
             s.writeBlock(QStringLiteral("OptionsPGRecordLookup"),
                          QStringLiteral("<MaskIDInput>False</MaskIDInput><UseStrictMatching>False</UseStrictMatching>"
                                         "<DisplayMultipleMatches>True</DisplayMultipleMatches><AllowLookupFromList>True"
                                         "</AllowLookupFromList><AllowCardActivation>True</AllowCardActivation>"
                                         "<AllowCardDeactivation>True</AllowCardDeactivation>")));

    clsOptionsPGCheckInOut checkIn;
    // An odd value that no default would give, so it is plain whether the read touched it.
    checkIn.setPreviewWaitTime(-4);
    checkIn.setAllowDetailedLookup(false);
    checkIn.readObject(QString());
    QCOMPARE(checkIn.getPreviewWaitTime(), -4);
    // One key is enough to make this a real read: the missing AllowDetailedLookup goes from false
    // to true and the wait time from -4 to 2.
    checkIn.readObject(s.writeBoolean(QStringLiteral("PreviewRecord"), false));
    QVERIFY(!checkIn.getPreviewRecord());
    QVERIFY(checkIn.getAllowDetailedLookup());
    QCOMPARE(checkIn.getPreviewWaitTime(), 2);

    // Historic spellings are the stored keys; the attendance reads only its own.
    clsOptionsPGRegistration registration;
    registration.setAutomaticallyCheckIn(false);
    QVERIFY(registration.writeObject().contains(QStringLiteral("<AutomatciallyCheckIn>False")));
    clsOptionsPGAttendance attendance;
    // The attendance options do not know this spelling, so the False in the text is passed over
    // and the value stays true; their own key is the one written below.
    attendance.readObject(s.writeBoolean(QStringLiteral("DisplayMultipleMatches"), false));
    QVERIFY(attendance.getDisplayMultipleMatches());
    attendance.setDisplayMultipleMatches(false);
    QVERIFY(attendance.writeObject().contains(QStringLiteral("<DisplayMultipleMathces>False")));

    // Held by the tracking options, the check-in/out options under their stored key.
    clsOptionsPGTrack track;
    track.getCheckInOutAdvancedOptions().setPreviewWaitTime(9);
    track.getAttendanceAdvancedOptions().setShowCheckInButton(false);
    const QString text = track.writeObject();
    QVERIFY(text.contains(QStringLiteral("<CheckInOutAdvanceOptions>")));
    clsOptionsPGTrack back;
    // Nested holders come back with their parent: the wait time of 9 and the hidden check-in
    // button both travel inside the OptionsPGTrack block.
    back.readObject(s.readBlock(text, QStringLiteral("OptionsPGTrack")));
    QCOMPARE(back.getCheckInOutAdvancedOptions().getPreviewWaitTime(), 9);
    QVERIFY(!back.getAttendanceAdvancedOptions().getShowCheckInButton());
    QCOMPARE(back.writeObject(), text);
    clsOptionsPGTrack older;
    // This key has one more letter than the stored one, so the block is ignored: checkIn holds
    // PreviewRecord as false, yet older still reports true.
    older.readObject(s.writeBlock(QStringLiteral("CheckInOutAdvancedOptions"), checkIn.writeObject()));
    QCOMPARE(older.getCheckInOutAdvancedOptions().getPreviewWaitTime(), 2);
    QVERIFY(older.getCheckInOutAdvancedOptions().getPreviewRecord());
}

void tst_OptionHolders::inventoryControl()
{
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsInventoryControl fresh;
    // A new holder writes empty fields as empty tags instead of leaving them out.
    QCOMPARE(fresh.writeObject(),
             s.writeBlock(QStringLiteral("OptionsInventoryControl"),
                          QStringLiteral("<ControlInventory>False</ControlInventory><QuantityField></QuantityField>"
                                         "<RestockField></RestockField><DisplayRestockMsg>False</DisplayRestockMsg>"
                                         "<EmailRestockMsg>False</EmailRestockMsg><EmailRecipients></EmailRecipients>")));
    clsOptionsInventoryControl inv;
    inv.setQuantityField(QStringLiteral("Qty"));
    inv.readObject(QString());
    QCOMPARE(inv.getQuantityField(), QStringLiteral("Qty"));
    // The text names only ControlInventory, so the quantity field set to "Qty" above is emptied by
    // the read.
    inv.readObject(s.writeBoolean(QStringLiteral("ControlInventory"), true));
    QVERIFY(inv.getControlInventory());
    QVERIFY(inv.getQuantityField().isEmpty());

    // Held by the tracking options, copied with them and stored in their text.
    clsOptionsPGTrack track;
    track.getInventoryControlOptions().setRestockField(QStringLiteral("Restock"));
    clsOptionsPGTrack copy;
    copy.assignObject(&track);
    QCOMPARE(copy.getInventoryControlOptions().getRestockField(), QStringLiteral("Restock"));
    clsOptionsPGTrack back;
    back.readObject(s.readBlock(track.writeObject(), QStringLiteral("OptionsPGTrack")));
    QCOMPARE(back.getInventoryControlOptions().getRestockField(), QStringLiteral("Restock"));
    // Assigning null resets the holder, nested options included, so "Restock" must be gone.
    copy.assignObject(nullptr);
    QVERIFY(copy.getInventoryControlOptions().getRestockField().isEmpty());
}

void tst_OptionHolders::startUpDialogs()
{
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsDialogs d;
    // A new holder says the dialog has not been shown. The empty text keeps that, but a text
    // without the key reads as shown.
    QVERIFY(!d.getDataCenterDialogShown());
    d.readObject(QString());
    QVERIFY(!d.getDataCenterDialogShown());
    // Set to false so that the read below has something to turn back to true; the wizard choice of
    // 2 set next must still be reported after it.
    d.setShowWelcomeDialog(false);
    d.setLastFilterWizardChoice(2);
    d.readObject(s.writeBoolean(QStringLiteral("ShowLoadWorkstationProfileDialog"), false));
    QVERIFY(d.getDataCenterDialogShown());
    QVERIFY(d.getShowWelcomeDialog());
    QVERIFY(!d.getShowLayersDialog());
    QVERIFY(d.getShowLoadWorkstationProfileDialog()); // only the historic key counts
    QCOMPARE(d.getLastFilterWizardChoice(), 2);

    d.setShowLoadWorkstationProfileDialog(false);
    d.setCheckForUpdatesAtStartup(false);
    // The milliseconds are set on purpose: the final comparison fails if the stored form drops
    // them.
    d.setLastUpdateCheck(QDateTime(QDate(2026, 2, 1), QTime(10, 30, 5, 120)));
    const QString text = d.writeObject();
    QVERIFY(text.contains(QStringLiteral("<ShowLoadWorksationProfileDialog>False")));
    QVERIFY(text.contains(QStringLiteral("<CheckForUpdatesAtStarup>False")));
    clsOptionsDialogs back;
    back.readObject(s.readBlock(text, QStringLiteral("OptionsShowDialogs")));
    QCOMPARE(back.writeObject(), text);
    QCOMPARE(back.getLastUpdateCheck(), d.getLastUpdateCheck());
}

// No widget is involved, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(tst_OptionHolders)
#include "tst_optionholders.moc"
