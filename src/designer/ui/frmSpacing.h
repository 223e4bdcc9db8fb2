#pragma once

#include "document/clsDocumentWindow.h"

#include <QDialog>

class wSize;

// Asks for the distance the object spacing command puts between neighbouring selected objects.
class frmSpacing : public QDialog
{
    Q_OBJECT
public:
    explicit frmSpacing(QWidget* parent = nullptr);

    // Direction 0 horizontal, any other vertical; the spacing starts at a tenth of an inch.
    void initializeUI(int direction);
    double getSpacing() const { return m_spacing; }
    bool GetExitStatus() const { return m_exitStatus; }
    wSize* sizeBox() const { return wSize1; }

private:
    wSize* wSize1 = nullptr;
    double m_spacing = 100;
    bool m_exitStatus = false;
};

// The spacing command: the dialog shown modally and, on Ok, the selected objects of the window's
// current layer spaced as one undoable change.
void showInterspacingDialog(const DocumentWindowPtr& window, int direction);
