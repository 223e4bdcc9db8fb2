#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QSpinBox;
class clsDocument;

// The pages of a document as they will print, one at a time; every page is drawn through the
// print task.
class frmPrintPreview : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget* parent = nullptr);

    void setDocument(const std::shared_ptr<clsDocument>& document);
    // Draws the page; false when the preview task did not draw it.
    bool showPage(int page);

    QSpinBox* txtPage = nullptr;
    QLabel* lblPages = nullptr;
    QLabel* imgPage = nullptr;

private:
    std::shared_ptr<clsDocument> m_document;
};
