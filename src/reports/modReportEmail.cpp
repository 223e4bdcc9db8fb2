/*
 * Sends report rows as tab-separated text in a mail body. Each emailReport overload hands
 * askAndQueue a row check and a build function; askAndQueue tests the mail setting and the rows,
 * shows the installed dialog, and only then builds and queues the mail. Plain recordsets get their
 * text from reportText, while sessions and column-list reports go through selectedRowsText. Both
 * kinds of text end up in fillMail. The dialog function is shared state and has to be set with
 * setDialogShower before anything can be sent.
 */
#include "reports/modReportEmail.h"

#include "base/modApp.h"
#include "company/clsQuendelServerConfiguration.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDOExport.h"
#include "data/session/clsWDOSession.h"
#include "util/clsSelectionList.h"
#include "platform/SmtpMail.h"
#include "text/modMessages.h"

#include <QSet>

#include <functional>

namespace modReportEmail {

namespace {
// A local static is created on first use, so the dialog can be installed at any point of start-up.
// The returned reference lets the setter and askAndQueue work on the same object.
DialogShower& shower()
{
    static DialogShower s;
    return s;
}

// Decides which cells reportText passes to delimitedCell as text; a type not listed is written as
// non-text.
bool isTextType(int type)
{
    switch (type) {
    case Ado::adChar: case Ado::adVarChar: case Ado::adLongVarChar: case Ado::adWChar: case Ado::adVarWChar:
    case Ado::adLongVarWChar: case Ado::adBSTR:
        return true;
    default:
        return false;
    }
}
} // namespace

void setDialogShower(DialogShower s) { shower() = std::move(s); }

namespace {
// The mail of a report: the user's words, then the rows as tab-separated text.
bool fillMail(const QString& rowsText, const QString& title, const Request& request, SmtpMail& mail)
{
    const auto configuration = modApp::getServerConfiguration();
    if (!configuration)
        return false;
    // Replaces the whole mail, so anything the caller set on it before is lost.
    mail = SmtpMail(configuration->getSmtpSettings());
    mail.setTo(request.to);
    mail.setCc(request.cc);
    // askAndQueue presets the subject with the title, so this fallback matters when the user
    // clears it or the request was made elsewhere.
    mail.setSubject(request.subject.isEmpty() ? title : request.subject);
    const QString words = request.message.trimmed();
    // A message of blanks only adds nothing, and the body then starts with the caption line.
    mail.setPlainBody((words.isEmpty() ? QString() : words + QStringLiteral("\r\n\r\n")) + rowsText);
    return true;
}

// Mail on, rows there, the user's addresses asked, then the mail queued.
bool askAndQueue(bool hasRows, const QString& title, const std::function<bool(const Request&, SmtpMail&)>& build)
{
    const auto configuration = modApp::getServerConfiguration();
    if (!configuration || !configuration->getSmtpSettings().getEmailEnabled()) {
        modMessages::showMsgEmailDisabled();
        return false;
    }
    if (!hasRows) {
        modMessages::showMsgNoLogEntriesPresent();
        return false;
    }
    Request request;
    request.subject = title;
    // A missing dialog and a cancelled one both end here without a message.
    if (!shower() || !shower()(request))
        return false;
    SmtpMail mail;
    // The text is built after the user has sent, so a cancel costs no work, and a failed build is
    // not queued.
    return build(request, mail) && modApp::queueEmail(mail);
}
} // namespace

// Needs a non-null recordset, which buildReportMail checks beforehand.
QString reportText(const AdoRecordsetPtr& rows, const QList<int>& positions)
{
    const QString sep = QStringLiteral("\t");
    QStringList lines;
    QStringList captions;
    const auto infos = rows->fieldInfos();
    for (const auto& info : infos)
        captions << modWDOExport::delimitedCell(info.name, true, sep, QString());
    lines << captions.join(sep);
    // The loop below moves the current record; the bookmark puts the caller's recordset back where
    // it was.
    const QVariant keep = rows->bookmark();
    // As a set, the positions lose their order and duplicates: {3, 1, 3} sends rows 1 and 3 once
    // each, in recordset order. Positions beyond the last row match nothing.
    const QSet<int> wanted(positions.cbegin(), positions.cend());
    int position = 0;
    for (bool ok = rows->moveFirst(); ok && !rows->isEOF(); ok = rows->moveNext()) {
        ++position;
        if (!wanted.isEmpty() && !wanted.contains(position))
            continue;
        QStringList cells;
        for (int c = 0; c < infos.size(); ++c) {
            const QVariant v = rows->value(c);
            // A null still yields an empty cell, so later cells stay under their captions.
            cells << (v.isNull() ? QString() : modWDOExport::delimitedCell(v.toString(), isTextType(infos[c].type), sep, QString()));
        }
        lines << cells.join(sep);
    }
    rows->setBookmark(keep);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool buildReportMail(const AdoRecordsetPtr& rows, const QString& title, const Request& request, SmtpMail& mail,
                     const QList<int>& positions)
{
    // Repeats the check of emailReport because this can be called on its own. A negative record
    // count is also taken as no rows.
    if (!rows || !rows->isOpen() || rows->recordCount() <= 0)
        return false;
    return fillMail(reportText(rows, positions), title, request, mail);
}

bool emailReport(const AdoRecordsetPtr& rows, const QString& title, const QList<int>& positions)
{
    return askAndQueue(rows && rows->isOpen() && rows->recordCount() > 0, title,
                       [&](const Request& request, SmtpMail& mail) {
                           return buildReportMail(rows, title, request, mail, positions);
                       });
}

namespace {
// The selected records under the columns' captions, or all of them when none is selected.
QString selectedRowsText(clsWDORecordset* rs, const clsWDOColumnAttributesList* columns)
{
    if (!rs || !columns || rs->getRecordCount() <= 0)
        return {};
    clsSelectionList& selection = rs->getSelectionList();
    // A copy, not a reference, since the range added below changes the recordset's own selection.
    const clsSelectionList previous = selection;
    // The export writes selected records only, so with nothing selected in five records, 1 to 5
    // are selected for the call. A return added before the restore would leave them selected.
    if (selection.getNumberOfItems() == 0)
        selection.addRange(1, rs->getRecordCount());
    const QString text = modWDOExport::writeSelectedRecordsToBuffer(columns, rs, QStringLiteral("\t"), QString(), true);
    selection = previous;
    return text;
}

// A missing session or record view gives empty text, which buildReportMail reports as false.
QString sessionText(clsWDOSession* session)
{
    const auto view = session ? session->getRecordView() : nullptr;
    return view ? selectedRowsText(session->getRecordset().get(), view->getColumnAttributesList().get()) : QString();
}
} // namespace

bool buildReportMail(clsWDOSession* session, const QString& title, const Request& request, SmtpMail& mail)
{
    const QString text = sessionText(session);
    return !text.isEmpty() && fillMail(text, title, request, mail);
}

bool emailReport(clsWDOSession* session, const QString& title)
{
    return askAndQueue(session && session->getRecordset() && session->getRecordset()->getRecordCount() > 0, title,
                       [&](const Request& request, SmtpMail& mail) {
                           return buildReportMail(session, title, request, mail);
                       });
}

bool emailReport(clsWDORecordset* rows, const clsWDOColumnAttributesList* columns, const QString& title)
{
    // Capturing by reference works because askAndQueue calls the function before it returns.
    return askAndQueue(rows && columns && rows->getRecordCount() > 0, title,
                       [&](const Request& request, SmtpMail& mail) {
                           const QString text = selectedRowsText(rows, columns);
                           return !text.isEmpty() && fillMail(text, title, request, mail);
                       });
}

} // namespace modReportEmail
