#pragma once

#include <memory>

class BarcodeOptions;
class PrinterOptions;
class clsFontSymbol;
class clsOptionsDatabase;
class clsOptionsDesign;
class clsOptionsGrid;

// A user's preferences, kept with the user's account. Each option group is the preferences' own
// object, shared, not copied; a group may be missing. Only the groups the defaults read so far;
// the options subsystem adds the rest and the tagged text.
class clsQuendelServerUserPrefs
{
public:
    clsQuendelServerUserPrefs();
    ~clsQuendelServerUserPrefs();

    std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const { return m_drawing; }
    void setOptionsDrawing(std::shared_ptr<clsOptionsDesign> options) { m_drawing = std::move(options); }
    std::shared_ptr<BarcodeOptions> getOptionsBarcode() const { return m_barcode; }
    void setOptionsBarcode(std::shared_ptr<BarcodeOptions> options) { m_barcode = std::move(options); }
    std::shared_ptr<clsOptionsGrid> getOptionsGrid() const { return m_grid; }
    void setOptionsGrid(std::shared_ptr<clsOptionsGrid> options) { m_grid = std::move(options); }
    std::shared_ptr<clsOptionsDatabase> getOptionsDatabase() const { return m_database; }
    void setOptionsDatabase(std::shared_ptr<clsOptionsDatabase> options) { m_database = std::move(options); }
    std::shared_ptr<PrinterOptions> getOptionsPrinter() const { return m_printer; }
    void setOptionsPrinter(std::shared_ptr<PrinterOptions> options) { m_printer = std::move(options); }
    std::shared_ptr<clsFontSymbol> getFontSymbol() const { return m_fontSymbol; }
    void setFontSymbol(std::shared_ptr<clsFontSymbol> symbol) { m_fontSymbol = std::move(symbol); }
    int getDrawMode() const { return m_drawMode; }
    void setDrawMode(int mode) { m_drawMode = mode; }

private:
    std::shared_ptr<clsOptionsDesign> m_drawing;
    std::shared_ptr<BarcodeOptions> m_barcode;
    std::shared_ptr<clsOptionsGrid> m_grid;
    std::shared_ptr<clsOptionsDatabase> m_database;
    std::shared_ptr<PrinterOptions> m_printer;
    std::shared_ptr<clsFontSymbol> m_fontSymbol;
    int m_drawMode = 0;
};
