#include "common/ControlWindow.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/clsPropertyBag.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wDrawWidth.h"
#include "controls/ui/wFilteredText.h"
#include "controls/ui/wFontBoxes.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wDateTime.h"
#include "controls/ui/wItemDescList.h"
#include "controls/ui/wArcSpan.h"
#include "controls/ui/wImageProperties.h"
#include "controls/ui/wSizes.h"
#include "controls/ui/wTextTransformation.h"
#include "controls/ui/wTextbox.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wMaskProperties.h"
#include "controls/ui/wOptionBar.h"
#include "controls/ui/wSCBox.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTimer.h"
#include "objects/modTaggedField.h"
#include "platform/MaskProperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Answers the special-character dialog with a set tag (empty: cancelled).
class ScriptedLaunchers : public infLaunchers
{
public:
    QString answer;
    // Returns at once instead of opening a window, so a test must set the answer before it
    // triggers the dialog.
    QString showInsertSpecialCharDialog() override { return answer; }
};
}

// The general-purpose controls driven offscreen as a user drives them, and their design-time
// properties through the property bag.
class tst_generalcontrols : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each row of a table, and cleanup after it,
    // even when the test failed.
    void init();
    void cleanup();
    void propertyBag();
    void controlsThroughTheBag_data();
    void controlsThroughTheBag();
    void listText_data();
    void listText();
    void timer();
    void timerPool();
    void hyperLabelMouse();
    void hyperLabelKeyboard();
    void hyperLabelSizeAndAlignment();
    void hyperLabelProperties();
    void hyperLabelBackground();
    void optionBar();
    void maskPanel();
    void maskPanelValues_data();
    void maskPanelValues();
    void specialTags_data();
    void specialTags();
    void scBoxKeys_data();
    void scBoxKeys();
    void scBoxSelectionAndInsert();
    void scBoxPaste();

private:
    // Places the controls under test in a window and offers one other control, which the tests use
    // to move the focus away.
    ControlWindow m_controls;
    // Kept here as well as in modDialogs, so that a test can change the answer after the launchers
    // were installed.
    std::shared_ptr<ScriptedLaunchers> m_launchers;
    // The prompts of the messages raised during the current test, in order.
    QStringList m_messages;
};

void tst_generalcontrols::init()
{
    m_controls.open();
    m_launchers = std::make_shared<ScriptedLaunchers>();
    modDialogs::setLaunchers(m_launchers);
    m_messages.clear();
    // The answerer holds a pointer to this object and stays installed globally until cleanup
    // replaces it.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
        m_messages.append(prompt);
        // Each message is answered with 1 at once, so none can block the run.
        return 1;
    });
}

void tst_generalcontrols::cleanup()
{
    m_controls.close();
    // An empty function takes out the answerer, which would otherwise go on pointing to this
    // object.
    modCLShare::setMessageAnswerer({});
    modDialogs::setLaunchers(nullptr);
}

void tst_generalcontrols::propertyBag()
{
    // writeProperty takes the key, the value and the default, and stores the value only when the
    // two differ. Reading therefore has to name the same default, or an omitted value would come
    // back changed.
    clsPropertyBag bag;
    bag.writeProperty(QStringLiteral("Enabled"), true, true);
    bag.writeProperty(QStringLiteral("Interval"), 250, 0);
    bag.writeProperty(QStringLiteral("Name"), QString(), QString());
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("Interval")}); // defaults are not written
    // A value set back to its default is taken out again.
    bag.writeProperty(QStringLiteral("Interval"), 0, 0);
    QVERIFY(bag.isEmpty());

    // Each key reads by itself: a damaged value gives its default, the others still load.
    bag.setValues({{QStringLiteral("Interval"), QStringLiteral("12abc")},
                   {QStringLiteral("Enabled"), QStringLiteral("maybe")},
                   {QStringLiteral("Size"), QStringLiteral("9.5")},
                   {QStringLiteral("Bold"), QStringLiteral("false")}});
    // 12abc is not read as 12: a number counts only when the whole text is one.
    QCOMPARE(bag.readProperty(QStringLiteral("Interval"), 7).toInt(), 7);
    QCOMPARE(bag.readProperty(QStringLiteral("Enabled"), true).toBool(), true);
    // Values may arrive as text, as from a stored file, and are turned into the type of the
    // default.
    QCOMPARE(bag.readProperty(QStringLiteral("Size"), 8.25).toDouble(), 9.5);
    QCOMPARE(bag.readProperty(QStringLiteral("Bold"), true).toBool(), false);
    QCOMPARE(bag.readProperty(QStringLiteral("Missing"), QStringLiteral("x")).toString(), QStringLiteral("x"));
}

void tst_generalcontrols::controlsThroughTheBag_data()
{
    // Each control: an empty bag writes back nothing; a changed control writes just its changes and
    // a second control reads them back.
    QTest::addColumn<QString>("control");
    // Each entry must differ from the control's default, otherwise the control leaves it out when
    // writing and the comparison of the keys fails.
    QTest::addColumn<QVariantMap>("changed");
    QTest::newRow("colour label") << "wColorLabel"
                                  << QVariantMap{{"BackColor", 0x123456u}, {"wkvFixedSingleBorder", 1},
                                                 {"wkvAllowTransparent", true}};
    QTest::newRow("filtered text") << "wFilteredText"
                                   << QVariantMap{{"Text", "CAB"}, {"wkvFilterString", "ABC"}, {"wkvMaxLength", 8},
                                                  {"Locked", true}, {"FontBold", true}};
    QTest::newRow("line width") << "wDrawWidth" << QVariantMap{{"wkvDrawWidth", 27.78}, {"Enabled", false}};
    QTest::newRow("fill pattern") << "wFillPattern" << QVariantMap{{"wkvFillPattern", 6}, {"wkvShowText", false}};
    QTest::newRow("line pattern") << "wDrawPattern" << QVariantMap{{"wkvDrawPattern", 3}, {"Enabled", false}};
    QTest::newRow("angle box") << "wAngleBox" << QVariantMap{{"wkvAngle", 270}, {"wkvToolTipText", "Turn"}};
    QTest::newRow("font name") << "wFontName" << QVariantMap{{"Enabled", false}, {"wkvToolTipText", "Name"}};
    // The empty text counts as a change here, which means that this control's default tooltip is
    // not empty.
    QTest::newRow("font size") << "wFontSize" << QVariantMap{{"wkvToolTipText", ""}};
    QTest::newRow("spin box") << "wSpinText" << QVariantMap{{"Enabled", false}, {"wkvToolTipText", "Copies"}};
    QTest::newRow("number box") << "wTextbox" << QVariantMap{{"wkvToolTipText", "Width"}};
    QTest::newRow("measuring unit") << "wMeasuringUnit" << QVariantMap{{"Enabled", false}};
    QTest::newRow("hex colour") << "wHexBox" << QVariantMap{{"wkvHexColor", "FF0000"}, {"BorderStyle", 1}};
    QTest::newRow("colour plane") << "wColorPlane" << QVariantMap{{"Enabled", false}};
    QTest::newRow("size") << "wSize" << QVariantMap{{"Enabled", false}};
    // Fonts are stored as the text of QFont::toString, so the row holds a string and not a QFont.
    const QString font = QFont(QStringLiteral("Liberation Serif"), 14).toString();
    QTest::newRow("date") << "wDate" << QVariantMap{{"Enabled", false}, {"ControlFont", font}};
    QTest::newRow("time") << "wTime" << QVariantMap{{"Font", font}};
    QTest::newRow("date and time") << "wDateTime" << QVariantMap{{"Enabled", false}, {"Font", font}};
    QTest::newRow("item list") << "wItemDescList" << QVariantMap{{"Font", font}};
    QTest::newRow("text transformation") << "wTextTransformation" << QVariantMap{{"wkvShowFitToBox", false}};
    QTest::newRow("arc span") << "wArcSpan" << QVariantMap{{"Enabled", false}, {"wkvToolTipText", "Arc"}};
    QTest::newRow("width and height") << "wSizes" << QVariantMap{{"Enabled", false}};
    QTest::newRow("image panel") << "wImageProperties"
                                 << QVariantMap{{"Enabled", false}, {"wkvAspectCaption", "Keep the shape"}};
    QTest::newRow("dimensions") << "wDimensions" << QVariantMap{{"Enabled", false}, {"ShowLockWH", false}, {"LockWHChecked", 1}};
}

namespace {
// A control with its two property-bag members.
struct BagControl
{
    // Owned by the parent it was created with, not by this struct.
    QWidget* widget = nullptr;
    // Both functions hold a plain pointer to the control, so they may be called only while its
    // parent lives.
    std::function<void(const clsPropertyBag&)> read;
    std::function<void(clsPropertyBag&)> write;
};

// The template needs nothing but readProperties and writeProperties on the control, so the types
// need no common base for them. The two lambdas hide the type, and the test can treat all the
// controls alike.
template <class Control>
BagControl bagControl(QWidget* parent)
{
    auto* control = new Control(parent);
    return {control, [control](const clsPropertyBag& bag) { control->readProperties(bag); },
            [control](clsPropertyBag& bag) { control->writeProperties(bag); }};
}

// Turns the class name in a table row into a control of that type, as C++ cannot create a class
// from its name.
BagControl makeBagControl(const QString& kind, QWidget* parent)
{
    if (kind == u"wColorLabel")
        return bagControl<wColorLabel>(parent);
    if (kind == u"wFilteredText")
        return bagControl<wFilteredText>(parent);
    if (kind == u"wFillPattern")
        return bagControl<wFillPattern>(parent);
    if (kind == u"wDrawPattern")
        return bagControl<wDrawPattern>(parent);
    if (kind == u"wAngleBox")
        return bagControl<wAngleBox>(parent);
    if (kind == u"wFontName")
        return bagControl<wFontName>(parent);
    if (kind == u"wFontSize")
        return bagControl<wFontSize>(parent);
    if (kind == u"wSpinText")
        return bagControl<wSpinText>(parent);
    if (kind == u"wTextbox")
        return bagControl<wTextbox>(parent);
    if (kind == u"wMeasuringUnit")
        return bagControl<wMeasuringUnit>(parent);
    if (kind == u"wHexBox")
        return bagControl<wHexBox>(parent);
    if (kind == u"wColorPlane")
        return bagControl<wColorPlane>(parent);
    if (kind == u"wSize")
        return bagControl<wSize>(parent);
    if (kind == u"wDate")
        return bagControl<wDate>(parent);
    if (kind == u"wTime")
        return bagControl<wTime>(parent);
    if (kind == u"wDateTime")
        return bagControl<wDateTime>(parent);
    if (kind == u"wItemDescList")
        return bagControl<wItemDescList>(parent);
    if (kind == u"wTextTransformation")
        return bagControl<wTextTransformation>(parent);
    if (kind == u"wArcSpan")
        return bagControl<wArcSpan>(parent);
    if (kind == u"wSizes")
        return bagControl<wSizes>(parent);
    if (kind == u"wImageProperties")
        return bagControl<wImageProperties>(parent);
    if (kind == u"wDimensions")
        return bagControl<wDimensions>(parent);
    // The wDrawWidth row ends up here, and so would a name without a branch of its own. A new row
    // therefore needs a branch above, or it would test the line width box instead.
    return bagControl<wDrawWidth>(parent);
}
}

void tst_generalcontrols::controlsThroughTheBag()
{
    QFETCH(QString, control);
    QFETCH(QVariantMap, changed);
    // Owns both controls of the row and deletes them at the end of the test.
    QWidget host;
    BagControl first = makeBagControl(control, &host);
    // Reading an empty bag puts the stored defaults in place. A control that was just created may
    // differ from them, as the hyper label does, and would then write those differences.
    first.read(clsPropertyBag());
    clsPropertyBag empty;
    first.write(empty);
    // On failure the message lists the keys that were written although they hold their defaults.
    QVERIFY2(empty.isEmpty(), qPrintable(empty.keys().join(u',')));

    clsPropertyBag stored;
    stored.setValues(changed);
    first.read(stored);
    clsPropertyBag written;
    first.write(written);
    // The map keeps its keys sorted, so the order in which a control writes them does not matter.
    // A key too many fails here as well as one too few.
    QCOMPARE(written.values().keys().join(u','), changed.keys().join(u','));
    // A second, fresh control shows that the written bag alone carries the state.
    BagControl second = makeBagControl(control, &host);
    second.read(written);
    clsPropertyBag again;
    second.write(again);
    // The values are compared as text, since a number may come back in another numeric type than
    // the one in the table.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        QCOMPARE(again.values().value(it.key()).toString(), it.value().toString());
}

void tst_generalcontrols::listText_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("none") << QStringList();
    QTest::newRow("three") << QStringList{QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    // The hard cases for a comma-separated text: a comma inside an item, a backslash right before
    // the separator, and an empty item at the end. Each would merge, split or lose items without
    // proper escaping.
    QTest::newRow("comma and backslash") << QStringList{QStringLiteral("a,b"), QStringLiteral("c\\"), QString()};
}

void tst_generalcontrols::listText()
{
    QFETCH(QStringList, items);
    const QString text = clsPropertyBag::joinList(items);
    // A list with one empty item joins to the same text as a list with none, so it is expected
    // back as an empty list.
    QCOMPARE(clsPropertyBag::splitText(text), items.size() == 1 && items.first().isEmpty() ? QStringList() : items);
}

void tst_generalcontrols::timer()
{
    // The timer ticks only while it is enabled and its interval is above 0. The test switches off
    // one condition at a time and checks that the other keeps its value.
    wTimer timer;
    QSignalSpy ticks(&timer, &wTimer::Timer);
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0); // a new instance never ticks

    // A placed instance without stored properties: enabled, interval 0, no ticks.
    timer.readProperties(clsPropertyBag());
    // Reading the empty bag enables the timer, so only the interval of 0 keeps it silent now.
    QVERIFY(timer.enabled());
    QCOMPARE(timer.interval(), 0);
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0);

    timer.setWkvTag(QStringLiteral("mine"));
    timer.setInterval(5);
    // Polls while the event loop runs, so a slow machine only makes the test longer and does not
    // fail it at once.
    QTRY_VERIFY(ticks.count() >= 2);
    timer.setInterval(0); // stops without changing enabled
    QVERIFY(timer.enabled());
    // Lets a tick that is already due arrive before the count is cleared; the wait below then sees
    // only new ticks.
    QCoreApplication::processEvents();
    ticks.clear();
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0);
    timer.setInterval(5);
    timer.setEnabled(false); // stops without changing the interval
    QCOMPARE(timer.interval(), 5);
    QCoreApplication::processEvents();
    ticks.clear();
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(timer.wkvTag(), QStringLiteral("mine"));

    clsPropertyBag bag;
    timer.writeProperties(bag);
    // The tag set above is missing from the bag: it lives only as long as the timer.
    QCOMPARE(bag.values(), (QVariantMap{{QStringLiteral("Enabled"), false}, {QStringLiteral("Interval"), 5}}));
    timer.resize(200, 10);
    // The control keeps its fixed size whatever size it is given.
    QCOMPARE(timer.size(), QSize(33, 33));
}

void tst_generalcontrols::timerPool()
{
    QWidget owner;
    clsTimerPool pool(&owner);
    // A new pool already holds one timer, and its tag tells whether it is free.
    wTimer* first = pool.timers().at(0);
    QCOMPARE(first->wkvTag(), QStringLiteral("FREE"));
    QCOMPARE(pool.getAFreeTimer(), first);
    QCOMPARE(first->wkvTag(), QStringLiteral("ALLOCATED"));
    // The first timer is taken, so the pool has to make another one instead of handing out the
    // same one twice.
    wTimer* second = pool.getAFreeTimer();
    QVERIFY(second && second != first);
    QCOMPARE(pool.timers().size(), 2);
    QCOMPARE(second->wkvTag(), QStringLiteral("ALLOCATED"));
    first->setInterval(10);
    first->setEnabled(true);
    // The reset stops the timer and gives it back. It is called without the pool, so what it
    // changes on the timer itself must be enough for the pool to see it as free.
    clsTimerPool::resetTimer(first);
    QCOMPARE(first->interval(), 0);
    QVERIFY(!first->enabled());
    // The returned timer is handed out again before a new one is made.
    QCOMPARE(pool.getAFreeTimer(), first);
}

void tst_generalcontrols::hyperLabelMouse()
{
    auto* link = m_controls.place<wHyperLabel>();
    link->setWkvText(QStringLiteral("Open the list"));
    QSignalSpy clicked(link, &wHyperLabel::Clicked);
    // The mouse events go to this inner widget, which covers the label, so the tests send theirs
    // here and not to the control.
    auto* container = link->findChild<QWidget*>(QStringLiteral("picContainer"));
    const QPoint inside(3, 3);
    // A point to the right of the link, in the coordinates of the link.
    const QPoint outside(link->width() + 20, 3);

    QTest::mouseMove(container, inside);
    // The border may follow only after events were handled, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(link->isBorderShown());
    QTest::mouseClick(container, Qt::LeftButton, {}, inside);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!link->isBorderShown()); // released: the border goes until the pointer moves again

    // Pressed over the link and released outside: no click.
    QTest::mousePress(container, Qt::LeftButton, {}, inside);
    // The move is sent to the container with a position beyond its edge, just as a widget goes on
    // getting moves while a button is held on it.
    QTest::mouseMove(container, outside);
    QTRY_VERIFY(!link->isBorderShown());
    QTest::mouseRelease(container, Qt::LeftButton, {}, outside);
    // Still the one click from before: only a release over the link counts.
    QCOMPARE(clicked.count(), 1);
    // The right button never clicks.
    QTest::mouseClick(container, Qt::RightButton, {}, inside);
    QCOMPARE(clicked.count(), 1);
}

void tst_generalcontrols::hyperLabelKeyboard()
{
    auto* link = m_controls.place<wHyperLabel>();
    link->setWkvText(QStringLiteral("Open"));
    QSignalSpy clicked(link, &wHyperLabel::Clicked);
    m_controls.other()->setFocus();
    // Tab from the neighbouring control must lead into the link, where an inner button takes the
    // focus on its behalf.
    QTest::keyClick(m_controls.other(), Qt::Key_Tab);
    auto* focus = link->findChild<QPushButton*>(QStringLiteral("cmdFocus"));
    QTRY_VERIFY(focus->hasFocus());
    QVERIFY(link->isBorderShown());
    QTest::keyClick(focus, Qt::Key_Space);
    QTest::keyClick(focus, Qt::Key_Return);
    // Space and Return each count as one click.
    QCOMPARE(clicked.count(), 2);
    // With the focus the pointer's coming and going leaves the border.
    auto* container = link->findChild<QWidget*>(QStringLiteral("picContainer"));
    QTest::mouseMove(container, QPoint(link->width() + 30, 2));
    QVERIFY(link->isBorderShown());
    // Losing the focus is what takes the border away here, since the pointer is already outside.
    m_controls.other()->setFocus();
    QTRY_VERIFY(!link->isBorderShown());
}

void tst_generalcontrols::hyperLabelSizeAndAlignment()
{
    wHyperLabel link;
    QList<QPair<int, int>> moves;
    // The control cannot keep its right edge in place alone, so it asks its host to move it. The
    // two numbers are distances, top first and then left, not positions.
    connect(&link, &wHyperLabel::eveSetTopLeft, &link, [&](int top, int left) { moves.append({top, left}); });
    link.setWkvText(QStringLiteral("Short"));
    const QSize shortSize = link.size();
    // The control is exactly as large as its inner label wants to be, with no margin around it.
    QCOMPARE(link.size(), link.findChild<QLabel*>(QStringLiteral("lblHyperText"))->sizeHint());

    link.setWkvText(QStringLiteral("A much longer text"));
    // The difference in width between the two texts is the distance expected in the moves below.
    const int growth = link.width() - shortSize.width();
    QVERIFY(growth > 0);
    QVERIFY(moves.isEmpty()); // left-aligned text grows to the right

    link.setWkvAlignment(wHyperLabel::alRight);
    link.setWkvText(QStringLiteral("Short"));
    // The text became narrower by this amount, so the left edge has to move to the right by it for
    // the right edge to stay where it was. No move goes up or down.
    QCOMPARE(moves, (QList<QPair<int, int>>{{0, growth}}));
    link.setWkvText(QStringLiteral("A much longer text"));
    // The longer text needs the opposite move, to the left.
    QCOMPARE(moves.last(), (QPair<int, int>(0, -growth)));

    const int height = link.height();
    link.setWkvFontSize(16);
    QVERIFY(link.height() > height);
}

void tst_generalcontrols::hyperLabelProperties()
{
    wHyperLabel link;
    // The design state before any bag was read.
    QCOMPARE(link.wkvText(), QStringLiteral("Hyper Label"));
    QVERIFY(!link.wkvFontBold());
    QCOMPARE(link.wkvForeColor(), quint32(0x00C56A31));

    // An empty bag does not leave the control as it is but sets the stored defaults, which differ
    // from the design state: the text becomes empty and the font bold.
    link.readProperties(clsPropertyBag());
    QCOMPARE(link.wkvText(), QString());
    QVERIFY(link.wkvFontBold());
    QVERIFY(!link.wkvFontItalic());
    QCOMPARE(link.wkvForeColor(), quint32(0x8000000D));
    QCOMPARE(link.wkvBackColor(), quint32(0x8000000F));
    QCOMPARE(link.wkvAlignment(), 0);
    QCOMPARE(link.wkvFontName(), QStringLiteral("Arial"));
    QCOMPARE(link.wkvFontSize(), 8.25);
    QVERIFY(link.findChild<QLabel*>(QStringLiteral("lblHyperText"))->font().underline());
    clsPropertyBag bag;
    link.writeProperties(bag);
    // What was just read as default must not be written, or each control would store its whole
    // state.
    QVERIFY(bag.isEmpty());

    QSignalSpy changed(&link, &wHyperLabel::propertyChanged);
    link.setWkvText(QStringLiteral("Next"));
    link.setWkvFontItalic(true);
    link.setWkvAlignment(wHyperLabel::alCentre);
    // Each setter reports its change once.
    QCOMPARE(changed.count(), 3);
    link.writeProperties(bag);
    // The copy starts from the design state and must take the three changes from the bag.
    wHyperLabel copy;
    copy.readProperties(bag);
    QCOMPARE(copy.wkvText(), QStringLiteral("Next"));
    QVERIFY(copy.wkvFontItalic());
    QCOMPARE(copy.wkvAlignment(), 2);

    link.enableUI(false);
    QVERIFY(!link.isEnabled());
    QVERIFY(!link.findChild<QLabel*>(QStringLiteral("lblHyperText"))->isEnabled());
}

void tst_generalcontrols::hyperLabelBackground()
{
    QImage background(200, 50, QImage::Format_RGB32);
    background.fill(Qt::white);
    // The pixel at 11, 6 is the one that lies behind 1, 1 of the control once the offset of 10 to
    // the right and 5 down is added.
    background.setPixelColor(11, 6, Qt::red);
    auto* link = m_controls.place<wHyperLabel>();
    link->setWkvText(QStringLiteral("Link"));
    // The host answers through the reference parameters, so the handler must run before the signal
    // call returns, as a direct connection in one thread does.
    connect(link, &wHyperLabel::eveGetBackgroundPicture, link, [&](int& top, int& left, QImage& picture) {
        top = 5;
        left = 10;
        picture = background;
    });
    link->DrawBackground();
    const QImage shown = link->findChild<QWidget*>(QStringLiteral("picContainer"))->grab().toImage();
    // The host's picture from the control's offset lies behind the text.
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
    // The neighbouring pixel is white, which shows that the offset is exact and the picture is not
    // stretched.
    QCOMPARE(shown.pixelColor(2, 1), QColor(Qt::white));
}

void tst_generalcontrols::optionBar()
{
    auto* bar = m_controls.place<wOptionBar>();
    QSignalSpy selected(bar, &wOptionBar::eveOptionSelected);
    QSignalSpy changed(bar, &wOptionBar::propertyChanged);
    bar->setOptionList(QStringLiteral("Day,Week,Month"));
    QCOMPARE(bar->optionCount(), 3);
    // Setting a list selects its first option, and options count from 1. The selected one is set
    // in bold.
    QCOMPARE(bar->SelectedOption(), 1);
    QVERIFY(bar->optionLabel(1)->wkvFontBold());
    QVERIFY(!bar->optionLabel(2)->wkvFontBold());
    // Packed from the left, 16 pixels apart, the bar ending 16 pixels after the last one.
    QCOMPARE(bar->optionLabel(2)->x(), bar->optionLabel(1)->width() + 16);
    QCOMPARE(bar->width(), bar->optionLabel(3)->x() + bar->optionLabel(3)->width() + 16);

    // The options are hyper labels themselves, so a click has to go to the container inside the
    // label.
    auto* container = bar->optionLabel(3)->findChild<QWidget*>(QStringLiteral("picContainer"));
    QTest::mouseClick(container, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    QVERIFY(bar->optionLabel(3)->wkvFontBold());
    QVERIFY(!bar->optionLabel(1)->wkvFontBold());
    QTest::mouseClick(container, Qt::LeftButton, {}, QPoint(2, 2)); // the selected option again
    // Clicking the option that is already selected sends no second signal.
    QCOMPARE(selected.count(), 1);

    // Out of range or the current one: nothing selected, yet marked changed.
    changed.clear();
    // 0 lies below the range, 4 above it, and 3 is the current option.
    for (int option : {0, 4, 3})
        bar->setSelectedOption(option);
    QCOMPARE(bar->SelectedOption(), 3);
    QCOMPARE(changed.count(), 3);

    // Option 3 was selected and does not exist in the shorter list, so the selection goes back to
    // 1.
    bar->setOptionList(QStringLiteral("Only"));
    QCOMPARE(bar->optionCount(), 1);
    // The count is taken without returning to the event loop, so the labels of the old list must
    // be gone as soon as the new list is set.
    QCOMPARE(bar->findChildren<wHyperLabel*>().size(), 2); // the template and one option
    QCOMPARE(bar->SelectedOption(), 1);

    clsPropertyBag bag;
    bar->setOptionList(QStringLiteral("a,b"));
    bar->setSelectedOption(2);
    bar->writeProperties(bag);
    wOptionBar copy;
    // The selection can be restored only together with its list, as option 2 would be out of range
    // without it.
    copy.readProperties(bag);
    QCOMPARE(copy.OptionList(), QStringLiteral("a,b"));
    QCOMPARE(copy.SelectedOption(), 2);
}

void tst_generalcontrols::maskPanel()
{
    auto* panel = m_controls.place<wMaskProperties>();
    auto* check = panel->findChild<QCheckBox*>(QStringLiteral("chkApplyMaskColor"));
    auto* option = panel->findChild<QComboBox*>(QStringLiteral("cboMaskColorOption"));
    auto* colour = panel->findChild<wColorLabel*>(QStringLiteral("wColorLabel_MaskColor"));
    auto* tolerance = panel->findChild<wSpinText*>(QStringLiteral("wSpinText_Tolerance"));
    auto* caption = panel->findChild<QLabel*>(QStringLiteral("lblRemoveBackground"));
    QCOMPARE(panel->size(), QSize(255, 78));
    // A new panel shows a new mask: not applied, detected colour.
    QVERIFY(!check->isChecked());
    // The option and the tolerance follow the check box: they can be used only while the mask is
    // applied.
    QVERIFY(!option->isEnabled() && !tolerance->isEnabled());
    // The colour box belongs to the second choice alone and is hidden, not just disabled, while
    // the colour is detected.
    QVERIFY(colour->isHidden());

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(option->isEnabled() && tolerance->isEnabled());
    option->setCurrentIndex(1);
    QVERIFY(!colour->isHidden());
    option->setCurrentIndex(0);
    QVERIFY(colour->isHidden());
    // The caption toggles the box as a click on it does.
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!check->isChecked());
    QVERIFY(!option->isEnabled());
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(check->isChecked() && option->isEnabled());

    panel->setEnabled(false);
    // Switching the panel off disables the rows as well, whatever the check box says.
    QVERIFY(!check->isEnabled() && !caption->isEnabled() && !option->isEnabled() && !tolerance->isEnabled());
    panel->setEnabled(true);
    QVERIFY(check->isEnabled() && option->isEnabled());
    // Unchecks the box, so that switching the panel off and on again meets the other case.
    QTest::mouseClick(check, Qt::LeftButton);
    panel->setEnabled(false);
    panel->setEnabled(true);
    QVERIFY(!option->isEnabled()); // the rows come back only when the box is checked

    clsPropertyBag bag;
    panel->setEnabled(false);
    panel->writeProperties(bag);
    // Only the enabled state is a stored property; the mask settings travel through the mask
    // object instead.
    QCOMPARE(bag.values(), (QVariantMap{{QStringLiteral("Enabled"), false}}));
    wMaskProperties other;
    other.readProperties(bag);
    QVERIFY(!other.enabled());
}

void tst_generalcontrols::maskPanelValues_data()
{
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("tolerance");
    // The last two columns hold what the object contains after it went through the panel, which
    // differs from the input where the panel corrects it.
    QTest::addColumn<int>("readOption");
    QTest::addColumn<int>("readTolerance");
    QTest::newRow("fixed") << true << 1 << 40 << 1 << 40;
    QTest::newRow("detected, zero kept") << true << 0 << 0 << 0 << 0;
    // The tolerance is kept within 0 and 100: 150 comes back as 100, and -5 in the next row as 0.
    QTest::newRow("too high") << false << 1 << 150 << 1 << 100;
    QTest::newRow("negative") << true << 0 << -5 << 0 << 0;
    // An option of -1 leaves the combo box without a choice, and that reads back as 0, the
    // detected colour.
    QTest::newRow("option cleared") << true << -1 << 10 << 0 << 10;
}

void tst_generalcontrols::maskPanelValues()
{
    QFETCH(bool, apply);
    QFETCH(int, option);
    QFETCH(int, tolerance);
    QFETCH(int, readOption);
    QFETCH(int, readTolerance);
    wMaskProperties panel;
    auto mask = std::make_shared<MaskProperties>();
    mask->setApplyMask(apply);
    mask->setColorOption(option);
    mask->setMaskColor(0x123456);
    mask->setTolerance(tolerance);
    panel.setMaskProperties(mask);
    // The panel is never shown in this test, so isVisible would be false in both cases; isHidden
    // tells whether the colour box itself was hidden.
    QCOMPARE(panel.findChild<wColorLabel*>()->isHidden(), option != 1);
    // Reading writes the values of the controls into the object that was handed in and returns
    // that object, so the host sees the corrected values in its own copy.
    const auto back = panel.getMaskProperties();
    QCOMPARE(back.get(), mask.get()); // the host's own object, now holding the controls' values
    QCOMPARE(back->getApplyMask(), apply);
    QCOMPARE(back->getColorOption(), readOption);
    QCOMPARE(back->getMaskColor(), quint32(0x123456));
    QCOMPARE(back->getTolerance(), readTolerance);

    // With no mask object there is nothing to write into, and the panel gives back null.
    panel.setMaskProperties(nullptr);
    QVERIFY(!panel.getMaskProperties());
}

void tst_generalcontrols::specialTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("wantStart");
    QTest::addColumn<int>("wantEnd");
    // Positions lie between characters: the tag begins at 2 and ends at 8, and both of these count
    // as outside it.
    const QString text = QStringLiteral("ab[[CR]]cd");
    QTest::newRow("caret inside") << text << 4 << 4 << 2 << 8;
    // Position 3 is between the two opening brackets and already belongs to the tag.
    QTest::newRow("caret after first bracket") << text << 3 << 3 << 2 << 8;
    QTest::newRow("caret before tag") << text << 2 << 2 << 2 << 2;
    QTest::newRow("caret after tag") << text << 8 << 8 << 8 << 8;
    // Only the end that lies inside the tag moves, from 5 out to 8; the start at 0 stays.
    QTest::newRow("selection ending inside") << text << 0 << 5 << 0 << 8;
    // The ends are put in order first, giving 3 to 9. The 3 lies inside the tag and moves back to
    // 2, while 9 is plain text and stays.
    QTest::newRow("selection backwards") << text << 9 << 3 << 2 << 9;
    // The first tag fills 0 to 5 and the x follows, so the tag around position 8 runs from 6 to
    // 12. An earlier tag must not be taken for it.
    QTest::newRow("second tag") << QStringLiteral("[[A]]x[[LF]]") << 8 << 8 << 6 << 12;
    // Opening brackets without closing ones are ordinary text, so the caret stays.
    QTest::newRow("no tag") << QStringLiteral("[[ab") << 2 << 2 << 2 << 2;
}

void tst_generalcontrols::specialTags()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, wantStart);
    QFETCH(int, wantEnd);
    // Start and end are changed in place.
    modTaggedField::selectSpecialTag(text, start, end);
    QCOMPARE(start, wantStart);
    QCOMPARE(end, wantEnd);
}

void tst_generalcontrols::scBoxKeys_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    // A tag is removed as one unit: Backspace at 8 takes all six characters from 2 to 8. The last
    // two rows check that a key working away from the tag removes one letter only.
    QTest::newRow("backspace after tag") << 8 << int(Qt::Key_Backspace) << QStringLiteral("abcd");
    QTest::newRow("delete before tag") << 2 << int(Qt::Key_Delete) << QStringLiteral("abcd");
    QTest::newRow("backspace before tag") << 2 << int(Qt::Key_Backspace) << QStringLiteral("a[[CR]]cd");
    QTest::newRow("delete after tag") << 8 << int(Qt::Key_Delete) << QStringLiteral("ab[[CR]]d");
}

void tst_generalcontrols::scBoxKeys()
{
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, result);
    auto* box = m_controls.place<wSCBox>();
    auto* edit = box->findChild<QTextEdit*>(QStringLiteral("rtbSpecialChar"));
    box->insertText(QStringLiteral("ab[[CR]]cd"));
    // The spies are set up after the text was inserted, so that change is not counted.
    QSignalSpy changes(box, &wSCBox::textChange);
    QSignalSpy enter(box, &wSCBox::enterPressed);
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(caret);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(box->getText(), result);
    // One key press reports one change, even when it removes a whole tag, and the signal carries
    // the new text.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), result);
    // Enter never breaks the line, with or without Shift or Ctrl.
    for (auto modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
        QTest::keyClick(edit, Qt::Key_Return, modifiers);
    // Each of the three presses sends its own signal, and the text stays as it was.
    QCOMPARE(enter.count(), 3);
    QCOMPARE(box->getText(), result);
}

void tst_generalcontrols::scBoxSelectionAndInsert()
{
    auto* box = m_controls.place<wSCBox>();
    auto* edit = box->findChild<QTextEdit*>(QStringLiteral("rtbSpecialChar"));
    box->insertText(QStringLiteral("ab[[CR]]cd"));
    // A click inside a tag selects the tag.
    QTextCursor cursor = edit->textCursor();
    // Position 5 is inside the tag, which runs from 2 to 8. Setting the cursor alone must widen
    // the selection, so it works the same for keys and mouse.
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("[[CR]]"));
    // Backspace with a selection removes just the selection.
    cursor.setPosition(0);
    // Selects the first letter only. The tag is not touched by the selection and must survive the
    // Backspace.
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(box->getText(), QStringLiteral("b[[CR]]cd"));

    // The link inserts the dialog's tag in place of the selection; cancelling inserts nothing.
    edit->setPlainText(QStringLiteral("1xyz2"));
    // The text was replaced as a whole, so the cursor is fetched again before positions are set on
    // it.
    cursor = edit->textCursor();
    cursor.setPosition(1);
    // Positions 1 to 4 select xyz.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    // An empty answer stands for a cancelled dialog; the selected text must then stay too.
    m_launchers->answer.clear();
    box->insertSpecialCharacter();
    QCOMPARE(box->getText(), QStringLiteral("1xyz2"));
    m_launchers->answer = QStringLiteral("[[LF]]");
    auto* link = box->findChild<wHyperLabel*>(QStringLiteral("wHyperLabel_SC"));
    // This time the dialog is reached by a click on the link, which checks the connection between
    // the link and the insertion.
    QTest::mouseClick(link->findChild<QWidget*>(QStringLiteral("picContainer")), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(box->getText(), QStringLiteral("1[[LF]]2"));
    // The tag has six characters and starts at 1, so the caret stands at 7, right behind it, ready
    // for typing.
    QCOMPARE(edit->textCursor().position(), 7);
    QVERIFY(!edit->textCursor().hasSelection());

    clsPropertyBag bag;
    box->writeProperties(bag);
    // The empty tooltip is stored because it differs from this control's default. The text of the
    // box is not among the stored properties.
    QCOMPARE(bag.values(), (QVariantMap{{QStringLiteral("wkvToolTipText"), QString()}}));
    box->setEnabled(false);
    QVERIFY(!link->isEnabled());
}

void tst_generalcontrols::scBoxPaste()
{
    auto* box = m_controls.place<wSCBox>();
    auto* edit = box->findChild<QTextEdit*>(QStringLiteral("rtbSpecialChar"));
    QSignalSpy changes(box, &wSCBox::textChange);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);

    // The clipboard takes ownership of the data object, so it is not deleted here.
    auto* withText = new QMimeData;
    withText->setImageData(picture);
    withText->setText(QStringLiteral("plain"));
    QApplication::clipboard()->setMimeData(withText);
    edit->setFocus();
    edit->paste();
    // When the clipboard offers both, the text wins and the picture is ignored without a message.
    QCOMPARE(box->getText(), QStringLiteral("plain"));
    QCOMPARE(edit->document()->toHtml().contains(QStringLiteral("<img")), false);
    QVERIFY(m_messages.isEmpty());

    // The same picture without any text, which leaves nothing to paste.
    auto* objectOnly = new QMimeData;
    objectOnly->setImageData(picture);
    QApplication::clipboard()->setMimeData(objectOnly);
    edit->paste();
    QCOMPARE(box->getText(), QStringLiteral("plain"));
    // The refusal reaches the user as a message, which the answerer from init collects instead of
    // showing it.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().contains(QStringLiteral("does not support pasting OLE objects as text.")));
    QVERIFY(m_messages.first().contains(QStringLiteral("[ OLE object type: ")));
    // The only change is the pasted text; the refused paste must not report one.
    QCOMPARE(changes.count(), 1);
}

// These tests create widgets and use the clipboard, so they need the main that sets up a full
// QApplication.
QTEST_MAIN(tst_generalcontrols)
#include "tst_generalcontrols.moc"
