#pragma once

#include "document/clsDocumentWindow.h"
#include "platform/Picture.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class wSelectTemplate;
class QStackedWidget;
class clsCollObj;
class clsWDOSession;

// The designer's start dialog and its New Document Wizard: what to do (new, open, recent,
// sample), then page by page the stock, sides, data source and fields, background and password
// of a new document, which Finish creates.
class frmWelcome : public QDialog
{
    Q_OBJECT
public:
    enum StartPage : int { spWelcome = 0, spNewDocument = 1 };

    explicit frmWelcome(QWidget* parent = nullptr);
    ~frmWelcome() override;

    // Opens at the welcome page, or at the new-document page.
    void InitializeDialog(int startPage);
    // Shows or hides "Show at startup"; it is checked as the workstation's dialog options say.
    void showStartUpOption(bool show);
    bool GetExitStatus() const { return m_exitStatus; }
    bool isCreateNewSelected() const;
    bool isOpenDocumentSelected() const;
    bool isOpenRecentDocumentSelected() const;
    bool isOpenSamplesSelected() const;
    QString getRecentFileName() const;
    int getCurrentFrameType() const;
    // The window of the document Finish created; none.
    DocumentWindowPtr getNewDocumentWindow() const { return m_newWindow; }

private slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdNewDatabase_Click();
    void cmdBrowseImage_Click();

private:
    void buildPages();
    int getSelectedChoiceInFrameType(int page) const;
    bool isValidDataInFrameType(int page);
    void initializeUIForFrameType(int page);
    void showFrame(int page);
    void refreshNavigationButtons(int page);
    void addFieldsOfCurrentFrame();
    void loadColumnsIntoFieldList(int page);
    bool createPendingDatabase();
    void showNewDocument();
    // Opened at the welcome page: "Show at startup" becomes the workstation's choice.
    // The user's last choices selected on the pages, and kept again when the dialog goes on.
    void loadWizardOptions();
    void saveWizardOptions();
    void discardCreatedDatabase();
    bool isCardEdition() const;
    clsCollObj& getFieldObjects();

    QStackedWidget* fraWizard = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdFinish = nullptr;
    // Page 0 and 1.
    QRadioButton* optCreate = nullptr;
    QRadioButton* optOpen = nullptr;
    QRadioButton* optOpenRecentDocument = nullptr;
    QRadioButton* optSample = nullptr;
    QListWidget* lstRecentFileList = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QRadioButton* optUsingWizard = nullptr;
    QRadioButton* optUsingBlankFormat = nullptr;
    // Stock, template and sides.
    QRadioButton* optPlasticCard = nullptr;
    QRadioButton* optPaper = nullptr;
    QRadioButton* optCustomBadges = nullptr;
    QRadioButton* optReportSheets = nullptr;
    QRadioButton* optSelectLabel = nullptr;
    QRadioButton* optSelectCustomLabel = nullptr;
    wSelectTemplate* wSelectTemplate1 = nullptr;
    QCheckBox* chkDoubleSided = nullptr;
    QRadioButton* optDSYes = nullptr;
    QRadioButton* optDSNo = nullptr;
    // Database.
    QRadioButton* optDBCreateNew = nullptr;
    QRadioButton* optDBSample = nullptr;
    QRadioButton* optDBPreConfigured = nullptr;
    QRadioButton* optDBNone = nullptr;
    QListWidget* lstSampleTables = nullptr;
    QPushButton* cmdNewDatabase = nullptr;
    QLineEdit* txtAccessFile = nullptr;
    QLineEdit* txtAddTextFields = nullptr;
    QLineEdit* txtAddAutoNumberFieldName = nullptr;
    QLineEdit* txtAddAutoNumberStart = nullptr;
    QLineEdit* txtAddImageFields = nullptr;
    QListWidget* lstTextFields = nullptr;
    QLabel* lblTextFieldsErrorMessage = nullptr;
    QListWidget* lstImageFields = nullptr;
    QLabel* lblImageFieldsErrorMessage = nullptr;
    QLineEdit* txtDataSourceFile = nullptr;
    QLineEdit* txtDataSourceTable = nullptr;
    // Background and password.
    QCheckBox* chkBackgroundColor = nullptr;
    QLineEdit* txtBackgroundColor = nullptr;
    QCheckBox* chkBackGroundImage = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    PicturePtr m_backgroundImage;
    QCheckBox* chkUsePassword = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;

    QList<int> m_pageStack;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsCollObj> m_fieldObjects;
    QString m_linkedTable;
    // The database this dialog made, removed again when the dialog is cancelled.
    QString m_createdDatabase;
    DocumentWindowPtr m_newWindow;
    bool m_exitStatus = false;
};
