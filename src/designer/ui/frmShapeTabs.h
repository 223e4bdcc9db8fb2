#pragma once

#include <QString>

class QWidget;
class clsBoxedShape;
class clsDocument;
class clsObject;
class frmObjectProperties;
class wDimensions;
class wDrawProperties;
class wFillProperties;
class wPrintability;

// The Border, Fill, Dimensions and Print Condition tabs that the rectangle and ellipse dialogs share.
struct ShapeTabs
{
    wDrawProperties* wDrawProperties1 = nullptr;
    wFillProperties* wFillProperties1 = nullptr;
    wDimensions* wDimensions1 = nullptr;
    wPrintability* wPrintability1 = nullptr;

    // Builds the four tabs through the dialog's tab maker.
    template <class AddTab>
    void build(AddTab addTab, const QString& printConditionCaption);
    void write(const clsBoxedShape& shape, clsObject& object, clsDocument* document, int unit);
    void read(clsBoxedShape& shape, clsObject& object);
    void savePreferences();

private:
    void buildTabs(QWidget* border, QWidget* fill, QWidget* dimensions, QWidget* condition);
};

template <class AddTab>
void ShapeTabs::build(AddTab addTab, const QString& printConditionCaption)
{
    QWidget* border = addTab(QStringLiteral("&Border"));
    QWidget* fill = addTab(QStringLiteral("&Fill"));
    QWidget* dimensions = addTab(QStringLiteral("Di&mensions"));
    QWidget* condition = addTab(printConditionCaption);
    buildTabs(border, fill, dimensions, condition);
}
