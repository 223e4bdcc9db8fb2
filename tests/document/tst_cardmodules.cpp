/*
 * Exercises the stripe, chip and RFID objects without a dialog, checking the strings and answers
 * they produce. Pure functions are tested from tables of rows; saved forms are tested by writing
 * an object, reading the text into a fresh one and writing that again. Comparing two written texts
 * cannot show a value that both sides lose, so single getters are checked as well. Objects start
 * from their defaults, and several tests choose values that differ from those so that a skipped
 * read becomes visible.
 */
#include "common/CardModules.h"
#include "document/clsChipData.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/clsTrackData.h"
#include "document/modMagStripe.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/clsVFSerialNumber.h"
#include "render/clsDrawContext.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

// The encoded modules of a card document: track refinement, stripe commands per printer type,
// placeholder texts, the variable-field answers and the saved "IDModules" section.
class tst_CardModules : public QObject
{
    Q_OBJECT
private slots:
    void trackRefinement_data();
    void trackRefinement();
    void trackCommands_data();
    void trackCommands();
    void trackTextThatWouldBreakItsCommand_data();
    void trackTextThatWouldBreakItsCommand();
    void placeholderTexts();
    void newModulesAndTheirAnswers();
    void documentKeepsItsModules();
    void singleAndDoubleNestingReadTheSame();
    void olderTrackForm_data();
    void olderTrackForm();
    void regionsAndControlPoints();
};

void tst_CardModules::trackRefinement_data()
{
    // 0 is ISO and 1 is Custom.
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refined");
    const QString digits45 = QString(45, QLatin1Char('7'));
    // 40 characters with a letter in third place, which leaves 39 valid digits.
    QString withLetter = QString(40, QLatin1Char('1'));
    withLetter[2] = QLatin1Char('A');
    // Letters are raised to capitals before the character set is applied; the other way round, the
    // small ones would be lost.
    QTest::newRow("ISO 1 capitals") << 0 << 1 << "Doe/John" << "DOE/JOHN";
    QTest::newRow("ISO 1 drops outside the set") << 0 << 1 << "ab%c" << "ABC";
    // The start and end marks ; and ? go, while the separator = is part of the data and stays.
    QTest::newRow("ISO 2 sentinels dropped") << 0 << 2 << "1234;5678=90?" << "12345678=90";
    QTest::newRow("ISO 2 cut to 39") << 0 << 2 << digits45 << digits45.left(39);
    // The cut to 39 comes before the filter: 38 digits and the A remain, then the A goes, leaving
    // 38. Filtering first would have kept 39 digits.
    QTest::newRow("ISO 2 dropped letter makes no room") << 0 << 2 << withLetter << QString(38, QLatin1Char('1'));
    QTest::newRow("ISO 3 cut to 106") << 0 << 3 << QString(120, QLatin1Char('5')) << QString(106, QLatin1Char('5'));
    QTest::newRow("ISO 2 lower case dropped") << 0 << 2 << "12ab3" << "123";
    // Custom changes no case and keeps the characters that ISO reserves.
    QTest::newRow("Custom keeps printable") << 1 << 1 << "ab%c?~" << "ab%c?~";
    // Only printable ASCII passes, so the accented letter is dropped and not replaced by a plain
    // e.
    QTest::newRow("Custom drops tab, CR, accent") << 1 << 1 << QString::fromUtf8("a\tb\rcé") << "abc";
    QTest::newRow("Custom cut to 255") << 1 << 2 << QString(300, QLatin1Char('x')) << QString(255, QLatin1Char('x'));
    QTest::newRow("empty") << 0 << 1 << "" << "";
    // There is no character set for a fourth track, so nothing passes, not even digits.
    QTest::newRow("ISO track 4 has no set") << 0 << 4 << "123" << "";
}

void tst_CardModules::trackRefinement()
{
    QFETCH(int, standard);
    QFETCH(int, track);
    QFETCH(QString, value);
    QFETCH(QString, refined);
    QCOMPARE(modMagStripe::refineTrackData(value, standard, track), refined);
}

void tst_CardModules::trackCommands_data()
{
    QTest::addColumn<int>("printerType");
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("coercivity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    // Coercivity is 1 for high and 0 for low. Types 2 and 14 are the ones whose rows show it in
    // the command.
    QTest::newRow("0 track 1") << 0 << 1 << 1 << "JOHN^DOE" << "~1JOHN^DOE\r\n";
    QTest::newRow("10 as 0") << 10 << 1 << 1 << "JOHN^DOE" << "~1JOHN^DOE\r\n";
    // Track 1 opens with % and track 2 with ;, and both end in ?. This framing is added here,
    // since refinement takes such characters out of ISO data.
    QTest::newRow("1 track 1") << 1 << 1 << 1 << "AB" << "~1%AB?";
    QTest::newRow("1 track 2") << 1 << 2 << 1 << "12" << "~2;12?";
    QTest::newRow("3 as 1") << 3 << 2 << 0 << "12" << "~2;12?";
    QTest::newRow("2 low") << 2 << 3 << 0 << "123" << "~3,COEL,123";
    QTest::newRow("2 high") << 2 << 3 << 1 << "123" << "~3,COEH,123";
    // A coercivity that is neither 0 nor 1 leaves its field out altogether, so the text follows
    // the track number directly.
    QTest::newRow("2 other coercivity") << 2 << 1 << 7 << "9" << "~1,9";
    // Read "|255|" as a bar, track 2, the text 55 and a bar; the first 2 is not data.
    QTest::newRow("4 bars") << 4 << 2 << 1 << "55" << "|255|";
    QTest::newRow("5 as 4") << 5 << 3 << 1 << "55" << "|355|";
    QTest::newRow("11") << 11 << 2 << 1 << "555" << "~@1,2,0,555";
    QTest::newRow("12") << 12 << 3 << 1 << "77" << "~?377\r\n";
    QTest::newRow("13 as 12") << 13 << 3 << 0 << "77" << "~?377\r\n";
    QTest::newRow("14 high") << 14 << 2 << 1 << "4321" << "~SP:M:H:2:4321?";
    QTest::newRow("14 low") << 14 << 1 << 0 << "A" << "~SP:M:L:1:A?";
    QTest::newRow("16 track 1") << 16 << 1 << 1 << "A" << "~1%A?";
    QTest::newRow("16 track 3") << 16 << 3 << 1 << "9" << "~3;9?";
    // Without text there is no command at all, not an empty frame that could reach the printer.
    QTest::newRow("empty sends nothing") << 0 << 1 << 1 << "" << "";
    // Types without a stripe command, and a negative type, give an empty string even though the
    // text is valid.
    for (int type : {6, 7, 8, 9, 15, -1})
        QTest::newRow(qPrintable(QStringLiteral("type %1 has none").arg(type))) << type << 1 << 1 << "1" << "";
}

void tst_CardModules::trackCommands()
{
    QFETCH(int, printerType);
    QFETCH(int, track);
    QFETCH(int, coercivity);
    QFETCH(QString, text);
    QFETCH(QString, command);
    QCOMPARE(modMagStripe::buildTrackCommand(printerType, track, text, coercivity), command);
    // With its last argument true the prefix for track 3 ends in a plus sign, where the ordinary
    // command of this type has a semicolon.
    if (printerType == 16 && track == 3)
        QCOMPARE(modMagStripe::getTrackCommandPrefix(3, 16, coercivity, true), QStringLiteral("~3+"));
}

void tst_CardModules::trackTextThatWouldBreakItsCommand_data()
{
    QTest::addColumn<int>("printerType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    // Each refused character has a role in that type's own command. Type 1 ends its command with
    // ?, so "AB?C" would be cut after "AB".
    QTest::newRow("? on type 1") << 1 << "AB?C" << true;
    QTest::newRow("| on type 4") << 4 << "1|2" << true;
    // On types 2 and 13 a command starts with ~, so one inside the text could be taken for the
    // start of another.
    QTest::newRow("~ on type 2") << 2 << "a~b" << true;
    QTest::newRow("~ on type 13") << 13 << "~?4" << true;
    // Type 0 ends its command with a line end, so ? has no special role and passes.
    QTest::newRow("? on type 0 is data") << 0 << "AB?" << false;
    QTest::newRow("plain on type 14") << 14 << "1234" << false;
}

void tst_CardModules::trackTextThatWouldBreakItsCommand()
{
    QFETCH(int, printerType);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    const QString reason = modMagStripe::checkTrackText(printerType, 2, text);
    // An empty reason means that the text is accepted.
    QCOMPARE(!reason.isEmpty(), refused);
    if (refused)
        QVERIFY(reason.startsWith(QStringLiteral("Track 2 holds")));
}

void tst_CardModules::placeholderTexts()
{
    // Tracks 1 and 3 are enabled below and track 2 stays off, so its text "never" must not turn up
    // in the result.
    clsMagStripe stripe;
    stripe.getTrackData(1)->setTrackEnabled(true);
    stripe.getTrackData(3)->setTrackEnabled(true);
    const QString forty = QString(40, QLatin1Char('x'));
    // Disabled track 2 is left out; a long text is cut to 32 characters and "...".
    QCOMPARE(stripe.getDisplayText(forty, QStringLiteral("never"), QStringLiteral("<<ID>>")),
             QStringLiteral("Track 1 : ") + forty.left(32) + QStringLiteral("...\r\nTrack 3 : <<ID>>"));
    // 33 characters are cut to 32 plus dots, while exactly 32 stay whole; the dots are not counted
    // within the limit.
    QCOMPARE(clsIntegratedChip::getDisplayText(QString(33, QLatin1Char('c'))), QString(32, QLatin1Char('c')) + "...");
    QCOMPARE(clsIntegratedChip::getDisplayText(QString(32, QLatin1Char('c'))), QString(32, QLatin1Char('c')));
    // The RFID limit is 12: twelve letters pass unchanged and the thirteenth brings the dots.
    QCOMPARE(clsRFIDChip::getDisplayText(QStringLiteral("ABCDEFGHIJKL")), QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(clsRFIDChip::getDisplayText(QStringLiteral("ABCDEFGHIJKLM")), QStringLiteral("ABCDEFGHIJKL..."));
    // Spaces at the ends are removed, so the result is the ten letters alone.
    QCOMPARE(clsRFIDChip::getDisplayText(QStringLiteral("  ABCDEFGHIJ")), QStringLiteral("ABCDEFGHIJ"));

    // The band runs along the longer side of the card.
    stripe.placeOnCard(3375, 2125);
    QCOMPARE(QList<int>({stripe.getLeft(), stripe.getTop(), stripe.getWidth(), stripe.getHeight()}),
             QList<int>({0, 250, 3375, 500}));
    stripe.placeOnCard(2125, 3375);
    QCOMPARE(QList<int>({stripe.getLeft(), stripe.getTop(), stripe.getWidth(), stripe.getHeight()}),
             QList<int>({250, 0, 500, 3375}));
}

void tst_CardModules::newModulesAndTheirAnswers()
{
    clsIDModules modules;
    const auto stripe = modules.getMagStripe();
    const auto chip = modules.getIntegratedChip();
    const auto rfid = modules.getRFIDChip();
    QCOMPARE(stripe->getCoercivity(), 1);
    QVERIFY(!stripe->isAnyTrackEnabled());
    // Tracks run from 1 to 3; a number outside that gives null, so callers with an unchecked
    // number must test the result.
    QVERIFY(!stripe->getTrackData(0) && !stripe->getTrackData(4));
    QCOMPARE(chip->getBoundingBox().getWidth(), 500);
    const clsBoundingBox rfidBox = rfid->getBoundingBox();
    QCOMPARE(QList<int>({rfidBox.getX(), rfidBox.getY(), rfidBox.getWidth(), rfidBox.getHeight()}),
             QList<int>({500, 500, 300, 720}));
    QVERIFY(!modules.isSerialized() && !modules.isLinkedWithDB(nullptr) && !modules.containsAnyDBField());

    // Data of a module that is off never counts.
    auto serial = [](clsCompositeField& field) {
        // Gives a field a serial number under the name used in its text, so that it would count as
        // serialized if its module were on.
        field.setCompositeText(QStringLiteral("<<No>>"));
        clsVFSerialNumber number;
        field.getVFList()->addVariableField(QStringLiteral("No"), &number);
    };
    serial(*stripe->getTrackData(2)->getCompositeField());
    serial(*rfid->getRFIDData()->getCompositeField());
    // Track 2 and the RFID chip both hold a serial number now, but both are still off.
    QVERIFY(!modules.isSerialized());
    stripe->getTrackData(2)->setTrackEnabled(true);
    // Switching on one track is enough for the modules as a whole to answer yes.
    QVERIFY(modules.isSerialized());
    clsDrawContext context;
    QVERIFY(!modules.needsSerialUpdate(context));

    // A set encoded through the card encoder takes the whole record.
    chip->getChipData2()->setEncodeChip(true);
    // Set 2 holds no database field and no database is given, yet the answer is yes, because this
    // method encodes from the whole record.
    QVERIFY(chip->isLinkedWithDB(nullptr));
    // Being switched on is not enough for this method; it counts as configured once it has
    // settings.
    QVERIFY(!chip->isEncodingConfigured());
    chip->getChipData2()->setQuendelEncoderSettings(QStringLiteral("s"));
    QVERIFY(chip->isEncodingConfigured());

    // Property 10 needs every module to take it: set 1 of the chip is off.
    rfid->getRFIDData()->setRFIDEnabled(true);
    // The RFID chip and a track are on by now, so set 1 of the chip is what makes the common
    // answer no.
    QVERIFY(!modules.setProperty(10, 1));
    QVERIFY(!modules.setProperty(3, 1));
    QVERIFY(!modules.isPropertyEditable(10));
    QCOMPARE(modules.getProperty(10), QVariant(false));

    // The setters copy; the owned module stays.
    clsMagStripe other;
    other.setCoercivity(0);
    // Coercivity 0 differs from the default of 1, so the copy can be seen in the owned stripe.
    modules.setMagStripe(&other);
    modules.setMagStripe(nullptr);
    // The pointer taken at the start is still the owned stripe, and the null call changed nothing:
    // coercivity is still 0. Holders of such a pointer therefore see later changes.
    QCOMPARE(modules.getMagStripe().get(), stripe.get());
    QCOMPARE(stripe->getCoercivity(), 0);
}

void tst_CardModules::documentKeepsItsModules()
{
    clsDocument document;
    const auto modules = document.getIDModules();
    const auto stripe = modules->getMagStripe();
    stripe->setCoercivity(0);
    for (int t = 1; t <= 3; ++t) {
        const auto track = stripe->getTrackData(t);
        // Every track gets its own values, with densities 211, 212 and 213, so tracks swapped or
        // read twice would show.
        track->setTrackEnabled(t != 2);
        track->setBitsPerInch(210 + t);
        track->setEncodingStandard(t == 3 ? clsTrackData::esCustom : clsTrackData::esISO);
        CardModules::setText(*track->getCompositeField(), QStringLiteral("T%1 <<FirstName>>").arg(t));
    }
    const auto set1 = modules->getIntegratedChip()->getChipData();
    set1->setEncodeChip(true);
    set1->setEncodingMethod(clsChipData::emExternal);
    set1->setEncoder(QStringLiteral("/opt/enc/run"));
    set1->setChipType(clsChipData::ctContactless);
    CardModules::setText(*set1->getDataToEncode(), QStringLiteral("<<ID>>;x"));
    const auto set2 = modules->getIntegratedChip()->getChipData2();
    set2->setEncodeChip(true);
    set2->setEncodingMethod(7); // kept even though no method has that number
    set2->setQuendelEncoderSettings(QStringLiteral("<cfg a=\"1\"/>"));
    const auto rfid = modules->getRFIDChip()->getRFIDData();
    rfid->setRFIDEnabled(true);
    CardModules::setText(*rfid->getCompositeField(), QStringLiteral("EPC-<<ID>>"));

    clsDocument reopened;
    // Goes through the whole document, so the modules must also be found among everything else
    // that is saved there.
    QVERIFY(reopened.readObject(document.writeObject()));
    const auto back = reopened.getIDModules();
    // Compares the complete section first; the getters after it catch a value that writing drops
    // on both sides.
    QCOMPARE(back->writeObject(), modules->writeObject());
    QCOMPARE(back->getMagStripe()->getCoercivity(), 0);
    // Track 2 was off when saved and still comes back with its density of 212, so being off does
    // not mean being left out.
    QVERIFY(!back->getMagStripe()->getTrackData(2)->isTrackEnabled());
    QCOMPARE(back->getMagStripe()->getTrackData(2)->getBitsPerInch(), 212);
    QCOMPARE(back->getMagStripe()->getTrackData(3)->getEncodingStandard(), int(clsTrackData::esCustom));
    // The variable fields survive as well as the text: the placeholder is still known as a
    // database field after reading.
    QVERIFY(back->getMagStripe()->containsDBField(QStringLiteral("FirstName")));
    const auto chip = back->getIntegratedChip();
    QCOMPARE(chip->getChipData()->getEncoder(), QStringLiteral("/opt/enc/run"));
    QCOMPARE(chip->getChipData()->getChipType(), int(clsChipData::ctContactless));
    QCOMPARE(chip->getChipData()->getDataToEncode()->getCompositeText(), QStringLiteral("<<ID>>;x"));
    QCOMPARE(chip->getChipData2()->getEncodingMethod(), 7);
    QCOMPARE(chip->getChipData2()->getQuendelEncoderSettings(), QStringLiteral("<cfg a=\"1\"/>"));
    QVERIFY(back->isRFIDEnabled());
    QCOMPARE(back->getRFIDChip()->getRFIDData()->getCompositeField()->getCompositeText(), QStringLiteral("EPC-<<ID>>"));
    QVERIFY(back->containsDBField(QStringLiteral("ID")));

    // Nothing enabled still writes every module in full and reads back unchanged.
    clsIDModules off;
    clsIDModules offBack;
    QVERIFY(offBack.readObject(off.writeObject()));
    QCOMPARE(offBack.writeObject(), off.writeObject());
    // A track that is off is written in full too, so the block is there even in untouched modules.
    QVERIFY(off.writeObject().contains(QStringLiteral("<Track3Data>")));
}

void tst_CardModules::singleAndDoubleNestingReadTheSame()
{
    const auto& s = TaggedTextSerializer::instance();
    clsMagStripe stripe;
    // 0 instead of the default 1, so that a stripe block that is not recognised would leave a
    // visible difference.
    stripe.setCoercivity(0);
    stripe.getTrackData(2)->setTrackEnabled(true);
    CardModules::setText(*stripe.getTrackData(2)->getCompositeField(), QStringLiteral("<<ID>>"));
    clsRFIDChip rfid;
    rfid.getRFIDData()->setRFIDEnabled(true);
    rfid.getRFIDData()->getCompositeField()->setCompositeText(QStringLiteral("TAG"));

    // Double: the stripe's own block inside "MagStripe", the RFID items two "RFIDData" levels deep.
    const QString doubled = s.writeBlock(QStringLiteral("MagStripe"), stripe.writeObject())
                          + s.writeBlock(QStringLiteral("RFIDChip"), rfid.writeObject());
    // Single: the stripe's items straight inside "MagStripe", the RFID items one level deep.
    const QString single = stripe.writeObject()
                         + s.writeBlock(QStringLiteral("RFIDChip"), s.writeBlock(QStringLiteral("RFIDData"),
                                                                             s.readBlock(rfid.getRFIDData()->writeObject(),
                                                                                         QStringLiteral("RFIDData"))));
    // Both start from the same defaults, and neither text holds a block for the integrated chip,
    // so a difference can come only from the nesting.
    clsIDModules a;
    clsIDModules b;
    QVERIFY(a.readObject(doubled));
    QVERIFY(b.readObject(single));
    QCOMPARE(a.writeObject(), b.writeObject());
    // Equal texts would also result if neither form had been read; these values differ from the
    // defaults and rule that out.
    QCOMPARE(b.getMagStripe()->getCoercivity(), 0);
    QVERIFY(b.getMagStripe()->getTrackData(2)->isTrackEnabled());
    QVERIFY(b.isRFIDEnabled());
    QCOMPARE(b.getRFIDChip()->getRFIDData()->getCompositeField()->getCompositeText(), QStringLiteral("TAG"));
}

void tst_CardModules::olderTrackForm_data()
{
    QTest::addColumn<QString>("dataSource");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("columns");
    // Source 1 selects the database text, whose two placeholders must become two fields in the
    // order they appear.
    QTest::newRow("database text, one field per tag")
        << "1" << "<<ID>>=<<LastName>>" << QStringList{"ID", "LastName"};
    QTest::newRow("fixed text") << "0" << "1234=99" << QStringList{};
    // Here the source item is left out of the saved text altogether, not written as empty.
    QTest::newRow("no source item reads as fixed") << "" << "abc" << QStringList{};
}

// A track saved before the composite field existed holds its data in a "VariableData" block.
void tst_CardModules::olderTrackForm()
{
    QFETCH(QString, dataSource);
    QFETCH(QString, text);
    QFETCH(QStringList, columns);
    const auto& s = TaggedTextSerializer::instance();
    // Both items are written, only the one the source names is read.
    const QString data = s.writeString(QStringLiteral("DBText"), dataSource == QLatin1String("1") ? text : QStringLiteral("<<Other>>"))
                       + s.writeString(QStringLiteral("FixedInputData"), dataSource == QLatin1String("1") ? QStringLiteral("fixed") : text);
    QString old = s.writeValue(QStringLiteral("TrackEnabled"), 1) + s.writeValue(QStringLiteral("EncodingStandard"), 1)
                + s.writeBlock(QStringLiteral("VariableData"), data);
    if (!dataSource.isEmpty())
        old += s.writeValue(QStringLiteral("DataSource"), dataSource.toInt());

    clsTrackData track;
    // Leaves an older text in the track, which reading has to replace instead of adding to it.
    CardModules::setText(*track.getCompositeField(), QStringLiteral("<<Stale>>"));
    QVERIFY(track.readObject(s.writeBlock(QStringLiteral("TrackData"), old)));
    QVERIFY(track.isTrackEnabled());
    QCOMPARE(track.getEncodingStandard(), int(clsTrackData::esCustom));
    // The item that was not selected holds a decoy, "fixed" or "<<Other>>", so reading the wrong
    // one would show here.
    QCOMPARE(track.getCompositeField()->getCompositeText(), text);
    QStringList names;
    const auto list = track.getCompositeField()->getVFList();
    // Positions count from 1. The list is tested for null because a track with fixed text may have
    // no fields.
    for (int i = 1; list && i <= list->getNumberOfVariableFields(); ++i) {
        // The cast fails for another kind of field, so this also checks that each placeholder
        // became a database field.
        const auto field = std::dynamic_pointer_cast<clsVFDatabase>(list->getVariableFieldAtPosition(i));
        QVERIFY(field);
        names << field->getFieldName();
    }
    QCOMPARE(names, columns);
    // Saved again it takes the current form and reads back the same.
    clsTrackData again;
    QVERIFY(again.readObject(track.writeObject()));
    QCOMPARE(again.writeObject(), track.writeObject());
}

void tst_CardModules::regionsAndControlPoints()
{
    clsIDModules modules;
    modules.getMagStripe()->placeOnCard(3375, 2125);
    // A left edge of 500 and a width of 300 make 799 the last column inside the box, as the
    // expected rectangle has it; likewise 400 and 200 give 599.
    clsBoundingBox chipBox(500, 400, 300, 200);
    modules.getIntegratedChip()->setBoundingBox(&chipBox);
    // The RFID box keeps its default place.
    const QList<std::tuple<QString, QPainterPath, ControlPointsPtr, QRect>> cases = {
        {"stripe", modules.getMagStripe()->getWin32Region(), modules.getMagStripe()->getControlPoints(),
         QRect(QPoint(0, 250), QPoint(3374, 749))},
        {"chip", modules.getIntegratedChip()->getWin32Region(), modules.getIntegratedChip()->getControlPoints(),
         QRect(QPoint(500, 400), QPoint(799, 599))},
        {"rfid", modules.getRFIDChip()->getWin32Region(), modules.getRFIDChip()->getControlPoints(),
         QRect(QPoint(500, 500), QPoint(799, 1219))},
    };
    for (const auto& [name, path, points, box] : cases) {
        // The outline runs from the first corner to the inclusive last one, in document units.
        QCOMPARE(path.boundingRect(), QRectF(QPointF(box.left(), box.top()), QPointF(box.right(), box.bottom())));
        QVERIFY2(points && points->getNumberOfPoints() == 4, qPrintable(name));
        // Clockwise from the top left corner. QRect counts its right and bottom edges as inside,
        // so the corners are the inclusive ones used for the outline.
        const QList<QPoint> expected = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(QPoint(points->getPoint(i)->getX(), points->getPoint(i)->getY()), expected[i - 1]);
    }
}

// QPainterPath and the module classes are used here without a window, so the core application is
// enough.
QTEST_GUILESS_MAIN(tst_CardModules)
#include "tst_cardmodules.moc"
