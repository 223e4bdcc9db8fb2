#pragma once

#include <QWidget>

class QComboBox;
class clsPropertyBag;

// A picker of one number out of a short fixed list, each entry a picture and a text. Raises its
// change once per pick by the user; the host's settings raise nothing.
class wImagePicker : public QWidget
{
    Q_OBJECT

public:
    // What the entries stand for: the numbers in entry order.
    QList<int> values() const { return m_values; }
    QList<QWidget*> getControls() const;
    // Design-time properties: "Enabled", the picker's value, and "wkvShowText" or "wkvToolTipText".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag);

signals:
    void valueChanged(int value);

protected:
    wImagePicker(const QString& comboName, QWidget* parent);
    void addEntry(int value, const QIcon& icon, const QString& text);
    // Selects the entry of the value; false, and the selection as it was, when there is none.
    bool select(int value);
    // The selected number; -1 with nothing selected.
    int selected() const;
    void showTexts(bool show);
    bool textsShown() const { return m_textsShown; }
    // The stored value of each kind: its key, its default, reading and setting it.
    virtual QString valueKey() const = 0;
    virtual QVariant valueDefault() const = 0;
    virtual QVariant storedValue() = 0;
    virtual void applyStoredValue(const QVariant& value) = 0;
    // Pattern pickers keep "wkvShowText"; the angle box keeps its tool tip instead.
    virtual bool keepsShowText() const { return false; }

    QComboBox* m_combo;

private:
    QList<int> m_values;
    QStringList m_texts;
    bool m_textsShown = true;
};

class wFillPattern : public wImagePicker
{
    Q_OBJECT
public:
    explicit wFillPattern(QWidget* parent = nullptr);
    void setfillPattern(int pattern) { select(pattern); }
    int getfillPattern();
    void setWkvShowText(bool show) { showTexts(show); }
signals:
    void fillPatternChanged(int pattern);

protected:
    QString valueKey() const override { return QStringLiteral("wkvFillPattern"); }
    QVariant valueDefault() const override;
    QVariant storedValue() override { return getfillPattern(); }
    void applyStoredValue(const QVariant& value) override { setfillPattern(value.toInt()); }
    bool keepsShowText() const override { return true; }
};

class wDrawPattern : public wImagePicker
{
    Q_OBJECT
public:
    explicit wDrawPattern(QWidget* parent = nullptr);
    // 6 is taken as solid (0).
    void setDrawPattern(int pattern) { select(pattern == 6 ? 0 : pattern); }
    int getDrawPattern();
    void setWkvShowText(bool show) { showTexts(show); }
signals:
    void drawPatternChanged(int pattern);

protected:
    QString valueKey() const override { return QStringLiteral("wkvDrawPattern"); }
    QVariant valueDefault() const override;
    QVariant storedValue() override { return getDrawPattern(); }
    void applyStoredValue(const QVariant& value) override { setDrawPattern(value.toInt()); }
    bool keepsShowText() const override { return true; }
};

class wGradientPattern : public wImagePicker
{
    Q_OBJECT
public:
    explicit wGradientPattern(QWidget* parent = nullptr);
    void setGradientType(int type) { select(type); }
    int getGradientType();
signals:
    void gradientTypeChanged(int type);

protected:
    QString valueKey() const override { return QStringLiteral("wkvGradientType"); }
    QVariant valueDefault() const override { return 0; }
    QVariant storedValue() override { return getGradientType(); }
    void applyStoredValue(const QVariant& value) override { setGradientType(value.toInt()); }
};

// A rotation by quarter turns: 0, 90, 180 or 270 degrees.
class wAngleBox : public wImagePicker
{
    Q_OBJECT
public:
    explicit wAngleBox(QWidget* parent = nullptr);
    void setAngle(double degrees);
    int getAngle();
signals:
    void angleChanged(double degrees);

protected:
    QString valueKey() const override { return QStringLiteral("wkvAngle"); }
    QVariant valueDefault() const override { return 0; }
    QVariant storedValue() override { return getAngle(); }
    void applyStoredValue(const QVariant& value) override { setAngle(value.toDouble()); }
};
