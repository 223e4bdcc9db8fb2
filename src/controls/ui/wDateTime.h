#pragma once

#include <QVariant>
#include <QWidget>

class clsPropertyBag;
class QComboBox;
class QLineEdit;
class QToolButton;

// The date box: a typed date and a button that opens the date selector. Raises eveChanged with the
// new date (the empty value when the box was emptied) once per change by the user: a typed date when
// the box is left or Enter is pressed, a chosen one at once. A text that is
// no date keeps the stored date; the box shows it as invalid and hasInvalidText answers true.
class wDate : public QWidget
{
    Q_OBJECT

public:
    explicit wDate(QWidget* parent = nullptr);

    void initializeDate(const QVariant& value) { setDate(value); }
    void setDate(const QVariant& value);
    QVariant getDate() const { return m_stored; }
    bool hasInvalidText() const { return m_invalid; }
    void setLocked(bool locked);
    bool getLocked() const;
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // The button's answer, as a click on it gives it.
    void takeSelectorAnswer(const QVariant& answer);

signals:
    void eveChanged(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void leaveBox();
    void report(const QVariant& value);
    void showInvalid(bool invalid);
    void updateButton();

    QLineEdit* m_txtDate;
    QToolButton* m_cmdSelectDate;
    QVariant m_stored;
    QVariant m_reported;
    bool m_invalid = false;
};

// The time box: a typed time or one of the 24 whole hours of its list. Reports as the date box does.
class wTime : public QWidget
{
    Q_OBJECT

public:
    explicit wTime(QWidget* parent = nullptr);

    void initializeTime(const QVariant& value, bool hoursAlone);
    void setTime(const QVariant& value);
    QVariant getTime() const { return m_stored; }
    bool hasInvalidText() const { return m_invalid; }
    void setLocked(bool locked);
    bool getLocked() const { return m_locked; }
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void eveChanged(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPicked(const QString& text);
    void leaveBox();
    void report(const QVariant& value);
    void showInvalid(bool invalid);

    QComboBox* m_cboTime;
    QVariant m_stored;
    QVariant m_reported;
    bool m_hoursAlone = false;
    bool m_settingUp = false;
    bool m_invalid = false;
    bool m_locked = false;
};

// A date box and a time box side by side; the date-time option shows either or both, and the host
// gets one value.
class wDateTime : public QWidget
{
    Q_OBJECT

public:
    explicit wDateTime(QWidget* parent = nullptr);

    void setValue(const QVariant& value, bool hoursAlone = false);
    QVariant getValue() const;
    void setDateTimeOption(int option);
    int getDateTimeOption() const { return m_option; }
    bool hasInvalidText() const;
    void setLocked(bool locked);
    bool getLocked() const;
    wDate* dateBox() const { return m_wDate1; }
    wTime* timeBox() const { return m_wTime1; }
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void eveChanged(const QVariant& value);

private:
    void combine(const QVariant& date, const QVariant& time);

    wDate* m_wDate1;
    wTime* m_wTime1;
    int m_option = 0;
};
