#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsDBColumnFormatting;
class clsDocument;
class clsItemDesc;
class clsItemDescList;
class wDBErrorMessage;

// "Database Field": picks a text column of the document's data session for a database field, gives
// the field its caption and, when "Format data" is checked, a display formatting of its own.
class frmVFDatabase : public QDialog
{
    Q_OBJECT
public:
    explicit frmVFDatabase(QWidget* parent = nullptr);
    ~frmVFDatabase() override;

    // A missing list or descriptor is made and handed back (a new field named after the first column).
    void initializeVFDatabase(clsDocument* document, std::shared_ptr<clsItemDescList>& list,
                              std::shared_ptr<clsItemDesc>& descriptor);
    std::shared_ptr<clsItemDesc> getVFDesc() const { return m_descriptor; }
    bool GetExitStatus() const { return m_exitStatus; }

    QFrame* fraDBField = nullptr;
    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QLabel* lblSelectField = nullptr;
    QListWidget* lstFields = nullptr;
    wDBErrorMessage* wDBErrorMessage1 = nullptr;
    QCheckBox* chkFormatData = nullptr;
    QLabel* lblFormat = nullptr;
    QComboBox* cboFormat = nullptr;
    QFrame* frmBooleanFormat = nullptr;
    QComboBox* cboBooleanStyles = nullptr;
    QFrame* fraNumericFormat = nullptr;
    QComboBox* cboDecimalPlaces = nullptr;
    QFrame* frmTextFormat = nullptr;
    QComboBox* cboTextFormat = nullptr;
    QFrame* fraDateTime = nullptr;
    QCheckBox* chkDateFormat = nullptr;
    QComboBox* cboDateFormat = nullptr;
    QCheckBox* chkTimeFormat = nullptr;
    QComboBox* cboTimeFormat = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void initializeDBErrorBanner();
    void populateFieldsList();
    void lstFields_Click();
    void fillFormatChoices(int columnType);
    void writeValuesToUI(const clsItemDesc* descriptor);
    void writeFormattingToUI(const clsDBColumnFormatting* formatting);
    void readValuesFromUI(clsItemDesc* descriptor);
    std::shared_ptr<clsDBColumnFormatting> readFormattingFromUI() const;
    void refreshFormatPanels();
    void refreshUI();
    void refreshButtonsUI();
    bool isInputValid();
    void cmdInsert_Click();

    clsDocument* m_document = nullptr;
    std::shared_ptr<clsItemDescList> m_list;
    std::shared_ptr<clsItemDesc> m_descriptor;
    std::shared_ptr<clsDBColumnFormatting> m_formatting;
    bool m_exitStatus = false;
};
