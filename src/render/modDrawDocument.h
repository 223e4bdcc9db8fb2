#pragma once

#include <memory>

class clsDrawContext;
class clsWDOSession;

// What a field asks of the document a context draws, through the document reader the print area
// installs.
namespace modDrawDocument {

// Whether the drawn document reads database fields (false without a document or reader).
bool isLinkedWithDB(const clsDrawContext& context);
// The data session of the drawn document; none without a document or reader.
std::shared_ptr<clsWDOSession> getWDOSession(const clsDrawContext& context);

} // namespace modDrawDocument
