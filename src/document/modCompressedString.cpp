/*
 * Passes texts and whole objects through a fresh clsCompressedString per call, so no state is kept
 * between calls. Objects become text through writeObject and are restored by readObject, while the
 * container does the compressing, towards a buffer or a file.
 */
#include "document/modCompressedString.h"

#include "document/clsCompressedString.h"
#include "text/clsReadReport.h"

#include <QFile>

namespace modCompressedString {

bool writeCompressedStringToFile(const QString& fileName, const QString& text)
{
    clsCompressedString cs;
    cs.setUncompressedString(text);
    return cs.writeToFile(fileName);
}

QString readCompressedStringFromFile(const QString& fileName)
{
    clsCompressedString cs;
    cs.readFromFile(fileName);
    return cs.getUncompressedString();
}

QByteArray compressString(const QString& text)
{
    clsCompressedString cs;
    cs.setUncompressedString(text);
    return cs.writeToBuffer();
}

QString decompressBuffer(const QByteArray& data)
{
    clsCompressedString cs;
    cs.readFromBuffer(data);
    return cs.getUncompressedString();
}

QByteArray writeObjectToCompressedBuffer(const infPersistentObject& object)
{
    return compressString(object.writeObject());
}

// Data that yields no text leaves the object as it was, and the result is true in that case too.
bool readObjectFromCompressedBuffer(infPersistentObject& object, const QByteArray& data)
{
    const QString text = decompressBuffer(data);
    // What the stored text names that cannot be created is reported once for the whole object.
    clsReadReport report;
    if (!text.isEmpty())
        object.readObject(text);
    return true;
}

bool writeObjectToCompressedFile(const infPersistentObject& object, const QString& fileName)
{
    clsCompressedString cs;
    cs.setUncompressedString(object.writeObject());
    return cs.writeToFile(fileName);
}

// False means that the file could not be opened or held no bytes, and the object is then
// untouched. Once there are bytes, the text they yield goes to readObject and the result is true.
bool readObjectFromCompressedFile(infPersistentObject& object, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return false;
    clsCompressedString cs;
    cs.readFromBuffer(data);
    clsReadReport report;
    object.readObject(cs.getUncompressedString());
    return true;
}

} // namespace modCompressedString
