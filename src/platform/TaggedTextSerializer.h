#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Writes and reads the tagged text through which every persistent class stores its state.
// A value item is <Key>escaped text</Key>; a block is <Tag>CR LF content CR LF </Tag>.
// Reads take the first item of a key in text order; blocks of one name may nest.
class TaggedTextSerializer
{
public:
    static TaggedTextSerializer& instance();

    static QString openTag(const QString& name);
    static QString closeTag(const QString& name);
    static QString escape(const QString& text);
    static QString unescape(const QString& text);
    // Every opening and closing tag of the old name, in any letter case, becomes one of the new name:
    // older texts named some items differently.
    static QString renameTag(const QString& text, const QString& oldName, const QString& newName);

    bool hasTag(const QString& text, const QString& name) const;

    // Positions count characters from 1. closePos points at the closing tag's first character.
    bool findTagged(const QString& text, int start, const QString& openingTag, const QString& closingTag,
                    int& openPos, int& closePos) const;
    QString textBetween(const QString& text, int start, const QString& openingTag,
                        const QString& closingTag) const;
    // Markers that do not nest (field tags "<<" and ">>"): the first opening marker at or after
    // start and the first closing marker after it; positions from 1, closePos at the closing
    // marker's first character.
    bool findTagPair(const QString& text, int start, const QString& openingMarker, const QString& closingMarker,
                     int& openPos, int& closePos) const;
    QString getTextBetween(const QString& text, int start, const QString& openingMarker,
                           const QString& closingMarker) const;

    QString writeValue(const QString& key, qint64 value) const;
    QString writeValue(const QString& key, int value) const { return writeValue(key, qint64(value)); }
    QString writeValue(const QString& key, double value) const;
    // The raw text of the item, or the default (an invalid variant) when the key is absent.
    QVariant readValue(const QString& text, const QString& key, const QVariant& defaultValue = {}) const;
    // The item's whole number, or the default when the item is absent or holds none.
    [[nodiscard]] int readInt(const QString& text, const QString& key, int defaultValue) const;

    QString writeString(const QString& key, const QString& value) const;
    QString readString(const QString& text, const QString& key, const QString& defaultValue = {}) const;

    QString writeBoolean(const QString& key, bool value) const;
    bool readBoolean(const QString& text, const QString& key, bool defaultValue = false) const;

    QString writeDate(const QString& key, const QDateTime& value) const;
    QDateTime readDate(const QString& text, const QString& key, const QDateTime& defaultValue = {}) const;

    QString writeCollection(const QString& key, const QVariantList& values) const;
    QVariantList readCollection(const QString& text, const QString& key) const;

    QString writeBlock(const QString& name, const QString& content) const;
    QString readBlock(const QString& text, const QString& name) const;
    // The first block of this name with its own tags, as writeBlock writes it; empty text when the
    // text holds no such block or the block holds nothing.
    QString readTaggedBlock(const QString& text, const QString& name) const;

    // Removes the first block of this name, tags included, from text and returns it as it stood;
    // empty text, and text left as it was, when there is none. An object reads its own keys outside
    // the blocks of its parts, which may hold keys of the same names.
    QString takeBlock(QString& text, const QString& name) const;
    // The text without the first block of each name.
    QString withoutBlocks(const QString& text, const QStringList& names) const;

    // Every block of this name at the top level of the text (nested ones stay inside their parents).
    QStringList readBlocks(const QString& text, const QString& name) const;

private:
    TaggedTextSerializer() = default;
    // Finds the raw text of the first item of name; false when absent.
    bool rawItem(const QString& text, const QString& name, QString& raw) const;
};
