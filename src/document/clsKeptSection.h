#pragma once

#include "platform/TaggedTextSerializer.h"
#include "base/infPersistentObject.h"

// A document section whose own class comes with a later part of the system: it keeps the text it
// read and writes it back unchanged, so that nothing a document holds is lost meanwhile. New, it
// writes its empty block.
class clsKeptSection : public infPersistentObject
{
public:
    QString writeObject() const override
    {
        return m_text.isEmpty() ? TaggedTextSerializer::instance().writeBlock(getSaveTag(), {}) : m_text;
    }
    bool readObject(const QString& text) override
    {
        m_text = text.trimmed().isEmpty() ? QString() : text;
        return true;
    }
    bool assignObject(const infPersistentObject& other) override
    {
        const auto* kept = dynamic_cast<const clsKeptSection*>(&other);
        if (!kept || kept->getClassName() != getClassName())
            return false;
        m_text = kept->m_text;
        return true;
    }
    bool isSameAs(const clsKeptSection* other) const { return other && other->writeObject() == writeObject(); }

private:
    QString m_text;
};
