/*
 * Checks how agreement options are stored and reset, how record values enter the rich text, and
 * how a signed agreement reaches a file. Field values come from a callback that takes the field
 * name and returns an optional text; both the merge and the path building use it. Each test builds
 * its own objects, so the tests share no state and need no order.
 */
#include "objects/clsCompositeField.h"
#include "platform/RichTextBox.h"
#include "platform/RtfSignatureWriter.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/modAgreementFiles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The agreement options, the merge of record values into the agreement's rich text and the files
// of signed agreements.
class tst_Agreement : public QObject
{
    Q_OBJECT
private slots:
    void optionsRoundTrip();
    void olderRegistrationAgreementIsKept();
    void mergedValuesCannotInjectRtf();
    // Qt Test pairs this with the next slot by the "_data" suffix, so the two must be renamed
    // together.
    void pathsStayInTheirFolder_data();
    void pathsStayInTheirFolder();
    void signedAgreementFile();
};

void tst_Agreement::optionsRoundTrip()
{
    // The values set here differ from what a reset leaves, so a lost one can be noticed.
    clsOptionsNDA a;
    a.setShowNDA(true);
    a.setTitle(QStringLiteral("Visitor Terms"));
    a.setFilePathFormula(QStringLiteral("/srv/nda/<<ID>>"));
    a.setShowPrintButton(false);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1 I, <<First>>, agree.}"));
    a.setNDAText(&text);
    clsOptionsNDA b;
    b.readObject(a.writeObject());
    QCOMPARE(b.writeObject(), a.writeObject());
    QCOMPARE(b.getNDAText()->getCompositeText(), text.getCompositeText());

    // An empty text changes nothing; a missing key goes back to its default.
    b.readObject(QString());
    QVERIFY(!b.getShowPrintButton());
    // Just one key is present. The print button, switched off above, comes back on, and title and
    // text return to their defaults as well.
    b.readObject(QStringLiteral("<ShowNDA>1</ShowNDA>"));
    QVERIFY(b.getShowPrintButton());
    QCOMPARE(b.getTitle(), clsOptionsNDA::defaultTitle());
    QVERIFY(b.getNDAText()->getCompositeText().isEmpty());
    // Assigning null resets the object: the switch read as 1 a moment ago is off again.
    b.assignObject(nullptr);
    QVERIFY(!b.getShowNDA());
}

// A group saved before the registration agreement had its own block kept it as "DisplayNDA" and the
// text's first "CompositeField": read and saved again, the switch and the text stay.
void tst_Agreement::olderRegistrationAgreementIsKept()
{
    const auto& s = TaggedTextSerializer::instance();
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1 I, <<First>>, agree.}"));
    // Builds the older layout by hand, with the switch and the bare text directly in the options
    // block and no agreement block of its own.
    const QString older = s.writeBlock(QStringLiteral("OptionsPGTrack"),
                                       s.writeBoolean(QStringLiteral("EnableTodaysList"), true) + QStringLiteral("\r\n")
                                           + s.writeBoolean(QStringLiteral("DisplayNDA"), true) + QStringLiteral("\r\n")
                                           + text.writeObject());
    clsOptionsPGTrack read;
    read.readObject(older);
    // The second pass reads what the first one wrote, so the converted agreement must survive
    // saving and not only the first reading.
    clsOptionsPGTrack again;
    again.readObject(read.writeObject());
    clsOptionsNDA agreement;
    agreement.readObject(again.getKeptText(QStringLiteral("RegistrationNDAOptions")));
    QVERIFY(agreement.getShowNDA());
    QCOMPARE(agreement.getNDAText()->getCompositeText(), text.getCompositeText());
    // The older layout built here has no title, so the default fills in.
    QCOMPARE(agreement.getTitle(), clsOptionsNDA::defaultTitle());
}

void tst_Agreement::mergedValuesCannotInjectRtf()
{
    // The value of First holds braces, a backslash command and a non-ASCII letter, which would
    // change the document if they were inserted unescaped.
    const QString merged = RtfSignatureWriter::mergeFields(
        QStringLiteral("{\\rtf1\\ansi Dear <<First>> <<Unknown>>}"), [](const QString& field) -> std::optional<QString> {
            if (field == QLatin1String("First"))
                return QStringLiteral("}{\\par\\b Zoë");
            // No value means an unknown field, and its placeholder stays in the text as written.
            return std::nullopt;
        });
    QCOMPARE(merged, QStringLiteral("{\\rtf1\\ansi Dear \\}\\{\\\\par\\\\b Zo{\\u235?} <<Unknown>>}"));
    RichTextBox box;
    box.setTextRTF(merged);
    // Reading the merged text back must show the value literally, with no new paragraph or bold
    // type.
    QCOMPARE(box.getText(), QStringLiteral("Dear }{\\par\\b Zoë <<Unknown>>"));
}

void tst_Agreement::pathsStayInTheirFolder_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/srv/nda/<<V>>.rtf" << "Abbott" << "/srv/nda/Abbott.rtf";
    // Dots and slashes within a value each turn into an underscore: the six characters of "../../"
    // give six, and the slash before "passwd" one more. The formula's own slashes and its ".rtf"
    // stay.
    QTest::newRow("climbing out") << "/srv/nda/<<V>>.rtf" << "../../etc/passwd" << "/srv/nda/______etc_passwd.rtf";
    QTest::newRow("absolute value") << "/srv/nda/<<V>>" << "/etc/passwd" << "/srv/nda/_etc_passwd";
    // An empty result means that no path could be built. It stands for a formula that isn't
    // absolute and, in the next row, for a path that ends at the folder.
    QTest::newRow("relative formula") << "nda/<<V>>" << "Abbott" << "";
    QTest::newRow("no file name") << "/srv/nda/<<V>>" << "" << "";
}

void tst_Agreement::pathsStayInTheirFolder()
{
    QFETCH(QString, formula);
    // QTEST compares the result with the current row's "path" column. The callback gives the same
    // value for whatever field is asked.
    QFETCH(QString, value);
    QTEST(modAgreementFiles::buildPathInFolder(formula, [&](const QString&) { return std::optional<QString>(value); }),
          "path");
}

void tst_Agreement::signedAgreementFile()
{
    QTemporaryDir dir;
    clsOptionsNDA options;
    options.setShowNDA(true);
    options.setSaveToFile(true);
    options.setFilePathFormula(dir.path() + QStringLiteral("/<<ID>>.RTF"));
    // The size returns in the file as picw40 and pich20, so the checks below must change with it.
    QImage signature(40, 20, QImage::Format_RGB32);
    signature.fill(Qt::black);
    QString written;
    QVERIFY(modAgreementFiles::saveSignedNDA(options, QStringLiteral("{\\rtf1\\ansi Agreed.}"),
                                             [](const QString&) { return std::optional<QString>(QStringLiteral("S1")); },
                                             signature, &written));
    // The comparison is exact: an upper-case extension still gets ".rtf".
    QCOMPARE(written, dir.path() + QStringLiteral("/S1.RTF.rtf"));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    // The closing brace is left out here because the signature picture goes between the text and
    // the brace that ends the document.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi Agreed."));
    QVERIFY(rtf.contains("{\\pict\\pngblip\\picw40\\pich20"));
    QVERIFY(rtf.endsWith("}"));
    // The user flags repeat the owner's rights for the current user and are masked out. What
    // remains must be exactly owner read and write, so any group or other right fails the test.
    QCOMPARE(QFile::permissions(written) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // With saving switched off the call succeeds without doing anything with its input: no text,
    // callback or picture is needed.
    options.setSaveToFile(false);
    QVERIFY(modAgreementFiles::saveSignedNDA(options, QString(), nullptr, QImage(), &written));
}

QTEST_GUILESS_MAIN(tst_Agreement)
#include "tst_agreement.moc"
