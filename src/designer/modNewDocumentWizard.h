#pragma once

#include "document/clsDocumentWindow.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>

#include <memory>

class clsCollObj;
class clsDocument;
class clsTemplateInfo;
class clsWDOSession;

// The rules of the welcome dialog's pages and of the New Document Wizard, without windows: which
// page follows which, the captions and titles, the checks of the password and of new column
// names, the new database with its table "Table1", and the document made from the choices.
namespace modNewDocumentWizard {

// Pages of the dialog (2 and 14 carry none).
enum Page : int {
    pgWelcome = 0, pgStartOption = 1, pgStock = 3, pgTemplate = 4, pgSides = 5, pgDatabaseOption = 6,
    pgSampleTable = 7, pgNewDatabase = 8, pgTextColumns = 9, pgImageColumns = 10, pgTextFields = 11,
    pgImageFields = 12, pgDataSource = 13, pgBackground = 15, pgPassword = 16, pgFinished = 17
};
// Choices read from the pages.
enum Choice : int {
    chNone = 0, chCreateNew = 1, chOpen = 2, chOpenRecent = 3, chSample = 4, chSkipSetup = 5, chGuidedSetup = 6,
    chStandardLabels = 7, chSingleSided = 11, chDoubleSided = 12, chDBSkip = 13, chDBExisting = 14,
    chDBPreConfigured = 15, chDBCreateNew = 16, chPlasticCards = 17, chPaperBadges = 18, chCustomBadges = 19,
    chCustomLabels = 20, chReportSheets = 21
};

// The page after the current one for its choice; the current page when there is none.
int getNextFrameType(int page, int choice, bool cardEdition);
// The pages a walk shows from page 1, each page's choice taken from the arguments.
QList<int> getWalk(bool cardEdition, int setupChoice, int databaseChoice);
QString getFormCaption(int page, int setupChoice);
QString getFrameTitle(int page, bool cardEdition);
// The stock category the template page opens on.
QString getStockCategory(bool cardEdition, int setupChoice, int stockChoice, const QString& lastLabelCategory);

// Empty when the password may be used; otherwise the message, with its title.
struct Refusal {
    QString message;
    QString title;
};
Refusal checkPassword(bool usePassword, const QString& password, const QString& retyped);

// Names of columns to create, split at commas and trimmed; empty items dropped.
QStringList readColumnNames(const QString& text);
// Empty when the name may name a new column; otherwise why not.
QString checkColumnName(const QString& name);

// What the new-database step creates: a SQLite file holding "Table1" with an optional
// auto-number key starting at the given number, text columns of 255 characters and image columns.
struct NewDatabase {
    QString path;
    QString autoNumberColumn;
    int autoNumberStart = 1000;
    QStringList textColumns;
    QStringList imageColumns;
};
QString getNewTableName();
// Makes the file (which must not exist) with "Table1" and its columns; on any failure nothing is
// left behind and the reason is given.
bool createNewDatabase(const NewDatabase& request, QString* reason);
// The session on "Table1" of a file the step made.
bool pointSessionToNewDatabase(clsWDOSession& session, const QString& path);
// The session on a table of the sample database.
bool pointSessionToSampleTable(clsWDOSession& session, const QString& table);
// The tables of the session's data source.
QStringList getTableNames(clsWDOSession& session);
// The text (or binary) columns of the session's linked table, in the order of its records.
QStringList getColumnNames(clsWDOSession& session, bool binary);

// Everything the wizard collected for the new document.
struct NewDocumentChoices {
    std::shared_ptr<clsTemplateInfo> stock;
    bool doubleSided = false;
    std::shared_ptr<clsWDOSession> session;
    std::shared_ptr<clsCollObj> fieldObjects;
    QString password;
    bool applyBackgroundColor = false;
    quint32 backgroundColor = 0xFFFFFF;
    bool applyBackgroundImage = false;
    PicturePtr backgroundImage;
};
// Creates the document window of the new document and lays the collected fields out on it.
DocumentWindowPtr showNewDocument(const NewDocumentChoices& choices);

} // namespace modNewDocumentWizard
