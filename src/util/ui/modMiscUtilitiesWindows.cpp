/*
 * Looks up a window's help number, moves the focus along the tab order and changes the look of
 * controls and windows. These are independent helpers without shared state; settings are read from
 * the widget, altered as copies and written back.
 */
#include "util/ui/modMiscUtilitiesWindows.h"

#include "util/modMiscUtilities.h"

#include "base/modCLShare.h"

#include <QApplication>
#include <QWidget>

namespace modMiscUtilities {

int getHelpContextIDForForm(const QWidget* window)
{
    return window ? getHelpContextIDForFormName(window->objectName()) : 0;
}

namespace {
bool canReceiveFocus(const QWidget* w)
{
    // Testing the tab bit accepts strong and wheel focus too, but not controls that take focus by
    // click only.
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}
} // namespace

void MoveToNextTabStop(QWidget* window, bool forward)
{
    try {
        // The throws here end in the handler below, so callers get a reported error and no
        // exception.
        if (!window)
            throw std::runtime_error("no window");
        // The window's controls in tab order.
        QList<QWidget*> order;
        // The focus chain is a ring that leads back to the window, which ends the loop. Controls
        // that cannot take the focus are kept for now, so that the active one is found in any
        // case.
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (window->isAncestorOf(w) && !order.contains(w))
                order.append(w);
        }
        QWidget* active = window->focusWidget();
        const qsizetype start = active ? order.indexOf(active) : -1;
        if (start < 0)
            throw std::runtime_error("no active control");
        const qsizetype highest = order.size() - 1;
        qsizetype index = start;
        while (true) {
            // Wraps at both ends: with highest 2, forward from 2 gives 0 and backward from 0 gives
            // 2.
            index = forward ? (index + 1 > highest ? 0 : index + 1) : (index - 1 < 0 ? highest : index - 1);
            // After a full round no other control can take the focus, so it stays where it is.
            if (index == start)
                return;
            QWidget* candidate = order.at(index);
            if (canReceiveFocus(candidate)) {
                candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("MoveToNextTabStop of Module modMiscUtilities"), modCLShare::kErrRuntime,
                                QString::fromLocal8Bit(e.what()));
    }
}

// Nothing is remembered from before the warning: switching it off sets the application's button
// text colour and a weight that is not bold.
void setWarningStyle(QWidget* control, bool warning)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    const QColor colour = warning ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::ButtonText);
    // Kinds of control draw their text with different roles, so all three get the colour.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
    QFont font = control->font();
    font.setBold(warning);
    control->setFont(font);
}

void setWindowFrameStyle(QWidget* window, bool show)
{
    if (!window)
        return;
    // Has to be read before the flag changes, since afterwards the window is already hidden.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint, !show);
    // New window flags hide the window; it comes back as it was.
    if (visible)
        window->show();
}

} // namespace modMiscUtilities
