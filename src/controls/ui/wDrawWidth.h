#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QComboBox;
class clsPropertyBag;

// The width of a design object's lines: "Hairline" or a width in points from 0 to 72, picked or
// typed. Widths cross in thousandths of an inch; a width the host gave comes back exactly as long
// as the user has not changed the text.
class wDrawWidth : public QWidget
{
    Q_OBJECT

public:
    explicit wDrawWidth(QWidget* parent = nullptr);

    void setDrawWidth(double width);
    double getDrawWidth() const;
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled" and "wkvDrawWidth" (the user's default width when missing).
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void drawWidthChanged(double width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool validate();
    void setTextSilently(const QString& text);

    QComboBox* m_cboDrawWidth;
    clsEventQueue m_eventQueue;
    double m_givenWidth = 0;
    QString m_givenText;
    QString m_lastValidText;
};
