/*
 * Joins a version number and a path into one setting, splits it again, and looks up driver data by
 * version in a list that the caller owns. Damaged settings and unknown versions raise no error;
 * they lead to 0 or an empty text.
 */
#include "data/kinds/modWDODBTypeFileSettings.h"

#include <QRegularExpression>

#include <cmath>

namespace modWDODBTypeFileSettings {

QString pack(int version, const QString& path) { return QString::number(version) + QLatin1Char('\t') + path; }

QString unpackPath(const QString& settings)
{
    const qsizetype tab = settings.lastIndexOf(QLatin1Char('\t'));
    return tab < 0 ? settings : settings.mid(tab + 1);
}

int unpackVersion(const QString& settings)
{
    const qsizetype tab = settings.lastIndexOf(QLatin1Char('\t'));
    if (tab < 0)
        return 0;
    // Only the leading number counts, and it may have decimals: "2.6\tC:\a.dbf" gives version 3
    // after rounding.
    static const QRegularExpression lead(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto match = lead.match(settings.left(tab));
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok);
    return ok ? int(std::lround(value)) : 0;
}

namespace {
// Every lookup by number goes through this range check. The pointer refers to the caller's own
// array, so it is valid only as long as that array lives.
const DriverVersion* versionAt(std::span<const DriverVersion> versions, int number)
{
    return number >= 0 && number < int(versions.size()) ? &versions[size_t(number)] : nullptr;
}
} // namespace

QStringList versionEntries(std::span<const DriverVersion> versions)
{
    QStringList entries;
    for (const auto& v : versions)
        entries << QString::fromLatin1(v.entry);
    return entries;
}

QString versionEntry(std::span<const DriverVersion> versions, int number)
{
    const DriverVersion* v = versionAt(versions, number);
    return v ? QString::fromLatin1(v->entry) : QString();
}

QString versionFileType(std::span<const DriverVersion> versions, int number)
{
    const DriverVersion* v = versionAt(versions, number);
    return v ? QString::fromLatin1(v->fileType) : QString();
}

int versionDriverId(std::span<const DriverVersion> versions, int number)
{
    const DriverVersion* v = versionAt(versions, number);
    return v ? v->driverId : 0;
}

} // namespace modWDODBTypeFileSettings
