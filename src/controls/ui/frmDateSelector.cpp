/*
 * Builds a modal-style date picker around a month calendar and hands the choice back as a date and
 * time. A caller seeds it with initializeDateSelector, runs the dialog, then asks GetExitStatus
 * whether Ok was pressed before it takes getDate. The calendar's selection is the one place the
 * date is kept. Turning the page moves that selection too, through onPageChanged, so the selected
 * day stays in the month on view.
 */
#include "controls/ui/frmDateSelector.h"

#include "controls/DateUtilities.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

frmDateSelector::frmDateSelector(QWidget* parent) : QDialog(parent), m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("frmDateSelector"));
    setWindowTitle(tr("Select Date"));
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setSelectedDate(QDate::currentDate());
    auto* cmdOk = new QPushButton(tr("Ok"), this);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* cmdHelp = new QPushButton(tr("Help"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar, 1);
    layout->addLayout(buttons);
    // The flag is set before accept, so whoever reacts to the dialog finishing already reads the
    // right status.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &frmDateSelector::onPageChanged);
}

void frmDateSelector::initializeDateSelector(const QVariant& date)
{
    // A date that parseDate cannot read starts the calendar on today.
    const QVariant d = DateUtilities::parseDate(date);
    m_calendar->setSelectedDate(d.isValid() ? d.toDateTime().date() : QDate::currentDate());
    QFont dayFont = m_calendar->font();
    dayFont.setPointSize(12);
    QTextCharFormat header = m_calendar->headerTextFormat();
    header.setFont(dayFont);
    m_calendar->setHeaderTextFormat(header);
}

QDateTime frmDateSelector::getDate() const
{
    // The time part is midnight; baseDate stands in when the calendar has no valid selection.
    const QDate d = m_calendar->selectedDate();
    return QDateTime(d.isValid() ? d : DateUtilities::baseDate(), QTime(0, 0));
}

void frmDateSelector::onPageChanged(int year, int month)
{
    // The selection keeps its day number in the new month; a day the month lacks gives the 1st.
    const int day = m_calendar->selectedDate().day();
    // From 31 January, paging to April gives the 1st; paging on to May then stays on the 1st, as
    // the 31 is not remembered.
    const QDate target(year, month, day);
    m_calendar->setSelectedDate(target.isValid() ? target : QDate(year, month, 1));
}
