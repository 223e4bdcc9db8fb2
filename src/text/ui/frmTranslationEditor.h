#pragma once

#include "text/clsTranslationTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The translation table of one language: the English texts beside their translations, which the
// user may change; saving writes the user's own copy of the language file.
class frmTranslationEditor : public QDialog
{
    Q_OBJECT
public:
    explicit frmTranslationEditor(QWidget* parent = nullptr);

    // False when the language has no table (English).
    bool InitializeDialog(int languageId);
    // True when the user saved changes.
    bool GetExitStatus() const { return m_exitStatus; }
    const clsTranslationTable& getTable() const { return m_table; }

    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QTableWidget* grdTexts = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;

private slots:
    void txtFind_Change();
    void grdTexts_CellChanged(int row, int column);
    void cmdAdd_Click();
    void cmdSave_Click();

private:
    void fillGrid();
    void addGridRow(int entry);
    bool saveTable();

    clsTranslationTable m_table;
    bool m_exitStatus = false;
    bool m_filling = false;
};
