#pragma once

#include <QString>
#include <QStringList>

class clsWDOLiterals;

// Dotted table and column names, treated part by part.
namespace modWDOSQL {

QStringList splitQualifiedName(const QString& name);
QString joinQualifiedName(const QStringList& parts);
// Wraps one part in the name quotes; a closing quote inside the part is doubled.
QString quoteIdentifier(const QString& part, const clsWDOLiterals* literals);
QString quoteQualifiedName(const QString& name, const clsWDOLiterals* literals);
QString quoteNameList(const QStringList& names, const clsWDOLiterals* literals);
QString renameTableInQualifiedName(const QString& name, const QString& oldTable, const QString& newTable);
QString renameColumnInQualifiedName(const QString& name, const QString& table, const QString& oldColumn,
                                    const QString& newColumn);
QString getUnbracketedColumnName(const QString& name);
QString stripBrackets(const QString& text);

} // namespace modWDOSQL
