/*
 * Declares the dialog for adding, editing, duplicating or customizing a label product. Call one
 * initializeValuesFor method before showing it and check GetExitStatus before using the results;
 * the database is written while the dialog handles OK, not by the getters.
 */
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class clsTemplateDBManager;
class clsTemplateInfo;
class wPageSetup;

// "Label Product": a stock's name with its page and label geometry, added, edited, duplicated or
// customised; the mode is the OK button's caption.
class frmLabelProduct : public QDialog
{
    Q_OBJECT
public:
    explicit frmLabelProduct(QWidget* parent = nullptr);
    ~frmLabelProduct() override;

    bool GetExitStatus() const { return m_exitStatus; }
    // Of use after initializeValuesForCustomize only, as the box is hidden in the other modes.
    bool isAddToCustomChecked() const;
    QString getProductName() const;
    void setMeasuringUnit(int unit);
    int getMeasuringUnit() const;
    void initializeValuesForAdd(const QString& categoryName);
    void initializeValuesForEdit(const QString& productName);
    void initializeValuesForDuplication(const QString& productName, const QString& categoryName);
    void initializeValuesForCustomize(const std::shared_ptr<clsTemplateInfo>& stock);
    std::shared_ptr<clsTemplateInfo> getProductInfo() const;

    QLineEdit* txtName;
    wPageSetup* wPageSetup1;
    QPushButton* cmdCopyDataFrom;
    QCheckBox* chkAddToCustom;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void cmdOk_Click();
    void cmdCopyDataFrom_Click();

private:
    void fillFrom(std::shared_ptr<clsTemplateInfo> stock);
    void setMode(const QString& caption);
    bool proceedToAddNewProduct();
    bool addProduct();
    bool updateProduct();
    bool refuse();

    std::unique_ptr<clsTemplateDBManager> m_templates;
    // Key of the record that updateProduct replaces; empty after initializeValuesForAdd.
    QString m_oldProductName;
    // Category that addProduct files the new product under; empty means none.
    // initializeValuesForEdit does not touch it.
    QString m_categoryName;
    // Set to true by cmdOk_Click only after the store, if one was needed, has succeeded.
    bool m_exitStatus = false;
};
