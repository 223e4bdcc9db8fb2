#pragma once

#include <QKeyEvent>

// What a key pressed in a criteria grid's cell list asks for: Escape leaves the list, Tab and Enter
// go on to the next cell, Shift+Tab goes back.
enum class GridCellMove { None, Leave, Next, Previous };

inline GridCellMove gridCellMoveOf(const QKeyEvent* key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape)
        return GridCellMove::Leave;
    if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier))
        return GridCellMove::Previous;
    if ((key->key() == Qt::Key_Tab && mods == Qt::NoModifier) || key->key() == Qt::Key_Return
        || key->key() == Qt::Key_Enter)
        return GridCellMove::Next;
    return GridCellMove::None;
}
