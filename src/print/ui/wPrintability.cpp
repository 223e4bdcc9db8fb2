/*
 * Shows one clsPrintability as three radio buttons and two check boxes and writes each choice of
 * the user straight into a private copy. initializePrintability copies the source in and sets the
 * widgets; from then on the click handlers keep the copy current, so the owner can read it without
 * a separate collecting step. The condition itself is edited in a dialog that needs the session
 * stored by initializePrintability. m_busy makes the handlers return early while code is setting
 * the widgets.
 */
#include "print/ui/wPrintability.h"

#include "data/query/clsWDOFilter.h"
#include "base/modDialogs.h"
#include "platform/recordset/clsEventLock.h"
#include "objects/clsPrintability.h"
#include "text/modL10.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// 4050 by 2370 twips at the screen's 15 twips per pixel.
constexpr int kWidth = 270;
constexpr int kHeight = 158;
} // namespace

wPrintability::wPrintability(QWidget* parent) : QWidget(parent), m_printability(std::make_unique<clsPrintability>())
{
    setObjectName(QStringLiteral("wPrintability"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10); // 150 twips between the frames

    fraPrintCondition = new QGroupBox(QStringLiteral("Print Condition"), this);
    fraPrintCondition->setObjectName(QStringLiteral("fraPrintCondition"));
    auto* condition = new QVBoxLayout(fraPrintCondition);
    optAlwaysPrint = new QRadioButton(fraPrintCondition);
    optAlwaysPrint->setObjectName(QStringLiteral("optAlwaysPrint"));
    optDoNotPrint = new QRadioButton(fraPrintCondition);
    optDoNotPrint->setObjectName(QStringLiteral("optDoNotPrint"));
    optPrintConditionally = new QRadioButton(fraPrintCondition);
    optPrintConditionally->setObjectName(QStringLiteral("optPrintConditionally"));
    cmdPrintCondition = new QPushButton(QStringLiteral("Cond&ition"), fraPrintCondition);
    cmdPrintCondition->setObjectName(QStringLiteral("cmdPrintCondition"));
    condition->addWidget(optAlwaysPrint);
    condition->addWidget(optDoNotPrint);
    auto* conditional = new QHBoxLayout;
    conditional->addWidget(optPrintConditionally);
    conditional->addWidget(cmdPrintCondition);
    condition->addLayout(conditional);
    layout->addWidget(fraPrintCondition);

    fraPrintPanel = new QGroupBox(QStringLiteral("Print Panel"), this);
    fraPrintPanel->setObjectName(QStringLiteral("fraPrintPanel"));
    auto* panel = new QVBoxLayout(fraPrintPanel);
    chkPrintInKPanel = new QCheckBox(QStringLiteral("Print in &black (K) panel"), fraPrintPanel);
    chkPrintInKPanel->setObjectName(QStringLiteral("chkPrintInKPanel"));
    chkPrintInUVPanel = new QCheckBox(QStringLiteral("Print in &ultraviolet (UV) panel"), fraPrintPanel);
    chkPrintInUVPanel->setObjectName(QStringLiteral("chkPrintInUVPanel"));
    panel->addWidget(chkPrintInKPanel);
    panel->addWidget(chkPrintInUVPanel);
    layout->addWidget(fraPrintPanel);

    // clicked follows a user action and not setChecked, so filling the widgets from code does not
    // write back into m_printability; toggled would fire in both cases.
    connect(optAlwaysPrint, &QRadioButton::clicked, this, &wPrintability::optAlwaysPrint_Click);
    connect(optDoNotPrint, &QRadioButton::clicked, this, &wPrintability::optDoNotPrint_Click);
    connect(optPrintConditionally, &QRadioButton::clicked, this, &wPrintability::optPrintConditionally_Click);
    connect(chkPrintInKPanel, &QCheckBox::clicked, this, &wPrintability::chkPrintInKPanel_Click);
    connect(chkPrintInUVPanel, &QCheckBox::clicked, this, &wPrintability::chkPrintInUVPanel_Click);
    connect(cmdPrintCondition, &QPushButton::clicked, this, &wPrintability::cmdPrintCondition_Click);
    // The three options are created without text and get it here, so they have a caption even if
    // the owner sets no noun.
    setAppliesToCaption(modL10::translate(QStringLiteral("object")));
}

wPrintability::~wPrintability() = default;

QList<QWidget*> wPrintability::getControls() const
{
    return {fraPrintCondition, optAlwaysPrint, optDoNotPrint, optPrintConditionally, cmdPrintCondition,
            fraPrintPanel, chkPrintInKPanel, chkPrintInUVPanel};
}

// The access keys W, H and S must stay distinct from I, B and U on the button and the check boxes.
void wPrintability::setAppliesToCaption(const QString& noun)
{
    optAlwaysPrint->setText(modL10::translate(QStringLiteral("Al&ways print this <ST>"), {noun}));
    optDoNotPrint->setText(modL10::translate(QStringLiteral("Do not print t&his <ST>"), {noun}));
    optPrintConditionally->setText(modL10::translate(QStringLiteral("Print thi&s <ST> based on "), {noun}));
}

// The session is kept as a plain pointer and is not owned, so it has to outlive this control or be
// replaced by another call.
void wPrintability::initializePrintability(clsWDOSession* session, const clsPrintability* printability)
{
    if (!session || !printability)
        return;
    m_printability->assignObject(*printability);
    m_session = session;
    const clsEventLock lock(m_busy);
    const int criteria = m_printability->getPrintCriteria();
    optAlwaysPrint->setChecked(criteria == clsPrintability::pcAlways);
    optDoNotPrint->setChecked(criteria == clsPrintability::pcNever);
    optPrintConditionally->setChecked(criteria == clsPrintability::pcWhenRecordMatches);
    // The test relies on pcAlways being the lowest criteria value and pcWhenRecordMatches the
    // highest.
    if (criteria < clsPrintability::pcAlways || criteria > clsPrintability::pcWhenRecordMatches) {
        // No option stands for another value.
        for (QRadioButton* option : {optAlwaysPrint, optDoNotPrint, optPrintConditionally}) {
            // An auto-exclusive radio button cannot be unchecked while it is the checked one of
            // its group, so exclusivity is lifted just for the clearing.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    // Called directly because setCriteria returns at once while m_busy is locked, and the copy
    // already holds this value.
    enableFor(criteria);
    writePrintPanelToUI();
}

// Disabling the panel boxes for pcNever leaves their check marks and the stored panel alone, so
// they reappear unchanged when printing is allowed again.
void wPrintability::enableFor(int criteria)
{
    cmdPrintCondition->setEnabled(criteria == clsPrintability::pcWhenRecordMatches);
    const bool panels = criteria != clsPrintability::pcNever;
    chkPrintInKPanel->setEnabled(panels);
    chkPrintInUVPanel->setEnabled(panels);
}

void wPrintability::setCriteria(int criteria)
{
    if (m_busy.isBusy())
        return;
    m_printability->setPrintCriteria(criteria);
    enableFor(criteria);
}

void wPrintability::optAlwaysPrint_Click() { setCriteria(clsPrintability::pcAlways); }
void wPrintability::optDoNotPrint_Click() { setCriteria(clsPrintability::pcNever); }
void wPrintability::optPrintConditionally_Click() { setCriteria(clsPrintability::pcWhenRecordMatches); }

// A panel other than black or ultraviolet leaves both boxes clear, the state readPrintPanelFromUI
// turns into ppColour.
void wPrintability::writePrintPanelToUI()
{
    chkPrintInKPanel->setChecked(m_printability->getPrintPanel() == clsPrintability::ppBlack);
    chkPrintInUVPanel->setChecked(m_printability->getPrintPanel() == clsPrintability::ppUltraviolet);
}

// Black is tested first and would win if both boxes were checked; the click handlers clear the
// other box before calling this.
void wPrintability::readPrintPanelFromUI()
{
    m_printability->setPrintPanel(chkPrintInKPanel->isChecked()    ? clsPrintability::ppBlack
                                  : chkPrintInUVPanel->isChecked() ? clsPrintability::ppUltraviolet
                                                                   : clsPrintability::ppColour);
}

void wPrintability::chkPrintInKPanel_Click()
{
    if (m_busy.isBusy())
        return;
    const clsEventLock lock(m_busy);
    if (chkPrintInKPanel->isChecked())
        chkPrintInUVPanel->setChecked(false);
    readPrintPanelFromUI();
}

void wPrintability::chkPrintInUVPanel_Click()
{
    if (m_busy.isBusy())
        return;
    const clsEventLock lock(m_busy);
    // K has to be cleared before the panel is read: with both boxes checked, readPrintPanelFromUI
    // would store ppBlack although the user has just chosen UV.
    if (chkPrintInUVPanel->isChecked())
        chkPrintInKPanel->setChecked(false);
    readPrintPanelFromUI();
}

// The button starts out enabled, so the session test covers a click that comes before
// initializePrintability.
void wPrintability::cmdPrintCondition_Click()
{
    if (m_busy.isBusy() || !m_session)
        return;
    modDialogs::showFilterDialog(*m_session, *m_printability->getPrintCondition());
}
