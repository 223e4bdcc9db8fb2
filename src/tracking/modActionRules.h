#pragma once

#include <QString>
#include <QStringList>

class clsItemDescList;
class clsWDORecordset;

// The verdict of a list of action rules on one record at one location, now.
struct ActionRulesVerdict {
    bool permitted = false;
    // Shown and logged with a refusal: the violated rules, "No rule grants access." or the rule
    // that could not be evaluated; empty when the action is permitted.
    QString reason;
    // Deny mode: the names of the rules that hold, in list order.
    QStringList violatedRules;
    // Why a rule could not be evaluated (logged); empty when every rule could be.
    QString failure;
};

namespace modActionRules {

// Walks the rules (clsActionRule items of the descriptors, in list order) for the record on which
// the recordset stands and the location. Allow mode: the first rule that holds permits and ends
// the walk; none holding refuses with "No rule grants access.". Deny mode: every rule is evaluated
// and each one that holds is a violation; any violation refuses, naming the first five rules and
// counting the rest. In either mode a rule that cannot be evaluated refuses the action, and so do
// an empty or missing list and a location ID of 0 or less: none of them ever lets everyone through.
ActionRulesVerdict evaluateRules(const clsItemDescList* rules, bool allowWhenRulesPass, clsWDORecordset* record,
                                 int locationId);

// The deny-mode lines for the violated rules: "Rule Violated: <name>" for the first five, joined by
// CR LF, and one line counting the others.
QString violationText(const QStringList& violatedRules);

} // namespace modActionRules
