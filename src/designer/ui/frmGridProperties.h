#pragma once

#include "document/clsGridSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class wColorLabel;
class wSize;

// Edits the design grid of the active document window: shown, style, colour and size. Apply puts
// the values on the window at once; Ok closes with them accepted.
class frmGridProperties : public QDialog
{
    Q_OBJECT
public:
    explicit frmGridProperties(QWidget* parent = nullptr);

    void setUIData(const clsGridSettings& settings, int displayUnit);
    // A new grid-settings object filled from the controls; the chosen unit becomes the workstation's.
    clsGridSettings getGridSettings() const;
    // The current user's grid defaults for new documents take the controls' values (size unrounded).
    void saveAsDefaults() const;
    bool GetExitStatus() const { return m_exitStatus; }

private:
    // False, after the message, when the size is not above zero.
    bool checkSize();
    void apply();

    QCheckBox* chkShowGrid = nullptr;
    QComboBox* imgCboGridStyle = nullptr;
    wColorLabel* wclGridColor = nullptr;
    wSize* wSize1 = nullptr;
    bool m_exitStatus = false;
};

// The dialog shown for the active document window; on Ok its grid takes the values.
void showGridPropertiesDialog();
