#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class clsFavoriteSymbols;
class wFontName;

// "Insert Symbol": one character of a font from a 16 by 16 grid of its 256 codes, or one of the
// user's favourite symbols. Insert hands back the font name and the character; the last symbol
// inserted from the grid becomes the user's symbol font, with which the dialog opens next time.
class frmSymbols : public QDialog
{
    Q_OBJECT

public:
    explicit frmSymbols(QWidget* parent = nullptr);

    bool GetExitStatus() const { return m_exitStatus; }
    QString getSelectedFont() const { return m_selectedFont; }
    QString getSelectedChar() const { return m_selectedChar; }

    // The character of code 0 to 255 in the Windows-1252 code page.
    static QString characterOfCode(int code);

    QTabWidget* sstSymbols;
    wFontName* wFontName1;
    QLabel* lblSymbolPreview;
    QTableWidget* msgSymbols;
    QPushButton* cmdAddToFavorites;
    QLabel* lblFavoritePreview;
    QTableWidget* msgFavorites;
    QPushButton* cmdRemoveFromFavorites;
    QPushButton* cmdInsert;
    QPushButton* cmdClose;
    QPushButton* cmdHelp;

    void addToFavorites();
    void removeFromFavorites();
    void insertSymbol();

private:
    void fillSymbolGrid(const QString& fontName, const QString& character);
    void fillFavoritesGrid(const clsFavoriteSymbols* favorites);
    void showSymbolPreview(QTableWidget* grid, int row, int column);
    void closeDialog();
    static clsFavoriteSymbols* favorites();

    bool m_exitStatus = false;
    QString m_selectedFont;
    QString m_selectedChar;
    bool m_filling = false;
    clsEventQueue m_eventQueue;
};
