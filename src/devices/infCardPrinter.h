#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class infPrintTarget;

// What card printers offer beyond a page printer: the top-coat (UV) mode of the page being
// printed, a UV panel handed over as a bitmap file, and printing a whole card from its panel
// files and stripe tracks (the Toppan printers).
class infCardPrinter
{
public:
    virtual ~infCardPrinter() = default;
    // Switches the printer's page into top-coat mode; false when the printer has none.
    virtual bool setTopCoatMode(infPrintTarget& target, bool on) = 0;
    // The 1-bit UV panel of the current card as a file the printer reads.
    virtual bool sendUVPanelFile(infPrintTarget& target, const QString& filePath) = 0;
    // One card from its panel bitmaps (empty names: no such panel) and three stripe tracks.
    virtual bool printCard(const QString& printerName, const QString& frontColour, const QString& frontUV,
                           const QString& backColour, const QString& backUV, const QStringList& tracks) = 0;
};

// The card printer in use: none until the program or a test installs one.
namespace modCardPrinter {
void setCardPrinter(std::shared_ptr<infCardPrinter> printer);
std::shared_ptr<infCardPrinter> getCardPrinter();
} // namespace modCardPrinter
