#pragma once

#include "base/infPersistentObject.h"

// An element of a named list: a persistent object that carries a name, by which the list finds it.
class infNamedObject : public infPersistentObject
{
public:
    virtual QString getObjectName() const = 0;
    virtual void setObjectName(const QString& name) = 0;
};
