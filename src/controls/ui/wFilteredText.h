#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QLineEdit;
class clsPropertyBag;

// A one-line text box that keeps only the characters of a filter set; typed and pasted letters whose
// other case is allowed take that case. Raises textChanged once per change by the user.
class wFilteredText : public QWidget
{
    Q_OBJECT

public:
    explicit wFilteredText(QWidget* parent = nullptr);

    bool wkvIsMasked() const;
    void setWkvIsMasked(bool masked);
    int wkvMaxLength() const;
    void setWkvMaxLength(int length);
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    int wkvFilterType() const { return m_filterType; }
    void setWkvFilterType(int filterType);
    QString wkvFilterString() const { return m_allowedSet; }
    void setWkvFilterString(const QString& allowedSet);
    bool Locked() const;
    void setLocked(bool locked);
    // The host's text, filtered; raises nothing.
    void setText(const QString& text);
    QString getText() const;
    void selectAll();
    QList<QWidget*> getControls() const;

    // Design-time properties; a missing or unreadable key gives its default.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void textChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void onTextChanged();

    QLineEdit* m_txtFilter;
    int m_filterType = 0;
    QString m_allowedSet;
    // The text as the host last knew it: a refused key changes nothing to report.
    QString m_knownText;
    clsEventQueue m_eventQueue;
};
