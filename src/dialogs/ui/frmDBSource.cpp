/*
 * Lets the user pick a database file and one of its tables and points the document's session at
 * them. setDocument fills the fields from the current session, and refreshTables relists the
 * tables when the file changes, using a temporary session so that the document's own is left
 * alone. Only OK reaches the document, through apply, which checks the choice, links the session
 * and marks the document for saving. install registers a handler with wDBErrorMessage that opens
 * the source dialog.
 */
#include "dialogs/ui/frmDBSource.h"

#include "base/modDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/schema/clsWDOXTableList.h"
#include "util/DataSourceKinds.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "objects/ui/wDBErrorMessage.h"
#include "text/modMessages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The data-source kind a file is addressed with: the installation's sample database keeps its own.
int sourceKindOf(const QString& path)
{
    const QString sample = clsWDOAddress::getSampleDatabasePath();
    // QFileInfo compares the files and not the spelling of the paths, so a relative path to the
    // sample still matches. An unset sample path is ruled out first.
    return !sample.isEmpty() && QFileInfo(sample) == QFileInfo(path) ? dskSampleDatabase : dskAccess;
}

QStringList tablesOf(const QString& path)
{
    // An empty, missing or directory path ends here, before a session is opened on it.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    clsWDOSession session;
    clsWDOAddress address;
    address.setDBType(sourceKindOf(path));
    address.setConnectionSettings(path);
    session.setAddress(&address);
    if (!session.synchronizeSession(false))
        return {};
    const auto catalog = session.getCatalog();
    const auto tables = catalog ? catalog->getWDOXTableList() : nullptr;
    return tables ? tables->getTableNames() : QStringList();
}
} // namespace

frmDBSource::frmDBSource(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDBSource"));
    setWindowTitle(QStringLiteral("Database Source"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    txtDatabaseFile = new QLineEdit(this);
    txtDatabaseFile->setObjectName(QStringLiteral("txtDatabaseFile"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    fileRow->addWidget(txtDatabaseFile, 1);
    fileRow->addWidget(cmdBrowse);
    form->addRow(QStringLiteral("Database file"), fileRow);
    cboTable = new QComboBox(this);
    cboTable->setObjectName(QStringLiteral("cboTable"));
    form->addRow(QStringLiteral("Table"), cboTable);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // editingFinished comes on Return or loss of focus, so the file isn't opened for each typed
    // character. setText does not send it, which is why the browse handler calls refreshTables
    // itself.
    connect(txtDatabaseFile, &QLineEdit::editingFinished, this, &frmDBSource::refreshTables);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString path = modDialogs::browseForFile(QStringLiteral("Database Source"),
                                                       QFileInfo(txtDatabaseFile->text()).absolutePath(),
                                                       QStringLiteral("Database files (*.db *.sqlite *.sqlite3);;All files (*)"));
        if (path.isEmpty())
            return;
        txtDatabaseFile->setText(path);
        refreshTables();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // A failed apply leaves the dialog open for another try; the exit status turns true only
        // after success.
        if (!apply())
            return;
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDBSource::setDocument(clsDocument* document)
{
    // Only the raw pointer is kept, so the document must outlive the dialog's use of it.
    m_document = document;
    const auto session = document ? document->getWDOSession() : nullptr;
    const auto address = session ? session->getAddress() : nullptr;
    txtDatabaseFile->setText(address ? address->getConnectionSettings() : QString());
    refreshTables();
    // The table is chosen after the list is filled, because a combo box that isn't editable
    // accepts only text it already holds.
    if (session && session->getCommand())
        cboTable->setCurrentText(session->getCommand()->getLinkedTable());
}

void frmDBSource::refreshTables()
{
    const QString kept = cboTable->currentText();
    cboTable->clear();
    cboTable->addItems(tablesOf(txtDatabaseFile->text().trimmed()));
    // Keeps the selection if the new file has a table of that name. Otherwise the first entry
    // stays selected: with Staff kept and a new list of Cards and Visitors, Cards is current.
    cboTable->setCurrentText(kept);
}

bool frmDBSource::apply()
{
    if (!m_document)
        return false;
    const QString path = txtDatabaseFile->text().trimmed();
    const QString table = cboTable->currentText();
    // The tables are read again from the file, since the text or the file itself may have changed
    // after the list was filled.
    if (table.isEmpty() || !tablesOf(path).contains(table)) {
        modMessages::showMsgErrorText(QStringLiteral("Please choose a database file and one of its tables."));
        return false;
    }
    auto session = m_document->getWDOSession();
    if (!session) {
        session = std::make_shared<clsWDOSession>();
        m_document->pointToWDOSession(session);
    }
    clsWDOAddress address;
    address.setDBType(sourceKindOf(path));
    address.setConnectionSettings(path);
    session->setAddress(&address);
    session->getCommand()->setCommandType(cmdSelectStatement);
    session->getCommand()->setLinkedTable(table);
    if (!session->synchronizeSession(false)) {
        modMessages::showMsgErrorText(session->readErrorMessage());
        return false;
    }
    // Reached only once the link has succeeded, so a refused source doesn't mark the document as
    // changed.
    if (const auto history = m_document->getDocumentHistory())
        history->markNeedToSave();
    return true;
}

void frmDBSource::install()
{
    wDBErrorMessage::setDBSourceSetupHandler(
        [](clsDocument* document) { return document && modDialogs::showDBSourceDialog(*document); });
}
