/*
 * Keeps one dialog callback in a function-local static and forwards requests to it; a later
 * setShower replaces the earlier one, and an empty one makes requests return false.
 */
#include "admin/modMatchingRecords.h"

namespace modMatchingRecords {

namespace {
Shower& shower()
{
    static Shower s;
    return s;
}
} // namespace

void setShower(Shower s) { shower() = std::move(s); }

bool showMatchingRecordsDialog(clsWDOSession* session, int style, int& selectedPosition, bool& mergeRecords)
{
    // Outputs are cleared first, so an early return leaves no old choice behind.
    selectedPosition = 0;
    mergeRecords = false;
    if (!session || !shower())
        return false;
    const Answer answer = shower()(*session, style);
    selectedPosition = answer.selectedPosition;
    mergeRecords = answer.mergeRecords;
    return answer.personAllowed;
}

} // namespace modMatchingRecords
