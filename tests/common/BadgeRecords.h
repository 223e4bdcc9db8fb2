#pragma once

#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "render/clsDataSet.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// An "Attendees" table in a SQLite file (first name, last name, a photo in a binary column and a
// photo path) with a data session on it, positioned on its first record: the records a badge
// draws from.
struct BadgeRecords {
    TestDatabase db{TestDatabase::kSQLite};
    clsWDOSession session;
    std::shared_ptr<clsDataSet> dataSet = std::make_shared<clsDataSet>();

    // A portrait of four coloured quarters: red top left, green top right, blue bottom left,
    // yellow bottom right.
    static QImage photo(int width = 120, int height = 160)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(0, 0, width / 2, height / 2, QColor(255, 0, 0));
        p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0, 200, 0));
        p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0, 0, 255));
        p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(255, 255, 0));
        return image;
    }

    static QByteArray pngBytes(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Rows of first name, last name, photo bytes (or none) and photo path.
    bool open(const QList<QVariantList>& rows, QString* reason = nullptr)
    {
        if (!db.create(reason))
            return false;
        auto c = db.open();
        if (!c)
            return false;
        if (!c->execute(QStringLiteral("CREATE TABLE \"Attendees\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "\"FirstName\" VARCHAR(50), \"LastName\" VARCHAR(50), \"Photo\" BLOB, "
                                       "\"PhotoPath\" VARCHAR(255))")))
            return false;
        for (const QVariantList& r : rows)
            if (!c->execute(QStringLiteral("INSERT INTO \"Attendees\" (\"FirstName\", \"LastName\", \"Photo\", \"PhotoPath\") "
                                           "VALUES (?, ?, ?, ?)"),
                            r))
                return false;
        clsWDOAddress address;
        address.setDBType(dskAccess);
        address.setConnectionSettings(db.sqlitePath());
        session.setAddress(&address);
        session.getCommand()->setCommandType(cmdSelectStatement);
        session.getCommand()->setLinkedTable(QStringLiteral("Attendees"));
        if (!session.fetchRecords(false))
            return false;
        dataSet->setRecords(session.getRecordset());
        return session.getRecordset()->moveToFirstRecord();
    }
};
