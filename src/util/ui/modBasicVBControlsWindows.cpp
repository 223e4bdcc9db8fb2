/*
 * Applies small changes to standard Qt widgets, finding the concrete kind by qobject_cast where it
 * matters. A missing widget is passed over without an error. The typing filter is the one function
 * with several steps: it copies the box's text and selection into a TextBoxState, lets filterKey
 * decide, and carries only the selection or caret back to the box.
 */
#include "util/ui/modBasicVBControlsWindows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>

namespace modBasicVBControls {

void showOnlyControlAtIndex(const QList<QWidget*>& controls, int index)
{
    // Everything is hidden before one is shown, so an index outside the list leaves the whole
    // group hidden; empty entries are skipped.
    for (QWidget* control : controls)
        if (control)
            control->hide();
    if (index >= 0 && index < controls.size() && controls.at(index))
        controls.at(index)->show();
}

void setControlEnabled(QWidget* control, bool enabled, bool adjustBackground)
{
    if (!control)
        return;
    control->setEnabled(enabled);
    if (!adjustBackground)
        return;
    // The colours come from the application's palette and not from the control's, whose base
    // colour an earlier call may have replaced.
    const QPalette system = QApplication::palette();
    const QColor background = enabled ? system.color(QPalette::Active, QPalette::Base)
                                      : system.color(QPalette::Active, QPalette::Button);
    // Starting from the control's own palette keeps its other colours.
    QPalette palette = control->palette();
    // All groups alike, so that the disabled box shows the colour asked for.
    palette.setColor(QPalette::Base, background);
    control->setPalette(palette);
}

void selectAllText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
}

void selectAllTextOfTextBox(QLineEdit* box) { selectAllText(box); }

bool isChecked(const QCheckBox* box) { return box && box->checkState() == Qt::Checked; }

void setNumbersOnly(QLineEdit* box)
{
    // The pattern also matches empty text, so the box can be cleared. The box is the validator's
    // parent and deletes it.
    if (box)
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

void filterKeyForDataType(int columnType, int& key, QLineEdit* box)
{
    if (!box || key <= 0)
        return;
    TextBoxState state;
    state.text = box->text();
    // Without a selection selectionStart gives -1, so the caret position stands in for it.
    state.selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    state.selLength = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
    const TextBoxState before = state;
    key = filterKey(columnType, key, state);
    // A refused key moves nothing, and an unchanged selection is not set again. The state's text
    // is not written back; the accepted key is left for the caller to handle.
    if (key == 0 || (state.selStart == before.selStart && state.selLength == before.selLength))
        return;
    if (state.selLength > 0)
        box->setSelection(state.selStart, state.selLength);
    else
        box->setCursorPosition(state.selStart);
}

} // namespace modBasicVBControls
