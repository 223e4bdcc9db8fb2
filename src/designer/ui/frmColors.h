#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class wColorBoxes;
class wColorPlane;

// "Choose Color": a colour from the basic palette, the user's sixteen favourites, the colour plane,
// typed values or a pixel of the screen, or "transparent" where the caller allows it.
class frmColors : public QDialog
{
    Q_OBJECT

public:
    explicit frmColors(QWidget* parent = nullptr);
    ~frmColors() override;

    // A start colour outside 0 to FFFFFF (system colours included) starts from white.
    void InitializeDialog(qint64 startColour, bool allowTransparent, bool transparent);
    bool GetExitStatus() const { return m_exitStatus; }
    quint32 getColorInRGBLong() const { return m_newColour; }
    bool getIsTransparent() const;
    // Whether this display lets the dropper read the screen.
    static bool canPickFromScreen();

    QToolButton* lblBasicColors[48];
    QToolButton* lblCustomColors[16];
    QFrame* shpRectangle;
    QFrame* shpRect;
    QPushButton* cmdCustomColors;
    QToolButton* cmdColorPicker;
    QToolButton* lblOldColor;
    QLabel* lblNewColor;
    wColorPlane* wColorPlane1;
    wColorBoxes* wColorBoxes1;
    QCheckBox* chkTransparent;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

    // The basic palette's colour values, rows top to bottom.
    static quint32 basicColour(int cell);
    // The colour of the screen pixel, as the dropper takes it.
    void pickColorAt(const QPoint& globalPosition);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setNewColor(quint32 colour);
    void showNewSwatch(quint32 colour);
    void showColourInControls(quint32 colour);
    void refreshEnabledStates();
    void markCell(QFrame* frame, QWidget* cell);
    void endPicking();

    bool m_exitStatus = false;
    quint32 m_oldColour = 0xFFFFFF;
    quint32 m_newColour = 0x66CC66;
    bool m_allowTransparent = false;
    int m_favouriteSlot = 0;
    int m_basicCell = 47;
    bool m_picking = false;
    clsEventQueue m_busy;
};
