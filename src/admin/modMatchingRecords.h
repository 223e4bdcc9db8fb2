#pragma once

#include <functional>

class clsWDOSession;

// The matching-records dialog through its launcher: the records of a data session that match a
// person, shown for a decision. Style 0: a watch-list match (allow or deny); style 1: a duplicate
// record (add new, use existing, merge).
namespace modMatchingRecords {

enum Style : int { msWatchList = 0, msDuplicate = 1 };

struct Answer {
    bool personAllowed = false;
    bool mergeRecords = false;
    int selectedPosition = 0;   // 1-based position in the matching records; 0 when none was chosen
};

// Installed by the windows at start-up; without it nothing is shown and the answer is "not allowed".
using Shower = std::function<Answer(clsWDOSession& session, int style)>;
void setShower(Shower shower);

// True when the person is allowed (style 0) or a new record is to be added (style 1); position and
// merge as the user chose. Nothing is shown without a session.
bool showMatchingRecordsDialog(clsWDOSession* session, int style, int& selectedPosition, bool& mergeRecords);

} // namespace modMatchingRecords
