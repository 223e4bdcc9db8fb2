#pragma once

#include <memory>

class clsObject;

// What the designer's edit operations ask of a design object's property dialog when its changes
// are applied or accepted.
class infPropertyEditorDialog
{
public:
    virtual ~infPropertyEditorDialog() = default;
    // The object the dialog was opened on.
    virtual std::shared_ptr<clsObject> getOriginalObject() const = 0;
    // The dialog's controls written into its working copy, which is returned.
    virtual std::shared_ptr<clsObject> fetchCurrentObject() = 0;
    virtual void setAccepted(bool accepted) = 0;
};
