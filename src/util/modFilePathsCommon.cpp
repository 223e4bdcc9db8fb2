/*
 * Builds the program's fixed paths from three roots: the executable's folder, the user's writable
 * data folder and the shipped share folder. The roots are asked for again at each call. The path
 * functions put strings together and create nothing, except getWorkingSampleDatabaseFilePath,
 * which makes the user's copy of the sample database. The rest describes database kinds by
 * extension, caption, filter and group. Part of those answers comes from two provider functions
 * installed from outside, and until they are set the texts that depend on them are empty and the
 * company database does not count as Jet.
 */
#include "util/modFilePathsCommon.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "util/DataSourceKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


namespace modFilePathsCommon {
namespace {

// Adds the separator itself, so the folder must not end in one; cleanPath takes it off the roots.
// Nothing is normalised afterwards, and the folder need not exist.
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
    // The setter and the readers share this object through the returned reference. It is built at
    // first use, so a provider can be installed while libraries are still loading.
    static std::function<int()> provider;
    return provider;
}

KindTextsProvider& kindTextsProvider()
{
    static KindTextsProvider provider;
    return provider;
}

// The caption and filter that a kind gives of itself; none without the data layer's provider.
KindTexts ownKindTexts(int kind)
{
    return kindTextsProvider() ? kindTextsProvider()(kind) : KindTexts();
}

QString guideFileName(int productCode)
{
    switch (productCode) {
    case pcCardyne: return QStringLiteral("CardyneGettingStartedGuide.pdf");
    case pcStickora: return QStringLiteral("StickoraGettingStartedGuide.pdf");
    case pcVestiva: return QStringLiteral("VestivaGettingStartedGuide.pdf");
    case pcEnrolla: return QStringLiteral("EnrollaGettingStartedGuide.pdf");
    case pcHoldara: return QStringLiteral("HoldaraGettingStartedGuide.pdf");
    case pcQuillary: return QStringLiteral("QuillaryGettingStartedGuide.pdf");
    case pcRallyon: return QStringLiteral("RallyonGettingStartedGuide.pdf");
    case pcClockra: return QStringLiteral("ClockraGettingStartedGuide.pdf");
    case pcGuildon: return QStringLiteral("GuildonGettingStartedGuide.pdf");
    case pcTessaly: return QStringLiteral("TessalyGettingStartedGuide.pdf");
    case pcOrbisk: return QStringLiteral("OrbiskGettingStartedGuide.pdf");
    case pcMarvellan: return QStringLiteral("MarvellanGettingStartedGuide.pdf");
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
    const QString own = join(base, Localiser::languageName(languageId));
    // A language without a folder of its own falls back to the English one, which is returned
    // without a check. The test runs at each call, so a folder added later is found.
    if (QFileInfo(own).isDir())
        return own;
    return join(base, Localiser::languageName(langEnglish));
}

QString getSampleCompaniesFolder() { return join(shareFolder(), QStringLiteral("Sample Companies")); }
QString getSampleDatabasesFolder() { return join(shareFolder(), QStringLiteral("Sample Databases")); }
QString getSampleBackgroundImagesFolder() { return join(shareFolder(), QStringLiteral("Sample Background Images")); }

QString getSampleDesignsFolder()
{
    // Cards are assumed while no edition features are known. Once they are, either of the two card
    // abilities is enough, and only an edition with neither gets the label samples.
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
// The same file as the local application data: whatever is stored through one path is seen through
// the other, so the two cannot be replaced or deleted separately.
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
    // Asks for the English folder whatever the user's language is; only the file name varies, with
    // the product label.
    return join(getSupportFilesFolder(langEnglish), modProductLabel::getCompactProductLabel() + QStringLiteral("Help.chm"));
}

// Takes the extension from getDatabaseFileExtension, which makes the name "Sample Company.wva", so
// a change of the company-file extension carries over to the sample.
QString getSampleCompanyFileName() { return QStringLiteral("Sample Company") + getDatabaseFileExtension(cdtCompanyFile); }
QString getSampleCompanyFilePath() { return join(getSampleCompaniesFolder(), getSampleCompanyFileName()); }
QString getSampleDatabaseFileName() { return QStringLiteral("Sample Database.db"); }
QString getSampleDatabaseFilePath() { return join(getSampleDatabasesFolder(), getSampleDatabaseFileName()); }

QString getWorkingSampleDatabaseFilePath()
{
    // The shipped file is read-only on an installed system and shared by every user of it: check-ins
    // and edits go to the user's own copy, made where the company file is made.
    const QString shipped = getSampleDatabaseFilePath();
    const QString copy = join(getApplicationDataFolder(), getSampleDatabaseFileName());
    // An existing copy is used as it stands and never refreshed, since it holds the user's edits.
    // With neither file present the shipped path is returned, and opening it is left to the
    // caller.
    if (QFileInfo::exists(copy) || !QFileInfo::exists(shipped))
        return QFileInfo::exists(copy) ? copy : shipped;
    // The copy is made under a temporary name and renamed last. An interrupted copy written
    // straight to the final name would pass the existence test above at the next call and be taken
    // for a complete database.
    const QString part = copy + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a part file left by an interrupted run would make each
    // later attempt fail.
    QFile::remove(part);
    // The order matters, and the first failure stops the chain: the folder must exist before the
    // copy, and the copy must be writable before it gets its final name. Owner write is set
    // explicitly because a copy of a read-only file can come out read-only too.
    if (!QDir().mkpath(getApplicationDataFolder()) || !QFile::copy(shipped, part)
        || !QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !QFile::rename(part, copy)) {
        QFile::remove(part);
        modCLShare::reportError(QStringLiteral("modFilePathsCommon.getWorkingSampleDatabaseFilePath"), 75,
                                QStringLiteral("The sample database could not be copied to %1.").arg(copy));
        // The program can still read the sample this way. As no copy exists yet, the next call
        // tries again.
        return shipped;
    }
    return copy;
}

QString getGettingStartedGuideFilePath()
{
    int code = -1;
    if (auto features = modApp::getEditionFeatures())
        code = features->getProductCode();
    return join(getProgramFolder(), guideFileName(code));
}

QString getServerMachineName() { return QStringLiteral("(local)"); }
QString getServerInstanceName() { return QStringLiteral("QUENDEL"); }
// Machine and instance are joined by a single backslash; the literal is only escaped.
QString getBuiltInServerName() { return getServerMachineName() + QLatin1Char('\\') + getServerInstanceName(); }

QString getDatabaseFileExtension(int databaseType)
{
    switch (databaseType) {
    case cdtCompanyFile: return QStringLiteral(".wva");
    case cdtInternalServer: return QStringLiteral(".wsq");
    case cdtProtectedAccessFile: return QStringLiteral(".mdb");
    case cdtODBCFileDSN: return QStringLiteral(".dsn");
    case cdtDataLinkFile: return QStringLiteral(".udl");
    default: return {};
    }
}

QString getDatabaseKindCaption(int kind, bool mdbOnly)
{
    switch (kind) {
    // This kind and the file kinds below describe themselves through the installed provider, so
    // their captions are empty until it is set. The other captions are fixed here, and mdbOnly
    // changes only the Access one.
    case dskCompanyDatabase: return ownKindTexts(kind).caption;
    case dskSampleDatabase: return modCLShare::translate(QStringLiteral("Internal Quendel Server"));
    case dskAccess:
        return modCLShare::translate(mdbOnly ? QStringLiteral("Microsoft Access (*.mdb)")
                                             : QStringLiteral("Microsoft Access (*.mdb;*.accdb)"));
    case dskExcel: case dskText: case dskDbase: case dskFoxPro: return ownKindTexts(kind).caption;
    case dskODBCFileDSN: return QStringLiteral("ODBC: File Data Source (*.dsn)");
    case dskODBCDSN: return QStringLiteral("ODBC: Data Source Name");
    case dskDataLinkFile: return QStringLiteral("OLE DB: Data Link / UDL File (*.udl)");
    case dskConnectionString: return QStringLiteral("OLE DB: Connection String");
    default: return {};
    }
}

QString getDatabaseKindFileFilter(int kind, bool mdbOnly)
{
    switch (kind) {
    case dskAccess:
        // A filter is the caption, a bar and the patterns separated by semicolons. With mdbOnly it
        // reads "Microsoft Access (*.mdb)|*.mdb", where the caption part is whatever the
        // translation gives.
        return getDatabaseKindCaption(dskAccess, mdbOnly)
            + (mdbOnly ? QStringLiteral("|*.mdb") : QStringLiteral("|*.mdb;*.accdb"));
    case dskODBCFileDSN: return getDatabaseKindCaption(dskODBCFileDSN, mdbOnly) + QStringLiteral("|*.dsn");
    case dskDataLinkFile: return getDatabaseKindCaption(dskDataLinkFile, mdbOnly) + QStringLiteral("|*.udl");
    case dskExcel: case dskText: case dskDbase: case dskFoxPro: return ownKindTexts(kind).filter;
    default: return {};
    }
}

bool isFileBasedDatabaseKind(int kind)
{
    // Works by exclusion: a kind counts as file-based unless it is the company database or lies
    // between the two named connection kinds. The range relies on the order of the enum values, so
    // a kind inserted between them becomes non-file-based, while one added elsewhere, or an
    // unknown code, becomes file-based. A File DSN is the lower end of the range and so answers
    // false, although the user picks it as a file.
    return !(kind == dskCompanyDatabase || (kind >= dskODBCFileDSN && kind <= dskConnectionString));
}

bool isJetDatabaseKind(int kind)
{
    switch (kind) {
    case dskCompanyDatabase: {
        const auto& provider = companyTypeProvider();
        // The provider is asked each time, so the answer follows a change of company database.
        // Without a provider the type is unknown and the answer is false.
        return provider && provider() == cdtCompanyFile;
    }
    case dskSampleDatabase: case dskAccess: return true;
    default: return false;
    }
}

void setCompanyDatabaseTypeProvider(std::function<int()> provider)
{
    // Replaces the earlier provider. Passing an empty function removes it, and the type is then
    // unknown again.
    companyTypeProvider() = std::move(provider);
}

void setKindTextsProvider(KindTextsProvider provider) { kindTextsProvider() = std::move(provider); }

std::optional<int> getCompanyDatabaseType()
{
    const auto& provider = companyTypeProvider();
    // An empty optional keeps "no provider" apart from any type number the provider may return, 0
    // included. The test is also needed because calling an empty std::function throws.
    return provider ? std::optional<int>(provider()) : std::nullopt;
}

} // namespace modFilePathsCommon

namespace modFilePathsCommon {
// The file name is fixed, unlike those of the help file and the guide, which follow the product.
QString getProductLogoFilePath() { return join(shareFolder(), QStringLiteral("rallyon-logo.png")); }
} // namespace modFilePathsCommon
