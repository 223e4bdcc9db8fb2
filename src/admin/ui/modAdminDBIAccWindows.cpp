/*
 * Passes the entries of getAccUserEntries to modBoxFiller, which fills the given box.
 */
#include "admin/ui/modAdminDBIAccWindows.h"

#include "admin/modAdminDBIAcc.h"
#include "util/ui/modBoxFiller.h"

namespace modAdminDBIAcc {

void fillBoxWithAccUsers(QWidget* box) { modBoxFiller::fillBox(box, getAccUserEntries()); }

} // namespace modAdminDBIAcc
