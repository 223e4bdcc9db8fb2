#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QComboBox;

// The font name box: the screen's font families; a typed name completes to the first family it begins.
class wFontName : public QWidget
{
    Q_OBJECT

public:
    explicit wFontName(QWidget* parent = nullptr);

    void setFontName(const QString& name);
    QString getFontName() const { return m_current; }
    void initializeFontNames(int writingSystem = -1);
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled" and "wkvToolTipText".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void FontNameChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();

    QComboBox* m_cboFontName;
    QString m_current;
    clsEventQueue m_eventQueue;
};

// The font size box: whole sizes from 1 to 720 points, typed or picked.
class wFontSize : public QWidget
{
    Q_OBJECT

public:
    explicit wFontSize(QWidget* parent = nullptr);

    void setFontSize(int size);
    int getFontSize() const;
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled" and "wkvToolTipText".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void FontSizeChanged(int size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(int size);
    void commit();

    QComboBox* m_cboFontSize;
    int m_reported = 0;
    clsEventQueue m_eventQueue;
};
