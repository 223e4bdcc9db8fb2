#pragma once

#include "print/clsPrintRuleVerifier.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Validating Print Rules For Selected Records": checks the print selection record by record,
// lists the records that break a print rule with the rules they break, and lets the user print
// the others (Ok) or give up (Cancel). When every record passes it closes by itself.
class frmPrintRuleVerify : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintRuleVerify(QWidget* parent = nullptr);

    void InitializeDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField);
    QList<QVariant> getFailedPrintIDs() const { return m_verifier.getFailedPrintIDs(); }
    bool getProceedWithPrint() const { return m_verifier.getProceedWithPrint(); }

    QLabel* lblDescription = nullptr;
    QGroupBox* fraStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblviolatedRules = nullptr;
    QTableWidget* msgUnprintableRecords = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private slots:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    void prepareGrid();
    void addRefusal(const clsPrintRuleVerifier::Refusal& refusal);

    clsPrintRuleVerifier m_verifier;
    bool m_activated = false;
};
