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
    const bool updates = window && window->updatesEnabled();
    if (updates)
        window->setUpdatesEnabled(false);
    for (QAction* action : frame->findChildren<QAction*>()) {
        const auto found = states.constFind(action->objectName());
        if (found == states.constEnd())
            continue;
        action->setEnabled(found->enabled);
        if (action->isCheckable())
            action->setChecked(found->checked);
    }
    for (QAbstractButton* button : frame->findChildren<QAbstractButton*>()) {
        const auto found = states.constFind(button->objectName());
        if (found == states.constEnd())
            continue;
        button->setEnabled(found->enabled);
        if (button->isCheckable()) {
            const QSignalBlocker quiet(button);
            button->setChecked(found->checked);
        }
    }
    if (updates)
        window->setUpdatesEnabled(true);
}

} // namespace modCommandStatesUi
