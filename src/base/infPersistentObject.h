#pragma once

#include <QString>

#include <memory>

// The persistence protocol of every model class: copy, write and read tagged text.
// getClassName is the name under which the class factory re-creates the object.
class infPersistentObject
{
public:
    virtual ~infPersistentObject() = default;

    virtual QString getClassName() const = 0;
    virtual QString getSaveTag() const = 0;
    virtual QString writeObject() const = 0;
    // A missing item leaves its default; false only when the text cannot be read at all.
    virtual bool readObject(const QString& text) = 0;
    // Copies all state from another instance of the same class; false for another class.
    virtual bool assignObject(const infPersistentObject& other) = 0;
};

using PersistentPtr = std::shared_ptr<infPersistentObject>;
