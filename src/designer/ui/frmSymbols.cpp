/*
 * Lets the user pick a character from a grid of one font or from a grid of saved favorites, and
 * keeps the chosen font and character for the caller. The constructor builds both tabs, restores
 * the last symbol used and fills the grids; from then on a cell change updates the preview of its
 * tab. Adding or removing a favorite changes the list in the user preferences and refills its grid
 * from there. Two guards keep signals quiet: the event queue for font changes during construction,
 * and m_filling for cell changes during a refill.
 */
#include "designer/ui/frmSymbols.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "controls/ui/wFontBoxes.h"
#include "platform/clsFontSymbol.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/clsFavoriteSymbols.h"
#include "util/modCompression.h"
#include "util/modDefaults.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// 16 by 16 cells make 256, one for each value of a single byte.
constexpr int kSide = 16;

QTableWidget* makeGrid(const QString& name, QWidget* parent)
{
    auto* grid = new QTableWidget(kSide, kSide, parent);
    grid->setObjectName(name);
    grid->setProperty("tag", QStringLiteral("DNT"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // 357 by 286 twips per cell as designed.
    for (int i = 0; i < kSide; ++i) {
        // At 15 twips to the pixel, 357 / 15 is 23.8 and 286 / 15 is about 19.07, which gives 24
        // by 19 pixels.
        grid->setColumnWidth(i, 24);
        grid->setRowHeight(i, 19);
    }
    // Comes to 386 by 306 pixels: the cells and 2 more each way. The whole grid is visible at that
    // size, so the scroll bars can be off.
    grid->setFixedSize(24 * kSide + 2, 19 * kSide + 2);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            // Every cell gets its item here, which lets the fill methods use item(r, c) without a
            // null check.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
    return grid;
}

QFont cellFont(const QString& name, double points)
{
    // The styles are switched off explicitly, so cells and previews differ only in family and
    // size.
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QLabel* makePreview(const QString& name, QWidget* parent)
{
    // The letter stands until the first preview replaces it; without user preferences the
    // favorites preview keeps it.
    auto* label = new QLabel(QStringLiteral("L"), parent);
    label->setObjectName(name);
    label->setProperty("tag", QStringLiteral("DNT"));
    label->setFixedSize(48, 34);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}
}

QString frmSymbols::characterOfCode(int code)
{
    // The range is checked before the cast to char, which would otherwise wrap: 321 would come out
    // as 65, the letter A. Code 128 gives the euro sign in Windows-1252.
    if (code < 0 || code > 255)
        return {};
    return modCompression::windows1252ToText(QByteArray(1, char(code)));
}

// The pointer is borrowed from the user preferences and is null when there are none, so each
// caller tests it.
clsFavoriteSymbols* frmSymbols::favorites()
{
    auto* prefs = modApp::getUserPreferences();
    return prefs ? prefs->getFavoriteSymbols().get() : nullptr;
}

frmSymbols::frmSymbols(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSymbols"));
    setWindowTitle(QStringLiteral("Insert Symbol"));
    // Held to the end of the constructor, so setting the font below does not trigger a fill
    // through FontNameChanged; the one fill wanted is called directly with the remembered
    // character.
    const clsEventLock lock(m_eventQueue);
    auto* layout = new QVBoxLayout(this);
    sstSymbols = new QTabWidget(this);
    sstSymbols->setObjectName(QStringLiteral("sstSymbols"));
    layout->addWidget(sstSymbols);

    auto* symbolsTab = new QWidget;
    symbolsTab->setObjectName(QStringLiteral("fraTabs_0"));
    symbolsTab->setProperty("tag", QStringLiteral("DNT"));
    auto* symbolsLayout = new QVBoxLayout(symbolsTab);
    auto* top = new QHBoxLayout;
    wFontName1 = new wFontName(symbolsTab);
    wFontName1->setObjectName(QStringLiteral("wFontName1"));
    wFontName1->setProperty("tag", QStringLiteral("DNT"));
    lblSymbolPreview = makePreview(QStringLiteral("lblSymbolPreview"), symbolsTab);
    top->addWidget(wFontName1);
    top->addStretch();
    top->addWidget(lblSymbolPreview);
    symbolsLayout->addLayout(top);
    msgSymbols = makeGrid(QStringLiteral("msgSymbols"), symbolsTab);
    symbolsLayout->addWidget(msgSymbols);
    cmdAddToFavorites = new QPushButton(QStringLiteral("&Add to Favorites"), symbolsTab);
    cmdAddToFavorites->setObjectName(QStringLiteral("cmdAddToFavorites"));
    // An auto-default button in a dialog takes over the Enter key when it has the focus. Switching
    // this off here and on the others leaves Enter with Insert.
    cmdAddToFavorites->setAutoDefault(false);
    symbolsLayout->addWidget(cmdAddToFavorites, 0, Qt::AlignLeft);
    sstSymbols->addTab(symbolsTab, QStringLiteral("&Symbols"));

    auto* favoritesTab = new QWidget;
    favoritesTab->setObjectName(QStringLiteral("fraTabs_1"));
    favoritesTab->setProperty("tag", QStringLiteral("DNT"));
    auto* favoritesLayout = new QVBoxLayout(favoritesTab);
    lblFavoritePreview = makePreview(QStringLiteral("lblFavoritePreview"), favoritesTab);
    lblFavoritePreview->setToolTip(QStringLiteral("Preview of currently selected symbol"));
    favoritesLayout->addWidget(lblFavoritePreview, 0, Qt::AlignRight);
    msgFavorites = makeGrid(QStringLiteral("msgFavorites"), favoritesTab);
    favoritesLayout->addWidget(msgFavorites);
    cmdRemoveFromFavorites = new QPushButton(QStringLiteral("&Remove "), favoritesTab);
    cmdRemoveFromFavorites->setObjectName(QStringLiteral("cmdRemoveFromFavorites"));
    cmdRemoveFromFavorites->setAutoDefault(false);
    favoritesLayout->addWidget(cmdRemoveFromFavorites, 0, Qt::AlignLeft);
    sstSymbols->addTab(favoritesTab, QStringLiteral("&Favorites"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    for (QPushButton* button : {cmdInsert, cmdClose, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    for (QTableWidget* grid : {msgSymbols, msgFavorites}) {
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row, int column) {
            // Refills are skipped, as are the negative indexes the signal carries when there is no
            // current cell.
            if (!m_filling && row >= 0 && column >= 0)
                showSymbolPreview(grid, row, column);
        });
        // The double click has already made its cell current, so insertSymbol can read the current
        // cell just as it does for the button.
        connect(grid, &QTableWidget::cellDoubleClicked, this, &frmSymbols::insertSymbol);
    }
    connect(wFontName1, &wFontName::FontNameChanged, this, [this](const QString& name) {
        if (!m_eventQueue.isBusy())
            fillSymbolGrid(name, m_selectedChar);
    });
    connect(cmdAddToFavorites, &QPushButton::clicked, this, &frmSymbols::addToFavorites);
    connect(cmdRemoveFromFavorites, &QPushButton::clicked, this, &frmSymbols::removeFromFavorites);
    connect(cmdInsert, &QPushButton::clicked, this, &frmSymbols::insertSymbol);
    connect(cmdClose, &QPushButton::clicked, this, &frmSymbols::closeDialog);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });

    const std::unique_ptr<clsFontSymbol> last = modDefaults::getDefaultSymbolFont();
    // A remembered symbol without a font (none inserted yet) opens on the default font.
    const QString fontName = last && !last->getFontName().isEmpty() ? last->getFontName() : modDefaults::getDefaultFontName();
    wFontName1->setFontName(fontName);
    msgSymbols->setCurrentCell(0, 0);
    // The name is read back from the font box, so the grid shows the font the box actually holds.
    fillSymbolGrid(wFontName1->getFontName(), last ? last->getSymbol() : QString());
    fillFavoritesGrid(favorites());
    // Runs after all controls and captions exist, so that it can reach them.
    modL10::localizeForm(this);
    msgSymbols->setFocus();
}

void frmSymbols::fillSymbolGrid(const QString& fontName, const QString& character)
{
    // The present cell stays selected unless the character is found below. A current row or column
    // of -1, meaning none, becomes 0.
    int selectRow = std::max(0, msgSymbols->currentRow());
    int selectColumn = std::max(0, msgSymbols->currentColumn());
    // Painting is held back until all 256 cells are set, so the grid changes in one step.
    msgSymbols->setUpdatesEnabled(false);
    m_filling = true;
    msgSymbols->setFont(cellFont(fontName, 12));
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            QTableWidgetItem* item = msgSymbols->item(r, c);
            // Row and column spell the code: row 4, column 1 is 16 * 4 + 1 = 65, the letter A.
            const QString text = characterOfCode(kSide * r + c);
            item->setFont(cellFont(fontName, 12));
            item->setText(text);
            // An empty character is left out, or it would match any cell whose text is empty. If
            // several cells match, the last one is selected.
            if (!character.isEmpty() && character == text) {
                selectRow = r;
                selectColumn = c;
            }
        }
    m_filling = false;
    msgSymbols->setCurrentCell(selectRow, selectColumn);
    // Needed even after setCurrentCell, which sends no signal when the cell stays the same
    // although its font or text may be new.
    showSymbolPreview(msgSymbols, selectRow, selectColumn);
    msgSymbols->setUpdatesEnabled(true);
}

void frmSymbols::fillFavoritesGrid(const clsFavoriteSymbols* list)
{
    // Without a list the cells keep their empty text.
    if (!list)
        return;
    const int row = std::max(0, msgFavorites->currentRow());
    const int column = std::max(0, msgFavorites->currentColumn());
    msgFavorites->setUpdatesEnabled(false);
    m_filling = true;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            // Positions in the list count from 1: row 2, column 3 is 16 * 2 + 3 + 1 = 36. A
            // position without a symbol gives null and clears the cell.
            const clsFontSymbol* symbol = list->getSymbol(kSide * r + c + 1);
            QTableWidgetItem* item = msgFavorites->item(r, c);
            item->setFont(cellFont(symbol ? symbol->getFontName() : QString(), 12));
            // The font name is kept beside the text because insertSymbol returns it from here; an
            // empty cell holds an empty name.
            item->setData(Qt::UserRole, symbol ? symbol->getFontName() : QString());
            item->setText(symbol ? symbol->getSymbol() : QString());
        }
    m_filling = false;
    msgFavorites->setCurrentCell(row, column);
    // As in the symbol grid, the selected cell may stay the same while its content changes, as it
    // does after a removal.
    showSymbolPreview(msgFavorites, row, column);
    msgFavorites->setUpdatesEnabled(true);
}

void frmSymbols::showSymbolPreview(QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    if (!item)
        return;
    QLabel* preview = grid == msgSymbols ? lblSymbolPreview : lblFavoritePreview;
    // The family comes from the cell and not from the font box, since each favorite can have its
    // own font.
    preview->setFont(cellFont(item->font().family(), 18));
    preview->setText(item->text());
    // Paints the label at once instead of waiting for the event loop.
    preview->repaint();
}

void frmSymbols::addToFavorites()
{
    clsFavoriteSymbols* list = favorites();
    const QTableWidgetItem* item = msgSymbols->currentItem();
    if (!list || !item)
        return;
    // Override cursors stack, so each one set must be restored; the early return therefore stands
    // before this line.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    clsFontSymbol symbol;
    symbol.setFontName(wFontName1->getFontName());
    symbol.setSymbol(item->text());
    list->addToFavorites(symbol);
    // Refilled from the list itself, which decides where the new symbol goes.
    fillFavoritesGrid(list);
    QGuiApplication::restoreOverrideCursor();
}

void frmSymbols::removeFromFavorites()
{
    clsFavoriteSymbols* list = favorites();
    if (!list)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The same numbering from 1 as in fillFavoritesGrid: the top left cell is 1 and the bottom
    // right one is 16 * 15 + 15 + 1 = 256.
    list->removeFromFavorites(kSide * msgFavorites->currentRow() + msgFavorites->currentColumn() + 1);
    fillFavoritesGrid(list);
    QGuiApplication::restoreOverrideCursor();
}

void frmSymbols::insertSymbol()
{
    m_exitStatus = true;
    // The open tab decides the source: Symbols combines the font box with the current cell, while
    // Favorites takes both parts from the cell. A cell without a symbol yields an empty character,
    // even though the exit status is true.
    if (sstSymbols->currentIndex() == 0) {
        const QTableWidgetItem* item = msgSymbols->currentItem();
        m_selectedFont = wFontName1->getFontName();
        m_selectedChar = item ? item->text() : QString();
        // Remembered for the next opening, only from the Symbols tab and only for a known user.
        if (auto* prefs = modApp::getUserPreferences()) {
            if (const auto remembered = prefs->getFontSymbol()) {
                // The remembered symbol is changed in place in the preferences, and nothing here
                // writes them out.
                remembered->setFontName(m_selectedFont);
                remembered->setSymbol(m_selectedChar);
            }
        }
    } else if (sstSymbols->currentIndex() == 1) {
        const QTableWidgetItem* item = msgFavorites->currentItem();
        m_selectedFont = item ? item->data(Qt::UserRole).toString() : QString();
        m_selectedChar = item ? item->text() : QString();
    }
    hide();
    done(QDialog::Accepted);
}

void frmSymbols::closeDialog()
{
    // Cleared so that no symbol from an earlier insertion is left behind after Close.
    m_selectedFont.clear();
    m_selectedChar.clear();
    m_exitStatus = false;
    reject();
}
