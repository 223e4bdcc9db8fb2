#pragma once

#include <QFileDialog>

class QLineEdit;
class clsCommonDialog;
class wImagePreview;

// The window of the file-open dialog: the toolkit's own file dialog with the preview panel beside
// it. Every change of the folder or the file names, and OK, goes to the dialog object, which
// decides whether OK may be pressed and whether the selection is taken.
class frmHookedOpenDialog : public QFileDialog
{
    Q_OBJECT
public:
    frmHookedOpenDialog(clsCommonDialog& dialog, QWidget* parent = nullptr);

    wImagePreview* getPreview() const { return m_preview; }
    QLineEdit* getFileNameBox() const { return m_fileName; }

public slots:
    void accept() override;

private slots:
    void selectionChanged();

private:
    void setOkEnabled(bool enabled);

    clsCommonDialog& m_dialog;
    wImagePreview* m_preview = nullptr;
    QLineEdit* m_fileName = nullptr;
};
