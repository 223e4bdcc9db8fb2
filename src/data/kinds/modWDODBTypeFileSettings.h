#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the Excel, dBase and FoxPro modules share: the packed address setting and their boxes.
namespace modWDODBTypeFileSettings {
QString pack(int version, const QString& path);
// The path after the last tab; the whole setting without a tab.
QString unpackPath(const QString& settings);
// The rounded number before the last tab; 0 without a tab or a number.
int unpackVersion(const QString& settings);
void fillBox(QWidget* box, const QStringList& entries, int selectIndex);
} // namespace modWDODBTypeFileSettings
