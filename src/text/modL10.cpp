#include "text/modL10.h"

#include "app/clsAppStartup.h"
#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "app/modCLShare.h"
#include "app/modValidation.h"
#include "platform/Localiser.h"

#include <QLocale>

#include <exception>

namespace modL10 {
namespace {

std::unique_ptr<Localiser>& localiserRef()
{
    static std::unique_ptr<Localiser> localiser;
    return localiser;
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
        try {
            ref = std::make_unique<Localiser>();
        } catch (...) {
            return nullptr;
        }
        try {
            ref->setLanguage(getLanguage(), getSystemCharset());
            ref->prepare();
        } catch (...) {
        }
    }
    return ref.get();
}

void releaseLocalizer()
{
    localiserRef().reset();
}

void initializeLocalization()
{
    try {
        if (Localiser* localiser = getLocalizer())
            localiser->setLanguage(getLanguage(), getSystemCharset());
    } catch (...) {
    }
}

void setLanguage(int languageId)
{
    try {
        if (Localiser* localiser = getLocalizer())
            localiser->setLanguage(languageId, getSystemCharset());
    } catch (...) {
    }
    try {
        if (auto settings = modApp::getClientDBIApp())
            settings->writeL10Language(languageId);
    } catch (...) {
    }
}

int getLanguage()
{
    try {
        if (auto startup = modApp::getAppStartup(); startup && startup->getAutoSelectLanguage())
            return startup->getAppLanguage();
        if (auto settings = modApp::getClientDBIApp())
            return settings->readL10Language();
    } catch (...) {
    }
    return 0;
}

bool getShowLanguageChoice()
{
    try {
        if (auto settings = modApp::getClientDBIApp())
            return settings->readShowL10Choice();
    } catch (...) {
    }
    return true;
}

void setShowLanguageChoice(bool show)
{
    try {
        if (auto settings = modApp::getClientDBIApp())
            settings->writeShowL10Choice(show);
    } catch (...) {
    }
}

bool isLanguageAvailable(int languageId)
{
    try {
        if (!modValidation::isLanguageOffered(languageId))
            return false;
        Localiser* localiser = getLocalizer();
        return localiser ? localiser->isLanguageAvailable(languageId) : languageId == 0;
    } catch (...) {
        return false;
    }
}

int getSystemCharset()
{
    // The font character set that the system locale's legacy code page would use.
    try {
        switch (QLocale::system().language()) {
        case QLocale::Japanese: return 128;
        case QLocale::Korean: return 129;
        case QLocale::Chinese:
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
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modL10.getSystemCharset"), modCLShare::kErrRuntime,
                                QString::fromLocal8Bit(e.what()));
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modL10.getSystemCharset"), modCLShare::kErrRuntime);
    }
    return 0;
}

QString translate(const QString& key, const QVariantList& args)
{
    try {
        QVariantList list = args;
        if (!list.isEmpty()
            && (list.first().typeId() == QMetaType::QVariantList || list.first().typeId() == QMetaType::QStringList))
            list = list.first().toList();
        QStringList texts;
        texts.reserve(list.size());
        for (const QVariant& value : list) {
            if (!value.isNull() && !value.canConvert<QString>())
                return key;
            texts.append(value.toString());
        }
        Localiser* localiser = getLocalizer();
        if (!localiser)
            return key;
        localiser->clearArguments();
        for (const QString& text : texts)
            localiser->addArgument(text);
        return localiser->translate(key);
    } catch (...) {
        return key;
    }
}

} // namespace modL10
