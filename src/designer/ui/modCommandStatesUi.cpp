/*
 * Copies a table of command states onto the named actions and buttons anywhere below a frame, with
 * repainting held back meanwhile.
 */
#include "designer/ui/modCommandStatesUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace modCommandStatesUi {

void applyCommandStates(QObject* frame, const modCommandStates::CommandStates& states)
{
    if (!frame)
        return;
    auto* window = qobject_cast<QWidget*>(frame);
    // False for a frame that is no widget, or whose updates were already off; the latter then stay
    // off at the end.
    const bool updates = window && window->updatesEnabled();
    if (updates)
        window->setUpdatesEnabled(false);
    for (QObject* child : frame->findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (name.isEmpty())
            continue;
        const auto found = states.constFind(name);
        if (found == states.constEnd())
            continue;
        if (auto* action = qobject_cast<QAction*>(child)) {
            action->setEnabled(found->enabled);
            // Signals stay on here, since menus and tool bars follow an action through its changed
            // signal; setChecked raises toggled but not triggered.
            if (action->isCheckable())
                action->setChecked(found->checked);
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            button->setEnabled(found->enabled);
            if (button->isCheckable()) {
                const QSignalBlocker quiet(button);
                button->setChecked(found->checked);
            }
        }
    }
    if (updates)
        window->setUpdatesEnabled(true);
}

} // namespace modCommandStatesUi
