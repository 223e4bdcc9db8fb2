/*
 * Holds a user's option groups behind shared pointers, next to the text they were saved as. The
 * getters hand out the live group objects, so a change made through a returned pointer shows in
 * every holder of that group. The setters replace the pointer in this object alone. Persistence
 * goes through the overridden read, write and assign methods, which work on the stored text.
 */
#pragma once

#include "util/infPersistentObject.h"

#include <memory>

// Forward declarations are enough here, because shared_ptr can hold, copy and return pointers to
// incomplete types; only the constructor's file needs the full classes.
class BarcodeOptions;
class PrinterOptions;
class clsFontSymbol;
class clsOptionsDatabase;
class clsOptionsDesign;
class clsOptionsGrid;

// A user's preferences, kept with the user's account (the accUser column UserPreferences). Each
// option group is the preferences' own object, shared, not copied. Until the options subsystem
// gives the groups their tagged text, the preferences keep the text they were read from and write
// it back unchanged.
class clsQuendelServerUserPrefs : public infPersistentObject
{
public:
    clsQuendelServerUserPrefs();
    ~clsQuendelServerUserPrefs() override;
    // Copying duplicates the pointers, not the groups: after a copy both objects refer to the same
    // six groups until a setter gives one of them another.
    clsQuendelServerUserPrefs(const clsQuendelServerUserPrefs&) = default;
    clsQuendelServerUserPrefs& operator=(const clsQuendelServerUserPrefs&) = default;

    std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const { return m_drawing; }
    // The pointer is stored as given, without a test, so passing null makes the matching getter
    // return null; the other group setters behave the same.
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

    // Takes over the group pointers, the draw mode and the stored text together, so the target
    // afterwards writes the same text as the source.
    void assignObject(const clsQuendelServerUserPrefs& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsQuendelServerUserPrefs"); }
    QString getSaveTag() const override { return QStringLiteral("QuendelServerUserPrefs"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    std::shared_ptr<clsOptionsDesign> m_drawing;
    std::shared_ptr<BarcodeOptions> m_barcode;
    std::shared_ptr<clsOptionsGrid> m_grid;
    std::shared_ptr<clsOptionsDatabase> m_database;
    std::shared_ptr<PrinterOptions> m_printer;
    std::shared_ptr<clsFontSymbol> m_fontSymbol;
    int m_drawMode = 0;
    QString m_text;
};
