#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class clsAdminResCardSource;
class clsWDOSession;

// What the attendance task (Mark Tardy, Mark Absent) decides without drawing: its batch results
// text and the tardy slip.
namespace modTardy {

// The results of a batch run as the results box shows and saves them: the summary (failed counts
// the skipped too), then the succeeded, skipped and failed identifiers under their headings, lines
// ending in CR LF. Empty identifiers are counted but not listed. task is 12 (tardy) or 13 (absent).
QString batchResultsText(int task, const QStringList& succeeded, const QStringList& failed,
                         const QStringList& skipped, bool groupUsesManualUpdateFields);

// Prints the group's tardy slip design for the record at the position of the session, on the
// workstation's slip printer (its Print dialog when that printer asks for it). The settings as the
// dialog left them are kept for the group. False without a slip design or a linked session, or
// when nothing printed. The slip writes no log row.
bool printTardySlip(const clsAdminResCardSource* cardSource, const std::shared_ptr<clsWDOSession>& session,
                    int position);

} // namespace modTardy
