#pragma once

#include "base/infPersistentObject.h"
#include "util/clsFavoriteSymbols.h"

#include <QStringList>

#include <memory>

class BarcodeOptions;
class PrinterOptions;
class clsFontSymbol;
class clsOptionsDatabase;
class clsOptionsDesign;
class clsOptionsGrid;
class clsOptionsTemplates;
class clsOptionsHistory;
class clsOptionsLayers;
class clsOptionsWizard;

// A user's preferences, kept with the user's account (the accUser column UserPreferences): the
// recent document files, the designer's switches and the option groups. Each option group is the
// preferences' own object, shared, not copied. Until the option groups write their own tagged
// text, the preferences keep the groups' blocks as they were read and write them back unchanged.
class clsQuendelServerUserPrefs : public infPersistentObject
{
public:
    clsQuendelServerUserPrefs();
    ~clsQuendelServerUserPrefs() override;
    clsQuendelServerUserPrefs(const clsQuendelServerUserPrefs&) = default;
    clsQuendelServerUserPrefs& operator=(const clsQuendelServerUserPrefs&) = default;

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
    // The default stock; kept for the run, like the other groups not yet written out.
    std::shared_ptr<clsOptionsTemplates> getOptionsTemplates() const { return m_templates; }
    std::shared_ptr<clsOptionsHistory> getOptionsHistory() const { return m_history; }
    // The layers window's last placement; never null.
    std::shared_ptr<clsOptionsLayers> getOptionsLayers() const { return m_layers; }
    // The welcome dialog's and new-document wizard's last choices; never null.
    std::shared_ptr<clsOptionsWizard> getOptionsWizard() const { return m_wizard; }
    std::shared_ptr<clsFontSymbol> getFontSymbol() const { return m_fontSymbol; }
    void setFontSymbol(std::shared_ptr<clsFontSymbol> symbol) { m_fontSymbol = std::move(symbol); }
    int getDrawMode() const { return m_drawMode; }
    void setDrawMode(int mode) { m_drawMode = mode; }
    bool getShowUVObjects() const { return m_showUV; }
    void setShowUVObjects(bool show) { m_showUV = show; }
    int getImageSourceChoice() const { return m_imageSourceChoice; }
    void setImageSourceChoice(int value) { m_imageSourceChoice = value; }
    int getDataSourceChoice() const { return m_dataSourceChoice; }
    void setDataSourceChoice(int value) { m_dataSourceChoice = value; }
    // The user's favourite symbols, saved with the preferences.
    std::shared_ptr<clsFavoriteSymbols> getFavoriteSymbols() const { return m_favoriteSymbols; }
    int getTextStyle() const { return m_textStyle; }
    void setTextStyle(int value) { m_textStyle = value; }
    bool getFitToBox() const { return m_fitToBox; }
    void setFitToBox(bool value) { m_fitToBox = value; }

    // Newest first, at most three document files, none twice ignoring case.
    const QStringList& getRecentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList& files) { m_recentFiles = files; }
    // Only document files (".wkv") are kept.
    void addFileToRecentFiles(const QString& path);
    void clearRecentFiles() { m_recentFiles.clear(); }

    void assignObject(const clsQuendelServerUserPrefs& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsQuendelServerUserPrefs"); }
    QString getSaveTag() const override { return QStringLiteral("AdminUserPreferences"); }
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
    std::shared_ptr<clsOptionsTemplates> m_templates;
    std::shared_ptr<clsOptionsHistory> m_history;
    std::shared_ptr<clsOptionsLayers> m_layers;
    std::shared_ptr<clsOptionsWizard> m_wizard;
    int m_drawMode = 0;
    bool m_showUV = true;
    int m_imageSourceChoice = 0;
    int m_dataSourceChoice = 0;
    int m_textStyle = 2;
    bool m_fitToBox = true;
    QStringList m_recentFiles;
    // The option groups' blocks as read.
    QString m_groupBlocks;
    std::shared_ptr<clsFavoriteSymbols> m_favoriteSymbols = std::make_shared<clsFavoriteSymbols>();
};
