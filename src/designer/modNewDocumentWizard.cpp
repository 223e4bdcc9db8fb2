/*
 * Steers the wizard from page to page and turns its answers into a database file and a document
 * window. getWalk finds a whole route by asking getNextFrameType again and again, so the order of
 * the pages is decided in one place. A new database passes from createNewDatabase to
 * buildNewDatabase, which connects a session of its own, adds the table and then the columns, each
 * name being checked on the way. showNewDocument comes last and applies the collected choices to a
 * fresh window. No state is held here between calls; everything travels in the arguments.
 */
#include "designer/modNewDocumentWizard.h"

#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/format/clsWDORecordView.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "designer/modAddObjects.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditHistory.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentManagement.h"
#include "text/modProductCaption.h"

#include <QFile>
#include <QFileInfo>

namespace modNewDocumentWizard {

namespace {
// A name the sqlite3 shell, the record screens and the field tags all read as it stands.
constexpr int kMaxColumnNameLength = 64;
}

// Returning the page itself means that Next has nowhere to go, usually because no fitting choice
// has been made yet. The finished page has no case of its own and falls to the default, pgWelcome,
// which getWalk takes as the end of the route. The edition matters in three places: labels go past
// the pages for sides, image columns and image fields.
int getNextFrameType(int page, int choice, bool cardEdition)
{
    switch (page) {
    case pgWelcome: return choice == chCreateNew ? pgStartOption : pgWelcome;
    case pgStartOption: return choice == chGuidedSetup ? pgStock : choice == chSkipSetup ? pgTemplate : pgStartOption;
    case pgStock: return pgTemplate;
    case pgTemplate: return cardEdition ? pgSides : pgDatabaseOption;
    case pgSides: return pgDatabaseOption;
    case pgDatabaseOption:
        switch (choice) {
        case chDBExisting: return pgDataSource;
        case chDBPreConfigured: return pgSampleTable;
        case chDBCreateNew: return pgNewDatabase;
        case chDBSkip: return pgBackground;
        default: return pgDatabaseOption;
        }
    case pgSampleTable: return pgTextFields;
    case pgNewDatabase: return pgTextColumns;
    case pgTextColumns: return cardEdition ? pgImageColumns : pgBackground;
    case pgImageColumns: return pgBackground;
    case pgTextFields: return cardEdition ? pgImageFields : pgBackground;
    case pgImageFields: return pgBackground;
    case pgDataSource: return pgTextFields;
    case pgBackground: return pgPassword;
    case pgPassword: return pgFinished;
    default: return pgWelcome;
    }
}

// A card edition with guided setup and no database walks 1, 3, 4, 5, 6, 15, 16, 17. Labels with a
// new database walk 1, 3, 4, 6, 8, 9, 15, 16, 17. With no database choice the walk stops at page
// 6, as the next page is then the same page.
QList<int> getWalk(bool cardEdition, int setupChoice, int databaseChoice)
{
    QList<int> walk{pgStartOption};
    int page = pgStartOption;
    // The limit of 20 is above the length of any route through the pages, so it only stops the
    // loop if a change to the page order ever makes it run in a circle.
    while (walk.size() < 20) {
        int choice = chNone;
        if (page == pgStartOption)
            choice = setupChoice;
        else if (page == pgDatabaseOption)
            choice = databaseChoice;
        // Skipping the setup ends on the template page: Next is disabled there.
        if (page == pgTemplate && setupChoice == chSkipSetup)
            break;
        const int next = getNextFrameType(page, choice, cardEdition);
        if (next == page || next == pgWelcome)
            break;
        walk << next;
        page = next;
    }
    return walk;
}

// The template page is reached by both setup choices, so its caption depends on the choice: a
// skipped setup shows it as the blank document's page, a guided one as a step of the wizard.
QString getFormCaption(int page, int setupChoice)
{
    if (page == pgWelcome)
        return QStringLiteral("Welcome");
    if (page == pgStartOption)
        return QStringLiteral("New Document");
    if (page == pgTemplate && setupChoice == chSkipSetup)
        return QStringLiteral("Create Blank Document");
    return QStringLiteral("New Document Wizard");
}

// Pages outside the switch, the welcome page among them, get an empty title.
QString getFrameTitle(int page, bool cardEdition)
{
    using namespace modProductCaption;
    switch (page) {
    case pgStartOption: return captionGettingStarted();
    case pgStock: return cardEdition ? captionCardStock() : captionLabelStock();
    case pgTemplate: return cardEdition ? captionIDCardFormat() : captionLabelFormat();
    case pgSides: return captionSingleOrDoubleSided();
    case pgDatabaseOption: return captionDatabaseOption();
    case pgSampleTable: return captionSelectDatabaseTable();
    // The step makes a SQLite file (Access files cannot be written here): its title says so.
    case pgNewDatabase: return QStringLiteral("Create New SQLite Database");
    case pgTextColumns: return captionAddTextColumns();
    case pgImageColumns: return captionAddImageColumns();
    case pgTextFields: return captionSelectTextColumns();
    case pgImageFields: return captionSelectImageColumns();
    case pgDataSource: return captionDatabaseSettings();
    case pgBackground: return captionDocumentBackground();
    case pgPassword: return captionPasswordProtection();
    case pgFinished: return captionFinished();
    default: return QString();
    }
}

// Without guided setup the stock page was never shown, so stockChoice is ignored and the edition
// alone decides. With it, a card choice that is none of the three named ones counts as report
// sheets, and a label choice other than standard labels counts as custom labels. Only standard
// labels return to the category used last.
QString getStockCategory(bool cardEdition, int setupChoice, int stockChoice, const QString& lastLabelCategory)
{
    if (setupChoice != chGuidedSetup)
        return cardEdition ? QStringLiteral("PVC Cards") : QStringLiteral("Labels");
    if (cardEdition) {
        switch (stockChoice) {
        case chPlasticCards: return QStringLiteral("PVC Cards");
        case chPaperBadges: return QStringLiteral("Paper Badges");
        case chCustomBadges: return QStringLiteral("Custom Badges");
        default: return QStringLiteral("Report Sheets");
        }
    }
    return stockChoice == chStandardLabels ? lastLabelCategory : QStringLiteral("Custom Labels");
}

// With the password switched off, neither entry is looked at. The empty test comes before the
// comparison, so an empty password with a filled second entry is reported as missing and not as a
// mismatch. Case counts: "Abc" and "abc" do not match.
Refusal checkPassword(bool usePassword, const QString& password, const QString& retyped)
{
    if (!usePassword)
        return {};
    if (password.isEmpty())
        return {QStringLiteral("Please enter a password."), QStringLiteral("Missing Password")};
    if (password.compare(retyped, Qt::CaseSensitive) != 0)
        return {QStringLiteral("The Password and Re-type Password entries do not match. Please try again."),
                QStringLiteral("Password Mismatch")};
    return {};
}

// "Name, , Dept " gives "Name" and "Dept". Repeated names are kept, and the names are not checked
// here; addColumn does that when the table is built.
QStringList readColumnNames(const QString& text)
{
    QStringList names;
    for (const QString& item : text.split(u','))
        if (!item.trimmed().isEmpty())
            names << item.trimmed();
    return names;
}

QString checkColumnName(const QString& name)
{
    // The name is tested as it stands, without trimming, so callers trim first. A name of 64
    // UTF-16 units passes and one of 65 is refused.
    if (name.isEmpty())
        return QStringLiteral("A column needs a name.");
    if (name.size() > kMaxColumnNameLength)
        return QStringLiteral("The column name '%1' is longer than %2 characters.").arg(name).arg(kMaxColumnNameLength);
    // Field tags are written between "<<" and ">>" and quoted identifiers between double quotes.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == u'"' || c == u'<' || c == u'>' || c == u'[' || c == u']'
            || c == u'`' || c == u'.')
            return QStringLiteral("The column name '%1' holds a character that column names cannot hold.").arg(name);
    return {};
}

QString getNewTableName() { return QStringLiteral("Table1"); }

// The linked table is named before the session is synchronised. buildNewDatabase calls this while
// the file is still empty, so the session has to connect although "Table1" does not exist yet.
bool pointSessionToNewDatabase(clsWDOSession& session, const QString& path)
{
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(path);
    session.setAddress(&address);
    session.getCommand()->setCommandType(cmdSelectStatement);
    session.getCommand()->setLinkedTable(getNewTableName());
    return session.synchronizeSession(false);
}

// Differs from the new-database session in the address type, the path and the table, which the
// caller chooses.
bool pointSessionToSampleTable(clsWDOSession& session, const QString& table)
{
    clsWDOAddress address;
    address.setDBType(dskSampleDatabase);
    // As a stored session on the sample database reads back: with this installation's file.
    address.setConnectionSettings(clsWDOAddress::getSampleDatabasePath());
    session.setAddress(&address);
    session.getCommand()->setCommandType(cmdSelectStatement);
    session.getCommand()->setLinkedTable(table);
    return session.synchronizeSession(false);
}

namespace {
// The name is checked before the catalog is touched, so an unusable name gives the wizard's own
// message and other failures give the catalog's. The reason pointer may be null.
bool addColumn(clsWDOXCatalog& catalog, const QString& name, int type, int size, bool autoNumber, int start,
               QString* reason)
{
    const QString problem = checkColumnName(name);
    if (!problem.isEmpty()) {
        if (reason)
            *reason = problem;
        return false;
    }
    clsWDOXColumn column;
    column.setColumnName(name);
    column.setColumnType(type);
    column.setColumnSize(size);
    // The numbered column is also the primary key and counts up by 1. A negative start is raised
    // to 0: -5 begins at 0, while the default of 1000 is kept.
    if (autoNumber) {
        column.setIsAutoNumber(true);
        column.setCustomizeAutoNumber(true);
        column.setSeed(qMax(0, start));
        column.setIncrement(1);
        column.setKeyType(Ado::adKeyPrimary);
    }
    if (catalog.addColumn(getNewTableName(), &column))
        return true;
    if (reason)
        *reason = catalog.readErrorMessage();
    return false;
}

// Stops at the first step that fails and leaves the unfinished file to the caller. The session is
// local to this function, so it has been destroyed before createNewDatabase removes the file; an
// open connection could otherwise stand in the way of the removal.
bool buildNewDatabase(const NewDatabase& request, QString* reason)
{
    QFile file(request.path);
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        if (reason)
            *reason = QStringLiteral("The file '%1' could not be created: %2").arg(request.path, file.errorString());
        return false;
    }
    // Only the empty file is wanted from this handle. It is closed before the session opens the
    // same path.
    file.close();
    clsWDOSession session;
    if (!pointSessionToNewDatabase(session, request.path) || !session.isConnected()) {
        if (reason)
            *reason = session.readErrorMessage();
        return false;
    }
    const auto catalog = session.getCatalog();
    if (!catalog || !catalog->addTable(getNewTableName())) {
        if (reason)
            *reason = catalog ? catalog->readErrorMessage() : QString();
        return false;
    }
    // A blank name means that no key column is wanted. It is handled here because addColumn would
    // refuse an empty name as an error.
    const QString autoName = request.autoNumberColumn.trimmed();
    if (!autoName.isEmpty()
        && !addColumn(*catalog, autoName, Ado::adInteger, 0, true, request.autoNumberStart, reason))
        return false;
    // The columns are added in the order of the request, text before images, after the optional
    // key. The 255 is the size given to each text column; image columns are long binary and carry
    // size 0.
    for (const QString& name : request.textColumns)
        if (!addColumn(*catalog, name.trimmed(), Ado::adVarWChar, 255, false, 0, reason))
            return false;
    for (const QString& name : request.imageColumns)
        if (!addColumn(*catalog, name.trimmed(), Ado::adLongVarBinary, 0, false, 0, reason))
            return false;
    session.resetConnection();
    return true;
}
}

// The work is split in two so that each failure in buildNewDatabase, whichever step it comes from,
// ends in the same clean-up below.
bool createNewDatabase(const NewDatabase& request, QString* reason)
{
    if (QFileInfo::exists(request.path)) {
        if (reason)
            *reason = QStringLiteral("The file '%1' exists already.").arg(request.path);
        return false;
    }
    // A column refused half-way would leave a database the user did not ask for.
    if (buildNewDatabase(request, reason))
        return true;
    QFile::remove(request.path);
    // SQLite keeps its rollback journal beside the database under this suffix, and an interrupted
    // write can leave one behind.
    QFile::remove(request.path + QStringLiteral("-journal"));
    return false;
}

// Connects on demand. An empty list can mean a failed connection as well as a source without
// tables, so callers that must tell them apart have to ask the session.
QStringList getTableNames(clsWDOSession& session)
{
    if (!session.isConnected() && !session.synchronizeSession(false))
        return {};
    const auto catalog = session.getCatalog();
    const auto tables = catalog ? catalog->getWDOXTableList() : nullptr;
    return tables ? tables->getTableNames() : QStringList();
}

// Takes the columns of the wanted kind first and lets the record view put them in order. Without a
// record view, or when it returns no list, the order of the column list itself is used.
QStringList getColumnNames(clsWDOSession& session, bool binary)
{
    if (!session.isConnected() && !session.synchronizeSession(false))
        return {};
    const auto all = session.getWDOXColumnList();
    if (!all)
        return {};
    const auto kind = binary ? all->getBinaryColumnList() : all->getTextColumnList();
    if (!kind)
        return {};
    const auto ordered = session.getRecordView() ? session.getRecordView()->getOrderedColumnList(kind) : kind;
    return (ordered ? ordered : kind)->getColumnNames();
}

// The steps build on each other: session, page and design settings go in before the environment is
// set up, the field objects are placed after that, and the refresh comes last so that it shows
// them all. Returns null when no window could be created.
DocumentWindowPtr showNewDocument(const NewDocumentChoices& choices)
{
    const QString kind = modProductBuild::getDocumentKindName();
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(kind);
    if (!window)
        return nullptr;
    const auto document = window->getDocument();
    if (choices.session) {
        document->setWDOSession(choices.session.get());
        // The session is fetched again from the document, so the one synchronised is the one the
        // document works with.
        if (const auto session = document->getWDOSession())
            session->synchronizeSession(false);
    }
    document->getPageSettings()->setDocumentGroup(kind);
    if (choices.stock)
        document->getPageSettings()->setTemplateInfo(choices.stock.get());
    if (const auto design = document->getDesigns()->getCurrentDesign()) {
        design->setDoubleSided(choices.doubleSided);
        design->setDesignSide(0);
    }
    document->getPrinterSettings()->setPrintSide(choices.doubleSided ? 2 : 0);
    if (const auto history = document->getDocumentHistory())
        history->markChanged();
    document->getDocumentSettings()->setPassword(choices.password);
    if (const auto design = document->getDesigns()->getCurrentDesign()) {
        const auto front = design->getFrontLayers();
        front->setApplyBackgroundColor(choices.applyBackgroundColor);
        front->setBackgroundColor(choices.backgroundColor);
        // The flag alone is not enough: without a picture that holds an image, the flag is
        // switched off and the picture cleared, so the two agree. Only the front side gets the
        // chosen background.
        const bool image = choices.applyBackgroundImage && choices.backgroundImage && choices.backgroundImage->holdsImage();
        front->setApplyBackgroundImage(image);
        front->setBackgroundImage(image ? choices.backgroundImage : nullptr);
    }
    modDocumentManagement::setEnviornmentForNewDocument(window);
    if (choices.fieldObjects)
        modAddObjects::placeFieldObjectsOnDocument(document.get(), choices.fieldObjects.get());
    modDocumentManagement::refreshDocumentWindow(window);
    return window;
}

} // namespace modNewDocumentWizard
