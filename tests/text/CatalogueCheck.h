#pragma once

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <set>

// Shows that every text of a message or caption module goes through the localiser: a German
// language file, written for the test, translates every key of the module's table to the key
// between marks. Each procedure then runs once in English and once in German; what the user
// sees in German must carry marks and read as the English once they are taken out.
namespace CatalogueCheck {

inline const QString kOpen = QStringLiteral("\u27EA");
inline const QString kClose = QStringLiteral("\u27EB");

inline QString marked(const QString& key) { return kOpen + key + kClose; }

inline QString unmarked(QString text)
{
    text.remove(kOpen);
    text.remove(kClose);
    return text;
}

inline QString escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    if (text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('\\'));
    return text;
}

// Writes lang/quendelLanguageStrings.German.dat under the share folder.
inline bool writeGermanFile(const QString& shareFolder, const QStringList& keys)
{
    QDir().mkpath(shareFolder + QStringLiteral("/lang"));
    QFile file(shareFolder + QStringLiteral("/lang/quendelLanguageStrings.German.dat"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out("# Marks every key: the test's German.\n");
    for (const QString& key : keys)
        if (!key.isEmpty())
            out += (escaped(key) + QLatin1Char('\t') + escaped(marked(key)) + QLatin1Char('\n')).toUtf8();
    return file.write(out) == out.size();
}

// What the user sees of one call: the boxes (prompt, then title), the input boxes (prompt,
// then title) and a returned text.
struct Seen {
    QStringList texts;
    QVariant result;
};

// Catches the common message box and the input box while it lives.
class Capture
{
public:
    Capture()
    {
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            m_texts << prompt << title;
            m_buttons.append(buttons);
            return answer;
        });
        auto launchers = std::make_shared<InputBox>();
        launchers->capture = this;
        modDialogs::setLaunchers(launchers);
    }
    ~Capture()
    {
        modCLShare::setMessageAnswerer(nullptr);
        modDialogs::setLaunchers(nullptr);
    }

    Seen run(const std::function<QVariant()>& call)
    {
        m_texts.clear();
        m_buttons.clear();
        Seen seen;
        seen.result = call();
        seen.texts = m_texts;
        if (seen.result.typeId() == QMetaType::QString)
            seen.texts << seen.result.toString();
        return seen;
    }
    const QList<int>& buttons() const { return m_buttons; }

    int answer = modCLShare::vbOK;
    std::optional<QString> inputAnswer; // none: the input box gives back its proposal

private:
    struct InputBox : infLaunchers {
        Capture* capture = nullptr;
        std::optional<QString> askForText(const QString& prompt, const QString& title, const QString& proposal) override
        {
            capture->m_texts << prompt << title;
            return capture->inputAnswer ? capture->inputAnswer : std::optional<QString>(proposal);
        }
    };
    QStringList m_texts;
    QList<int> m_buttons;
};

// A procedure of the module, called with a code where its captions come by code.
using Invoker = std::function<QVariant(int code)>;

// The procedure of a table row: the row's name up to a dot (a piece of a composed text).
inline QString procedureOf(const char* rowName)
{
    const QString name = QString::fromLatin1(rowName);
    return name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
}

// Every procedure of the table has an invoker and every invoker a row, but for the procedures
// that only choose which other procedure shows.
template <typename Call>
void checkCoverage(const std::set<QString>& tableProcedures, const std::map<QString, Call>& invokers,
                   const std::set<QString>& withoutRow = {})
{
    for (const QString& name : tableProcedures)
        QVERIFY2(invokers.count(name), qPrintable(QStringLiteral("no invoker for ") + name));
    for (const auto& [name, call] : invokers)
        QVERIFY2(tableProcedures.count(procedureOf(name.toLatin1().constData())) || withoutRow.count(name),
                 qPrintable(QStringLiteral("no row for ") + name));
}

// The invoker of a row: one of its own where a piece needs particular arguments to show, else
// its procedure's.
template <typename Call>
const Call& invokerFor(const std::map<QString, Call>& invokers, const char* rowName)
{
    const auto own = invokers.find(QString::fromLatin1(rowName));
    return own != invokers.end() ? own->second : invokers.at(procedureOf(rowName));
}

// Runs the call in English and in the marked German and compares what the user sees.
inline void checkThroughLocaliser(Capture& capture, const QString& name, const std::function<QVariant()>& call)
{
    modL10::setLanguage(0);
    const Seen english = capture.run(call);
    modL10::setLanguage(5);
    const Seen german = capture.run(call);
    modL10::setLanguage(0);
    QVERIFY2(german.texts.size() == english.texts.size(), qPrintable(name));
    bool anyMarked = false;
    for (qsizetype i = 0; i < german.texts.size(); ++i) {
        QVERIFY2(unmarked(german.texts.at(i)) == english.texts.at(i),
                 qPrintable(name + QStringLiteral(": ") + german.texts.at(i) + QStringLiteral(" / ")
                            + english.texts.at(i)));
        anyMarked = anyMarked || german.texts.at(i).contains(kOpen);
    }
    QVERIFY2(anyMarked, qPrintable(name + QStringLiteral(" shows nothing translated")));
}

// A share folder of its own with the marked German, for the life of the object.
class MarkedGerman
{
public:
    explicit MarkedGerman(const QStringList& keys)
    {
        m_previous = ProgramSettings::shareFolder();
        ProgramSettings::setShareFolder(m_dir.path());
        m_ok = writeGermanFile(m_dir.path(), keys);
        modL10::releaseLocalizer();
    }
    ~MarkedGerman()
    {
        modL10::releaseLocalizer();
        ProgramSettings::setShareFolder(m_previous);
    }
    bool isReady() const { return m_ok && m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_ok = false;
};

} // namespace CatalogueCheck
