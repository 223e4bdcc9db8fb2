#pragma once

class clsDrawContext;

// What a field asks of the document a context draws, through the document reader the print area
// installs.
namespace modDrawDocument {

// Whether the drawn document reads database fields (false without a document or reader).
bool isLinkedWithDB(const clsDrawContext& context);

} // namespace modDrawDocument
