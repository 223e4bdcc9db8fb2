/*
 * Supplies the captions of the designer, of value checks and of the automatic-update dialog as
 * ready display text. Apart from the fixed layer-copy word, the texts pass through the local
 * helper to modL10::translate, so the English sentence itself is what gets looked up. The two
 * automatic-update functions take the same trigger code and choose a matching title and
 * description, with wording that differs by trigger.
 */
#include "text/modProductCaptionDesigner.h"

#include "text/modL10.h"
#include "text/modProductCaption.h"

namespace modProductCaption {

namespace {
// The values in args stand in for the <ST> marks of the text; captions without a mark leave the
// list empty.
QString tr(const QString& text, const QVariantList& args = {}) { return modL10::translate(text, args); }
// This is a code for captionTaskName, not a trigger code: the registration trigger is 5, while its
// task is 1.
constexpr int kRegistrationTask = 1;
}

QString captionShowLiveData() { return tr(QStringLiteral("Show Live Data")); }
QString captionShowLayersWindow() { return tr(QStringLiteral("Show Layers Window")); }
QString captionDoubleSidedDocument() { return tr(QStringLiteral("Double Sided Document")); }
QString captionCopyForLayerName() { return QStringLiteral("Copy"); }
QString captionUpdateButton() { return tr(QStringLiteral("Update")); }
QString captionStartValueGreaterThanMaximum() { return tr(QStringLiteral("Start value is greater than the maximum value")); }
QString captionStartValueLessThanMinimum() { return tr(QStringLiteral("Start value is less than the minimum value")); }
QString captionUpdateFormula() { return tr(QStringLiteral("Update Formula")); }
QString captionValueType() { return tr(QStringLiteral("Value Type")); }

QString captionAutoUpdatesTitle(int triggerCode)
{
    switch (triggerCode) {
    case 0: return tr(QStringLiteral("Update Record After Check In"));
    case 1: return tr(QStringLiteral("Update Record After Check Out"));
    case 2: return tr(QStringLiteral("Update Record After Print"));
    case 4: return tr(QStringLiteral("Update Record After Marking Tardy"));
    // The task name is joined on before translation, so the text looked up includes the task's
    // current caption.
    case 5: return tr(QStringLiteral("Update Record After ") + captionTaskName(kRegistrationTask));
    default: return tr(QString());
    }
}

QString captionAutoUpdatesDescription(int triggerCode)
{
    // The %1 is filled before translation, so the translator receives three separate complete
    // texts, not one pattern. Trigger 0, for instance, looks up a text that begins "Record fields
    // can be automatically updated upon completion of check in."
    const QString upon = QStringLiteral(
        "Record fields can be automatically updated upon completion of %1. Use the grid to specify a list of fields "
        "to update along with the update formula and value. For each update, select the records to which the update "
        "will apply and the days, hours and locations.");
    switch (triggerCode) {
    case 0: return tr(upon.arg(QStringLiteral("check in")));
    case 1: return tr(upon.arg(QStringLiteral("check out")));
    case 2: return tr(upon.arg(QStringLiteral("print")));
    case 4:
        return tr(QStringLiteral("Record fields can be automatically updated once someone has been marked tardy. Use the "
                                 "grid to specify a list of fields to update along with the update formula and value. "
                                 "You can also select the records to which each auto-update applies."));
    case 5:
        // Here the <ST> mark stays in the looked-up text and the task name travels as an argument,
        // so one translation serves whatever the task is called.
        return tr(QStringLiteral("Record fields can be automatically updated once the <ST> task has completed. Use the "
                                 "grid to specify a list of fields to update along with the update formula and value. "
                                 "You can also select the records to which each auto update applies."),
                  {captionTaskName(kRegistrationTask)});
    default: return {};
    }
}

} // namespace modProductCaption
