/*
 * Keeps the recent paths in one static list created on first use; adding a path removes its
 * case-insensitive match before prepending, then trims from the end, so entries stay unique and
 * newest first.
 */
#include "document/modRecentFiles.h"

namespace modRecentFiles {

namespace {
constexpr int kMaximum = 3;

QStringList& files()
{
    static QStringList list;
    return list;
}
}

QStringList getRecentFiles() { return files(); }

void addRecentFile(const QString& path)
{
    if (path.right(4).compare(QStringLiteral(".wkv"), Qt::CaseInsensitive) != 0)
        return;
    files().removeIf([&](const QString& p) { return p.compare(path, Qt::CaseInsensitive) == 0; });
    files().prepend(path);
    while (files().size() > kMaximum)
        files().removeLast();
}

void clearRecentFiles() { files().clear(); }

} // namespace modRecentFiles
