#include "document/modSnapshot.h"

namespace modSnapshot {

QImage getDocumentFileSnapshot(const QString& path)
{
    Q_UNUSED(path);
    return {};
}

QImage getTemplateFileSnapshot(const QString& path)
{
    Q_UNUSED(path);
    return {};
}

} // namespace modSnapshot
