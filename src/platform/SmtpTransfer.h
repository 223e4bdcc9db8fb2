#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One SMTP delivery as the mail module (librallyon_mail, over libcurl) performs it; the queue loads
// the module on the first message it sends.
struct SmtpTransfer
{
    QByteArray url;         // smtp://host:port or smtps://host:port
    bool requireTls = false;
    QByteArray caFile;      // empty: the system's certificates
    QByteArray account;     // empty: no login
    QByteArray password;
    QByteArray from;        // <address>
    QList<QByteArray> recipients; // each <address>
    const QByteArray* mime = nullptr;
};

// The module's entry: the libcurl code of the delivery, the server's last reply code in *response
// and the text for the log in *answer.
using SmtpTransferSend = int (*)(const SmtpTransfer& transfer, long* response, QString* answer);
