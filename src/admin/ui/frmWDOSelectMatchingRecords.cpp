/*
 * Shows the records of a caller's session one by one and turns the button pressed into an answer.
 * install() registers a function that creates the dialog, calls InitializeDialog, runs it and
 * copies its result fields into a modMatchingRecords::Answer. InitializeDialog must come before
 * exec(), as it supplies the session, the button texts and the record count. Navigation goes
 * through wDBNavigator1_currentItemChanged, which checks the position, and showRecord, which
 * brings the display, label and arrows in line with m_current.
 */
#include "admin/ui/frmWDOSelectMatchingRecords.h"

#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wRecordData.h"
#include "platform/recordset/AdoField.h"
#include "platform/recordset/AdoRecordset.h"
#include "text/modL10.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmWDOSelectMatchingRecords::frmWDOSelectMatchingRecords(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWDOSelectMatchingRecords"));
    // At 15 twips to the pixel, 8880 / 15 = 592 and 5970 / 15 = 398.
    setMinimumSize(592, 398);   // 8880 by 5970 twips
    auto* layout = new QVBoxLayout(this);
    lblWarningTitle = new QLabel(this);
    QFont bold = lblWarningTitle->font();
    bold.setBold(true);
    lblWarningTitle->setFont(bold);
    lblWarning = new QLabel(this);
    lblWarning->setWordWrap(true);
    layout->addWidget(lblWarningTitle);
    layout->addWidget(lblWarning);
    fraNavigator = new QWidget(this);
    auto* nav = new QHBoxLayout(fraNavigator);
    cmdPrevious = new QPushButton(QStringLiteral("<"), fraNavigator);
    cmdNext = new QPushButton(QStringLiteral(">"), fraNavigator);
    lblPosition = new QLabel(fraNavigator);
    nav->addWidget(cmdPrevious);
    nav->addWidget(lblPosition);
    nav->addWidget(cmdNext);
    nav->addStretch(1);
    layout->addWidget(fraNavigator);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    wRecordData1 = new wRecordData(scroll);
    wRecordData1->setObjectName(QStringLiteral("wRecordData1"));
    scroll->setWidget(wRecordData1);
    layout->addWidget(scroll, 1);
    // The record display reads the matching records' session, which the caller owns.
    connect(wRecordData1, &wRecordData::eveGetWDOSession, this, [this](std::shared_ptr<clsWDOSession>& session) {
        // The empty deleter makes this a borrowed pointer: without it, the last copy to go would
        // delete the caller's session. The session must therefore outlive every use the display
        // makes of it.
        session = std::shared_ptr<clsWDOSession>(m_session, [](clsWDOSession*) {});
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdAllowPerson = new QPushButton(this);
    cmdDeny = new QPushButton(this);
    cmdMerge = new QPushButton(this);
    buttons->addWidget(cmdAllowPerson);
    buttons->addWidget(cmdDeny);
    buttons->addWidget(cmdMerge);
    layout->addLayout(buttons);
    connect(cmdAllowPerson, &QPushButton::clicked, this, &frmWDOSelectMatchingRecords::cmdAllowPerson_Click);
    connect(cmdDeny, &QPushButton::clicked, this, &frmWDOSelectMatchingRecords::cmdDeny_Click);
    connect(cmdMerge, &QPushButton::clicked, this, &frmWDOSelectMatchingRecords::cmdMerge_Click);
    // The arrows pass on the neighbouring position unchecked, since the slot itself drops
    // positions outside the list.
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { wDBNavigator1_currentItemChanged(m_current - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { wDBNavigator1_currentItemChanged(m_current + 1); });
}

// Sets texts and counters for one style. A null session leaves the dialog as it was built, with
// blank decision buttons.
void frmWDOSelectMatchingRecords::InitializeDialog(clsWDOSession* session, int style)
{
    if (!session)
        return;
    m_session = session;
    // Every style other than msWatchList is treated as a duplicate match.
    const bool watchList = style == modMatchingRecords::msWatchList;
    setWindowTitle(watchList ? t("Watch List Match") : t("Duplicate Record Match"));
    lblWarningTitle->setText(watchList ? t("Person appears to be on the watch list")
                                       : t("A potential duplicate record has been found"));
    lblWarning->setText(watchList ? t("One or more watch list matches were found for this person. Please review the results "
                                      "and click on 'Allow' or 'Deny'.")
                                  : t("A similar record already exists. You may choose to use the existing record, merge the "
                                      "records, overwriting the old record data with the new data, or create a new record."));
    cmdAllowPerson->setText(watchList ? t("Allow") : t("Add New Record"));
    cmdDeny->setText(watchList ? t("Deny") : t("Use Existing Record"));
    cmdMerge->setText(watchList ? QString() : t("Merge Records"));
    cmdMerge->setVisible(!watchList);
    clsWDORecordset* rs = session->getRecordset().get();
    // Without a recordset the count is 0 and the position 1, which disables both arrows in
    // showRecord.
    m_count = rs ? rs->getRecordCount() : 0;
    // Starts at the record the session stands on; a position below 1 is raised to 1, as positions
    // here count from 1.
    m_current = rs ? std::max(1, rs->getAbsolutePosition()) : 1;
    // The flag is kept apart from the widget because a child's isVisible() stays false until the
    // dialog itself is shown.
    m_navigatorShown = m_count >= 2;
    fraNavigator->setVisible(m_navigatorShown);
    showRecord();
}

void frmWDOSelectMatchingRecords::showRecord()
{
    if (!m_session)
        return;
    // The display is switched to view mode before it gets a position, and only if it is not in
    // that mode yet.
    if (wRecordData1->getRecordAction() != wRecordData::raView)
        wRecordData1->initializeControl(wRecordData::raView);
    wRecordData1->setCurrentRecordPosition(m_current);
    lblPosition->setText(modL10::translate(QStringLiteral("Record <ST> of <ST>"), {m_current, m_count}));
    // With 3 matches, position 1 disables Previous, 2 enables both arrows and 3 disables Next.
    cmdPrevious->setEnabled(m_current > 1);
    cmdNext->setEnabled(m_current < m_count);
}

void frmWDOSelectMatchingRecords::wDBNavigator1_currentItemChanged(int position)
{
    // With 3 matches, 0 and 4 are ignored and the shown record stays.
    if (position < 1 || position > m_count)
        return;
    m_current = position;
    showRecord();
}

void frmWDOSelectMatchingRecords::cmdAllowPerson_Click()
{
    // Leaves m_position at 0, so the answer names no existing record.
    m_allowed = true;
    hide();
    accept();
}

void frmWDOSelectMatchingRecords::cmdDeny_Click()
{
    // In the duplicate style this button reads "Use Existing Record", so the caller needs the
    // position of the record on screen as well as the refusal.
    m_allowed = false;
    m_position = m_current;
    hide();
    accept();
}

void frmWDOSelectMatchingRecords::cmdMerge_Click()
{
    // m_allowed stays false here, so only the merge flag tells this answer from cmdDeny_Click.
    m_merge = true;
    m_position = m_current;
    hide();
    accept();
}

void frmWDOSelectMatchingRecords::install()
{
    modMatchingRecords::setShower([](clsWDOSession& session, int style) {
        frmWDOSelectMatchingRecords dialog(QApplication::activeWindow());
        dialog.InitializeDialog(&session, style);
        // The result of exec() is not needed: if the dialog is closed without a decision, the
        // fields keep their defaults, which mean not allowed, no merge and position 0.
        dialog.exec();
        modMatchingRecords::Answer answer;
        answer.personAllowed = dialog.getIsPersonAllowed();
        answer.mergeRecords = dialog.getMergeRecords();
        answer.selectedPosition = dialog.getSelectedRecordPosition();
        return answer;
    });
}
