/*
 * Turns a barcode picture into the texts read from it: the image becomes a temporary PNG, both
 * command-line tools run on that file one after the other, and their output lines are merged into
 * one list. A symbol that both tools read appears twice, so the list's length is not a symbol
 * count.
 */
#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Reads barcodes back from images with the independent decoders zbarimg and ZXingReader.
struct BarcodeDecoding {
    // Every text either decoder finds in the image, add-ons enabled.
    static QStringList decode(const QImage& image)
    {
        // Removed with its file on return, which is late enough because decodeFile waits for each
        // tool before returning.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code.png"));
        if (!image.save(path))
            return {};
        return decodeFile(path);
    }

    static QStringList decodeFile(const QString& path)
    {
        QStringList found;
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Supca.enable"),
                                               QStringLiteral("-Supce.enable"), QStringLiteral("-Sean2.enable"),
                                               QStringLiteral("-Sean5.enable"), QStringLiteral("-Sisbn13.disable"), path});
        zbar.waitForFinished(60000);
        for (const QString& line : QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                found.append(line.trimmed());
        QProcess zxing;
        zxing.start(QStringLiteral("ZXingReader"), {QStringLiteral("-1"), path});
        zxing.waitForFinished(60000);
        // "<file> <text>" per symbol found.
        for (const QString& line : QString::fromUtf8(zxing.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // With path "/tmp/x/code.png", the line "/tmp/x/code.png 12345" yields "12345"; lines
            // without that prefix are skipped.
            if (!line.startsWith(path))
                continue;
            const QString text = line.mid(path.size()).trimmed();
            if (!text.isEmpty() && !text.startsWith(QStringLiteral("Error")) && !text.contains(QStringLiteral("No barcode")))
                found.append(text);
        }
        return found;
    }
};
