#include "reports/modReportEmail.h"

#include "base/modApp.h"
#include "company/clsQuendelServerConfiguration.h"
#include "data/query/modWDOExport.h"
#include "platform/SmtpMail.h"
#include "text/modMessages.h"

#include <QRegularExpression>

namespace modReportEmail {

namespace {
DialogShower& shower()
{
    static DialogShower s;
    return s;
}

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

QByteArray reportCsv(const AdoRecordsetPtr& rows)
{
    const QString sep = QStringLiteral(",");
    const QString q = QStringLiteral("\"");
    QStringList lines;
    QStringList captions;
    const auto infos = rows->fieldInfos();
    for (const auto& info : infos)
        captions << modWDOExport::delimitedCell(info.name, true, sep, q);
    lines << captions.join(sep);
    const QVariant keep = rows->bookmark();
    for (bool ok = rows->moveFirst(); ok && !rows->isEOF(); ok = rows->moveNext()) {
        QStringList cells;
        for (int c = 0; c < infos.size(); ++c) {
            const QVariant v = rows->value(c);
            const bool text = isTextType(infos[c].type);
            cells << (v.isNull() ? QString() : modWDOExport::delimitedCell(v.toString(), text, sep, text ? q : QString()));
        }
        lines << cells.join(sep);
    }
    rows->setBookmark(keep);
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool buildReportMail(const AdoRecordsetPtr& rows, const QString& title, const Request& request, SmtpMail& mail)
{
    const auto configuration = modApp::getServerConfiguration();
    if (!rows || !rows->isOpen() || !configuration)
        return false;
    mail = SmtpMail(configuration->getSmtpSettings());
    mail.setTo(request.to);
    mail.setCc(request.cc);
    mail.setSubject(request.subject.isEmpty() ? title : request.subject);
    mail.setPlainBody(request.message);
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ._()-]")), QStringLiteral("_"));
    mail.addAttachment({name.trimmed().isEmpty() ? QStringLiteral("Report.csv") : name.trimmed() + QStringLiteral(".csv"),
                        QByteArrayLiteral("text/csv; charset=UTF-8"), reportCsv(rows)});
    return true;
}

bool emailReport(const AdoRecordsetPtr& rows, const QString& title)
{
    const auto configuration = modApp::getServerConfiguration();
    if (!configuration || !configuration->getSmtpSettings().getEmailEnabled()) {
        modMessages::showMsgEmailDisabled();
        return false;
    }
    Request request;
    request.subject = title;
    if (!shower() || !shower()(request))
        return false;
    SmtpMail mail;
    return buildReportMail(rows, title, request, mail) && modApp::queueEmail(mail);
}

} // namespace modReportEmail
