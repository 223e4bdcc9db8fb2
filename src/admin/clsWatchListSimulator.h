#pragma once

#include "admin/WatchListService.h"

#include <QStringList>

// A scripted watch-list service: answers every check with the result codes it was given, and
// keeps what it was asked, so that the decisions around a check can be driven without a list.
class clsWatchListSimulator : public WatchListService
{
public:
    bool success = true;
    int databaseCode = 0;
    int onlineCode = 0;
    QString databaseError;
    QString onlineError;
    QStringList searchedFields;
    bool usable = true;
    QString editedConfiguration;   // empty: editing is cancelled

    int checks = 0;
    bool lastInteractive = false;
    bool lastPassThrough = false;
    QString lastConnectionText;
    QString lastRecordValues;

    bool checkPerson(const QString& configuration, const QString& recordValues, bool passThrough, bool interactive,
                     const QString& connectionText, QString& resultText) override;
    bool isUsable(const QString& configuration, const QString& sampleDatabasePath) override;
    bool editConfiguration(QString& configuration, const QString& cardSourceDescription,
                           const QString& connectionText) override;
};
