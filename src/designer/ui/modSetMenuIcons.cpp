/*
 * Paints the small menu pictures, gathers them in image lists under text keys and sets them on
 * menu entries. Three functions build the lists; the setters take one and look their entries up by
 * name, by position or by pop-up number, and attach joins picture and entry. In the designer's
 * menus a key missing from the list is reported and ends the run of entries it belongs to, while
 * an entry missing from the menu is passed over. The record editor's menus pass over both without
 * a report.
 */
#include "designer/ui/modSetMenuIcons.h"

#include "base/modCLShare.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace modSetMenuIcons {

namespace {
// Pictures are drawn on pixels 0 to 12 in both directions; what falls outside is cut off.
constexpr int kSide = 13;
// The error number of a picture missing from the image list.
constexpr int kKeyNotFound = 35601;

using Entry = std::pair<const char*, const char*>; // entry name (or twin), image key

// Compares the menu's own entries, not those inside its submenus, so callers go down with
// submenuOf first. A submenu's entry is also found by the name of the QMenu it opens. The first
// match in menu order wins; no match or no menu gives null.
QAction* findEntry(const QMenu* menu, const QString& name)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == name || action->property("twin").toString() == name
            || (action->menu() && action->menu()->objectName() == name))
            return action;
    return nullptr;
}

// The position counts from 0 and includes separators, since QMenu::actions lists them too. A null
// menu or a position outside the list gives null, which attach passes over.
QAction* entryAt(const QMenu* menu, int position)
{
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    return position >= 0 && position < actions.size() ? actions.at(position) : nullptr;
}

// False, reported under the procedure's name, when the key is missing from the image list. The key
// is looked up first; an entry the menu lacks, or a separator, then takes nothing, silently.
bool attach(QAction* action, const QString& key, const ImageList& icons, const char* procedure, bool report = true)
{
    const auto found = icons.constFind(key);
    if (found == icons.constEnd()) {
        if (report)
            modCLShare::reportError(QString::fromLatin1(procedure), kKeyNotFound,
                                    QStringLiteral("Key \"%1\" not found in the image list.").arg(key));
        return false;
    }
    // True here lets the caller's loop go on to its next entry; false is kept for a missing key.
    if (!action || action->isSeparator())
        return true;
    action->setIcon(*found);
    // Overrides Qt::AA_DontShowIconsInMenus, under which the menu would leave the icon out.
    action->setIconVisibleInMenu(true);
    return true;
}

// Stops at the first key the list lacks: entries before it keep their new icons, those after it
// are not touched, and false tells the caller to stop as well.
bool attachByName(QMenu* menu, std::initializer_list<Entry> entries, const ImageList& icons, const char* procedure)
{
    for (const auto& [name, key] : entries)
        if (!attach(findEntry(menu, QString::fromLatin1(name)), QString::fromLatin1(key), icons, procedure))
            return false;
    return true;
}

void attachByPosition(QMenu* menu, std::initializer_list<std::pair<int, const char*>> entries, const ImageList& icons,
                      const char* procedure)
{
    for (const auto& [position, key] : entries)
        if (!attach(entryAt(menu, position), QString::fromLatin1(key), icons, procedure))
            return;
}

// Each entry by itself, without a report.
void attachEach(QMenu* menu, std::initializer_list<Entry> entries, const ImageList& icons)
{
    // The result is dropped, so one missing key does not keep the later entries from their icons.
    // With reporting off, the empty procedure name is not used.
    for (const auto& [name, key] : entries)
        attach(findEntry(menu, QString::fromLatin1(name)), QString::fromLatin1(key), icons, "", false);
}

// Null both when the entry is missing and when it opens no submenu, so callers need a single test.
QMenu* submenuOf(const QMenu* menu, const char* name)
{
    const QAction* action = findEntry(menu, QString::fromLatin1(name));
    return action ? action->menu() : nullptr;
}

// The index is the number in the entry's object name, not its place in the pop-up: 8 looks for
// popupMenuItem_8, wherever that entry stands.
QMenu* popupSubmenu(const QMenu* popup, int index)
{
    const QAction* action = findEntry(popup, QStringLiteral("popupMenuItem_%1").arg(index));
    return action ? action->menu() : nullptr;
}

QAction* popupEntry(const QMenu* popup, int index) { return findEntry(popup, QStringLiteral("popupMenuItem_%1").arg(index)); }

// ---- the pictures

using Art = std::function<void(QPainter&)>;

// Runs the drawing at once on a transparent square, with a thin dark pen, no brush and no
// smoothing set beforehand. Each picture has its own painter, so a drawing may change pen and
// brush without restoring them.
QIcon picture(const Art& draw)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    draw(p);
    p.end();
    return QIcon(pixmap);
}

// With a pen 1 wide, drawRect covers one pixel more than its width and height, hence h - 1: by
// default both the fill and the outline end at row 11. The outline's right edge stands at column
// 10, one past the fill.
void page(QPainter& p, int x = 2, int y = 1, int w = 8, int h = 11)
{
    p.fillRect(x, y, w, h, Qt::white);
    p.drawRect(x, y, w, h - 1);
}

// Two bars against a guide line: horizontal 0 left, 1 centre, 2 right; vertical 3 top, 4 middle, 5 bottom.
void alignment(QPainter& p, int mode, bool page_)
{
    const QColor guide = page_ ? QColor(200, 40, 40) : QColor(40, 40, 160);
    const QColor bar(90, 140, 200);
    // For left, both bars start at column 2, beside the guide at 1; for right, both end at column
    // 10, beside the guide at 11. For centre, the long bar covers 3 to 9 around the guide at 6.
    // The guide is drawn last so that it runs over the bars.
    if (mode < 3) {
        const int x = mode == 0 ? 1 : mode == 1 ? 6 : 11;
        p.fillRect(mode == 0 ? 2 : mode == 1 ? 3 : 4, 2, 7, 3, bar);
        p.fillRect(mode == 0 ? 2 : mode == 1 ? 4 : 7, 7, 4, 3, bar);
        p.setPen(guide);
        p.drawLine(x, 0, x, 12);
    } else {
        // The same numbers as above with rows and columns exchanged; a change to one branch needs
        // its twin in the other to keep the pictures alike.
        const int y = mode == 3 ? 1 : mode == 4 ? 6 : 11;
        p.fillRect(2, mode == 3 ? 2 : mode == 4 ? 3 : 4, 3, 7, bar);
        p.fillRect(7, mode == 3 ? 2 : mode == 4 ? 4 : 7, 3, 4, bar);
        p.setPen(guide);
        p.drawLine(0, y, 12, y);
    }
}

// The lower right square is painted second and so overlaps the other in every case; frontFilled
// only decides which of the two is blue and which white.
void stacked(QPainter& p, bool frontFilled, int step)
{
    const QColor fill(90, 140, 200);
    p.fillRect(1, 1, 7, 7, frontFilled ? QColor(Qt::white) : fill);
    p.drawRect(1, 1, 7, 7);
    p.fillRect(4, 4, 7, 7, frontFilled ? fill : QColor(Qt::white));
    p.drawRect(4, 4, 7, 7);
    // The tick stands in column 12, clear of the squares: rows 0 to 3 for a positive step, rows 9
    // to 12 for a negative one, none for 0.
    if (step)
        p.drawLine(12, step > 0 ? 0 : 12, 12, step > 0 ? 3 : 9);
}

void arrow(QPainter& p, bool horizontal)
{
    if (horizontal) {
        p.drawLine(1, 6, 11, 6);
        p.drawLine(1, 6, 3, 4), p.drawLine(1, 6, 3, 8), p.drawLine(11, 6, 9, 4), p.drawLine(11, 6, 9, 8);
    } else {
        p.drawLine(6, 1, 6, 11);
        p.drawLine(6, 1, 4, 3), p.drawLine(6, 1, 8, 3), p.drawLine(6, 11, 4, 9), p.drawLine(6, 11, 8, 9);
    }
}

// x is the left edge whichever way the triangle points: it spans x to x + 4 and rows 2 to 10, with
// its tip at row 6, at x + 4 when right is set and at x otherwise.
void triangle(QPainter& p, bool right, int x)
{
    QPainterPath path;
    path.moveTo(right ? x : x + 4, 2);
    path.lineTo(right ? x + 4 : x, 6);
    path.lineTo(right ? x : x + 4, 10);
    path.closeSubpath();
    p.fillPath(path, QColor(40, 40, 40));
}

// Matches Art, so it is passed to picture by name. The lid comes after the body to cover its top
// edge. Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so a
// start of 180 * 16 and a span of 180 * 16 give the lower half, the rounded bottom.
void cylinder(QPainter& p)
{
    p.setBrush(QColor(230, 200, 120));
    p.drawRect(2, 3, 8, 7);
    p.drawEllipse(2, 1, 8, 4);
    p.drawArc(2, 8, 8, 4, 180 * 16, 180 * 16);
}

// Two sheets, the front one drawn in the given colour, and a mark beside them.
void sheets(QPainter& p, const QColor& front, const Art& mark)
{
    // The rear sheet goes first, since the front one overlaps it; the mark is painted last, with
    // the same painter and in the picture's own coordinates.
    p.fillRect(4, 1, 7, 6, QColor(Qt::white));
    p.drawRect(4, 1, 7, 6);
    p.fillRect(1, 4, 7, 6, front);
    p.drawRect(1, 4, 7, 6);
    mark(p);
}
}

// Paints the whole list anew on each call, so a caller should keep the result rather than call
// again for each menu. The keys must match those in the setters letter for letter, or attach
// reports them as missing.
ImageList frameMenuIcons()
{
    ImageList l;
    l.insert(QStringLiteral("NEW"), picture([](QPainter& p) { page(p); }));
    l.insert(QStringLiteral("OPEN"), picture([](QPainter& p) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 10, 7);
        p.drawLine(1, 4, 3, 2), p.drawLine(3, 2, 6, 2);
    }));
    l.insert(QStringLiteral("SAVE"), picture([](QPainter& p) {
        p.setBrush(QColor(70, 90, 160));
        p.drawRect(1, 1, 10, 10);
        p.fillRect(3, 2, 6, 4, Qt::white);
    }));
    l.insert(QStringLiteral("PRINT"), picture([](QPainter& p) {
        // The sheet is drawn while the painter still has no brush; after setBrush, the outline's
        // drawRect would fill it with the printer's grey.
        page(p, 3, 0, 6, 5);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(1, 5, 10, 5);
    }));
    l.insert(QStringLiteral("PAGE SETUP"), picture([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(1, 3, 10, 7, 1, 1);
        p.fillRect(2, 5, 3, 3, QColor(90, 140, 200));
    }));
    l.insert(QStringLiteral("DOCUMENT PROPERTIES"), picture([](QPainter& p) {
        page(p);
        for (int y = 3; y <= 9; y += 2)
            p.drawLine(4, y, 8, y);
    }));
    l.insert(QStringLiteral("UNDO"), picture([](QPainter& p) {
        // Starting at 0 and spanning 180 degrees gives the upper half of the ellipse; the
        // triangle's tip is at column 0. REDO mirrors this, with its tip at 8 + 4 = 12.
        p.drawArc(2, 3, 9, 8, 0, 180 * 16);
        triangle(p, false, 0);
    }));
    l.insert(QStringLiteral("REDO"), picture([](QPainter& p) {
        p.drawArc(1, 3, 9, 8, 0, 180 * 16);
        triangle(p, true, 8);
    }));
    l.insert(QStringLiteral("CUT"), picture([](QPainter& p) {
        p.drawLine(3, 1, 8, 8), p.drawLine(9, 1, 4, 8);
        p.drawEllipse(1, 8, 3, 3), p.drawEllipse(8, 8, 3, 3);
    }));
    l.insert(QStringLiteral("COPY"), picture([](QPainter& p) {
        // The second page's white fill hides the part of the first that lies under it, so the
        // order of the calls decides which sheet is in front.
        page(p, 1, 0, 7, 9);
        page(p, 4, 3, 7, 10);
    }));
    l.insert(QStringLiteral("PASTE"), picture([](QPainter& p) {
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(1, 2, 8, 10);
        page(p, 5, 5, 7, 8);
    }));
    l.insert(QStringLiteral("DELETE"), picture([](QPainter& p) {
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(2, 2, 10, 10), p.drawLine(10, 2, 2, 10);
    }));
    l.insert(QStringLiteral("GROUP"), picture([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DotLine));
        p.drawRect(0, 0, 12, 12);
        p.setPen(QColor(40, 40, 40));
        p.fillRect(2, 2, 4, 4, QColor(90, 140, 200)), p.fillRect(6, 6, 4, 4, QColor(90, 140, 200));
    }));
    l.insert(QStringLiteral("UNGROUP"), picture([](QPainter& p) {
        p.fillRect(1, 1, 4, 4, QColor(90, 140, 200)), p.fillRect(8, 8, 4, 4, QColor(90, 140, 200));
        p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DotLine));
        p.drawRect(0, 0, 5, 5), p.drawRect(7, 7, 5, 5);
    }));
    l.insert(QStringLiteral("LOCK OBJECTS"), picture([](QPainter& p) {
        p.drawArc(3, 1, 6, 8, 0, 180 * 16);
        p.fillRect(2, 5, 9, 7, QColor(200, 160, 40));
    }));
    l.insert(QStringLiteral("LINE"), picture([](QPainter& p) { p.drawLine(1, 11, 11, 1); }));
    l.insert(QStringLiteral("RECTANGLE"), picture([](QPainter& p) { p.drawRect(1, 2, 10, 8); }));
    l.insert(QStringLiteral("ELLIPSE"), picture([](QPainter& p) { p.drawEllipse(1, 2, 10, 8); }));
    l.insert(QStringLiteral("TEXT"), picture([](QPainter& p) {
        p.fillRect(2, 1, 9, 2, QColor(40, 40, 40));
        p.fillRect(5, 1, 3, 11, QColor(40, 40, 40));
    }));
    l.insert(QStringLiteral("IMAGE"), picture([](QPainter& p) {
        p.fillRect(1, 1, 11, 11, QColor(170, 210, 240));
        QPainterPath hill;
        hill.moveTo(1, 12), hill.lineTo(5, 5), hill.lineTo(8, 9), hill.lineTo(10, 7), hill.lineTo(12, 12);
        p.fillPath(hill, QColor(60, 140, 60));
    }));
    l.insert(QStringLiteral("BARCODE"), picture([](QPainter& p) {
        for (int x : {1, 3, 4, 6, 9, 11})
            p.drawLine(x, 1, x, 11);
    }));
    l.insert(QStringLiteral("BARCODE 2D"), picture([](QPainter& p) {
        // Shifts every other row by 2 to make a chequerboard: y = 1 starts at x = 1 and fills 1, 5
        // and 9, y = 3 starts at x = 3 and fills 3, 7 and 11. The last blocks cover pixels 11 and
        // 12 and so still fit.
        for (int y = 1; y < 12; y += 2)
            for (int x = 1 + (y / 2) % 2 * 2; x < 12; x += 4)
                p.fillRect(x, y, 2, 2, QColor(40, 40, 40));
    }));
    l.insert(QStringLiteral("MAGNETIC STRIPE"), picture([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(0, 2, 12, 8);
        p.fillRect(1, 4, 11, 2, QColor(40, 40, 40));
    }));
    l.insert(QStringLiteral("INTEGRATED CHIP"), picture([](QPainter& p) {
        p.setBrush(QColor(220, 180, 60));
        p.drawRect(2, 2, 8, 8);
        p.drawLine(6, 2, 6, 10), p.drawLine(2, 6, 10, 6);
    }));
    l.insert(QStringLiteral("RFID"), picture([](QPainter& p) {
        p.drawEllipse(1, 9, 2, 2);
        // Both arcs are centred on (3, 9), with radii 6 and 10. The rectangles may start at
        // negative coordinates because only the upper right quarter, 0 to 90 degrees, is drawn.
        p.drawArc(-3, 3, 12, 12, 0, 90 * 16);
        p.drawArc(-7, -1, 20, 20, 0, 90 * 16);
    }));
    l.insert(QStringLiteral("DATABASE SETUP"), picture(cylinder));
    // Four commands share the two squares: the front one is blue for bringing to front and
    // raising, the rear one for lowering and sending back. The tick marks the two that move by a
    // step.
    l.insert(QStringLiteral("BRING TO FRONT"), picture([](QPainter& p) { stacked(p, true, 0); }));
    l.insert(QStringLiteral("RAISE OBJECT"), picture([](QPainter& p) { stacked(p, true, 1); }));
    l.insert(QStringLiteral("LOWER OBJECT"), picture([](QPainter& p) { stacked(p, false, -1); }));
    l.insert(QStringLiteral("SEND TO BACK"), picture([](QPainter& p) { stacked(p, false, 0); }));
    // The order is that of alignment's mode numbers: i = 4 stores the middle picture under ALIGN
    // OBJECT MIDDLE and, with the red guide, under ALIGN DOC MIDDLE. Reordering the names would
    // put pictures under the wrong keys.
    const char* modes[] = {"LEFT", "CENTER", "RIGHT", "TOP", "MIDDLE", "BOTTOM"};
    for (int i = 0; i < 6; ++i) {
        l.insert(QStringLiteral("ALIGN OBJECT %1").arg(QLatin1String(modes[i])),
                 picture([i](QPainter& p) { alignment(p, i, false); }));
        l.insert(QStringLiteral("ALIGN DOC %1").arg(QLatin1String(modes[i])),
                 picture([i](QPainter& p) { alignment(p, i, true); }));
    }
    l.insert(QStringLiteral("STRETCH TO WIDTH"), picture([](QPainter& p) { arrow(p, true); }));
    l.insert(QStringLiteral("STRETCH TO HEIGHT"), picture([](QPainter& p) { arrow(p, false); }));
    l.insert(QStringLiteral("STRETCH TO BOTH"), picture([](QPainter& p) {
        arrow(p, true);
        arrow(p, false);
    }));
    return l;
}

ImageList layersWindowIcons()
{
    const QColor layer(90, 140, 200);
    // Built once here and read several times below. A key renamed in frameMenuIcons would make
    // value return an empty icon without a report, and attach would then find the key and set that
    // empty icon.
    const ImageList frame = frameMenuIcons();
    ImageList l;
    l.insert(QStringLiteral("ADD LAYER"), picture([layer](QPainter& p) {
        sheets(p, layer, [](QPainter& q) { q.drawLine(10, 9, 10, 12), q.drawLine(8, 11, 12, 11); });
    }));
    l.insert(QStringLiteral("DELETE"), frame.value(QStringLiteral("DELETE")));
    l.insert(QStringLiteral("RAISE LAYER"), picture([layer](QPainter& p) {
        sheets(p, layer, [](QPainter& q) { q.drawLine(11, 8, 11, 12), q.drawLine(11, 8, 9, 10), q.drawLine(11, 8, 12, 10); });
    }));
    l.insert(QStringLiteral("LOWER LAYER"), picture([layer](QPainter& p) {
        sheets(p, layer, [](QPainter& q) { q.drawLine(11, 8, 11, 12), q.drawLine(11, 12, 9, 10), q.drawLine(11, 12, 12, 10); });
    }));
    l.insert(QStringLiteral("FLATTEN LAYER"), picture([layer](QPainter& p) {
        p.fillRect(1, 7, 11, 4, layer);
        p.drawRect(1, 7, 11, 4);
        p.drawLine(6, 1, 6, 5), p.drawLine(6, 5, 4, 3), p.drawLine(6, 5, 8, 3);
    }));
    l.insert(QStringLiteral("DUPLICATE LAYER"), picture([layer](QPainter& p) {
        p.fillRect(1, 1, 7, 7, layer);
        p.drawRect(1, 1, 7, 7);
        p.fillRect(4, 4, 7, 7, layer);
        p.drawRect(4, 4, 7, 7);
    }));
    l.insert(QStringLiteral("OBJECT PROPERTIES"), frame.value(QStringLiteral("DOCUMENT PROPERTIES")));
    l.insert(QStringLiteral("RAISE OBJECT"), frame.value(QStringLiteral("RAISE OBJECT")));
    l.insert(QStringLiteral("LOWER OBJECT"), frame.value(QStringLiteral("LOWER OBJECT")));
    return l;
}

ImageList recordEditorMenuIcons()
{
    ImageList l;
    l.insert(QStringLiteral("DATASOURCE"), picture(cylinder));
    // Paints the designer's whole list to take one picture from it, so that both windows show the
    // same printer.
    l.insert(QStringLiteral("PRINT"), frameMenuIcons().value(QStringLiteral("PRINT")));
    l.insert(QStringLiteral("SINGLEVIEW"), picture([](QPainter& p) {
        page(p, 1, 1, 11, 11);
        for (int y = 3; y <= 9; y += 3)
            p.drawLine(3, y, 9, y);
    }));
    l.insert(QStringLiteral("SPREADSHEETVIEW"), picture([](QPainter& p) {
        page(p, 1, 1, 11, 11);
        p.drawLine(1, 4, 11, 4), p.drawLine(1, 7, 11, 7), p.drawLine(5, 1, 5, 11);
    }));
    l.insert(QStringLiteral("FIRST"), picture([](QPainter& p) {
        // The triangle at 4 covers columns 4 to 8, which leaves one free column between it and the
        // bar at 2, and likewise before the bar at 10 in LAST.
        p.drawLine(2, 2, 2, 10);
        triangle(p, false, 4);
    }));
    l.insert(QStringLiteral("PREVIOUS"), picture([](QPainter& p) { triangle(p, false, 4); }));
    l.insert(QStringLiteral("NEXT"), picture([](QPainter& p) { triangle(p, true, 4); }));
    l.insert(QStringLiteral("LAST"), picture([](QPainter& p) {
        triangle(p, true, 4);
        p.drawLine(10, 2, 10, 10);
    }));
    l.insert(QStringLiteral("FILTER"), picture([](QPainter& p) {
        QPainterPath funnel;
        funnel.moveTo(1, 1), funnel.lineTo(11, 1), funnel.lineTo(7, 6), funnel.lineTo(7, 11), funnel.lineTo(5, 10),
            funnel.lineTo(5, 6), funnel.closeSubpath();
        p.fillPath(funnel, QColor(90, 140, 200));
    }));
    return l;
}

// ---- the designer frame

void setFileMenuIcons(QMenu* menu, const ImageList& icons)
{
    // A missing key here leaves the rest of the menu without icons. The print and properties steps
    // return nothing, so a key they miss is reported under their own names and does not stop this
    // procedure.
    if (!attachByName(menu, {{"FileNew", "NEW"}, {"FileOpen", "OPEN"}, {"FileSave", "SAVE"}}, icons, "setFileMenuIcons"))
        return;
    setPrintMenuIcons(menu, icons);
    if (!attach(findEntry(menu, QStringLiteral("mnuPageSetup")), QStringLiteral("PAGE SETUP"), icons, "setFileMenuIcons"))
        return;
    setDocumentPropertiesMenuIcons(menu, icons);
}

void setPrintMenuIcons(QMenu* menu, const ImageList& icons)
{
    attachByName(menu, {{"mnuPrint", "PRINT"}}, icons, "setPrintMenuIcons");
}

void setDocumentPropertiesMenuIcons(QMenu* menu, const ImageList& icons)
{
    // The File menu's entry, or the pop-up's (entry 34).
    QAction* entry = findEntry(menu, QStringLiteral("mnuDocumentProperties"));
    if (!entry)
        entry = popupEntry(menu, 34);
    // Called even when neither lookup found an entry, because attach checks the key first and
    // reports it if it is missing.
    attach(entry, QStringLiteral("DOCUMENT PROPERTIES"), icons, "setDocumentPropertiesMenuIcons");
}

void setEditMenuIcons(QMenu* menu, const ImageList& icons)
{
    // A missing key leaves the procedure before the Arrange submenu and the grouping entries are
    // reached.
    for (const auto& [name, key] : std::initializer_list<Entry>{{"EditUndo", "UNDO"}, {"EditRedo", "REDO"},
                                                                 {"EditCut", "CUT"},   {"EditCopy", "COPY"},
                                                                 {"EditPaste", "PASTE"}, {"EditDelete", "DELETE"}})
        if (!attach(findEntry(menu, QString::fromLatin1(name)), QString::fromLatin1(key), icons, "setEditMenuIcons"))
            return;
    if (QMenu* arrange = submenuOf(menu, "mnuArrange"))
        setArrangeMenuIcons(arrange, icons);
    // Group, Ungroup and Lock Objects stand in the Edit menu itself in this frame.
    attachByName(menu, {{"mnuGroup", "GROUP"}, {"mnuUngroup", "UNGROUP"}, {"EditLockObjects", "LOCK OBJECTS"}}, icons,
                 "setEditMenuIcons");
}

// Each submenu is optional and handled by its own setter, whose failure does not stop the next.
// Group, Ungroup and Lock Objects are also tried in the Edit menu; the menu that does not hold
// them passes over them.
void setArrangeMenuIcons(QMenu* menu, const ImageList& icons)
{
    if (QMenu* order = submenuOf(menu, "EditOrder"))
        setOrderSubMenuIcons(order, icons);
    if (QMenu* align = submenuOf(menu, "ObjectsAlign"))
        setAlignSubMenuIcons(align, icons);
    if (QMenu* stretch = submenuOf(menu, "EditStretch"))
        setStretchToSubMenuIcons(stretch, icons);
    attachByName(menu, {{"mnuGroup", "GROUP"}, {"mnuUngroup", "UNGROUP"}, {"EditLockObjects", "LOCK OBJECTS"}}, icons,
                 "setArrangeMenuIcons");
}

// Goes by position, so it serves the Edit menu's submenu and the pop-up's alike, whatever their
// entries are named. Moving or inserting an entry there shifts the pictures to the wrong commands
// without a report.
void setOrderSubMenuIcons(QMenu* menu, const ImageList& icons)
{
    attachByPosition(menu, {{0, "BRING TO FRONT"}, {1, "RAISE OBJECT"}, {2, "LOWER OBJECT"}, {3, "SEND TO BACK"}}, icons,
                     "setOrderSubMenuIcons");
}

// Position 6 has no picture, so the document alignments start at 7, and ALIGN DOC LEFT goes to the
// eighth entry. The tables must change together with the submenu's order.
void setAlignSubMenuIcons(QMenu* menu, const ImageList& icons)
{
    attachByPosition(menu,
                     {{0, "ALIGN OBJECT LEFT"}, {1, "ALIGN OBJECT CENTER"}, {2, "ALIGN OBJECT RIGHT"},
                      {3, "ALIGN OBJECT TOP"}, {4, "ALIGN OBJECT MIDDLE"}, {5, "ALIGN OBJECT BOTTOM"},
                      {7, "ALIGN DOC LEFT"}, {8, "ALIGN DOC CENTER"}, {9, "ALIGN DOC RIGHT"}, {10, "ALIGN DOC TOP"},
                      {11, "ALIGN DOC MIDDLE"}, {12, "ALIGN DOC BOTTOM"}},
                     icons, "setAlignSubMenuIcons");
}

void setStretchToSubMenuIcons(QMenu* menu, const ImageList& icons)
{
    attachByPosition(menu, {{0, "STRETCH TO WIDTH"}, {1, "STRETCH TO HEIGHT"}, {2, "STRETCH TO BOTH"}}, icons,
                     "setStretchToSubMenuIcons");
}

// findEntry also compares the twin property, so an entry with another object name gets the same
// picture when its twin names the kind.
void SetAddMenuIcons(QMenu* menu, const ImageList& icons)
{
    // By the entries' object kinds, in the Add menu and in the pop-up's Add submenu alike.
    attachByName(menu,
                 {{"ObjectsLine", "LINE"}, {"ObjectsRect", "RECTANGLE"}, {"ObjectsEllipse", "ELLIPSE"},
                  {"ObjectsBarcode", "BARCODE"}, {"ObjectsBarcode2d", "BARCODE 2D"},
                  {"ObjectsMagStripe", "MAGNETIC STRIPE"}, {"ObjectsText", "TEXT"}, {"ObjectsImage", "IMAGE"},
                  {"ObjectsIntegratedChip", "INTEGRATED CHIP"}, {"ObjectsRfid", "RFID"}},
                 icons, "SetAddMenuIcons");
}

void setRecordsMenuIcons(QMenu* menu, const ImageList& icons)
{
    attachByName(menu, {{"mnuManageRecords", "DATABASE SETUP"}}, icons, "setRecordsMenuIcons");
}

// ---- the canvas pop-up

void setObjectOperationsMenuIcons(QMenu* popup, const ImageList& icons)
{
    // The part the three canvas pop-ups share. The numbers belong to the entries' object names, so
    // the gaps, such as 2, are not positions left out; a pop-up without one of these entries
    // passes over it.
    for (const auto& [index, key] : std::initializer_list<std::pair<int, const char*>>{
             {0, "UNDO"}, {1, "REDO"}, {3, "CUT"}, {4, "COPY"}, {5, "PASTE"}, {6, "DELETE"}, {30, "LOCK OBJECTS"}})
        if (!attach(popupEntry(popup, index), QString::fromLatin1(key), icons, "setObjectOperationsMenuIcons"))
            return;
}

void setObjectPopupMenuIcons(QMenu* popup, const ImageList& icons)
{
    // Returns nothing, so a key missing there is reported but the submenus and Ungroup still get
    // their icons.
    setObjectOperationsMenuIcons(popup, icons);
    if (QMenu* order = popupSubmenu(popup, 8))
        setOrderSubMenuIcons(order, icons);
    if (QMenu* align = popupSubmenu(popup, 9))
        setAlignSubMenuIcons(align, icons);
    if (QMenu* stretch = popupSubmenu(popup, 10))
        setStretchToSubMenuIcons(stretch, icons);
    attach(popupEntry(popup, 18), QStringLiteral("UNGROUP"), icons, "setObjectPopupMenuIcons");
}

// Unlike setObjectPopupMenuIcons, it fills in Align as the one submenu and gives entry 17 the
// Group picture instead of giving entry 18 the Ungroup one.
void setObjectsPopupMenuIcons(QMenu* popup, const ImageList& icons)
{
    setObjectOperationsMenuIcons(popup, icons);
    if (QMenu* align = popupSubmenu(popup, 9))
        setAlignSubMenuIcons(align, icons);
    attach(popupEntry(popup, 17), QStringLiteral("GROUP"), icons, "setObjectsPopupMenuIcons");
}

void setLayersPopupMenuIcons(QMenu* popup, const ImageList& icons)
{
    setObjectOperationsMenuIcons(popup, icons);
    if (QMenu* add = popupSubmenu(popup, 25))
        SetAddMenuIcons(add, icons);
    // The pop-up's entry is found by the fallback to number 34 when none answers to
    // mnuDocumentProperties.
    setDocumentPropertiesMenuIcons(popup, icons);
}

// ---- the record editor

void setRecordEditorFileMenuIcons(QMenu* menu, const ImageList& icons)
{
    // Expects the list from recordEditorMenuIcons. With the one from frameMenuIcons, PRINT would
    // be found but DATASOURCE would not, and that entry would stay without an icon and without a
    // message.
    attachEach(menu, {{"mnuDataSource", "DATASOURCE"}, {"mnuPrint", "PRINT"}}, icons);
}

void setRecordEditorViewMenuIcons(QMenu* menu, const ImageList& icons)
{
    // These go by name, so the entries may be moved within the menu freely; a renamed entry loses
    // its picture silently.
    attachEach(menu,
               {{"mnuSingleRecordView", "SINGLEVIEW"}, {"mnuSpreadsheetView", "SPREADSHEETVIEW"}, {"mnuFirst", "FIRST"},
                {"mnuPrevious", "PREVIOUS"}, {"mnuNext", "NEXT"}, {"mnuLast", "LAST"}},
               icons);
}

void setRecordEditorRecordsMenuIcons(QMenu* menu, const ImageList& icons)
{
    // FILTER is a key of recordEditorMenuIcons alone; with either of the other two lists this does
    // nothing.
    attachEach(menu, {{"mnuSelectFilter", "FILTER"}}, icons);
}

} // namespace modSetMenuIcons
