/*
 * Keeps a button's colour as a number in its BackColor property, beside the style sheet that shows
 * it; a button without the property reads as 0, black.
 */
#include "designer/ui/modColourSwatch.h"

#include "platform/DrawSurface.h"

#include <QColorDialog>
#include <QPushButton>

namespace modColourSwatch {

void setColourButton(QPushButton* button, quint32 colour)
{
    button->setProperty("BackColor", qint64(colour));
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(DrawSurface::toQColor(colour).name()));
}

quint32 colourOf(const QPushButton* button) { return quint32(button->property("BackColor").toLongLong()); }

void connectPicker(QPushButton* button, QWidget* dialog)
{
    QObject::connect(button, &QPushButton::clicked, dialog, [button, dialog] {
        const QColor chosen = QColorDialog::getColor(DrawSurface::toQColor(colourOf(button)), dialog);
        // Cancel gives an invalid colour and changes nothing. Red is the low byte: red 255, green
        // 128, blue 0 make 0x000080FF.
        if (chosen.isValid())
            setColourButton(button, quint32(chosen.red() | chosen.green() << 8 | chosen.blue() << 16));
    });
}

} // namespace modColourSwatch
