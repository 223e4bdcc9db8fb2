/*
 * Turns a path into a window: openFile picks the document or template route by extension. A
 * document is read from its compressed container, checked for server key and password, and only
 * then given a window, so a refused file leaves no empty window behind. A template gives a new
 * document on its stock instead. The progress bar is started at the top of both routes and must be
 * hidden on the way out, also after a failure. readDocumentFromFile and writeDocumentToFile work
 * without any window.
 */
#include "document/modFileOpen.h"
#include "text/modMSGFile.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCompressedString.h"
#include "text/clsReadReport.h"
#include "document/clsSecurityPolicy.h"
#include "document/modDocumentManagement.h"
#include "document/modFileSave.h"
#include "document/modMSGDocumentPending.h"
#include "document/modRecentFiles.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modFileOpen {

namespace {
constexpr int kDocumentOpenStages = 9;
constexpr int kTemplateOpenStages = 5;

void startProgress(int stages)
{
    auto& progress = modDocumentManagement::fileProgress();
    modDocumentManagement::startFileProgress();
    progress.value = 0;
    modFileSave::setFileProgressStep(progress.maximum / stages);
}

void step() { modFileSave::stepFileProgress(modFileSave::getFileProgressStep()); }

// What a read could not take in, as lines for the user.
QStringList damageOf(const clsReadReport& report)
{
    QStringList lines = report.getDamage();
    // Unknown classes join the list only when there is real damage. Without damage
    // readDocumentFromFile reports them in a message of their own, so the user does not see them
    // twice.
    if (report.isDamaged() && !report.getUnknownClassNames().isEmpty())
        lines << QStringLiteral("Items of a kind this version cannot create were left out: ")
                     + report.getUnknownClassNames().join(QStringLiteral(", "));
    return lines;
}
}

QString getWorkingDirectory()
{
    const QString folder = modApp::getWorkingDirectory().value_or(QString());
    // A remembered folder may have been removed or be on a drive that is not there, so it is used
    // only while it exists.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void setWorkingDirectory(const QString& folder)
{
    modApp::setWorkingDirectory(folder);
}

DocumentWindowPtr openFile(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(QStringLiteral("wkm"), Qt::CaseInsensitive) == 0)
        return openTemplateFile(path);
    if (extension.compare(QStringLiteral("wkv"), Qt::CaseInsensitive) == 0)
        return openDocumentFile(path);
    modMSGFile::showMsgUnknownFileFormat(path);
    return nullptr;
}

DocumentWindowPtr openDocumentFile(const QString& given)
{
    const QString path = given.trimmed();
    if (path.isEmpty())
        return nullptr;
    if (!QFileInfo(path).isFile()) {
        modMSGFile::showMsgFileNotFound(path);
        return nullptr;
    }
    // A file that is already open is brought to the front instead of being read again, which would
    // give two windows with separate changes to one file. This comes before the bar starts, so
    // there is nothing to hide here.
    if (const DocumentWindowPtr shown = modDocumentManagement::findDocumentWindow(path)) {
        modDocumentManagement::activateDocumentWindow(shown);
        return shown;
    }
    startProgress(kDocumentOpenStages);
    step();
    const DocumentPtr document = openDocumentFromFile(path);
    step();
    if (!document) {
        modDocumentManagement::hideFileProgress();
        return nullptr;
    }
    // The window is created from the document's own group, which also sets its first caption and
    // number; the contents follow with assignDocumentData.
    const DocumentWindowPtr window =
        modDocumentManagement::createDocumentWindow(document->getPageSettings()->getDocumentGroup());
    if (!window) {
        showOpenFailure(path);
        return nullptr;
    }
    step();
    document->setFilePath(path);
    window->assignDocumentData(*document);
    step();
    // The data source is made ready without reconnecting; one that cannot be reached now stays as stored.
    if (const auto session = window->getDocument()->getWDOSession())
        session->synchronizeSession(false);
    step();
    // Clears the new mark, so that a plain save writes back to this file without asking for a
    // name.
    window->setNewDocument(false);
    modDocumentManagement::refreshDocumentWindow(window);
    step();
    modRecentFiles::addRecentFile(path);
    step();
    modDocumentManagement::hideFileProgress();
    return window;
}

// Does not look for an open window, so opening one template twice gives two documents. The
// template's path is not set on the document, and the window is marked new, so the first save asks
// for a name and the template file is not written over.
DocumentWindowPtr openTemplateFile(const QString& given)
{
    const QString path = given.trimmed();
    if (path.isEmpty())
        return nullptr;
    if (!QFileInfo(path).isFile()) {
        modMSGFile::showMsgFileNotFound(path);
        return nullptr;
    }
    startProgress(kTemplateOpenStages);
    step();
    clsTemplateInfo stock;
    if (!stock.readFromFile(path)) {
        modMSGFile::showMsgCouldNotOpenFile(path);
        modDocumentManagement::hideFileProgress();
        return nullptr;
    }
    step();
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(stock.getProductName());
    if (!window) {
        modDocumentManagement::hideFileProgress();
        return nullptr;
    }
    step();
    window->getDocument()->getPageSettings()->setTemplateInfo(&stock);
    step();
    modDocumentManagement::setEnviornmentForNewDocument(window);
    step();
    modDocumentManagement::hideFileProgress();
    return window;
}

// The first chosen file sets the folder the next dialog starts in, even if no file then opens. One
// failure does not stop the others; their paths are gathered one to a line and shown in a single
// message.
bool openExistingDocument(const QString& initialFolder, const QString& title)
{
    const QString folder = !initialFolder.isEmpty() && QFileInfo(initialFolder).isDir() ? initialFolder : getWorkingDirectory();
    const QString filter = modProductLabel::getDesignFilesCaption() + QStringLiteral(" (*.wkv, *.wkm)|*.wkv;*.wkm");
    const QStringList paths = modDialogs::getLaunchers().browseForDocuments(title, folder, filter, true);
    if (paths.isEmpty())
        return false;
    setWorkingDirectory(QFileInfo(paths.first()).absolutePath());
    bool opened = false;
    QString failures;
    for (const QString& path : paths) {
        if (openFile(path))
            opened = true;
        else
            failures += QStringLiteral("\r\n") + path;
    }
    if (!failures.isEmpty())
        modMSGDocumentPending::showMsgCouldNotOpenFiles(failures);
    return opened;
}

bool openRecentDocument(const QString& path) { return openFile(path) != nullptr; }

DocumentPtr openDocumentFromFile(const QString& path)
{
    const DocumentPtr document = readDocumentFromFile(path);
    // The order matters: a design refused for its server key returns before the password dialog is
    // shown. The checks show their own messages, so the caller gets just null.
    if (!document || !verifyServerKey(*document) || !verifyDocumentPassword(*document, path))
        return nullptr;
    return document;
}

DocumentPtr readDocumentFromFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        modMSGFile::showMsgFileNotFound(path);
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        modMSGFile::showMsgErrorOpeningDocument(path);
        return nullptr;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        modMSGFile::showMsgErrorOpeningDocument(path);
        return nullptr;
    }
    // The report has to exist while the container and the document are read, as it gathers what
    // they cannot take in. It ends with the inner block, so what the messages below need is copied
    // out first.
    auto document = std::make_shared<clsDocument>();
    QStringList damage;
    QStringList unknownClasses;
    {
        clsReadReport report;
        report.setReportedByOwner(true);
        clsCompressedString container;
        container.readFromBuffer(data);
        if (container.isDamaged())
            clsReadReport::noteDamage(QStringLiteral("The file's compressed data is damaged."));
        document->readObject(container.getUncompressedString());
        damage = damageOf(report);
        if (!report.isDamaged())
            unknownClasses = report.getUnknownClassNames();
    }
    // Tested before the damage, so that an older file gets one clear refusal instead of a list of
    // damage that its unreadable format may have caused.
    if (document->isUnsupportedFormat()) {
        modMSGDocumentPending::showMsgUnsupportedOlderFormat(path);
        return nullptr;
    }
    if (!damage.isEmpty())
        modMSGDocumentPending::showMsgDamagedDocument(path, damage.join(QStringLiteral("\r\n")));
    else if (!unknownClasses.isEmpty())
        modMessages::showMsgCannotInstantiateClass(unknownClasses.join(QStringLiteral(", ")));
    rectifySampleDatabasesPath(*document);
    document->setFilePath(path);
    // The mark stays with the document, so a later save over the same file asks the user first.
    document->setDamage(damage);
    return document;
}

bool writeDocumentToFile(const QString& path, const clsDocument& document)
{
    clsCompressedString container;
    container.setUncompressedString(document.writeObject());
    return container.writeToFile(path);
}

// An unsigned document passes unless the policy signs with a server key and has one. A signed
// document passes only if there is a policy and its key matches, so without a policy it is
// refused. Both refusals show a message here.
bool verifyServerKey(const clsDocument& document)
{
    const auto settings = document.getDocumentSettings();
    const auto policy = modApp::getSecurityPolicy();
    if (!settings->isSigned()) {
        if (!policy || !policy->getSignWithServerKey() || policy->getServerKey().isEmpty())
            return true;
        modMSGDocumentPending::showMsgUnsignedDesignRefused();
        return false;
    }
    if (policy && settings->verifyServerKey(policy->getServerKey()))
        return true;
    modMessages::showMsgSecureSignAuthenticationFailed();
    return false;
}

bool verifyDocumentPassword(const clsDocument& document, const QString& path)
{
    const auto settings = document.getDocumentSettings();
    if (!settings->hasPassword())
        return true;
    return modDialogs::showVerifyPasswordDialog(path, settings->getPasswordHash());
}

// A stored path such as "C:/Old/Sample Databases/Cards.mdb" that does not exist here is pointed at
// "Cards.mdb" in this installation's sample folder, provided that file exists. Other database
// types, existing files and other folders are left alone. The result is true in each case and says
// nothing about a change.
bool rectifySampleDatabasesPath(clsDocument& document)
{
    const auto session = document.getWDOSession();
    const auto address = session ? session->getAddress() : nullptr;
    if (!address || address->getDBType() != dskAccess)
        return true;
    const QFileInfo stored(address->getFilePath());
    if (stored.isFile() || !stored.path().contains(QStringLiteral("Sample Databases"), Qt::CaseInsensitive))
        return true;
    const QString candidate = QDir(modFilePathsCommon::getSampleDatabasesFolder()).filePath(stored.fileName());
    if (QFileInfo(candidate).isFile())
        address->setFilePath(candidate);
    return true;
}

void openGettingStartedGuide()
{
    const QString path = modFilePathsCommon::getGettingStartedGuideFilePath();
    if (!QFileInfo(path).isFile()) {
        modMSGFile::showMsgFileNotFound(path);
        return;
    }
    if (!modDialogs::getLaunchers().openWithDesktop(path))
        modMSGDocumentPending::showMsgGettingStartedGuideUnavailable();
}

// For failures after startProgress: the message alone would leave the bar on screen.
void showOpenFailure(const QString& path)
{
    modMSGFile::showMsgErrorOpeningDocument(path);
    modDocumentManagement::hideFileProgress();
}

} // namespace modFileOpen
