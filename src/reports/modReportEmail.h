#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QList>
#include <QString>

#include <functional>

class SmtpMail;
class clsWDOColumnAttributesList;
class clsWDORecordset;
class clsWDOSession;

// A report's rows sent by e-mail: the user names the recipients in the e-mail report dialog and
// the rows travel as tab-separated text in the body, through the mail queue.
namespace modReportEmail {

struct Request {
    QString to;
    QString cc;
    QString subject;
    QString message;
};

// Installed by the windows at start-up; without it nothing is sent. True when the user sent.
using DialogShower = std::function<bool(Request& request)>;
void setDialogShower(DialogShower shower);

// Says so when e-mail is switched off; otherwise asks for the recipients and queues the report.
// True when the message was queued. Positions (1-based) choose the rows sent; none sends them all.
bool emailReport(const AdoRecordsetPtr& rows, const QString& title, const QList<int>& positions = {});
// The message as queued: the user's text, then the rows with a caption line, tab-separated, text
// cells neutralised as in exports (no formula, no value that splits its row). False when there
// are no rows.
bool buildReportMail(const AdoRecordsetPtr& rows, const QString& title, const Request& request, SmtpMail& mail,
                     const QList<int>& positions = {});
QString reportText(const AdoRecordsetPtr& rows, const QList<int>& positions = {});

// The same for a data session: its selected records (every record when none is selected) under
// its record view's visible columns and captions; the selection is left as it was.
bool emailReport(clsWDOSession* session, const QString& title);
bool buildReportMail(clsWDOSession* session, const QString& title, const Request& request, SmtpMail& mail);
// The same for rows shown under a column list of their own.
bool emailReport(clsWDORecordset* rows, const clsWDOColumnAttributesList* columns, const QString& title);

} // namespace modReportEmail
