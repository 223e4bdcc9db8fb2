#pragma once

#include <QFocusEvent>
#include <QKeyEvent>

// An event of the list laid over a criteria grid's cell. Losing the focus (but to its own pop-up)
// hides the list; Escape gives the grid the focus back and hides it; Tab and Enter go on to the next
// cell, Shift+Tab back. True when the event was a key the list acted on.
template <class Hide, class Move>
bool handleGridCellListEvent(QEvent* event, Hide hide, Move move)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        hide(false);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape) {
        hide(true);
        return true;
    }
    if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        move(true);
        return true;
    }
    if ((key->key() == Qt::Key_Tab && mods == Qt::NoModifier) || key->key() == Qt::Key_Return
        || key->key() == Qt::Key_Enter) {
        move(false);
        return true;
    }
    return false;
}
