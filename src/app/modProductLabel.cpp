/*
 * Turns a product code into the names, captions and web addresses shown to the user. The code
 * comes from the edition features, or from the build's own code when there are none, and passes
 * through one switch; the title, the compact label, the design files caption and the version file
 * address are built from that result. The designer's names follow a separate flag of the edition
 * features instead of the code.
 */
#include "base/modProductLabel.h"

#include "base/modApp.h"
#include "base/modProductBuild.h"
#include "platform/EditionFeatures.h"

namespace modProductLabel {
namespace {
const QString kWebSite = QStringLiteral("https://www.rallyon.example");

int productCode()
{
    auto features = modApp::getEditionFeatures();
    return features ? features->getProductCode() : modProductBuild::getBuildProductCode();
}
}

QString productLabelForCode(int code)
{
    switch (code) {
    case pcCardyne: return QStringLiteral("Cardyne");
    case pcStickora: return QStringLiteral("Stickora");
    case pcVestiva: return QStringLiteral("Vestiva");
    case pcEnrolla: return QStringLiteral("Enrolla");
    case pcHoldara: return QStringLiteral("Holdara");
    case pcMirrowen: return QStringLiteral("Mirrowen");
    case pcQuillary: return QStringLiteral("Quillary");
    case pcRallyon: return QStringLiteral("Rallyon");
    case pcClockra: return QStringLiteral("Clockra");
    case pcGuildon: return QStringLiteral("Guildon");
    case pcTessaly: return QStringLiteral("Tessaly");
    case pcOrbisk: return QStringLiteral("Orbisk");
    case pcMarvellan: return QStringLiteral("Marvellan");
    case pcFenwarde: return QStringLiteral("Quendel Fenwarde");
    // An unlisted code still gets a text. getProductFamilyName compares against this exact word,
    // so the two must change together.
    default: return QStringLiteral("Unknown");
    }
}

QString getProductLabel() { return productLabelForCode(productCode()); }
QString getApplicationTitle() { return getProductLabel(); }
QString getCompactProductLabel() { return getProductLabel().remove(u' '); }
QString getDesignFilesCaption() { return getProductLabel() + QStringLiteral(" Design Files"); }
QString getCompanyFilesCaption() { return QStringLiteral("Quendel Company Files"); }

// Without edition features the answer is false, and the designer is then named Cardyne.
static bool isLabelDesigner()
{
    auto features = modApp::getEditionFeatures();
    return features && features->isLabelDesigner();
}

QString getDesignerProductLabel() { return isLabelDesigner() ? QStringLiteral("Stickora") : QStringLiteral("Cardyne"); }

QString getDesignerExecutableName()
{
    return isLabelDesigner() ? QStringLiteral("Stickora.exe") : QStringLiteral("Cardyne.exe");
}

QString getProductFamilyName(int code)
{
    switch (code) {
    case pcQuillary: return QStringLiteral("School Attendance");
    case pcRallyon: return QStringLiteral("Event Management");
    case pcClockra: return QStringLiteral("Time And Attendance");
    case pcGuildon: return QStringLiteral("Member Management");
    case pcMirrowen: return {};
    default:
        // Codes strictly between these two get no family name, whatever label the switch above may
        // hold for them.
        if (code > pcMarvellan && code < pcFenwarde)
            return {};
        // A product not listed above uses its own label as the family name, as Orbisk does; a code
        // without a label gives empty text rather than Unknown.
        return productLabelForCode(code) == u"Unknown" ? QString() : productLabelForCode(code);
    }
}

QString getProgramCredit() { return {}; }

QString getCompanyAddressText()
{
    return QStringLiteral("Rallyon Systems\r\n1 Harbour Street\r\nPortsmouth PO1 1AA\r\nUnited Kingdom\r\n+44 23 0000 0000");
}

QString getWebSiteAddress() { return kWebSite; }
QString getProductHomePage() { return kWebSite; }
QString getContactAddress() { return kWebSite + QStringLiteral("/contact"); }
QString getUpdatesPageAddress() { return kWebSite + QStringLiteral("/updates"); }
QString getDownloadsPageAddress() { return kWebSite + QStringLiteral("/downloads"); }
// The compact label keeps blanks out of the file name: Quendel Fenwarde becomes
// QuendelFenwardeVersion.txt.
QString getVersionFileAddress() { return kWebSite + QStringLiteral("/download/") + getCompactProductLabel() + QStringLiteral("Version.txt"); }
QString getServerUpgradePageAddress() { return kWebSite + QStringLiteral("/quendel-server-upgrade"); }

} // namespace modProductLabel
