#pragma once

#include <QString>

#include <functional>
#include <memory>

// The watch-list service: checks a person's record against the watch lists, tells whether a
// configuration can be used, and edits its configuration text. The program creates it on use
// through the installed factory; without one the service counts as not installed.
class WatchListService
{
public:
    virtual ~WatchListService() = default;

    // Fills resultText with the tagged text clsWatchListResults reads; false when the check could not run.
    virtual bool checkPerson(const QString& configuration, const QString& recordValues, bool passThrough,
                             bool interactive, const QString& connectionText, QString& resultText) = 0;
    virtual bool isUsable(const QString& configuration, const QString& sampleDatabasePath) = 0;
    // True when the user confirmed; configuration then holds the new text.
    virtual bool editConfiguration(QString& configuration, const QString& cardSourceDescription,
                                   const QString& connectionText) = 0;

    using Factory = std::function<std::shared_ptr<WatchListService>()>;
    // Installed at start-up (and by tests); none: the service is not installed.
    static void setFactory(Factory factory);
    // None when no factory is installed or it made nothing.
    static std::shared_ptr<WatchListService> create();
};
