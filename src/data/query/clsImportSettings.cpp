/*
 * Holds a private copy of the source session and a target-to-source column mapping, and turns one
 * source record into target values. Synchronize the mapping after the target's columns change and
 * before getImportData reads it. Reading may move the source's cursor.
 */
#include "data/query/clsImportSettings.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"

clsImportSettings::clsImportSettings() = default;
clsImportSettings::~clsImportSettings() = default;

void clsImportSettings::setWDOSession(const clsWDOSession* session)
{
    if (!session) {
        m_session.reset();
        return;
    }
    // A new object is made on each call, so sessions handed out earlier stay as they were.
    auto copy = std::make_shared<clsWDOSession>();
    copy->assignObject(session);
    m_session = copy;
}

void clsImportSettings::setFieldMappings(const clsTokenValuePairList* mappings)
{
    if (mappings)
        m_mappings.assignObject(mappings);
    else
        m_mappings.clearTokenValuePairs();
}

std::unique_ptr<clsTokenValuePairList> clsImportSettings::getImportData(clsWDORecordset* source) const
{
    if (!source || !source->isRecordsetOpen() || !source->containsRecords())
        return nullptr;
    // A failed move is reported and gives null, like a source without rows.
    if (!source->isPointingToValidRecord() && !source->setAbsolutePosition(1, false)) {
        modCLShare::reportError(QStringLiteral("clsImportSettings.getImportData"), modCLShare::kErrRuntime,
                                source->peekErrorMessage());
        return nullptr;
    }
    auto data = std::make_unique<clsTokenValuePairList>();
    for (const auto& [target, sourceColumn] : m_mappings) {
        const QString name = sourceColumn.toString().trimmed();
        if (!name.isEmpty())
            data->addTokenValuePair(target, source->getFieldValue(name));
    }
    return data;
}

void clsImportSettings::synchronizeLHSCols(const QStringList& targetColumnNames)
{
    clsTokenValuePairList kept;
    for (const QString& target : targetColumnNames) {
        const auto pair = m_mappings.getTokenValuePair(target);
        // The empty string marks a new column as unfed, and getImportData skips it.
        kept.addTokenValuePair(target, pair ? m_mappings.getValueForToken(target) : QVariant(QString()));
    }
    m_mappings.assignObject(&kept);
}
