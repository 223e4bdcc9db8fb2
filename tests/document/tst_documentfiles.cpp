/*
 * Saves documents to real files in a temporary folder, reads them back, and checks content,
 * messages and refusals. Most tests build a document with sampleDocument, wrap it with windowFor,
 * write it through modFileSave or modFileOpen and open the result again. Where a file has to be
 * altered, its tag text is changed in memory and packed again by writeContainer. MessageCapture
 * collects the prompts and ScriptedLaunchers answers the dialogs, so nothing waits for a user. The
 * launchers, the application object, the recent files list and the open windows are shared by the
 * whole process, so init and cleanup set them back around each test.
 */
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "company/clsQuendelServerConfiguration.h"
#include "company/clsQuendelServerData.h"
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "document/modDocumentManagement.h"
#include "base/modDialogs.h"
#include "document/clsCompressedString.h"
#include "objects/clsPictureData.h"
#include "document/modCompressedString.h"
#include "document/modBufferIO.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "document/modRecentFiles.h"
#include "objects/clsObjectGroup.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/PasswordHash.h"
#include "platform/TaggedTextSerializer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <zlib.h>

using namespace modDesignObjectTypes;

namespace {
// Every rectangle is 400 by 300; only position, colour and name vary. Without a name the object
// gets an empty one.
ObjectPtr rectangle(int x, int y, quint32 colour, const QString& name = {})
{
    auto o = std::make_shared<clsObject>();
    o->setObjectData(otRectangle, nullptr);
    o->reshape(x, y, 400, 300);
    o->setProperty(prFillColor, colour);
    o->setObjectName(name);
    return o;
}

LayerPtr namedLayer(const QString& name)
{
    auto layer = std::make_shared<clsLayer>();
    layer->setLayerName(name);
    return layer;
}

// Two designs, the first double-sided with front and back layers, rectangles and a group, on a
// CR80 card, with names in several scripts. Its session names a data source of its own.
DocumentPtr sampleDocument(int extraObjects = 0)
{
    auto document = std::make_shared<clsDocument>();
    const auto address = document->getWDOSession()->getAddress();
    address->setDBType(dskConnectionString);
    address->setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=Besucher.db"));
    document->getPageSettings()->setDocumentGroup(QStringLiteral("Ausweise – 名札"));
    const DesignPtr first = document->getDesigns()->getCurrentDesign();
    first->setObjectName(QStringLiteral("Дизайн – front"));
    first->setDoubleSided(true);
    const LayersPtr front = first->getFrontLayers();
    // The added layer becomes item 1, as roundTripThroughAFile checks by its name, and the layer
    // the design came with is then item 2. Layers count from 1.
    front->addLayer(namedLayer(QStringLiteral("Vorderseite – 表")));
    ObjectPtr a = rectangle(100, 100, 0x0000FF, QStringLiteral("Größe"));
    front->getCurrentLayer()->getObjects()->addObject(a);
    clsObjectGroup group;
    group.addObject(rectangle(500, 500, 0x00FF00).get());
    group.addObject(rectangle(900, 700, 0xFF0000).get());
    ObjectPtr grouped = std::make_shared<clsObject>();
    // A group passes its members as the kind's data, where a plain rectangle passes null. The
    // group is filled before this call.
    grouped->setObjectData(otObjectGroup, &group);
    front->getLayerItem(2)->getObjects()->addObject(grouped);
    for (int i = 0; i < extraObjects; ++i) {
        // The factors and remainders spread the objects over the card without random numbers, so
        // each run builds the same document. For i = 100 the position is 3700 % 3000 = 700 and
        // 5300 % 1800 = 1700. The varied values also keep the compressed file from shrinking to
        // almost nothing, which failedSaveLeavesTheOldFile depends on.
        ObjectPtr extra = rectangle((i * 37) % 3000, (i * 53) % 1800, quint32(i * 7919));
        front->getLayerItem(2)->getObjects()->addObject(extra);
    }
    const LayersPtr back = first->getBackLayers();
    back->getLayerItem(1)->setLayerName(QStringLiteral("Rückseite"));
    ObjectPtr b = rectangle(200, 200, 0x808080);
    back->getLayerItem(1)->getObjects()->addObject(b);
    back->setApplyBackgroundColor(true);
    back->setBackgroundColor(0xF0E0D0);
    auto second = std::make_shared<clsDesign>();
    document->getDesigns()->addDesign(second);
    ObjectPtr c = rectangle(300, 300, 0x123456);
    second->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(c);
    // Makes the first, double-sided design current again, counted from 1. Tests that ask a sample
    // for its current design expect the one with the named front layer.
    document->getDesigns()->setCurrentDesignIndex(1);
    return document;
}

// Returns the bytes as stored, header and compressed stream included, so comparing two results
// compares the whole files and not just their text.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Packs any text as a container without going through a document, so a test can store content that
// the normal writer would not produce. A failed QVERIFY marks the test as failed but returns only
// from this helper; the calling test goes on.
void writeContainer(const QString& path, const QString& text)
{
    clsCompressedString container;
    container.setUncompressedString(text);
    QVERIFY(container.writeToFile(path));
}

// The window is marked as not new, so fileSaveRoutine saves to the document's path without a
// dialog. That path is not set here: a test that saves through the routine sets it first, while
// saveWKVFile is given its target directly. The windows stay registered until cleanup closes them.
DocumentWindowPtr windowFor(const DocumentPtr& document)
{
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(QStringLiteral("Cards"));
    window->assignDocumentData(*document);
    window->setNewDocument(false);
    return window;
}

// Answers the dialogs a user would: the files to open, the password typed, the save dialog.
class ScriptedLaunchers : public infLaunchers
{
public:
    QStringList openPaths;
    QString typedPassword;
    // Counts each question, whether or not the password was right.
    int passwordAsked = 0;
    // Left empty, this stands for a user who cancels the save dialog.
    QString saveName;
    // Filters count from 1. With the first one, a design name without an extension gets .wkv.
    int saveFilterIndex = 1;
    int saveDialogs = 0;

    QStringList browseForDocuments(const QString&, const QString&, const QString&, bool) override { return openPaths; }
    bool showVerifyPasswordDialog(const QString&, const QString& passwordHash) override
    {
        ++passwordAsked;
        // The typed text is checked against the hash handed in, so a wrong password is refused by
        // the real comparison and not by a scripted answer.
        return PasswordHash::verify(passwordHash, typedPassword);
    }
    bool showSaveDialog(SaveDialogRequest& request) override
    {
        // Counted before the cancel check, so a cancelled dialog counts as shown too.
        ++saveDialogs;
        if (saveName.isEmpty())
            return false;
        request.fileName = saveName;
        request.filterIndex = saveFilterIndex;
        return true;
    }
};
}

// Each private slot is a test, except init, cleanup and the _data slots, which fill the table of
// the test they are named after. A test with a table runs once per row, with init and cleanup
// around each row.
class tst_DocumentFiles : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, so the user folders are
    // switched before any test code can read or write settings.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void roundTripThroughAFile();
    void containerHoldsTheTagTreeForZlib();
    void damagedFilesOpenReportedAndAreNotOverwrittenUnasked_data();
    void damagedFilesOpenReportedAndAreNotOverwrittenUnasked();
    void failedSaveLeavesTheOldFile();
    void signedDocumentsCarryAnHmacNotTheKey();
    void signedDocumentsReadOnlyWhatTheSignatureCovers_data();
    void signedDocumentsReadOnlyWhatTheSignatureCovers();
    void passwordLocksTheDesignerOnly();
    void openingByKindAndSeveralFiles();
    void saveRoutineAndExtensions_data();
    void saveRoutineAndExtensions();
    void recentFilesAndProgress();
    void olderFormats();

private:
    // Lives as long as the test object, so files written by one test or row are still there for
    // the next. Tests that reuse a name, such as signed.wkv, write the file afresh before reading
    // it.
    QTemporaryDir m_dir;
    std::shared_ptr<ScriptedLaunchers> m_launchers;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void tst_DocumentFiles::init()
{
    // A new object for each test or row starts the counters at 0 and the save name empty, so tests
    // can compare exact counts.
    m_launchers = std::make_shared<ScriptedLaunchers>();
    modDialogs::setLaunchers(m_launchers);
    // openingByKindAndSeveralFiles and recentFilesAndProgress compare the whole list, so entries
    // from earlier tests must be gone.
    modRecentFiles::clearRecentFiles();
}

// Qt Test runs this even when a check failed and left the test early, so an application object
// with a signing policy, or a window still open, does not reach the next test.
void tst_DocumentFiles::cleanup()
{
    modDialogs::setLaunchers(nullptr);
    modApp::setApp(nullptr);
    for (const auto& window : modDocumentManagement::getDocumentWindows())
        modDocumentManagement::closeDocumentWindow(window.get());
}

void tst_DocumentFiles::roundTripThroughAFile()
{
    MessageCapture messages;
    const DocumentPtr document = sampleDocument();
    const QString file = path(QStringLiteral("Besucher – 来客.wkv"));
    QVERIFY(modFileSave::saveWKVFile(windowFor(document), file));
    const DocumentPtr read = modFileOpen::readDocumentFromFile(file);
    QVERIFY(read);
    QVERIFY(read->isSameAs(document.get()));
    QVERIFY(!read->isDamaged());
    QCOMPARE(read->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getLayerName(),
             QStringLiteral("Vorderseite – 表"));
    QCOMPARE(read->getPageSettings()->getTemplateInfo()->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
    // The sample document sets no snapshot itself, yet the header has one after the save and the
    // read.
    QVERIFY(read->getWKVHeader()->getSnapshot());

    const QString again = path(QStringLiteral("again.wkv"));
    QVERIFY(modFileSave::saveWKVFile(windowFor(read), again));
    // Saving what was read gives the same bytes, so nothing that changes between two saves, such
    // as a time or a varying order, may get into the file.
    QCOMPARE(fileBytes(again), fileBytes(file));
    QVERIFY(messages.prompts.isEmpty());
}

// Unpacks the file with plain zlib instead of clsCompressedString, so writer and reader cannot
// agree on a changed layout unnoticed. The layout is a 4-byte marker, the 4-byte length of the
// unpacked text, both little-endian, and the zlib stream from byte 8 on.
void tst_DocumentFiles::containerHoldsTheTagTreeForZlib()
{
    const QString file = path(QStringLiteral("plain.wkv"));
    QVERIFY(modFileOpen::writeDocumentToFile(file, *sampleDocument()));
    const QByteArray data = fileBytes(file);
    QCOMPARE(qFromLittleEndian<quint32>(data.constData()), 0x06162004u);
    // Used both ways by uncompress: going in it is the room in the buffer, coming out the number
    // of bytes written. A stored length that is too small makes the call return Z_BUF_ERROR
    // instead of Z_OK.
    uLongf size = qFromLittleEndian<quint32>(data.constData() + 4);
    QByteArray text(qsizetype(size), Qt::Uninitialized);
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                        reinterpret_cast<const Bytef*>(data.constData() + 8), uLong(data.size() - 8)),
             Z_OK);
    const QString tree = QString::fromUtf8(text);
    // The header block has to come first, and lines end in CR LF.
    QVERIFY(tree.startsWith(QStringLiteral("<Document>\r\n<BlockName>WKVHeader</BlockName>")));
    // The section name is also the failure message, so a failed run tells which block is absent.
    for (const char* section : {"WKVHeader", "PageSettings", "DocumentSettings", "WDOSession", "PrintOptions",
                                "Designs", "Printer", "IDModules", "DropDownLists"})
        QVERIFY2(modBufferIO::isBlockPresent(tree, QString::fromLatin1(section)), section);
    QVERIFY(tree.contains(QStringLiteral("<ExportOptions>")) && tree.contains(QStringLiteral("<Scanner>")));
    QVERIFY(tree.contains(QStringLiteral("Vorderseite – 表"))); // every character kept as UTF-8
}

void tst_DocumentFiles::damagedFilesOpenReportedAndAreNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("objectKept");
    // Both texts have the same length, so the block sizes around them still fit and only the item
    // count is wrong: 3 announced, 1 present.
    QTest::newRow("wrong count") << "<NumberOfItems>1</NumberOfItems><Item>\r\n<TypeName>clsObject</TypeName>"
                                 << "<NumberOfItems>3</NumberOfItems><Item>\r\n<TypeName>clsObject</TypeName>" << true;
    // Puts a 1 in front of the size's digits, so a size of 57 would read 157. The damage is in the
    // page settings, so the object in the designs is still expected.
    QTest::newRow("broken section") << "<BlockName>PageSettings</BlockName><BlockSize>"
                                    << "<BlockName>PageSettings</BlockName><BlockSize>1" << true;
    // clsObjekt has nine letters like clsObject, so the sizes still fit and only the class name is
    // unknown. The object cannot be created and its place is empty after reading.
    QTest::newRow("unknown class") << "<TypeName>clsObject</TypeName>" << "<TypeName>clsObjekt</TypeName>" << false;
}

void tst_DocumentFiles::damagedFilesOpenReportedAndAreNotOverwrittenUnasked()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, objectKept);
    auto document = std::make_shared<clsDocument>();
    // Exactly one object, because the first row looks for an item count of 1 directly before a
    // clsObject.
    ObjectPtr box = rectangle(100, 100, 0xFF);
    document->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(box);
    QString text = document->writeObject();
    // Changed in the designs, keeping the lengths unless the change is to a length.
    const qsizetype at = text.indexOf(from, text.indexOf(QStringLiteral("<BlockName>Designs</BlockName>")));
    // Searching from the Designs block on keeps a count or class name in an earlier section from
    // being hit instead. The page settings are not found from there, so that row alone may have no
    // match and is then searched for from the start of the text.
    QVERIFY(at > 0 || from.startsWith(QStringLiteral("<BlockName>")));
    text.replace(at > 0 ? at : text.indexOf(from), from.size(), to);
    const QString file = path(QStringLiteral("damaged.wkv"));
    writeContainer(file, text);
    const QByteArray original = fileBytes(file);

    MessageCapture messages; // answers No to the question whether to save over it
    const DocumentPtr read = modFileOpen::readDocumentFromFile(file);
    QVERIFY(read);
    QVERIFY(read->isDamaged());
    // One message for the whole file, with its path in it, however the damage shows.
    QCOMPARE(messages.count(QStringLiteral("is damaged")), 1);
    QVERIFY(messages.prompts.constFirst().contains(file));
    QCOMPARE(bool(read->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->getObjectItem(1)),
             objectKept);

    const DocumentWindowPtr window = windowFor(read);
    // The path is the damaged file itself, which is what makes the save routine ask before
    // writing.
    window->getDocument()->setFilePath(file);
    QVERIFY(!modFileSave::fileSaveRoutine(window, modFileSave::smSave));
    QCOMPARE(messages.count(QStringLiteral("Save over it anyway?")), 1);
    // Answering No is not a failed write, so the message for one must not appear as well.
    QCOMPARE(messages.count(QStringLiteral("Access is denied")), 0);
    QCOMPARE(fileBytes(file), original);

    const QString elsewhere = path(QStringLiteral("recovered.wkv"));
    QVERIFY(modFileSave::saveWKVFile(window, elsewhere)); // another file needs no consent
    // A successful save clears the mark, since the file just written is whole.
    QVERIFY(!window->getDocument()->isDamaged());
    // From here on the answer is Yes, in place of the capture's No.
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbYes); });
    // A new window is taken from the document as read, because the save above cleared the mark in
    // the first window's document.
    const DocumentWindowPtr agreed = windowFor(read);
    agreed->getDocument()->setFilePath(file);
    QVERIFY(modFileSave::saveWKVFile(agreed, file));
    QVERIFY(fileBytes(file) != original);
    // Removes the Yes answer, which would otherwise stay in force for later prompts.
    modCLShare::setMessageAnswerer({});
}

void tst_DocumentFiles::failedSaveLeavesTheOldFile()
{
    // A folder of its own, because the last check lists everything in it and m_dir holds files
    // from other tests.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.wkv"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old content");
    old.close();
    MessageCapture messages;
    // The 200 extra objects make the file larger than the limit set below, so the write cannot
    // finish.
    const DocumentWindowPtr window = windowFor(sampleDocument(200));
    window->getDocument()->setFilePath(file);

    // Files may not grow past a few kilobytes for the save: the write fails half-way.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write call returns an error that the save code can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, to 512 bytes. A process without special rights can raise it
    // again up to the hard limit, but could not get back a lowered hard limit.
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = modFileSave::fileSaveRoutine(window, modFileSave::smSave);
    // The limit holds for the whole process, test log included, and a failing QVERIFY leaves the
    // function at once. So limit and signal handler are put back before the first check, and the
    // result waits in ok.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!ok);
    QCOMPARE(messages.count(QStringLiteral("Access is denied")), 1);
    QCOMPARE(fileBytes(file), QByteArray("the old content"));
    // The old file must be the only one left, hidden files counted, so a failed save leaves no
    // partial or temporary file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.wkv"}));
}

void tst_DocumentFiles::signedDocumentsCarryAnHmacNotTheKey()
{
    auto app = std::make_shared<clsApp>();
    app->getServerData()->loadServerData();
    // The signing policy is reached through the application object, so it is installed before
    // anything is saved. The policy stays changeable through the pointer fetched below, and the
    // test switches keys on it between opens.
    modApp::setApp(app);
    const auto policy = app->getServerData()->getServerConfiguration()->getSecurityPolicy();
    policy->setSignWithServerKey(true);
    policy->setServerKey(QStringLiteral("Server-Schlüssel 42"));
    MessageCapture messages;

    const QString file = path(QStringLiteral("signed.wkv"));
    QVERIFY(modFileSave::saveWKVFile(windowFor(sampleDocument()), file));
    const QString text = modCompressedString::readCompressedStringFromFile(file);
    QVERIFY(text.contains(QStringLiteral("<ServerSignature>")));
    QVERIFY(!text.contains(QStringLiteral("Server-Schlüssel")));
    QVERIFY(modFileOpen::openDocumentFromFile(file));

    policy->setServerKey(QStringLiteral("another server"));
    QVERIFY(!modFileOpen::openDocumentFromFile(file));
    // The capture adds up over the whole test: 1 after the wrong key, 2 after the changed text.
    QCOMPARE(messages.count(QStringLiteral("digitally signed")), 1);

    policy->setServerKey(QStringLiteral("Server-Schlüssel 42"));
    QString tampered = text;
    // With the length kept at nine characters, the change does not upset the tag structure, which
    // leaves the signature as the reason for the refusal.
    tampered.replace(QStringLiteral("Rückseite"), QStringLiteral("Rueckseit")); // same length, other content
    writeContainer(path(QStringLiteral("tampered.wkv")), tampered);
    QVERIFY(!modFileOpen::openDocumentFromFile(path(QStringLiteral("tampered.wkv"))));
    QCOMPARE(messages.count(QStringLiteral("digitally signed")), 2);

    policy->setSignWithServerKey(false);
    const DocumentPtr read = modFileOpen::readDocumentFromFile(file);
    QVERIFY(modFileSave::saveWKVFile(windowFor(read), file)); // a policy that does not sign removes the stamp
    QVERIFY(!modCompressedString::readCompressedStringFromFile(file).contains(QStringLiteral("ServerSignature")));
    // Without an application object there is no policy and no key, and the unsigned file must
    // still open.
    modApp::setApp(nullptr);
    QVERIFY(modFileOpen::openDocumentFromFile(file)); // unsigned opens anywhere
}

// A signed document is read from the bytes its signature covers and from nothing else; a policy
// that signs every design refuses one whose signature was taken away.
void tst_DocumentFiles::signedDocumentsReadOnlyWhatTheSignatureCovers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    // Only this row opens, so it has no message. The added block lies outside the signed part, and
    // the test checks below that none of it was read.
    QTest::newRow("designs placed before the document") << "before" << true << QString();
    QTest::newRow("designs after the signature") << "after" << false << "digitally signed";
    QTest::newRow("signature removed") << "removed" << false << "not digitally signed";
}

void tst_DocumentFiles::signedDocumentsReadOnlyWhatTheSignatureCovers()
{
    QFETCH(QString, change);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    auto app = std::make_shared<clsApp>();
    app->getServerData()->loadServerData();
    modApp::setApp(app);
    const auto policy = app->getServerData()->getServerConfiguration()->getSecurityPolicy();
    policy->setSignWithServerKey(true);
    policy->setServerKey(QStringLiteral("Server-Schl\u00fcssel 42"));
    MessageCapture messages;
    const QString file = path(QStringLiteral("signed.wkv"));
    QVERIFY(modFileSave::saveWKVFile(windowFor(sampleDocument()), file));
    QString text = modCompressedString::readCompressedStringFromFile(file);
    QString designs = modBufferIO::readBlock(text, QStringLiteral("Designs"));
    // Makes sure there is something to replace. Otherwise the altered block would equal the real
    // one and the checks below would show nothing.
    QVERIFY(designs.contains(QStringLiteral("R\u00fcckseite")));
    designs.replace(QStringLiteral("R\u00fcckseite"), QStringLiteral("Forged side"));
    // writeBlock wraps the text anew, so the longer name, 11 characters for 9, still gives a
    // well-formed block.
    const QString forged = modBufferIO::writeBlock(QStringLiteral("Designs"), designs);
    const QString signatureClose = TaggedTextSerializer::closeTag(QStringLiteral("ServerSignature"));
    if (change == u"before") {
        // In front of the document, this is the first Designs block that a search from the start
        // of the text would meet.
        text.prepend(forged + QStringLiteral("\r\n"));
    } else if (change == u"after") {
        // Directly behind the signature's close tag, after the part the signature covers.
        text.insert(text.indexOf(signatureClose) + signatureClose.size(), forged);
    } else {
        const qsizetype open = text.indexOf(TaggedTextSerializer::openTag(QStringLiteral("ServerSignature")));
        // Cuts from the open tag through the end of the close tag. With the open tag at 100 and an
        // 18-character close tag at 160, that is 160 + 18 - 100 = 78 characters.
        text.remove(open, text.indexOf(signatureClose) + signatureClose.size() - open);
    }
    const QString changed = path(QStringLiteral("changed.wkv"));
    writeContainer(changed, text);
    const DocumentPtr read = modFileOpen::openDocumentFromFile(changed);
    QCOMPARE(bool(read), opens);
    if (read) {
        // Writing the document out again shows which designs it really holds: the signed name must
        // be there and the replaced one must not.
        const QString written = read->writeObject();
        QVERIFY(written.contains(QStringLiteral("R\u00fcckseite")));
        QVERIFY(!written.contains(QStringLiteral("Forged side")));
    } else {
        QCOMPARE(messages.count(message), 1);
    }
    modApp::setApp(nullptr);
}

void tst_DocumentFiles::passwordLocksTheDesignerOnly()
{
    MessageCapture messages;
    const DocumentPtr document = sampleDocument();
    document->getDocumentSettings()->setPassword(QStringLiteral("Sesam"));
    const QString file = path(QStringLiteral("locked.wkv"));
    QVERIFY(modFileOpen::writeDocumentToFile(file, *document));
    // The password must not be stored as typed; the dialog is given a hash to check against.
    QVERIFY(!modCompressedString::readCompressedStringFromFile(file).contains(QStringLiteral("Sesam")));

    // Differs from the password only in the first letter's case, which is enough to be refused.
    m_launchers->typedPassword = QStringLiteral("sesam");
    QVERIFY(!modFileOpen::openDocumentFromFile(file));
    m_launchers->typedPassword = QStringLiteral("Sesam");
    QVERIFY(modFileOpen::openDocumentFromFile(file));
    QCOMPARE(m_launchers->passwordAsked, 2);
    // Readers other than the designer's open read it without asking.
    QVERIFY(modFileOpen::readDocumentFromFile(file));
    QCOMPARE(m_launchers->passwordAsked, 2);
    modDialogs::setLaunchers(nullptr);
    QVERIFY(!modFileOpen::openDocumentFromFile(file)); // nobody to type it: refused
    // Neither a wrong password nor a missing dialog brings up a message; the open just returns
    // nothing.
    QVERIFY(messages.prompts.isEmpty());
}

void tst_DocumentFiles::openingByKindAndSeveralFiles()
{
    MessageCapture messages;
    const QString document = path(QStringLiteral("one.wkv"));
    // The upper-case extension shows that the kind of a file is told without regard to case.
    const QString stock = path(QStringLiteral("sheet.WKM"));
    QVERIFY(modFileOpen::writeDocumentToFile(document, *sampleDocument()));
    clsTemplateInfo template_;
    template_.setColumns(2);
    template_.setProductName(QStringLiteral("Sheet of two"));
    QVERIFY(template_.writeToFile(stock));

    const DocumentWindowPtr opened = modFileOpen::openFile(document);
    QVERIFY(opened && !opened->isNewDocument());
    QCOMPARE(modFileOpen::openFile(document), opened); // already open: the same window
    const DocumentWindowPtr fromStock = modFileOpen::openFile(stock);
    QVERIFY(fromStock && fromStock->isNewDocument());
    // A stock file only supplies the page settings of a new document. With the path left empty,
    // the stock file is not taken for the document's own file.
    QVERIFY(fromStock->getDocument()->getFilePath().isEmpty());
    QCOMPARE(fromStock->getDocument()->getPageSettings()->getTemplateInfo()->getColumns(), 2);
    // Opening the same document twice leaves one entry, and the stock file is not listed.
    QCOMPARE(modRecentFiles::getRecentFiles(), QStringList({document}));

    // This file was never created, yet the message is about the format and not about a missing
    // file, so the kind is checked first. The text searched for has to match the program's message
    // letter for letter.
    QVERIFY(!modFileOpen::openFile(path(QStringLiteral("notes.txt"))));
    QCOMPARE(messages.count(QStringLiteral("Unkown file format")), 1);
    QVERIFY(!modFileOpen::openFile(path(QStringLiteral("missing.wkv"))));
    QCOMPARE(messages.count(QStringLiteral("not found")), 1);
    QFile empty(path(QStringLiteral("empty.wkv")));
    empty.open(QIODevice::WriteOnly);
    empty.close();

    const QString third = path(QStringLiteral("three.wkv"));
    QVERIFY(modFileOpen::writeDocumentToFile(third, *sampleDocument()));
    // One file already open, one of zero bytes and one good one. The bad one stands in the middle
    // to show that the files after it are still opened.
    m_launchers->openPaths = {document, empty.fileName(), third};
    messages.prompts.clear();
    // Succeeds although one file failed; the failures come together in one message at the end.
    QVERIFY(modFileOpen::openExistingDocument(QString(), QStringLiteral("Open Document...")));
    QCOMPARE(messages.count(QStringLiteral("was unable to open the following design file(s)")), 1);
    QVERIFY(messages.prompts.last().contains(empty.fileName()));
    QVERIFY(!messages.prompts.last().contains(third));
    QVERIFY(modDocumentManagement::findDocumentWindow(third));
}

void tst_DocumentFiles::saveRoutineAndExtensions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("design without extension") << 0 << 1 << "/d/card" << "/d/card.wkv";
    // An extension that already fits is kept as typed, in upper case too.
    QTest::newRow("design kept") << 0 << 3 << "/d/card.WKV" << "/d/card.WKV";
    QTest::newRow("save as bitmap") << 1 << 2 << "/d/card" << "/d/card.bmp";
    // Another extension is not replaced; the filter's own is added behind it.
    QTest::newRow("document name with the bitmap filter") << 1 << 2 << "/d/card.wkv" << "/d/card.wkv.bmp";
    // A filter or type outside the known range leaves the name as it is, here and in the last row.
    QTest::newRow("unknown filter") << 1 << 9 << "/d/card" << "/d/card";
    QTest::newRow("image png") << 2 << 3 << "/d/photo" << "/d/photo.png";
    QTest::newRow("tab text") << 4 << 2 << "/d/list" << "/d/list.txt";
    QTest::newRow("empty name") << 0 << 1 << "" << "";
    QTest::newRow("type above 6") << 7 << 1 << "/d/x" << "/d/x";
}

void tst_DocumentFiles::saveRoutineAndExtensions()
{
    QFETCH(int, type);
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(modFileSave::fixFileExtension(type, filter, name), expected);
    // The part below does not use the row's values, so it runs for one row only. The comparison
    // goes by the tag's text, so renaming that row would silently skip this part.
    if (QTest::currentDataTag() != QByteArrayLiteral("design without extension"))
        return;

    MessageCapture messages;
    const DocumentWindowPtr window = windowFor(sampleDocument());
    // A new document has no file yet, so even a plain save has to ask for a name.
    window->setNewDocument(true);
    QVERIFY(!modFileSave::fileSaveRoutine(window, modFileSave::smSave)); // cancelled dialog
    QCOMPARE(m_launchers->saveDialogs, 1);
    m_launchers->saveName = path(QStringLiteral("chosen"));
    QVERIFY(modFileSave::fileSaveRoutine(window, modFileSave::smSave));
    // The dialog returned the name without an extension, and the routine added .wkv before saving.
    QCOMPARE(window->getDocument()->getFilePath(), path(QStringLiteral("chosen.wkv")));
    QVERIFY(!window->isNewDocument());
    QVERIFY(modFileSave::fileSaveRoutine(window, modFileSave::smSave)); // saved before: no dialog
    // Still 2: the cancelled dialog and the accepted one.
    QCOMPARE(m_launchers->saveDialogs, 2);
    QVERIFY(modFileSave::fileSaveRoutine(window, modFileSave::smSaveAs)); // Save As always asks
    QCOMPARE(m_launchers->saveDialogs, 3);
    QCOMPARE(modRecentFiles::getRecentFiles().first(), path(QStringLiteral("chosen.wkv")));
    QVERIFY(messages.prompts.isEmpty());
}

void tst_DocumentFiles::recentFilesAndProgress()
{
    for (const char* p : {"/a/1.wkv", "/a/2.wkv", "/a/t.wkm", "/a/3.WKV", "/a/4.wkv", "/A/2.WKV"})
        modRecentFiles::addRecentFile(QString::fromLatin1(p));
    // Newest first, with three entries kept. The .wkm file is left out, /a/1.wkv has dropped off
    // the end, and /a/2.wkv does not stand beside /A/2.WKV. An upper-case .WKV counts as a
    // document.
    QCOMPARE(modRecentFiles::getRecentFiles(), QStringList({"/A/2.WKV", "/a/4.wkv", "/a/3.WKV"}));

    // A reference to the shared progress, so the calls below change this very object. A step
    // compares what is left with its own size, so the maximum is set first.
    auto& progress = modDocumentManagement::fileProgress();
    progress.maximum = 100;
    progress.value = 0;
    modFileSave::stepFileProgress(30);
    QCOMPARE(progress.value, 30.0);
    modFileSave::stepFileProgress(30); // 100 - 60 is still more than a step
    modFileSave::stepFileProgress(30); // 100 - 90 is not: the bar reaches its end
    QCOMPARE(progress.value, 100.0);
    progress.value = 0;
    // Adds just the given amount, fractions included.
    modFileSave::advanceFileProgress(2.5);
    QCOMPARE(progress.value, 2.5);
}

void tst_DocumentFiles::olderFormats()
{
    MessageCapture messages;
    const QString file = path(QStringLiteral("older.wkv"));
    // The container itself is valid and only its text is not a tag tree, so the refusal comes from
    // the content and not from unpacking.
    writeContainer(file, QStringLiteral("HEAD 12 DESIGNS 40 ... an older release's block index ..."));
    QVERIFY(!modFileOpen::readDocumentFromFile(file));
    QCOMPARE(messages.count(QStringLiteral("unsupported older format")), 1);

    QCOMPARE(modBufferIO::mapOldSectionName(QStringLiteral("PAGESET")), QStringLiteral("PageSettings"));
    QCOMPARE(modBufferIO::mapOldSectionName(QStringLiteral("PRINTER_SETTINGS")), QStringLiteral("PrinterSettings"));
    // A name without a counterpart maps to an empty string.
    QCOMPARE(modBufferIO::mapOldSectionName(QStringLiteral("doc_prop")), QString());

    const auto& s = TaggedTextSerializer::instance();
    const QString head = s.writeBlock(QStringLiteral("HEAD"), s.writeString(QStringLiteral("PRODUCT"), QStringLiteral("Old Product"))
                                                                   + s.writeString(QStringLiteral("VERSION"), QStringLiteral("5")));
    const QString page = QStringLiteral("<#PSDTYP#>1<##PSDTYP##>");
    const QString designs = clsCollDesigns().writeObject();
    const QString old = head + page + designs;
    // Each entry holds a name, a start counted from 1 and a length. With a head of 120 characters,
    // PAGESET starts at 121. The doc_prop entry covers the first four characters of the head.
    const QList<clsBlockInfo> blocks{{QStringLiteral("PAGESET"), head.size() + 1, page.size()},
                                     {QStringLiteral("DESIGNS"), head.size() + page.size() + 1, designs.size()},
                                     {QStringLiteral("doc_prop"), 1, 4}};
    const QString converted = modBufferIO::convertOldDocumentFormat(old, blocks);
    // The old text does carry a product and a version in its head, but without a snapshot block no
    // header section is written for them.
    QVERIFY(!s.hasTag(converted, QStringLiteral("WKVHeader"))); // no snapshot block, no header section
    QCOMPARE(modBufferIO::readBlock(converted, QStringLiteral("PageSettings")), page);
    QVERIFY(modBufferIO::isBlockPresent(converted, QStringLiteral("Designs")));
    // Asks for a block with the empty name that doc_prop maps to.
    QVERIFY(modBufferIO::isBlockPresent(converted, QString()));

    // Width and height differ, so the size check below would notice if they were swapped.
    QImage snapshot(8, 6, QImage::Format_RGB32);
    snapshot.fill(Qt::red);
    clsPictureData payload;
    payload.setOriginalPicture(std::make_shared<Picture>(snapshot));
    // Appended at the end, so the positions already worked out for the other blocks stay right and
    // blocks.at(0) can be used again.
    const QString withSnapshot = old + payload.writeObject();
    const QString convertedWithHeader = modBufferIO::convertOldDocumentFormat(
        withSnapshot, {{QStringLiteral("SNAPSHOT"), old.size() + 1, withSnapshot.size() - old.size()}, blocks.at(0)});
    clsWKVHeader header;
    // The new header joins two sources: product and version from the old head, the picture from
    // the snapshot block.
    header.readObject(modBufferIO::readBlock(convertedWithHeader, QStringLiteral("WKVHeader")));
    QCOMPARE(header.getProduct(), QStringLiteral("Old Product"));
    QCOMPARE(header.getVersion(), QStringLiteral("5"));
    QCOMPARE(header.getSnapshot()->getImage().size(), QSize(8, 6));
    // The header has to come before the page settings, although the snapshot's data lies last in
    // the old text.
    QVERIFY(convertedWithHeader.indexOf(QStringLiteral("WKVHeader")) < convertedWithHeader.indexOf(QStringLiteral("PageSettings")));
}

// The Q_OBJECT class is defined in this source and not in a header, so the generated moc code has
// to be included after it.
QTEST_MAIN(tst_DocumentFiles)
#include "tst_documentfiles.moc"
