/*
 * Declares the template search dialog, whose answer is an exit status plus a product and category
 * name. A caller sets listUnassigned before the user searches, shows the dialog, and reads the
 * names if GetExitStatus is true.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsTemplateDBManager;
class wMeasuringUnit;
class wSpinText;
class wTemplatePreview;
class wTextbox;

// "Find Template": products found by name, category, label width and height, and labels across
// and down; the current row's product previewed and returned with its category.
class frmSearchTemplate : public QDialog
{
    Q_OBJECT
public:
    explicit frmSearchTemplate(QWidget* parent = nullptr);
    // Defined in the source file, where clsTemplateDBManager is a complete type.
    ~frmSearchTemplate() override;

    bool GetExitStatus() const { return m_exitStatus; }
    // Also called by chooseRow, so a name set from outside lasts until a row is chosen.
    void setProductName(const QString& name) { m_productName = name; }
    QString getProductName() const { return m_productName; }
    void setCategoryName(const QString& name) { m_categoryName = name; }
    QString getCategoryName() const { return m_categoryName; }
    // Read at each search; changing it does not refresh results already listed.
    void listUnassigned(bool list) { m_listUnassigned = list; }

    // The control pointers have no initial value here; the constructor assigns them all, and the
    // dialog deletes the widgets as its children.
    QCheckBox* chkProductName;
    QCheckBox* chkCategory;
    QCheckBox* chkLabelWidth;
    QCheckBox* chkLabelHeight;
    QCheckBox* chkLabelsAcross;
    QCheckBox* chkLabelsDown;
    QLineEdit* txtProductName;
    QLineEdit* txtCategoryName;
    wTextbox* wLabelWidth;
    wTextbox* wLabelHeight;
    wSpinText* wLabelsAcross;
    wSpinText* wLabelsDown;
    wMeasuringUnit* wLabelScale;
    QPushButton* cmdSearch;
    QTreeWidget* lsvProductMap;
    QLabel* lblFinalResult;
    wTemplatePreview* wTemplatePreview1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void cmdSearch_Click();
    void lsvProductMap_ItemClick();
    void applySearchRule();

private:
    bool isAnyCriteriaSpecified();
    void chooseRow(int row);

    std::unique_ptr<clsTemplateDBManager> m_templates;
    // Shared by cmdSearch_Click, which locks it, and lsvProductMap_ItemClick, which checks it.
    clsEventQueue m_events;
    bool m_exitStatus = false;
    bool m_listUnassigned = false;
    QString m_productName;
    QString m_categoryName;
};
