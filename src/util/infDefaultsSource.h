#pragma once

#include <QVariant>

class clsFontSymbol;

// Where the initial values come from: the current user's preferences and this workstation's
// options, which higher areas hold. Tracking installs its source when the library loads
// (modDefaults::setDefaultsSource); these neutral answers, none, stand while none is.
class infDefaultsSource
{
public:
    virtual ~infDefaultsSource() = default;

    // The value of an item (modDefaults::DefaultItem); none (an invalid value) when what holds it,
    // a logged-in user's preferences, their option group or the workstation's options, is missing.
    virtual QVariant readItem(int item) const
    {
        Q_UNUSED(item);
        return {};
    }
    // The symbol font of the user's preferences; none when there is none.
    virtual const clsFontSymbol* getFontSymbol() const { return nullptr; }
};
