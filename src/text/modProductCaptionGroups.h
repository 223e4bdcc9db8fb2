#pragma once

#include <QString>
#include <QVariant>

// The captions of a group's properties and of its tasks' advanced options that depend on the
// edition: its nouns and its product code.
namespace modProductCaption {

// Group editor.
QString captionHideSensitiveDataInKiosk();
QString captionIssueCardsToEntities();
QString captionLookupRecordOption();
QString captionPostEnrollmentActions();

// Advanced options of a group's task.
QString captionCheckInOutByDetails();
QString captionCheckInOutFromRecordList();
QString captionShowRecordBeforeCheckInOut();
QString captionAutoPrintCardAfterCheckIn();
QString captionAutoActivateCardAfterEnrollment();
// The description at the top of the task's advanced options; empty for a task that has none.
QVariant captionTaskAdvancedOptionsDescription(int taskCode);

// The word a duplicated or imported group's name ends with; the same in every language.
QString captionCopyForCardSourceName();

} // namespace modProductCaption
