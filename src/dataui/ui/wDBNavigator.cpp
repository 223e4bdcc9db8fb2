/*
 * Shows a position within a total and lets the user step or type to another one, without touching
 * any records itself. Button clicks and a newly typed number end in setCurrentItem, which clamps
 * the position, repaints the controls and emits currentItemChanged for the host to act on. While
 * m_queue is busy the signal is held back, which is how initializeNavigator sets everything up
 * silently. Moving stays disabled until the host has set record action 2.
 */
#include "dataui/ui/wDBNavigator.h"

#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wDBNavigator::wDBNavigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wDBNavigator"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const auto button = [this, row](QStyle::StandardPixmap icon, const char* text) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setText(QString::fromUtf8(text));
        b->setEnabled(false);
        row->addWidget(b);
        return b;
    };
    cmdFirst = button(QStyle::SP_MediaSkipBackward, "|<");
    cmdPrevious = button(QStyle::SP_MediaSeekBackward, "<");
    txtCurrent = new QLineEdit(QStringLiteral("0"), this);
    txtCurrent->setAlignment(Qt::AlignCenter);
    row->addWidget(txtCurrent, 1);
    cmdNext = button(QStyle::SP_MediaSeekForward, ">");
    cmdLast = button(QStyle::SP_MediaSkipForward, ">|");
    connect(cmdFirst, &QToolButton::clicked, this, &wDBNavigator::moveToFirst);
    connect(cmdPrevious, &QToolButton::clicked, this, &wDBNavigator::moveToPrevious);
    connect(cmdNext, &QToolButton::clicked, this, &wDBNavigator::moveToNext);
    connect(cmdLast, &QToolButton::clicked, this, &wDBNavigator::moveToLast);
    connect(txtCurrent, &QLineEdit::editingFinished, this, &wDBNavigator::txtCurrent_Validate);
    setRecordView(0);
}

void wDBNavigator::initializeNavigator(int recordView, int recordAction, int currentItem, int totalItems)
{
    // The lock keeps m_queue busy to the end of the method, so the setCurrentItem call inside
    // setValues repaints without emitting. The host would otherwise be told to move while it is
    // still setting the navigator up.
    clsEventLock lock(m_queue);
    m_recordAction = recordAction;
    setRecordView(recordView);
    setValues(totalItems, currentItem);
    enableDisableNavigation();
}

void wDBNavigator::setValues(int totalItems, int currentItem)
{
    // The total has to be in place first, because setCurrentItem clamps against it.
    m_total = totalItems;
    setCurrentItem(currentItem);
}

void wDBNavigator::setRecordView(int recordView)
{
    m_recordView = recordView;
    const bool pages = recordView == 1;
    cmdFirst->setToolTip(pages ? caption("First Page") : caption("First Record"));
    cmdPrevious->setToolTip(pages ? caption("Previous Page") : caption("Previous Record"));
    txtCurrent->setToolTip(pages ? caption("Current Page") : caption("Current Record"));
    cmdNext->setToolTip(pages ? caption("Next Page") : caption("Next Record"));
    cmdLast->setToolTip(pages ? caption("Last Page") : caption("Last Record"));
}

void wDBNavigator::setRecordAction(int recordAction)
{
    m_recordAction = recordAction;
    enableDisableNavigation();
}

void wDBNavigator::setCurrentItem(int position)
{
    // With a total of 120, position 0 becomes 1 and 121 becomes 120; an empty set gives 0. The
    // move methods rely on this, as they pass m_current - 1 or + 1 unchecked.
    m_current = m_total <= 0 ? 0 : qMax(1, qMin(position, m_total));
    refreshNavigationButtons();
    if (m_queue.isBusy())
        return;
    emit currentItemChanged(m_current, m_total);
}

void wDBNavigator::refreshNavigationButtons()
{
    const bool navigable = m_recordAction == 2;
    const int c = qMin(m_current, m_total);
    const bool none = c <= 0 || m_total <= 0;
    const bool first = none || c == 1;
    const bool last = none || c == m_total;
    cmdFirst->setEnabled(navigable && !first);
    cmdPrevious->setEnabled(navigable && !first);
    cmdNext->setEnabled(navigable && !last);
    cmdLast->setEnabled(navigable && !last);
    txtCurrent->setText(getPositionText(m_current, m_total));
}

void wDBNavigator::enableDisableNavigation()
{
    refreshNavigationButtons();
    txtCurrent->setEnabled(m_total > 0 && m_recordAction == 2);
}

QString wDBNavigator::getPositionText(int item, int total) const
{
    return QStringLiteral("%1 %2 %3").arg(item).arg(caption("of")).arg(total);
}

// The number at the start of the text: the unedited "3 of 120" reads as 3.
void wDBNavigator::txtCurrent_Validate()
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(-?\\d+)")).match(txtCurrent->text());
    // Text without a leading number, or with one too large for an int, counts as 0, which
    // setCurrentItem raises to 1 when there are records.
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (n != m_current) {
        setCurrentItem(n);
        return;
    }
    // The number is the current one, so no move is due; this restores the full wording when the
    // user left just "3" behind.
    const QString text = getPositionText(n, m_total);
    if (txtCurrent->text() != text) {
        txtCurrent->setText(text);
        txtCurrent->setCursorPosition(0);
    }
}
