/*
 * Supplies the program's version numbers, build switches and document kind names, and turns a
 * dotted version into digits that can be compared. The version comes from the macros of
 * RallyonVersion.h, while the kind names depend on the product code of the edition in force.
 */
#include "app/modProductBuild.h"

#include "app/modApp.h"
#include "platform/EditionFeatures.h"

#include "RallyonVersion.h"

#include <QStringList>

namespace modProductBuild {

int getMajorVersion() { return RALLYON_VERSION_MAJOR; }
int getMinorVersion() { return RALLYON_VERSION_MINOR; }
int getRevisionNumber() { return RALLYON_VERSION_PATCH; }

QString getVersionText() { return QStringLiteral(RALLYON_VERSION_TEXT); }

int getDocumentVersion() { return 6; }
int getBuildProductCode() { return 7; }
bool isAlternateBrandBuild() { return false; }
bool getPrintBuildSwitch() { return false; }
bool isDeveloperBuild() { return false; }

// Product codes 1 and 4 count as label products. With no edition features at hand the built-in
// code 7 decides, which gives the ID card wording.
static bool isLabelProduct()
{
    auto features = modApp::getEditionFeatures();
    const int code = features ? features->getProductCode() : getBuildProductCode();
    return code == 1 || code == 4;
}

QString getDocumentKindName() { return isLabelProduct() ? QStringLiteral("Labels") : QStringLiteral("ID Cards"); }

QString getCustomDocumentKindName()
{
    return isLabelProduct() ? QStringLiteral("Custom Labels") : QStringLiteral("Custom Badges");
}

} // namespace modProductBuild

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
    // Filling on the right lines up the leading pieces: 3.4 gives 00030004 and then 000300040000,
    // the same as 3.4.0.
    if (result.size() < 12)
        result = result.leftJustified(12, u'0');
    return result;
}

} // namespace modProductUpdate
