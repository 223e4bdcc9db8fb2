#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QProcess>
#include <QStringList>

// A recordset made in memory: the named text columns and the given rows ("|" between values;
// "<null>" a Null value).
inline AdoRecordsetPtr reportRows(const QStringList& columns, const QStringList& rows)
{
    auto rs = std::make_shared<AdoRecordset>();
    for (const QString& c : columns) {
        AdoFieldInfo info;
        info.name = c;
        rs->appendField(info);
    }
    rs->openFabricated();
    for (const QString& row : rows) {
        rs->addNew();
        const QStringList values = row.split(QLatin1Char('|'));
        for (int i = 0; i < values.size(); ++i)
            rs->field(i).setValue(values[i] == QLatin1String("<null>") ? QVariant() : QVariant(values[i]));
        rs->update();
    }
    return rs;
}

// The text of one page of a PDF (1-based), as pdftotext reads it.
inline QString pdfPageText(const QString& path, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}
