#pragma once

#include "platform/Picture.h"

#include <QByteArray>
#include <QString>

// zlib compression of byte arrays and the text/byte conversions of the compressed container.
namespace modCompression {
bool compressBytes(QByteArray& compressed, const QByteArray& source);
// count: in, the expected size; out, the number of bytes produced.
bool uncompressBytes(QByteArray& bytes, qint64& count, const QByteArray& compressed);

// Text to container bytes: UTF-8, so every character survives (characters 0 to 255 included).
QByteArray textToBytes(const QString& text);
// Container bytes to text: UTF-8 when valid, else one Windows-1252 character per byte.
QString bytesToText(const QByteArray& bytes);
QString windows1252ToText(const QByteArray& bytes);

// Bytes carried as text one character per byte (the compressed data of a picture payload). The
// reverse takes each character back to its byte, also when the text was read as Windows-1252 from
// a file that stored it one byte per character.
QString bytesToCharacters(const QByteArray& bytes);
QByteArray charactersToBytes(const QString& text);

// A picture's file bytes compressed, and back; originalSize is the number of file bytes.
bool compressPicture(QByteArray& compressed, const Picture& picture, qint64& originalSize);
bool uncompressPicture(PicturePtr& picture, qint64 originalSize, const QByteArray& compressed);
}
