/*
 * Edits the watch-list settings, held as tagged text, together with the list entries, and also
 * asks the operator to decide on matches. install() hands editConfiguration and presentMatches to
 * clsLocalWatchListService as callbacks. editConfiguration reads the entries, fills the dialog
 * through InitializeDialog, and after a valid OK stores the entries before it replaces the
 * caller's configuration text. presentMatches needs no settings dialog: it builds its own small
 * window and returns the decision.
 */
#include "admin/ui/frmWatchListSettings.h"

#include "base/modCLShare.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Column order of both grids, the one edited here and the one in presentMatches. The header label
// lists follow the same order and must change with it.
enum Column : int { colLastName = 0, colFirstName, colDateOfBirth, colReason };

// Puts a blank entry at index 0, meaning no column chosen, ahead of the column names. It adds to
// what the box already holds, so it expects an empty box.
void fillColumns(QComboBox* box, const QStringList& columns, const QString& stored)
{
    box->addItem(QString());
    box->addItems(columns);
    // MatchFixedString ignores case, so a stored "lastname" selects the column "LastName". A
    // stored name that is not among the columns gives -1, which leaves the box without a
    // selection.
    const int at = box->findText(stored, Qt::MatchFixedString);
    box->setCurrentIndex(stored.isEmpty() ? 0 : at);
}

// Index 0 is the blank entry and -1 is no selection; both come back as an empty string.
QString selected(const QComboBox* box) { return box->currentIndex() > 0 ? box->currentText() : QString(); }

QString cell(const QTableWidget* grid, int row, int column)
{
    // A table cell that was never given an item returns null, which counts as empty text.
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}
} // namespace

frmWatchListSettings::frmWatchListSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWatchListSettings"));
    setWindowTitle(t("Watch List Settings"));
    auto* layout = new QVBoxLayout(this);

    auto* lists = new QGroupBox(t("Lists to check"), this);
    auto* listsLayout = new QVBoxLayout(lists);
    chkCheckDatabaseWatchList = new QCheckBox(t("Check the company's watch list"), lists);
    chkCheckOnlineWatchList = new QCheckBox(t("Check the online watch list (not available on this system)"), lists);
    listsLayout->addWidget(chkCheckDatabaseWatchList);
    listsLayout->addWidget(chkCheckOnlineWatchList);
    layout->addWidget(lists);

    auto* fields = new QGroupBox(t("Fields to search"), this);
    auto* form = new QFormLayout(fields);
    cboLastNameField = new QComboBox(fields);
    cboFirstNameField = new QComboBox(fields);
    cboDateOfBirthField = new QComboBox(fields);
    form->addRow(t("Last Name:"), cboLastNameField);
    form->addRow(t("First Name:"), cboFirstNameField);
    form->addRow(t("Date of Birth:"), cboDateOfBirthField);
    chkShowMatches = new QCheckBox(t("Show matches and let the operator decide"), fields);
    form->addRow(chkShowMatches);
    layout->addWidget(fields);

    auto* mail = new QGroupBox(t("E-mail"), this);
    auto* mailForm = new QFormLayout(mail);
    chkSendEmailNotifications = new QCheckBox(t("Send an e-mail for every match"), mail);
    txtToAddresses = new QLineEdit(mail);
    txtCcAddresses = new QLineEdit(mail);
    txtBccAddresses = new QLineEdit(mail);
    mailForm->addRow(chkSendEmailNotifications);
    mailForm->addRow(t("To Address(es):"), txtToAddresses);
    mailForm->addRow(t("Cc Address(es):"), txtCcAddresses);
    mailForm->addRow(t("Bcc Address(es):"), txtBccAddresses);
    layout->addWidget(mail);

    auto* listBox = new QGroupBox(t("Watch list"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    grdWatchList = new QTableWidget(0, 4, listBox);
    grdWatchList->setHorizontalHeaderLabels(
        {t("Last Name"), t("First Name"), t("Date of Birth (YYYY-MM-DD)"), t("Reason")});
    grdWatchList->horizontalHeader()->setStretchLastSection(true);
    listLayout->addWidget(grdWatchList);
    auto* rowButtons = new QHBoxLayout;
    cmdAdd = new QPushButton(t("&Add"), listBox);
    cmdRemove = new QPushButton(t("&Remove"), listBox);
    rowButtons->addWidget(cmdAdd);
    rowButtons->addWidget(cmdRemove);
    rowButtons->addStretch();
    listLayout->addLayout(rowButtons);
    layout->addWidget(listBox, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(t("Ok"), this);
    cmdCancel = new QPushButton(t("Cancel"), this);
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // The new row starts blank and becomes the current one, so the user can type the last name
    // straight away.
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        addRow({});
        grdWatchList->setCurrentCell(grdWatchList->rowCount() - 1, colLastName);
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no cell is current, and then there is nothing to remove.
        if (grdWatchList->currentRow() >= 0)
            grdWatchList->removeRow(grdWatchList->currentRow());
    });
    // The dialog closes only when the input passes the check; otherwise it stays open with
    // everything the user typed.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!isInputValid())
            return;
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 640);
}

// Appends one row with an item in each of the four columns. An entry without a valid date gets an
// empty date cell.
void frmWatchListSettings::addRow(const WatchListEntry& entry)
{
    const int row = grdWatchList->rowCount();
    grdWatchList->insertRow(row);
    grdWatchList->setItem(row, colLastName, new QTableWidgetItem(entry.lastName));
    grdWatchList->setItem(row, colFirstName, new QTableWidgetItem(entry.firstName));
    // ISO format matches the YYYY-MM-DD of the column header; getEntries later turns the text back
    // into a date with parseDate.
    grdWatchList->setItem(row, colDateOfBirth, new QTableWidgetItem(entry.dateOfBirth.toString(Qt::ISODate)));
    grdWatchList->setItem(row, colReason, new QTableWidgetItem(entry.reason));
}

void frmWatchListSettings::InitializeDialog(const QString& configuration, const QStringList& columns,
                                            const QList<WatchListEntry>& entries)
{
    const auto& s = TaggedTextSerializer::instance();
    // The whole text is kept, as getConfiguration needs the keys that have no control in this
    // dialog.
    m_configuration = configuration;
    chkCheckDatabaseWatchList->setChecked(s.readBoolean(configuration, QStringLiteral("CheckDatabaseWatchList"), false));
    chkCheckOnlineWatchList->setChecked(s.readBoolean(configuration, QStringLiteral("CheckOnlineWatchList"), false));
    fillColumns(cboLastNameField, columns, s.readString(configuration, clsLocalWatchListService::kLastNameField));
    fillColumns(cboFirstNameField, columns, s.readString(configuration, clsLocalWatchListService::kFirstNameField));
    fillColumns(cboDateOfBirthField, columns, s.readString(configuration, clsLocalWatchListService::kDateOfBirthField));
    // Showing matches falls back to on when the key is absent, unlike the other check boxes, which
    // fall back to off.
    chkShowMatches->setChecked(s.readBoolean(configuration, QStringLiteral("ShowMatches"), true));
    chkSendEmailNotifications->setChecked(s.readBoolean(configuration, QStringLiteral("SendEmailNotifications"), false));
    txtToAddresses->setText(s.readString(configuration, QStringLiteral("ToAddresses")));
    txtCcAddresses->setText(s.readString(configuration, QStringLiteral("CcAddresses")));
    txtBccAddresses->setText(s.readString(configuration, QStringLiteral("BccAddresses")));
    // Drops earlier rows, so the grid holds exactly the given entries.
    grdWatchList->setRowCount(0);
    for (const WatchListEntry& e : entries)
        addRow(e);
}

// Builds the new text in two parts: fresh blocks for the dialog's own keys, then whatever is left
// of the original text once those keys are taken out.
QString frmWatchListSettings::getConfiguration() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The return expression picks these keys by index, so a key added or moved here must be
    // matched there.
    const QStringList keys = {QStringLiteral("CheckDatabaseWatchList"), QStringLiteral("CheckOnlineWatchList"),
                              QStringLiteral("SendEmailNotifications"), QStringLiteral("ToAddresses"),
                              QStringLiteral("CcAddresses"), QStringLiteral("BccAddresses"),
                              QStringLiteral("ShowMatches"), clsLocalWatchListService::kLastNameField,
                              clsLocalWatchListService::kFirstNameField, clsLocalWatchListService::kDateOfBirthField};
    QString kept = m_configuration;
    // Repeats for each key until no block is found, so duplicates go too. If the text holds
    // ToAddresses twice and one foreign key, both ToAddresses blocks are removed and the foreign
    // one remains. The loop ends because takeBlock cuts each block it returns out of kept.
    for (const QString& key : keys)
        while (!s.takeBlock(kept, key).isEmpty()) {
        }
    // The values are written even when empty or off, so each of the ten keys gets a fresh block in
    // place of the old ones.
    return s.writeBoolean(keys[0], chkCheckDatabaseWatchList->isChecked())
           + s.writeBoolean(keys[1], chkCheckOnlineWatchList->isChecked())
           + s.writeBoolean(keys[2], chkSendEmailNotifications->isChecked())
           + s.writeString(keys[3], txtToAddresses->text().trimmed())
           + s.writeString(keys[4], txtCcAddresses->text().trimmed())
           + s.writeString(keys[5], txtBccAddresses->text().trimmed())
           + s.writeBoolean(keys[6], chkShowMatches->isChecked()) + s.writeString(keys[7], selected(cboLastNameField))
           + s.writeString(keys[8], selected(cboFirstNameField)) + s.writeString(keys[9], selected(cboDateOfBirthField))
           + kept;
}

QList<WatchListEntry> frmWatchListSettings::getEntries() const
{
    QList<WatchListEntry> entries;
    for (int row = 0; row < grdWatchList->rowCount(); ++row) {
        WatchListEntry e;
        e.lastName = cell(grdWatchList, row, colLastName);
        // After a successful isInputValid only entirely blank rows are skipped here, because it
        // refuses a row that has other data but no last name.
        if (e.lastName.isEmpty())
            continue;
        e.firstName = cell(grdWatchList, row, colFirstName);
        // An empty date passes isInputValid, so an entry may carry no valid date of birth.
        e.dateOfBirth = clsLocalWatchListService::parseDate(cell(grdWatchList, row, colDateOfBirth));
        e.reason = cell(grdWatchList, row, colReason);
        entries.append(e);
    }
    return entries;
}

// Reports one problem at a time, the first one found, and returns false after showing it. The last
// name column is required only when the company's list is checked, and a To address only when
// e-mails are to be sent.
bool frmWatchListSettings::isInputValid()
{
    QString problem;
    if (chkCheckDatabaseWatchList->isChecked() && selected(cboLastNameField).isEmpty())
        problem = t("Please choose the field that holds the last name.");
    else if (chkSendEmailNotifications->isChecked() && txtToAddresses->text().trimmed().isEmpty())
        problem = t("Please enter the e-mail addresses that receive the match e-mails.");
    // The loop is skipped if a setting above is already wrong, and stops at the first bad row.
    for (int row = 0; problem.isEmpty() && row < grdWatchList->rowCount(); ++row) {
        // The date is tested before the last name. A row with only the date "abc" is reported as a
        // bad date, one with only a reason as lacking a last name, and a blank row passes.
        // Messages count rows from 1, so index 2 is named row 3.
        const QString date = cell(grdWatchList, row, colDateOfBirth);
        if (!date.isEmpty() && !clsLocalWatchListService::parseDate(date).isValid())
            problem = t("The date of birth in row %1 is not a date.").arg(row + 1);
        else if (cell(grdWatchList, row, colLastName).isEmpty()
                 && !(cell(grdWatchList, row, colFirstName) + date + cell(grdWatchList, row, colReason)).isEmpty())
            problem = t("Please enter the last name in row %1.").arg(row + 1);
    }
    if (problem.isEmpty())
        return true;
    modCLShare::showMessage(problem, modCLShare::vbOKOnly, windowTitle(), false);
    return false;
}

// Returns true only after the list has been stored; the caller's configuration is assigned at that
// point and not earlier.
bool frmWatchListSettings::editConfiguration(QString& configuration, const QStringList& columns)
{
    bool readable = false;
    const QList<WatchListEntry> entries = clsLocalWatchListService::readEntries(&readable);
    // An unreadable list must not open as an empty grid, because OK writes the whole grid back and
    // would replace the stored entries.
    if (!readable) {
        modCLShare::showMessage(t("The watch list could not be read from the company database."), modCLShare::vbOKOnly, QString(), false);
        return false;
    }
    // The window is created outside the loop, so its controls keep their contents when a failed
    // save opens it again.
    frmWatchListSettings window(QApplication::activeWindow());
    window.InitializeDialog(configuration, columns, entries);
    for (;;) {
        window.exec();
        if (!window.GetExitStatus())
            return false;
        // The list is stored first: if that fails, the configuration text is still the old one.
        if (clsLocalWatchListService::writeEntries(window.getEntries()))
            break;
        // Nothing is lost: the dialog opens again with what the user entered.
        modCLShare::showMessage(t("The watch list could not be saved in the company database."), modCLShare::vbOKOnly,
                                window.windowTitle(), false);
    }
    configuration = window.getConfiguration();
    return true;
}

// Runs a modal window that lists the matches beside the text about the person, and blocks until
// the operator decides.
bool frmWatchListSettings::presentMatches(const QList<WatchListEntry>& matches, const QString& personText)
{
    QDialog window(QApplication::activeWindow());
    window.setObjectName(QStringLiteral("frmWatchListMatches"));
    window.setWindowTitle(modProductCaption::captionWatchListMatchSubject());
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel(t("Person appears to be on the watch list"), &window);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(personText, &window));
    auto* grid = new QTableWidget(int(matches.size()), 4, &window);
    grid->setObjectName(QStringLiteral("grdMatches"));
    grid->setHorizontalHeaderLabels({t("Last Name"), t("First Name"), t("Date of Birth"), t("Reason")});
    // The operator only looks at the matches here; edits would go nowhere, since the grid is never
    // read back.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < matches.size(); ++i) {
        grid->setItem(i, colLastName, new QTableWidgetItem(matches[i].lastName));
        grid->setItem(i, colFirstName, new QTableWidgetItem(matches[i].firstName));
        grid->setItem(i, colDateOfBirth, new QTableWidgetItem(matches[i].dateOfBirth.toString(Qt::ISODate)));
        grid->setItem(i, colReason, new QTableWidgetItem(matches[i].reason));
    }
    layout->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* allow = new QPushButton(t("Allow"), &window);
    auto* deny = new QPushButton(t("Deny"), &window);
    allow->setObjectName(QStringLiteral("cmdAllowPerson"));
    deny->setObjectName(QStringLiteral("cmdDeny"));
    // Deny is the default button, and Escape or closing the window also rejects, so leaving
    // without a choice counts as a denial.
    deny->setDefault(true);
    buttons->addWidget(allow);
    buttons->addWidget(deny);
    layout->addLayout(buttons);
    QObject::connect(allow, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(deny, &QPushButton::clicked, &window, &QDialog::reject);
    window.resize(560, 320);
    return window.exec() == QDialog::Accepted;
}

void frmWatchListSettings::install()
{
    // The service is installed before its two callbacks are set. Both are static functions, so no
    // window exists until the service calls one.
    clsLocalWatchListService::install();
    clsLocalWatchListService::setConfigurationEditor(&frmWatchListSettings::editConfiguration);
    clsLocalWatchListService::setMatchPresenter(&frmWatchListSettings::presentMatches);
}
