#pragma once

#include <QList>

class QWidget;

// The window side of the localisation: a widget whose dynamic property "tag" is exactly "DNT"
// (widget->setProperty("tag", "DNT")) keeps its texts when its window is localised; a check box
// or radio button tagged "NR" is widened to its translated caption.
namespace modL10 {

// Clears a combo box or list widget and adds the offered languages, item data = language ID.
void fillBoxWithLanguages(QWidget* box);

// Turns a window into the chosen language in place: help context, font, reading order, caption
// and every control (by its kind) down into composite controls.
void localizeForm(QWidget* window);
void localizeControls(const QList<QWidget*>& controls);
void localizeCompositeControl(QWidget* control);
bool isDoNotTranslate(const QWidget* control);

} // namespace modL10
