#pragma once

#include "admin/clsEmailNotification.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsAdminResCardSource;
class wCompositeText;

// One notification e-mail of a card source: recipients, subject, body, send condition and, for a
// calendar invitation, the record columns of the appointment. The dialog edits its own copy; the
// launcher copies it back only after a valid OK.
class frmEmailNotification : public QDialog
{
    Q_OBJECT
public:
    // E-mail types.
    enum EmailType : int { etCheckIn = 0, etCheckOut = 1, etAbsent = 2, etTardy = 3, etRegistration = 4 };

    explicit frmEmailNotification(QWidget* parent = nullptr);
    ~frmEmailNotification() override;

    void InitializeDialog(const clsAdminResCardSource* cardSource, const clsEmailNotification* notification,
                          int emailType, bool forCalendar);
    bool GetExitStatus() const { return m_exitStatus; }
    // Writes the controls into the dialog's notification and returns it.
    clsEmailNotification& getEmailNotification();

    static bool showEmailNotificationDialog(const clsAdminResCardSource* cardSource, clsEmailNotification& notification,
                                            int emailType, bool forCalendar);

    QLabel* lblInstructions = nullptr;
    QLabel* lblSendEmailToHost = nullptr;
    QLabel* lblHostEmailField = nullptr;
    QComboBox* cboHostEmail = nullptr;
    QLineEdit* txtOtherEmailAddresses = nullptr;
    QLabel* lblEmailRecipientsExample = nullptr;
    QGroupBox* fraCcBcc = nullptr;
    QLineEdit* txtCcEmailAddresses = nullptr;
    QLineEdit* txtBccEmailAddresses = nullptr;
    QGroupBox* fraCalendarSettings = nullptr;
    QComboBox* cmbStartDateField = nullptr;
    QComboBox* cmbEndDateTimeField = nullptr;
    QComboBox* cmbLocation = nullptr;
    QCheckBox* chkCheckEmailCondition = nullptr;
    QPushButton* cmdEmailCondtition = nullptr;
    QLineEdit* txtEmailSubject = nullptr;
    wCompositeText* wCompositeText1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    bool isInputValid();

private:
    void cmdEmailCondtition_Click();

    const clsAdminResCardSource* m_cardSource = nullptr;
    clsEmailNotification m_notification;
    bool m_exitStatus = false;
};
