/*
 * Declares matching write and read calls: what compressString or writeObjectToCompressedBuffer
 * makes, decompressBuffer or readObjectFromCompressedBuffer takes back, and the file variants do
 * the same with a path in place of a buffer.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QByteArray>
#include <QString>

// One-call helpers over the compressed container for texts, buffers, files and whole objects.
namespace modCompressedString {
bool writeCompressedStringToFile(const QString& fileName, const QString& text);
QString readCompressedStringFromFile(const QString& fileName);
QByteArray compressString(const QString& text);
QString decompressBuffer(const QByteArray& data);
QByteArray writeObjectToCompressedBuffer(const infPersistentObject& object);
bool readObjectFromCompressedBuffer(infPersistentObject& object, const QByteArray& data);
bool writeObjectToCompressedFile(const infPersistentObject& object, const QString& fileName);
bool readObjectFromCompressedFile(infPersistentObject& object, const QString& fileName);
}
