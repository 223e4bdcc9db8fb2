#pragma once

#include <QString>

#include <memory>

class clsAdminResCardSource;

// The cardholder-group files (.grp): a group's settings and its design, compressed.
namespace modFileCardSource {

QString browseForCardSource();
QString browseForCardSourceSaveAs(const QString& proposedName);
std::shared_ptr<clsAdminResCardSource> importCardSource();
bool exportCardSource(const clsAdminResCardSource* cardSource);
bool writeCardSourceFile(const clsAdminResCardSource& cardSource, const QString& path);
bool readCardSourceFile(clsAdminResCardSource& cardSource, const QString& path);

} // namespace modFileCardSource
