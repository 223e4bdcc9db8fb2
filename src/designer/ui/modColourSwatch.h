#pragma once

#include <QtGlobal>

class QPushButton;
class QWidget;

// A push button that shows a colour (a Windows 0x00BBGGRR value) and picks a new one when clicked,
// as the barcode dialogs' colour tabs use it.
namespace modColourSwatch {

void setColourButton(QPushButton* button, quint32 colour);
quint32 colourOf(const QPushButton* button);
// A click opens the colour dialog on the button's colour and shows the one chosen.
void connectPicker(QPushButton* button, QWidget* dialog);

} // namespace modColourSwatch
