/*
 * Checks how variable fields are turned into text and barcode pictures, how they are listed,
 * named, stored and read back, and how typed input is filtered. Most tests put fields into a
 * composite text and resolve it against a draw context built for a given label, where print mode
 * shows answers and design mode shows tags. Date and time tests fix the shared clock and the
 * default locale, which cleanup restores afterwards. The table-driven tests take their cases from
 * the matching _data function.
 */
#include "common/BarcodeDecoding.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/clsBarcodeProperties.h"
#include "objects/clsCompositeField.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFFillIn.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/clsVFTime.h"
#include "objects/clsVfBarcode.h"
#include "objects/modBarcodePictures.h"
#include "objects/modDateTemplate.h"
#include "objects/modInputFilter.h"
#include "objects/modVariableField.h"
#include "platform/Clock.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

#include <QtTest>

namespace {
// An empty line becomes a paragraph without a run, but its mark still carries the font, so the
// line counts in the text.
QString rtfLines(const QStringList& lines)
{
    QList<RtfCodec::Paragraph> paragraphs;
    for (const QString& line : lines) {
        RtfCodec::CharFormat f;
        f.fontName = QStringLiteral("Arial");
        f.pointSize = 10;
        RtfCodec::Paragraph p;
        if (!line.isEmpty())
            p.runs.append({line, f});
        p.markFormat = f;
        paragraphs.append(p);
    }
    return RtfCodec::write(paragraphs);
}

// Lets one expected string serve both kinds of result: plain text passes through, and RTF is
// reduced to its visible text by loading it into a rich text box.
QString textOf(const QString& text)
{
    if (!text.contains(QStringLiteral("{\\rtf1")))
        return text;
    RichTextBox box;
    box.setTextRTF(text);
    return box.getText();
}

// A draw context for printing (answers shown) at a label of a job without records.
struct PrintAt {
    // The context is a member, so it lives as long as the PrintAt object that a test hands to the
    // fields.
    clsDrawContext context;
    explicit PrintAt(int label, bool forPrint = true)
    {
        context.setDataSet(std::make_shared<clsDataSet>());
        context.setDrawMode(forPrint ? clsDrawContext::dmPrint : clsDrawContext::dmDesign);
        context.setRequestUserInput(forPrint);
        // The counter gets its range before the current label is chosen in it.
        context.getPrintContext().getLabelCounter().initialize(1, 100, 100);
        context.getPrintContext().getLabelCounter().setCurrent(label);
    }
};

// The field is passed by address but the list stores a copy, so callers may add local objects that
// go out of scope right after.
template <class T>
void addField(clsCompositeField& composite, const QString& name, const T& field)
{
    composite.getVFList()->addVariableField(name, &field);
}
} // namespace

// The variable fields of composite texts: resolution, date and time templates, fill-in due
// positions, the field list, persistence, new field names and the input filters.
class tst_VariableFields : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one. The
    // clock and the default locale are shared by the whole process, so a fixed value would
    // otherwise leak into the next test.
    void cleanup()
    {
        Clock::clearFixed();
        QLocale::setDefault(QLocale::c());
    }
    void resolution_data();
    void resolution();
    void dateTemplates_data();
    void dateTemplates();
    void dateAndTimeFields();
    void fillInDuePositions_data();
    void fillInDuePositions();
    void fieldList();
    void roundTripWithEveryKind();
    void olderTextFieldData();
    void newFieldNames();
    void filters_data();
    void filters();
    void barcodePictures();
};

void tst_VariableFields::resolution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<QString>("expected");
    const QString nl = QStringLiteral("\r\n");
    // Tag names match regardless of case, and a repeated tag is replaced at both places.
    QTest::newRow("a tag twice") << "<<Name>> and <<name>>" << false << "Ann and Ann";
    QTest::newRow("an unknown tag shows nothing") << "<<Name>>:<<Nobody>>." << false << "Ann:.";
    // Values are inserted in a single pass. Resolving the result again would let an answer pull in
    // other fields.
    QTest::newRow("a value holding a tag is not resolved again") << "[<<Tagged>>]" << false << "[<<Name>>]";
    QTest::newRow("special tags are kept") << "<<Name>>[[CR]][[FNC1]]" << false << "Ann[[CR]][[FNC1]]";
    // Dropping blank lines applies to rich text. In this plain text the line also holds an "a", so
    // it stays even with the option on.
    QTest::newRow("plain text keeps its blank line") << "a<<Empty>>\r\nb" << true << "a\r\nb";
    QTest::newRow("rich text drops the blank line") << rtfLines({"a", "<<Empty>>", "b"}) << true << "a" + nl + "b";
    QTest::newRow("rich text keeps it without the option") << rtfLines({"a", "<<Empty>>", "b"}) << false
                                                           << "a" + nl + nl + "b";
    // The last line becomes empty, but the break before it remains, so the text ends with a line
    // break.
    QTest::newRow("an empty tag on the last line") << rtfLines({"a", "<<Empty>>"}) << true << "a" + nl;
    // The value must be escaped when it goes into the RTF, or its braces and control words would
    // change the document instead of being printed.
    QTest::newRow("rich-text markup in a value stays text") << rtfLines({"<<Hostile>>"}) << false
                                                            << "{\\rtf1 \\b x} \\par {";
}

void tst_VariableFields::resolution()
{
    QFETCH(QString, text);
    QFETCH(bool, discard);
    QFETCH(QString, expected);
    clsCompositeField composite;
    // Adds a fill-in field that already has its answer, so resolving it needs no prompt.
    const auto fillIn = [&](const QString& name, const QString& answer) {
        clsVFFillIn field;
        field.setFieldName(name);
        field.setFilledInValue(answer);
        addField(composite, name, field);
    };
    fillIn(QStringLiteral("Name"), QStringLiteral("Ann"));
    fillIn(QStringLiteral("Tagged"), QStringLiteral("<<Name>>"));
    fillIn(QStringLiteral("Empty"), QString());
    fillIn(QStringLiteral("Hostile"), QStringLiteral("{\\rtf1 \\b x} \\par {"));
    // Setting the text drops the list entries whose tags it does not contain, so a row works only
    // with the fields it names.
    composite.setCompositeText(text);
    composite.setDiscardBlankLines(discard);
    PrintAt at(1);
    QCOMPARE(textOf(composite.getFieldValue(at.context)), expected);
}

void tst_VariableFields::dateTemplates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");
    // A Monday in a single-digit month and day, with an afternoon hour and single-digit minutes
    // and seconds, so that padding, the 12-hour clock and mixed-up parts show in the result.
    const QDateTime march9(QDate(2026, 3, 9), QTime(14, 5, 9));
    QTest::newRow("default date, US") << "en_US" << march9 << "M/D/YY" << "3/9/26";
    // The slash in a template stands for the locale's date separator, which is a point in German.
    QTest::newRow("default date, German separator") << "de_DE" << march9 << "M/D/YY" << "3.9.26";
    QTest::newRow("month name, US") << "en_US" << march9 << "MMMM DD, YYYY" << "March 09, 2026";
    QTest::newRow("month name, German") << "de_DE" << march9 << "DD. MMMM YYYY" << "09. März 2026";
    QTest::newRow("day names") << "en_US" << march9 << "DDD DDDD" << "Mon Monday";
    // A single Y is the day of the year: 31 + 28 + 9 = 68.
    QTest::newRow("day of the year, not the year") << "en_US" << march9 << "Y" << "68";
    // Weekdays count from Sunday as 1, so a Monday gives 2.
    QTest::newRow("weekday, week and quarter") << "en_US" << march9 << "W WW Q" << "2 11 1";
    // MM after the hours means minutes, so it gives 05 and not the month 03. With AMPM in the
    // template the hour 14 becomes 02.
    QTest::newRow("default time, US") << "en_US" << march9 << "HH:MM:SS AMPM" << "02:05:09 PM";
    QTest::newRow("24-hour clock") << "de_DE" << march9 << "HH:MM:SS" << "14:05:09";
    // Here nn stands for the minutes, and the designator follows the way it is written: lower case
    // for am/pm, one letter for A/P.
    QTest::newRow("written designators") << "en_US" << march9 << "h:nn am/pm A/P" << "2:05 pm P";
    // Quoted text and the letter after a backslash are copied as they are; only the D between them
    // is replaced by the day.
    QTest::newRow("quoted and escaped text") << "en_US" << march9 << "\"Day\" D \\Y" << "Day 9 Y";
    // This row has its own moment at midnight, for which the general form shows the date alone.
    QTest::newRow("no template: the general form") << "en_US" << QDateTime(QDate(2026, 3, 9), QTime(0, 0)) << ""
                                                  << "3/9/26";
}

void tst_VariableFields::dateTemplates()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    // The locale is passed in explicitly, so these rows do not depend on the default locale.
    QCOMPARE(modDateTemplate::format(moment, templateText, QLocale(locale)), expected);
}

void tst_VariableFields::dateAndTimeFields()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    PrintAt at(1);
    // Formula 1 adds the adjustment and formula 2 subtracts it. The clock is fixed first because
    // the field takes the current day from it.
    const auto dateAt = [&](const QDate& day, int formula, int adjustment, const QString& unit) {
        Clock::setFixed(QDateTime(day, QTime(9, 30)));
        clsVFDate field;
        field.setFormatString(QStringLiteral("YYYY-MM-DD"));
        field.setDateFormula(formula);
        field.setAdjustment(adjustment);
        field.setAdjustmentUnit(unit);
        return field.getFieldValue(at.context);
    };
    // Adding a month or a year stops at the last day of the target month: January 31 gives
    // February 28, or 29 in a leap year, and February 29 gives February 28 a year later.
    QCOMPARE(dateAt(QDate(2025, 1, 31), 1, 1, "m"), QStringLiteral("2025-02-28"));
    QCOMPARE(dateAt(QDate(2024, 1, 31), 1, 1, "m"), QStringLiteral("2024-02-29"));
    QCOMPARE(dateAt(QDate(2024, 2, 29), 1, 1, "yyyy"), QStringLiteral("2025-02-28"));
    // Going back 10 days from March 5 crosses the end of February: 5 days lead to February 28 and
    // 5 more to February 23.
    QCOMPARE(dateAt(QDate(2026, 3, 5), 2, 10, "d"), QStringLiteral("2026-02-23"));
    QCOMPARE(dateAt(QDate(2026, 3, 5), 1, 0, "d"), QStringLiteral("2026-03-05"));
    // Without a unit the adjustment is ignored and the day stays, while the unknown formula below
    // gives an empty text.
    QCOMPARE(dateAt(QDate(2026, 3, 5), 1, 3, QString()), QStringLiteral("2026-03-05"));
    QCOMPARE(dateAt(QDate(2026, 3, 5), -1, 3, "d"), QString());
    clsVFDate defaults;
    Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(9, 30)));
    QCOMPARE(defaults.getFieldValue(at.context), QStringLiteral("3/9/26"));
    defaults.setFormatString(QStringLiteral("MMMM DD, YYYY"));
    // The option puts the whole text in capitals, so the month comes out as MARCH.
    defaults.setCapitalizeWords(true);
    QCOMPARE(defaults.getFieldValue(at.context), QStringLiteral("MARCH 09, 2026"));
    // The text of a day is not kept past the day or the locale it was written for.
    Clock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    QCOMPARE(defaults.getFieldValue(at.context), QStringLiteral("MARCH 10, 2026"));
    // The same object is asked again on the same day, so the French month name appears only if the
    // change of locale is noticed.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    QCOMPARE(defaults.getFieldValue(at.context), QStringLiteral("MARS 10, 2026"));
    // The time checks below expect the US form, so the locale is put back.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    // The date is fixed as well as the time, so that a template with M/D shows whether an
    // adjustment crossed midnight.
    const auto timeAt = [&](const QTime& time, const QString& format, int formula, int adjustment, const QString& unit) {
        Clock::setFixed(QDateTime(QDate(2026, 3, 9), time));
        clsVFTime field;
        field.setFormatString(format);
        field.setTimeFormula(formula);
        field.setAdjustment(adjustment);
        field.setAdjustmentUnit(unit);
        return field.getFieldValue(at.context);
    };
    QCOMPARE(timeAt(QTime(14, 5, 9), QStringLiteral("HH:MM:SS AMPM"), 0, 0, "s"), QStringLiteral("02:05:09 PM"));
    // 23:30 plus 45 minutes passes midnight. The time wraps to 00:15, and the next check shows the
    // date moving on to March 10 with it.
    QCOMPARE(timeAt(QTime(23, 30), QStringLiteral("HH:MM"), 1, 45, "n"), QStringLiteral("00:15"));
    QCOMPARE(timeAt(QTime(23, 30), QStringLiteral("M/D HH:MM"), 1, 45, "n"), QStringLiteral("3/10 00:15"));
    // Subtracting 2 hours from 01:00 goes back past midnight to 23:00.
    QCOMPARE(timeAt(QTime(1, 0), QStringLiteral("HH:MM"), 2, 2, "h"), QStringLiteral("23:00"));
    QCOMPARE(timeAt(QTime(1, 0), QStringLiteral("M/D HH:MM"), 1, 1, "d"), QStringLiteral("3/10 01:00"));
    // An unknown unit leaves the time as it is, whereas the unknown formula below gives an empty
    // text.
    QCOMPARE(timeAt(QTime(1, 0), QStringLiteral("HH:MM"), 1, 1, "x"), QStringLiteral("01:00"));
    QCOMPARE(timeAt(QTime(1, 0), QStringLiteral("HH:MM"), -1, 1, "h"), QString());
}

void tst_VariableFields::fillInDuePositions_data()
{
    QTest::addColumn<int>("fillEvery");
    QTest::addColumn<int>("serializeOn");
    QTest::addColumn<QString>("due");
    QTest::newRow("every label") << 1 << 1 << "1 2 3 4 5 6 7";
    // The first label is due and then each third one after it: 1, 1 + 3 = 4, 4 + 3 = 7.
    QTest::newRow("every third label") << 3 << 1 << "1 4 7";
    QTest::newRow("every two labels") << 2 << 1 << "1 3 5 7";
    // Without database fields records and copies count labels.
    QTest::newRow("records without a database") << 2 << 0 << "1 3 5 7";
    QTest::newRow("copies without a database") << 3 << 2 << "1 4 7";
}

void tst_VariableFields::fillInDuePositions()
{
    QFETCH(int, fillEvery);
    QFETCH(int, serializeOn);
    QFETCH(QString, due);
    clsVFFillIn field;
    field.setFillEvery(fillEvery);
    field.setSerializeOn(serializeOn);
    QStringList labels;
    for (int label = 1; label <= 7; ++label) {
        // A new context is built for each label while the field stays the same, as it would during
        // a print job.
        PrintAt at(label);
        if (field.needsUpdate(at.context))
            labels << QString::number(label);
    }
    QCOMPARE(labels.join(u' '), due);
    // An interval of zero or less is stored as 1, so the field is then due at each label.
    field.setFillEvery(0);
    QCOMPARE(field.getFillEvery(), 1);
    field.setFillEvery(-4);
    QCOMPARE(field.getFillEvery(), 1);
}

void tst_VariableFields::fieldList()
{
    clsVFList list;
    clsVFDate date;
    clsVFFillIn first;
    first.setFieldName(QStringLiteral("Name"));
    clsVFFillIn second;
    QVERIFY(list.addVariableField(QStringLiteral("A"), &date));
    QVERIFY(list.addVariableField(QStringLiteral("B"), &first));
    QVERIFY(list.addVariableField(QStringLiteral("C"), &second));
    // Names are unique regardless of case, so "b" collides with "B". A null field is refused too,
    // and neither attempt changes the list.
    QVERIFY(!list.addVariableField(QStringLiteral("b"), &date));
    QVERIFY(!list.addVariableField(QStringLiteral("D"), nullptr));
    // The list keeps copies.
    date.setFormatString(QStringLiteral("changed"));
    QCOMPARE(std::dynamic_pointer_cast<clsVFDate>(list.getVariableFieldByName(QStringLiteral("a")))->getFormatString(),
             QStringLiteral("M/D/YY"));
    // Positions start at 1. With three fields, 0 and 4 are outside the list and give null.
    QVERIFY(!list.getVariableFieldAtPosition(0));
    QVERIFY(!list.getVariableFieldAtPosition(4));
    // The prompt gets the list's own fill-in fields.
    const auto prompts = list.getObjectsOfType(24);
    QCOMPARE(prompts->getNumberOfItems(), 2);
    // The items must be the very objects in the list and not copies, or answers given to the
    // prompt would not reach the fields. The first fill-in field is B, at position 2.
    QCOMPARE(prompts->getItem(1), list.getVariableFieldDescList()->getItemDescAtPosition(2)->getItem());
    // The numbers used here differ from those of createVariableField: 5 makes a fill-in field
    // there but finds nothing here, although the list holds two.
    QCOMPARE(list.getObjectsOfType(5)->getNumberOfItems(), 0);
    QVERIFY(list.isAutoGenerated());
    QVERIFY(!list.isSerialized());
    // Property 10 is locked while the list holds fields and can be edited when it is empty.
    QVERIFY(!list.isPropertyEditable(10));
    QVERIFY(clsVFList().isPropertyEditable(10));
    // Keeps only the entries that are named. The list's own order wins over the order of the
    // names, and the repeated C does no harm: A, C.
    QVERIFY(list.synchronize({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(list.getVariableFieldDescList()->getItemNames(), (QStringList{"A", "C"}));
    QVERIFY(list.synchronize({}));
    QCOMPARE(list.getNumberOfVariableFields(), 0);

    // A composite field loses the entries whose tags left its text, and copies are separate.
    clsCompositeField composite;
    addField(composite, QStringLiteral("Name"), first);
    addField(composite, QStringLiteral("Title"), second);
    // Title has no tag in this text, so setting the text removes its entry and leaves one field.
    composite.setCompositeText(QStringLiteral("Dear <<Name>>"));
    QCOMPARE(composite.getVFList()->getNumberOfVariableFields(), 1);
    clsCompositeField copy;
    copy.assignObject(composite);
    // The answer goes into the copy alone. The original still prints "?" for its unanswered field,
    // which shows that the two do not share field objects.
    std::dynamic_pointer_cast<clsVFFillIn>(copy.getVFList()->getVariableFieldByName(QStringLiteral("Name")))
        ->setFilledInValue(QStringLiteral("Copy"));
    PrintAt at(1);
    QCOMPARE(composite.getFieldValue(at.context), QStringLiteral("Dear ?"));
    QCOMPARE(copy.getFieldValue(at.context), QStringLiteral("Dear Copy"));
    // In a design view a fill-in field shows its tag.
    PrintAt design(1, false);
    QCOMPARE(composite.getFieldValue(design.context), QStringLiteral("Dear <<Name>>"));
    // A new fill-in field already has the name Enter@Print, so its tag can be shown before a name
    // is set.
    QCOMPARE(clsVFFillIn().getFieldValue(design.context), QStringLiteral("<<Enter@Print>>"));
}

// Stores one composite field holding database, serial number, date, time and fill-in entries,
// reads it into a new object and writes it again. Several values contain characters that also mark
// up the storage format or RTF, so they survive only if writing and reading treat them alike.
void tst_VariableFields::roundTripWithEveryKind()
{
    clsCompositeField composite;
    clsVFDatabase db;
    db.setFieldName(QStringLiteral("Last Name"));
    db.setIsCustomFormatting(true);
    db.getFormatting()->setDataEntryType(6);
    clsVFSerialNumber serial;
    // The angle brackets are part of the value and must not be taken for a tag.
    serial.setStart(QStringLiteral("A<1>"));
    serial.setPaddingOption(0);
    clsVFDate date;
    date.setFormatString(QStringLiteral("\"<<x>>\" DD/MM"));
    date.setDateFormula(2);
    clsVFTime time;
    time.setAdjustment(-5);
    clsVFFillIn fillIn;
    fillIn.setFieldName(QStringLiteral("Company"));
    // This answer holds what looks like the closing tag of its own entry, a line break and RTF
    // markup, all of which must come back unchanged.
    fillIn.setFilledInValue(QStringLiteral("</FilledInValue>\r\n{\\rtf1}"));
    fillIn.setFillEvery(2);
    addField(composite, QStringLiteral("DB Field"), db);
    addField(composite, QStringLiteral("Serial Number"), serial);
    addField(composite, QStringLiteral("Date"), date);
    addField(composite, QStringLiteral("Time"), time);
    addField(composite, QStringLiteral("Enter@Print"), fillIn);
    composite.setCompositeText(rtfLines({"<<DB Field>> <<Serial Number>>", "<<Date>> <<Time>> <<Enter@Print>>"}));
    composite.setDiscardBlankLines(true);
    const QString written = composite.writeObject();
    // The spelling of this tag is part of the stored form. Correcting it would change what is
    // written.
    QVERIFY(written.contains(QStringLiteral("<Descritpion>")));
    QVERIFY(written.contains(QStringLiteral("<TypeName>clsVFSerialNumber</TypeName>")));
    clsCompositeField read;
    QVERIFY(read.readObject(written));
    // Comparing the two written texts covers the whole content at once, including the order of the
    // fields and their defaults.
    QCOMPARE(read.writeObject(), written);
    QCOMPARE(read.getVFList()->getVariableFieldDescList()->getItemNames(),
             (QStringList{"DB Field", "Serial Number", "Date", "Time", "Enter@Print"}));
    // The cast gives null if the entry was rebuilt as another kind of field, so it also checks
    // that the stored type name was used.
    const auto readFillIn = std::dynamic_pointer_cast<clsVFFillIn>(read.getVFList()->getVariableFieldAtPosition(5));
    QVERIFY(readFillIn);
    QCOMPARE(readFillIn->getFilledInValue().toString(), fillIn.getFilledInValue().toString());
    QCOMPARE(readFillIn->getFillEvery(), 2);
    const auto readDb = std::dynamic_pointer_cast<clsVFDatabase>(read.getVFList()->getVariableFieldAtPosition(1));
    QVERIFY(readDb && readDb->getIsCustomFormatting());
    QCOMPARE(readDb->getFormatting()->getDataEntryType(), 6);
    // An empty flag leaves a new field's flag off.
    clsVFDatabase emptyFlag;
    QVERIFY(emptyFlag.readObject(QStringLiteral("<FieldName>A</FieldName><IsCustomFormatting></IsCustomFormatting>")));
    QVERIFY(!emptyFlag.getIsCustomFormatting());
    QCOMPARE(std::dynamic_pointer_cast<clsVFDate>(read.getVFList()->getVariableFieldAtPosition(3))->getFormatString(),
             date.getFormatString());
    // A block without its list reads as a text without fields.
    clsCompositeField bare;
    // The block is put together by hand with the text alone, so the reader meets no field list at
    // all.
    QVERIFY(bare.readObject(TaggedTextSerializer::instance().writeBlock(
        QStringLiteral("CompositeField"), TaggedTextSerializer::instance().writeString(QStringLiteral("CompositeText"), "<<a>>"))));
    QCOMPARE(bare.getCompositeText(), QStringLiteral("<<a>>"));
    // A tag in the text is not enough: without an entry in the list the text counts as having no
    // variable field.
    QVERIFY(!bare.containsVariableField());
}

void tst_VariableFields::olderTextFieldData()
{
    // A text field stored before composite fields: one database field per tag.
    const auto& s = TaggedTextSerializer::instance();
    clsTextField current;
    current.getTextProperties()->setTextRTF(rtfLines({"<<FirstName>> <<LastName>>", "<<FirstName>>"}));
    QString older = current.writeObject();
    // The older form is made by cutting the composite block out of current data. The block can
    // span several lines, so the dot has to match line breaks as well.
    older.remove(QRegularExpression(QStringLiteral("<CompositeField>.*</CompositeField>"),
                                    QRegularExpression::DotMatchesEverythingOption));
    clsTextField read;
    QVERIFY(read.readObject(older));
    const auto list = read.getCompositeField()->getVFList();
    // The fields are rebuilt from the tags in the text, in order of first appearance; the second
    // FirstName adds nothing.
    QCOMPARE(list->getVariableFieldDescList()->getItemNames(), (QStringList{"FirstName", "LastName"}));
    for (int i = 1; i <= 2; ++i) {
        const auto field = std::dynamic_pointer_cast<clsVFDatabase>(list->getVariableFieldAtPosition(i));
        QVERIFY(field);
        // The rebuilt database field uses the tag's name as its field name as well, so it refers
        // to the same column as the tag.
        QCOMPARE(field->getFieldName(), list->getVariableFieldDescList()->getItemDescAtPosition(i)->getName());
    }
    Q_UNUSED(s);
}

void tst_VariableFields::newFieldNames()
{
    // Catches the messages that the name check shows, so the test can compare them and does not
    // wait for a user.
    MessageCapture messages;
    clsItemDescList list;
    QCOMPARE(modVariableField::newVariableFieldDesc(&list, 1)->getName(), QStringLiteral("DB Field"));
    list.addItem(QStringLiteral("DB Field"), modVariableField::createVariableField(1).get());
    list.addItem(QStringLiteral("DB Field3"), modVariableField::createVariableField(1).get());
    const auto desc = modVariableField::newVariableFieldDesc(&list, 1);
    // The new number follows the highest one in use and does not fill the gap at 2: with "DB
    // Field" and "DB Field3" present it is 4.
    QCOMPARE(desc->getName(), QStringLiteral("DB Field4"));
    QVERIFY(std::dynamic_pointer_cast<clsVFDatabase>(desc->getItem()));
    QCOMPARE(modVariableField::newVariableFieldDesc(&list, 5)->getName(), QStringLiteral("Enter@Print"));
    // These numbers have no field class behind them, so the result is null and callers must check
    // for it.
    for (int type : {0, 6, 7, 8})
        QVERIFY(!modVariableField::createVariableField(type));
    QCOMPARE(modVariableField::getVariableFieldTypeCaption(6), QString());
    QVERIFY(!modVariableField::isNewVFNameValid(QStringLiteral("   "), &list));
    // The name is trimmed and compared regardless of case, so this one collides with "DB Field".
    // The message quotes the trimmed name.
    QVERIFY(!modVariableField::isNewVFNameValid(QStringLiteral("  db field "), &list));
    QVERIFY(modVariableField::isNewVFNameValid(QStringLiteral("Visitor"), &list));
    // Without a list the name is refused silently. The comparison below therefore expects only two
    // messages, one for the blank and one for the duplicate name.
    QVERIFY(!modVariableField::isNewVFNameValid(QStringLiteral("Visitor"), nullptr));
    QCOMPARE(messages.prompts, (QStringList{"Please enter a unique caption for this field.",
                                            "A field with caption 'db field' already exists."}));
}

void tst_VariableFields::filters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specialTags");
    QTest::addColumn<bool>("fieldTags");
    QTest::addColumn<QString>("expected");
    // One sample with both letter cases, digits, punctuation, a space, a tab, brackets and a
    // non-ASCII letter, so a row shows at once which characters a type lets through.
    const QString all = QStringLiteral("aZ09-().,$:/+% #\t<>[]é~");
    QTest::newRow("0 custom: no own set here") << 0 << all << false << false << all;
    QTest::newRow("1 digits") << 1 << "12a3" << false << false << "123";
    QTest::newRow("2 digits, dash, parentheses") << 2 << all << false << false << "09-()";
    QTest::newRow("3 digits, point, comma") << 3 << all << false << false << "09.,";
    QTest::newRow("4") << 4 << all << false << false << "09-().,";
    QTest::newRow("5 with dollar") << 5 << all << false << false << "09-().,$";
    // Type 6 converts capitals instead of dropping them and removes the digit; type 7 does the
    // same towards upper case.
    QTest::newRow("6 lower case") << 6 << "AbC1" << false << false << "abc";
    QTest::newRow("7 upper case") << 7 << "aBc1" << false << false << "ABC";
    QTest::newRow("8 letters") << 8 << all << false << false << "aZ";
    QTest::newRow("9 alphanumeric") << 9 << all << false << false << "aZ09";
    // Here "a" comes out as "A" because the text is upper-cased before unsuitable characters are
    // dropped; the space is part of this set.
    QTest::newRow("10 Code 39 keeps a space") << 10 << all << false << false << "AZ09-.$/+% ";
    QTest::newRow("11 printable ASCII") << 11 << all << false << false << "aZ09-().,$:/+% #<>[]~";
    QTest::newRow("12 GS1") << 12 << all << false << false << "aZ09-().,:/+%<>";
    QTest::newRow("13 digits, parentheses") << 13 << all << false << false << "09()";
    QTest::newRow("14 Codabar keeps both cases") << 14 << "aAe1" << false << false << "aA1";
    // Only some letters are start and stop characters in Codabar: "a" and "A" pass with their case
    // kept, and "e" is dropped.
    QTest::newRow("15 Australia Post") << 15 << all << false << false << "aZ09 #";
    QTest::newRow("16 Royal Mail upper-cases") << 16 << "ab12" << false << false << "AB12";
    QTest::newRow("17 digits and dash") << 17 << all << false << false << "09-";
    QTest::newRow("18 no filter") << 18 << all << false << false << all;
    QTest::newRow("99 no filter") << 99 << all << false << false << all;
    // The tag passes whole, with its letters and its space, although the type allows digits only.
    // Around it "ab" and "c" are removed.
    QTest::newRow("field tags kept whole") << 1 << "ab<<Name x>>12c" << false << true << "<<Name x>>12";
    QTest::newRow("field tags filtered when not allowed") << 1 << "ab<<Name x>>12c" << false << false << "12";
    // The letters around the tag are upper-cased and the tag itself is copied, although its
    // brackets are not in the set.
    QTest::newRow("special tags kept whole") << 10 << "a[[CR]]b" << true << false << "A[[CR]]B";
    // Without a closing marker the angle brackets are ordinary characters and are filtered like
    // the rest.
    QTest::newRow("an open marker alone is no tag") << 1 << "1<<2" << false << true << "12";
}

void tst_VariableFields::filters()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, specialTags);
    QFETCH(bool, fieldTags);
    QFETCH(QString, expected);
    QCOMPARE(modInputFilter::filterText(text, modInputFilter::getInputCharset(type), specialTags, fieldTags), expected);
}

void tst_VariableFields::barcodePictures()
{
    clsVfBarcode field;
    clsVFFillIn answer;
    answer.setFieldName(QStringLiteral("Code"));
    answer.setFilledInValue(QStringLiteral("A123"));
    // The field belongs to the composite text inside the wrapped barcode, so the outer object has
    // to ask that text whether a prompt is needed.
    field.getBarcode()->getCompositeField()->getVFList()->addVariableField(QStringLiteral("Code"), &answer);
    field.getBarcode()->getCompositeField()->setCompositeText(QStringLiteral("<<Code>>"));
    QVERIFY(field.requiresPrompting());
    QVERIFY(field.setProperty(10, 1));
    // Setting the property above is accepted, yet it cannot be edited while the barcode contains a
    // variable field.
    QVERIFY(!field.isPropertyEditable(10));
    PrintAt at(1);
    const QString first = field.getFieldValue(at.context);
    // The same field is drawn twice in the same context to show that each call writes a picture of
    // its own.
    const QString second = field.getFieldValue(at.context);
    QVERIFY2(first.startsWith(QStringLiteral("%%")) && first.endsWith(QStringLiteral("%%")), qPrintable(first));
    // The value is the file path between two pairs of percent signs, so two characters are cut at
    // the front and four are taken off the length.
    const QString path = first.mid(2, first.size() - 4);
    QVERIFY(first != second);
    QVERIFY(modBarcodePictures::isOwnPicture(path));
    QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("vud")));
    // The mask picks the rights of group and others that the picture folder must not grant; the
    // result has to be empty.
    QCOMPARE(QFileInfo(modBarcodePictures::getFolder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                                        | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QFile bmp(path);
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    // The first 30 bytes reach just past the two-byte colour depth at offset 28 of a bitmap file.
    // Its low byte must be 24.
    const QByteArray header = bmp.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(int(quint8(header.at(28))), 24);
    // A width above 1 tells a drawn symbol from the one-pixel picture made for empty data.
    QCOMPARE(QImage(path).width() > 1, true);
    // The picture is the wrapped barcode drawn for the record: it scans as the record's value.
    QCOMPARE(BarcodeDecoding::decodeFile(path).value(0), QStringLiteral("A123"));
    // At 90 degrees the picture stands upright: width and height exchanged.
    {
        clsVfBarcode turned;
        QVERIFY(turned.assignObject(field));
        turned.getBarcode()->getBarcodeProperties()->setAngle(90);
        const QString value = turned.getFieldValue(at.context);
        const QImage upright(value.mid(2, value.size() - 4));
        const QImage flat(path);
        // The flat picture is still on disk at this point, so its size can be compared with the
        // turned one before the file is removed further down.
        QCOMPARE(upright.size(), flat.size().transposed());
        QCOMPARE(BarcodeDecoding::decodeFile(value.mid(2, value.size() - 4)).value(0), QStringLiteral("A123"));
    }
    // A reset keeps the wrapped object and gives it the defaults.
    {
        clsVfBarcode reset;
        QVERIFY(reset.assignObject(field));
        const auto wrapped = reset.getBarcode();
        // The pointer taken before the reset must still be the wrapped object afterwards, so
        // holders of it see the emptied barcode and not a detached one.
        reset.setBarcode(nullptr);
        QCOMPARE(reset.getBarcode(), wrapped);
        QCOMPARE(wrapped->getStaticData(), QString());
        QVERIFY(!reset.requiresPrompting());
    }
    // Empty data: a white picture of one pixel.
    clsVf2dBarcode empty;
    const QString blank = empty.getFieldValue(at.context);
    QCOMPARE(QImage(blank.mid(2, blank.size() - 4)).size(), QSize(1, 1));
    // Only the folder's own files are taken or removed.
    QVERIFY(!modBarcodePictures::isOwnPicture(QStringLiteral("/etc/passwd")));
    // Removing a path outside the picture folder must return false. The picture made above is then
    // removed and must be gone from the disk.
    QVERIFY(!modBarcodePictures::removePicture(QStringLiteral("/etc/passwd")));
    QVERIFY(modBarcodePictures::removePicture(path));
    QVERIFY(!QFile::exists(path));
    // Persistence keeps the symbol's data and its fields.
    clsVfBarcode read;
    QVERIFY(read.readObject(field.writeObject()));
    QCOMPARE(read.writeObject(), field.writeObject());
    // The stored data is the text with its tag, not the answer that was filled in for printing.
    QCOMPARE(read.getBarcode()->getStaticData(), QStringLiteral("<<Code>>"));
    QVERIFY(read.requiresPrompting());
}

QTEST_MAIN(tst_VariableFields)
#include "tst_variablefields.moc"
