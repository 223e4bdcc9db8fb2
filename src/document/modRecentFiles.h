#pragma once

#include <QStringList>

// The designer's recent document files, newest first: at most three, documents only (".wkv").
// They live for the run until the user's preferences keep them.
namespace modRecentFiles {
QStringList getRecentFiles();
// A path already listed (compared without regard to case) moves to the top.
void addRecentFile(const QString& path);
void clearRecentFiles();
}
