/*
 * Starts this same program again as a child to edit one document's design. The child learns its
 * mode, language and user from a start-up block on the command line, while the user's ticket key
 * travels in the request. After a successful edit the current user is read again from the
 * database.
 */
#include "app/modEditDesign.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminDBIAcc.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "designer/modChildDesigner.h"
#include "document/clsDocument.h"
#include "text/modL10.h"

#include <QCoreApplication>

namespace modEditDesign {

bool editWKVDocument(clsDocument* document, int designMode, bool startWizard, bool& sessionChanged,
                     bool& columnsChanged)
{
    const auto user = modApp::getCurrentUser();
    if (!document || !user)
        return false;
    // The child's start-up block: who it is for, never how to sign in; the ticket does that.
    clsAppStartup startup;
    startup.setUsername(user->getUsername());
    startup.setAppDesignMode(designMode);
    startup.setIsChild(true);
    startup.setAppInterface(1);
    startup.setAutoSelectLanguage(true);
    startup.setAppLanguage(modL10::getLanguage());
    startup.setStartNewDocWizard(startWizard);
    startup.setAllowDatabaseSource(!document->getObtainWDORuntime());
    modChildDesigner::Request request;
    request.program = QCoreApplication::applicationFilePath();
    // The line breaks are taken out so that the block passes as a single-line argument.
    request.startupArguments = {QStringLiteral("/startup"), startup.writeObject().remove(QStringLiteral("\r\n"))};
    request.userName = user->getUsername();
    request.userKey = user->getTicketKey();
    request.startWizard = startWizard;
    // On failure the user is not reloaded, and the two changed flags hold whatever the call left
    // in them.
    if (!modChildDesigner::editWKVDocument(document, request, sessionChanged, columnsChanged))
        return false;
    // The child may have changed the user's preferences.
    if (const auto dbi = modApp::getDBIAcc())
        if (const auto reloaded = dbi->getUserFromID(user->getUserID(), true))
            modApp::setCurrentUser(reloaded);
    return true;
}

} // namespace modEditDesign
