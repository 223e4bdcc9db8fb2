/*
 * Strips unwanted characters from a line edit by running its text through filterCharacters and
 * writing back the result.
 */
#include "util/ui/modStringWindows.h"

#include <QLineEdit>

namespace modString {

void filterTextBoxCharacters(const QString& allowedCharacters, QLineEdit* box)
{
    if (!box)
        return;
    const QString text = box->text();
    const QString kept = filterCharacters(text, allowedCharacters);
    // setText emits textChanged, so a handler of that signal calling this again ends here.
    if (kept == text)
        return;
    // Read before setText, which drops the selection and moves the cursor.
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
    box->setText(kept);
    if (length > 0)
        box->setSelection(start, length);
    else
        box->setCursorPosition(start);
}

} // namespace modString
