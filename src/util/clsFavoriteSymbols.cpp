/*
 * Keeps a bounded list of symbols, newest first, and converts it to and from tagged text. Adding
 * checks for duplicates before it makes room, and reading appends in the written order, so a saved
 * list comes back in the same sequence.
 */
#include "util/clsFavoriteSymbols.h"

#include "platform/TaggedTextSerializer.h"

namespace {
const QString kNumberOfItems = QStringLiteral("NumberOfItems");
const QString kItem = QStringLiteral("Item");
const QString kFontSymbol = QStringLiteral("FontSymbol");
const QString kFontName = QStringLiteral("FontName");
const QString kSymbol = QStringLiteral("Symbol");
}

void clsFavoriteSymbols::addToFavorites(const clsFontSymbol& symbol)
{
    // A symbol already present keeps its place and is not moved to the front; returning here also
    // means it pushes no other entry out.
    for (const clsFontSymbol& existing : std::as_const(m_symbols))
        if (existing.getFontName() == symbol.getFontName() && existing.getSymbol() == symbol.getSymbol())
            return;
    // At 255 entries the last one goes first, leaving 254, and the new one brings the list back to
    // 255.
    if (m_symbols.size() >= kMaximum)
        m_symbols.removeLast();
    m_symbols.prepend(symbol);
}

void clsFavoriteSymbols::removeFromFavorites(int index)
{
    if (index >= 1 && index <= m_symbols.size())
        m_symbols.removeAt(index - 1);
}

const clsFontSymbol* clsFavoriteSymbols::getSymbol(int index) const
{
    // The pointer refers into the list itself, so it must not be kept across a change to the list.
    return index >= 1 && index <= m_symbols.size() ? &m_symbols.at(index - 1) : nullptr;
}

QString clsFavoriteSymbols::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeValue(kNumberOfItems, getNumberOfSymbols());
    for (const clsFontSymbol& symbol : m_symbols)
        text += s.writeBlock(kItem, s.writeBlock(kFontSymbol, s.writeString(kFontName, symbol.getFontName())
                                                                 + s.writeString(kSymbol, symbol.getSymbol())));
    return s.writeBlock(getSaveTag(), text);
}

void clsFavoriteSymbols::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_symbols.clear();
    const QString body = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    const int count = s.readInt(body, kNumberOfItems, -1);
    const QStringList items = s.readBlocks(body, kItem);
    if (items.size() != count)
        return;
    for (const QString& item : items) {
        const QString own = s.readBlock(item, kFontSymbol);
        clsFontSymbol symbol;
        symbol.setFontName(s.readString(own, kFontName));
        symbol.setSymbol(s.readString(own, kSymbol));
        // Entries beyond the maximum are dropped, and as the newest come first these are the
        // oldest.
        if (m_symbols.size() < kMaximum)
            m_symbols.append(symbol);
    }
}
