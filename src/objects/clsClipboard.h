#pragma once

#include "util/clsItemDescList.h"

#include <memory>

// The program's own clipboard of copied design objects and variable-field descriptions.
class clsClipboard
{
public:
    void assignObject(const clsClipboard& other) { m_vfDescs->assignObject(other.m_vfDescs.get()); }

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
    std::shared_ptr<clsItemDescList> m_vfDescs = std::make_shared<clsItemDescList>();
};
