#pragma once

#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "base/modApp.h"
#include "base/modColor.h"
#include "print/clsTemplateDB.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A label-template database built in a temporary folder from the script the program ships, with
// the sqlite3 command to look at it from outside.
struct StockCatalogue
{
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("quendelLabelTemplates.dat"));
    std::shared_ptr<clsTemplateDB> db = std::make_shared<clsTemplateDB>();

    static QString script()
    {
        return QStringLiteral(RALLYON_TEST_COMMON "/../../data/templates/label_templates.sqlite.sql");
    }

    bool build()
    {
        return sqlite(QStringLiteral(".read ") + script()).ok && db->loadDB(path);
    }

    struct Result {
        bool ok = false;
        QString out;
    };
    // Runs the text as sqlite3 input: one line per row, columns joined by "|".
    Result sqlite(const QString& input) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path});
        p.write(input.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
    }
    QString query(const QString& sql) const { return sqlite(sql).out; }

    // An application on a 24-bit display with this catalogue as its label templates, installed as
    // the program's application.
    std::shared_ptr<clsApp> installApp() const
    {
        modColor::setReservedColorsForDepth(24);
        auto app = std::make_shared<clsApp>();
        modApp::setApp(app);
        app->getAppDatabases()->setLabelsDB(db.get());
        return app;
    }
    QString dump() const { return sqlite(QStringLiteral(".dump")).out; }
};
