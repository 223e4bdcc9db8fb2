/*
 * Stores an alert's message and rule as tagged text, and reads them back from the current layout
 * and from earlier ones. The rule object is created with the alert and is only copied into
 * afterwards, so a pointer obtained from getRule stays tied to this alert.
 */
#include "tracking/clsAlert.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsActionRule.h"

RALLYON_REGISTER_CLASS(clsAlert);

// setRule, readObject and assignObject use m_rule without a null test, so it has to exist from the
// start.
clsAlert::clsAlert() : m_rule(std::make_shared<clsActionRule>()) {}

clsAlert::~clsAlert() = default;

void clsAlert::setRule(const clsActionRule* rule) { m_rule->assignObject(rule); }

QString clsAlert::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Message"), m_message) + QStringLiteral("\r\n")
                                          + s.writeBlock(QStringLiteral("Rule"), m_rule->writeObject()));
}

bool clsAlert::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The text may come with or without its "Alert" block. Blocks are taken out of this copy, so
    // the caller's text stays whole.
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The rule's blocks go first: their items must not answer for the alert's own.
    QString rule = s.takeBlock(own, QStringLiteral("Rule"));
    // Texts of an earlier build held the rule under its own save tag.
    if (rule.isEmpty())
        rule = s.takeBlock(own, m_rule->getSaveTag());
    const QString locations = s.takeBlock(own, m_rule->getLocations().getSaveTag());
    const QString condition = s.takeBlock(own, QStringLiteral("ShowOnCondition"));
    m_message = s.readString(own, QStringLiteral("Message"));
    if (!rule.isEmpty()) {
        // The taken block still has its enclosing tag, which is removed under whichever name it
        // was found. Inside "Rule" there may be a further block with the rule's own save tag, and
        // that one is opened too.
        const QString content = s.readBlock(rule, s.hasTag(rule, QStringLiteral("Rule")) ? QStringLiteral("Rule")
                                                                                         : m_rule->getSaveTag());
        m_rule->readObject(s.hasTag(content, m_rule->getSaveTag()) ? s.readBlock(content, m_rule->getSaveTag())
                                                                   : content);
        return true;
    }
    // The older form: the location choice and the condition stood beside the message; the hours
    // keep their defaults.
    if (!locations.isEmpty())
        m_rule->getLocations().readObject(s.readBlock(locations, m_rule->getLocations().getSaveTag()));
    if (!condition.isEmpty()) {
        const QString filter = s.readBlock(condition, QStringLiteral("ShowOnCondition"));
        const QString tag = m_rule->getCondition().getSaveTag();
        // The condition may stand bare or inside its own save tag, and both forms end up as the
        // same content for readObject.
        m_rule->getCondition().readObject(s.hasTag(filter, tag) ? s.readBlock(filter, tag) : filter);
    }
    return true;
}

bool clsAlert::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAlert*>(&other);
    if (!o)
        return false;
    m_message = o->m_message;
    m_rule->assignObject(o->m_rule.get());
    return true;
}
