/*
 * Edits where host records are looked up, in a database or an LDAP directory, and how their fields
 * map to visitor fields. InitializeDialog copies the settings into m_settings and loads the
 * controls from it; the controls go back through storeControls. Changing or configuring the source
 * runs changeHostDataSource, which synchronizes m_settings and refills the mapping rows, so the
 * Configure handlers store the rows beforehand. Ok stores everything, and validate() then checks
 * m_settings and marks in red what is still incomplete. The checked radio button decides which set
 * of host boxes is filled, shown and read.
 */
#include "tracking/ui/frmHostLookupSettings.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "platform/DirectoryClient.h"
#include "platform/DirectorySettings.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString t(const QString& text) { return modL10::translate(text); }

// An empty style sheet drops the red and returns the widget to its normal look, so a mark from an
// earlier attempt can be cleared.
void mark(QWidget* w, bool red)
{
    w->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0); font-weight: bold") : QString());
}

// The directory's attributes by their shown names, and back.
QString displayNameOf(const QString& attribute)
{
    // LDAP attribute names are case-insensitive, hence the comparison. An attribute that is not in
    // the list is returned unchanged and is shown under its raw name.
    for (const auto& [name, display] : DirectoryClient::personAttributes())
        if (name.compare(attribute, Qt::CaseInsensitive) == 0)
            return display;
    return attribute;
}

QString attributeOf(const QString& display)
{
    // The inverse of displayNameOf. The match is exact because the text comes from a box that was
    // filled with these same names, and an unlisted name passes through unchanged, so a raw
    // attribute survives the round trip.
    for (const auto& [name, shown] : DirectoryClient::personAttributes())
        if (shown == display)
            return name;
    return display;
}

// A least form of the directory's own settings dialog: the server, its port and the subtree.
bool editDirectory(DirectorySettings& directory)
{
    // This free function has no dialog of its own to use as parent, so it takes whichever window
    // is active.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(t(QStringLiteral("LDAP / Active Directory")));
    auto* form = new QFormLayout(&dialog);
    auto* host = new QLineEdit(directory.getHost(), &dialog);
    auto* port = new QSpinBox(&dialog);
    // The range covers the usable TCP ports. It is set before the value because the spin box
    // clamps to it: a stored 0 would appear as 1.
    port->setRange(1, 65535);
    port->setValue(directory.getPort());
    auto* base = new QLineEdit(directory.getBaseDN(), &dialog);
    form->addRow(t(QStringLiteral("Server:")), host);
    form->addRow(t(QStringLiteral("Port:")), port);
    form->addRow(t(QStringLiteral("Base DN:")), base);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The directory is written only after Ok, so Cancel leaves the caller's object unchanged.
    directory.setHost(host->text());
    directory.setPort(port->value());
    directory.setBaseDN(base->text());
    return true;
}

// The source dialog works on a document, so a scratch one carries the session in and the chosen
// one out. hostSession is overwritten only when the dialog succeeds and the document then holds a
// session; otherwise the result is false.
bool editDatabase(clsWDOSession& hostSession)
{
    clsDocument scratch;
    scratch.setWDOSession(&hostSession);
    if (!modDialogs::showDBSourceDialog(scratch))
        return false;
    const auto chosen = scratch.getWDOSession();
    if (!chosen)
        return false;
    hostSession.assignObject(chosen.get());
    return true;
}

// Empty until setConfigurators fills it. cmdDatabase_Click falls back to editDatabase while it is
// empty, and cmdLDAP_Click treats the directory counterpart in the same way.
frmHostLookupSettings::DatabaseConfigurator& databaseConfigurator()
{
    static frmHostLookupSettings::DatabaseConfigurator c;
    return c;
}

frmHostLookupSettings::DirectoryConfigurator& directoryConfigurator()
{
    static frmHostLookupSettings::DirectoryConfigurator c;
    return c;
}

// Index 0 is the blank entry and means not mapped. The search ignores case. With items Name and
// Mail and a wanted "Dept", addMissing appends it at index 3 and selects it, while without
// addMissing the box falls back to blank.
void fillBox(QComboBox* box, const QStringList& items, const QString& wanted, bool addMissing)
{
    box->clear();
    box->addItem(QString());
    box->addItems(items);
    int at = wanted.isEmpty() ? 0 : box->findText(wanted, Qt::MatchFixedString);
    if (at < 0 && addMissing) {
        box->addItem(wanted);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at < 0 ? 0 : at);
}
} // namespace

// Replaces both configurators together; an empty function for either one restores its built-in
// dialog.
void frmHostLookupSettings::setConfigurators(DatabaseConfigurator database, DirectoryConfigurator directory)
{
    databaseConfigurator() = std::move(database);
    directoryConfigurator() = std::move(directory);
}

frmHostLookupSettings::frmHostLookupSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHostLookupSettings"));
    auto* outer = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    outer->addWidget(lblInstructions);

    fraLookupSource = new QGroupBox(this);
    fraLookupSource->setObjectName(QStringLiteral("fraLookupSource"));
    auto* source = new QGridLayout(fraLookupSource);
    optLookupSourceDatabase = new QRadioButton(fraLookupSource);
    optLookupSourceDatabase->setObjectName(QStringLiteral("optLookupSourceDatabase"));
    cmdDatabase = new QPushButton(t(QStringLiteral("Configure")), fraLookupSource);
    cmdDatabase->setObjectName(QStringLiteral("cmdDatabase"));
    optLookupSourceLDAP = new QRadioButton(t(QStringLiteral("LDAP / Active Directory")), fraLookupSource);
    optLookupSourceLDAP->setObjectName(QStringLiteral("optLookupSourceLDAP"));
    cmdLDAP = new QPushButton(t(QStringLiteral("Configure")), fraLookupSource);
    cmdLDAP->setObjectName(QStringLiteral("cmdLDAP"));
    lblHostDataSource = new QLabel(fraLookupSource);
    lblHostDataSource->setObjectName(QStringLiteral("lblHostDataSource"));
    lblHostDataSource->setTextInteractionFlags(Qt::TextSelectableByMouse);
    source->addWidget(optLookupSourceDatabase, 0, 0);
    source->addWidget(cmdDatabase, 0, 1);
    source->addWidget(optLookupSourceLDAP, 1, 0);
    source->addWidget(cmdLDAP, 1, 1);
    source->addWidget(lblHostDataSource, 2, 0, 1, 2);
    outer->addWidget(fraLookupSource);
    // clicked reports user action only. setChecked() does not emit it, so loading the settings
    // does not start a change of source.
    connect(optLookupSourceDatabase, &QRadioButton::clicked, this, &frmHostLookupSettings::optLookupSource_Click);
    connect(optLookupSourceLDAP, &QRadioButton::clicked, this, &frmHostLookupSettings::optLookupSource_Click);
    connect(cmdDatabase, &QPushButton::clicked, this, &frmHostLookupSettings::cmdDatabase_Click);
    connect(cmdLDAP, &QPushButton::clicked, this, &frmHostLookupSettings::cmdLDAP_Click);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages need SSTab1 as their parent, so it is created first. The order also matters:
    // validate() relies on index 0 being the lookup page and index 1 the import page.
    buildTab(0);
    buildTab(1);
    outer->addWidget(SSTab1, 1);

    chkShowMultipleMatches = new QCheckBox(t(QStringLiteral("Allow user to select from multiple matches")), this);
    chkShowMultipleMatches->setObjectName(QStringLiteral("chkShowMultipleMatches"));
    chkSkipConfirmSingleMatch = new QCheckBox(t(QStringLiteral("Skip confirmation dialog for single match")), this);
    chkSkipConfirmSingleMatch->setObjectName(QStringLiteral("chkSkipConfirmSingleMatch"));
    outer->addWidget(chkShowMultipleMatches);
    outer->addWidget(chkSkipConfirmSingleMatch);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(t(QStringLiteral("OK")), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(t(QStringLiteral("Cancel")), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(t(QStringLiteral("Help")), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmHostLookupSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmHostLookupSettings::cmdHelp_Click);
}

// No help file ships on this platform yet: the user is told so rather than left guessing.
void frmHostLookupSettings::cmdHelp_Click()
{
    if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
        modMSGFile::showMsgHelpFileMissing();
        return;
    }
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}


// Builds either page with the same code: tab 0 fills the lookup members and any other value the
// import members. Each widget is stored in its member as it is made, because the fill, store and
// validate steps reach it from there.
void frmHostLookupSettings::buildTab(int tab)
{
    const bool lookup = tab == 0;
    auto* page = new QWidget(SSTab1);
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(t(QStringLiteral("Host Lookup Fields")), page);
    frame->setObjectName(lookup ? QStringLiteral("fraHostLookupFields") : QStringLiteral("fraHostImportFields"));
    (lookup ? fraHostLookupFields : fraHostImportFields) = frame;
    auto* grid = new QGridLayout(frame);
    auto* instructions = new QLabel(frame);
    instructions->setWordWrap(true);
    instructions->setObjectName(lookup ? QStringLiteral("lblHostLookupInstructions") : QStringLiteral("lblHostImportInstructions"));
    (lookup ? lblHostLookupInstructions : lblHostImportInstructions) = instructions;
    grid->addWidget(instructions, 0, 0, 1, 3);
    auto* visitorHeading = new QLabel(frame);
    auto* hostHeading = new QLabel(frame);
    visitorHeading->setObjectName(QStringLiteral("lblVisitorDatabase%1").arg(lookup ? 1 : 2));
    hostHeading->setObjectName(QStringLiteral("lblHostDatabase%1").arg(lookup ? 1 : 2));
    (lookup ? lblVisitorDatabase1 : lblVisitorDatabase2) = visitorHeading;
    (lookup ? lblHostDatabase1 : lblHostDatabase2) = hostHeading;
    grid->addWidget(visitorHeading, 1, 0);
    grid->addWidget(hostHeading, 1, 2);
    // The database and directory boxes live in separate frames stacked in one grid cell.
    // showHostFieldFrames hides one of them, so the visible one takes the place next to the
    // arrows.
    auto* dbFrame = new QWidget(frame);
    auto* ldapFrame = new QWidget(frame);
    dbFrame->setObjectName(lookup ? QStringLiteral("fraDBHostFieldsForLookup") : QStringLiteral("fraDBHostFieldsForImport"));
    ldapFrame->setObjectName(lookup ? QStringLiteral("fraLDAPHostFieldsForLookup") : QStringLiteral("fraLDAPHostFieldsForImport"));
    (lookup ? fraDBHostFieldsForLookup : fraDBHostFieldsForImport) = dbFrame;
    (lookup ? fraLDAPHostFieldsForLookup : fraLDAPHostFieldsForImport) = ldapFrame;
    auto* dbRows = new QVBoxLayout(dbFrame);
    auto* ldapRows = new QVBoxLayout(ldapFrame);
    // Without margins of their own, the host boxes line up with the visitor boxes on the left.
    dbRows->setContentsMargins(0, 0, 0, 0);
    ldapRows->setContentsMargins(0, 0, 0, 0);
    auto* visitorRows = new QVBoxLayout;
    auto* arrows = new QVBoxLayout;
    // The index r is what ties a mapping together: visitor box r belongs to host box r, and the
    // stored lists use the same positions.
    for (int r = 0; r < kRows; ++r) {
        const QString suffix = QString::number(r);
        auto* visitor = new QComboBox(frame);
        auto* db = new QComboBox(dbFrame);
        auto* ldap = new QComboBox(ldapFrame);
        visitor->setObjectName((lookup ? QStringLiteral("cboVisitorFieldsForLookup") : QStringLiteral("cboVisitorFieldsForImport")) + suffix);
        db->setObjectName((lookup ? QStringLiteral("cboDBHostFieldsForLookup") : QStringLiteral("cboDBHostFieldsForImport")) + suffix);
        ldap->setObjectName((lookup ? QStringLiteral("cboLDAPHostFieldsForLookup") : QStringLiteral("cboLDAPHostFieldsForImport")) + suffix);
        (lookup ? cboVisitorFieldsForLookup : cboVisitorFieldsForImport)[r] = visitor;
        (lookup ? cboDBHostFieldsForLookup : cboDBHostFieldsForImport)[r] = db;
        (lookup ? cboLDAPHostFieldsForLookup : cboLDAPHostFieldsForImport)[r] = ldap;
        visitorRows->addWidget(visitor);
        dbRows->addWidget(db);
        ldapRows->addWidget(ldap);
        auto* arrow = new QLabel(QStringLiteral("\u2192"), frame);
        // The number here is 1 for lookup and 0 for import, the reverse of the tab index.
        arrow->setObjectName(QStringLiteral("tlbArrow%1_%2").arg(lookup ? 1 : 0).arg(r));
        arrows->addWidget(arrow);
    }
    grid->addLayout(visitorRows, 2, 0);
    grid->addLayout(arrows, 2, 1);
    auto* hostSide = new QVBoxLayout;
    hostSide->addWidget(dbFrame);
    hostSide->addWidget(ldapFrame);
    grid->addLayout(hostSide, 2, 2);
    layout->addWidget(frame);
    SSTab1->addTab(page, lookup ? modProductCaption::captionSearchableHostFields() : modProductCaption::captionAdditionalHostFields());
}

QStringList frmHostLookupSettings::visitorColumns() const
{
    // Without a session or a column list the result is empty, and the visitor boxes then offer
    // just the blank entry.
    const auto columns = m_session ? m_session->getWDOXColumnList() : nullptr;
    return columns ? columns->getColumnNames() : QStringList();
}

void frmHostLookupSettings::InitializeDialog(const std::shared_ptr<clsWDOSession>& session,
                                             const clsHostLookupSettings* settings)
{
    // A null session is replaced by a new one, so m_session is set from here on. A given session
    // is shared with the caller, not copied.
    m_session = session ? session : std::make_shared<clsWDOSession>();
    m_settings.assignObject(settings);
    // The host session is synchronized before the controls are loaded, because fillRows takes the
    // host column names from m_settings.
    if (m_settings.getHostDataSource() == hdsHostDatabase && m_settings.getHostWDOSession())
        m_settings.getHostWDOSession()->synchronizeSession(false);
    const QString host = modProductCaption::captionHostNoun();
    setWindowTitle(host + QLatin1Char(' ') + t(QStringLiteral("Lookup Settings")));
    fraLookupSource->setTitle(host + QLatin1Char(' ') + t(QStringLiteral("Data Source")));
    lblInstructions->setText(modProductCaption::captionHostInformationInstructions());
    optLookupSourceDatabase->setText(modProductCaption::captionEntityRecords());
    lblHostLookupInstructions->setText(modProductCaption::captionSearchableHostFieldsInstructions());
    lblHostImportInstructions->setText(modProductCaption::captionAdditionalHostFieldsInstructions());
    for (QLabel* l : {lblVisitorDatabase1, lblVisitorDatabase2})
        l->setText(modProductCaption::captionEntityDatabase());
    for (QLabel* l : {lblHostDatabase1, lblHostDatabase2})
        l->setText(modProductCaption::captionEntityRecords());
    // The loading comes first because the two calls after it read the radio buttons that it sets.
    loadSettingsIntoControls();
    refreshEnabled();
    showHostFieldFrames();
    // Assets confirm nothing: the box goes and the dialog closes up under the tabs.
    chkSkipConfirmSingleMatch->setVisible(!isAssetEdition());
    adjustSize();
}

bool frmHostLookupSettings::isAssetEdition()
{
    // Without edition features the answer is false, and the dialog keeps its confirmation box.
    const auto features = modApp::getEditionFeatures();
    return features && features->getProductCode() == pcHoldara;
}

void frmHostLookupSettings::loadSettingsIntoControls()
{
    // While the lock is held, optLookupSource_Click sees a busy queue and returns, so loading
    // cannot set off a change of source.
    clsEventLock lock(m_queue);
    chkShowMultipleMatches->setChecked(m_settings.getShowMultipleMatches());
    // The box is worded the opposite way to the setting: confirmation on means the box is
    // unchecked. storeControls inverts it again.
    chkSkipConfirmSingleMatch->setChecked(!m_settings.getConfirmHostDetails());
    optLookupSourceDatabase->setChecked(m_settings.getHostDataSource() == hdsHostDatabase);
    optLookupSourceLDAP->setChecked(m_settings.getHostDataSource() == hdsDirectory);
    // fillRows asks the LDAP radio button which host boxes to fill, so both buttons must be set
    // before this.
    fillRows(true);
    fillRows(false);
    showSourceDescription();
}

void frmHostLookupSettings::showSourceDescription()
{
    // The description masks a connection's password; the directory only says it is set up.
    const QString text = m_settings.getHostDataSource() == hdsHostDatabase
                             ? m_settings.getHostDataSourceDescription()
                             : (m_settings.getHostLDAPSettings()->isConfigured() ? m_settings.getHostLDAPSettings()->getHost()
                                                                                  : QString());
    lblHostDataSource->setText(text);
}

// Fills one page's rows from m_settings. Just the boxes of the checked source are refilled; the
// other set keeps its old contents in its hidden frame, and storeControls skips it by the same
// test.
void frmHostLookupSettings::fillRows(bool lookup)
{
    clsEventLock lock(m_queue);
    const QStringList visitor = lookup ? m_settings.getVisitorFieldsForLookup() : m_settings.getVisitorFieldsForImport();
    const QStringList host = lookup ? m_settings.getHostFieldsForLookup() : m_settings.getHostFieldsForImport();
    const QStringList columns = visitorColumns();
    const bool directory = optLookupSourceLDAP->isChecked();
    QStringList hostNames = m_settings.getHostDSColumnNames();
    // Directory attributes are offered by their display names. storeControls translates them back,
    // so m_settings keeps attribute names.
    if (directory)
        for (QString& name : hostNames)
            name = displayNameOf(name);
    for (int r = 0; r < kRows; ++r) {
        // A stored visitor column that the session no longer has shows as blank. value(r) is empty
        // past the end of the list, so a short list leaves the remaining rows blank too.
        fillBox((lookup ? cboVisitorFieldsForLookup : cboVisitorFieldsForImport)[r], columns, visitor.value(r), false);
        if (directory)
            fillBox((lookup ? cboLDAPHostFieldsForLookup : cboLDAPHostFieldsForImport)[r], hostNames,
                    host.value(r).isEmpty() ? QString() : displayNameOf(host.value(r)), true);
        else
            fillBox((lookup ? cboDBHostFieldsForLookup : cboDBHostFieldsForImport)[r], hostNames, host.value(r), false);
    }
}

// Copies the mapping rows of both pages into m_settings, taking the host side from the checked
// source. Blank rows are kept, so each list has kRows entries and the visitor and host positions
// stay paired.
void frmHostLookupSettings::storeControls(bool withCheckBoxes)
{
    if (withCheckBoxes) {
        // The asset edition hides this box, so the stored confirmation setting is left alone
        // there.
        if (!isAssetEdition())
            m_settings.setConfirmHostDetails(!chkSkipConfirmSingleMatch->isChecked());
        m_settings.setShowMultipleMatches(chkShowMultipleMatches->isChecked());
    }
    const bool directory = optLookupSourceLDAP->isChecked();
    for (const bool lookup : {true, false}) {
        QStringList visitor, host;
        for (int r = 0; r < kRows; ++r) {
            visitor << (lookup ? cboVisitorFieldsForLookup : cboVisitorFieldsForImport)[r]->currentText();
            host << (directory ? attributeOf((lookup ? cboLDAPHostFieldsForLookup : cboLDAPHostFieldsForImport)[r]->currentText())
                               : (lookup ? cboDBHostFieldsForLookup : cboDBHostFieldsForImport)[r]->currentText());
        }
        if (lookup) {
            m_settings.setVisitorFieldsForLookup(visitor);
            m_settings.setHostFieldsForLookup(host);
        } else {
            m_settings.setVisitorFieldsForImport(visitor);
            m_settings.setHostFieldsForImport(host);
        }
    }
}

void frmHostLookupSettings::refreshEnabled()
{
    // The Configure buttons follow the radio buttons and not the link, so a source that does not
    // answer yet can still be set up.
    cmdDatabase->setEnabled(optLookupSourceDatabase->isChecked());
    cmdLDAP->setEnabled(optLookupSourceLDAP->isChecked());
    // Nothing of the mapping can be edited before the source answers.
    const bool linked = m_settings.isHostDSLinked();
    for (QWidget* w : {static_cast<QWidget*>(chkShowMultipleMatches), static_cast<QWidget*>(chkSkipConfirmSingleMatch),
                       static_cast<QWidget*>(fraHostLookupFields), static_cast<QWidget*>(fraHostImportFields)})
        w->setEnabled(linked);
}

// Must run after each change of the radio buttons, so that the visible frame is the one fillRows
// and storeControls work on.
void frmHostLookupSettings::showHostFieldFrames()
{
    const bool directory = optLookupSourceLDAP->isChecked();
    fraLDAPHostFieldsForLookup->setVisible(directory);
    fraLDAPHostFieldsForImport->setVisible(directory);
    fraDBHostFieldsForLookup->setVisible(!directory);
    fraDBHostFieldsForImport->setVisible(!directory);
}

// Brings m_settings and the controls into line with the checked source. The source is set and
// synchronized before the rows are refilled, since they are read from m_settings; row edits that a
// caller wants to keep must be stored before the call. The two check boxes are not reloaded here.
void frmHostLookupSettings::changeHostDataSource()
{
    m_settings.setHostDataSource(optLookupSourceDatabase->isChecked() ? hdsHostDatabase : hdsDirectory);
    const QStringList columns = visitorColumns();
    m_settings.synchronize(&columns);
    fillRows(true);
    fillRows(false);
    showSourceDescription();
    refreshEnabled();
    showHostFieldFrames();
}

void frmHostLookupSettings::optLookupSource_Click()
{
    if (m_queue.isBusy())
        return;
    changeHostDataSource();
}

void frmHostLookupSettings::cmdDatabase_Click()
{
    // The rows are saved because changeHostDataSource refills them. The check boxes can wait for
    // Ok, as nothing on this path reloads them.
    storeControls(false);
    // The configurator edits a separate session, so a cancelled configuration leaves the one in
    // m_settings as it was. If none is stored yet, editing starts from a fresh session.
    clsWDOSession copy;
    if (m_settings.getHostWDOSession())
        copy.assignObject(m_settings.getHostWDOSession());
    const bool changed = databaseConfigurator() ? databaseConfigurator()(copy) : editDatabase(copy);
    if (!changed)
        return;
    m_settings.setHostWDOSession(&copy);
    // The new session is synchronized before changeHostDataSource, which offers its columns in the
    // rows.
    if (m_settings.getHostWDOSession())
        m_settings.getHostWDOSession()->synchronizeSession(false);
    changeHostDataSource();
}

void frmHostLookupSettings::cmdLDAP_Click()
{
    storeControls(false);
    // Edited as a copy by value and handed over only on success. The pointer is dereferenced
    // without a test, so m_settings must hold directory settings even while the database is the
    // source.
    DirectorySettings directory = *m_settings.getHostLDAPSettings();
    const bool changed = directoryConfigurator() ? directoryConfigurator()(directory) : editDirectory(directory);
    if (!changed)
        return;
    m_settings.setHostLDAPSettings(&directory);
    changeHostDataSource();
}

// Checks the mappings in m_settings, not the boxes, so storeControls must have run. An unlinked
// source ends the check early, since the mapping frames are disabled until it is linked.
bool frmHostLookupSettings::validate()
{
    if (!m_settings.isHostDSLinked()) {
        const bool database = optLookupSourceDatabase->isChecked();
        mark(database ? optLookupSourceDatabase : optLookupSourceLDAP, true);
        // The other button may still be red from an earlier attempt with that source, so its mark
        // is cleared.
        mark(database ? optLookupSourceLDAP : optLookupSourceDatabase, false);
        return false;
    }
    mark(optLookupSourceDatabase, false);
    mark(optLookupSourceLDAP, false);
    // Import fields are optional: a page left entirely blank passes the first test. The lookup
    // page below has no such exception and needs at least one mapped field. Both must also pass
    // their completeness check.
    const bool importOk = (m_settings.areAnyImportFieldsMapped() || m_settings.areAllImportFieldsBlank())
                          && m_settings.areImportMappingsComplete();
    mark(lblVisitorDatabase2, !importOk);
    mark(lblHostDatabase2, !importOk);
    if (!importOk)
        SSTab1->setCurrentIndex(1);
    const bool lookupOk = m_settings.areAnyLookupFieldsMapped() && m_settings.areHostLookupMappingsComplete();
    mark(lblVisitorDatabase1, !lookupOk);
    mark(lblHostDatabase1, !lookupOk);
    // This runs after the import check, so if both pages fail, the lookup page is the one left in
    // front.
    if (!lookupOk)
        SSTab1->setCurrentIndex(0);
    return importOk && lookupOk;
}

void frmHostLookupSettings::cmdOK_Click()
{
    // Stored before validating, because validate() reads m_settings. After a refusal the entries
    // remain in m_settings and in the controls, and the dialog stays open for correction.
    storeControls(true);
    if (validate()) {
        // Set only after a passed validation, so a refused attempt does not count as a successful
        // exit.
        m_exitStatus = true;
        accept();
        return;
    }
    modMessages::showMsgConfigurationNeeded();
}
