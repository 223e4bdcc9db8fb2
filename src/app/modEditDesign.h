#pragma once

class clsDocument;

// A card source's design edited in the designer started again as a child of this program: the
// child starts as the designer, signs in as the current user with a one-time ticket and opens the
// design; the user is loaded again afterwards, as the child may have changed the preferences.
namespace modEditDesign {

bool editWKVDocument(clsDocument* document, int designMode, bool startWizard, bool& sessionChanged,
                     bool& columnsChanged);

} // namespace modEditDesign
