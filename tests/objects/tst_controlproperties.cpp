/*
 * Checks that form controls keep their design-time properties through a property bag. Each factory
 * creates one control in a host widget and wraps it in a Probe, a set of closures that hide the
 * control's class, so bags() can run the same steps on unrelated types. Those steps go from
 * defaults, through assigned values and a filled bag, to a second control loaded from that bag.
 * bags_data() pairs each factory with the values expected from an empty bag.
 */
#include "base/clsPropertyBag.h"
#include "objects/ui/frmSerialNumberOptions.h"
#include "objects/ui/frmVFDate.h"
#include "objects/ui/frmVFFillIn.h"
#include "objects/ui/frmVFSerialNumber.h"
#include "objects/ui/frmVFTime.h"
#include "objects/ui/wCompositeText.h"
#include "objects/ui/wFilteredRTB.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// One reusable control in a host window, seen through its design-time properties.
struct Probe {
    // Seen as a plain QWidget, it serves as the sender whose change signal the test records. The
    // closures hold the same bare pointer, so they may run only while the control lives.
    QWidget* widget = nullptr;
    // Takes the bag as const: loading must not add or remove keys.
    std::function<void(const clsPropertyBag&)> read;
    std::function<void(clsPropertyBag&)> write;
    // What the control shows for its properties (and, where it matters, what its children show).
    std::function<QVariantMap()> values;
    // Assigns every property a value other than its default.
    std::function<void()> assign;
};

// Fonts are compared as text, which covers family, size, weight and slant, and makes a mismatch
// readable in the test output.
QString fontText(const QFont& font) { return font.toString(); }

// Covers the text box with the longest property list. The lambdas capture the pointer by value, as
// the local variable is gone when they run.
Probe filteredBox(QWidget* host)
{
    auto* box = new wFilteredRTB(host);
    Probe p;
    p.widget = box;
    p.read = [box](const clsPropertyBag& bag) { box->readProperties(bag); };
    p.write = [box](clsPropertyBag& bag) { box->writeProperties(bag); };
    // Besides the property, the map holds the enabled state of the inner editor. A control that
    // stored the flag but did not pass it on would then differ from the expected map.
    p.values = [box] {
        return QVariantMap{{"wkvEnabled", box->getEnabledState()},
                           {"rtbFilter enabled", box->editor()->isEnabled()},
                           {"wkvLocked", box->getLocked()},
                           {"wkvFont", fontText(box->getBoxFont())},
                           {"wkvForeColor", box->getForeColor()},
                           {"wkvBackColor", box->getBackColor()},
                           {"wkvScrollBars", box->getScrollBars()},
                           {"wkvMultiLine", box->getMultiLine()},
                           {"wkvText", box->getBoxText()},
                           {"wkvToolTipText", box->getToolTipText()},
                           {"wkvMaxLength", box->getMaxLength()},
                           {"wkvAccessKeys", box->getAccessKeys()},
                           {"wkvAllowSCTag", box->getAllowSCTag()},
                           {"wkvAllowVFTag", box->getAllowVFTag()},
                           {"wkvIsRTF", box->getIsRTF()},
                           {"wkvInputCharset", box->getInputCharset()},
                           {"wkvCustomCharset", box->getCustomCharset()}};
    };
    // The order matters in places: the font assigned first is not bold, so setFontBold() has to
    // follow it, and the custom character set is in place before a text that uses just its
    // characters.
    p.assign = [box] {
        box->setEnabledState(false);
        box->setLocked(true);
        box->setBoxFont(QFont(QStringLiteral("Serif"), 15));
        box->setFontBold(true);
        box->setForeColor(0x0000FF);
        box->setBackColor(0x00FF00);
        box->setScrollBars(2);
        box->setMultiLine(true);
        box->setInputCharset(0);
        box->setCustomCharset(QStringLiteral("AB12"));
        box->setBoxText(QStringLiteral("AB12"));
        // Hands the box its own rich text back, so this setter runs too without bringing in
        // different content.
        box->setTextRTF(box->getTextRTF());
        box->setToolTipText(QStringLiteral("tip"));
        box->setMaxLength(40);
        box->setAccessKeys(QStringLiteral("a"));
        box->setAllowSCTag(true);
        box->setAllowVFTag(true);
        box->setIsRTF(true);
    };
    return p;
}

Probe compositeEditor(QWidget* host)
{
    auto* editor = new wCompositeText(host);
    Probe p;
    p.widget = editor;
    p.read = [editor](const clsPropertyBag& bag) { editor->readProperties(bag); };
    p.write = [editor](clsPropertyBag& bag) { editor->writeProperties(bag); };
    // The last entry reads the menu item itself, so the comparison covers the effect of
    // wkvShowInsertSymbol as well as its stored value.
    p.values = [editor] {
        return QVariantMap{{"wkvEnabled", editor->getEnabledState()},
                           {"wkvLocked", editor->getLocked()},
                           {"wkvFont", fontText(editor->getBoxFont())},
                           {"wkvBackColor", editor->getBackColor()},
                           {"wkvScrollBars", editor->getScrollBars()},
                           {"wkvMultiLine", editor->getMultiLine()},
                           {"wkvToolTipText", editor->getToolTipText()},
                           {"wkvMaxLength", editor->getMaxLength()},
                           {"wkvAllowSCTag", editor->getAllowSCTag()},
                           {"wkvAllowVFTag", editor->getAllowVFTag()},
                           {"wkvIsRTF", editor->getIsRTF()},
                           {"wkvInputCharset", editor->getInputCharset()},
                           {"wkvCustomCharset", editor->getCustomCharset()},
                           {"wkvShowInsertSymbol", editor->getShowInsertSymbol()},
                           {"Symbol entry shown", editor->mnuInsertSymbol->isVisible()}};
    };
    p.assign = [editor] {
        editor->setEnabledState(false);
        editor->setLocked(true);
        editor->setBoxFont(QFont(QStringLiteral("Serif"), 15, QFont::Bold, true));
        editor->setBackColor(0x00FF00);
        editor->setScrollBars(3);
        editor->setMultiLine(true);
        editor->setToolTipText(QStringLiteral("tip"));
        editor->setMaxLength(40);
        editor->setAllowSCTag(true);
        // Unlike the tag property above it, this one starts as true, so false is the value that
        // differs from the default.
        editor->setAllowVFTag(false);
        editor->setIsRTF(false);
        editor->setInputCharset(0);
        editor->setCustomCharset(QStringLiteral("0123"));
        editor->setShowInsertSymbol(true);
    };
    return p;
}

// The field editors that keep only "Enabled", applied to their child controls.
template <class T>
Probe enabledOnly(QWidget* host, std::function<QWidget*(T*)> child)
{
    // The child is chosen by the caller, because each editor has its own child controls and T
    // offers no common way to reach one.
    auto* control = new T(host);
    Probe p;
    p.widget = control;
    p.read = [control](const clsPropertyBag& bag) { control->readProperties(bag); };
    p.write = [control](clsPropertyBag& bag) { control->writeProperties(bag); };
    // isEnabled() on a child is also false when a parent widget is disabled, so this reads the
    // state the user would meet, whichever way the control brings it about.
    p.values = [control, child] {
        return QVariantMap{{"Enabled", control->getEnabledState()}, {"child enabled", child(control)->isEnabled()}};
    };
    p.assign = [control] { control->setEnabledState(false); };
    return p;
}

Probe fillInEditor(QWidget* host)
{
    auto* control = new wVFFillIn(host);
    Probe p;
    p.widget = control;
    p.read = [control](const clsPropertyBag& bag) { control->readProperties(bag); };
    p.write = [control](clsPropertyBag& bag) { control->writeProperties(bag); };
    // The host is never shown, so isVisible() would be false for the caption in every case.
    // isVisibleTo(control) tells whether it would appear once the control does.
    p.values = [control] {
        return QVariantMap{{"Enabled", control->isEnabled()},
                           {"caption box enabled", control->txtFieldName->isEnabled()},
                           {"wkvDataFormat", control->getDataFormat()},
                           {"image caption shown", control->lblImageTitle->isVisibleTo(control)}};
    };
    p.assign = [control] {
        control->setEnabledState(false);
        control->setDataFormat(wVFFillIn::dfImage);
    };
    return p;
}

using Factory = std::function<Probe(QWidget*)>;
} // namespace

// Makes Factory usable as a test data column. The macro specialises a global template, so it has
// to stand outside the namespace above.
Q_DECLARE_METATYPE(Factory)

class tst_ControlProperties : public QObject
{
    Q_OBJECT
private slots:
    void bags_data();
    void bags();
};

// The expected maps are compared as a whole, so a row needs exactly the keys that its probe's
// values() returns. A property added to a probe must be added here too.
void tst_ControlProperties::bags_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QVariantMap>("defaults");
    // The same font that bags() gives the host: with no font in the bag, a control is expected to
    // show its host's font. The two places must be changed together.
    const QString ambient = QFont(QStringLiteral("Sans"), 13).toString();
    QTest::newRow("filtered box")
        << Factory(filteredBox)
        << QVariantMap{{"wkvEnabled", true},        {"rtbFilter enabled", true},  {"wkvLocked", false},
                       {"wkvFont", ambient},        {"wkvForeColor", 0u},         {"wkvBackColor", 0xFFFFFFu},
                       {"wkvScrollBars", 0},        {"wkvMultiLine", false},      {"wkvText", QString()},
                       {"wkvToolTipText", QString()}, {"wkvMaxLength", 0},        {"wkvAccessKeys", QString()},
                       {"wkvAllowSCTag", false},    {"wkvAllowVFTag", false},     {"wkvIsRTF", false},
                       {"wkvInputCharset", 18},     {"wkvCustomCharset", QString()}};
    QTest::newRow("composite text editor")
        << Factory(compositeEditor)
        << QVariantMap{{"wkvEnabled", true},        {"wkvLocked", false},           {"wkvFont", ambient},
                       {"wkvBackColor", 0xFFFFFFu}, {"wkvScrollBars", 0},           {"wkvMultiLine", false},
                       {"wkvToolTipText", QString()}, {"wkvMaxLength", 0},          {"wkvAllowSCTag", false},
                       {"wkvAllowVFTag", true},     {"wkvIsRTF", false},            {"wkvInputCharset", 18},
                       {"wkvCustomCharset", QString()}, {"wkvShowInsertSymbol", false},
                       {"Symbol entry shown", false}};
    const QVariantMap enabled{{"Enabled", true}, {"child enabled", true}};
    // The column type is Factory, so the lambda is wrapped explicitly; a bare lambda would have a
    // type of its own and not match the column. The control type is named because it cannot be
    // deduced from a lambda.
    QTest::newRow("date editor") << Factory([](QWidget* h) {
        return enabledOnly<wVFDate>(h, [](wVFDate* c) -> QWidget* { return c->cboFormat; });
    }) << enabled;
    QTest::newRow("time editor") << Factory([](QWidget* h) {
        return enabledOnly<wVFTime>(h, [](wVFTime* c) -> QWidget* { return c->cboFormula; });
    }) << enabled;
    QTest::newRow("serial-number editor") << Factory([](QWidget* h) {
        return enabledOnly<wVFSerialNumber>(h, [](wVFSerialNumber* c) -> QWidget* { return c->txtStart; });
    }) << enabled;
    QTest::newRow("serial-number options") << Factory([](QWidget* h) {
        return enabledOnly<wSerialNumberOptions>(h, [](wSerialNumberOptions* c) -> QWidget* { return c->cboNumberSystem; });
    }) << enabled;
    QTest::newRow("fill-in editor")
        << Factory(fillInEditor)
        << QVariantMap{{"Enabled", true}, {"caption box enabled", true}, {"wkvDataFormat", 0},
                       {"image caption shown", false}};
}

void tst_ControlProperties::bags()
{
    QFETCH(Factory, make);
    QFETCH(QVariantMap, defaults);
    QWidget host;
    // Set before the first control is made, so that each one is created in a host that already has
    // this font.
    host.setFont(QFont(QStringLiteral("Sans"), 13));

    // A bag without keys gives the defaults, and writing them back stores nothing.
    Probe fresh = make(&host);
    clsPropertyBag empty;
    fresh.read(empty);
    QCOMPARE(fresh.values(), defaults);
    // Writes into the same bag that was just read. It stays empty only if values equal to their
    // defaults are left out; on failure the message lists the keys that were stored.
    fresh.write(empty);
    QVERIFY2(empty.isEmpty(), qPrintable(empty.keys().join(u' ')));

    // Every assignment marks its key for the host; each stored key was marked.
    clsPropertyBag bag;
    Probe designed = make(&host);
    // The signal is named as a string because QWidget, the static type here, does not declare it.
    // isValid() then confirms that the real class has it. The spy starts after construction and
    // before assign(), so it records the assignments alone.
    QSignalSpy spy(designed.widget, SIGNAL(propertyChanged(QString)));
    QVERIFY(spy.isValid());
    designed.assign();
    // Plays the part of the host: the signal's first argument is the property name, and it becomes
    // a change mark in the bag.
    for (const auto& args : spy)
        bag.markChanged(args.at(0).toString());
    designed.write(bag);
    QVERIFY(!bag.isEmpty());
    // A key that a control stores without having announced it fails here and is named in the
    // message.
    for (const QString& key : bag.keys())
        QVERIFY2(bag.isChanged(key), qPrintable(key));

    // The stored bag read into a new control gives the designed values back, and storing
    // them again gives the same bag.
    Probe loaded = make(&host);
    loaded.read(bag);
    QCOMPARE(loaded.values(), designed.values());
    // Guards the check above: if assign() or the loading had no effect, both sides could agree
    // simply by showing the defaults.
    QVERIFY(loaded.values() != defaults);
    // A separate bag without change marks, so only the stored keys and values are compared.
    clsPropertyBag again;
    loaded.write(again);
    QCOMPARE(again.values(), bag.values());
}

QTEST_MAIN(tst_ControlProperties)
#include "tst_controlproperties.moc"
