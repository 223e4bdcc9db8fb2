#pragma once

#include "reports/modReportEmail.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The recipients, subject and message of a report sent by e-mail; the report's rows follow the
// message. Send needs valid recipients.
class frmEmailReport : public QDialog
{
    Q_OBJECT
public:
    explicit frmEmailReport(QWidget* parent = nullptr);
    void InitializeDialog(const modReportEmail::Request& request);
    modReportEmail::Request getRequest() const;
    bool GetExitStatus() const { return m_exitStatus; }

    QLineEdit* txtTo = nullptr;
    QLineEdit* txtCc = nullptr;
    QLineEdit* txtSubject = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QPushButton* cmdSend = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdSend_Click();
    bool m_exitStatus = false;
};
