#pragma once

#include <QString>
#include <QStringView>

// Appends tagged text to one buffer: the same text TaggedTextSerializer's writers return, without
// making each item and block a string of its own that the next level up copies again.
class TaggedTextWriter
{
public:
    static void appendOpenTag(QString& out, QStringView name);
    static void appendCloseTag(QString& out, QStringView name);
    static void appendEscaped(QString& out, QStringView text);

    // writeValue, writeString and writeBoolean, appended.
    static void appendValue(QString& out, QStringView key, qint64 value);
    static void appendValue(QString& out, QStringView key, int value) { appendValue(out, key, qint64(value)); }
    static void appendValue(QString& out, QStringView key, double value);
    static void appendString(QString& out, QStringView key, QStringView value);
    static void appendBoolean(QString& out, QStringView key, bool value);

    // writeBlock(name, content) is openBlock, the content, then closeBlock.
    static void openBlock(QString& out, QStringView name);
    static void closeBlock(QString& out, QStringView name);
    static void appendCrLf(QString& out) { out += QLatin1StringView("\r\n"); }
};
