/*
 * Checks how a rule decides whether a scanned identifier belongs to a group, how it is stored as
 * text and how it is copied. A table of rows feeds one test that sets the switch, the comparison
 * and the value on a fresh rule and asks it about an identifier. The other tests write a rule out,
 * read it back, feed it partial text and change a copy.
 */
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsOptionsPGAutoSelect.h"

#include <QtTest>

// A group's rule for claiming scanned identifiers, and its stored text.
class tst_AutoSelect : public QObject
{
    Q_OBJECT
private slots:
    void meetsAutoSelection_data();
    void meetsAutoSelection();
    void storedText();
    void copyIsIndependent();
};

void tst_AutoSelect::meetsAutoSelection_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("off accepts nothing") << false << int(cmContains) << "A" << "ABC123" << false;
    QTest::newRow("starts with, any case") << true << int(cmStartsWith) << "abc" << "ABC123" << true;
    QTest::newRow("ends with") << true << int(cmEndsWith) << "123" << "ABC123" << true;
    QTest::newRow("contains") << true << int(cmContains) << "C1" << "ABC123" << true;
    // The comparison ignores case for the negated methods too: ABC123 does start with abc, so the
    // negated rule refuses it.
    QTest::newRow("not starts with refuses") << true << int(cmNotStartsWith) << "abc" << "ABC123" << false;
    QTest::newRow("not contains accepts") << true << int(cmNotContains) << "xyz" << "ABC123" << true;
    QTest::newRow("not ends with") << true << int(cmNotEndsWith) << "12" << "ABC123" << true;
    QTest::newRow("shorter than the value") << true << int(cmStartsWith) << "abc" << "ab" << false;
    // A value of spaces counts as blank and refuses. Without that, a negated method would accept
    // nearly every identifier, since hardly any would contain it.
    QTest::newRow("blank value, negated too") << true << int(cmNotContains) << "   " << "ABC123" << false;
    QTest::newRow("blank identifier") << true << int(cmNotContains) << "x" << "   " << false;
    QTest::newRow("matches is equality") << true << int(cmMatches) << "abc123" << "ABC123" << true;
    QTest::newRow("matches is not contains") << true << int(cmMatches) << "abc" << "ABC123" << false;
    QTest::newRow("not matches") << true << int(cmNotMatches) << "abc" << "ABC123" << true;
    // If the number sign stood for a digit, K# would match k7 here. The rows down to the question
    // mark check that pattern characters are compared as plain text.
    QTest::newRow("number sign is literal") << true << int(cmStartsWith) << "K#" << "k7-1044" << false;
    QTest::newRow("number sign matches itself") << true << int(cmStartsWith) << "K#" << "k#7" << true;
    QTest::newRow("star is literal") << true << int(cmContains) << "*" << "ABC" << false;
    QTest::newRow("question mark is literal") << true << int(cmContains) << "1?3" << "X1A3Y" << false;
    // The value and the identifier are equal, yet the rule refuses, because a less-than comparison
    // is not one of the text matches this rule supports.
    QTest::newRow("other code refuses") << true << int(cmLessThan) << "a" << "a" << false;
}

void tst_AutoSelect::meetsAutoSelection()
{
    QFETCH(bool, on);
    QFETCH(int, method);
    QFETCH(QString, value);
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    clsOptionsPGAutoSelect rule;
    rule.setAutoSelect(on);
    rule.setCompareMethod(method);
    rule.setCompareValue(value);
    QCOMPARE(rule.meetsAutoSelection(id), accepted);
}

void tst_AutoSelect::storedText()
{
    clsOptionsPGAutoSelect rule;
    rule.setAutoSelect(true);
    rule.setCompareMethod(cmEndsWith);
    // The spaces at both ends must survive being stored, and the angle brackets must not be
    // mistaken for tags of the stored text.
    rule.setCompareValue(QStringLiteral(" V<1> "));
    clsOptionsPGAutoSelect back;
    // writeObject wraps the rule in its own tag while readObject expects the content, so the block
    // is unwrapped first.
    back.readObject(TaggedTextSerializer::instance().readBlock(rule.writeObject(), rule.getSaveTag()));
    QVERIFY(back.isSameAs(rule));

    // A text without "CompareMethod" keeps the method; one without "AutoSelect" switches it off.
    back.setCompareMethod(cmNotEndsWith);
    // This text holds only CompareValue. The two missing entries are treated differently: the
    // method stays as set just above, while the switch goes from on to off.
    back.readObject(TaggedTextSerializer::instance().writeString(QStringLiteral("CompareValue"), QStringLiteral("x")));
    QCOMPARE(back.getCompareMethod(), int(cmNotEndsWith));
    QVERIFY(!back.getAutoSelect());
    QCOMPARE(back.getCompareValue(), QStringLiteral("x"));

    // Empty text leaves everything.
    back.setAutoSelect(true);
    // Blank text is not read as a text with a missing switch, which would have turned the rule
    // off.
    back.readObject(QString());
    QVERIFY(back.getAutoSelect());
}

void tst_AutoSelect::copyIsIndependent()
{
    clsOptionsPGAutoSelect live;
    live.setAutoSelect(true);
    live.setCompareValue(QStringLiteral("V"));
    clsOptionsPGAutoSelect copy;
    copy.assignObject(&live);
    copy.setCompareValue(QStringLiteral("W"));
    QCOMPARE(live.getCompareValue(), QStringLiteral("V"));
    // Assigning from null leaves the copy as it was, so it still holds W.
    copy.assignObject(nullptr);
    QCOMPARE(copy.getCompareValue(), QStringLiteral("W"));
}

QTEST_GUILESS_MAIN(tst_AutoSelect)
#include "tst_autoselect.moc"
