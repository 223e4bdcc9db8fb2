#pragma once

#include <QList>
#include <QString>

// What the completion of one registration did, and the summary that tells the visitor. Every
// action that ran is listed with its result; the steps the summary of old kept quiet about (the
// captured images, the automatic updates, the e-mails, the agreement's file) show a line when they
// failed.
class clsRegistrationOutcome
{
public:
    struct Action
    {
        bool attempted = false;
        bool succeeded = false;
    };
    struct Line
    {
        QString text;
        bool ok = true;
    };
    struct Summary
    {
        QString title;
        bool titleOk = false;
        QString instructions;
        QList<Line> lines;
        bool seeAdministrator = false;
        bool timerEnabled = false;
        int timerInterval = 0;
    };
    // The buttons the options offer, which keep the summary waiting for the visitor.
    struct Buttons
    {
        bool print = false;
        bool printNDA = false;
        bool checkIn = false;
        bool activate = false;
        bool showPrintOption = false;
    };

    bool registrationSaved = false;
    Action badgePrint;
    Action agreementPrint;
    Action checkIn;
    Action activation;
    // Silent steps: true when they ran and failed.
    bool imagesFailed = false;
    bool autoUpdatesFailed = false;
    bool notificationsFailed = false;
    bool agreementFileFailed = false;
    QString printRuleMessage;

    void reset() { *this = clsRegistrationOutcome(); }
    bool anyActionAttempted() const
    {
        return badgePrint.attempted || agreementPrint.attempted || checkIn.attempted || activation.attempted;
    }
    Summary buildSummary(const Buttons& buttons) const;
};
