#include "util/modFilePathsCommon.h"

#include "app/modApp.h"
#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypeText.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>


namespace modFilePathsCommon {
namespace {

QString join(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

QString shareFolder()
{
    return QDir::cleanPath(ProgramSettings::shareFolder());
}

std::function<int()>& companyTypeProvider()
{
    static std::function<int()> provider;
    return provider;
}

// Kind captions and filters of the file data-source kinds, from the kinds themselves.
QString fileKindCaption(int kind)
{
    switch (kind) {
    case 2: return modWDODBTypeExcel::getFileFilterDescription();
    case 3: return modWDODBTypeText::getFileFilterDescription();
    case 4: return modWDODBTypeDbase::getFileFilterDescription();
    case 5: return modWDODBTypeFoxpro::getFileFilterDescription();
    default: return {};
    }
}

QString fileKindFilter(int kind)
{
    switch (kind) {
    case 2: return modWDODBTypeExcel::getFileFilter();
    case 3: return modWDODBTypeText::getFileFilter();
    case 4: return modWDODBTypeDbase::getFileFilter();
    case 5: return modWDODBTypeFoxpro::getFileFilter();
    default: return {};
    }
}

QString guideFileName(int productCode)
{
    switch (productCode) {
    case 0: return QStringLiteral("CardyneGettingStartedGuide.pdf");
    case 1: return QStringLiteral("StickoraGettingStartedGuide.pdf");
    case 2: return QStringLiteral("VestivaGettingStartedGuide.pdf");
    case 3: return QStringLiteral("EnrollaGettingStartedGuide.pdf");
    case 4: return QStringLiteral("HoldaraGettingStartedGuide.pdf");
    case 6: return QStringLiteral("QuillaryGettingStartedGuide.pdf");
    case 7: return QStringLiteral("RallyonGettingStartedGuide.pdf");
    case 8: return QStringLiteral("ClockraGettingStartedGuide.pdf");
    case 9: return QStringLiteral("GuildonGettingStartedGuide.pdf");
    case 10: return QStringLiteral("TessalyGettingStartedGuide.pdf");
    case 11: return QStringLiteral("OrbiskGettingStartedGuide.pdf");
    case 12: return QStringLiteral("MarvellanGettingStartedGuide.pdf");
    default: return {};
    }
}

} // namespace

QString getProgramFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString getApplicationDataFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString getTempFolder() { return join(getApplicationDataFolder(), QStringLiteral("Temp")); }

QString getSupportFilesFolder(int languageId)
{
    const QString base = join(shareFolder(), QStringLiteral("Support Files"));
    const QString own = join(base, modL10::getLanguageName(languageId));
    if (QFileInfo(own).isDir())
        return own;
    return join(base, modL10::getLanguageName(0));
}

QString getSampleCompaniesFolder() { return join(shareFolder(), QStringLiteral("Sample Companies")); }
QString getSampleDatabasesFolder() { return join(shareFolder(), QStringLiteral("Sample Databases")); }
QString getSampleBackgroundImagesFolder() { return join(shareFolder(), QStringLiteral("Sample Background Images")); }

QString getSampleDesignsFolder()
{
    bool cards = true;
    if (auto features = modApp::getEditionFeatures())
        cards = features->hasDoubleSidedCards() || features->hasMagStripeEncoding();
    return join(join(shareFolder(), QStringLiteral("Sample Designs")),
                cards ? QStringLiteral("Sample ID Cards") : QStringLiteral("Sample Labels"));
}

QString getLocalApplicationDataFilePath()
{
    return join(getApplicationDataFolder(), QStringLiteral("quendelLocalApplicationData.dat"));
}
QString getClientDatabaseFilePath() { return getLocalApplicationDataFilePath(); }
QString getLabelTemplatesFilePath() { return join(getApplicationDataFolder(), QStringLiteral("quendelLabelTemplates.dat")); }

QString getLanguageStringsFilePath()
{
    return join(join(shareFolder(), QStringLiteral("lang")), QStringLiteral("quendelLanguageStrings.dat"));
}
QString getBarcodeTablesFilePath() { return join(shareFolder(), QStringLiteral("quendelBarcodeTables.dat")); }
QString getBackgroundImageFilePath() { return join(shareFolder(), QStringLiteral("background_img.bmp")); }
QString getCheckInSoundFilePath() { return join(shareFolder(), QStringLiteral("check_in.wav")); }
QString getCheckOutSoundFilePath() { return join(shareFolder(), QStringLiteral("check_out.wav")); }
QString getCheckInOutErrorSoundFilePath() { return join(shareFolder(), QStringLiteral("check_in_out_error.wav")); }

QString getHelpFilePath()
{
    return join(getSupportFilesFolder(0), modProductLabel::getCompactProductLabel() + QStringLiteral("Help.chm"));
}

QString getSampleCompanyFileName() { return QStringLiteral("Sample Company") + getDatabaseFileExtension(0); }
QString getSampleCompanyFilePath() { return join(getSampleCompaniesFolder(), getSampleCompanyFileName()); }
QString getSampleDatabaseFileName() { return QStringLiteral("Sample Database.mdb"); }
QString getSampleDatabaseFilePath() { return join(getSampleDatabasesFolder(), getSampleDatabaseFileName()); }

QString getGettingStartedGuideFilePath()
{
    int code = -1;
    if (auto features = modApp::getEditionFeatures())
        code = features->getProductCode();
    return join(getProgramFolder(), guideFileName(code));
}

QString getServerMachineName() { return QStringLiteral("(local)"); }
QString getServerInstanceName() { return QStringLiteral("QUENDEL"); }
QString getBuiltInServerName() { return getServerMachineName() + QLatin1Char('\\') + getServerInstanceName(); }

QString getDatabaseFileExtension(int databaseType)
{
    switch (databaseType) {
    case 0: return QStringLiteral(".wva");
    case 1: return QStringLiteral(".wsq");
    case 2: return QStringLiteral(".mdb");
    case 3: return QStringLiteral(".dsn");
    case 5: return QStringLiteral(".udl");
    default: return {};
    }
}

QString getDatabaseKindCaption(int kind, bool mdbOnly)
{
    switch (kind) {
    case -1: return modProductCaption::captionQuendelServer();
    case 0: return modL10::translate(QStringLiteral("Internal Quendel Server"));
    case 1:
        return modL10::translate(mdbOnly ? QStringLiteral("Microsoft Access (*.mdb)")
                                         : QStringLiteral("Microsoft Access (*.mdb;*.accdb)"));
    case 2: case 3: case 4: case 5: return fileKindCaption(kind);
    case 7: return QStringLiteral("ODBC: File Data Source (*.dsn)");
    case 8: return QStringLiteral("ODBC: Data Source Name");
    case 9: return QStringLiteral("OLE DB: Data Link / UDL File (*.udl)");
    case 10: return QStringLiteral("OLE DB: Connection String");
    default: return {};
    }
}

QString getDatabaseKindFileFilter(int kind, bool mdbOnly)
{
    switch (kind) {
    case 1:
        return getDatabaseKindCaption(1, mdbOnly)
            + (mdbOnly ? QStringLiteral("|*.mdb") : QStringLiteral("|*.mdb;*.accdb"));
    case 7: return getDatabaseKindCaption(7, mdbOnly) + QStringLiteral("|*.dsn");
    case 9: return getDatabaseKindCaption(9, mdbOnly) + QStringLiteral("|*.udl");
    case 2: case 3: case 4: case 5: return fileKindFilter(kind);
    default: return {};
    }
}

bool isFileBasedDatabaseKind(int kind)
{
    return !(kind == -1 || (kind >= 7 && kind <= 10));
}

bool isJetDatabaseKind(int kind)
{
    switch (kind) {
    case -1:
        // The provider is set from outside and may throw.
        try {
            const auto& provider = companyTypeProvider();
            return provider && provider() == 0;
        } catch (...) {
            modCLShare::writeLogLine(QStringLiteral("modFilePathsCommon.isJetDatabaseKind: ")
                                         + AppLogger::currentExceptionText(), 2);
            return false;
        }
    case 0: case 1: return true;
    default: return false;
    }
}

void setCompanyDatabaseTypeProvider(std::function<int()> provider)
{
    companyTypeProvider() = std::move(provider);
}

} // namespace modFilePathsCommon
