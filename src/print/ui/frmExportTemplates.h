/*
 * Declares the dialog that collects the choices for a template export; fill it with initializeUI,
 * show it, and read the two result lists only if GetExitStatus is true.
 */
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Export Templates": which templates to export, each file's name and the destination folder. The
// caller writes the files.
class frmExportTemplates : public QDialog
{
    Q_OBJECT
public:
    explicit frmExportTemplates(QWidget* parent = nullptr);
    void initializeUI(const QStringList& templateNames);
    bool GetExitStatus() const { return m_exitStatus; }
    QStringList getSelectedTemplates() const;
    QStringList getDestinationFiles() const;

    QTreeWidget* lsvTemplate;
    QLineEdit* txtDirectoryPath;
    QPushButton* cmdBrowse;
    QPushButton* cmdExport;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void cmdBrowse_Click();
    void cmdExport_Click();
    void cmdCancel_Click();
    void lsvTemplate_ItemChanged(QTreeWidgetItem* item, int column);

private:
    void applyExportRule();
    bool dataValidation();

    bool m_exitStatus = false;
    // The rows ticked when Export passed validation, in tree order; lsvTemplate owns them.
    QList<QTreeWidgetItem*> m_kept;
    // True while the code itself changes rows, which makes lsvTemplate_ItemChanged return early.
    bool m_editing = false;
};
