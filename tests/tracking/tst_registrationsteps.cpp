#include "base/modApp.h"
#include "devices/modCaptureImage.h"
#include "platform/EditionFeatures.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/clsRegistrationOutcome.h"
#include "tracking/clsRegistrationWatchList.h"
#include "tracking/modRegistrationSteps.h"
#include "workstation/clsWorkstationProfile.h"

#include <QtTest>

using namespace modRegistrationSteps;

// The registration's step table, its watch-list memory and its summary, without widgets.
class tst_RegistrationSteps : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row. Column names and types must match the QFETCH calls, or the run stops with an error.
    void stepTable_data();
    void stepTable();
    void watchListMemory_data();
    void watchListMemory();
    void summary_data();
    void summary();
    void summaryInTheEditionsWords();
    void summaryButtonStack_data();
    void summaryButtonStack();
    void frameLayout();
};

void tst_RegistrationSteps::stepTable_data()
{
    // The keywords in the first two columns are matched as exact strings. A misspelled one raises
    // no error; its switch simply stays off, or on for the two beginning with "no".
    QTest::addColumn<QStringList>("cardSource");
    QTest::addColumn<QStringList>("workstation");
    QTest::addColumn<bool>("checkOutTracking");
    // The numbers are step identifiers, not positions. The rows show 2 for the form, 3 photo, 4
    // agreement, 5 signature, 7 extra fields and 9 the summary. 0, 6 and 8 occur only in the row
    // that turns everything on.
    QTest::addColumn<QList<int>>("steps");
    // One caption for each entry in steps, in the same order. The last step before the summary
    // already says Finish, and so does the summary.
    QTest::addColumn<QStringList>("captions");
    // Card-source switches: photo, signature, fingerprint, hostlookup, agreement, extra, autocheckin, checkinbutton.
    // Workstation switches: nophotostep, nosignaturestep, touch, activation, padagreement (the display
    // pad, asked to show the agreement).
    QTest::newRow("nothing optional: the form alone, then the summary")
        << QStringList{} << QStringList{QStringLiteral("nophotostep")} << false << QList<int>{2, 9}
        << QStringList{"Finish", "Finish"};
    QTest::newRow("photo by default")
        << QStringList{QStringLiteral("photo")} << QStringList{} << false << QList<int>{2, 3, 9}
        << QStringList{"Next >>", "Finish", "Finish"};
    // A step needs both sides: the card source must ask for it and the workstation must not have
    // switched it off. Here only the first holds, so 3 is missing and the form becomes the Finish
    // step.
    QTest::newRow("photo wanted but the workstation skips the step")
        << QStringList{QStringLiteral("photo")} << QStringList{QStringLiteral("nophotostep")} << false
        << QList<int>{2, 9} << QStringList{"Finish", "Finish"};
    // No signature device is named in this row, yet step 5 must appear.
    QTest::newRow("signature on auto-detect falls back to the screen")
        << QStringList{QStringLiteral("signature")} << QStringList{QStringLiteral("nophotostep")} << false
        << QList<int>{2, 5, 9} << QStringList{"Next >>", "Finish", "Finish"};
    QTest::newRow("signature wanted, workstation step off")
        << QStringList{QStringLiteral("signature")} << QStringList{QStringLiteral("nophotostep"), QStringLiteral("nosignaturestep")}
        << false << QList<int>{2, 9} << QStringList{"Finish", "Finish"};
    // The autocheckin switch is there for the extra fields, which need a check-in. No row expects
    // a step 1.
    QTest::newRow("everything: steps 0 and 2 to 9 in order")
        << QStringList{"photo", "signature", "fingerprint", "hostlookup", "agreement", "extra", "autocheckin"}
        << QStringList{QStringLiteral("activation")} << false << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}
        << QStringList{"Next >>", "Next >>", "Next >>", "Next >>", "Next >>", "Next >>", "Next >>", "Finish", "Finish"};
    // Step 4 is gone because the pad shows the agreement during the signature step. The form still
    // says "Next >>", since step 5 follows it.
    QTest::newRow("agreement on the display pad: no agreement step, but it still counts for Finish")
        << QStringList{"signature", "agreement"} << QStringList{"nophotostep", "padagreement"} << false
        << QList<int>{2, 5, 9} << QStringList{"Next >>", "Finish", "Finish"};
    // Same switches plus touch, which replaces the pad as the signature device. The pad's own
    // option is still set but no longer applies, so step 4 returns between the form and the
    // signature.
    QTest::newRow("agreement with the pad setting but the touch screen: the agreement step shows")
        << QStringList{"signature", "agreement"} << QStringList{"nophotostep", "touch", "padagreement"} << false
        << QList<int>{2, 4, 5, 9} << QStringList{"Next >>", "Next >>", "Finish", "Finish"};
    // Either way of checking in is enough for the extra fields: the button here, the automatic
    // check-in in the row with everything on.
    QTest::newRow("extra fields with the check-in button only")
        << QStringList{"extra", "checkinbutton"} << QStringList{QStringLiteral("nophotostep")} << false
        << QList<int>{2, 7, 9} << QStringList{"Next >>", "Finish", "Finish"};
    QTest::newRow("extra fields need a check-in: none offered")
        << QStringList{"extra"} << QStringList{QStringLiteral("nophotostep")} << false << QList<int>{2, 9}
        << QStringList{"Finish", "Finish"};
    // Automatic check-in is on, but tracking check-outs overrides it, so step 7 is left out just
    // as if no check-in were offered.
    QTest::newRow("edition tracking check-outs: no check-in, so no extra fields")
        << QStringList{"extra", "autocheckin"} << QStringList{QStringLiteral("nophotostep")} << true
        << QList<int>{2, 9} << QStringList{"Finish", "Finish"};
}

// Builds the settings from the keywords, walks forward to the end, then walks back from the
// summary. Both directions must agree, so a rule that holds in only one of them is caught.
void tst_RegistrationSteps::stepTable()
{
    QFETCH(QStringList, cardSource);
    QFETCH(QStringList, workstation);
    QFETCH(bool, checkOutTracking);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, captions);

    clsAdminResCardSource cs;
    auto& o = cs.getTrackOptions();
    // Every switch is set in every row, on or off, so the expected steps don't depend on the
    // defaults of the options.
    o.setCapturePhoto(cardSource.contains(QStringLiteral("photo")));
    o.setCaptureSignature(cardSource.contains(QStringLiteral("signature")));
    o.setScanFingerprint(cardSource.contains(QStringLiteral("fingerprint")));
    o.setManualUpdateOnCheckIn(cardSource.contains(QStringLiteral("extra")));
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(cardSource.contains(QStringLiteral("autocheckin")));
    o.getRegistrationAdvancedOptions().setShowCheckInButton(cardSource.contains(QStringLiteral("checkinbutton")));
    cs.getHostLookupSettings()->setEnableRegistrationHostLookup(cardSource.contains(QStringLiteral("hostlookup")));
    clsOptionsNDA nda;
    nda.setShowNDA(cardSource.contains(QStringLiteral("agreement")));
    // The agreement options are not set on the card source directly. They are written out as text
    // and kept under this key, so the test also covers reading them back.
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());

    clsWorkstationProfile profile;
    profile.getTaskRegistration().setEnableStepPhotoCapture(!workstation.contains(QStringLiteral("nophotostep")));
    profile.getTaskRegistration().setEnableStepSignatureCapture(!workstation.contains(QStringLiteral("nosignaturestep")));
    // Fixed for all rows, together with a named reader, so that only the card source's fingerprint
    // switch decides about that step.
    profile.getTaskRegistration().setEnableStepFingerprintCapture(true);
    profile.getDeviceOptions().setFingerprintReaderDeviceName(modCaptureImage::topazRFScannerName());
    if (workstation.contains(QStringLiteral("padagreement"))) {
        profile.getDeviceOptions().setSignaturePadDeviceName(QString::fromLatin1(kTopazSignaturePad));
        profile.getDeviceOptions().GetSignaturePadOptions().setDisplayNDAOnPad(true);
    }
    // Has to come after the pad block: with both keywords the later call wins and the touch screen
    // becomes the device, while the pad option set above remains.
    if (workstation.contains(QStringLiteral("touch")))
        profile.getDeviceOptions().setSignaturePadDeviceName(QString::fromLatin1(kTouchScreenSignature));

    const StepInputs in = readStepInputs(&cs, &profile, checkOutTracking, false, decideSignatureDevice(&cs, &profile),
                                         decideFingerprintDevice(&cs, &profile), workstation.contains(QStringLiteral("activation")));
    QList<int> walked;
    QStringList shown;
    // Starting from -1 yields the first step of the task, and kOutOfSteps ends the loop. The walk
    // includes the summary.
    for (int step = nextStep(-1, true, in); step != kOutOfSteps; step = nextStep(step, true, in)) {
        walked << step;
        shown << getNextButtonCaption(step, in);
    }
    QCOMPARE(walked, steps);
    QCOMPARE(shown, captions);
    // The first step is also available by a separate function, which must agree with the walk: 0
    // with activation, otherwise 2 in these rows.
    QCOMPARE(getFirstFrameOfTask(in), steps.first());
    // Back from the last data step walks the same steps in reverse and leaves from the first.
    QList<int> back;
    // Steps come in falling order and are put in front, so the list ends up rising and can be
    // compared directly. For {2, 3, 9} the walk gives 3, then 2, and the list reads {2, 3}.
    for (int step = nextStep(rsSummary, false, in); step != kOutOfSteps; step = nextStep(step, false, in))
        back.prepend(step);
    // The walk starts at the summary and doesn't report it, so the last expected step is cut off.
    QCOMPARE(back, steps.mid(0, steps.size() - 1));
}

// A check is written as mode:answer, with ":changed" added when the last name is altered before
// it. The asked and blocked lists need one entry for each check.
void tst_RegistrationSteps::watchListMemory_data()
{
    // Each row: a sequence of checks "relaxed|strict" with the service's answer, and whether the
    // service was asked each time; then whether the allowance reaches the save.
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QList<bool>>("asked");
    QTest::addColumn<QList<bool>>("blocked");
    QTest::addColumn<bool>("allowedAtSave");
    // The override comments of all checks in one list. A check that is spared adds none, so an
    // allowance given once is not recorded a second time.
    QTest::addColumn<QStringList>("comments");
    QTest::newRow("clear at the form: the save is spared")
        << QStringList{"strict:clear", "strict:clear"} << QList<bool>{true, false} << QList<bool>{false, false}
        << false << QStringList{};
    // A relaxed answer doesn't stand in for a strict one, so the second check asks again. Its own
    // strict answer then spares the third.
    QTest::newRow("relaxed at the scan never spares the strict form check")
        << QStringList{"relaxed:clear", "strict:clear", "strict:clear"} << QList<bool>{true, true, false}
        << QList<bool>{false, false, false} << false << QStringList{};
    QTest::newRow("strict at the form spares a relaxed later check")
        << QStringList{"strict:clear", "relaxed:clear"} << QList<bool>{true, false} << QList<bool>{false, false}
        << false << QStringList{};
    // Continuing past an error lets the registration go on but gives no answer worth remembering,
    // hence the second call. The comment is written by the first check only.
    QTest::newRow("an error continued past is checked again at the save")
        << QStringList{"strict:error-continue", "strict:clear"} << QList<bool>{true, true} << QList<bool>{false, false}
        << false << QStringList{clsRegistrationWatchList::commentContinued()};
    QTest::newRow("an error not continued blocks")
        << QStringList{"strict:error"} << QList<bool>{true} << QList<bool>{true} << false << QStringList{};
    // The second check is not asked, so its "clear" never comes into play and the earlier
    // allowance still stands at the save.
    QTest::newRow("allowed at the form reaches the save")
        << QStringList{"strict:allowed", "strict:clear"} << QList<bool>{true, false} << QList<bool>{false, false}
        << true << QStringList{clsRegistrationWatchList::commentAllowed()};
    // A refusal isn't remembered: the next check asks again, and its clear answer is enough to
    // unblock.
    QTest::newRow("refused blocks and is checked again")
        << QStringList{"strict:refused", "strict:clear"} << QList<bool>{true, true} << QList<bool>{true, false}
        << false << QStringList{};
    QTest::newRow("missing fields block")
        << QStringList{"strict:missing"} << QList<bool>{true} << QList<bool>{true} << false << QStringList{};
    // Both checks are strict and clear, as in the first row, but the altered last name makes the
    // earlier answer worthless.
    QTest::newRow("a changed value is checked again")
        << QStringList{"strict:clear", "strict:clear:changed"} << QList<bool>{true, true} << QList<bool>{false, false}
        << false << QStringList{};
    QTest::newRow("no service installed: refused, never let through")
        << QStringList{"strict:none"} << QList<bool>{true} << QList<bool>{true} << false << QStringList{};
}

void tst_RegistrationSteps::watchListMemory()
{
    QFETCH(QStringList, checks);
    QFETCH(QList<bool>, asked);
    QFETCH(QList<bool>, blocked);
    QFETCH(bool, allowedAtSave);
    QFETCH(QStringList, comments);
    clsRegistrationWatchList memory;
    // The same form serves all checks of a row, so a changed value stays changed for the checks
    // after it.
    clsTokenValuePairList form{{QStringLiteral("First"), QStringLiteral("Ann")}, {QStringLiteral("Last"), QStringLiteral("O'Brien")}};
    QStringList written;
    for (int i = 0; i < checks.size(); ++i) {
        // The first two parts must be present. The third is optional and read with value(), which
        // gives an empty string when it is missing.
        const QStringList parts = checks[i].split(QLatin1Char(':'));
        if (parts.value(2) == QLatin1String("changed"))
            form.setValueForToken(QStringLiteral("Last"), QStringLiteral("Brien"));
        const QString answer = parts[1];
        bool called = false;
        // Stands in for the real service. It captures by reference, which holds because it is used
        // only within this pass of the loop, and it ignores its three arguments since the answer
        // comes from the row.
        WatchListCheck service = [&](bool, bool, bool) {
            called = true;
            WatchListResult r;
            // Names the fields the answer rests on. They include Last, the one that the changed
            // row alters.
            r.searchedFields = {QStringLiteral("First"), QStringLiteral("Last")};
            r.blocked = answer == QLatin1String("refused");
            r.allowedDespiteMatch = answer == QLatin1String("allowed");
            // Matches both "error" and "error-continue"; the next line tells them apart. The
            // answer "clear" sets none of the flags.
            r.checkError = answer.startsWith(QLatin1String("error"));
            r.continuedAfterError = answer == QLatin1String("error-continue");
            r.fieldsMissing = answer == QLatin1String("missing");
            return r;
        };
        // An empty function means that no service is installed.
        if (answer == QLatin1String("none"))
            service = nullptr;
        const auto out = memory.check(form, parts[0] == QLatin1String("relaxed"), true, true, service);
        // ran is also true when there is no service: that row expects true here although nothing
        // can be called. For this reason the comparison with called is skipped when service is
        // empty.
        QCOMPARE(out.ran, asked[i]);
        if (service)
            QCOMPARE(called, asked[i]);
        QCOMPARE(out.blocked, blocked[i]);
        // Blocking and writing a refusal row go together in every case of the table, including a
        // missing service and missing fields.
        QCOMPARE(out.refusalRow, blocked[i]);
        written << out.overrideComments;
    }
    // Read after the last check, which is the point at which the save would use it.
    QCOMPARE(memory.isAllowedDespiteMatch(), allowedAtSave);
    QCOMPARE(written, comments);
}

void tst_RegistrationSteps::summary_data()
{
    QTest::addColumn<bool>("saved");
    // Names at most one part that goes wrong, so each row shows the effect of a single failure.
    // Empty means that none does.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("seeAdministrator");
    // In milliseconds, as for Qt timers: 5000 when all went well, 10000 when a part failed or
    // nothing was saved, which leaves longer to read the bad news.
    QTest::addColumn<int>("interval");
    const QString done = QStringLiteral("- You have completed registration");
    QTest::newRow("all done") << true << "" << "Registration Successful"
                              << QStringList{done, "- Your badge has been printed", "- You have been checked in"} << false << 5000;
    // A failed part does not change the title, as the registration itself was saved. The badge
    // line is replaced in place, and the line after it stays.
    QTest::newRow("badge failed") << true << "badge" << "Registration Successful"
                                  << QStringList{done, "X Unable to print your badge at this time", "- You have been checked in"}
                                  << true << 10000;
    QTest::newRow("check-in failed") << true << "checkin" << "Registration Successful"
                                     << QStringList{done, "- Your badge has been printed", "X Unable to check in at this time"}
                                     << true << 10000;
    // Images, e-mail and the agreement file have no line of their own when they succeed. A failure
    // adds a fourth line after the usual three.
    QTest::newRow("images failed") << true << "images" << "Registration Successful"
                                   << QStringList{done, "- Your badge has been printed", "- You have been checked in",
                                                  "X Your photo, signature or fingerprint could not be saved"}
                                   << true << 10000;
    QTest::newRow("e-mail failed") << true << "mail" << "Registration Successful"
                                   << QStringList{done, "- Your badge has been printed", "- You have been checked in",
                                                  "X The registration e-mail could not be sent"}
                                   << true << 10000;
    QTest::newRow("agreement file failed") << true << "agreement-file" << "Registration Successful"
                                           << QStringList{done, "- Your badge has been printed", "- You have been checked in",
                                                          "X The signed NDA could not be saved to its file"}
                                           << true << 10000;
    // Nothing else is reported when the save failed: there are no lines, and seeAdministrator
    // stays false even though the longer interval applies.
    QTest::newRow("not saved") << false << "" << "Unable to Complete Registration" << QStringList{} << false << 10000;
}

void tst_RegistrationSteps::summary()
{
    QFETCH(bool, saved);
    QFETCH(QString, failing);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(bool, seeAdministrator);
    QFETCH(int, interval);
    clsRegistrationOutcome o;
    o.registrationSaved = saved;
    // The parts are filled in only after a successful save; in the unsaved row the outcome keeps
    // its defaults.
    if (saved) {
        // The second value tells whether the print worked.
        o.badgePrint = {true, failing != QLatin1String("badge")};
        o.checkIn = {true, failing != QLatin1String("checkin")};
        o.imagesFailed = failing == QLatin1String("images");
        o.notificationsFailed = failing == QLatin1String("mail");
        o.agreementFileFailed = failing == QLatin1String("agreement-file");
    }
    // The empty braces offer no buttons, so the summary may close by its timer.
    const auto s = o.buildSummary({});
    QCOMPARE(s.title, title);
    QStringList shown;
    // Puts the ok flag into the text, so that one list comparison covers wording, order and
    // success.
    for (const auto& l : s.lines)
        shown << (l.ok ? QStringLiteral("- ") : QStringLiteral("X ")) + l.text;
    QCOMPARE(shown, lines);
    QCOMPARE(s.seeAdministrator, seeAdministrator);
    QCOMPARE(s.timerInterval, interval);
    QVERIFY(s.timerEnabled);
    clsRegistrationOutcome::Buttons offered;
    offered.checkIn = true;
    // Offering a button turns the timer off, whatever the outcome, so the summary can't vanish
    // before the person has used it.
    QVERIFY(!o.buildSummary(offered).timerEnabled);
}

// Another edition enrols cardholders and prints cards: the summary says so.
void tst_RegistrationSteps::summaryInTheEditionsWords()
{
    modApp::getEditionFeatures()->initialize(pcCardyne);
    clsRegistrationOutcome o;
    o.registrationSaved = true;
    o.badgePrint = {true, false};
    // The rule's text is appended to the failure line, after "Violated Rules - ".
    o.printRuleMessage = QStringLiteral("Expired");
    clsRegistrationOutcome::Buttons offered;
    offered.showPrintOption = true;
    const auto saved = o.buildSummary(offered);
    // Only the saved flag changes. The print option is still offered, yet the refused summary must
    // not invite the person to print.
    o.registrationSaved = false;
    const auto refused = o.buildSummary(offered);
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the other edition's words to later tests. The two summaries are already built by then.
    modApp::getEditionFeatures()->initialize(pcRallyon);
    QCOMPARE(saved.title, QStringLiteral("Enrollment Successful"));
    QCOMPARE(saved.instructions, QStringLiteral("Thank you for registering! Click Print to print your card."));
    // Second line, after the one for the registration itself. value() gives an empty entry if the
    // list is shorter, so the test fails cleanly instead of running past the end.
    QCOMPARE(saved.lines.value(1).text, QStringLiteral("Unable to print your card at this time Violated Rules - Expired"));
    QCOMPARE(refused.title, QStringLiteral("Unable to Complete Enrollment"));
    QCOMPARE(refused.instructions,
             QStringLiteral("Sorry, enrollment cannot be completed at this time.\r\nPlease see reception for assistance."));
}

void tst_RegistrationSteps::summaryButtonStack_data()
{
    // Print's top 600; heights 375, 375, 375, 375; visible flags Print, Print NDA, Check In, Activate Badge.
    QTest::addColumn<QList<bool>>("visible");
    // A hidden button still gets a top but takes up no height, so the next one lands at the same
    // place. Only a visible one moves the position on, by its height of 375 and a gap of 90: 600 +
    // 375 + 90 = 1065.
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<int>("panelTop");
    QTest::newRow("none shown: all at Print's top, the panel 180 below")
        << QList<bool>{false, false, false, false} << QList<int>{600, 600, 600, 600} << 780;
    // The last button ends at 1995 + 375 = 2370, and 360 more gives the panel's 2730.
    QTest::newRow("all shown: 90 between, the panel 360 below the last")
        << QList<bool>{true, true, true, true} << QList<int>{600, 1065, 1530, 1995} << 2730;
    // Print NDA takes 600 because Print is hidden. Check In gets 1065 and, being hidden, leaves it
    // to Activate Badge, so the panel is at 1065 + 375 + 360 = 1800.
    QTest::newRow("Print and Check In hidden")
        << QList<bool>{false, true, false, true} << QList<int>{600, 600, 1065, 1065} << 1800;
    // The last button is hidden, so its height is not counted: 1530 + 180 = 1710.
    QTest::newRow("Activate Badge hidden: the panel 180 below its top")
        << QList<bool>{true, false, true, false} << QList<int>{600, 1065, 1065, 1530} << 1710;
}

void tst_RegistrationSteps::summaryButtonStack()
{
    QFETCH(QList<bool>, visible);
    QFETCH(QList<int>, tops);
    QFETCH(int, panelTop);
    // Both lists follow the order Print, Print NDA, Check In, Activate Badge, which must match the
    // order of the flags in the table.
    const SummaryStack stack =
        stackSummaryButtons(600, {375, 375, 375, 375}, {visible[0], visible[1], visible[2], visible[3]});
    QCOMPARE(QList<int>(stack.tops.begin(), stack.tops.end()), tops);
    QCOMPARE(stack.panelTop, panelTop);
}

// In the first case 6000.4 x 3000.6 is rounded to 6000 x 3001 before centring, and the top (6000 -
// 3001) / 2 = 1499.5 is cut to 1499. In the last case the form starts at 720 + 180 = 900, which
// leaves 6000 - 900 = 5100 of height.
void tst_RegistrationSteps::frameLayout()
{
    // Centred at the designed size, rounded first; a small screen puts the frame above and left.
    QCOMPARE(centredFrame(QSize(9000, 6000), QSizeF(6000.4, 3000.6)), QRect(1500, 1499, 6000, 3001));
    // Negative positions are kept: (3000 - 6000) / 2 = -1500 and (2000 - 3000) / 2 = -500, so the
    // frame overhangs equally on opposite sides.
    QCOMPARE(centredFrame(QSize(3000, 2000), QSizeF(6000, 3000)), QRect(-1500, -500, 6000, 3000));
    // The summary never leaves the screen's top-left corner.
    QCOMPARE(summaryFrame(QSize(3000, 2000), QSize(6000, 3000)), QRect(0, 0, 6000, 3000));
    // With room to spare the summary is centred like the other frames: (9000 - 6000) / 2 and (6000
    // - 3000) / 2 are both 1500. The limit at 0 matters only on a small screen.
    QCOMPARE(summaryFrame(QSize(9000, 6000), QSize(6000, 3000)), QRect(1500, 1500, 6000, 3000));
    // The form: 180 below its instructions, down to the frame's bottom.
    QCOMPARE(formArea(QSize(9000, 6000), 720), QRect(0, 900, 9000, 5100));
}

// Creates a QCoreApplication only, so these tests run without a display. Code that builds a widget
// can't be tested here.
QTEST_GUILESS_MAIN(tst_RegistrationSteps)
#include "tst_registrationsteps.moc"
