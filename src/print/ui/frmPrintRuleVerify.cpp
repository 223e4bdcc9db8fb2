/*
 * Runs the print rule check behind a modal-style window and turns its outcome into a hidden or a
 * waiting dialog. The constructor builds the controls and hooks three callbacks into m_verifier,
 * which holds the state of the run. InitializeDialog must come before the first show, because
 * showing the dialog queues Form_Activate, and that starts the check. During the run the verifier
 * reports progress and refusals back through the callbacks, and events let through can bring in a
 * Cancel. Afterwards the dialog hides itself if the verifier is closed, or enables Ok and waits
 * for the user.
 */
#include "print/ui/frmPrintRuleVerify.h"

#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column 0 of the list is 1500 twips wide.
constexpr int kRecordColumnWidth = 1500 / 15;
} // namespace

frmPrintRuleVerify::frmPrintRuleVerify(QWidget* parent)
    : QDialog(parent)
{
    // cmdHelp_Click looks up the help topic by this object name, so renaming it changes which
    // topic is asked for.
    setObjectName(QStringLiteral("frmPrintRuleVerify"));
    setWindowTitle(QStringLiteral("Validating Print Rules For Selected Records"));
    auto* layout = new QVBoxLayout(this);
    lblDescription = new QLabel(QStringLiteral("The selected records are being checked for print eligibility. "
                                               "The process may take a few moments to complete."),
                                this);
    lblDescription->setWordWrap(true);
    fraStatus = new QGroupBox(QStringLiteral("Status"), this);
    auto* status = new QVBoxLayout(fraStatus);
    lblStatus = new QLabel(fraStatus);
    lblStatus->setProperty("tag", QStringLiteral("DNT"));
    status->addWidget(lblStatus);
    lblviolatedRules = new QLabel(
        QStringLiteral("The records shown below cannot be printed as they violate one or more print rules. Click "
                       "Ok to print the remaining valid records or click Cancel to cancel the print job."),
        this);
    lblviolatedRules->setWordWrap(true);
    msgUnprintableRecords = new QTableWidget(this);
    msgUnprintableRecords->setObjectName(QStringLiteral("msgUnprintableRecords"));
    msgUnprintableRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgUnprintableRecords->verticalHeader()->hide();
    msgUnprintableRecords->setMinimumSize(420, 180);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Ok stays disabled until Form_Activate sees the run end with the verifier still open, so a
    // half-finished check cannot be confirmed.
    cmdOK->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addWidget(lblDescription);
    layout->addWidget(fraStatus);
    layout->addWidget(lblviolatedRules);
    layout->addWidget(msgUnprintableRecords, 1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintRuleVerify::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintRuleVerify::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintRuleVerify::cmdHelp_Click);
    modL10::localizeForm(this);

    // The values go in the order of the <ST> marks: current 3 and total 12 are meant to read
    // "Record 3 of 12".
    m_verifier.onStatus = [this](int current, int total) {
        lblStatus->setText(modL10::translate(QStringLiteral("Record <ST> of <ST>"), {current, total}));
        // The check keeps the event loop from running normally, so the label is painted at once
        // instead of at the next paint event.
        lblStatus->repaint();
    };
    m_verifier.onRefused = [this](const clsPrintRuleVerifier::Refusal& refusal) { addRefusal(refusal); };
    // Lets clicks and paints through in the middle of a run. A handler such as cmdCancel_Click can
    // therefore execute while m_verifier.run() is still on the stack.
    m_verifier.letEventsRun = [] { QApplication::processEvents(); };
}

void frmPrintRuleVerify::InitializeDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField)
{
    // The verifier is given the document even when it is null; only the grid setup depends on
    // having one.
    m_verifier.initialize(document, uniqueIdField);
    if (document)
        prepareGrid();
}

void frmPrintRuleVerify::prepareGrid()
{
    msgUnprintableRecords->setColumnCount(2);
    // Drops rows left from an earlier call, so the list starts empty for each document.
    msgUnprintableRecords->setRowCount(0);
    msgUnprintableRecords->setHorizontalHeaderLabels(
        {modL10::translate(QStringLiteral("Record Number")), modL10::translate(QStringLiteral("Violated Rules"))});
    msgUnprintableRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgUnprintableRecords->setColumnWidth(0, kRecordColumnWidth);
    msgUnprintableRecords->horizontalHeader()->setStretchLastSection(true);
}

void frmPrintRuleVerify::addRefusal(const clsPrintRuleVerifier::Refusal& refusal)
{
    // The count before the insert is the index of the new last row: with 3 rows present, the
    // refusal goes into row 3.
    const int row = msgUnprintableRecords->rowCount();
    msgUnprintableRecords->insertRow(row);
    // The table takes ownership of both items.
    msgUnprintableRecords->setItem(row, 0, new QTableWidgetItem(QString::number(refusal.position)));
    msgUnprintableRecords->setItem(row, 1, new QTableWidgetItem(refusal.violatedRules));
    msgUnprintableRecords->repaint();
}

void frmPrintRuleVerify::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so the show event finishes first and the check starts from the event loop instead of
    // inside show().
    QMetaObject::invokeMethod(this, &frmPrintRuleVerify::Form_Activate, Qt::QueuedConnection);
}

void frmPrintRuleVerify::Form_Activate()
{
    // Each show queues this slot, but the check runs once per dialog object. The flag is set
    // before run() because events processed during the run could deliver a second queued call.
    if (m_activated)
        return;
    m_activated = true;
    m_verifier.run();
    // Covers a verifier closed during the run, for instance by Cancel; nothing is left to ask the
    // user.
    if (m_verifier.isClosed()) {
        hide();
        return;
    }
    lblStatus->setText(modL10::translate(QStringLiteral("Completed")));
    lblDescription->setEnabled(false);
    fraStatus->setEnabled(false);
    lblStatus->setEnabled(false);
    cmdOK->setEnabled(true);
}

void frmPrintRuleVerify::cmdOK_Click()
{
    // Told to the verifier before hiding, since hide() ends exec() and the caller may then read
    // getProceedWithPrint().
    m_verifier.confirm();
    hide();
}

void frmPrintRuleVerify::cmdCancel_Click()
{
    m_verifier.cancel();
    // If the verifier is not yet closed after cancel(), the window stays up; Form_Activate tests
    // isClosed() again once run() returns.
    if (m_verifier.isClosed())
        hide();
}

// Escape and the window's close button arrive here. The base version would hide the dialog without
// telling the verifier.
void frmPrintRuleVerify::reject() { cmdCancel_Click(); }

void frmPrintRuleVerify::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                    modMiscUtilities::kHelpContext);
}
