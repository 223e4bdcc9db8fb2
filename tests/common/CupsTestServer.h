#pragma once

// The private CUPS server that scripts/test starts: tests point CUPS_SERVER at it, add queues whose
// driver name they choose (a small PPD whose device writes a file) and read jobs back.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cups/cups.h>

namespace CupsTestServer {

inline QString folder() { return qEnvironmentVariable("RALLYON_TEST_CUPS_DIR"); }

// Points this process at the server; false when scripts/test started none.
inline bool use()
{
    if (folder().isEmpty() || qEnvironmentVariableIsEmpty("RALLYON_TEST_CUPS_SERVER"))
        return false;
    qputenv("CUPS_SERVER", qgetenv("RALLYON_TEST_CUPS_SERVER"));
    return true;
}

inline bool required() { return qEnvironmentVariableIsSet("RALLYON_TEST_CUPS_REQUIRED"); }

inline QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

// The file a queue's device writes.
inline QString capturedFile(const QString& queue) { return folder() + QStringLiteral("/out/") + queue; }

inline bool addQueue(const QString& name, const QString& model, const QString& ppdTemplate)
{
    QFile in(ppdTemplate);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString ppdPath = folder() + QStringLiteral("/ppd/") + name + QStringLiteral(".src.ppd");
    QFile out(ppdPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QString::fromUtf8(in.readAll()).replace(QStringLiteral("@MODEL@"), model)
                  .replace(QStringLiteral("@FILTER@"), folder() + QStringLiteral("/filter/passthrough")).toLatin1());
    out.close();
    int code = 0;
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("file://") + capturedFile(name), QStringLiteral("-P"), ppdPath},
        &code);
    return code == 0;
}

// The queue's defaults as lpoptions shows them, without the state that changes as jobs run.
inline QStringList queueDefaults(const QString& queue)
{
    QStringList items = run(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue}).split(QLatin1Char(' '));
    items.removeIf([](const QString& item) {
        return item.startsWith(QLatin1String("printer-state")) || item.startsWith(QLatin1String("marker-"));
    });
    return items;
}

// The job's attributes as the server keeps them, as text.
inline QMap<QString, QString> jobAttributes(int job)
{
    QMap<QString, QString> values;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(job).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        if (!ippGetName(a))
            continue;
        char buffer[1024] = "";
        ippAttributeString(a, buffer, sizeof buffer);
        values.insert(QString::fromUtf8(ippGetName(a)), QString::fromUtf8(buffer));
    }
    ippDelete(response);
    return values;
}

// The newest job of the queue, any state; 0 when none.
inline int lastJob(const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int id = 0;
    for (int i = 0; i < count; ++i)
        id = std::max(id, jobs[i].id);
    cupsFreeJobs(count > 0 ? count : 0, jobs);
    return id;
}

} // namespace CupsTestServer
