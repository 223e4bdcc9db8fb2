#include "tracking/clsAlert.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsActionRule.h"

RALLYON_REGISTER_CLASS(clsAlert);

clsAlert::clsAlert() : m_rule(std::make_shared<clsActionRule>()) {}

clsAlert::~clsAlert() = default;

void clsAlert::setRule(const clsActionRule* rule) { m_rule->assignObject(rule); }

QString clsAlert::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Message"), m_message) + QStringLiteral("\r\n")
                                          + s.writeBlock(m_rule->getSaveTag(), m_rule->writeObject()));
}

bool clsAlert::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The rule's block goes first: its items must not answer for the alert's own.
    const QString rule = s.takeBlock(own, m_rule->getSaveTag());
    m_message = s.readString(own, QStringLiteral("Message"));
    m_rule->assignObject(nullptr);
    if (!rule.isEmpty())
        m_rule->readObject(s.readBlock(rule, m_rule->getSaveTag()));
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
