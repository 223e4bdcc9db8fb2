#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Answers the save dialogs with the given names in turn; empty for cancel.
class SaveAnswers : public infLaunchers
{
public:
    QStringList names;
    QImage captured;
    QImage showCaptureImageDialog(const QString&, bool) override { return captured; }
    QString browseForSaveFile(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return names.isEmpty() ? QString() : names.takeFirst();
    }
    bool showSaveDialog(SaveDialogRequest& request) override
    {
        if (names.isEmpty())
            return false;
        request.fileName = names.takeFirst();
        request.filterIndex = 3;
        return true;
    }
};
}

class tst_Exports : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        m_answers = std::make_shared<SaveAnswers>();
        modDialogs::setLaunchers(m_answers);
    }
    void cleanup() { modDialogs::setLaunchers(nullptr); }
    void exportDesignWritesAWholeCopy();
    void failedExportKeepsWhatWasThere();
    void saveImageAsReportsAFailedWrite();
    void capturedImageGoesToAFile_data();
    void capturedImageGoesToAFile();

private:
    std::shared_ptr<SaveAnswers> m_answers;
};

void tst_Exports::exportDesignWritesAWholeCopy()
{
    MessageCapture messages;
    QTemporaryDir dir;
    clsDocument document;
    document.getPageSettings()->setDocumentGroup(QStringLiteral("ID Cards"));
    QVERIFY(!modFileSave::exportDesignFile(&document)); // cancelled
    const QString target = dir.filePath(QStringLiteral("Exported.wkv"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    m_answers->names = {target};
    QVERIFY(modFileSave::exportDesignFile(&document));
    const DocumentPtr copy = modFileOpen::readDocumentFromFile(target);
    QVERIFY(copy);
    QVERIFY(copy->getPageSettings()->isSameAs(document.getPageSettings().get()));
    QVERIFY(copy->getDesigns()->isSameAs(document.getDesigns().get()));
    QVERIFY(messages.prompts.isEmpty());
}

void tst_Exports::failedExportKeepsWhatWasThere()
{
    MessageCapture messages;
    QTemporaryDir dir;
    // A folder where the file should go: nothing can replace it, and the user hears of it.
    const QString target = dir.filePath(QStringLiteral("Taken.wkv"));
    QVERIFY(QDir().mkpath(target));
    QFile inside(QDir(target).filePath(QStringLiteral("keep.txt")));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    m_answers->names = {target};
    clsDocument document;
    QVERIFY(!modFileSave::exportDesignFile(&document));
    QCOMPARE(messages.count(QStringLiteral("could not be written")), 1);
    QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("keep.txt"))).exists());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void tst_Exports::saveImageAsReportsAFailedWrite()
{
    MessageCapture messages;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.png"));
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(photo.save(source));
    // The third image type is PNG.
    m_answers->names = {dir.filePath(QStringLiteral("copy"))};
    const QString saved = modFileSave::saveImageAs(source, 0);
    QCOMPARE(saved, dir.filePath(QStringLiteral("copy.png")));
    QCOMPARE(QImage(saved).pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(messages.prompts.isEmpty());

    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.png"))));
    m_answers->names = {dir.filePath(QStringLiteral("folder.png"))};
    QVERIFY(modFileSave::saveImageAs(source, 0).isEmpty());
    QCOMPARE(messages.count(QStringLiteral("could not be written")), 1);
}

void tst_Exports::capturedImageGoesToAFile_data()
{
    QTest::addColumn<bool>("captured");
    QTest::addColumn<QString>("existing");   // a file already there; empty for none
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("chosen");     // the save dialog's answer; empty for cancel
    QTest::addColumn<QString>("written");    // empty when nothing may be written
    QTest::newRow("nothing captured") << false << "" << 0 << "picked.png" << "";
    QTest::newRow("existing file without extension") << true << "photo" << 1 << "" << "photo.jpg";
    QTest::newRow("existing file of the type") << true << "photo.jpg" << 1 << "" << "photo.jpg";
    QTest::newRow("no file: the user chooses") << true << "" << 0 << "picked.png" << "picked.png";
    QTest::newRow("no file, save cancelled") << true << "" << 0 << "" << "";
}

void tst_Exports::capturedImageGoesToAFile()
{
    QFETCH(bool, captured);
    QFETCH(QString, existing);
    QFETCH(int, fileType);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    MessageCapture messages;
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (captured)
        m_answers->captured = picture;
    QString target;
    if (!existing.isEmpty()) {
        target = dir.filePath(existing);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    if (!chosen.isEmpty())
        m_answers->names << dir.filePath(chosen);
    const QString result = modDialogs::captureImageToFile(target, fileType, QString(), true);
    QCOMPARE(result, written.isEmpty() ? QString() : dir.filePath(written));
    if (!written.isEmpty())
        QCOMPARE(QImage(result).size(), picture.size());
    QVERIFY(messages.prompts.isEmpty());
}

QTEST_MAIN(tst_Exports)
#include "tst_exports.moc"
