#pragma once

#include "platform/clsFontSymbol.h"

#include <QList>
#include <QString>

// The user's favourite symbols: at most 255 font symbols, newest first, no two with the same font
// name and character (compared exactly). Kept in the preferences' tagged text under "FavoriteSymbols".
class clsFavoriteSymbols
{
public:
    static constexpr int kMaximum = 255;

    // An equal favourite is not added again; a full list loses its last (oldest) entry first.
    void addToFavorites(const clsFontSymbol& symbol);
    // From 1; an index outside the list removes nothing.
    void removeFromFavorites(int index);
    // From 1; none outside the list.
    const clsFontSymbol* getSymbol(int index) const;
    int getNumberOfSymbols() const { return int(m_symbols.size()); }

    QString getSaveTag() const { return QStringLiteral("FavoriteSymbols"); }
    QString writeObject() const;
    // A block whose count does not match its items reads as empty.
    void readObject(const QString& text);

private:
    QList<clsFontSymbol> m_symbols;
};
