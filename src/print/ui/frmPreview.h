#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QStatusBar;
class clsDocument;
class wPrintPreview;

// "Print Preview": the preview control over a status bar that tells which copies and records the
// page shown covers, where the printable area is and whether the document needs bitmap printing.
class frmPreview : public QDialog
{
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    void setDocument(const std::shared_ptr<clsDocument>& document);

    wPrintPreview* wPrintPreview1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The panels "RECORDS", "COPIES", "GRAY BOX" and "GRAPHICS".
    QLabel* panelRecords = nullptr;
    QLabel* panelCopies = nullptr;
    QLabel* panelGrayBox = nullptr;
    QLabel* panelGraphics = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshWindowState();
    void displayInformation();

    std::shared_ptr<clsDocument> m_document;
};
