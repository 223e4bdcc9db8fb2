/*
 * Shows a log's flag criterion as a combo with two entries: no condition, and one check-in or
 * check-out condition chosen by the product's tracking mode. initializeUI also remembers the
 * criterion's log type, which ReadValuesFromUi writes back together with the selected flag.
 */
#include "reports/ui/wLogFlags.h"

#include "base/modApp.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceFlag.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {
constexpr int kNone = 0;
constexpr int kCheckedIn = 2;
constexpr int kCheckedOut = 3;
} // namespace

wLogFlags::wLogFlags(QWidget* parent) : QWidget(parent)
{
    cboLogFlags = new QComboBox(this);
    cboLogFlags->setObjectName(QStringLiteral("cboLogFlags"));
    cboLogFlags->setProperty("Tag", QStringLiteral("DNT"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboLogFlags);
    setMinimumSize(1125 / 15, 345 / 15);
}

void wLogFlags::initializeUI(const clsAdminLogChoiceFlag* criterion)
{
    if (!criterion)
        return;
    m_logType = criterion->getLogType();
    cboLogFlags->addItem(modProductCaption::captionNone(), kNone);
    if (modApp::isCheckOutTracking())
        cboLogFlags->addItem(modProductCaption::captionCurrentlyCheckedOut(), kCheckedOut);
    else
        cboLogFlags->addItem(modProductCaption::captionCurrentlyCheckedIn(), kCheckedIn);
    // A stored flag that is not on offer falls back to the first entry. With check-out tracking
    // on, a stored 2 finds no entry, shows as none and is read back as 0.
    const int i = cboLogFlags->findData(criterion->getFlagOption());
    cboLogFlags->setCurrentIndex(i >= 0 ? i : 0);
}

void wLogFlags::ReadValuesFromUi(clsAdminLogChoiceFlag* criterion) const
{
    if (!criterion)
        return;
    criterion->setLogType(m_logType);
    // An empty combo, as before initializeUI has filled it, reads as no condition.
    criterion->setFlagOption(cboLogFlags->currentIndex() >= 0 ? cboLogFlags->currentData().toInt() : kNone);
}

QList<QWidget*> wLogFlags::getControls() const { return {cboLogFlags}; }
