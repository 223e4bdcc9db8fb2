#pragma once

#include "platform/DrawSurface.h"

#include <QColorDialog>
#include <QPushButton>

// A push button used as a colour swatch: it keeps the colour (a 0x00BBGGRR value) as its
// "BackColor" property and shows it as its background; clicked, it offers the colour dialog.
namespace modColourSwatch {

inline void setColour(QPushButton* swatch, quint32 colour)
{
    swatch->setProperty("BackColor", qint64(colour));
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(DrawSurface::toQColor(colour).name()));
}

inline quint32 colour(const QPushButton* swatch) { return quint32(swatch->property("BackColor").toLongLong()); }

// Clicking the swatch opens the colour dialog on its colour; the colour chosen is shown on it.
inline void offerColourDialog(QWidget* owner, QPushButton* swatch)
{
    QObject::connect(swatch, &QPushButton::clicked, owner, [owner, swatch] {
        const QColor chosen = QColorDialog::getColor(DrawSurface::toQColor(colour(swatch)), owner);
        if (chosen.isValid())
            setColour(swatch, quint32(chosen.red() | chosen.green() << 8 | chosen.blue() << 16));
    });
}

} // namespace modColourSwatch
