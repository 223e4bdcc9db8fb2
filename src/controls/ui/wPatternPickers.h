#pragma once

#include <QWidget>

class QComboBox;

// A picker of one number out of a short fixed list, each entry a picture and a text. Raises its
// change once per pick by the user; the host's settings raise nothing.
class wImagePicker : public QWidget
{
    Q_OBJECT

public:
    // What the entries stand for: the numbers in entry order.
    QList<int> values() const { return m_values; }
    QList<QWidget*> getControls() const;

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

    QComboBox* m_combo;

private:
    QList<int> m_values;
    QStringList m_texts;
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
};
