#pragma once

#include <QString>

// The levels of log lines that have a name of their own; any other level is written as "L<n>".
enum LogLevel : int { llInfo = 0, llWarning = 1, llError = 2 };

// Writes one line per call to the application log, a text file in the application-data folder.
class AppLogger
{
public:
    AppLogger() = default;
    void writeLine(const QString& text, int level);
    // For the log, inside a catch block: the caught exception's own text when it is a standard one.
    static QString currentExceptionText();

    // The log file; tests point it elsewhere. Empty: "<app data>/Rallyon.log".
    static void setLogFilePath(const QString& path);
    static QString logFilePath();
    // Makes a folder that only its owner may enter (0700); a folder that exists is left as it is.
    static bool makePrivateFolder(const QString& path);
};
