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
    case 0: return QStringLiteral("Cardyne");
    case 1: return QStringLiteral("Stickora");
    case 2: return QStringLiteral("Vestiva");
    case 3: return QStringLiteral("Enrolla");
    case 4: return QStringLiteral("Holdara");
    case 5: return QStringLiteral("Mirrowen");
    case 6: return QStringLiteral("Quillary");
    case 7: return QStringLiteral("Rallyon");
    case 8: return QStringLiteral("Clockra");
    case 9: return QStringLiteral("Guildon");
    case 10: return QStringLiteral("Tessaly");
    case 11: return QStringLiteral("Orbisk");
    case 12: return QStringLiteral("Marvellan");
    case 19: return QStringLiteral("Quendel Fenwarde");
    default: return QStringLiteral("Unknown");
    }
}

QString getProductLabel() { return productLabelForCode(productCode()); }
QString getApplicationTitle() { return getProductLabel(); }
QString getCompactProductLabel() { return getProductLabel().remove(u' '); }
QString getDesignFilesCaption() { return getProductLabel() + QStringLiteral(" Design Files"); }
QString getCompanyFilesCaption() { return QStringLiteral("Quendel Company Files"); }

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
    case 6: return QStringLiteral("School Attendance");
    case 7: return QStringLiteral("Event Management");
    case 8: return QStringLiteral("Time And Attendance");
    case 9: return QStringLiteral("Member Management");
    case 5: return {};
    default:
        if (code >= 13 && code <= 18)
            return {};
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
QString getVersionFileAddress() { return kWebSite + QStringLiteral("/download/") + getCompactProductLabel() + QStringLiteral("Version.txt"); }
QString getServerUpgradePageAddress() { return kWebSite + QStringLiteral("/quendel-server-upgrade"); }

} // namespace modProductLabel
