#pragma once

#include "document/clsDocumentWindow.h"

#include <functional>

// The refresh of the designer's menus, tool bars, tool box and property bar after an edit. The
// frame installs what it refreshes; until then a refresh does nothing.
namespace modRefreshUIControls {

void refreshUIControls(const DocumentWindowPtr& window);
void setRefreshHandler(std::function<void(const DocumentWindowPtr&)> handler);

} // namespace modRefreshUIControls
