#pragma once

#include <QStringList>

// The lists of the font name and font size boxes.
namespace modFontLists {

// Every font family of the screen, in alphabetical order; with a character set (a writing system
// of QFontDatabase) only the families that have it; -1 for all.
QStringList getFontNames(int writingSystem = -1);
// The first name that begins with the text, ignoring case; empty for an empty text or no match.
QString completeFontName(const QString& text, const QStringList& names);
QStringList getFontSizes();
// A typed size as a whole number of points from 1 to 720: the leading number without its sign,
// rounded half to even.
int normaliseFontSize(const QString& text);

} // namespace modFontLists
