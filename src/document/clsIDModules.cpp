#include "document/clsIDModules.h"

#include "data/core/clsWDORecordset.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"

#include <QRegularExpression>

bool clsIDModules::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsIDModules*>(&other);
    if (!o || !clsKeptSection::assignObject(other))
        return false;
    m_chipEnabled = o->m_chipEnabled;
    m_chipData = o->m_chipData;
    m_chipSettings = o->m_chipSettings;
    m_rfidEnabled = o->m_rfidEnabled;
    m_rfidData = o->m_rfidData;
    m_tracks = o->m_tracks;
    return true;
}

void clsIDModules::setMagStripeTrack(int track, const QString& data)
{
    if (track >= 1 && track <= 3)
        m_tracks[track - 1] = data;
}

bool clsIDModules::isAnyTrackEnabled() const
{
    for (const QString& t : m_tracks)
        if (!t.isEmpty())
            return true;
    return false;
}

QString clsIDModules::resolve(const QString& text, const clsDrawContext& context)
{
    static const QRegularExpression tag(QStringLiteral("<<([^<>]+)>>"));
    const auto dataSet = context.getDataSet();
    const auto records = dataSet ? dataSet->getRecords() : nullptr;
    QString result;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        result += text.mid(from, m.capturedStart() - from);
        if (records && records->isPointingToValidRecord() && records->doesFieldExist(m.captured(1)))
            result += records->getFieldValue(m.captured(1)).toString();
        from = m.capturedEnd();
    }
    return result + text.mid(from);
}
