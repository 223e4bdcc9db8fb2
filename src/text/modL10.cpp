/*
 * Owns the single localiser and the settings that hold the language choice, and sends text lookups
 * through them. The localiser is created when first asked for and takes its language from
 * getLanguage, which reads the settings. Settings therefore have to be installed before the first
 * lookup, or be followed by initializeLocalization, because installing them does not touch a
 * localiser that already exists.
 */
#include "text/modL10.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "platform/Localiser.h"
#include "text/infLanguageSettings.h"


#include <QLocale>

#include <exception>

namespace modL10 {
namespace {

std::unique_ptr<Localiser>& localiserRef()
{
    static std::unique_ptr<Localiser> localiser;
    return localiser;
}

std::shared_ptr<infLanguageSettings>& settingsRef()
{
    static std::shared_ptr<infLanguageSettings> settings;
    return settings;
}

} // namespace

QString getLanguageName(int languageId)
{
    return Localiser::languageName(languageId);
}

Localiser* getLocalizer()
{
    auto& ref = localiserRef();
    if (!ref) {
        ref = std::make_unique<Localiser>();
        // The language is set before prepare() runs, and getLanguage only consults the settings,
        // so it does not call back into this function.
        ref->setLanguage(getLanguage(), getSystemCharset());
        ref->prepare();
    }
    return ref.get();
}

void releaseLocalizer()
{
    // Pointers obtained from getLocalizer dangle after this. A later lookup builds a new
    // localiser.
    localiserRef().reset();
}

void initializeLocalization()
{
    // Sets the language even on a localiser that already exists, so it picks up the choice now
    // held in the settings.
    if (Localiser* localiser = getLocalizer())
        localiser->setLanguage(getLanguage(), getSystemCharset());
}

void setLanguageSettings(std::shared_ptr<infLanguageSettings> settings) { settingsRef() = std::move(settings); }

infLanguageSettings& getLanguageSettings()
{
    static infLanguageSettings neutral;
    return settingsRef() ? *settingsRef() : neutral;
}

void setLanguage(int languageId)
{
    if (Localiser* localiser = getLocalizer())
        localiser->setLanguage(languageId, getSystemCharset());
    // The choice is applied at once and also stored. While the settings report a startup language,
    // getLanguage keeps returning that one instead of the stored value.
    getLanguageSettings().writeLanguage(languageId);
}

int getLanguage()
{
    if (const std::optional<int> fixed = getLanguageSettings().getStartupLanguage())
        return *fixed;
    return getLanguageSettings().readLanguage();
}

bool getShowLanguageChoice() { return getLanguageSettings().readShowChoice(); }

void setShowLanguageChoice(bool show) { getLanguageSettings().writeShowChoice(show); }

bool isLanguageOffered(int languageId)
{
    // The alternate brand is limited to IDs 0 and 9.
    if (modProductBuild::isAlternateBrandBuild())
        return languageId == 0 || languageId == 9;
    return true;
}

bool isLanguageAvailable(int languageId)
{
    if (!isLanguageOffered(languageId))
        return false;
    Localiser* localiser = getLocalizer();
    return localiser ? localiser->isLanguageAvailable(languageId) : languageId == 0;
}

BoxEntries getLanguageEntries()
{
    BoxEntries out;
    // Languages that are not available leave gaps, so a row's position is not its language ID. If
    // only 0 and 9 pass, 9 sits at position 1.
    for (int id = 0; id <= 15; ++id)
        if (isLanguageAvailable(id))
            out.entries.append({getLanguageName(id), id});
    return out;
}

int getSystemCharset()
{
    // The font character set that the system locale's legacy code page would use.
    switch (QLocale::system().language()) {
    case QLocale::Japanese: return 128;
    case QLocale::Korean: return 129;
    case QLocale::Chinese:
        // Chinese is decided by script: 136 for traditional, 134 for anything else.
        return QLocale::system().script() == QLocale::TraditionalHanScript ? 136 : 134;
    case QLocale::Greek: return 161;
    case QLocale::Turkish: case QLocale::Azerbaijani: return 162;
    case QLocale::Vietnamese: return 163;
    case QLocale::Hebrew: return 177;
    case QLocale::Arabic: case QLocale::Persian: case QLocale::Urdu: return 178;
    case QLocale::Estonian: case QLocale::Latvian: case QLocale::Lithuanian: return 186;
    case QLocale::Russian: case QLocale::Ukrainian: case QLocale::Belarusian: case QLocale::Bulgarian:
    case QLocale::Serbian: case QLocale::Macedonian: case QLocale::Kazakh: return 204;
    case QLocale::Thai: return 222;
    case QLocale::Polish: case QLocale::Czech: case QLocale::Slovak: case QLocale::Hungarian:
    case QLocale::Slovenian: case QLocale::Croatian: case QLocale::Romanian: case QLocale::Albanian:
        return 238;
    default: return 0;
    }
}

QString translate(const QString& key, const QVariantList& args)
{
    QVariantList list = args;
    // A list as first argument replaces the whole argument list, and any arguments after it are
    // dropped.
    if (!list.isEmpty()
        && (list.first().typeId() == QMetaType::QVariantList || list.first().typeId() == QMetaType::QStringList))
        list = list.first().toList();
    QStringList texts;
    texts.reserve(list.size());
    for (const QVariant& value : list) {
        // All arguments are checked before the localiser is touched. An empty QVariant passes and
        // becomes empty text.
        if (!value.isNull() && !value.canConvert<QString>())
            return key;
        texts.append(value.toString());
    }
    Localiser* localiser = getLocalizer();
    if (!localiser)
        return key;
    // The localiser is shared and keeps its arguments between calls, so those of an earlier text
    // must go first.
    localiser->clearArguments();
    for (const QString& text : texts)
        localiser->addArgument(text);
    return localiser->translate(key);
}

} // namespace modL10
