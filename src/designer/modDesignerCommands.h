#pragma once

#include "document/clsDocumentWindow.h"

#include <memory>

class clsWDORecordset;

// The designer's commands that act on the active document window as a whole: printing, the side
// shown, the record-data preview. Each does nothing without a window.
namespace modDesignerCommands {

// Fetches the records of a database-linked document that holds none, then shows the Print
// dialog; true when the document was printed or previewed.
bool printDocument(const DocumentWindowPtr& window);
// Undoes the last operation (or redoes the last undone one) with the selection handles taken off
// and put back; false when there was nothing to do or it was refused.
bool undoOrRedo(const DocumentWindowPtr& window, bool undo);
// Shows the front (0) or back (1) side of a double-sided design; the selection is cleared first.
bool setDesignSide(const DocumentWindowPtr& window, int side);

// The record-data preview: the design drawn with the values of the current record.
void setPreviewData(bool preview);
bool getPreviewData();
// The records the window's design shows: fetched when needed and on a record; none without
// a linked data source or while the preview is off.
std::shared_ptr<clsWDORecordset> getPreviewRecords(const DocumentWindowPtr& window);
// Steps the preview to the next (or previous) record; false at the end or without records.
bool moveToRecord(const DocumentWindowPtr& window, bool forward);

} // namespace modDesignerCommands
