// The one box filler: a combo box and a list widget end alike for every way of filling.
#include "util/BoxEntries.h"
#include "util/ui/modBoxFiller.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {
// A common snapshot of both kinds of box, so that the same expectations apply to either. A current
// value of -1 means that nothing is selected.
struct Shown {
    QStringList texts;
    QVariantList data;
    int current = -1;
};

Shown shown(const QComboBox& box)
{
    Shown out;
    for (int i = 0; i < box.count(); ++i) {
        out.texts << box.itemText(i);
        // Without a role argument the combo box answers with the user role, which is why the list
        // widget is asked for Qt::UserRole below.
        out.data << box.itemData(i);
    }
    out.current = box.currentIndex();
    return out;
}

Shown shown(const QListWidget& box)
{
    Shown out;
    for (int i = 0; i < box.count(); ++i) {
        out.texts << box.item(i)->text();
        out.data << box.item(i)->data(Qt::UserRole);
    }
    out.current = box.currentRow();
    return out;
}
} // namespace

class tst_BoxFiller : public QObject
{
    Q_OBJECT
private slots:
    void fillAndAppend_data()
    {
        // The rows give the content and current index before the call, then the entries and their
        // flags, then the expected content and current index. Indexes start at 0, and -1 stands
        // for none.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("beforeCurrent");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("select");
        QTest::addColumn<bool>("firstWhenNone");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("current");
        const QStringList none;
        QTest::newRow("fill chooses an entry") << QStringList{"old"} << 0 << false << QStringList{"a", "b", "c"} << 1
                                               << false << false << QStringList{"a", "b", "c"} << 1;
        // Index 2 lies past the two entries. It is not moved to the last one; the box ends without
        // a selection.
        QTest::newRow("fill choosing past the end has none") << QStringList{"old"} << 0 << false << QStringList{"a", "b"}
                                                             << 2 << false << false << QStringList{"a", "b"} << -1;
        // With no choice given, the first-item rule selects index 0.
        QTest::newRow("fill without a choice takes the first") << none << -1 << false << QStringList{"a", "b"} << -1
                                                               << true << false << QStringList{"a", "b"} << 0;
        // Both a choice of 0 and the first-item rule are given, but with no entries there is
        // nothing to select, so the result is -1.
        QTest::newRow("fill with nothing empties") << QStringList{"old"} << 0 << false << none << 0 << true << false
                                                   << none << -1;
        // The choice counts within the appended entries, not within the box: index 1 of a and b,
        // behind the two existing items, is 2 + 1 = 3.
        QTest::newRow("append chooses an appended entry") << QStringList{"x", "y"} << 0 << true << QStringList{"a", "b"}
                                                          << 1 << true << false << QStringList{"x", "y", "a", "b"} << 3;
        // An item that is already current takes precedence over the first-item rule, so y stays
        // selected.
        QTest::newRow("append keeps the current item") << QStringList{"x", "y"} << 1 << true << QStringList{"a"} << -1
                                                       << true << false << QStringList{"x", "y", "a"} << 1;
        QTest::newRow("append makes the first current") << QStringList{"x"} << -1 << true << QStringList{"a"} << -1
                                                        << true << false << QStringList{"x", "a"} << 0;
        QTest::newRow("append without the first rule") << QStringList{"x"} << -1 << true << QStringList{"a"} << -1
                                                       << false << false << QStringList{"x", "a"} << -1;
        // With leaveBox set, the fill neither clears the box nor applies its choice of 0; items
        // and selection stay as they were.
        QTest::newRow("left box keeps what it has") << QStringList{"x", "y"} << 1 << false << QStringList{"a"} << 0
                                                    << false << true << QStringList{"x", "y"} << 1;
    }
    void fillAndAppend()
    {
        QFETCH(QStringList, before);
        QFETCH(int, beforeCurrent);
        QFETCH(bool, append);
        QFETCH(QStringList, texts);
        QFETCH(int, select);
        QFETCH(bool, firstWhenNone);
        QFETCH(bool, leave);
        QFETCH(QStringList, after);
        QFETCH(int, current);
        BoxEntries entries = BoxEntries::fromTexts(texts, select);
        entries.selectFirstWhenNone = firstWhenNone;
        entries.leaveBox = leave;

        QComboBox combo;
        combo.addItems(before);
        // Adding items to an empty combo box makes the first one current by itself, so the rows
        // that start with -1 depend on this call.
        combo.setCurrentIndex(beforeCurrent);
        QListWidget list;
        list.addItems(before);
        list.setCurrentRow(beforeCurrent);
        // The casts give both boxes one pointer type, without which the list in braces has no
        // common type. Both are then filled from the same entries.
        for (QWidget* box : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(&list)})
            append ? modBoxFiller::appendBox(box, entries) : modBoxFiller::fillBox(box, entries);

        QCOMPARE(shown(combo).texts, after);
        QCOMPARE(shown(combo).current, current);
        QCOMPARE(shown(list).texts, after);
        QCOMPARE(shown(list).current, current);
    }

    void dataGoesWithItems()
    {
        BoxEntries entries;
        // The first entry has no data and must give an invalid value instead of shifting the 3 to
        // the wrong item.
        entries.entries = {{QStringLiteral("plain"), QVariant()}, {QStringLiteral("three"), 3}};
        QComboBox combo;
        QListWidget list;
        modBoxFiller::fillBox(&combo, entries);
        modBoxFiller::fillBox(&list, entries);
        const QVariantList data = {QVariant(), 3};
        QCOMPARE(shown(combo).data, data);
        QCOMPARE(shown(list).data, data);

        // A widget that is no box, and no box at all: nothing happens.
        QWidget other;
        // There is no result to compare here; the check is that both calls return normally.
        modBoxFiller::fillBox(&other, entries);
        modBoxFiller::appendBox(nullptr, entries);
    }
};

QTEST_MAIN(tst_BoxFiller)
#include "tst_boxfiller.moc"
