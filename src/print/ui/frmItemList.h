/*
 * Declares the product picker, whose answer is the text of the current row, valid once
 * GetExitStatus is true.
 */
#pragma once

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;
class clsTemplateDBManager;

// Picks one product of the whole catalogue.
class frmItemList : public QDialog
{
    Q_OBJECT
public:
    explicit frmItemList(QWidget* parent = nullptr);
    ~frmItemList() override;
    void initializeUIForProducts(const QString& caption);
    bool GetExitStatus() const { return m_exitStatus; }
    QString getListItemName() const;

    QListWidget* lstList;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private:
    std::unique_ptr<clsTemplateDBManager> m_templates;
    // Turns true when OK or a double click accepts the dialog.
    bool m_exitStatus = false;
};
