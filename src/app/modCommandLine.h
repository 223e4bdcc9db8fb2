#pragma once

#include <QString>
#include <QStringList>

// Command line: switches ("/startup <block>", "/editonly", "/designer", "/datacenter") and
// document files (".wkv"). The arguments are the program's own, without the program name.
namespace modCommandLine {

bool parseCommandLine();
// The command line that parseCommandLine() reads in place of the program's arguments.
void setCommandLine(const QString& commandLine);
bool parseCommandLine(const QString& commandLine);
QString nextCommandLineToken(QString& rest);
bool applyCommandLineSwitch(const QString& switchName, const QString& value);
// Document files named on the command line, in order; the designer opens and empties it.
QStringList& startupDocuments();
// The sign-in ticket's file of a child designer ("/ticket <file>"); empty when none was given.
QString& ticketFile();

} // namespace modCommandLine
