/*
 * Declares a named collection of query parameters whose order is kept and whose positions count
 * from 1. A usual path is to fill it or synchronize it with a new definition, set values by name,
 * and then apply it to a command.
 */
#pragma once

#include "data/query/clsWDOParameter.h"
#include "platform/recordset/AdoCommand.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

#include <QStringList>

#include <memory>

// The parameters of a stored query, unique by name (letter case ignored).
class clsWDOParameterList : public infPersistentObject
{
public:
    using ParameterPtr = std::shared_ptr<clsWDOParameter>;

    // False for null or for a name already in the list.
    bool addParameter(const AdoParameter* parameter);
    bool addParameterObject(const clsWDOParameter* holder);
    // An unknown name becomes position 0, which is no valid position.
    bool removeParameter(const QString& name) { return removeParameterAtIndex(getParameterIndex(name)); }
    bool removeParameterAtIndex(int position) { return m_items.remove(position); }
    // The pointer leads to the list's own holder, so a value set through it changes the list;
    // setParameterValue relies on this.
    ParameterPtr getParameter(const QString& name) const { return getParameterAtIndex(getParameterIndex(name)); }
    ParameterPtr getParameterAtIndex(int position) const { return m_items.getItemAs<clsWDOParameter>(position); }
    bool doesParameterExist(const QString& name) const { return getParameter(name) != nullptr; }
    int getNumberOfParameters() const { return m_items.getNumberOfItems(); }
    bool clearParameters()
    {
        m_items.clear();
        return true;
    }
    bool appendParameters(const clsWDOParameterList* other);
    bool setParameterValue(const QString& name, const QVariant& value);
    void assignObject(const clsWDOParameterList* other);
    bool isSameAs(const clsWDOParameterList* other) const;
    // Takes the set of parameters from the new list but keeps this list's values where names
    // match. Null empties the list and returns false.
    bool synchronize(const clsWDOParameterList* newList);
    bool applyAttributesToADOCommand(AdoCommand* command) const;
    void setDummyValues();

    // A value a parameter of that type accepts: 0 for a numeric type, ";" for any other.
    static QVariant getDummyValueForADOType(int adoType);

    QString getClassName() const override { return QStringLiteral("clsWDOParameterList"); }
    QString getSaveTag() const override { return QStringLiteral("ParameterList"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int getParameterIndex(const QString& name) const;

    // The list itself does not check names; uniqueness holds because entries are added through
    // addParameter.
    clsArrayList m_items;
};
