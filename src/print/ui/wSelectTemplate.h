/*
 * Declares the chooser together with the result a host collects from it: the stock, the measuring
 * unit and the names of category and product. A host calls initializeUI, lets the user choose and
 * then reads the getters. The private methods form a chain from filling the boxes down to showing
 * the sizes and the preview.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsTemplateDBManager;
class clsTemplateInfo;
class wTemplatePreview;

// The stock chooser: a category and a product of the catalogue, the label and page size lines and
// a preview of the sheet. Hosts read its getters when they close.
class wSelectTemplate : public QWidget
{
    Q_OBJECT
public:
    explicit wSelectTemplate(QWidget* parent = nullptr);
    ~wSelectTemplate() override;

    void initializeUI();
    QList<QWidget*> getControls() const;
    void showCategoryBox(bool show);
    int getMeasuringUnit() const { return m_measuringUnit; }
    // Shares the live object: later choices change what the caller holds.
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_stock; }
    void setTemplateInfo(const std::shared_ptr<clsTemplateInfo>& stock);
    QString getCategoryName() const { return m_categoryName; }
    QString getProductName() const { return m_productName; }
    void selectCategory(const QString& categoryName);

    // The controls belong to their Qt parents; hosts must not delete them.
    QComboBox* cboCategory;
    QComboBox* cboProduct;
    QLabel* lblLabelSizeAll;
    QLabel* lblPageSizeAll;
    wTemplatePreview* wTemplatePreview1;
    QPushButton* cmdFind;
    QPushButton* cmdPageSetup;

private slots:
    void cboCategory_Click();
    void cboProduct_Click();
    void cmdFind_Click();
    void cmdPageSetup_Click();

private:
    void initializeCategoryUI(const QString& category, const QString& product);
    void fillProductBox(const QString& category, const QString& product);
    void selectProduct(const QString& category, const QString& product);
    void updateTemplateInfo(const std::shared_ptr<clsTemplateInfo>& stock);
    void showTemplateSizes(int unit);
    void showCatalogueMissingOnce();

    QLabel* lblCategory;
    QLabel* lblProduct;
    QGroupBox* fraLabelSize;
    QGroupBox* fraDocPreview;
    // Busy while code fills the boxes, which makes their handlers return early.
    clsEventQueue m_events;
    std::shared_ptr<clsTemplateInfo> m_stock;
    std::unique_ptr<clsTemplateDBManager> m_templates;
    QString m_categoryName;
    QString m_productName;
    // Holds until initializeUI sets the user's default unit; the page setup dialog can change it
    // later.
    int m_measuringUnit = 1;
    bool m_missingShown = false;
};
