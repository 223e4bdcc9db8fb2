#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class clsPropertyBag;

// One line of underlined text that acts as a link: Clicked on a left click released over it or on
// Space or Enter while it has the focus. A dotted frame shows while the pointer is over it or it has
// the focus. The control always takes the size of its text; when aligned text changes width its
// origin moves, and eveSetTopLeft asks the host to move the control by that much (pixels) so the
// text stays put. Colours are 0x00BBGGRR or a system colour reference.
class wHyperLabel : public QWidget
{
    Q_OBJECT

public:
    enum Alignment : int { alLeft = 0, alRight = 1, alCentre = 2 };

    explicit wHyperLabel(QWidget* parent = nullptr);

    QString wkvText() const;
    void setWkvText(const QString& text);
    quint32 wkvBackColor() const { return m_backColor; }
    void setWkvBackColor(quint32 colour);
    quint32 wkvForeColor() const { return m_foreColor; }
    void setWkvForeColor(quint32 colour);
    qint32 wkvAlignment() const { return m_alignment; }
    void setWkvAlignment(qint32 alignment);
    QString wkvFontName() const;
    void setWkvFontName(const QString& name);
    double wkvFontSize() const;
    void setWkvFontSize(double points);
    bool wkvFontBold() const;
    void setWkvFontBold(bool bold);
    bool wkvFontItalic() const;
    void setWkvFontItalic(bool italic);

    QList<QWidget*> getControls() const;
    void setMouseCursor(const QCursor& cursor);
    void DrawBackground();
    void enableUI(bool enable);
    bool isBorderShown() const;

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void Clicked();
    // The host answers with its background picture and the control's offset in it.
    void eveGetBackgroundPicture(int& top, int& left, QImage& picture);
    void eveSetTopLeft(int top, int left);
    void propertyChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resizeStep();
    void setFontValue(const std::function<void(QFont&)>& change, const QString& key);
    void showBorder(bool show);
    bool isInside(const QPoint& point) const;
    void applyColours();

    QWidget* m_picContainer;
    QPushButton* m_cmdFocus;
    QWidget* m_shpBorder;
    QLabel* m_lblHyperText;
    quint32 m_backColor = 0x8000000F;
    quint32 m_foreColor = 0x00C56A31;
    qint32 m_alignment = alLeft;
    bool m_isMouseDown = false;
    bool m_hasFocus = false;
    clsEventQueue m_eventQueue;
};
