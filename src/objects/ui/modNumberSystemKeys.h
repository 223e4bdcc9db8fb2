#pragma once

#include "platform/SerialNumberArithmetic.h"

#include <QLineEdit>

// Keys typed into a box that holds a number in one of the serial-number systems.
namespace modNumberSystemKeys {

// The typed character in the system's case where it has one. Outside the system's symbols it is
// swallowed (true); changed in case it is inserted in its place (true); else the box takes it as
// typed (false).
inline bool takeTypedSymbol(QLineEdit* box, int system, QChar typed)
{
    using Arithmetic = SerialNumberArithmetic;
    QChar c = typed;
    if (system == Arithmetic::nsAlphabetic || system == Arithmetic::nsHexadecimal || system == Arithmetic::nsBase36)
        c = c.toUpper();
    else if (system == Arithmetic::nsAlphabeticLower || system == Arithmetic::nsHexadecimalLower
             || system == Arithmetic::nsBase36Lower)
        c = c.toLower();
    if (!Arithmetic::instance().getSymbols(system).contains(c))
        return true;
    if (c != typed) {
        box->insert(QString(c));
        return true;
    }
    return false;
}

} // namespace modNumberSystemKeys
