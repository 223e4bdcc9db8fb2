// Literals, qualified names, operands, criteria, criteria lists, filters, sorts and date
// constants: their shown text, their executed text with bound values, and their tagged text.
#include "common/FilterCriteria.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOParameterList.h"
#include "data/query/clsWDOSort.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/query/clsWDOSortCriteriaList.h"
#include "data/query/modDBConstants.h"
#include "data/query/modWDO.h"
#include "data/query/clsWDOQuantity.h"
#include "data/query/modWDOTableSources.h"
#include "base/modApp.h"
#include "platform/EditionFeatures.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"

#include <QLocale>
#include <QtTest>

namespace {
// The quotes are set by hand, so the expected texts can rely on square brackets whatever the kind.
// The kind still decides how dates and yes/no values are written, which is why a test can choose
// it.
clsWDOLiterals bracketLiterals(int kind = dskAccess)
{
    clsWDOLiterals l;
    l.setDBType(kind);
    l.setIdentifierPrefix(QStringLiteral("["));
    l.setIdentifierSuffix(QStringLiteral("]"));
    return l;
}

// Offers one column for each family of types that the rules treat differently: text, number,
// yes/no, date and binary. Names such as "Gone" are left out on purpose, so tests can use them as
// missing columns.
std::shared_ptr<clsWDOXColumnList> columns()
{
    auto list = std::make_shared<clsWDOXColumnList>();
    const QList<QPair<QString, int>> defs = {
        {QStringLiteral("Name"), Ado::adVarWChar}, {QStringLiteral("Age"), Ado::adInteger},
        {QStringLiteral("Active"), Ado::adBoolean}, {QStringLiteral("Born"), Ado::adDate},
        {QStringLiteral("Photo"), Ado::adLongVarBinary}};
    for (const auto& d : defs) {
        // A new object on each pass, so no setting of one column can leak into the next.
        clsWDOXColumn c;
        c.setColumnName(d.first);
        c.setColumnType(d.second);
        list->addColumn(&c);
    }
    return list;
}
} // namespace

// Checks the building blocks one at a time, without a session or a database. Most pieces are
// tested in two forms: the text shown to the user, with the values written in, and the executed
// text, with question marks and a separate list of values. Tests with a _data function run once
// per row.
class tst_querytext : public QObject
{
    Q_OBJECT

private slots:
    // Rows such as 5/1/2014 depend on this locale, which puts the month first.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A name is split at its dots and each part is quoted. In the doubled case "[Visitors]"
    // becomes an opening bracket, then "[Visitors", then "]]" for the bracket inside the name,
    // then the closing one, which makes three at the end.
    void qualifiedNames()
    {
        const clsWDOLiterals b = bracketLiterals();
        QCOMPARE(modWDOSQL::quoteQualifiedName(QStringLiteral("dbo.Visitors"), &b), QStringLiteral("[dbo].[Visitors]"));
        // A closing quote inside a name is doubled, so it cannot end the identifier early.
        QCOMPARE(modWDOSQL::quoteQualifiedName(QStringLiteral("[Visitors]"), &b), QStringLiteral("[[Visitors]]]"));
        QCOMPARE(modWDOSQL::quoteNameList({QStringLiteral("A"), QStringLiteral("B.C")}, &b),
                 QStringLiteral("[A], [B].[C]"));
        // Literals that were given no quote characters leave the name as it is.
        const clsWDOLiterals plain;
        QCOMPARE(modWDOSQL::quoteQualifiedName(QStringLiteral("dbo.Visitors"), &plain), QStringLiteral("dbo.Visitors"));
        // The table part is matched without regard to case, and only that part is replaced.
        QCOMPARE(modWDOSQL::renameTableInQualifiedName(QStringLiteral("Visits.Date"), QStringLiteral("visits"),
                                                       QStringLiteral("Calls")),
                 QStringLiteral("Calls.Date"));
        // A name without a table part cannot belong to the renamed table, so it stays.
        QCOMPARE(modWDOSQL::renameTableInQualifiedName(QStringLiteral("Date"), QStringLiteral("Visits"), QStringLiteral("C")),
                 QStringLiteral("Date"));
        // The column matches but the table does not, so nothing is renamed; the next check has
        // both matching.
        QCOMPARE(modWDOSQL::renameColumnInQualifiedName(QStringLiteral("Y.Date"), QStringLiteral("X"),
                                                        QStringLiteral("date"), QStringLiteral("When")),
                 QStringLiteral("Y.Date"));
        QCOMPARE(modWDOSQL::renameColumnInQualifiedName(QStringLiteral("X.Date"), QStringLiteral("X"),
                                                        QStringLiteral("date"), QStringLiteral("When")),
                 QStringLiteral("X.When"));
        QCOMPARE(modWDOSQL::getUnbracketedColumnName(QStringLiteral("[Visits].[Date]")), QStringLiteral("Date"));
        // A bracket that is not closed is not taken as a quote, and the name comes back unchanged.
        QCOMPARE(modWDOSQL::getUnbracketedColumnName(QStringLiteral("[Date")), QStringLiteral("[Date"));
    }

    // Each kind writes dates and the true value in its own way, -1, .T. or 1 here, so no text
    // built for one kind can be assumed to work with another.
    void literalsByKind_data()
    {
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<QString>("datePrefix");
        QTest::addColumn<QString>("trueLiteral");
        QTest::newRow("sample") << dskSampleDatabase << "#" << "-1";
        QTest::newRow("foxpro") << dskFoxPro << "{^" << ".T.";
        QTest::newRow("connection string") << dskConnectionString << "'" << "1";
    }
    void literalsByKind()
    {
        QFETCH(DataSourceKind, kind);
        QFETCH(QString, datePrefix);
        QFETCH(QString, trueLiteral);
        clsWDOLiterals l;
        l.setDBType(kind);
        QCOMPARE(l.getDateTimeIdentifierPrefix(), datePrefix);
        // Surrounding spaces and letter case do not matter.
        QCOMPARE(l.getBooleanDBValue(QStringLiteral(" TRUE ")), trueLiteral);
        // At this level only the word "true" counts; "yes" is taken as false. Criteria do accept
        // "Yes", as a row of criteriaForms shows.
        QVERIFY(l.getBooleanDBValue(QStringLiteral("yes")) != trueLiteral);
    }

    // One criterion: its shown text, its executed text and the values bound to it.
    void criteriaForms_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<CompareMethod>("method");
        QTest::addColumn<ValueType>("rhsType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("executed");
        QTest::addColumn<QVariantList>("bound");
        // Shown: the value in quotes with % added. Executed: both sides in lower case, so "Sm" is
        // bound as "sm%" and also finds "SMITH".
        QTest::newRow("starts with") << "Name" << cmStartsWith << vtText << "Sm" << " ([Name] like 'Sm%')"
                                     << " (lower([Name]) like ? escape '!')" << QVariantList{"sm%"};
        // The quote is doubled only in the shown text. The bound value keeps a single one, as it
        // never becomes part of the SQL.
        QTest::newRow("contains quote") << "Name" << cmContains << vtText << "O'Br" << " ([Name] like '%O''Br%')"
                                        << " (lower([Name]) like ? escape '!')" << QVariantList{"%o'br%"};
        // Wildcards typed by the user are taken literally: each %, _ and ! gets a ! in front, so
        // 5%_! becomes 5!%!_!!, and only the outer % signs act as wildcards.
        QTest::newRow("wildcards are literal") << "Name" << cmContains << vtText << "5%_!"
                                               << " ([Name] like '%5!%!_!!%')" << " (lower([Name]) like ? escape '!')"
                                               << QVariantList{"%5!%!_!!%"};
        // An exact match on text ignores case too, but needs no wildcards and therefore no escape
        // clause.
        QTest::newRow("matches") << "Name" << cmMatches << vtText << "Smith" << " ([Name] = 'Smith')"
                                 << " (lower([Name]) = ?)" << QVariantList{"smith"};
        QTest::newRow("number") << "Age" << cmGreaterThan << vtNumeric << "42" << " ([Age] > 42)" << " ([Age] > ?)"
                                << QVariantList{qlonglong(42)};
        // The compare method decides how the value is read. cmEqual expects a number, and as this
        // text is none, the executed condition becomes one that matches nothing, with no value
        // bound.
        QTest::newRow("not a number") << "Age" << cmEqual << vtText << "1 OR 1=1" << " ([Age] = 1 OR 1=1)"
                                      << " (1 = 0)" << QVariantList{};
        // A date is bound as a date and time at midnight, so the # signs of the shown text play no
        // part in the query.
        QTest::newRow("date") << "Born" << cmBefore << vtText << "2014-05-01" << " ([Born] < #2014-05-01#)"
                              << " ([Born] < ?)" << QVariantList{QDateTime(QDate(2014, 5, 1), QTime(0, 0))};
        // Read with the locale set in initTestCase: the 1st of May, not the 5th of January.
        QTest::newRow("regional date") << "Born" << cmNotBefore << vtText << "5/1/2014" << " ([Born] >= #5/1/2014#)"
                                       << " ([Born] >= ?)" << QVariantList{QDateTime(QDate(2014, 5, 1), QTime(0, 0))};
        // A single # is not a date. As with a bad number, the criterion then selects no record
        // instead of raising an error.
        QTest::newRow("not a date") << "Born" << cmOn << vtText << "#" << " ([Born] = ###)" << " (1 = 0)"
                                    << QVariantList{};
        // NULL is a keyword here, so it is neither quoted nor bound.
        QTest::newRow("is null") << "Name" << cmIs << vtText << "NULL" << " ([Name] is NULL)" << " ([Name] is NULL)"
                                 << QVariantList{};
        // The list is taken apart: each item gets its own question mark, numbers are bound as
        // numbers, and 'x' loses its quotes.
        QTest::newRow("in list") << "Age" << cmIn << vtText << "(1, 2, 'x')" << " ([Age] in (1, 2, ''x''))"
                                 << " ([Age] in (?, ?, ?))" << QVariantList{qlonglong(1), qlonglong(2), "x"};
        // The text is split at "and", and both limits are bound.
        QTest::newRow("between") << "Age" << cmBetween << vtText << "1 and 5" << " ([Age] between 1 and 5)"
                                 << " ([Age] between ? and ?)" << QVariantList{qlonglong(1), qlonglong(5)};
        // True is tested as "not 0", because the literal for true differs between kinds while 0
        // can stand for false. The operator is therefore reversed and false is bound.
        QTest::newRow("boolean true flips") << "Active" << cmBoolEqual << vtBoolean << "True" << " ([Active] <> 0)"
                                            << " ([Active] <> ?)" << QVariantList{false};
        QTest::newRow("boolean yes text flips") << "Active" << cmBoolEqual << vtText << "Yes" << " ([Active] <> 0)"
                                                << " ([Active] <> ?)" << QVariantList{false};
        // Asking for "not False" needs no reversal and ends in the same condition as asking for
        // True.
        QTest::newRow("boolean false") << "Active" << cmBoolNotEqual << vtBoolean << "False" << " ([Active] <> 0)"
                                       << " ([Active] <> ?)" << QVariantList{false};
        // A NUL character cannot be part of a stored name, so the executed condition matches
        // nothing; the shown text simply leaves the character out.
        QTest::newRow("nul in text") << "Name" << cmContains << vtText << QString(QStringLiteral("a") + QChar(0))
                                     << " ([Name] like '%a%')" << " (1 = 0)" << QVariantList{};
    }
    void criteriaForms()
    {
        QFETCH(QString, column);
        QFETCH(CompareMethod, method);
        QFETCH(ValueType, rhsType);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, executed);
        QFETCH(QVariantList, bound);
        const clsWDOFilterCriteria c = columnCriterion(column, method, rhsType, value);
        // The sample database kind is used because the expected texts write dates between # signs.
        const clsWDOLiterals l = bracketLiterals(dskSampleDatabase);
        QCOMPARE(c.getMatchCondition(&l, false), shown);
        // A new list for each row, so the values compared are those of this one criterion, in the
        // order of its question marks.
        clsWDOBoundValues binds;
        QCOMPARE(c.getMatchCondition(&l, false, &binds), executed);
        QCOMPARE(binds.values(), bound);
    }

    // A column operand with an adjustment: its shown text (a null text: not asserted) and its
    // executed text.
    void columnOperandAdjustment_data()
    {
        QTest::addColumn<QString>("adjustment");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("executed");
        // The minus sign becomes the operator and the rest follows it, so the text never contains
        // "+ -3".
        QTest::newRow("negative") << "-3" << "[Visits].[Date] - 3" << "[Visits].[Date] - 3";
        // The shown text keeps the plus sign as typed, after the operator; the executed text is
        // rebuilt from the number and has only one.
        QTest::newRow("positive as typed") << "+2" << "[Visits].[Date] + +2" << "[Visits].[Date] + 2";
        // Zero is still an adjustment and is written; only an empty text adds nothing.
        QTest::newRow("zero") << "0" << "[Visits].[Date] + 0" << "[Visits].[Date] + 0";
        QTest::newRow("none") << "" << "[Visits].[Date]" << "[Visits].[Date]";
        QTest::newRow("negative fraction") << "-2.5" << "[Visits].[Date] - 2.5" << "[Visits].[Date] - 2.5";
        // Seven digits must not turn into exponent notation such as 1.23457e+06.
        QTest::newRow("large") << "-1234567" << "[Visits].[Date] - 1234567" << "[Visits].[Date] - 1234567";
        // Only a number reaches the executed text.
        QTest::newRow("not only a number") << "2; drop table x" << QString() << "[Visits].[Date]";
    }
    void columnOperandAdjustment()
    {
        QFETCH(QString, adjustment);
        QFETCH(QString, shown);
        QFETCH(QString, executed);
        const clsWDOLiterals l = bracketLiterals();
        clsWDOColumnValue v;
        v.setValueType(vtColumn);
        v.setValue(QStringLiteral("Visits.Date"));
        v.setAdjustment(adjustment);
        // A null QString marks a row without an expected shown text; an empty string would be
        // compared.
        if (!shown.isNull())
            QCOMPARE(v.getSQLString(&l, cmEqual), shown);
        clsWDOBoundValues binds;
        // A value list is passed, yet the adjustment stays in the text, so it has to be checked as
        // a number before it is written.
        QCOMPARE(v.getSQLString(&l, cmEqual, &binds), executed);
    }

    // Of "(1=1) or (" only the two opening brackets are kept, and of ") x)" only the two closing
    // ones. Text placed in these fields therefore cannot bring a condition of its own into the
    // query.
    void parenthesesAcceptOnlyBrackets()
    {
        clsWDOFilterCriteria c;
        c.setBegParenthesis(QStringLiteral("(1=1) or ("));
        c.setEndParenthesis(QStringLiteral(") x)"));
        QCOMPARE(c.getBegParenthesis(), QStringLiteral("(("));
        QCOMPARE(c.getEndParenthesis(), QStringLiteral("))"));
    }

    void validity_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<CompareMethod>("method");
        QTest::addColumn<bool>("valid");
        QTest::newRow("equals on boolean") << "Active" << cmEqual << true;
        QTest::newRow("less on boolean") << "Active" << cmLessThan << false;
        QTest::newRow("is on binary") << "Photo" << cmIs << true;
        // This method is refused even on a text column, where contains is accepted.
        QTest::newRow("like never") << "Name" << cmLike << false;
        QTest::newRow("is empty on text") << "Name" << cmIsEmpty << true;
        QTest::newRow("case of name ignored") << "NAME" << cmContains << true;
        QTest::newRow("missing column") << "Gone" << cmContains << false;
    }
    // All rows use the same value "x", so the verdict depends on the column's type and the method
    // alone: equality on the yes/no column is valid although "x" is no yes/no value.
    void validity()
    {
        QFETCH(QString, column);
        QFETCH(CompareMethod, method);
        QFETCH(bool, valid);
        const auto cols = columns();
        QCOMPARE(columnCriterion(column, method, vtText, QStringLiteral("x")).isValidComparison(cols.get()), valid);
    }

    // Texts saved with the earlier tags, such as BegParanthesis, FieldName and FieldValue, must
    // still load. The result is compared with a criterion built in code, where 13 stands for
    // cmContains and 1 for loEnd.
    void olderCriteriaKeys()
    {
        const QString old = QStringLiteral(
            "<FilterCriteria>\r\n<BegParanthesis>((</BegParanthesis><FieldName>Name</FieldName>"
            "<CompareMethod>13</CompareMethod><FieldValue>Sm</FieldValue><EndParanthesis>))</EndParanthesis>"
            "<LogicalOperation>1</LogicalOperation>\r\n</FilterCriteria>");
        clsWDOFilterCriteria c;
        c.readObject(old);
        const clsWDOFilterCriteria expected = columnCriterion(QStringLiteral("Name"), cmContains, vtText,
                                                              QStringLiteral("Sm"), loEnd, QStringLiteral("(("),
                                                              QStringLiteral("))"));
        // The two criteria are put into lists because the comparison is made through the list's
        // isSameAs.
        clsWDOFilterCriteriaList a;
        clsWDOFilterCriteriaList b;
        a.addFilterCriteria(&c);
        b.addFilterCriteria(&expected);
        QVERIFY(a.isSameAs(&b));
        // A bare right-hand block, and an operand written before the value types were renumbered.
        clsWDOFilterCriteria bare;
        bare.readObject(QStringLiteral("<CompareMethod>2</CompareMethod><ColumnValue>\r\n<Value>7</Value>\r\n</ColumnValue>"));
        // The block names no value type, and the operand comes out as a column.
        QCOMPARE(bare.getRHSValue()->getValueType(), int(vtColumn));
        QCOMPARE(bare.getRHSValue()->getValue(), QStringLiteral("7"));
    }

    void listParenthesesAndRepair_data()
    {
        QTest::addColumn<QStringList>("parens"); // beg/end pairs of three criteria, the middle one on a gone column
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<LogicalOperation>("firstOperation");
        // The middle criterion opens two and closes one. The bracket left open moves to the start
        // of the next criterion, which had none and now has "(".
        QTest::newRow("open carried forward") << QStringList{"(", ")", "((", ")", "", "))"}
                                              << QStringList{"(", ")", "(", "))"} << loAnd;
        // The middle one opens one and closes three, so two closing brackets move back to the
        // first criterion: ")" becomes ")))". The operator of the removed criterion moves back
        // with them, which is why loOr is expected.
        QTest::newRow("close carried back") << QStringList{"((", ")", "(", ")))", "(", ")"}
                                            << QStringList{"((", ")))", "(", ")"} << loOr;
        // Brackets that balance vanish with their criterion, and the first operator stays.
        QTest::newRow("balanced middle") << QStringList{"(", ")", "(", ")", "(", ")"}
                                         << QStringList{"(", ")", "(", ")"} << loAnd;
    }
    // Builds three criteria, lets synchronize remove the one in the middle, and checks that
    // brackets and operators were passed to the neighbours.
    void listParenthesesAndRepair()
    {
        QFETCH(QStringList, parens);
        QFETCH(QStringList, after);
        QFETCH(LogicalOperation, firstOperation);
        clsWDOFilterCriteriaList list;
        const QStringList cols = {QStringLiteral("Name"), QStringLiteral("Gone"), QStringLiteral("Age")};
        for (int i = 0; i < 3; ++i) {
            // Age gets a method its number column accepts, so only the missing column gives a
            // reason to remove anything. Only the middle criterion has loOr, which makes it
            // visible where an operator came from.
            const clsWDOFilterCriteria c = columnCriterion(cols.at(i), i == 2 ? cmEqual : cmContains, vtText,
                                                           QStringLiteral("1"), i == 1 ? loOr : loAnd, parens.at(2 * i),
                                                           parens.at(2 * i + 1));
            list.addFilterCriteria(&c);
        }
        const auto cl = columns();
        list.synchronize(cl.get());
        QCOMPARE(list.getNumberOfFilterCriteria(), 2);
        // Criteria are counted from 1, and the removal has closed the gap: the former third is now
        // the second.
        QCOMPARE(list.getFilterCriteria(1)->getBegParenthesis(), after.at(0));
        QCOMPARE(list.getFilterCriteria(1)->getEndParenthesis(), after.at(1));
        QCOMPARE(list.getFilterCriteria(2)->getBegParenthesis(), after.at(2));
        QCOMPARE(list.getFilterCriteria(2)->getEndParenthesis(), after.at(3));
        QCOMPARE(list.getFilterCriteria(1)->getLogicalOperation(), int(firstOperation));
        // It was added with loAnd; synchronize turns the last operator into the end mark, as
        // nothing follows it.
        QCOMPARE(list.getFilterCriteria(2)->getLogicalOperation(), int(loEnd));
    }

    // The two criteria hold one closing and one opening bracket, so the totals agree but the order
    // is wrong. The check must therefore follow the running depth and not just compare counts.
    void listValidityMessages()
    {
        const auto cols = columns();
        clsWDOFilterCriteriaList list;
        const auto a = columnCriterion(QStringLiteral("Name"), cmContains, vtText, QStringLiteral("x"), loAnd, QString(),
                                       QStringLiteral(")"));
        const auto b = columnCriterion(QStringLiteral("Name"), cmContains, vtText, QStringLiteral("x"), loEnd,
                                       QStringLiteral("("), QString());
        list.addFilterCriteria(&a);
        list.addFilterCriteria(&b);
        QVERIFY(!list.isFilterCriteriaValid(cols.get()));
        QCOMPARE(list.readErrorMessage(), QStringLiteral("One or more of the parenthesis do not match."));
        // Reading the message also clears it, so a second read finds nothing.
        QVERIFY(list.readErrorMessage().isEmpty());
        list.clearCriteriaList();
        const auto gone = columnCriterion(QStringLiteral("Gone"), cmContains, vtText, QStringLiteral("x"));
        list.addFilterCriteria(&gone);
        QVERIFY(!list.isFilterCriteriaValid(cols.get()));
        // The message quotes the failing criterion in its shown form.
        QVERIFY(list.peekErrorMessage().contains(QStringLiteral(" ([Gone] like '%x%')")));
        // With no columns at all, no criterion can be valid.
        clsWDOXColumnList empty;
        QVERIFY(!list.isFilterCriteriaValid(&empty));
    }

    void filterRoundTripAndFallbacks()
    {
        clsWDOFilter f;
        f.setID(4);
        // Markup characters and quotes in a name must survive being written between tags.
        f.setName(QStringLiteral("Adults <&> \"quoted\""));
        f.setFilterOption(clsWDOFilter::foCriteriaList);
        // The option in use is the criteria list, but a custom text stored beside it is saved too
        // and must not get lost.
        f.setCustomSQLFilter(QStringLiteral("kept"));
        const auto c = columnCriterion(QStringLiteral("Age"), cmGreaterOrEqual, vtNumeric, QStringLiteral("18"));
        f.getFilterCriteriaList()->addFilterCriteria(&c);
        clsWDOFilter back;
        back.readObject(f.writeObject());
        QVERIFY(back.isSameAs(&f));
        QCOMPARE(back.getID(), 4);
        QCOMPARE(back.getName(), f.getName());

        clsWDOFilter custom;
        custom.readObject(QStringLiteral("<Filter>\r\n<FilterOption>2</FilterOption><CustomSQLFilter></CustomSQLFilter>\r\n</Filter>"));
        // The option asked for a custom condition, but its text is empty, so reading falls back to
        // no filter.
        QCOMPARE(custom.getFilterOption(), int(clsWDOFilter::foNone));

        // A custom condition nobody confirms is switched off; the text stays.
        custom.setFilterOption(clsWDOFilter::foCustomSQL);
        custom.setCustomSQLFilter(QStringLiteral("Age > 3"));
        const auto cols = columns();
        // Only the columns are given here, with no command that could try the condition.
        QVERIFY(custom.synchronize(cols.get()));
        QCOMPARE(custom.getFilterOption(), int(clsWDOFilter::foNone));
        QCOMPARE(custom.getCustomSQLFilter(), QStringLiteral("Age > 3"));
    }

    // Appending has three outcomes, depending on the filter it is called on: criteria are merged,
    // custom text is extended, and an empty filter takes over the other one.
    void appendFilters()
    {
        const clsWDOLiterals l = bracketLiterals();
        clsWDOFilter a;
        a.setFilterOption(clsWDOFilter::foCriteriaList);
        const auto ca = columnCriterion(QStringLiteral("Name"), cmContains, vtText, QStringLiteral("x"));
        a.getFilterCriteriaList()->addFilterCriteria(&ca);
        clsWDOFilter b;
        b.setFilterOption(clsWDOFilter::foCriteriaList);
        const auto cb = columnCriterion(QStringLiteral("Age"), cmEqual, vtNumeric, QStringLiteral("3"));
        b.getFilterCriteriaList()->addFilterCriteria(&cb);
        QVERIFY(a.appendFilter(&b, loAnd, &l));
        // Each side gets its own brackets, so an "or" within one cannot reach into the other.
        QCOMPARE(a.getMatchCondition(&l, false), QStringLiteral(" (([Name] like '%x%')) AND (([Age] = 3))"));

        clsWDOFilter custom;
        custom.setFilterOption(clsWDOFilter::foCustomSQL);
        custom.setCustomSQLFilter(QStringLiteral("A"));
        // False does not mean that nothing happened: the text below shows that the condition was
        // added. Only the merging of two criteria lists returns true here.
        QVERIFY(!custom.appendFilter(&b, loOr, &l));
        QCOMPARE(custom.getCustomSQLFilter(), QStringLiteral("(A) OR ( ([Age] = 3))"));

        clsWDOFilter none;
        b.setID(9);
        QVERIFY(!none.appendFilter(&b, loAnd, &l));
        // The whole filter was taken over, its ID included.
        QCOMPARE(none.getID(), 9);
    }

    void sorts()
    {
        const clsWDOLiterals l = bracketLiterals();
        clsWDOSort sort;
        sort.setSortOption(clsWDOSort::soCriteriaList);
        clsWDOSortCriteria first;
        first.setColumnName(QStringLiteral("People.LastName"));
        first.setSortOrder(sortDescending);
        first.setLogicalOperation(loAnd);
        clsWDOSortCriteria second;
        // No order is set, so it sorts ascending, as the text below shows.
        second.setColumnName(QStringLiteral("Age"));
        sort.getSortCriteriaList()->addSortCriteria(&first);
        sort.getSortCriteriaList()->addSortCriteria(&second);
        // In a sort the operator loAnd becomes a comma, and the qualified name is quoted part by
        // part.
        QCOMPARE(sort.getSortCondition(&l), QStringLiteral(" [People].[LastName] DESC, [Age] ASC"));

        clsWDOSort back;
        back.readObject(sort.writeObject());
        QVERIFY(back.isSameAs(&sort));

        // The lookup ignores case, the repetition test does not; boolean columns cannot sort.
        const auto cols = columns();
        clsWDOSortCriteriaList list;
        clsWDOSortCriteria n1;
        n1.setColumnName(QStringLiteral("NAME"));
        clsWDOSortCriteria n2;
        n2.setColumnName(QStringLiteral("name"));
        list.addSortCriteria(&n1);
        list.addSortCriteria(&n2);
        // "NAME" and "name" both find the column Name, and count as two different fields in the
        // repetition test.
        QVERIFY(list.isSortCriteriaValid(cols.get()));
        // The same spelling a second time is what makes the list invalid.
        list.addSortCriteria(&n1);
        QVERIFY(!list.isSortCriteriaValid(cols.get()));
        QVERIFY(list.readErrorMessage().startsWith(QStringLiteral("The same field \"NAME\"")));

        clsWDOSort onBoolean;
        onBoolean.setSortOption(clsWDOSort::soCriteriaList);
        clsWDOSortCriteria active;
        active.setColumnName(QStringLiteral("Active"));
        onBoolean.getSortCriteriaList()->addSortCriteria(&active);
        // The only sort column is refused and removed, and with the list empty the sort switches
        // itself off. The call still returns true.
        QVERIFY(onBoolean.synchronize(cols.get()));
        QCOMPARE(onBoolean.getSortOption(), int(clsWDOSort::soNone));
        QCOMPARE(onBoolean.getSortCriteriaList()->getNumberOfSortCriteria(), 0);

        clsWDOSort emptyCustom;
        emptyCustom.readObject(QStringLiteral("<SortOption>2</SortOption><CustomSQLSort></CustomSQLSort>"));
        // As with filters, a custom sort whose text is empty is read as no sort.
        QCOMPARE(emptyCustom.getSortOption(), int(clsWDOSort::soNone));
    }

    void dateConstants()
    {
        // Computed the same way as the constant should be, in the short format of the default
        // locale, so the test holds on any day.
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(modDBConstants::getReplacedDBConstantsText(QStringLiteral("[D] = #$DATE#")),
                 QStringLiteral("[D] = #") + today + u'#');
        // An unknown constant is left as typed, and a known one is found in any letter case.
        QCOMPARE(modDBConstants::getReplacedDBConstantsText(QStringLiteral("$X and $date")),
                 QStringLiteral("$X and ") + today);
        // A lone sign at the very end has no name after it and must not cause a read past the
        // text.
        QCOMPARE(modDBConstants::getReplacedDBConstantsText(QStringLiteral("$")), QStringLiteral("$"));
    }

    // B is in both the old and the new list, A only in the old and C only in the new one, which
    // covers the three outcomes of synchronize.
    void parameters()
    {
        clsWDOParameterList list;
        AdoParameter a;
        a.name = QStringLiteral("A");
        AdoParameter b;
        b.name = QStringLiteral("B");
        b.type = Ado::adInteger;
        QVERIFY(list.addParameter(&a));
        QVERIFY(list.addParameter(&b));
        AdoParameter dup;
        dup.name = QStringLiteral("b");
        // "b" clashes with "B", as parameter names are compared without regard to case.
        QVERIFY(!list.addParameter(&dup));
        list.setParameterValue(QStringLiteral("B"), 5);

        clsWDOParameterList fresh;
        AdoParameter c;
        c.name = QStringLiteral("C");
        c.type = Ado::adDate;
        fresh.addParameter(&b);
        fresh.addParameter(&c);
        // A is dropped, C is added, and B keeps the value 5 that was entered in this list; fresh
        // supplies the set of parameters, not their values.
        list.synchronize(&fresh);
        QCOMPARE(list.getNumberOfParameters(), 2);
        // Parameters are counted from 1, so B is now the first.
        QCOMPARE(list.getParameterAtIndex(1)->getValue().toInt(), 5);
        list.setDummyValues();
        // C is declared as a date and still receives this text, so the filler does not follow the
        // type.
        QCOMPARE(list.getParameterAtIndex(2)->getValue().toString(), QStringLiteral(";"));

        clsWDOParameterList back;
        back.readObject(list.writeObject());
        QCOMPARE(back.getNumberOfParameters(), 2);
        QCOMPARE(back.getParameterAtIndex(2)->getName(), QStringLiteral("C"));
    }

    void optionLimitsAndCategories()
    {
        QCOMPARE(modWDO::getValidCacheSize(0), 1);
        QCOMPARE(modWDO::getValidCacheSize(250), 100);
        // Zero gives the default of 15, not the lower limit. Other values are moved into the
        // range, so 5 becomes 10 and 1000 becomes 600.
        QCOMPARE(modWDO::getValidConnectionTimeout(0), 15);
        QCOMPARE(modWDO::getValidConnectionTimeout(5), 10);
        QCOMPARE(modWDO::getValidConnectionTimeout(1000), 600);
        QCOMPARE(modWDO::getValidCommandTimeout(0), 30);
        QList<int> boolean;
        QList<int> binary;
        // The loop goes one step past the last category to check that an unknown one matches
        // neither type.
        for (int category = ccatAscii; category <= ccatPicture + 1; ++category) {
            if (modWDO::doesColumnTypeMatchKind(Ado::adBoolean, 0, category))
                boolean.append(category);
            if (modWDO::doesColumnTypeMatchKind(Ado::adLongVarBinary, 0, category))
                binary.append(category);
        }
        // The matches are collected in the order of the enum, so the expected lists must follow
        // that order.
        QCOMPARE(boolean, (QList<int>{ccatFilter, ccatText, ccatPicture}));
        QCOMPARE(binary, (QList<int>{ccatBinary, ccatFilter, ccatPicture}));
        QVERIFY(modWDO::doesColumnTypeMatchKind(Ado::adDouble, 0, ccatMatch));
        // An unknown column type is refused even by a category that accepts both types tested
        // above.
        QVERIFY(!modWDO::doesColumnTypeMatchKind(999, 0, ccatFilter));

        clsWDOXColumn text;
        text.setColumnName(QStringLiteral("Name"));
        text.setColumnType(Ado::adVarWChar);
        // Not strict means "starts with" here, whereas the lookup by name and value pairs uses
        // "contains".
        QCOMPARE(modWDO::newFilterCriteriaForColumnValue(&text, QStringLiteral("Sm"), false)->getCompareMethod(),
                 int(cmStartsWith));
        QCOMPARE(modWDO::newFilterCriteriaForColumnValue(&text, QStringLiteral("Sm"), true)->getCompareMethod(),
                 int(cmMatches));
        // An empty value gives no criterion at all, so callers must expect a null pointer; the
        // binary column further down does the same.
        QVERIFY(!modWDO::newFilterCriteriaForColumnValue(&text, QString(), true));
        clsWDOXColumn photo;
        photo.setColumnName(QStringLiteral("Photo"));
        photo.setColumnType(Ado::adLongVarBinary);
        QVERIFY(!modWDO::newFilterCriteriaForColumnValue(&photo, QStringLiteral("x"), true));
    }

    // Which names the sample and company databases offer in the attendee edition.
    void tableSources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<DataSourceKind>("kind");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("visibleName");
        QTest::newRow("own sample") << "Attendee" << dskSampleDatabase << true << "Attendee";
        // When a sample table is hidden, the name offered in its place is the edition's own table.
        QTest::newRow("other edition's") << "Assets" << dskSampleDatabase << false << "Attendee";
        QTest::newRow("id card sample") << "IDCardAdvanced" << dskSampleDatabase << false << "Attendee";
        QTest::newRow("cardholders") << "Cardholders" << dskSampleDatabase << false << "Attendee";
        QTest::newRow("system table") << "accUser" << dskCompanyDatabase << false << "Attendee";
        // The system name is hidden only in the product's own databases; in a user's workbook it
        // is an ordinary sheet name.
        QTest::newRow("system table elsewhere") << "accUser" << dskExcel << true << "accUser";
        QTest::newRow("unlisted") << "Guests" << dskSampleDatabase << true << "Guests";
        // Unlike column names, these table names are matched with their exact case.
        QTest::newRow("lower case is unlisted") << "cardholders" << dskSampleDatabase << true << "cardholders";
        // A blank name is never visible, but for a text source there is no table to offer instead,
        // so it is returned as it came.
        QTest::newRow("blank") << "  " << dskText << false << "  ";
        QTest::newRow("empty on sample") << "" << dskSampleDatabase << false << "Attendee";
    }
    void tableSources()
    {
        QFETCH(QString, name);
        QFETCH(DataSourceKind, kind);
        QFETCH(bool, visible);
        QFETCH(QString, visibleName);
        // The answers depend on the edition, so it is set before either question is asked.
        modApp::getEditionFeatures()->initialize(pcRallyon);
        QCOMPARE(modWDOTableSources::isTableVisible(name, kind), visible);
        QCOMPARE(modWDOTableSources::getVisibleTableName(name, kind), visibleName);
    }

    // Each record has a number of labels to print, and getRecordIndex finds the record a given
    // label belongs to.
    void quantities()
    {
        clsWDOQuantity q;
        QCOMPARE(q.getTotalQuantity(), 0);
        // Without quantities every lookup still has an answer: label 1 belongs to record 1.
        QCOMPARE(q.getRecordIndex(1), 1);
        q.getQuantities() = {2, 0, 3};
        QCOMPARE(q.getTotalQuantity(), 5);
        QList<int> records;
        // With quantities 2, 0 and 3, labels 1 and 2 belong to record 1, record 2 is skipped, and
        // labels 3 to 5 belong to record 3. Label 6 is beyond the total of 5 and gives 4, one past
        // the last record.
        for (int label = 1; label <= 6; ++label)
            records.append(q.getRecordIndex(label));
        QCOMPARE(records, (QList<int>{1, 1, 3, 3, 3, 4}));
        QCOMPARE(q.getQuantityUpto(2), 2);
        // A position beyond the list gives the whole total and not an error; position 0, below,
        // gives 0.
        QCOMPARE(q.getQuantityUpto(9), 5);
        QCOMPARE(q.getQuantity(0), 0);

        clsWDOQuantity copy;
        copy.assignObject(&q);
        // The copy must have its own list, or emptying this one would change its total.
        q.getQuantities().clear();
        QCOMPARE(copy.getTotalQuantity(), 5);

        clsWDOQuantity old;
        // QuantityField is an older key: it is still read, but writing uses QuantityColumnName.
        old.readObject(QStringLiteral("<Quantity>\r\n<QuantityField>Visits.Copies</QuantityField><ApplyToPrinting>True</ApplyToPrinting>\r\n</Quantity>"));
        QCOMPARE(old.getQuantityColumn(), QStringLiteral("Visits.Copies"));
        QVERIFY(old.getApplyToPrinting());
        QVERIFY(old.writeObject().contains(QStringLiteral("<QuantityColumnName>Visits.Copies</QuantityColumnName>")));
        old.renameTable(QStringLiteral("visits"), QStringLiteral("Calls"));
        // Only the table part was renamed, although the old name was given in another letter case.
        QCOMPARE(old.getQuantityColumn(), QStringLiteral("Calls.Copies"));
    }

    void tableTypePrefixes()
    {
        const QString shown = modWDOTableSources::addTableTypePrefix(QStringLiteral("Cardholders"), tcatTables);
        QCOMPARE(shown, QStringLiteral("Table: Cardholders"));
        QCOMPARE(modWDOTableSources::removeTableTypePrefix(shown, tcatTables), QStringLiteral("Cardholders"));
        // The prefix is cut off by its length, without checking that it is there: 13 characters go
        // and "def" is left. Only names that really carry the prefix of this category may be
        // passed.
        QCOMPARE(modWDOTableSources::removeTableTypePrefix(QStringLiteral("0123456789abcdef"), tcatCustomJoins),
                 QStringLiteral("def"));
        QCOMPARE(modWDOTableSources::getTableTypeCategories().size(), 4);
    }
};

QTEST_GUILESS_MAIN(tst_querytext)
#include "tst_querytext.moc"
