#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class clsDrawProperties;
class clsFillProperties;
class wColorLabel;
class wDrawPattern;
class wDrawWidth;
class wFillPattern;
class wGradientPattern;

// The line page of the object dialogs: pattern, width and colour of a line.
class wDrawProperties : public QWidget
{
    Q_OBJECT

public:
    explicit wDrawProperties(QWidget* parent = nullptr);

    void WriteValuesToUi(const clsDrawProperties& properties);
    void ReadValuesFromUi(clsDrawProperties& properties);
    // The values become the user's drawing defaults (the colour only when asked).
    void savePreferences(bool savePenColor = true);
    QList<QWidget*> getControls() const;

    wDrawPattern* wDrawPattern1;
    wDrawWidth* wDrawWidth1;
    wColorLabel* wDrawColor;
};

// The fill page: a pattern and its colour, or a gradient with its direction and two colours.
class wFillProperties : public QWidget
{
    Q_OBJECT

public:
    explicit wFillProperties(QWidget* parent = nullptr);

    void WriteValuesToUi(const clsFillProperties& properties);
    void ReadValuesFromUi(clsFillProperties& properties);
    void savePreferences();
    QList<QWidget*> getControls() const;

    QRadioButton* optFillStyle[2];
    wFillPattern* wFillPattern1;
    wColorLabel* wFillColor;
    wGradientPattern* wGradientPattern1;
    wColorLabel* wStartColor;
    wColorLabel* wEndColor;

private:
    void showFillStyle(int style);

    QWidget* m_fraPattern;
    QWidget* m_fraGradient;
    QToolButton* m_imgSwap;
};
