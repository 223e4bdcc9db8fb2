#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class clsDocument;

// "Database Source" in its least form: the document's data source as a database file and one of
// its tables. On OK the document's data session is pointed at them and the document needs saving.
class frmDBSource : public QDialog
{
    Q_OBJECT
public:
    explicit frmDBSource(QWidget* parent = nullptr);

    void setDocument(clsDocument* document);
    bool GetExitStatus() const { return m_exitStatus; }
    // Lets the database field dialog's "Database Source..." button open this dialog.
    static void install();

    QLineEdit* txtDatabaseFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QComboBox* cboTable = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void refreshTables();
    bool apply();

    clsDocument* m_document = nullptr;
    bool m_exitStatus = false;
};
