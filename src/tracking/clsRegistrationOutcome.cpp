/*
 * Turns the recorded results of a registration into the lines, title and timer of the closing
 * summary. The caller fills in the flags and actions first; buildSummary only reads them. A local
 * allOk starts from the saved flag and is pulled down by each failure, and it finally decides
 * whether the visitor is sent to the administrator and how long the summary stays.
 */
#include "tracking/clsRegistrationOutcome.h"

#include "text/modL10.h"
#include "text/modProductCaption.h"

clsRegistrationOutcome::Summary clsRegistrationOutcome::buildSummary(const Buttons& buttons) const
{
    using modL10::translate;
    Summary s;
    s.titleOk = registrationSaved;
    // The edition's own words: its enrolment word and card noun.
    s.title = modProductCaption::captionEnrollmentResultTitle(registrationSaved);
    s.instructions = modProductCaption::captionEnrollmentResultDetails(registrationSaved, buttons.showPrintOption, true);
    bool allOk = registrationSaved;
    const bool silentFailure = imagesFailed || autoUpdatesFailed || notificationsFailed || agreementFileFailed;
    // The lines appear only if something beyond the saving ran or failed. If the registration was
    // not saved, the title and instructions alone tell it, and seeAdministrator keeps its default
    // of false.
    if (registrationSaved && (anyActionAttempted() || silentFailure)) {
        s.lines << Line{translate(QStringLiteral("You have completed registration")), true};
        // Adds one line for an action that ran and skips the others. With a failed badge print and
        // a successful check-in, the summary gets the completion line, one bad and one good line,
        // and allOk ends false.
        auto add = [&](const Action& a, const QString& good, const QString& bad) {
            if (!a.attempted)
                return;
            s.lines << Line{a.succeeded ? good : bad, a.succeeded};
            allOk = allOk && a.succeeded;
        };
        // The text is translated with its {card} placeholder still in it, and the noun is filled
        // in afterwards.
        const auto cardText = [](const char* text) {
            return modProductCaption::fillEditionNouns(translate(QString::fromLatin1(text)));
        };
        QString badgeFailure = cardText("Unable to print your {card} at this time");
        if (!printRuleMessage.isEmpty())
            badgeFailure += QLatin1Char(' ') + modProductCaption::captionViolatedRules() + QStringLiteral(" - ") + printRuleMessage;
        add(badgePrint, cardText("Your {card} has been printed"), badgeFailure);
        add(agreementPrint, translate(QStringLiteral("The NDA has been printed")),
            translate(QStringLiteral("Unable to print the NDA at this time")));
        add(checkIn, translate(QStringLiteral("You have been checked in")),
            translate(QStringLiteral("Unable to check in at this time")));
        add(activation, translate(QStringLiteral("Your card has been activated")),
            translate(QStringLiteral("Your card has not been activated")));
        const auto silent = [&](bool failed, const QString& text) {
            if (failed) {
                s.lines << Line{text, false};
                allOk = false;
            }
        };
        silent(imagesFailed, translate(QStringLiteral("Your photo, signature or fingerprint could not be saved")));
        silent(autoUpdatesFailed, translate(QStringLiteral("The automatic field updates could not be applied")));
        silent(notificationsFailed, translate(QStringLiteral("The registration e-mail could not be sent")));
        silent(agreementFileFailed, translate(QStringLiteral("The signed NDA could not be saved to its file")));
        s.seeAdministrator = !allOk;
    }
    // The timer runs only if none of these four buttons waits for a press; showPrintOption has no
    // part in it.
    s.timerEnabled = !buttons.print && !buttons.checkIn && !buttons.printNDA && !buttons.activate;
    s.timerInterval = allOk ? 5000 : 10000;
    return s;
}
