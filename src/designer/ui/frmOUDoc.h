#pragma once

#include "document/clsDocumentWindow.h"

#include <QWidget>

// A document window of the designer: it shows the current side of its document's current design
// as it prints, at the document's zoom, centred in the window; with the record-data preview on,
// merged with the current record. Picture files dropped on it become images. Editing on the
// canvas comes with the designer's canvas.
class frmOUDoc : public QWidget
{
    Q_OBJECT
public:
    explicit frmOUDoc(DocumentWindowPtr window, QWidget* parent = nullptr);

    DocumentWindowPtr getDocumentWindow() const { return m_window; }
    // The caption follows the document's file name; the design is drawn again.
    void refreshDocument();

    double getPageWidth() const;
    double getPageHeight() const;
    // The zoom at which the whole page fits the window (a whole number, at least 1).
    int getFitToScreenZoom() const;
    double getMinZoomValue() const;
    double getMaxZoomValue() const;
    double clipZoomValue(double zoom) const;
    // Sets the document's zoom and redraws; nothing when the zoom is unchanged and not forced.
    void redisplayCanvas(double zoom, bool force);
    void forceRefresh();
    bool displayFitToScreen();

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DocumentWindowPtr m_window;
};
