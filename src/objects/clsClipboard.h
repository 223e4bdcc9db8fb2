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
    // The copied objects take copies of the given ones.
    void setCopiedObjects(const QList<ObjectPtr>& objects, int activeIndex) { copySelection(objects, activeIndex); }
    int getActiveIndex() const { return m_activeIndex; }
    int getNumOfItems() const { return int(m_objects.size()); }

    // The variable-field descriptions copied so far, one per name.
    std::shared_ptr<clsItemDescList> getCopiedVFDescs() const { return m_vfDescs; }
    // A description of a name already copied overwrites that entry where it stands; a new name is
    // added at the end (nothing for none or no name).
    void copyVFDesc(const clsItemDesc* desc)
    {
        if (!m_vfDescs || !desc || desc->getName().isEmpty())
            return;
        if (const auto existing = m_vfDescs->getItemDescByName(desc->getName()))
            existing->assignObject(desc);
        else
            m_vfDescs->addItemDesc(desc);
    }
    void copyVFDescs(const clsItemDescList* descs)
    {
        for (int i = 1; descs && i <= descs->getNumberOfItemDescs(); ++i)
            copyVFDesc(descs->getItemDescAtPosition(i).get());
    }
    // Copies of the list's descriptions replace the copied ones.
    void setCopiedVFDescs(const clsItemDescList* descs)
    {
        if (descs)
            m_vfDescs->assignObject(descs);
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
