#include "data/schema/modWDOSchemaNames.h"

#if __has_include("data/query/clsWDOLiterals.h")
#include "data/query/clsWDOLiterals.h"
#define RALLYON_HAVE_WDO_LITERALS 1
#endif

#include <QStringList>

namespace modWDOSchemaNames {

QString quoteIdentifier(const QString& name, const clsWDOLiterals* literals)
{
#ifdef RALLYON_HAVE_WDO_LITERALS
    if (literals)
        return quoteIdentifier(name, literals->getIdentifierPrefix(), literals->getIdentifierSuffix());
#else
    Q_UNUSED(literals);
#endif
    return name;
}

QString quoteIdentifier(const QString& name, const QString& prefix, const QString& suffix)
{
    if (prefix.isEmpty() && suffix.isEmpty())
        return name;
    QString body = name;
    if (!suffix.isEmpty())
        body.replace(suffix, suffix + suffix);
    return prefix + body + suffix;
}

QString renameTableInQualifiedName(const QString& name, const QString& oldTableName, const QString& newTableName)
{
    QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return name;
    if (parts.at(parts.size() - 2).compare(oldTableName, Qt::CaseInsensitive) != 0)
        return name;
    parts[parts.size() - 2] = newTableName;
    return parts.join(QLatin1Char('.'));
}

QString renameColumnInQualifiedName(const QString& name, const QString& tableName, const QString& oldColumnName,
                                    const QString& newColumnName)
{
    if (name.isEmpty())
        return name;
    QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() > 1 && parts.at(parts.size() - 2).compare(tableName, Qt::CaseInsensitive) != 0)
        return name;
    if (parts.last().compare(oldColumnName, Qt::CaseInsensitive) != 0)
        return name;
    parts.last() = newColumnName;
    return parts.join(QLatin1Char('.'));
}

} // namespace modWDOSchemaNames
