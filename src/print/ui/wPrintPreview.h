#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "print/PageNavigator.h"
#include "print/clsPrintController.h"

#include <QImage>
#include <QMap>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class clsDocument;

// One page of a document as the print engine renders it, one side at a time, with page stepping,
// side buttons and zoom steps. The page is rendered once into an off-screen image; zoom and
// scrolling show a stretched copy of it.
class wPrintPreview : public QWidget
{
    Q_OBJECT
public:
    explicit wPrintPreview(QWidget* parent = nullptr);
    ~wPrintPreview() override;

    void setDocument(const std::shared_ptr<clsDocument>& document);
    void displayPreview();
    int getStartRecord() const;
    int getEndRecord() const;
    void zoomInPreview();
    void zoomOutPreview();
    QList<QWidget*> getControls() const;

    // The rendered page: its size in twips and its image.
    QSize getPageSurfaceTwips() const { return m_surfaceTwips; }
    const QImage& getPageImage() const { return m_page; }
    int getPreviewSide() const { return m_side; }
    int getCurrentPage() const { return m_navigator.getCurrentPage(); }

    // The tool bar buttons by their keys ("FRONT SIDE", "BACK SIDE", "PREVIOUS PAGE", "NEXT PAGE",
    // "ZOOM OUT", "ZOOM IN").
    QToolButton* button(const QString& key) const { return m_buttons.value(key); }
    void tlbProperties_ButtonClick(const QString& key);

    QWidget* tlbProperties = nullptr;
    QLabel* lblPageCaption = nullptr;
    QLineEdit* txtPageNumber = nullptr;
    QLabel* lblOfPages = nullptr;
    QLabel* lblPages = nullptr;
    QComboBox* cboPercent = nullptr;
    QPushButton* cmdClose = nullptr;
    QWidget* fraPrintAsGraphics = nullptr;
    QLabel* lblPrintAsGraphicsNote = nullptr;
    QLabel* wHyperLabel_AutoFix = nullptr;
    QLabel* picPreview = nullptr;
    QScrollBar* hsbPreview = nullptr;
    QScrollBar* vsbPreview = nullptr;

signals:
    void previewChanged();
    void closePreview();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetPaging();
    void syncSideWithDocument();
    void generatePreview();
    bool redrawPage();
    void recomputePageSize();
    int getZoomPercent();
    void selectBestFitZoom();
    int getBestFitZoom() const;
    void mapPage(int percent);
    void resetScrollAndDisplay();
    void showPage(int page);
    void txtPageNumber_Validate();
    void updateGraphicsWarning();
    void autoFix();
    void refreshControls();
    void showSideState();
    bool isDoubleSided() const;
    void layoutPreview();
    int previewTop() const;

    std::shared_ptr<clsDocument> m_document;
    clsPrintController m_controller;
    PageNavigator m_navigator;
    clsEventQueue m_eventQueue;
    int m_side = 0;
    QSize m_surfaceTwips;
    QImage m_page;
    QMap<QString, QToolButton*> m_buttons;
};
