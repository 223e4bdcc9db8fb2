#pragma once

#include <QString>

#include <memory>

class clsItemDesc;
class clsItemDescList;
class infVariableField;

// Making new variable fields and checking the names the field dialogs give them.
namespace modVariableField {

// Whether a field may take the name (trimmed) in the list; says why not to the user.
bool isNewVFNameValid(const QString& name, const clsItemDescList* list);
// A descriptor for a new field of the type, named uniquely in the list, not yet added to it.
std::shared_ptr<clsItemDesc> newVariableFieldDesc(const clsItemDescList* list, int fieldType);
// A new field of type 1 to 5 with its defaults; none for any other type.
std::shared_ptr<infVariableField> createVariableField(int fieldType);
QString getVariableFieldTypeCaption(int fieldType);

} // namespace modVariableField
