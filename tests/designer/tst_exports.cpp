/*
 * Checks saving, exporting and capturing against real files in a temporary folder, with a scripted
 * SaveAnswers object playing the user at the dialogs. A fresh one is registered with modDialogs
 * before each test, so a test sets up its answers first, then calls modFileSave or modDialogs,
 * then looks at the returned path and at the file on disk. The same object remembers what the save
 * dialog was opened with, which is how kept settings are checked. MessageCapture collects the
 * prompts, so a test can demand one particular message or none.
 */
#include "app/clsApp.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "data/format/clsImageAttributes.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "workstation/clsWorkstation.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Answers the save dialogs with the given names in turn; empty for cancel.
class SaveAnswers : public infLaunchers
{
public:
    // Both kinds of save dialog take from the front of this one list, so a call that asks twice
    // needs two names, and running out of names counts as a cancel.
    QStringList names;
    // Handed back as the type the user picked, counted from 1. With the default 3 the answer
    // "copy" is saved as copy.png.
    int filterIndex = 3;
    // What the last save dialog offered: its title and name.
    QString offeredTitle;
    QString offeredName;
    // The type the caller had preselected. A cancelled dialog leaves this and the other two
    // offered values as they were.
    int offeredFilterIndex = 0;
    // Stays a null image unless a test sets it, which stands for a capture that gave no picture.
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
        // The offer is copied before the answer goes into the same request, as afterwards it would
        // be overwritten.
        offeredTitle = request.title;
        offeredName = request.fileName;
        offeredFilterIndex = request.filterIndex;
        request.fileName = names.takeFirst();
        request.filterIndex = filterIndex;
        return true;
    }
};
}

class tst_Exports : public QObject
{
    Q_OBJECT
public:
    // Qt Test runs a static initMain before it creates the application object, so the user folders
    // are redirected before anything can look them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        m_answers = std::make_shared<SaveAnswers>();
        modDialogs::setLaunchers(m_answers);
    }
    void cleanup()
    {
        // Runs after a failed test too, so neither the scripted answers nor an application object
        // set by one test reaches the next.
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
    }
    void exportDesignWritesAWholeCopy();
    void failedExportKeepsWhatWasThere();
    void saveImageAsReportsAFailedWrite();
    void saveImageAsOffersTheLastType();
    void capturedImageGoesToAFile_data();
    void capturedImageGoesToAFile();
    void browseHelpers_data();
    void browseHelpers();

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
    // The target already holds bytes that are no document, so reading it back succeeds only if the
    // export has replaced them.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    // Closed before the export, so that no open handle stands in the way of replacing the file.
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
    // A file inside keeps the folder from being removed as an empty one, and its survival is
    // checked at the end.
    QFile inside(QDir(target).filePath(QStringLiteral("keep.txt")));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    m_answers->names = {target};
    clsDocument document;
    QVERIFY(!modFileSave::exportDesignFile(&document));
    QCOMPARE(messages.count(QStringLiteral("could not be written")), 1);
    QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("keep.txt"))).exists());
    // The filter leaves folders out, so Taken.wkv itself does not count. Zero means that the
    // failed export left no partial or temporary file beside it, not even a hidden one.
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
    // PNG is lossless, so the colour can be compared exactly. A JPEG copy could be slightly off.
    QCOMPARE(QImage(saved).pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(messages.prompts.isEmpty());

    // The name ends in .png already, so no extension is added and the path stays that of the
    // folder, which cannot be written as a file.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.png"))));
    m_answers->names = {dir.filePath(QStringLiteral("folder.png"))};
    QVERIFY(modFileSave::saveImageAs(source, 0).isEmpty());
    QCOMPARE(messages.count(QStringLiteral("could not be written")), 1);
}

// The image type chosen is kept with the workstation and offered first next time; a cancelled
// dialog keeps what was there, and a kept type that is no image type offers the first.
void tst_Exports::saveImageAsOffersTheLastType()
{
    MessageCapture messages;
    // The workstation options are reached through the application object, so this test needs one,
    // unlike the others here.
    modApp::setApp(std::make_shared<clsApp>());
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.png"));
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QVERIFY(photo.save(source));
    // Taken by reference, so the later checks see what each save has stored.
    clsImageAttributes& kept = modApp::getWorkstationOptions()->getDefaultImageAttributes();

    m_answers->names = {dir.filePath(QStringLiteral("first"))};
    m_answers->filterIndex = 2;
    // Type 2 turns "first" into first.jpg. The dialog had opened on 1, as nothing was kept yet,
    // and 2 is kept from now on.
    QCOMPARE(modFileSave::saveImageAs(source, 0), dir.filePath(QStringLiteral("first.jpg")));
    QCOMPARE(m_answers->offeredFilterIndex, 1);
    QCOMPARE(kept.getExtensionFilterIndex(), 2);

    m_answers->names = {dir.filePath(QStringLiteral("second"))};
    m_answers->filterIndex = 4;
    QCOMPARE(modFileSave::saveImageAs(source, 0), dir.filePath(QStringLiteral("second.tif")));
    // The 2 kept by the save before is what was offered. The answer 4 gave .tif and is the value
    // that the cancelled dialog below must leave alone.
    QCOMPARE(m_answers->offeredFilterIndex, 2);

    m_answers->names.clear(); // cancelled
    QVERIFY(modFileSave::saveImageAs(source, 0).isEmpty());
    QCOMPARE(kept.getExtensionFilterIndex(), 4);

    // 9 lies beyond the image types, so the dialog opens on 1, while the answer 3 still gives
    // .png.
    kept.setExtensionFilterIndex(9);
    m_answers->names = {dir.filePath(QStringLiteral("third"))};
    m_answers->filterIndex = 3;
    QCOMPARE(modFileSave::saveImageAs(source, 0), dir.filePath(QStringLiteral("third.png")));
    QCOMPARE(m_answers->offeredFilterIndex, 1);
    QVERIFY(messages.prompts.isEmpty());
}

void tst_Exports::capturedImageGoesToAFile_data()
{
    QTest::addColumn<bool>("captured");
    QTest::addColumn<QString>("existing");   // a file already there; empty for none
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("chosen");     // the save dialog's answer; empty for cancel
    QTest::addColumn<QString>("written");    // empty when nothing may be written
    // An answer is ready although none is wanted: with nothing captured, no file may appear even
    // if the save dialog would give a name.
    QTest::newRow("nothing captured") << false << "" << 0 << "picked.png" << "";
    // The rows with an existing file have no answer ready. If the dialog came up, it would count
    // as cancelled and the result would be empty.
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
    // Without an existing file the target stays an empty string, which sends the capture to the
    // save dialog. The QFile goes out of scope with this block and so is closed before the capture
    // writes.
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
    // The old content is no image and would load with size 0 x 0. The size is compared rather than
    // the colours, because a JPEG may alter them.
    if (!written.isEmpty())
        QCOMPARE(QImage(result).size(), picture.size());
    QVERIFY(messages.prompts.isEmpty());
}

void tst_Exports::browseHelpers_data()
{
    QTest::addColumn<int>("fileType");      // 3 a new database, else the text type of the validating helper
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QStringList>("answers"); // relative to the folder; "/" names a missing folder
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("refusals");
    QTest::newRow("database gets its extension") << 3 << 1 << QStringList{"people"} << "people.db" << 0;
    // The extension is recognised whatever its case, so people.DB does not become people.DB.db.
    QTest::newRow("database keeps a given one") << 3 << 1 << QStringList{"people.DB"} << "people.DB" << 0;
    QTest::newRow("database cancelled") << 3 << 1 << QStringList{} << "" << 0;
    QTest::newRow("comma delimited") << 4 << 1 << QStringList{"list"} << "list.csv" << 0;
    QTest::newRow("tab delimited") << 4 << 2 << QStringList{"list"} << "list.txt" << 0;
    QTest::newRow("plain text") << 6 << 1 << QStringList{"results"} << "results.txt" << 0;
    QTest::newRow("asked again after a missing folder")
        << 6 << 1 << QStringList{"/missing/results", "results"} << "results.txt" << 1;
    // The answer "." is the temporary folder itself. It is refused once, and the second question
    // finds no name left and so is cancelled.
    QTest::newRow("a folder is no file name, then cancelled") << 4 << 1 << QStringList{"."} << "" << 1;
}

void tst_Exports::browseHelpers()
{
    QFETCH(int, fileType);
    QFETCH(int, filterIndex);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);
    QFETCH(int, refusals);
    MessageCapture messages;
    QTemporaryDir dir;
    for (const QString& answer : answers)
        m_answers->names << (answer.startsWith(u'/') ? dir.filePath(QStringLiteral("no") + answer) : dir.filePath(answer));
    m_answers->filterIndex = filterIndex;
    // The rows write 3 for the database, which has to equal ftDatabase for them to reach the first
    // helper.
    const QString chosen = fileType == modFileSave::ftDatabase
                               ? modFileSave::browseForDatabaseSaveAs()
                               : modFileSave::browseForValidSaveFile(fileType, QStringLiteral("results"));
    QCOMPARE(chosen, result.isEmpty() ? QString() : dir.filePath(result));
    QCOMPARE(messages.count(QStringLiteral("Invalid path for the file")), refusals);
    // A row without answers cancels at once and records no offered name, so there is nothing to
    // compare.
    if (!answers.isEmpty())
        QCOMPARE(m_answers->offeredName, fileType == modFileSave::ftDatabase ? QStringLiteral("new") : QStringLiteral("results"));
}

QTEST_MAIN(tst_Exports)
#include "tst_exports.moc"
