#include "app/modProductUpdate.h"

#include <QStringList>

namespace modProductUpdate {

QString toComparableVersion(const QString& versionText)
{
    QString result;
    if (!versionText.isEmpty()) {
        const QStringList pieces = versionText.split(u'.');
        for (const QString& piece : pieces) {
            bool ok = false;
            const qlonglong n = piece.trimmed().toLongLong(&ok);
            // a piece that is no number counts as 0; a longer one keeps its digits
            result += ok ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QStringLiteral("0000");
        }
    }
    if (result.size() < 12)
        result = result.leftJustified(12, u'0');
    return result;
}

} // namespace modProductUpdate
