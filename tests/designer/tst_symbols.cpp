/*
 * Checks the favourites list by itself, its round trip through the preferences text, and the
 * dialog that works on both. The dialog reads and writes the preferences of the current user, so
 * the tests look at the same objects through preferences() and favorites(). What one dialog
 * inserts is therefore what the next one selects. init() gives each test function fresh
 * preferences and a user with a non-zero ID, and closeAndNoUser() sets that ID to 0 to get the
 * state without a user.
 */
#include "admin/clsAdminAccUser.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "designer/ui/frmSymbols.h"
#include "platform/clsFontSymbol.h"
#include "util/clsFavoriteSymbols.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// "Insert Symbol" driven offscreen, with the favourites and the remembered symbol in the user's
// preferences.
class tst_Symbols : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void favoritesList();
    void favoritesSurviveThePreferences();
    void gridHoldsTheCodePage();
    void insertFromTheGridIsRemembered();
    void favoritesTab();
    void closeAndNoUser();

private:
    static clsFontSymbol symbol(const QString& font, const QString& character)
    {
        clsFontSymbol s;
        s.setFontName(font);
        s.setSymbol(character);
        return s;
    }
    // Looked up again at each use, because init() replaces the preferences between test functions
    // and a kept pointer would go stale.
    static clsQuendelServerUserPrefs* preferences() { return modApp::getUserPreferences(); }
    static clsFavoriteSymbols* favorites() { return preferences()->getFavoriteSymbols().get(); }

    std::shared_ptr<clsApp> m_app;
    // Holds the preferences for the length of a test, as the user is given only a bare pointer to
    // them.
    std::shared_ptr<clsQuendelServerUserPrefs> m_preferences;
};

void tst_Symbols::init()
{
    m_app = std::make_shared<clsApp>();
    // The application is installed before the current user is asked for and changed below.
    modApp::setApp(m_app);
    m_preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(m_preferences.get());
}

void tst_Symbols::cleanup()
{
    // Takes the application out of modApp before this class drops its own reference to it.
    modApp::setApp(nullptr);
    m_app.reset();
}

// Positions count from 1. The four additions leave A, b, a: the repeated "a" neither adds an entry
// nor moves to the front. Removing position 9 is ignored, and removing position 2 takes out b, so
// "a" moves up from 3 to 2. Positions outside the list, here 0 and 3, give null.
void tst_Symbols::favoritesList()
{
    clsFavoriteSymbols list;
    list.addToFavorites(symbol("Arial", "a"));
    list.addToFavorites(symbol("Arial", "b"));
    list.addToFavorites(symbol("Arial", "a")); // the same again: kept once
    list.addToFavorites(symbol("Arial", "A")); // another case is another symbol
    QCOMPARE(list.getNumberOfSymbols(), 3);
    QCOMPARE(list.getSymbol(1)->getSymbol(), QStringLiteral("A")); // newest first
    QCOMPARE(list.getSymbol(3)->getSymbol(), QStringLiteral("a"));
    list.removeFromFavorites(9);
    QCOMPARE(list.getNumberOfSymbols(), 3);
    list.removeFromFavorites(2);
    QCOMPARE(list.getSymbol(2)->getSymbol(), QStringLiteral("a"));
    QVERIFY(!list.getSymbol(0) && !list.getSymbol(3));

    // A full list drops its oldest entry for a new one.
    clsFavoriteSymbols full;
    // Adds U+0100 to U+01FF, 256 different symbols for 255 places. The first one, U+0100, drops
    // out, so the newest is U+01FF and the oldest left is U+0101.
    for (int i = 0; i < 256; ++i)
        full.addToFavorites(symbol("Arial", QString(QChar(0x100 + i))));
    QCOMPARE(full.getNumberOfSymbols(), 255);
    QCOMPARE(full.getSymbol(1)->getSymbol(), QString(QChar(0x100 + 255)));
    QCOMPARE(full.getSymbol(255)->getSymbol(), QString(QChar(0x101)));
}

void tst_Symbols::favoritesSurviveThePreferences()
{
    // "<" and "]]" have a meaning of their own in XML, so the round trip also shows that such
    // characters come back unchanged.
    favorites()->addToFavorites(symbol("Liberation Serif", "<"));
    favorites()->addToFavorites(symbol("Arial", "]]"));
    const QString text = preferences()->writeObject();
    QVERIFY(text.contains(QStringLiteral("FavoriteSymbols")));
    clsQuendelServerUserPrefs back;
    QVERIFY(back.readObject(text));
    // The order survives as well: the entry added last is still at position 1.
    QCOMPARE(back.getFavoriteSymbols()->getNumberOfSymbols(), 2);
    QCOMPARE(back.getFavoriteSymbols()->getSymbol(1)->getSymbol(), QStringLiteral("]]"));
    QCOMPARE(back.getFavoriteSymbols()->getSymbol(2)->getFontName(), QStringLiteral("Liberation Serif"));
    // Written again, the same text: nothing is lost or doubled among the other blocks.
    QCOMPARE(back.writeObject(), text);
}

void tst_Symbols::gridHoldsTheCodePage()
{
    frmSymbols dialog;
    // Row r, column c holds code 16 r + c of Windows-1252.
    QCOMPARE(dialog.msgSymbols->item(4, 1)->text(), QStringLiteral("A"));
    QCOMPARE(dialog.msgSymbols->item(8, 0)->text(), QString(QChar(0x20AC))); // 0x80 is the euro sign
    QCOMPARE(dialog.msgSymbols->item(15, 15)->text(), QString(QChar(0xFF)));
    // Code 0 gives a string of length one that holds a null character, which is not the same as an
    // empty string.
    QCOMPARE(dialog.msgSymbols->item(0, 0)->text(), QString(QChar(0)));
    // Nothing remembered: the first cell.
    QCOMPARE(dialog.msgSymbols->currentRow(), 0);
    QCOMPARE(dialog.msgSymbols->currentColumn(), 0);
}

void tst_Symbols::insertFromTheGridIsRemembered()
{
    {
        frmSymbols dialog;
        dialog.show();
        // Row 6, column 3 is 16 * 6 + 3 = 99, the code of "c". Selecting the cell is enough to
        // update the preview; nothing is remembered until the insert.
        dialog.msgSymbols->setCurrentCell(6, 3); // "c"
        QCOMPARE(dialog.lblSymbolPreview->text(), QStringLiteral("c"));
        QCOMPARE(dialog.lblSymbolPreview->font().pointSizeF(), 18.0);
        dialog.insertSymbol();
        QVERIFY(dialog.GetExitStatus());
        QCOMPARE(dialog.getSelectedChar(), QStringLiteral("c"));
        QVERIFY(!dialog.getSelectedFont().isEmpty());
        QCOMPARE(preferences()->getFontSymbol()->getFontName(), dialog.getSelectedFont());
    }
    // Checked after the first dialog has been destroyed, so the symbol must live in the
    // preferences and not in the dialog.
    QCOMPARE(preferences()->getFontSymbol()->getSymbol(), QStringLiteral("c"));
    // The next opening selects that symbol.
    frmSymbols again;
    QCOMPARE(again.msgSymbols->currentRow(), 6);
    QCOMPARE(again.msgSymbols->currentColumn(), 3);
    QCOMPARE(again.lblSymbolPreview->text(), QStringLiteral("c"));
    // A double-click inserts too.
    again.show();
    // Mouse events need an exposed window and a laid-out grid. Row 4, column 2 is 16 * 4 + 2 = 66,
    // the code of "B".
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    const QPoint cell = again.msgSymbols->visualItemRect(again.msgSymbols->item(4, 2)).center();
    QTest::mouseClick(again.msgSymbols->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(again.msgSymbols->viewport(), Qt::LeftButton, {}, cell);
    QVERIFY(again.GetExitStatus());
    QCOMPARE(again.getSelectedChar(), QStringLiteral("B"));
}

void tst_Symbols::favoritesTab()
{
    frmSymbols dialog;
    dialog.show();
    dialog.msgSymbols->setCurrentCell(4, 1);
    dialog.cmdAddToFavorites->click();
    dialog.cmdAddToFavorites->click(); // the same symbol twice: one entry
    dialog.msgSymbols->setCurrentCell(4, 2);
    dialog.cmdAddToFavorites->click();
    QCOMPARE(favorites()->getNumberOfSymbols(), 2);
    // The newest in the first cell, the others one cell on, each in its own font.
    QCOMPARE(dialog.msgFavorites->item(0, 0)->text(), QStringLiteral("B"));
    QCOMPARE(dialog.msgFavorites->item(0, 1)->text(), QStringLiteral("A"));
    QCOMPARE(dialog.msgFavorites->item(0, 2)->text(), QString());

    // Adding favourites is no insert, so this is still the value from before any insert. It is
    // compared again at the end.
    const QString before = preferences()->getFontSymbol()->getSymbol();
    dialog.sstSymbols->setCurrentIndex(1);
    // The second cell holds the second newest favourite, "A". Removing it leaves "B" alone in the
    // first cell, which makes this same cell empty for the insert below.
    dialog.msgFavorites->setCurrentCell(0, 1);
    QCOMPARE(dialog.lblFavoritePreview->text(), QStringLiteral("A"));
    dialog.cmdRemoveFromFavorites->click();
    QCOMPARE(favorites()->getNumberOfSymbols(), 1);
    // Insert on an empty cell: true with no character; the remembered symbol stays.
    dialog.msgFavorites->setCurrentCell(0, 1);
    dialog.cmdInsert->click();
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(dialog.getSelectedChar(), QString());
    QCOMPARE(preferences()->getFontSymbol()->getSymbol(), before);
}

void tst_Symbols::closeAndNoUser()
{
    {
        frmSymbols dialog;
        dialog.show();
        dialog.msgSymbols->setCurrentCell(4, 1);
        dialog.cmdClose->click();
        // Closing counts as no choice: the status is false and both the character and the font are
        // empty, although a cell was selected.
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(dialog.getSelectedChar(), QString());
        QCOMPARE(dialog.getSelectedFont(), QString());
    }
    // Without a user the favourites stay empty and Add changes nothing.
    modApp::getCurrentUser()->setUserID(0);
    frmSymbols dialog;
    dialog.msgSymbols->setCurrentCell(4, 1);
    dialog.cmdAddToFavorites->click();
    QCOMPARE(dialog.msgFavorites->item(0, 0)->text(), QString());
    // Inserting does not depend on a user: the selected character is still returned.
    dialog.insertSymbol();
    QCOMPARE(dialog.getSelectedChar(), QStringLiteral("A"));
}

QTEST_MAIN(tst_Symbols)
#include "tst_symbols.moc"
