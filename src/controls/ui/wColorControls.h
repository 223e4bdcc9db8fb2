#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class clsPropertyBag;

// A colour swatch; a click opens the colour dialog and a confirmed choice raises colorChanged.
// Colours are 0x00BBGGRR or a system colour reference.
class wColorLabel : public QWidget
{
    Q_OBJECT

public:
    explicit wColorLabel(QWidget* parent = nullptr);

    quint32 BackColor() const { return m_colour; }
    void setBackColor(quint32 colour);
    bool wkvAllowTransparent() const { return m_allowTransparent; }
    void setWkvAllowTransparent(bool allow) { m_allowTransparent = allow; }
    bool wkvIsTransparent() const { return m_isTransparent; }
    void setWkvIsTransparent(bool transparent) { m_isTransparent = transparent; }
    bool wkvFixedSingleBorder() const;
    void setWkvFixedSingleBorder(bool border);
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    QList<QWidget*> getControls() const;
    // What a confirmed colour dialog hands back, as a click on the swatch takes it.
    void takeDialogAnswer(quint32 colour, bool transparent);
    // Design-time properties; each key loads by itself and raises no colour event.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void colorChanged(quint32 colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lblColor;
    quint32 m_colour = 0x80000012;
    bool m_allowTransparent = false;
    bool m_isTransparent = false;
};

// A colour typed as "#" and six hexadecimal digits, red first. Typed and pasted text pass the same
// filter; only hexadecimal digits are reported as a colour.
class wHexBox : public QWidget
{
    Q_OBJECT

public:
    explicit wHexBox(QWidget* parent = nullptr);

    void setHexColor(const QString& text);
    QString getHexColor() const;
    void setColor(quint32 colour);
    quint32 getColor() const;
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void colorChanged(quint32 colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString digits() const;
    void showDigits(const QString& digits);
    void normalise();
    void onTextChanged();

    QLineEdit* m_txtHexRGB;
    clsEventQueue m_eventQueue;
};

// Hue across and saturation down at the current value, with a value bar beside it. A press or a drag
// on either raises colorChanged; setColor raises nothing.
class wColorPlane : public QWidget
{
    Q_OBJECT

public:
    explicit wColorPlane(QWidget* parent = nullptr);

    void setColor(double hue, double saturation, double value);
    double getColorBarLevel() const;
    void redrawColorPlane(double value);
    void redrawColorBar(double hue, double saturation);
    QRect planeRect() const;
    QRect barRect() const;
    QPointF circleCentre() const { return m_circle; }
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void colorChanged(double hue, double saturation, double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLevel(double y);
    void planeMove(QPointF point);
    void barMove(double y);

    QImage m_plane;
    QImage m_bar;
    QPointF m_circle;
    int m_levelCentre = 0;
    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    bool m_planeDrag = false;
    bool m_barDrag = false;
};
