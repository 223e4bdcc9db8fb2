#pragma once

#include <QString>

#include "platform/TaggedTextView.h"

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
    // Appends what writeObject returns to out, so that a document's objects write into one buffer;
    // a class that writes only strings appends its string.
    virtual void writeObjectTo(QString& out) const { out += writeObject(); }
    // A missing item leaves its default; false only when the text cannot be read at all.
    virtual bool readObject(const QString& text) = 0;
    // The same from a view into a larger text, so that the objects nested in a document share
    // one reading of it; a class that reads only strings gets the view's text.
    virtual bool readObjectView(const TaggedTextView& text) { return readObject(text.toString()); }
    // Copies all state from another instance of the same class; false for another class.
    virtual bool assignObject(const infPersistentObject& other) = 0;

protected:
    // writeObject for a class that writes through writeObjectTo.
    QString writtenText() const
    {
        QString out;
        writeObjectTo(out);
        return out;
    }
};

using PersistentPtr = std::shared_ptr<infPersistentObject>;
