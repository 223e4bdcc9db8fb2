/*
 * Runs template export and import against a stock catalogue built anew for each test, and checks
 * the returned lists, the files on disk and the database rows. No dialog opens: init() installs
 * two scripted answerers, one for the multi-choice replace box and one for plain message boxes,
 * and cleanup() removes them. A test queues its replies first, then starts the run, then compares
 * which questions were recorded with what was written. Files live in a temporary folder owned by
 * each test.
 */
#include "StockCatalogue.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "document/clsTemplateInfo.h"
#include "print/clsTemplateDBManager.h"
#include "print/modTemplateTransfer.h"

#include <QFile>
#include <QtTest>

namespace {
// Answers the replace box from a list and the plain Yes/No question from another; keeps what was asked.
class ScriptedAnswers : public infLaunchers
{
public:
    // Consumed from the front. As the tests use them, 0 is yes, 1 yes to all, 2 no, 3 no to all
    // and 4 cancel.
    QList<int> replies;
    QStringList asked;
    int showReplaceFilesDialog(const QString& message, const QString&, const QString&) override
    {
        asked << message;
        // An exhausted list answers cancel, so a question the test did not expect ends the run
        // instead of overwriting something.
        return replies.isEmpty() ? 4 : replies.takeFirst();
    }
};

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Has to return void, because a failing QVERIFY leaves the function with a bare return.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Export and import runs of template files with their replace answers, in a temporary folder.
class tst_TemplateTransfer : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, so the temporary user
    // folders are in place before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so replies,
    // prompts and database changes never carry over from one row to the next.
    void init()
    {
        m_catalogue = std::make_unique<StockCatalogue>();
        QVERIFY(m_catalogue->build());
        m_answers = std::make_shared<ScriptedAnswers>();
        modDialogs::setLaunchers(m_answers);
        m_prompts.clear();
        m_plainReplies.clear();
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString&) {
            m_prompts << prompt;
            // The low three bits hold the button set; masking drops icon and default-button flags.
            // In VB numbering a Yes/No box with a question icon is 4 + 32 = 36, and 36 & 7 is 4
            // again.
            if ((buttons & 7) == modCLShare::vbYesNo)
                return m_plainReplies.isEmpty() ? int(modCLShare::vbNo) : m_plainReplies.takeFirst();
            return int(modCLShare::vbOK);
        });
    }

    void cleanup()
    {
        // The answerer captures this test object, so it must not stay installed after the test.
        modCLShare::setMessageAnswerer({});
        modDialogs::setLaunchers(nullptr);
    }

    void fileNames()
    {
        QCOMPARE(modTemplateTransfer::toFileName(QStringLiteral("Shipping 4/6")), QStringLiteral("Shipping 4_6"));
        QCOMPARE(modTemplateTransfer::removeInvalidCharacters(QStringLiteral("label:one")), QStringLiteral("labelone"));
        // The extension is appended after a foreign one, and a trailing slash on the folder is not
        // doubled. The next check shows that an existing .WKM counts in any case and is kept as it
        // is.
        QVERIFY(modTemplateTransfer::getDestinationPath(QStringLiteral("/t/"), QStringLiteral("Stock.x")).endsWith(QStringLiteral("/t/Stock.x.wkm")));
        QVERIFY(modTemplateTransfer::getDestinationPath(QStringLiteral("/t"), QStringLiteral("Stock.WKM")).endsWith(QStringLiteral("/t/Stock.WKM")));
        for (const char* bad : {"", "  ", ".", "..", "a/b", "a\\b", "x:y"})
            QVERIFY2(!modTemplateTransfer::isValidFileName(QString::fromLatin1(bad)), bad);
        // Two dots are refused only as the whole name, not inside a longer one.
        QVERIFY(modTemplateTransfer::isValidFileName(QStringLiteral("Stock..wkm")));
    }

    void exportAnswers_data()
    {
        QTest::addColumn<QList<int>>("replies");
        QTest::addColumn<QList<int>>("plainReplies");
        QTest::addColumn<int>("questions");
        // A declined replacement still lets the third product through, since its file does not
        // exist yet; only cancel leaves it unwritten.
        QTest::addColumn<QList<bool>>("replaced"); // first two: replaced; third: written
        QTest::newRow("yes to all") << QList<int>{1} << QList<int>{} << 1 << QList<bool>{true, true, true};
        QTest::newRow("no to all") << QList<int>{3} << QList<int>{} << 1 << QList<bool>{false, false, true};
        QTest::newRow("yes, then no") << QList<int>{0, 2} << QList<int>{} << 2 << QList<bool>{true, false, true};
        QTest::newRow("cancel") << QList<int>{4} << QList<int>{} << 1 << QList<bool>{false, false, false};
    }

    // Three products into a folder that holds the first two files already.
    void exportAnswers()
    {
        QFETCH(QList<int>, replies);
        QFETCH(QList<int>, plainReplies);
        QFETCH(int, questions);
        QFETCH(QList<bool>, replaced);
        QTemporaryDir folder;
        const QStringList names{QStringLiteral("CR80 - Credit Card Size"), QStringLiteral("CR79 - 3.303 x 2.051 in."),
                                QStringLiteral("CR90 - 3.63 x 2.37 in.")};
        QStringList paths;
        for (const QString& n : names)
            paths << modTemplateTransfer::getDestinationPath(folder.path(), modTemplateTransfer::toFileName(n));
        // Just the first two paths conflict. The last product has none, so the plain Yes/No
        // question is not reached here.
        writeBytes(paths.at(0), "old");
        writeBytes(paths.at(1), "old");
        m_answers->replies = replies;
        m_plainReplies = plainReplies;
        clsTemplateDBManager templates(m_catalogue->db);
        const auto result = modTemplateTransfer::exportProducts(templates, names, paths);
        QCOMPARE(m_answers->asked.size(), questions);
        // The message shows the base name in capitals but leaves the extension in lower case.
        QVERIFY(m_answers->asked.first().contains(QStringLiteral("CR80 - CREDIT CARD SIZE.wkm")));
        for (int i = 0; i < 3; ++i) {
            clsTemplateInfo back;
            // The bytes "old" cannot pass as a template with the expected name, so a true value
            // proves the product was really written. After cancel the third file is missing and
            // reads as false too.
            QCOMPARE(back.readFromFile(paths.at(i)) && back.getProductName() == names.at(i), replaced.at(i));
        }
        // Declined and cancelled products do not count as failures.
        QVERIFY(result.failed.isEmpty());
    }

    // The last product's conflict is a plain Yes/No question; a name leaving the folder is refused.
    void exportLastConflictAndUnsafeNames()
    {
        QTemporaryDir folder;
        const QString path = modTemplateTransfer::getDestinationPath(folder.path(), QStringLiteral("card"));
        writeBytes(path, "old");
        clsTemplateDBManager templates(m_catalogue->db);
        m_plainReplies = {modCLShare::vbNo};
        modTemplateTransfer::exportProducts(templates, {QStringLiteral("CR80 - Credit Card Size")}, {path});
        // With a single product the first conflict is also the last, so the replace box stays
        // unused and the question arrives in m_prompts.
        QVERIFY(m_answers->asked.isEmpty());
        QCOMPARE(contents(path), QByteArray("old"));
        QCOMPARE(m_prompts.size(), 1);

        // The count below must cover this run alone.
        m_prompts.clear();
        const auto result = modTemplateTransfer::exportProducts(
            templates, {QStringLiteral("CR80 - Credit Card Size"), QStringLiteral("10000288")},
            {folder.path() + QStringLiteral("/.."), folder.path() + QStringLiteral("/sub/../../x.wkm/..")});
        QCOMPARE(result.failed.size(), 2);
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY(m_prompts.first().contains(QStringLiteral("Error encountered while saving")));
    }

    // Import: a new product, one that replaces a standard product (and joins the custom category),
    // and files that are damaged, truncated, foreign or lie about their size.
    void importAnswersAndHostileFiles()
    {
        QTemporaryDir folder;
        clsTemplateDBManager templates(m_catalogue->db);
        auto fresh = templates.getLabelData(QStringLiteral("CR90 - 3.63 x 2.37 in."));
        fresh->setProductName(QStringLiteral("My Badge"));
        const QString mine = folder.filePath(QStringLiteral("mine.wkm"));
        QVERIFY(fresh->writeToFile(mine));
        auto standard = templates.getLabelData(QStringLiteral("CR80 - Credit Card Size"));
        // A changed width makes the imported copy distinguishable from the stock product when it
        // is read back.
        standard->setPageWidth(4000);
        const QString replacing = folder.filePath(QStringLiteral("cr80.wkm"));
        QVERIFY(standard->writeToFile(replacing));
        const QByteArray whole = contents(mine);
        const QString truncated = folder.filePath(QStringLiteral("truncated.wkm"));
        writeBytes(truncated, whole.left(whole.size() / 2));
        const QString lying = folder.filePath(QStringLiteral("lying.wkm"));
        QByteArray liar = whole;
        // Read as a little-endian signed 32-bit number, these bytes give 0x7FFFFFFF, or
        // 2147483647, far more than the file holds.
        liar[4] = char(0xFF), liar[5] = char(0xFF), liar[6] = char(0xFF), liar[7] = char(0x7F);
        writeBytes(lying, liar);
        const QString foreign = folder.filePath(QStringLiteral("foreign.wkm"));
        writeBytes(foreign, "just some text\r\n");
        const QString empty = folder.filePath(QStringLiteral("empty.wkm"));
        writeBytes(empty, "");

        // One reply is enough: only cr80.wkm meets an existing product, and unreadable files are
        // rejected without a question.
        m_answers->replies = {0};
        const auto result = modTemplateTransfer::importTemplateFiles(
            templates, {truncated, mine, replacing, lying, foreign, empty}, QStringLiteral("Custom Badges"));
        // Imported entries are the product names stored in the files, while invalid entries are
        // paths; both keep the input order.
        QCOMPARE(result.imported, (QStringList{"My Badge", "CR80 - Credit Card Size"}));
        QCOMPARE(result.invalid, (QStringList{truncated, lying, foreign, empty}));
        QCOMPARE(m_answers->asked.size(), 1);
        QVERIFY(m_answers->asked.first().contains(replacing.toUpper()));
        QCOMPARE(templates.getLabelData(QStringLiteral("CR80 - Credit Card Size"))->getPageWidth(), 4000.0);
        QCOMPARE(m_catalogue->query("SELECT group_concat(p.ProductName, ',') FROM CategoryProducts cp JOIN Products p ON p.ProductID = cp.ProductID "
                                    "JOIN Categories c ON c.CategoryID = cp.CategoryID WHERE c.CategoryName = 'Custom Badges' ORDER BY 1"),
                 QStringLiteral("CR80 - Credit Card Size,My Badge"));
        // Rejected files must not leave a product row with a blank name behind.
        QCOMPARE(m_catalogue->query("SELECT count(*) FROM Products WHERE trim(ProductName) = ''"), QStringLiteral("0"));

        // No to all keeps both; Cancel ends the run before the later files are read.
        m_answers->asked.clear();
        // Both products exist after the first import, so mine.wkm conflicts as well now. The
        // single 3 answers for cr80.wkm too, and foreign.wkm is still read and reported.
        m_answers->replies = {3};
        auto again = modTemplateTransfer::importTemplateFiles(templates, {mine, replacing, foreign}, QStringLiteral("Custom Badges"));
        QVERIFY(again.imported.isEmpty());
        QCOMPARE(again.invalid, QStringList{foreign});
        QCOMPARE(m_answers->asked.size(), 1);
        m_answers->replies = {4};
        again = modTemplateTransfer::importTemplateFiles(templates, {mine, foreign}, QStringLiteral("Custom Badges"));
        QVERIFY(again.cancelled);
        QVERIFY(again.invalid.isEmpty());
    }

private:
    std::unique_ptr<StockCatalogue> m_catalogue;
    // Shared with modDialogs, so a test can queue replies and read the questions on the object the
    // dialogs use.
    std::shared_ptr<ScriptedAnswers> m_answers;
    QStringList m_prompts;
    // Answers for Yes/No boxes, taken from the front; when empty, the answer is No.
    QList<int> m_plainReplies;
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// for the meta-object code to be built.
QTEST_MAIN(tst_TemplateTransfer)
#include "tst_templatetransfer.moc"
