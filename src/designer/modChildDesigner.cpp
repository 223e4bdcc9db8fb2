/*
 * Hands a design to a separate designer program and takes the result back. editWKVDocument writes
 * the design and a sealed, short-lived ticket into a temporary folder, starts the program with
 * their paths, then reads the design file again and restores what it had changed on the document.
 * The ticket functions cover both ends: makeTicket and writeTicketFile issue one, takeTicketFile
 * and checkTicket consume it. Issuer and checker must use the same key.
 */
#include "designer/modChildDesigner.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOSession.h"
#include "data/schema/clsWDOXColumnList.h"
#include "document/clsDocument.h"
#include "document/modCompressedString.h"
#include "document/modFileSave.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "util/DataSourceKinds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace modChildDesigner {

namespace {
const QString kTicketSwitch = QStringLiteral("/ticket");

// An HMAC-SHA256 over user name, nonce and issue time, in hex. makeTicket and checkTicket both
// call it, so a change to the message layout here alters both together.
QString seal(const QString& userName, const QString& nonce, qint64 issued, const QByteArray& key)
{
    const QByteArray message = (userName + u'\n' + nonce + u'\n' + QString::number(issued)).toUtf8();
    return QString::fromLatin1(QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
}
} // namespace

QString makeTicket(const QString& userName, const QByteArray& key, qint64 issuedSeconds)
{
    QByteArray nonce(16, Qt::Uninitialized);
    // The 16 bytes are filled as four 32-bit words, so the size must stay a multiple of 4. In hex
    // they become 32 characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()), nonce.size() / 4);
    const QString nonceText = QString::fromLatin1(nonce.toHex());
    // Four lines: user name, nonce, issue time, seal. A user name holding a line break would make
    // five, which checkTicket refuses.
    return QStringList{userName, nonceText, QString::number(issuedSeconds), seal(userName, nonceText, issuedSeconds, key)}
        .join(u'\n');
}

// Reads the name without checking the seal, so it is only a claim until checkTicket has accepted
// the ticket with that user's key.
QString ticketUserName(const QString& ticket)
{
    const QStringList parts = ticket.split(u'\n');
    return parts.size() == 4 ? parts[0] : QString();
}

// Gives the user name when the seal matches and the ticket is in date, otherwise nothing.
std::optional<QString> checkTicket(const QString& ticket, const QByteArray& key, qint64 nowSeconds)
{
    const QStringList parts = ticket.split(u'\n');
    if (parts.size() != 4 || key.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 issued = parts[2].toLongLong(&ok);
    // Both ends are inclusive. A ticket issued at 1000 is refused at 999 and accepted from 1000 up
    // to 1000 plus kTicketLifeSeconds.
    if (!ok || nowSeconds < issued || nowSeconds - issued > kTicketLifeSeconds)
        return std::nullopt;
    const QByteArray expected = seal(parts[0], parts[1], issued, key).toLatin1();
    const QByteArray given = parts[3].toLatin1();
    // Compared in full whatever differs first.
    if (expected.size() != given.size())
        return std::nullopt;
    // Each pair of differing characters leaves bits set here, so it ends at 0 only when all are
    // equal.
    int difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= expected[i] ^ given[i];
    if (difference != 0)
        return std::nullopt;
    return parts[0];
}

bool writeTicketFile(const QString& path, const QString& ticket)
{
    QFile file(path);
    // Owner-only before anything is written into it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.remove();
        return false;
    }
    // The flush pushes buffered data out, so a write error shows here and the partial file is
    // removed.
    const bool written = file.write(ticket.toUtf8()) >= 0 && file.flush();
    file.close();
    if (!written)
        QFile::remove(path);
    return written;
}

// Gives the text only if group and others have no read or write access. An existing file is
// removed even when its content is refused, so a second call finds nothing.
std::optional<QString> takeTicketFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const bool privateFile = !(file.permissions() & others);
    std::optional<QString> ticket;
    if (privateFile && file.open(QIODevice::ReadOnly))
        ticket = QString::fromUtf8(file.readAll());
    file.close();
    // Taken once: never left for a second start.
    file.remove();
    return ticket;
}

QStringList childArguments(const Request& request, const QString& ticketPath, const QString& documentPath)
{
    QStringList arguments = request.startupArguments;
    arguments << kTicketSwitch << ticketPath;
    if (!request.startWizard)
        arguments << documentPath;
    return arguments;
}

// Returns true once the program has run, even if the design came back unchanged. A refusal by the
// user, a failed preparation or a failed launch gives false. The two flags are set only on success
// and only when the document then has a session; otherwise they keep the caller's values.
bool editWKVDocument(clsDocument* document, const Request& request, bool& sessionChanged, bool& columnsChanged)
{
    if (!document || !modMessages::askLaunchDesigner())
        return false;
    // Deleted with its contents when this function returns, so the document must not keep a path
    // into it.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        modCLShare::reportError(QStringLiteral("modFileOpen.editWKVDocument"), 75,
                                QStringLiteral("No temporary folder for the design."));
        return false;
    }
    const QString documentPath = folder.filePath(QStringLiteral("design.wkv"));
    const QString ticketPath = folder.filePath(QStringLiteral("ticket"));

    // What is changed for the child, to be put back whatever happens.
    std::shared_ptr<clsWDOSession> session = document->getWDOSession();
    clsWDOSession savedSession;
    clsWDOXColumnList savedColumns;
    bool wasConnected = false;
    if (session) {
        // Copied before the workbook path is swapped, so the comparison at the end is made against
        // the original address.
        savedSession.assignObject(session.get());
        if (const auto columns = session->getWDOXColumnList())
            savedColumns.assignObject(columns.get());
        wasConnected = session->isConnected();
    }
    const bool tookRuntime = document->getObtainWDORuntime();
    QString workbookPath;
    if (tookRuntime) {
        document->pointToRuntimeWDOSession();
        document->setObtainWDORuntime(false);
        session = document->getWDOSession();
    } else if (session && session->getAddress() && session->getAddress()->getDBType() == dskExcel) {
        // The child works on a copy of the workbook; the document points back at it afterwards.
        const QString original = session->getAddress()->getFilePath();
        const QString copy = folder.filePath(QStringLiteral("workbook.") + QFileInfo(original).suffix());
        // workbookPath is set only when the copy succeeds; left empty, it tells putBack that there
        // is no address to restore.
        if (QFile::copy(original, copy)) {
            workbookPath = original;
            clsWDOAddress address(*session->getAddress());
            address.setFilePath(copy);
            session->setAddress(&address);
        }
    }
    // Asks for the session again, as loading the design may have replaced it. The workbook path is
    // restored only while the address still lies in the temporary folder: workbook.xlsx there goes
    // back to the original, while a workbook chosen elsewhere in the designer is kept.
    const auto putBack = [&] {
        document->setObtainWDORuntime(tookRuntime);
        const auto now = document->getWDOSession();
        if (!workbookPath.isEmpty() && now && now->getAddress()
            && QFileInfo(now->getAddress()->getFilePath()).absolutePath() == QDir(folder.path()).absolutePath()) {
            clsWDOAddress address(*now->getAddress());
            address.setFilePath(workbookPath);
            now->setAddress(&address);
        }
        // Only a session that was connected at the start is synchronized again.
        if (now && wasConnected)
            now->synchronizeSession(true);
        QFile::remove(ticketPath);
    };

    // The document file exists before the child starts, empty when the wizard makes the design.
    QFile placeholder(documentPath);
    // The steps run in order and stop at the first failure. The comma expression closes the
    // placeholder before saveDocumentCopy writes to the same path, and the ticket comes last so
    // that its lifetime starts just before the launch.
    const bool prepared = placeholder.open(QIODevice::WriteOnly) && (placeholder.close(), true)
                          && (request.startWizard || modFileSave::saveDocumentCopy(document, documentPath))
                          && writeTicketFile(ticketPath, makeTicket(request.userName, request.userKey,
                                                                    QDateTime::currentSecsSinceEpoch()));
    if (!prepared) {
        putBack();
        modCLShare::reportError(QStringLiteral("modFileOpen.editWKVDocument"), 75,
                                QStringLiteral("The design could not be handed to the designer."));
        return false;
    }
    const QString designer = modL10::translate(modProductLabel::getDesignerProductLabel());
    const QString message = modL10::translate(QStringLiteral("Close <ST> when you are finished to return to <ST>."),
                                              {designer, modL10::translate(modProductLabel::getProductLabel())});
    int exitCode = -1;
    if (!modDialogs::showLaunchProgram(request.program, childArguments(request, ticketPath, documentPath), designer,
                                       QStringLiteral("Editing Design..."), message, exitCode)) {
        putBack();
        return false;
    }
    document->setObtainWDORuntime(tookRuntime);
    // An empty file (the child saved nothing) leaves the document as it was.
    if (QFileInfo(documentPath).size() > 0)
        modCompressedString::readObjectFromCompressedFile(*document, documentPath);
    // Runs after the load, so the runtime flag and workbook path hold for the design just read.
    putBack();
    if (const auto after = document->getWDOSession()) {
        // Compared after putBack, so the temporary workbook path does not count as a change.
        sessionChanged = !savedSession.isSameAs(after.get());
        const auto columns = after->getWDOXColumnList();
        // A session left without a column list counts as changed.
        columnsChanged = !columns || !savedColumns.isSameAs(columns.get());
    }
    return true;
}

} // namespace modChildDesigner
