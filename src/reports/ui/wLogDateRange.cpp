/*
 * Lets the user edit a date criterion through an option combo and four date and time pickers.
 * WriteValuesToUi fills the combo and pickers from a criterion, the user's picks run applyOption,
 * which sets the pickers to match, and ReadValuesFromUi stores the result. A host calls
 * isInputValid before reading, because reading does no check of its own. Font changes take a
 * separate path through applyFont, shared by the setter that signals and the loader that does not.
 */
#include "reports/ui/wLogDateRange.h"

#include "base/clsPropertyBag.h"
#include "base/modCLShare.h"
#include "platform/Clock.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/ui/modReportsUi.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
// Serves both as the pickers' lower limit and as the date they show when blanked. The two uses
// must stay the same date, since a date edit does not hold a value below its minimum.
const QDate kEarliest(1900, 1, 1);
const QDate kLatest(9999, 12, 31);
} // namespace

wLogDateRange::wLogDateRange(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wLogDateRange"));
    cboDateRangeOption = new QComboBox(this);
    cboDateRangeOption->setObjectName(QStringLiteral("cboDateRangeOption"));
    const auto makeDate = [this](const char* name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDateRange(kEarliest, kLatest);
        edit->setProperty("Tag", QStringLiteral("DNT"));
        return edit;
    };
    const auto makeTime = [this](const char* name) {
        auto* edit = new QTimeEdit(this);
        edit->setObjectName(QLatin1String(name));
        // Only hours and minutes are displayed, while the edit holds the whole time it is given:
        // 23:59:59 shows as 11:59 PM and still reads back with its seconds.
        edit->setDisplayFormat(QStringLiteral("hh:mm AP"));
        edit->setProperty("Tag", QStringLiteral("DNT"));
        return edit;
    };
    DTPicker_FromDate = makeDate("DTPicker_FromDate");
    DTPicker_FromTime = makeTime("DTPicker_FromTime");
    DTPicker_ToDate = makeDate("DTPicker_ToDate");
    DTPicker_ToTime = makeTime("DTPicker_ToTime");
    cboDateRangeOption->setProperty("Tag", QStringLiteral("DNT"));
    lblFrom = new QLabel(t("&From:"), this);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    // The ampersand in a label's text makes a shortcut key that moves the focus to its buddy, here
    // the date picker of the same row.
    lblFrom->setBuddy(DTPicker_FromDate);
    lblTo = new QLabel(t("&To:"), this);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    lblTo->setBuddy(DTPicker_ToDate);
    chkAllowOverride = new QCheckBox(t("Allow Override"), this);
    chkAllowOverride->setObjectName(QStringLiteral("chkAllowOverride"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboDateRangeOption, 0, 0, 1, 3);
    layout->addWidget(lblFrom, 1, 0);
    layout->addWidget(DTPicker_FromDate, 1, 1);
    layout->addWidget(DTPicker_FromTime, 1, 2);
    layout->addWidget(lblTo, 2, 0);
    layout->addWidget(DTPicker_ToDate, 2, 1);
    layout->addWidget(DTPicker_ToTime, 2, 2);
    layout->addWidget(chkAllowOverride, 3, 0, 1, 3);
    setMinimumSize(225, 96);   // 3375 by 1440 twips

    // Runs for changes made by code as well as by the user, so filling the combo also gets here.
    // The lock marks the control busy while the rule is applied, and a nested change then returns
    // at once.
    connect(cboDateRangeOption, &QComboBox::currentIndexChanged, this, [this] {
        if (m_busy.isBusy())
            return;
        clsEventLock lock(m_busy);
        applyOption();
    });
}

// Sets the font on the widget and on each part without raising a signal. The call names QWidget
// explicitly because this class has its own setFont, which calls back here; an unqualified call
// would recurse without end.
void wLogDateRange::applyFont(const QFont& font)
{
    QWidget::setFont(font);
    for (QWidget* part : getControls())
        part->setFont(font);
}

void wLogDateRange::setFont(const QFont& font)
{
    applyFont(font);
    emit propertyChanged(QStringLiteral("Font"));
}

// Goes through applyFont rather than setFont, so loading a stored design does not announce a
// property change.
void wLogDateRange::readProperties(const clsPropertyBag& bag)
{
    applyFont(modReportsUi::readFontProperty(bag, this));
}

void wLogDateRange::writeProperties(clsPropertyBag& bag) const
{
    modReportsUi::writeFontProperty(bag, this);
}

QList<QWidget*> wLogDateRange::getControls() const
{
    return {cboDateRangeOption, DTPicker_FromDate, DTPicker_FromTime, DTPicker_ToDate, DTPicker_ToTime,
            lblFrom, lblTo, chkAllowOverride};
}

// The pickers follow the option: Custom keeps and enables them, All Time blanks them, a period
// shows its first and last day at the day's start and end.
void wLogDateRange::applyOption()
{
    const int option = cboDateRangeOption->currentData().toInt();
    const bool custom = option == clsAdminLogChoiceDate::doCustom;
    for (QWidget* picker : {static_cast<QWidget*>(DTPicker_FromDate), static_cast<QWidget*>(DTPicker_FromTime),
                            static_cast<QWidget*>(DTPicker_ToDate), static_cast<QWidget*>(DTPicker_ToTime)})
        picker->setEnabled(custom);
    // The dates on show stay as the starting point for editing: going from a period that shows 1
    // to 31 March to Custom leaves 1 to 31 March, now editable.
    if (custom)
        return;
    if (option == clsAdminLogChoiceDate::doAllTime) {
        // Blanked: the pickers show their earliest value; the criterion ignores them.
        DTPicker_FromDate->setDate(kEarliest);
        DTPicker_ToDate->setDate(kEarliest);
        DTPicker_FromTime->setTime(QTime(0, 0));
        DTPicker_ToTime->setTime(QTime(0, 0));
        return;
    }
    QDate first, last;
    // When no period can be worked out for the option, the pickers keep their earlier values,
    // though they are already disabled.
    if (!clsAdminLogChoiceDate::getPeriod(option, Clock::currentDateTime().date(), first, last))
        return;
    DTPicker_FromDate->setDate(first);
    DTPicker_FromTime->setTime(clsAdminLogChoiceDate::dayStartTime());
    DTPicker_ToDate->setDate(last);
    DTPicker_ToTime->setTime(clsAdminLogChoiceDate::dayEndTime());
}

// Rebuilds the combo and shows the criterion in it. No busy lock is held, so the combo's changes
// run applyOption, which enables or disables the pickers. A stored custom range is written after
// that, once the option is settled.
void wLogDateRange::WriteValuesToUi(clsAdminLogChoiceDate* criterion, bool includeAllTime)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogDateRange.writeValuesToUI"), modCLShare::kErrRuntime);
        return;
    }
    cboDateRangeOption->clear();
    // Relies on the option codes being consecutive. Each code is kept as item data because leaving
    // out All Time shifts the later entries up by one, so a position cannot stand for a code.
    for (int code = clsAdminLogChoiceDate::doCustom; code <= clsAdminLogChoiceDate::doLastYear; ++code)
        if (code != clsAdminLogChoiceDate::doAllTime || includeAllTime)
            cboDateRangeOption->addItem(modProductCaption::captionDateRangeOption(code), code);
    // The first entry, Custom, is the fallback when the stored option is not listed, as with a
    // stored All Time when includeAllTime is false. The pickers then take the criterion's own
    // start and end.
    cboDateRangeOption->setCurrentIndex(0);
    const int index = cboDateRangeOption->findData(criterion->getDateOption());
    if (index >= 0)
        cboDateRangeOption->setCurrentIndex(index);
    chkAllowOverride->setChecked(criterion->getAllowOverride());
    const QDate today = Clock::currentDateTime().date();
    if (cboDateRangeOption->currentData().toInt() != clsAdminLogChoiceDate::doCustom) {
        DTPicker_FromDate->setDate(today);
        DTPicker_ToDate->setDate(today);
        DTPicker_FromTime->setTime(clsAdminLogChoiceDate::dayStartTime());
        DTPicker_ToTime->setTime(clsAdminLogChoiceDate::dayEndTime());
    } else {
        DTPicker_FromDate->setDate(criterion->getStartDate().date());
        DTPicker_FromTime->setTime(criterion->getStartDate().time());
        DTPicker_ToDate->setDate(criterion->getEndDate().date());
        DTPicker_ToTime->setTime(criterion->getEndDate().time());
    }
}

// Stores the option and the override flag for every choice, but the start and end only for Custom.
// With another option the criterion keeps the dates it already had.
void wLogDateRange::ReadValuesFromUi(clsAdminLogChoiceDate* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogDateRange.readValuesFromUI"), modCLShare::kErrRuntime);
        return;
    }
    const int option = cboDateRangeOption->currentIndex() >= 0 ? cboDateRangeOption->currentData().toInt() : 0;
    criterion->setDateOption(option);
    criterion->setAllowOverride(chkAllowOverride->isChecked());
    if (option != clsAdminLogChoiceDate::doCustom)
        return;
    // The seconds the pickers hold but do not show are kept.
    criterion->setStartDate(shownStart());
    criterion->setEndDate(shownEnd());
}

void wLogDateRange::setAllowOverrideVisibility(bool visible) { chkAllowOverride->setVisible(visible); }

// Times count only when both days are the same, and then From must be strictly earlier. 5 May
// 23:00 to 6 May 01:00 passes, while 09:00 to 09:00 on one day fails.
bool wLogDateRange::isInputValid() const
{
    if (cboDateRangeOption->currentData().toInt() != clsAdminLogChoiceDate::doCustom)
        return true;
    const QDate from = DTPicker_FromDate->date();
    const QDate to = DTPicker_ToDate->date();
    if (from != to)
        return from < to;
    return DTPicker_FromTime->time() < DTPicker_ToTime->time();
}

QDateTime wLogDateRange::shownStart() const { return QDateTime(DTPicker_FromDate->date(), DTPicker_FromTime->time()); }
QDateTime wLogDateRange::shownEnd() const { return QDateTime(DTPicker_ToDate->date(), DTPicker_ToTime->time()); }
// One picker can answer for all four because applyOption enables and disables them together.
bool wLogDateRange::arePickersEnabled() const { return DTPicker_FromDate->isEnabled(); }
