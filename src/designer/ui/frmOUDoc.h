#pragma once

#include "document/clsDocumentWindow.h"

#include <QWidget>

// A document window of the designer: it shows the current side of its document's current design
// as it prints, fitted into the window. Editing on the canvas comes with the designer.
class frmOUDoc : public QWidget
{
    Q_OBJECT
public:
    explicit frmOUDoc(DocumentWindowPtr window, QWidget* parent = nullptr);

    DocumentWindowPtr getDocumentWindow() const { return m_window; }
    // The caption follows the document's file name.
    void refreshDocument();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DocumentWindowPtr m_window;
};
