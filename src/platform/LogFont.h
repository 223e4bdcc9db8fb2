#pragma once

#include <QString>

// A logical font as the text renderers describe one: the height in the device's pixels (negative:
// the character height without internal leading), width, angles in tenths of a degree, weight
// (400 normal, 700 bold), styles, character set and face name.
struct LogFont {
    qint32 lfHeight = 0;
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    qint32 lfWeight = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QString lfFaceName;

    bool operator==(const LogFont&) const = default;
};

// The metrics of a logical font on a device, in the device's pixels (or, once converted, in
// lengths of the document).
struct TextMetrics {
    qint32 tmHeight = 0;
    qint32 tmAscent = 0;
    qint32 tmDescent = 0;
    qint32 tmInternalLeading = 0;
    qint32 tmExternalLeading = 0;
    qint32 tmAveCharWidth = 0;
    qint32 tmMaxCharWidth = 0;
    qint32 tmWeight = 0;
    qint32 tmOverhang = 0;
    quint8 tmItalic = 0;
    quint8 tmUnderlined = 0;
    quint8 tmStruckOut = 0;
    quint8 tmCharSet = 0;
    quint8 tmPitchAndFamily = 0;
};
