#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class wHexBox;

// One colour shown at once as red, green and blue (0 to 255), hue (degrees), saturation and value
// (percent), cyan, magenta, yellow and black (percent) and six hexadecimal digits. An edit of any
// box re-shows the others and raises colorChanged once; setColor raises nothing.
class wColorBoxes : public QWidget
{
    Q_OBJECT

public:
    explicit wColorBoxes(QWidget* parent = nullptr);

    void getColor(double& hue, double& saturation, double& value) const;
    void setColor(double hue, double saturation, double value);
    QList<QWidget*> getControls() const;

    QLineEdit* txtRGB[3];
    QLineEdit* txtHSV[3];
    QLineEdit* txtCMYK[4];
    wHexBox* wHexBox1;

signals:
    void colorChanged(double hue, double saturation, double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void processTextRGBChange();
    void processTextHSVChange();
    void processTextCMYKChange();
    void processTextHexChange();
    // Runs one group's steps under the update flag and tells the host, unless the edit is the control's own.
    template <class Steps>
    void processEdit(Steps steps);
    void showRGB(double red, double green, double blue);
    void showHSV();
    void showCMYK(double cyan, double magenta, double yellow, double black);
    void showHex(double red, double green, double blue);
    void currentRgb(double& red, double& green, double& blue) const;

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    clsEventQueue m_setting;
    clsEventQueue m_updating;
};

// The number a colour box's text begins with (leading blanks skipped); 0 without one.
double readColorBox(const QString& text);
// A box's text held to 0 and its limit; an empty box stays empty. True when it was changed.
bool clampColorBox(QLineEdit* box, int limit);
