#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class clsPrintability;
class clsWDOSession;
class wPrintability;

// The printability of a layer (or object) in a dialog of its own.
class frmPrintability : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintability(QWidget* parent = nullptr);

    // A title that is not blank becomes the caption; the noun names what the options apply to.
    void initializePrintability(const QString& title, const QString& noun, clsWDOSession* session,
                                const clsPrintability* printability);
    bool GetExitStatus() const { return m_exitStatus; }
    clsPrintability* getPrintability() const;

    wPrintability* wPrintability1 = nullptr;
    QFrame* fraSeparator = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool m_exitStatus = false;
};
