/*
 * Shows a progress window and ties the life of a long operation to it. The first activation, or a
 * queued call after showing, has the owner start the work and hands it a callback that hides the
 * window. Cancel, closing the window or destroying it tells the owner to end. Two flags let each
 * of these messages go out at most once. The owner is held by reference and is called from the
 * destructor, so it must outlive the window.
 */
#include "text/ui/frmProcessProgress.h"

#include "base/infProcessProgressOwner.h"
#include "text/ui/modL10Form.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kDotsInterval = 500;
// The row grows by the two dots of kDots at each tick, and this is its greatest length.
constexpr int kMaximumDots = 20;
const QString kDots = QStringLiteral("..");
} // namespace

frmProcessProgress::frmProcessProgress(infProcessProgressOwner& owner, QWidget* parent)
    : QDialog(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmProcessProgress"));
    auto* layout = new QGridLayout(this);
    lblMessage = new QLabel(QStringLiteral("Message"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setMinimumWidth(300);
    lblProgressCaption = new QLabel(QStringLiteral("Progress Caption"), this);
    lblProgressCaption->setObjectName(QStringLiteral("lblProgressCaption"));
    lblProgress = new QLabel(kDots, this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    // The bold font has to be set before the width is measured below, or the longest row would be
    // measured in the thinner font.
    QFont bold = lblProgress->font();
    bold.setBold(true);
    lblProgress->setFont(bold);
    // The dots need room for their longest row, so the caption does not move while they grow.
    lblProgress->setMinimumWidth(lblProgress->fontMetrics().horizontalAdvance(QString(kMaximumDots, u'.')));
    for (QLabel* label : {lblMessage, lblProgressCaption, lblProgress})
        label->setProperty("tag", QStringLiteral("DNT"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The dots stand right after the caption, wherever the caption ends.
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(0);
    progressRow->addWidget(lblProgressCaption);
    progressRow->addWidget(lblProgress);
    progressRow->addStretch(1);
    layout->addWidget(lblMessage, 0, 0, 1, 2);
    layout->addLayout(progressRow, 1, 0);
    layout->addWidget(cmdCancel, 1, 1);

    timerProgress = new QTimer(this);
    timerProgress->setInterval(kDotsInterval);
    connect(timerProgress, &QTimer::timeout, this, &frmProcessProgress::timerProgress_Timer);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProcessProgress::cmdCancel_Click);
    // This runs once the widgets exist and have their texts and names, so that the whole form can
    // be localised in one go.
    modL10::localizeForm(this);
    timerProgress->start();
}

// This covers a window that is destroyed without Cancel, also after the work has hidden it. The
// owner can therefore get endProcess without a startProcess before it, if the window was never
// shown.
frmProcessProgress::~frmProcessProgress() { raiseEndProcess(); }

void frmProcessProgress::initializeUI(const QString& processTitle, const QString& message, const QString& progressCaption)
{
    setWindowTitle(processTitle);
    lblMessage->setText(message);
    lblProgressCaption->setText(progressCaption);
    lblProgress->setText(kDots);
}

// Hiding does not itself report the end to the owner; after a normal finish that comes with the
// destructor.
void frmProcessProgress::hideForm() { hide(); }

bool frmProcessProgress::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmProcessProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a window manager no activation comes: the work starts once the window is up.
    QMetaObject::invokeMethod(this, &frmProcessProgress::Form_Activate, Qt::QueuedConnection);
}

void frmProcessProgress::Form_Activate()
{
    // Activation comes again whenever the user returns to the window, and the queued call from
    // showEvent arrives as well; only the first of them may start the work.
    if (m_startRaised)
        return;
    // The flag is set before the call, so an activation that arrives while startProcess is still
    // running does not start the work a second time.
    m_startRaised = true;
    // The callback may be kept by the owner and run after the window is gone; the guarded pointer
    // is then null and the call does nothing.
    QPointer<frmProcessProgress> self(this);
    m_owner.startProcess([self] {
        if (self)
            self->hideForm();
    });
}

void frmProcessProgress::timerProgress_Timer()
{
    const QString dots = lblProgress->text();
    // The length runs 2, 4 and so on to 20. At 18 the test is 19 > 20, so two dots are added; at
    // 20 it is 21 > 20, so the row starts again at two. One round takes ten ticks, or five
    // seconds.
    lblProgress->setText(dots.size() + 1 > kMaximumDots ? kDots : dots + kDots);
}

void frmProcessProgress::cmdCancel_Click()
{
    // The window goes first, so it is already out of sight while the owner ends the work.
    hide();
    raiseEndProcess();
}

void frmProcessProgress::reject()
{
    // Closing the window is a Cancel.
    cmdCancel_Click();
}

void frmProcessProgress::raiseEndProcess()
{
    if (m_endRaised)
        return;
    // Set before the call, so that an owner which closes or destroys the window from endProcess
    // does not get the message again.
    m_endRaised = true;
    m_owner.endProcess();
}
