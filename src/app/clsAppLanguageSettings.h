#pragma once

#include "text/infLanguageSettings.h"

// The language settings of the running program: the start-up block's fixed language and the
// client database's stored choice. Installed for the localiser when the library loads.
class clsAppLanguageSettings final : public infLanguageSettings
{
public:
    std::optional<int> getStartupLanguage() const override;
    int readLanguage() const override;
    void writeLanguage(int languageId) override;
    bool readShowChoice() const override;
    void writeShowChoice(bool show) override;
};
