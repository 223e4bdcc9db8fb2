/*
 * Edits an action rule through three nested dialogs, with a working copy at each level. The main
 * dialog holds its own copy of the rule and hands parts of it to the filter, location and hours
 * dialogs, then rebuilds its summary lines. The location and hours launchers copy their part
 * again, let the dialog write into that copy on OK, and assign it back only when the dialog was
 * accepted. Changes therefore move outward one level at a time, and a Cancel at any of these
 * levels drops what was done below it.
 */
#include "admin/ui/frmActionRuleParameters.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResLocation.h"
#include "util/clsArrayList.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// Reads the literal as UTF-8 before looking up its translation.
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmActionRuleParameters::frmActionRuleParameters(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActionRuleParameters"));
    setWindowTitle(t("Action Parameters"));
    auto* layout = new QVBoxLayout(this);
    lblActionRuleParameterDesc = new QLabel(this);
    lblActionRuleParameterDesc->setWordWrap(true);
    layout->addWidget(lblActionRuleParameterDesc);
    auto* grid = new QGridLayout;
    // Builds one summary line of the grid. The text and button pointers are taken by reference,
    // because the lambda creates the widgets and stores them in the members passed in. The text is
    // read-only, so a value changes only through its button.
    const auto row = [&](int r, QLabel* label, QLineEdit*& text, QPushButton*& button) {
        text = new QLineEdit(this);
        text->setReadOnly(true);
        text->setMinimumWidth(320);
        button = new QPushButton(t("Configure"), this);
        grid->addWidget(label, r, 0);
        grid->addWidget(text, r, 1);
        grid->addWidget(button, r, 2);
    };
    lblCardHolders = new QLabel(t("CardHolder:"), this);
    row(0, lblCardHolders, txtCardHolderCondition, cmdFilterRecord);
    row(1, new QLabel(t("Locations:"), this), txtSelectedLocations, cmdSelectLocations);
    row(2, new QLabel(t("Days And Hours:"), this), txtDaysAndHours, cmdDaysAndHours);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    cmdHelp = new QPushButton(t("Help"), this);
    cmdOk = new QPushButton(t("OK"), this);
    cmdCancel = new QPushButton(t("Cancel"), this);
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    cmdOk->setDefault(true);
    connect(cmdFilterRecord, &QPushButton::clicked, this, &frmActionRuleParameters::cmdFilterRecord_Click);
    connect(cmdSelectLocations, &QPushButton::clicked, this, &frmActionRuleParameters::cmdSelectLocations_Click);
    connect(cmdDaysAndHours, &QPushButton::clicked, this, &frmActionRuleParameters::cmdDaysAndHours_Click);
    // The flag is set before accept() because the launcher reads GetExitStatus() and ignores the
    // result of exec(). Every other way of closing the dialog leaves it false.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
}

frmActionRuleParameters::~frmActionRuleParameters() = default;

// Must run before the dialog is shown: it takes the working copy of the rule and fills the
// captions and summary lines from it. The session is shared and may be null; only the filter
// button needs it.
void frmActionRuleParameters::InitializeDialog(const clsActionRule* rule, std::shared_ptr<clsWDOSession> session)
{
    m_rule.assignObject(rule);
    m_session = std::move(session);
    lblActionRuleParameterDesc->setText(modProductCaption::captionLimitActionDescription());
    lblCardHolders->setText(modProductCaption::captionEntityPluralLabel());
    fillTexts();
}

// The dots come on top of the 47 kept characters, so a text of 47 is unchanged while one of 48
// comes back 50 long.
QString frmActionRuleParameters::shortened(const QString& text)
{
    return text.size() >= 48 ? text.left(47) + QStringLiteral("...") : text;
}

// Rebuilds all three lines from the working copy. The button handlers call it even after a
// cancelled dialog, which then shows the same texts again.
void frmActionRuleParameters::fillTexts()
{
    txtCardHolderCondition->setText(shortened(m_rule.getFilterDisplayString()));
    txtSelectedLocations->setText(shortened(m_rule.getLocationsDisplayString()));
    txtDaysAndHours->setText(shortened(m_rule.getHoursDisplayString()));
}

void frmActionRuleParameters::cmdFilterRecord_Click()
{
    m_rule.getCondition().setName(modProductCaption::captionAllowActionForFilteredRecords());
    const auto command = m_session ? m_session->getCommand() : nullptr;
    // The filter dialog needs a linked table to work on. A missing session gives a null command,
    // so this one test also protects the dereference of m_session below.
    if (!command || command->getLinkedTable().isEmpty())
        modMSGDB::showMsgNoTableSelectedFilter();
    else
        modDialogs::showFilterDialog(*m_session, m_rule.getCondition(), true, false);
    fillTexts();
}

void frmActionRuleParameters::cmdSelectLocations_Click()
{
    // Passes the locations inside the working copy by reference; the launcher changes them only on
    // OK, so its result needs no check here. The hours button works the same way.
    frmSelectLocations::showSelectLocationsDialog(m_rule.getLocations(),
                                                  modProductCaption::captionSelectAllowedLocations());
    fillTexts();
}

void frmActionRuleParameters::cmdDaysAndHours_Click()
{
    frmActionHours::showActionHoursDialog(m_rule.getHours());
    fillTexts();
}

// The dialog's rule is copied back only after OK, so on false the caller's rule is untouched.
bool frmActionRuleParameters::showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session)
{
    frmActionRuleParameters dialog(QApplication::activeWindow());
    dialog.InitializeDialog(&rule, std::move(session));
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    rule.assignObject(&dialog.getActionRules());
    return true;
}

// ---- locations

frmSelectLocations::frmSelectLocations(clsAdminLogChoiceLocation& locations, const QString& instructions,
                                       QWidget* parent)
    : QDialog(parent), m_locations(locations)
{
    setObjectName(QStringLiteral("frmSelectLocations"));
    setWindowTitle(t("Select Locations"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(instructions, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    optAllLocations = new QRadioButton(modProductCaption::captionAllLocations(), this);
    optChosenLocations = new QRadioButton(t("Selected Locations"), this);
    lstLocations = new QListWidget(this);
    layout->addWidget(optAllLocations);
    layout->addWidget(optChosenLocations);
    layout->addWidget(lstLocations);
    // Without resources or a location list the loop does not run, and the dialog opens with an
    // empty list.
    const auto res = modApp::getDBIRes();
    const auto all = res ? res->getAllLocations() : nullptr;
    const QStringList chosen = locations.getLocationList();
    // Items of this list are numbered from 1, so the loop runs up to and including the count.
    for (int i = 1; all && i <= all->getNumberOfItems(); ++i) {
        const auto location = all->getItemAs<clsAdminResLocation>(i);
        if (!location)
            continue;
        auto* item = new QListWidgetItem(location->getName(), lstLocations);
        // The ID is kept with the row because accepted() stores IDs, not names.
        item->setData(Qt::UserRole, location->getID());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The criterion holds its IDs as strings, so the number is converted before comparing:
        // location 12 is ticked when the list contains "12".
        item->setCheckState(chosen.contains(QString::number(location->getID())) ? Qt::Checked : Qt::Unchecked);
    }
    const bool everywhere = locations.getLocationOption() == clsAdminLogChoiceLocation::loAllLocations;
    optAllLocations->setChecked(everywhere);
    optChosenLocations->setChecked(!everywhere);
    // The first state is set by hand, since the signal is connected only afterwards. From then on
    // the list follows the second radio button; both buttons share a parent, so choosing one
    // clears the other.
    lstLocations->setEnabled(!everywhere);
    connect(optChosenLocations, &QRadioButton::toggled, lstLocations, &QWidget::setEnabled);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &frmSelectLocations::accepted);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Writes into the copy owned by the launcher. Choosing all locations changes only the option and
// leaves the stored ID list as it was; choosing selected locations replaces the list, which
// becomes empty when nothing is ticked.
void frmSelectLocations::accepted()
{
    if (optAllLocations->isChecked()) {
        m_locations.setLocationOption(clsAdminLogChoiceLocation::loAllLocations);
    } else {
        QStringList ids;
        for (int i = 0; i < lstLocations->count(); ++i)
            if (lstLocations->item(i)->checkState() == Qt::Checked)
                ids << QString::number(lstLocations->item(i)->data(Qt::UserRole).toInt());
        m_locations.setLocationOption(clsAdminLogChoiceLocation::loChosenList);
        m_locations.setLocationList(ids);
    }
    accept();
}

bool frmSelectLocations::showSelectLocationsDialog(clsAdminLogChoiceLocation& locations, const QString& instructions)
{
    // The dialog keeps a reference to this copy, so the copy is declared first and outlives it.
    clsAdminLogChoiceLocation copy;
    copy.assignObject(locations);
    frmSelectLocations dialog(copy, instructions, QApplication::activeModalWidget());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    locations.assignObject(copy);
    return true;
}

// ---- days and hours

frmActionHours::frmActionHours(clsActionHours& hours, QWidget* parent) : QDialog(parent), m_hours(hours)
{
    setObjectName(QStringLiteral("frmActionHours"));
    setWindowTitle(t("Days And Hours"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboDays = new QComboBox(this);
    // Relies on the day options being consecutive numbers from doEveryday to doSelectedDays. Each
    // number is stored as item data, so reading the choice back does not depend on the row.
    for (int option = clsActionHours::doEveryday; option <= clsActionHours::doSelectedDays; ++option)
        cboDays->addItem(modProductCaption::captionDaysOptionName(option), option);
    cboDays->setCurrentIndex(cboDays->findData(hours.getDaysOption()));
    form->addRow(t("Days:"), cboDays);
    auto* days = new QHBoxLayout;
    const QVariantList selected = hours.getSelectedDays();
    for (int day = 1; day <= 7; ++day) {
        // Days here run from 1 for Sunday to 7 for Saturday, while QLocale counts from 1 for
        // Monday to 7 for Sunday. Day 1 therefore asks for 7, day 2 for 1 and day 7 for 6.
        auto* box = new QCheckBox(QLocale().dayName(day == 1 ? 7 : day - 1, QLocale::ShortFormat), this);
        box->setChecked(selected.contains(day));
        chkDays << box;
        days->addWidget(box);
    }
    form->addRow(QString(), days);
    txtStart = new QTimeEdit(hours.getStartTime().time(), this);
    txtEnd = new QTimeEdit(hours.getEndTime().time(), this);
    txtStart->setDisplayFormat(QStringLiteral("h:mm AP"));
    txtEnd->setDisplayFormat(QStringLiteral("h:mm AP"));
    form->addRow(t("Start Time:"), txtStart);
    form->addRow(t("End Time:"), txtEnd);
    layout->addLayout(form);
    const auto daysEnabled = [this] {
        for (auto* box : chkDays)
            box->setEnabled(cboDays->currentData().toInt() == clsActionHours::doSelectedDays);
    };
    // Called once directly, because the current option was chosen before the signal was connected.
    // The day boxes can be used only with the selected-days option.
    daysEnabled();
    connect(cboDays, &QComboBox::currentIndexChanged, this, daysEnabled);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &frmActionHours::accepted);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmActionHours::accepted()
{
    m_hours.setDaysOption(cboDays->currentData().toInt());
    // The option is stored first and then read back for this test. With any other option the
    // earlier selection of days is left in place rather than cleared.
    if (m_hours.getDaysOption() == clsActionHours::doSelectedDays) {
        QVariantList days;
        // Box 0 is day 1, hence the shift by one; the days are collected in ascending order.
        for (int day = 1; day <= 7; ++day)
            if (chkDays[day - 1]->isChecked())
                days << day;
        m_hours.setSelectedDays(days);
    }
    // Whole minutes: the end of a window takes its last second.
    m_hours.setStartTime(QDateTime(clsActionHours::dayStartTime().date(), QTime(txtStart->time().hour(), txtStart->time().minute())));
    // Both times get the date of dayStartTime(), so they differ only in the time of day. A start
    // of 8:30 AM is stored as 08:30:00 and an end of 5:15 PM as 17:15:59.
    m_hours.setEndTime(QDateTime(clsActionHours::dayStartTime().date(), QTime(txtEnd->time().hour(), txtEnd->time().minute(), 59)));
    accept();
}

// Follows the same pattern as the location launcher: the dialog writes into the copy, and the
// caller's hours change only after OK.
bool frmActionHours::showActionHoursDialog(clsActionHours& hours)
{
    clsActionHours copy;
    copy.assignObject(&hours);
    frmActionHours dialog(copy, QApplication::activeModalWidget());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    hours.assignObject(&copy);
    return true;
}
