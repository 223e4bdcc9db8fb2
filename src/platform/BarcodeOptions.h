#pragma once

#include <QString>

// The user's preferred settings of new barcodes, which the barcode dialog writes on Apply and OK.
class BarcodeOptions
{
public:
    int getSymbology() const { return m_symbology; }
    void setSymbology(int symbology) { m_symbology = symbology; }
    int getEan13Extension() const { return m_ean13Extension; }
    void setEan13Extension(int extension) { m_ean13Extension = extension; }
    QString getFontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    double getBarWidth() const { return m_barWidth; }
    void setBarWidth(double width) { m_barWidth = width; }
    int getBarWidthOption() const { return m_barWidthOption; }
    void setBarWidthOption(int option) { m_barWidthOption = option; }
    // The preferred bar ratio: the value the options stand for when used as one value.
    double getBarRatio() const { return m_barRatio; }
    void setBarRatio(double ratio) { m_barRatio = ratio; }
    // 0 Auto, 1 A, 2 B, 3 C.
    int getCodeSet() const { return m_codeSet; }
    void setCodeSet(int codeSet) { m_codeSet = codeSet; }
    double getBarReduction() const { return m_barReduction; }
    void setBarReduction(double reduction) { m_barReduction = reduction; }

private:
    int m_symbology = 5; // Code 39
    int m_ean13Extension = 0;
    QString m_fontName = QStringLiteral("Arial");
    int m_fontSize = 10;
    double m_barWidth = 10.0;
    int m_barWidthOption = 0;
    double m_barRatio = 3.0;
    int m_codeSet = 0;
    double m_barReduction = 0.0;
};
