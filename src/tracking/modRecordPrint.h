#pragma once

#include <memory>

class clsAdminResCardSource;
class clsSelectionList;
class clsWDOSession;

// Printing the badges of several records of a card source, as Today's List and the Print task do.
namespace modRecordPrint {

// Prints the card source's design for the selected records of the session, through the Print
// dialog when the workstation's badge printer asks for it, else straight after the print rules.
// Every selected record gets a "Print" row: success only when the job printed, failed otherwise
// (dialog cancelled, rules refused, job failed), with "Print Rule Violation" for records the rules
// refused. The printer settings as the dialog left them are kept for the card source. True when
// the job printed. Without logUnprinted a job that printed nothing writes no rows.
bool printSelectedRecords(const clsAdminResCardSource* cardSource, const std::shared_ptr<clsWDOSession>& session,
                          const clsSelectionList& selection, int locationId, bool logUnprinted = true);

} // namespace modRecordPrint
