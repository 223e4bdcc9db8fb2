/*
 * Lets the user tick templates, edit each one's file name and choose a folder, then hands the
 * choice back as two matching lists. The caller fills the tree with initializeUI, shows the
 * dialog, and reads the lists once GetExitStatus is true. Column 0 of a row carries both the tick
 * and the file name, column 1 the template name. Export validates everything first and then notes
 * the ticked rows in m_kept, from which both lists are built. The m_editing flag keeps the code's
 * own changes to the rows from being treated as the user's.
 */
#include "print/ui/frmExportTemplates.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "print/modTemplateTransfer.h"
#include "text/modMSGFile.h"
#include "text/ui/modL10Form.h"
#include "workstation/clsWorkstation.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <exception>

namespace {
// Without workstation options this gives an empty string, which the folder box and the folder
// chooser are then handed as it is.
QString workingDirectory()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getWorkingDirectory() : QString();
}
} // namespace

frmExportTemplates::frmExportTemplates(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExportTemplates"));
    setWindowTitle(tr("Export Templates"));
    lsvTemplate = new QTreeWidget;
    lsvTemplate->setObjectName(QStringLiteral("lsvTemplate"));
    lsvTemplate->setProperty("tag", QStringLiteral("DNT"));
    lsvTemplate->setHeaderLabels({QStringLiteral("Destination Filename"), QStringLiteral("Template Name")});
    lsvTemplate->setRootIsDecorated(false);
    lsvTemplate->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    auto* lblDirectoryPath = new QLabel(tr("&Destination Folder:"));
    txtDirectoryPath = new QLineEdit;
    txtDirectoryPath->setObjectName(QStringLiteral("txtDirectoryPath"));
    lblDirectoryPath->setBuddy(txtDirectoryPath);
    cmdBrowse = new QPushButton(tr("&Browse"));
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdExport = new QPushButton(tr("Export"));
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lsvTemplate, 0, 0, 1, 3);
    grid->addWidget(lblDirectoryPath, 1, 0);
    grid->addWidget(txtDirectoryPath, 1, 1);
    grid->addWidget(cmdBrowse, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    grid->addLayout(buttons, 2, 0, 1, 3);
    resize(560, 380);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmExportTemplates::cmdBrowse_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmExportTemplates::cmdExport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportTemplates::cmdCancel_Click);
    connect(lsvTemplate, &QTreeWidget::itemChanged, this, &frmExportTemplates::lsvTemplate_ItemChanged);
    modL10::localizeForm(this);
}

// The folder box is refilled on each call, but an empty name list leaves the rows from an earlier
// call in place.
void frmExportTemplates::initializeUI(const QStringList& templateNames)
{
    txtDirectoryPath->setText(workingDirectory());
    txtDirectoryPath->selectAll();
    if (!templateNames.isEmpty()) {
        // Holds off lsvTemplate_ItemChanged while the rows are built; the export rule runs once at
        // the end instead.
        m_editing = true;
        lsvTemplate->clear();
        for (const QString& name : templateNames) {
            auto* item = new QTreeWidgetItem(QStringList{modTemplateTransfer::toFileName(name), name});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            item->setCheckState(0, Qt::Checked);
            lsvTemplate->addTopLevelItem(item);
        }
        m_editing = false;
    }
    applyExportRule();
}

// Export is available only while at least one row is ticked, so an empty tree disables it. This is
// what keeps m_kept from being empty after an export.
void frmExportTemplates::applyExportRule()
{
    bool any = false;
    for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i)
        any = any || lsvTemplate->topLevelItem(i)->checkState(0) == Qt::Checked;
    cmdExport->setEnabled(any);
}

// The tick and the file name share column 0, so this one slot serves both a toggled box and a
// finished edit.
void frmExportTemplates::lsvTemplate_ItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_editing || column != 0)
        return;
    // A typed name keeps only the characters a file name may hold.
    const QString cleaned = modTemplateTransfer::removeInvalidCharacters(item->text(0));
    if (cleaned != item->text(0)) {
        // setText emits itemChanged again, and the flag makes that nested call return at once.
        m_editing = true;
        item->setText(0, cleaned);
        m_editing = false;
    }
    applyExportRule();
}

void frmExportTemplates::cmdBrowse_Click()
{
    // A typed folder is the starting point if there is one, otherwise the working directory.
    const QString start = txtDirectoryPath->text().trimmed().isEmpty() ? workingDirectory() : txtDirectoryPath->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(this, modCLShare::translate(QStringLiteral("Browse")), start);
    if (!chosen.isEmpty()) {
        // The box shows the platform's separators, while the workstation gets the path as the
        // chooser returned it. The new working directory is stored right away, so it stays even if
        // the dialog is cancelled afterwards.
        txtDirectoryPath->setText(QDir::toNativeSeparators(chosen));
        if (const auto workstation = modApp::getWorkstationOptions())
            workstation->setWorkingDirectory(chosen);
    } else if (txtDirectoryPath->text().trimmed().isEmpty()) {
        // Cancelling the chooser keeps typed text; only a blank box falls back to the working
        // directory.
        txtDirectoryPath->setText(workingDirectory());
    }
}

// Checks the folder first and the file names second, and tells the user the reason for each
// refusal. It can change things on the way: the folder box is rewritten and a missing folder may
// be created. An exception is reported and counts as a refusal.
bool frmExportTemplates::dataValidation()
{
    try {
        // cleanPath resolves dots and drops a trailing slash, so "/out/../labels/" becomes
        // "/labels".
        const QString folder = QDir::cleanPath(txtDirectoryPath->text().trimmed());
        // Puts the user back in the folder box with its text selected; the false lets a check end
        // with a single return.
        const auto refuse = [this] {
            txtDirectoryPath->setFocus();
            txtDirectoryPath->selectAll();
            return false;
        };
        if (txtDirectoryPath->text().trimmed().isEmpty()) {
            modCLShare::showMessage(QStringLiteral("No destination directory has been specified."), modCLShare::vbExclamation,
                                    QStringLiteral("Directory path"), true);
            return refuse();
        }
        // The cleaned path goes back into the box because getDestinationFiles reads the folder
        // from there later.
        txtDirectoryPath->setText(folder);
        if (!QFileInfo(folder).isDir()) {
            if (modCLShare::showMessage(QStringLiteral("The specified directory does not exist.\r\n\r\nDo you wish to "
                                                       "create the specified directory?"),
                                        modCLShare::vbYesNo | modCLShare::vbQuestion, QStringLiteral("Directory path"), true)
                != modCLShare::vbYes)
                return refuse();
            // mkpath also creates missing parent folders. The new folder remains even if a file
            // name is refused below.
            if (!QDir().mkpath(folder)) {
                modCLShare::showMessage(QStringLiteral("The directory path contains invalid characters."),
                                        modCLShare::vbExclamation, QStringLiteral("Directory path"), true);
                return refuse();
            }
        }
        // Bad names are gathered over all ticked rows so that one message lists them together, by
        // template name. Unticked rows may hold any text.
        QString invalid;
        for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i) {
            const auto* item = lsvTemplate->topLevelItem(i);
            if (item->checkState(0) == Qt::Checked && !modTemplateTransfer::isValidFileName(item->text(0)))
                invalid += QStringLiteral("\r\n") + item->text(1);
        }
        if (!invalid.isEmpty()) {
            modMSGFile::showMsgInvalidFileNames(invalid);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("ExportTemplates.dataValidation"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

void frmExportTemplates::cmdExport_Click()
{
    if (!dataValidation())
        return;
    // Drops the rows of an earlier export, as the dialog can be shown again. The pointers belong
    // to lsvTemplate, so the results must be read before initializeUI clears the tree.
    m_kept.clear();
    for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i)
        if (lsvTemplate->topLevelItem(i)->checkState(0) == Qt::Checked)
            m_kept << lsvTemplate->topLevelItem(i);
    m_exitStatus = true;
    // Hiding ends a modal exec but sets no accepted result, so callers go by GetExitStatus. The
    // controls stay alive for the getters.
    hide();
}

void frmExportTemplates::cmdCancel_Click()
{
    // Needed when the dialog is reused, since an earlier export may have left the status true.
    m_exitStatus = false;
    hide();
}

QStringList frmExportTemplates::getSelectedTemplates() const
{
    QStringList out;
    for (const auto* item : m_kept)
        out << item->text(1);
    return out;
}

// Entry i belongs to entry i of getSelectedTemplates, because both walk m_kept in order. Folder
// and file names are read from the controls at the time of the call.
QStringList frmExportTemplates::getDestinationFiles() const
{
    QStringList out;
    for (const auto* item : m_kept)
        out << modTemplateTransfer::getDestinationPath(txtDirectoryPath->text(), item->text(0).trimmed());
    return out;
}
