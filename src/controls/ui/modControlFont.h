#pragma once

class QString;
class QWidget;
class clsPropertyBag;

// A control's font in its property bag; a control without a font of its own takes its
// container's, which is what the bag holds when nothing else was saved.
namespace modControlFont {

void readFont(QWidget* control, const clsPropertyBag& bag, const QString& key);
void writeFont(const QWidget* control, clsPropertyBag& bag, const QString& key);

} // namespace modControlFont
