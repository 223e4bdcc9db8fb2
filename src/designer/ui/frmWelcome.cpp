/*
 * Runs the wizard that greets the user and sets up a new document. m_pageStack holds the path
 * taken, current page first and start page last: Next checks the page, collects what it offers and
 * puts the following page in front, while Back takes the front one off. Field objects gather in
 * m_fieldObjects along the way, and showNewDocument packs them with the session and the other
 * choices for the new window. Opening an existing, recent or sample document ends the dialog from
 * the welcome page, and the caller then asks which was chosen. InitializeDialog picks the start
 * page and comes before showing.
 */
#include "designer/ui/frmWelcome.h"

#include "admin/clsOptionsWizard.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "print/clsOptionsTemplates.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "text/modProductCaption.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "designer/modAddObjects.h"
#include "designer/modNewDocumentWizard.h"
#include "designer/ui/frmDocumentProperties.h"
#include "document/clsCollObj.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/wSelectTemplate.h"
#include "document/modFileSave.h"
#include "document/modRecentFiles.h"
#include "platform/EditionFeatures.h"
#include "text/modMessages.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace modNewDocumentWizard;

namespace {
// The button gets its parent from the page whose layout it joins. Radio buttons with the same
// parent exclude each other in Qt, so the buttons of one page form a group without a QButtonGroup,
// and those of different pages do not disturb each other.
QRadioButton* option(QVBoxLayout* layout, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

// The box is made without a parent; the caller has to put it in a layout of a page, which then
// owns it.
QLineEdit* lineEdit(const char* name, const QString& text = {})
{
    auto* box = new QLineEdit(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

// With multiple set, a click toggles one row and leaves the others as they are; otherwise a click
// replaces the selection.
QListWidget* listBox(const char* name, bool multiple)
{
    auto* list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    return list;
}
}

// The pages are built before the stored options are loaded, because loadWizardOptions sets the
// buttons and lists that buildPages makes. No page is chosen here; that is left to
// InitializeDialog.
frmWelcome::frmWelcome(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setModal(true);
    resize(620, 460);
    m_session = std::make_shared<clsWDOSession>();
    m_fieldObjects = std::make_shared<clsCollObj>();

    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    layout->addWidget(lblTitle);
    fraWizard = new QStackedWidget(this);
    fraWizard->setObjectName(QStringLiteral("fraWizard"));
    layout->addWidget(fraWizard, 1);
    auto* buttons = new QHBoxLayout;
    cmdBack = new QPushButton(QStringLiteral("< &Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdFinish = new QPushButton(QStringLiteral("&Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    for (QPushButton* b : {cmdBack, cmdNext, cmdFinish, cmdCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(cmdNext, &QPushButton::clicked, this, &frmWelcome::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmWelcome::cmdBack_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmWelcome::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWelcome::cmdCancel_Click);
    buildPages();
    loadWizardOptions();
}

frmWelcome::~frmWelcome() = default;

// Without edition features the dialog behaves as the card edition.
bool frmWelcome::isCardEdition() const
{
    const auto features = modApp::getEditionFeatures();
    return !features || !features->isLabelDesigner();
}

// Makes the pages first and fills them one after another. Buttons that belong to the other edition
// are created too and merely hidden, so the rest of the class can read them without a null check.
void frmWelcome::buildPages()
{
    QList<QWidget*> pages;
    // A page's constant is also its index in fraWizard, which showFrame relies on. The pages must
    // therefore be added in the order of the constants, from 0 to pgFinished without a gap.
    for (int i = 0; i <= pgFinished; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("fraWizard%1").arg(i));
        page->setLayout(new QVBoxLayout);
        fraWizard->addWidget(page);
        pages << page;
    }
    // The cast holds because the loop above gave each page a QVBoxLayout.
    const auto layoutOf = [&](int page) { return static_cast<QVBoxLayout*>(pages[page]->layout()); };

    QVBoxLayout* p = layoutOf(pgWelcome);
    p->addWidget(new QLabel(QStringLiteral("What would you like to do?")));
    optCreate = option(p, "optCreate", QStringLiteral("&Create new document"));
    optOpen = option(p, "optOpen", QStringLiteral("&Open existing document"));
    optOpenRecentDocument = option(p, "optOpenRecentDocument", QStringLiteral("Open &recent document"));
    lstRecentFileList = listBox("lstRecentFileList", false);
    p->addWidget(lstRecentFileList);
    optSample = option(p, "optSample", QStringLiteral("&View sample document"));
    optCreate->setChecked(true);
    chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"));
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    p->addWidget(chkShowAtStartup);
    // The box stays hidden until the opener asks for it, but its state is loaded now, since
    // saveWizardOptions may write it back even if it was never shown.
    showStartUpOption(false);
    const QStringList recent = modRecentFiles::getRecentFiles();
    // The list shows bare file names in the order of the recent files. getRecentFileName finds the
    // full path by row, so this order must not be changed by sorting or filtering.
    for (const QString& path : recent)
        lstRecentFileList->addItem(QFileInfo(path).fileName());
    optOpenRecentDocument->setVisible(!recent.isEmpty());
    lstRecentFileList->setVisible(!recent.isEmpty());
    if (!recent.isEmpty())
        lstRecentFileList->setCurrentRow(0);

    p = layoutOf(pgStartOption);
    p->addWidget(new QLabel(QStringLiteral("How would you like to create your new document?")));
    optUsingWizard = option(p, "optUsingWizard", QStringLiteral("&Use the guided setup wizard"));
    optUsingBlankFormat =
        option(p, "optUsingBlankFormat", QStringLiteral("&Skip document setup and use the default settings"));
    optUsingWizard->setChecked(true);

    p = layoutOf(pgStock);
    const bool card = isCardEdition();
    p->addWidget(new QLabel(card ? QStringLiteral("Do you want to print on plastic cards or paper badges?")
                                 : QStringLiteral("Do you want to print on Standard Labels or Custom Labels?")));
    optPlasticCard = option(p, "optPlasticCard", QStringLiteral("&Plastic (PVC) Cards"));
    optPaper = option(p, "optPaper", QStringLiteral("Paper &Badges"));
    optCustomBadges = option(p, "optCustomBadges", QStringLiteral("&My Custom Badges"));
    optReportSheets = option(p, "optReportSheets", QStringLiteral("&Report Sheets"));
    optSelectLabel = option(p, "optSelectLabel", QStringLiteral("Standard &Labels"));
    optSelectCustomLabel = option(p, "optSelectCustomLabel", QStringLiteral("&My Custom Labels"));
    // The six stock buttons share one page and so one group. Hiding the other edition's buttons is
    // not enough: the default below has to be one of the visible ones, or the page would open with
    // no choice to be seen.
    for (QRadioButton* b : {optPlasticCard, optPaper, optCustomBadges, optReportSheets})
        b->setVisible(card);
    for (QRadioButton* b : {optSelectLabel, optSelectCustomLabel})
        b->setVisible(!card);
    (card ? optPlasticCard : optSelectLabel)->setChecked(true);

    // The stock comes from the catalogue, the user's default stock first.
    p = layoutOf(pgTemplate);
    wSelectTemplate1 = new wSelectTemplate;
    wSelectTemplate1->setObjectName(QStringLiteral("wSelectTemplate1"));
    wSelectTemplate1->initializeUI();
    p->addWidget(wSelectTemplate1);
    // The same question is asked in two places: this box serves the user who skips the setup, the
    // buttons of pgSides the one who is guided. The setup choice decides which of the two is read.
    chkDoubleSided = new QCheckBox(QStringLiteral("Double &Sided"));
    chkDoubleSided->setObjectName(QStringLiteral("chkDoubleSided"));
    p->addWidget(chkDoubleSided);

    p = layoutOf(pgSides);
    p->addWidget(new QLabel(QStringLiteral("What type of card would you like to design?")));
    optDSYes = option(p, "optDSYes", QStringLiteral("&Double Sided"));
    optDSNo = option(p, "optDSNo", QStringLiteral("&Single Sided"));
    optDSNo->setChecked(true);

    p = layoutOf(pgDatabaseOption);
    p->addWidget(new QLabel(QStringLiteral("Select a database option:")));
    optDBCreateNew = option(p, "optDBCreateNew", QStringLiteral("Create a new S&QLite database"));
    optDBSample = option(p, "optDBSample", QStringLiteral("&Use one of the pre-configured databases"));
    optDBPreConfigured = option(p, "optDBPreConfigured", QStringLiteral("Connect to &my existing database"));
    optDBNone = option(p, "optDBNone", QStringLiteral("&Skip database configuration"));
    optDBSample->setChecked(true);

    p = layoutOf(pgSampleTable);
    p->addWidget(new QLabel(
        QStringLiteral("Select the database table that best describes the data that you would like to store:")));
    lstSampleTables = listBox("lstSampleTables", false);
    p->addWidget(lstSampleTables);
    {
        // A session of its own reads the table names, so m_session is still untouched when the
        // user reaches the database pages.
        clsWDOSession sample;
        pointSessionToSampleTable(sample, QString());
        for (const QString& table : getTableNames(sample))
            lstSampleTables->addItem(table);
        if (lstSampleTables->count() > 0)
            lstSampleTables->setCurrentRow(0);
    }

    p = layoutOf(pgNewDatabase);
    p->addWidget(new QLabel(QStringLiteral("Click the button below to choose where the new SQLite database is made.")));
    cmdNewDatabase = new QPushButton(QStringLiteral("Ne&w"));
    cmdNewDatabase->setObjectName(QStringLiteral("cmdNewDatabase"));
    connect(cmdNewDatabase, &QPushButton::clicked, this, &frmWelcome::cmdNewDatabase_Click);
    p->addWidget(cmdNewDatabase);
    txtAccessFile = lineEdit("txtAccessFile");
    p->addWidget(txtAccessFile);

    p = layoutOf(pgTextColumns);
    p->addWidget(new QLabel(QStringLiteral("Enter a comma separated list of column names to create text fields such as "
                                           "FirstName, LastName, Address, etc in the text box below. ")));
    txtAddTextFields = lineEdit("txtAddTextFields");
    p->addWidget(txtAddTextFields);
    p->addWidget(new QLabel(QStringLiteral("Enter a column name for an auto number field, such as IDNumber, and also "
                                           "specify the start of sequence (such as 1000) for this auto number field.")));
    auto* form = new QFormLayout;
    txtAddAutoNumberFieldName = lineEdit("txtAddAutoNumberFieldName");
    // The start value is preset, but it has no effect while the column name beside it is empty.
    txtAddAutoNumberStart = lineEdit("txtAddAutoNumberStart", QStringLiteral("1000"));
    form->addRow(QStringLiteral("Column Name"), txtAddAutoNumberFieldName);
    form->addRow(QStringLiteral("Start of Sequence"), txtAddAutoNumberStart);
    p->addLayout(form);

    p = layoutOf(pgImageColumns);
    p->addWidget(new QLabel(QStringLiteral("Enter a comma separated list of image column names to create image fields "
                                           "such as Photo, Signature, FingerPrint, etc. in the text box below.")));
    txtAddImageFields = lineEdit("txtAddImageFields");
    p->addWidget(txtAddImageFields);

    p = layoutOf(pgTextFields);
    lstTextFields = listBox("lstTextFields", true);
    lblTextFieldsErrorMessage = new QLabel;
    lblTextFieldsErrorMessage->setObjectName(QStringLiteral("lblTextFieldsErrorMessage"));
    p->addWidget(lstTextFields);
    p->addWidget(new QLabel(QStringLiteral("Note: Select the text fields from the list that you want to add to your design.")));
    p->addWidget(lblTextFieldsErrorMessage);

    p = layoutOf(pgImageFields);
    lstImageFields = listBox("lstImageFields", true);
    lblImageFieldsErrorMessage = new QLabel;
    lblImageFieldsErrorMessage->setObjectName(QStringLiteral("lblImageFieldsErrorMessage"));
    p->addWidget(lstImageFields);
    p->addWidget(new QLabel(QStringLiteral("Note: Select the image fields from the list which you want to add to your design.")));
    p->addWidget(lblImageFieldsErrorMessage);

    // The data-source panel is not built yet: a SQLite file and its table stand for it.
    p = layoutOf(pgDataSource);
    form = new QFormLayout;
    txtDataSourceFile = lineEdit("txtDataSourceFile");
    txtDataSourceTable = lineEdit("txtDataSourceTable");
    form->addRow(QStringLiteral("Database file"), txtDataSourceFile);
    form->addRow(QStringLiteral("Table"), txtDataSourceTable);
    p->addLayout(form);

    p = layoutOf(pgBackground);
    p->addWidget(new QLabel(QStringLiteral("Set the background color and image.")));
    chkBackgroundColor = new QCheckBox(QStringLiteral("Background &Color:"));
    chkBackgroundColor->setObjectName(QStringLiteral("chkBackgroundColor"));
    txtBackgroundColor = lineEdit("wBackgroundColor", QStringLiteral("#FFFFFF"));
    txtBackgroundColor->setEnabled(false);
    // The box starts disabled to match the unchecked option, and from then on follows it. The
    // image and password controls further down are handled in the same way.
    connect(chkBackgroundColor, &QCheckBox::toggled, txtBackgroundColor, &QWidget::setEnabled);
    p->addWidget(chkBackgroundColor);
    p->addWidget(txtBackgroundColor);
    chkBackGroundImage = new QCheckBox(QStringLiteral("Background &Image:"));
    chkBackGroundImage->setObjectName(QStringLiteral("chkBackGroundImage"));
    p->addWidget(chkBackGroundImage);
    auto* imageRow = new QHBoxLayout;
    imgBackground = new QLabel;
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setFixedSize(160, 100);
    imgBackground->setFrameShape(QFrame::Box);
    imgBackground->setAlignment(Qt::AlignCenter);
    cmdBrowseImage = new QPushButton(QStringLiteral("B&rowse"));
    cmdBrowseImage->setObjectName(QStringLiteral("cmdBrowseImage"));
    imageRow->addWidget(imgBackground);
    imageRow->addWidget(cmdBrowseImage, 0, Qt::AlignTop);
    imageRow->addStretch();
    p->addLayout(imageRow);
    // The casts give the list one element type; a label pointer and a button pointer together
    // would not let the compiler deduce it.
    for (QWidget* w : {static_cast<QWidget*>(imgBackground), static_cast<QWidget*>(cmdBrowseImage)}) {
        w->setEnabled(false);
        connect(chkBackGroundImage, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
    connect(cmdBrowseImage, &QPushButton::clicked, this, &frmWelcome::cmdBrowseImage_Click);

    p = layoutOf(pgPassword);
    chkUsePassword = new QCheckBox(QStringLiteral("&Protect the design file with a password"));
    chkUsePassword->setObjectName(QStringLiteral("chkUsePassword"));
    p->addWidget(chkUsePassword);
    form = new QFormLayout;
    txtPassword1 = lineEdit("txtPassword1");
    txtPassword2 = lineEdit("txtPassword2");
    for (QLineEdit* box : {txtPassword1, txtPassword2}) {
        box->setEchoMode(QLineEdit::Password);
        box->setEnabled(false);
        connect(chkUsePassword, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    form->addRow(QStringLiteral("Pass&word:"), txtPassword1);
    form->addRow(QStringLiteral("Re-&type Password:"), txtPassword2);
    p->addLayout(form);

    p = layoutOf(pgFinished);
    for (const QString& line : {QStringLiteral("Congratulations! You have finished the New Document Wizard."),
                                QStringLiteral("Click Finish to create your new document."),
                                QStringLiteral("Use the Add menu to add shapes, text, barcodes, and images to your design."),
                                QStringLiteral("If you need additional assistance, refer to the Help menu.")})
        p->addWidget(new QLabel(line));
    // The stretch has to come after the pages' own widgets, which it pushes to the top. Added when
    // the pages were made, it would push them to the bottom.
    for (QWidget* page : pages)
        static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

// Starts the path anew with a single page, so Back is disabled at first. For spNewDocument the
// path begins at pgStartOption, and the welcome page is not on it; other values begin at the
// welcome page.
void frmWelcome::InitializeDialog(int startPage)
{
    m_pageStack.clear();
    m_exitStatus = false;
    const int page = startPage == spNewDocument ? int(pgStartOption) : int(pgWelcome);
    m_pageStack.prepend(page);
    initializeUIForFrameType(page);
}

// Shows or hides the start-up box and reloads its state. Without workstation options it is
// unchecked.
void frmWelcome::showStartUpOption(bool show)
{
    chkShowAtStartup->setVisible(show);
    const auto workstation = modApp::getWorkstationOptions();
    chkShowAtStartup->setChecked(workstation && workstation->getDialogOptions().getShowWelcomeDialog());
}

// Sets the controls from the options of the last run. Without a signed-in user's wizard options
// the defaults of buildPages stand.
void frmWelcome::loadWizardOptions()
{
    const auto* preferences = modApp::getUserPreferences();
    const auto wizard = preferences ? preferences->getOptionsWizard() : nullptr;
    if (!wizard)
        return;
    const bool hasRecent = lstRecentFileList->count() > 0;
    switch (wizard->getStartOption()) {
    case 1: optCreate->setChecked(true); break;
    case 2: optOpen->setChecked(true); break;
    // A stored choice of recent documents falls back to creating a new one when the list is empty,
    // as its button is hidden then.
    case 3: (hasRecent ? optOpenRecentDocument : optCreate)->setChecked(true); break;
    case 4: optSample->setChecked(true); break;
    default:
        // No choice at all: the buttons let go of each other for a moment.
        for (QRadioButton* b : {optCreate, optOpen, optOpenRecentDocument, optSample}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        break;
    }
    lstRecentFileList->setEnabled(optOpenRecentDocument->isChecked());
    (wizard->getUseGuidedSetup() ? optUsingWizard : optUsingBlankFormat)->setChecked(true);
    (wizard->getMakeDoubleSided() ? optDSYes : optDSNo)->setChecked(true);
    // Both places that ask about double-sided printing start from the same stored value.
    chkDoubleSided->setChecked(wizard->getMakeDoubleSided());
    // The codes are those saveWizardOptions writes. It stores 15 for the sample databases, which
    // lands in the default branch together with unknown values.
    switch (wizard->getDatabaseOption()) {
    case 13: optDBNone->setChecked(true); break;
    case 14: optDBPreConfigured->setChecked(true); break;
    case 16: optDBCreateNew->setChecked(true); break;
    default: optDBSample->setChecked(true); break;
    }
    // MatchFixedString compares whole names without regard to case, so a stored "customers" finds
    // "Customers". If the table is gone, the first row stays selected.
    const auto found = lstSampleTables->findItems(wizard->getSampleTableName(), Qt::MatchFixedString);
    if (!wizard->getSampleTableName().isEmpty() && !found.isEmpty())
        lstSampleTables->setCurrentItem(found.first());
}

// Runs when the wizard ends with a result, either a document to open or a new window. Cancelling
// does not come here, so the stored options survive it.
void frmWelcome::saveWizardOptions()
{
    // Opened for a new document, page 0 was never offered: its choices stay as they were.
    const bool atWelcome = !m_pageStack.isEmpty() && m_pageStack.last() == pgWelcome;
    // The start-up box is the workstation's, kept with or without a signed-in user.
    if (const auto workstation = modApp::getWorkstationOptions(); workstation && atWelcome)
        workstation->getDialogOptions().setShowWelcomeDialog(chkShowAtStartup->isChecked());
    auto* preferences = modApp::getUserPreferences();
    // Without template options the rest is skipped, and just the start-up box has been stored.
    const auto templates = preferences ? preferences->getOptionsTemplates() : nullptr;
    if (!templates)
        return;
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(wSelectTemplate1->getMeasuringUnit());
    templates->setCategoryName(wSelectTemplate1->getCategoryName());
    templates->setProductName(wSelectTemplate1->getProductName());
    const auto wizard = preferences->getOptionsWizard();
    if (!wizard)
        return;
    if (atWelcome) {
        const int start = getSelectedChoiceInFrameType(pgWelcome);
        // Uses the numbers loadWizardOptions reads: 1 create, 2 open, 3 recent, 4 sample.
        wizard->setStartOption(start == chCreateNew ? 1 : start == chOpen ? 2 : start == chOpenRecent ? 3 : 4);
    }
    wizard->setUseGuidedSetup(optUsingWizard->isChecked());
    // The answer comes from the control the user was offered: the check box after skipping the
    // setup, the buttons of pgSides otherwise. Label stock is stored as single sided.
    if (isCardEdition())
        wizard->setMakeDoubleSided(getSelectedChoiceInFrameType(pgStartOption) == chSkipSetup
                                       ? chkDoubleSided->isChecked()
                                       : optDSYes->isChecked());
    else
        wizard->setMakeDoubleSided(false);
    // The chain tests three of the four buttons and leaves 15 for the sample databases. A code
    // changed here must be changed in loadWizardOptions as well.
    wizard->setDatabaseOption(optDBNone->isChecked() ? 13 : optDBPreConfigured->isChecked() ? 14
                              : optDBCreateNew->isChecked() ? 16 : 15);
    const auto table = lstSampleTables->currentItem();
    wizard->setSampleTableName(table ? table->text() : QString());
}

// The front of the stack is the page on show. Before InitializeDialog the stack is empty and the
// welcome page is assumed.
int frmWelcome::getCurrentFrameType() const { return m_pageStack.isEmpty() ? int(pgWelcome) : m_pageStack.first(); }

bool frmWelcome::isCreateNewSelected() const { return optCreate->isChecked(); }
bool frmWelcome::isOpenDocumentSelected() const { return optOpen->isChecked(); }
bool frmWelcome::isOpenRecentDocumentSelected() const { return optOpenRecentDocument->isChecked(); }
bool frmWelcome::isOpenSamplesSelected() const { return optSample->isChecked(); }

// Turns the selected row back into the full path, since the list box holds only file names. With
// no row selected, or one beyond the end of the recent files, the result is an empty string.
QString frmWelcome::getRecentFileName() const
{
    const QStringList recent = modRecentFiles::getRecentFiles();
    const int row = lstRecentFileList->currentRow();
    return row >= 0 && row < recent.size() ? recent.at(row) : QString();
}

// Translates a page's radio buttons into the constant that getNextFrameType works with. It can be
// asked about any page, not just the current one, because the buttons keep their state when the
// page is left. The last choice in each chain is the one left over when no other button is
// checked, and pages without such buttons give chNone.
int frmWelcome::getSelectedChoiceInFrameType(int page) const
{
    switch (page) {
    case pgWelcome:
        return optCreate->isChecked() ? chCreateNew : optSample->isChecked() ? chSample
               : optOpen->isChecked() ? chOpen : chOpenRecent;
    case pgStartOption: return optUsingBlankFormat->isChecked() ? chSkipSetup : chGuidedSetup;
    case pgStock:
        if (isCardEdition())
            return optPlasticCard->isChecked() ? chPlasticCards : optPaper->isChecked() ? chPaperBadges
                   : optCustomBadges->isChecked() ? chCustomBadges : chReportSheets;
        return optSelectLabel->isChecked() ? chStandardLabels : chCustomLabels;
    case pgSides: return optDSYes->isChecked() ? chDoubleSided : chSingleSided;
    case pgDatabaseOption:
        return optDBSample->isChecked() ? chDBPreConfigured : optDBPreConfigured->isChecked() ? chDBExisting
               : optDBCreateNew->isChecked() ? chDBCreateNew : chDBSkip;
    default: return chNone;
    }
}

// Decides whether the page may be left, and tells the user why when it may not. Pages with nothing
// to check pass.
bool frmWelcome::isValidDataInFrameType(int page)
{
    if (page == pgNewDatabase) {
        const QString path = txtAccessFile->text().trimmed();
        txtAccessFile->setText(path);
        const QFileInfo info(path);
        // A path is accepted when no file has that name yet but its folder exists: Data/Company.db
        // needs the folder Data and no Company.db in it. The file this wizard has just made is let
        // through too, otherwise going back to this page would block the way forward.
        const bool fresh = !path.isEmpty() && (m_createdDatabase == path || (!info.exists() && info.dir().exists()));
        if (!fresh) {
            modMessages::showMsgPlainTextWithTitle(QStringLiteral("Please enter the complete path of a new SQLite database file.\r\n\r\n"
                                                    "Example: %1")
                                         .arg(QDir::home().filePath(QStringLiteral("Data/Company.db"))), QStringLiteral("Database Settings"));
            txtAccessFile->setFocus();
            txtAccessFile->selectAll();
        }
        return fresh;
    }
    if (page == pgTextColumns || page == pgImageColumns) {
        // Names are checked before anything is made, so a refused name costs the user nothing.
        QStringList names = readColumnNames(page == pgTextColumns ? txtAddTextFields->text() : txtAddImageFields->text());
        // The auto number column becomes a column of the same table, so its name goes through the
        // same check as the others, and is the first to be reported.
        if (page == pgTextColumns && !txtAddAutoNumberFieldName->text().trimmed().isEmpty())
            names.prepend(txtAddAutoNumberFieldName->text().trimmed());
        for (const QString& name : names) {
            const QString problem = checkColumnName(name);
            if (!problem.isEmpty()) {
                modMessages::showMsgPlainTextWithTitle(problem, QStringLiteral("Database Settings"));
                return false;
            }
        }
        return true;
    }
    if (page == pgPassword) {
        // An empty message means that the password is accepted. The check box is passed along so
        // that the check knows whether a password is wanted at all.
        const Refusal refusal = checkPassword(chkUsePassword->isChecked(), txtPassword1->text(), txtPassword2->text());
        if (!refusal.message.isEmpty()) {
            modMessages::showMsgPasswordRefusal(refusal.message, refusal.title);
            return false;
        }
    }
    return true;
}

// Prepares a page from the choices made before it, then shows it. This runs when a page is entered
// going forward; Back calls showFrame alone, so a field list keeps the user's selection on the way
// back.
void frmWelcome::initializeUIForFrameType(int page)
{
    const int setup = getSelectedChoiceInFrameType(pgStartOption);
    // In the guided setup pgSides asks this question, so the box is shown just to those who skip
    // it.
    if (page == pgTemplate)
        chkDoubleSided->setVisible(isCardEdition() && setup == chSkipSetup);
    if (page == pgTemplate && setup == chGuidedSetup) {
        // The stock chosen on the earlier page preselects a category. An empty answer leaves the
        // panel's selection alone.
        const QString category = getStockCategory(isCardEdition(), setup, getSelectedChoiceInFrameType(pgStock),
                                                  wSelectTemplate1->getCategoryName());
        if (!category.isEmpty())
            wSelectTemplate1->selectCategory(category);
    }
    if (page == pgSampleTable) {
        const auto item = lstSampleTables->currentItem();
        pointSessionToSampleTable(*m_session, item ? item->text() : QString());
    }
    // The columns are read on entering, since the database and table chosen earlier decide what
    // the list offers.
    if (page == pgTextFields || page == pgImageFields)
        loadColumnsIntoFieldList(page);
    showFrame(page);
}

// The text page sets up the connection and the image page, which comes after it, uses the same
// session without connecting again. The result is either a list with its first row selected or a
// message in place of the list.
void frmWelcome::loadColumnsIntoFieldList(int page)
{
    const int database = getSelectedChoiceInFrameType(pgDatabaseOption);
    if (page == pgTextFields) {
        if (database == chDBExisting) {
            clsWDOAddress address;
            address.setDBType(dskAccess);
            address.setConnectionSettings(txtDataSourceFile->text().trimmed());
            m_session->setAddress(&address);
            m_linkedTable = txtDataSourceTable->text().trimmed();
        } else if (database == chDBPreConfigured) {
            // The table is read from the list again here, because the user may have picked another
            // row after pgSampleTable was entered and the session first pointed at one.
            const auto item = lstSampleTables->currentItem();
            m_linkedTable = item ? item->text() : QString();
            pointSessionToSampleTable(*m_session, m_linkedTable);
        }
        // The table name must be set before the session is synchronized, so that the session opens
        // with the table whose columns are read below.
        m_session->getCommand()->setLinkedTable(m_linkedTable);
        m_session->synchronizeSession(false);
    }
    QListWidget* list = page == pgTextFields ? lstTextFields : lstImageFields;
    QLabel* error = page == pgTextFields ? lblTextFieldsErrorMessage : lblImageFieldsErrorMessage;
    list->clear();
    QString problem;
    // A failed connection and a table without suitable columns end the same way, with a text in
    // problem. Neither stops the user, who can still go on with Next.
    if (!m_session->isConnected()) {
        problem = QStringLiteral("Connection to the database could not be established.\r\nPlease check the database "
                                 "connection settings.\r\n\r\nError: ")
                  + m_session->readErrorMessage();
    } else {
        const QStringList names = getColumnNames(*m_session, page == pgImageFields);
        if (names.isEmpty())
            problem = page == pgTextFields
                          ? QStringLiteral("There are no text fields present in the table.\r\nClick Next to continue.")
                          : QStringLiteral("There are no Image fields present in the table.\r\nClick Next to continue.");
        list->addItems(names);
        // The first field is selected beforehand, so going straight on with Next adds that one
        // field.
        if (list->count() > 0)
            list->item(0)->setSelected(true);
    }
    error->setText(problem);
    error->setVisible(!problem.isEmpty());
    // Hiding the list has a second effect: addFieldsOfCurrentFrame takes names from a visible list
    // only, so nothing is added from a page that shows an error.
    list->setVisible(problem.isEmpty());
}

// Brings the page to the front and renews what depends on it. The stack must already hold the new
// path, because refreshNavigationButtons reads its size.
void frmWelcome::showFrame(int page)
{
    fraWizard->setCurrentIndex(page);
    refreshNavigationButtons(page);
    setWindowTitle(getFormCaption(page, getSelectedChoiceInFrameType(pgStartOption)));
    lblTitle->setText(page == pgWelcome ? modProductCaption::captionWelcomeToProduct()
                                        : getFrameTitle(page, isCardEdition()));
}

// Back needs a page beneath the current one. Next ends at the last page, and for a user who skips
// the setup already at the stock page; there Finish becomes the default button, so that Enter
// completes the wizard.
void frmWelcome::refreshNavigationButtons(int page)
{
    cmdBack->setEnabled(m_pageStack.size() > 1);
    const bool skip = getSelectedChoiceInFrameType(pgStartOption) == chSkipSetup;
    if ((page == pgTemplate && skip) || page == pgFinished) {
        cmdNext->setEnabled(false);
        cmdFinish->setDefault(true);
    } else {
        cmdNext->setEnabled(true);
        cmdNext->setDefault(true);
    }
}

// The order of the steps counts: the page is checked before anything is made from it, and its
// fields are collected while it is still at the front of the stack.
void frmWelcome::cmdNext_Click()
{
    const int current = getCurrentFrameType();
    if (!isValidDataInFrameType(current))
        return;
    const int choice = getSelectedChoiceInFrameType(current);
    // Any choice but a new document ends the dialog here. The caller finds out what to open
    // through the is...Selected methods and getRecentFileName.
    if (current == pgWelcome && choice != chCreateNew) {
        saveWizardOptions();
        m_exitStatus = true;
        accept();
        return;
    }
    const int next = getNextFrameType(current, choice, isCardEdition());
    // A page that is its own successor is the end of the path; pushing it again would give Back a
    // step that changes nothing.
    if (next == current)
        return;
    // Must come before the prepend, since it works on the current page and would otherwise look at
    // the next one.
    addFieldsOfCurrentFrame();
    m_pageStack.prepend(next);
    initializeUIForFrameType(next);
}

// Drops the front page and shows the one beneath without preparing it again. The start page is
// never removed, so the stack does not run empty.
void frmWelcome::cmdBack_Click()
{
    if (m_pageStack.size() <= 1)
        return;
    m_pageStack.removeFirst();
    showFrame(getCurrentFrameType());
}

// Finish can be pressed before the last page. The column pages are checked first because leaving
// them may make the database, and a bad name has to be caught before that.
void frmWelcome::cmdFinish_Click()
{
    const int current = getCurrentFrameType();
    if ((current == pgTextColumns || current == pgImageColumns) && !isValidDataInFrameType(current))
        return;
    addFieldsOfCurrentFrame();
    // With another choice than a new document Finish means the same as Next on the welcome page,
    // so no document is created.
    if (current == pgWelcome && !optCreate->isChecked()) {
        cmdNext_Click();
        return;
    }
    showNewDocument();
}

// Takes back the database file made on the way, which would otherwise be left behind without a
// document.
void frmWelcome::cmdCancel_Click()
{
    m_exitStatus = false;
    discardCreatedDatabase();
    reject();
}

// Does nothing unless this wizard made a file, so a database the user merely pointed to is not
// deleted.
void frmWelcome::discardCreatedDatabase()
{
    if (m_createdDatabase.isEmpty())
        return;
    // The session is replaced before the file is removed: dropping it lets go of the database, and
    // on Windows a file that is still open usually cannot be deleted.
    m_session = std::make_shared<clsWDOSession>();
    QFile::remove(m_createdDatabase);
    m_createdDatabase.clear();
}

// Just fills in the path. The file itself is made later by createPendingDatabase, when the column
// names are known.
void frmWelcome::cmdNewDatabase_Click()
{
    const QString path = modFileSave::browseForDatabaseSaveAs();
    if (path.isEmpty()) {
        cmdNewDatabase->setFocus();
        return;
    }
    txtAccessFile->setText(path);
}

// The current picture goes in and the result takes its place. m_backgroundImage is also what
// showNewDocument reads, so the preview and the document use the same picture.
void frmWelcome::cmdBrowseImage_Click()
{
    m_backgroundImage = frmDocumentProperties::browseForBackgroundImage(this, m_backgroundImage);
    frmDocumentProperties::showBackgroundImage(imgBackground, m_backgroundImage);
}

clsCollObj& frmWelcome::getFieldObjects() { return *m_fieldObjects; }

// Makes the new database from the path and column pages, points the session at it and adds field
// objects for its columns. True means that nothing is left to do, which includes the case that
// another database option was chosen; false means that the path is empty or the file could not be
// made.
bool frmWelcome::createPendingDatabase()
{
    // A filled m_createdDatabase marks the work as done, so passing the column pages a second time
    // makes neither another file nor a second set of fields.
    if (getSelectedChoiceInFrameType(pgDatabaseOption) != chDBCreateNew || !m_createdDatabase.isEmpty())
        return true;
    NewDatabase request;
    request.path = txtAccessFile->text().trimmed();
    if (request.path.isEmpty())
        return false;
    request.autoNumberColumn = txtAddAutoNumberFieldName->text().trimmed();
    bool number = false;
    // Negative starts are raised to 0 and still count as numbers: "1000" gives 1000 and "-5" gives
    // 0. For "abc" the conversion fails, number stays false, and the column name is cleared below,
    // so the table gets no auto number column.
    request.autoNumberStart = qMax(0, txtAddAutoNumberStart->text().trimmed().toInt(&number));
    if (!number)
        request.autoNumberColumn.clear();
    request.textColumns = readColumnNames(txtAddTextFields->text());
    request.imageColumns = isCardEdition() ? readColumnNames(txtAddImageFields->text()) : QStringList();
    QString reason;
    if (!createNewDatabase(request, &reason)) {
        modMessages::showMsgErrorTextWithTitle(reason, QStringLiteral("Database Settings"));
        return false;
    }
    // Set only after the file was made, because discardCreatedDatabase deletes whatever this
    // names.
    m_createdDatabase = request.path;
    pointSessionToNewDatabase(*m_session, request.path);
    // A copy is extended, as the request keeps the auto number column apart from the text columns.
    // IDNumber with FirstName and LastName gives three text fields, IDNumber first.
    QStringList texts = request.textColumns;
    if (!request.autoNumberColumn.isEmpty())
        texts.prepend(request.autoNumberColumn);
    modAddObjects::addTextFieldObjectsToObjectList(&getFieldObjects(), texts, false, true);
    modAddObjects::addImageFieldObjectsToObjectList(&getFieldObjects(), request.imageColumns, false);
    return true;
}

// Called while the page is still current, by Next as well as by Finish. Pages that offer no fields
// and make no database pass through without effect.
void frmWelcome::addFieldsOfCurrentFrame()
{
    const int current = getCurrentFrameType();
    // The new database is made once its last column page is left.
    if ((current == pgImageColumns) || (current == pgTextColumns && !isCardEdition()))
        createPendingDatabase();
    // Goes through the rows from the top, so the fields are added in the order of the list and not
    // in the order in which they were clicked.
    const auto selected = [](QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                names << list->item(i)->text();
        return names;
    };
    if (current == pgTextFields && lstTextFields->isVisible())
        modAddObjects::addTextFieldObjectsToObjectList(&getFieldObjects(), selected(lstTextFields), false, true);
    if (current == pgImageFields && lstImageFields->isVisible())
        modAddObjects::addImageFieldObjectsToObjectList(&getFieldObjects(), selected(lstImageFields), false);
}

// Gathers the choices, has the window made and closes the dialog. Stored options and exit status
// change only once there is a window.
void frmWelcome::showNewDocument()
{
    // The password is checked here as well, since Finish may be pressed on the password page
    // without Next.
    if (!isValidDataInFrameType(pgPassword))
        return;
    const int current = getCurrentFrameType();
    // Covers Finish on a page from which the database is still to be made. If it has been made
    // already, the call returns at once.
    if (current == pgTextColumns || current == pgImageColumns || current == pgNewDatabase)
        createPendingDatabase();
    NewDocumentChoices choices;
    choices.stock = std::make_shared<clsTemplateInfo>();
    // The stock is assigned to an object of its own, so the document does not work on the panel's
    // object.
    choices.stock->assignObject(wSelectTemplate1->getTemplateInfo().get());
    const int setup = getSelectedChoiceInFrameType(pgStartOption);
    choices.doubleSided = isCardEdition()
                              && (setup == chSkipSetup ? chkDoubleSided->isChecked() : optDSYes->isChecked());
    const int database = getSelectedChoiceInFrameType(pgDatabaseOption);
    // A session is handed over after the guided setup with a database option other than skipping.
    // A new database counts only when its file was really made; if that failed, the document gets
    // no session.
    const bool linked = setup == chGuidedSetup && database != chDBSkip
                        && (database != chDBCreateNew || !m_createdDatabase.isEmpty());
    if (linked)
        choices.session = m_session;
    choices.fieldObjects = m_fieldObjects;
    choices.password = chkUsePassword->isChecked() ? txtPassword1->text() : QString();
    choices.applyBackgroundColor = chkBackgroundColor->isChecked();
    // Text that is no colour leaves the default of the choices in place.
    const QColor colour(txtBackgroundColor->text());
    // Red goes into the lowest byte, then green, then blue, the reverse of the written form:
    // #FF8000 gives 255 + 128 * 256 + 0 = 33023.
    if (colour.isValid())
        choices.backgroundColor = quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    // A checked image box without a picture counts as unchecked.
    choices.applyBackgroundImage = chkBackGroundImage->isChecked() && m_backgroundImage && m_backgroundImage->holdsImage();
    if (choices.applyBackgroundImage)
        choices.backgroundImage = m_backgroundImage;
    else
        chkBackGroundImage->setChecked(false);
    hide();
    // The namespace has to be written out, because within this class the plain name means the
    // method itself, which takes no arguments.
    m_newWindow = modNewDocumentWizard::showNewDocument(choices);
    if (!m_newWindow) {
        show();
        return;
    }
    // Comes after the window was made, so an attempt that failed does not overwrite the options of
    // the last successful run.
    saveWizardOptions();
    m_exitStatus = true;
    accept();
}
