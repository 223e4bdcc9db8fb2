#pragma once

#include "objects/clsObject.h"
#include "util/clsItemDescList.h"

#include <QList>

#include <memory>

// The program's own clipboard, one per run: copies of the design objects last copied, with the
// position of the one that was active, and the variable-field descriptions they use.
class clsClipboard
{
public:
    void assignObject(const clsClipboard& other)
    {
        m_vfDescs->assignObject(other.m_vfDescs.get());
        m_objects = copies(other.m_objects);
        m_activeIndex = other.m_activeIndex;
    }

    // Fresh copies of the objects replace what the clipboard held; the copies stay untouched by
    // later edits of the document.
    void copySelection(const QList<ObjectPtr>& objects, int activeIndex)
    {
        m_objects = copies(objects);
        m_activeIndex = activeIndex;
    }
    const QList<ObjectPtr>& getCopiedObjects() const { return m_objects; }
    int getActiveIndex() const { return m_activeIndex; }
    int getNumOfItems() const { return int(m_objects.size()); }

    // The variable-field descriptions copied so far, one per name.
    std::shared_ptr<clsItemDescList> getVFDescList() const { return m_vfDescs; }
    // A copy of the description replaces the one of the same name (nothing for none or no name).
    void copyVFDesc(const clsItemDesc* desc)
    {
        if (!m_vfDescs || !desc || desc->getName().isEmpty())
            return;
        m_vfDescs->removeItemDescByName(desc->getName());
        m_vfDescs->addItemDesc(desc);
    }

private:
    static QList<ObjectPtr> copies(const QList<ObjectPtr>& objects)
    {
        QList<ObjectPtr> result;
        for (const ObjectPtr& object : objects) {
            if (!object)
                continue;
            auto copy = std::make_shared<clsObject>();
            copy->assignObject(object.get());
            result.append(copy);
        }
        return result;
    }

    std::shared_ptr<clsItemDescList> m_vfDescs = std::make_shared<clsItemDescList>();
    QList<ObjectPtr> m_objects;
    int m_activeIndex = 0;
};
