#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QListWidget;
class QPushButton;
class clsTemplateDBManager;
class wTemplatePreview;

// "Manage Custom Templates": the user's own stock, the products of the custom category, with a
// preview; products are deleted, imported and exported here.
class frmCustomTemplateManager : public QDialog
{
    Q_OBJECT
public:
    explicit frmCustomTemplateManager(QWidget* parent = nullptr);
    ~frmCustomTemplateManager() override;

    void initializeValues();
    QString getCustomCategoryName() const;

    QListWidget* lstProducts;
    wTemplatePreview* wTemplatePreview1;
    QPushButton* cmdAddProduct;
    QPushButton* cmdEditProduct;
    QPushButton* cmdDuplicateProduct;
    QPushButton* cmdDeleteProduct;
    QPushButton* cmdImport;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
    QPushButton* cmdHelp;

    // The import run on chosen files (the Import button asks for them first).
    void importTemplateFiles(const QStringList& files);

private slots:
    void lstProducts_Click();
    void cmdDeleteProduct_Click();
    void cmdAddProduct_Click();
    void cmdEditProduct_Click();
    void cmdDuplicateProduct_Click();
    void cmdImport_Click();
    void cmdExport_Click();

private:
    void fillBoxWithCustomProducts(const QString& productToSelect);
    void previewProductAtCursor();
    void applyButtonRules();
    void deleteProducts();
    // Add (no product), edit or duplicate through the label product dialog.
    void runProductDialog(int mode);
    void exportSelectedProducts();
    QStringList selectedNames() const;

    std::unique_ptr<clsTemplateDBManager> m_templates;
    clsEventQueue m_events;
};
