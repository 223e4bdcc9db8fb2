#pragma once

#include <QString>

// The messages of the variable-field dialogs.
namespace modMessages {

void showMsgEnterFieldName();
void showMsgFieldNameExists(const QString& name);

} // namespace modMessages
