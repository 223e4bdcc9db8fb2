/*
 * Wraps an engine parameter so that it can be saved, compared and kept in a list of persistent
 * objects, and passed on to a command when a query runs.
 */
#pragma once

#include "platform/recordset/AdoCommand.h"
#include "base/infPersistentObject.h"

// The holder of one stored-query parameter: the engine's parameter and its value.
class clsWDOParameter : public infPersistentObject
{
public:
    void setADOParameter(const AdoParameter& parameter) { m_parameter = parameter; }
    // The reference points into this holder, so it must not outlive it and shows later value
    // changes.
    const AdoParameter& getADOParameter() const { return m_parameter; }
    QString getName() const { return m_parameter.name; }
    bool setValue(const QVariant& value);
    QVariant getValue() const { return m_parameter.value; }
    void applyToADOCommand(AdoCommand& command) const { command.appendParameter(m_parameter); }
    bool isSameAs(const clsWDOParameter* other) const;

    // Null or the object itself changes nothing; the override below hands over to this one.
    void assignObject(const clsWDOParameter* other);
    QString getClassName() const override { return QStringLiteral("clsWDOParameter"); }
    QString getSaveTag() const override { return QStringLiteral("Parameter"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    AdoParameter m_parameter;
};
