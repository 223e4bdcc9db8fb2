/*
 * Decides whether a list of action rules permits an action, and words the refusal. evaluateRules
 * first turns away a missing list or location, then walks the rules in order and either stops at
 * the first one that decides or collects the violations. violationText makes the collected names
 * into the reason shown to the user.
 */
#include "tracking/modActionRules.h"

#include "text/modProductCaption.h"
#include "tracking/clsActionRule.h"
#include "util/clsItemDescList.h"

namespace modActionRules {
namespace {
const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kNamedViolations = 5;

ActionRulesVerdict refused(const QString& reason, const QString& failure = {})
{
    ActionRulesVerdict verdict;
    verdict.reason = reason;
    // A failure is reported by the caller, under the name a site's support knows.
    verdict.failure = failure;
    return verdict;
}
} // namespace

QString violationText(const QStringList& violatedRules)
{
    QStringList lines;
    for (int i = 0; i < violatedRules.size() && i < kNamedViolations; ++i)
        lines << modProductCaption::captionRuleViolated().toString() + QLatin1Char(' ') + violatedRules.at(i);
    // Seven violations give five named lines and one line counting 2; five or fewer give no
    // counting line. The cap at 32767 keeps the count within qint16.
    const int more = int(violatedRules.size()) - kNamedViolations;
    if (more > 0)
        lines << modProductCaption::captionAdditionalRulesViolated(qint16(qMin(more, 32767)));
    return lines.join(kLineBreak);
}

ActionRulesVerdict evaluateRules(const clsItemDescList* rules, bool allowWhenRulesPass, clsWDORecordset* record,
                                 int locationId)
{
    const QString noRule = modProductCaption::captionNoRuleGrantsAccess().toString();
    if (!rules || rules->getNumberOfItemDescs() == 0)
        return refused(noRule, QStringLiteral("The rules are switched on but the list holds no rule."));
    if (locationId <= 0)
        return refused(noRule, QStringLiteral("The rules are switched on but the workstation has no location."));
    ActionRulesVerdict verdict;
    for (int i = 1; i <= rules->getNumberOfItemDescs(); ++i) {
        const auto desc = rules->getItemDescAtPosition(i);
        const auto rule = desc ? std::dynamic_pointer_cast<clsActionRule>(desc->getItem()) : nullptr;
        const QString name = desc ? desc->getName() : QString();
        QString why;
        // An entry without a descriptor, or whose item is not an action rule, counts as failed, so
        // it refuses the action instead of being skipped.
        const ActionRuleOutcome outcome = rule ? rule->evaluate(record, locationId, &why) : aroFailed;
        if (outcome == aroFailed) {
            if (why.isEmpty())
                why = QStringLiteral("The list entry holds no rule.");
            // A fresh verdict is returned, so violations collected from earlier rules are dropped
            // and only the failing rule is named.
            return refused(modProductCaption::captionRuleNotEvaluated() + QLatin1Char(' ') + name,
                           QStringLiteral("Rule \"%1\": %2").arg(name, why));
        }
        if (outcome != aroTrue)
            continue;
        // Rules after this one are not evaluated, so in allow mode a broken rule refuses only if
        // it stands before the first rule that holds.
        if (allowWhenRulesPass) {
            verdict.permitted = true;
            return verdict;
        }
        verdict.violatedRules << name;
    }
    // Reached in allow mode only when every rule was evaluated and none held. That is an ordinary
    // refusal, so no failure text goes with it.
    if (allowWhenRulesPass)
        return refused(noRule);
    verdict.permitted = verdict.violatedRules.isEmpty();
    if (!verdict.permitted)
        verdict.reason = violationText(verdict.violatedRules);
    return verdict;
}

} // namespace modActionRules
