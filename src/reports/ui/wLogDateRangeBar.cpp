/*
 * Offers a date-range option and two day fields on one line, and builds a new date criterion from
 * them on request. The constructor fills the combo and sets the starting state; from then on each
 * change of option runs applyDateRangeOption, which enables, hides or fills the day fields. The
 * getters read those fields directly, so they return whatever the last option or edit left there.
 */
#include "reports/ui/wLogDateRangeBar.h"

#include "controls/ui/wDateTime.h"
#include "platform/Clock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceDate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

wLogDateRangeBar::wLogDateRangeBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wLogDateRangeBar"));
    cboDateRangeOption = new QComboBox(this);
    cboDateRangeOption->setObjectName(QStringLiteral("cboDateRangeOption"));
    lblStartDate = new QLabel(modL10::translate(QStringLiteral("&From:")), this);
    wDateStart = new wDate(this);
    wDateStart->setObjectName(QStringLiteral("wDateStart"));
    lblEndDate = new QLabel(modL10::translate(QStringLiteral("&To:")), this);
    wDateEnd = new wDate(this);
    wDateEnd->setObjectName(QStringLiteral("wDateEnd"));
    lblStartDate->setBuddy(wDateStart);
    lblEndDate->setBuddy(wDateEnd);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboDateRangeOption);
    layout->addWidget(lblStartDate);
    layout->addWidget(wDateStart);
    layout->addWidget(lblEndDate);
    layout->addWidget(wDateEnd);
    layout->addStretch(1);
    setMinimumSize(445, 21);   // 6675 by 315 twips

    for (int code = clsAdminLogChoiceDate::doCustom; code <= clsAdminLogChoiceDate::doLastYear; ++code)
        cboDateRangeOption->addItem(modProductCaption::captionDateRangeOption(code), code);
    // Connected after the combo is filled, so adding the entries does not run the handler.
    connect(cboDateRangeOption, &QComboBox::currentIndexChanged, this, &wLogDateRangeBar::applyDateRangeOption);
    cboDateRangeOption->setCurrentIndex(0);
    // The first entry became current when it was added, before the connection existed, so
    // selecting it again raises no signal. This direct call brings the fields into line with it.
    applyDateRangeOption();
    const QDate today = Clock::currentDateTime().date();
    wDateStart->setDate(today);
    wDateEnd->setDate(today);
    // This selection comes after the days are set. All Time hides the fields without changing
    // them, so today is still there when the user moves on to Custom.
    cboDateRangeOption->setCurrentIndex(1);
}

int wLogDateRangeBar::selectedCode() const
{
    return cboDateRangeOption->currentIndex() >= 0 ? cboDateRangeOption->currentData().toInt() : 0;
}

// Custom keeps the days and lets the user edit them; All Time hides them; a period shows its
// first and last day.
void wLogDateRangeBar::applyDateRangeOption()
{
    const int code = selectedCode();
    wDateStart->setEnabled(code == clsAdminLogChoiceDate::doCustom);
    wDateEnd->setEnabled(code == clsAdminLogChoiceDate::doCustom);
    for (QWidget* w : {static_cast<QWidget*>(lblStartDate), static_cast<QWidget*>(wDateStart),
                       static_cast<QWidget*>(lblEndDate), static_cast<QWidget*>(wDateEnd)})
        w->setVisible(code != clsAdminLogChoiceDate::doAllTime);
    if (code == clsAdminLogChoiceDate::doCustom || code == clsAdminLogChoiceDate::doAllTime)
        return;
    QDate first, last;
    // If no period is found for the code, both fields keep the days they had.
    if (!clsAdminLogChoiceDate::getPeriod(code, Clock::currentDateTime().date(), first, last))
        return;
    wDateStart->setDate(first);
    wDateEnd->setDate(last);
}

QDate wLogDateRangeBar::getStartDate() const { return wDateStart->getDate().toDate(); }
QDate wLogDateRangeBar::getEndDate() const { return wDateEnd->getDate().toDate(); }

// The caller owns the result. Both days are passed on whatever the option, even when All Time
// hides them, so a reader has to look at the option before using the dates.
std::unique_ptr<clsAdminLogChoiceDate> wLogDateRangeBar::getLogDateChoice() const
{
    auto choice = std::make_unique<clsAdminLogChoiceDate>();
    choice->setDateOption(selectedCode());
    choice->setStartDate(QDateTime(getStartDate(), clsAdminLogChoiceDate::dayStartTime()));
    choice->setEndDate(QDateTime(getEndDate(), clsAdminLogChoiceDate::dayEndTime()));
    return choice;
}

// Each day is checked for validity first because daysTo returns 0 when either date is invalid,
// which would pass as a one-day range. From and To on the same day also give 0 and are accepted.
bool wLogDateRangeBar::isInputValid() const
{
    if (selectedCode() != clsAdminLogChoiceDate::doCustom)
        return true;
    return getStartDate().isValid() && getEndDate().isValid() && getStartDate().daysTo(getEndDate()) >= 0;
}

QList<QWidget*> wLogDateRangeBar::getControls() const
{
    return {cboDateRangeOption, lblStartDate, wDateStart, lblEndDate, wDateEnd};
}
