/*
 * Shows either a document's records or a message saying why they cannot be shown. initializeEditor
 * stores the document, and configureDialog then sets the source commands and checks the session
 * step by step; the first failed check puts a message in the editor's place, and passing them all
 * loads the records. Changing the data source runs the same checks again, so the dialog can move
 * between both states while it is open. User rights are looked up through userMay, for the source
 * commands and for the editor when it asks.
 */
#include "dialogs/ui/frmDBSetup.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDBEditor.h"
#include "document/clsDocument.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kConnectionProblem = QStringLiteral("Connection to the database could not be established.\r\n"
                                                  "Please check the database connection settings.");

// Without a signed-in user (the designer on its own) every right is given.
bool userMay(bool (clsAdminAccRoles::*right)() const)
{
    const auto user = modApp::getCurrentUser();
    // The right is passed as a pointer to a member function, so one helper serves different
    // rights, such as getAllowModify and getAllowSetupDBSource.
    return !user || (user->getRoles().*right)();
}
} // namespace

frmDBSetup::frmDBSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDBSetup"));
    setWindowTitle(QStringLiteral("Records"));
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuDataSource = file->addAction(QStringLiteral("&Database source..."));
    mnuDataSource->setObjectName(QStringLiteral("mnuDataSource"));
    mnuDataSource->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    file->addSeparator();
    mnuClose = file->addAction(QStringLiteral("Clos&e"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    layout->setMenuBar(menus);

    wDBEditor1 = new wDBEditor(this);
    wDBEditor1->setObjectName(QStringLiteral("wDBEditor1"));
    layout->addWidget(wDBEditor1, 1);
    fraTableMessage = new QFrame(this);
    fraTableMessage->setObjectName(QStringLiteral("fraTableMessage"));
    fraTableMessage->setFrameShape(QFrame::StyledPanel);
    auto* message = new QVBoxLayout(fraTableMessage);
    lblMessageTitle = new QLabel(fraTableMessage);
    lblMessageTitle->setObjectName(QStringLiteral("lblMessageTitle"));
    QFont bold = lblMessageTitle->font();
    bold.setBold(true);
    lblMessageTitle->setFont(bold);
    lblMessageText = new QLabel(fraTableMessage);
    lblMessageText->setObjectName(QStringLiteral("lblMessageText"));
    lblMessageText->setWordWrap(true);
    cmdMessageAction = new QPushButton(QStringLiteral("Database S&ource"), fraTableMessage);
    cmdMessageAction->setObjectName(QStringLiteral("cmdMessageAction"));
    message->addWidget(lblMessageTitle);
    message->addWidget(lblMessageText);
    message->addWidget(cmdMessageAction, 0, Qt::AlignLeft);
    message->addStretch();
    layout->addWidget(fraTableMessage, 1);
    // Editor and message frame have the same stretch in one layout and take turns:
    // showTableMessage and showDatabaseEditor each show one and hide the other.
    fraTableMessage->hide();

    auto* buttons = new QHBoxLayout;
    cmdDataSource = new QPushButton(QStringLiteral("Database S&ource"), this);
    cmdDataSource->setObjectName(QStringLiteral("cmdDataSource"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdDataSource);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    resize(900, 560);

    for (QPushButton* button : {cmdDataSource, cmdMessageAction})
        connect(button, &QPushButton::clicked, this, &frmDBSetup::mnuDataSource_Click);
    connect(mnuDataSource, &QAction::triggered, this, &frmDBSetup::mnuDataSource_Click);
    connect(mnuClose, &QAction::triggered, this, &QDialog::close);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // The answer travels back through the bool reference, so the slot has to run directly, before
    // the emit returns. The right is looked up again on each request.
    connect(wDBEditor1, &wDBEditor::eveGetAllowModify, this,
            [](bool& allowed) { allowed = userMay(&clsAdminAccRoles::getAllowModify); });
}

void frmDBSetup::initializeEditor(const std::shared_ptr<clsDocument>& document, bool showDocPreview,
                                  bool allowDocPrinting, bool allowManageDataSource, bool allowTracking)
{
    // The least editor has no card preview, printing or tracking commands yet.
    Q_UNUSED(showDocPreview);
    Q_UNUSED(allowDocPrinting);
    Q_UNUSED(allowTracking);
    // A null document changes nothing. configureDialog uses m_document unchecked, so it may run
    // only once a document is stored.
    if (!document)
        return;
    m_document = document;
    m_allowManageDataSource = allowManageDataSource;
    configureDialog();
}

void frmDBSetup::configureDialog()
{
    // The caller's permission decides whether the source commands are visible, and the user's
    // right decides whether they work. With permission but no right they are shown greyed out;
    // without permission they are hidden and disabled.
    const bool mayChangeSource = m_allowManageDataSource && userMay(&clsAdminAccRoles::getAllowSetupDBSource);
    mnuDataSource->setVisible(m_allowManageDataSource);
    cmdDataSource->setVisible(m_allowManageDataSource);
    cmdMessageAction->setVisible(m_allowManageDataSource);
    for (QAction* action : {mnuDataSource})
        action->setEnabled(mayChangeSource);
    for (QPushButton* button : {cmdDataSource, cmdMessageAction})
        button->setEnabled(mayChangeSource);

    const auto session = m_document->getWDOSession();
    if (!session) {
        showTableMessage(QStringLiteral("Connection Error"), kConnectionProblem);
        return;
    }
    // The link state and error text read below are those left by this synchronization, so it has
    // to come first.
    session->synchronizeSession(false);
    if (!session->isLinked()) {
        showTableMessage(QStringLiteral("Connection Error"),
                         kConnectionProblem + QStringLiteral("\r\n\r\nError: ") + session->readErrorMessage());
        return;
    }
    const auto catalog = session->getCatalog();
    if (!catalog || !catalog->containsTables()) {
        showTableMessage(QStringLiteral("No Tables Defined"), QStringLiteral("No Tables are defined in the database."));
        return;
    }
    showDatabaseEditor();
    // A flat file is named by its file name, so /data/staff.csv gives the title Records
    // [staff.csv]. Other sources, or a session without an address, are named by the linked table.
    const auto address = session->getAddress();
    const QString name = address && address->isFlatFileDatabase()
                             ? QFileInfo(address->getFilePath()).fileName()
                             : session->getCommand()->getLinkedTableNameWithCategory();
    setWindowTitle(QStringLiteral("Records [%1]").arg(name));
}

void frmDBSetup::showTableMessage(const QString& title, const QString& text)
{
    lblMessageTitle->setText(title);
    lblMessageText->setText(text);
    wDBEditor1->hide();
    fraTableMessage->show();
    // Drops the source name that an earlier successful pass may have left in the title.
    setWindowTitle(QStringLiteral("Records"));
}

void frmDBSetup::showDatabaseEditor()
{
    const auto session = m_document->getWDOSession();
    // Records are fetched before the editor is given the session, and the editor is made visible
    // last, once it is set up.
    session->fetchRecords(true);
    wDBEditor1->initializeDBEditor(session, wDBEditor::raBrowse);
    fraTableMessage->hide();
    wDBEditor1->show();
}

void frmDBSetup::mnuDataSource_Click()
{
    // A false result from the editor's pending action keeps the source dialog shut, so the session
    // isn't repointed while that action is open.
    if (!m_document || !wDBEditor1->executePendingAction())
        return;
    if (modDialogs::showDBSourceDialog(*m_document))
        configureDialog();
}
