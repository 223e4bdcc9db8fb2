#pragma once

#include <QtGlobal>

#include <optional>

// Where the choice of language is kept: the start-up block, which may fix it, and this
// workstation's client database. The application installs its settings when the library loads
// (modL10::setLanguageSettings); these neutral answers stand while none are: no fixed language,
// English stored, the choice offered, and nothing kept.
class infLanguageSettings
{
public:
    virtual ~infLanguageSettings() = default;

    // The language the start-up block fixes; none when it leaves the choice to the user.
    virtual std::optional<int> getStartupLanguage() const { return std::nullopt; }
    // The language stored for this workstation.
    virtual int readLanguage() const { return 0; }
    virtual void writeLanguage(int languageId) { Q_UNUSED(languageId); }
    // Whether the language choice is offered at start-up.
    virtual bool readShowChoice() const { return true; }
    virtual void writeShowChoice(bool show) { Q_UNUSED(show); }
};
