#pragma once

#include <QString>

// The model side of the basic control helpers: check-box values and the two rules that keep a
// text box bound to a database column within what the column's ADO data type can hold. The
// widget side is util/ui/modBasicVBControlsWindows.
namespace modBasicVBControls {

// The values of a check box as the program stores them.
enum CheckBoxValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

constexpr int kKeyBackspace = 8;

qint16 toCheckBoxValue(bool flag);

// What a text box holds when a key arrives: its text and its selection (the caret is selStart).
struct TextBoxState {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// The typing filter: the key code to pass on, 0 when the key is refused. For a numeric type the
// caret may be moved first (box.selStart, box.selLength), so that a digit goes after the minus
// sign and a minus goes in front.
int filterKey(int columnType, int key, TextBoxState& box);

// The clamp for a finished text: whole-number types are rounded (halves to even) and held within
// their range, currency and dates are written back in the locale's form; unreadable text stays.
void validateNumberText(int columnType, QString& text);

// The number at the start of a text, 0 when there is none ("12abc" reads 12).
double leadingNumber(const QString& text);

} // namespace modBasicVBControls
