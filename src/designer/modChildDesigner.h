#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class clsDocument;

// Editing a document in a child designer: the document goes into a temporary document file, the
// designer program is started again with an argument list and waited for, and the file is read
// back into the same document. The child signs in with a one-time ticket, never a password: the
// ticket is written to a file only the user can read, named on the command line, and the child
// deletes it when it takes it. A ticket is the user's name, a random nonce and its time, sealed
// with a key only the company database and the signed-in user hold (the user's stored password
// hash), and is good for two minutes.
namespace modChildDesigner {

constexpr qint64 kTicketLifeSeconds = 120;

QString makeTicket(const QString& userName, const QByteArray& key, qint64 issuedSeconds);
// The name the ticket carries, before it is checked (to find the key); empty for no ticket.
QString ticketUserName(const QString& ticket);
// The user the ticket was made for, when its seal holds under the key and it is still fresh.
std::optional<QString> checkTicket(const QString& ticket, const QByteArray& key, qint64 nowSeconds);
// Written readable by the owner alone; false when it could not be.
bool writeTicketFile(const QString& path, const QString& ticket);
// The ticket of the file, which is removed; none for a missing file or one others may read.
std::optional<QString> takeTicketFile(const QString& path);

struct Request {
    // The designer program and the arguments that start it as a child (its start-up block: no
    // password in it); the ticket and the document path are added here.
    QString program;
    QStringList startupArguments;
    QString userName;
    QByteArray userKey;
    bool startWizard = false;
};

// The child's arguments after the start-up block: "/ticket", the ticket file, then the document
// path as one argument (none with the wizard).
QStringList childArguments(const Request& request, const QString& ticketPath, const QString& documentPath);

// Asks first ("Launch Designer?"). True when the child ran and the document was read back; the
// out-arguments then say whether the document's data session or its column list changed. A launch
// that fails puts back the document's run-time-session setting and its data source.
bool editWKVDocument(clsDocument* document, const Request& request, bool& sessionChanged, bool& columnsChanged);

} // namespace modChildDesigner
