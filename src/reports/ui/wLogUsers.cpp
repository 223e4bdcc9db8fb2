/*
 * Fills the shared picker with the user accounts and moves the choice between it and a
 * clsAdminLogChoiceUser. Writing turns the stored ids into usernames, by which the picker is given
 * its choice, while reading takes the checked ids straight from it.
 */
#include "reports/ui/wLogUsers.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminDBIAcc.h"
#include "admin/modAdminDBIAcc.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

wLogUsers::wLogUsers(QWidget* parent)
    : wLogChoicePicker(QStringLiteral("cboUsersOption"), QStringLiteral("lstUsers"), parent)
{
    setAllowOverrideVisibility(false);
    // 3195 / 15 = 213 and 1155 / 15 = 77 pixels.
    setMinimumSize(3195 / kTwipsPerPixel, 1155 / kTwipsPerPixel);
    fillOptions({optCurrent, optAll, optChosen}, [](int code) { return modProductCaption::captionUserScopeName(code); });
}

void wLogUsers::WriteValuesToUi(clsAdminLogChoiceUser* criterion)
{
    clsEventLock lock(m_busy);
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogUsers.writeValuesToUI"), 91);
        return;
    }
    const auto user = modApp::getCurrentUser();
    m_currentName = user ? user->getUsername() : QString();
    fillItems(modAdminDBIAcc::getAccUserEntries());
    const auto accounts = modApp::getDBIAcc();
    showStoredChoice(criterion->getUserOption(), false, [criterion, accounts] {
        QStringList names;
        if (accounts)
            for (const QString& id : criterion->getUserList())
                if (const auto account = accounts->getUserFromID(id.toInt(), false))
                    names << account->getUsername();
        return names;
    });
    // A stored list shows "Select All" ticked only when it holds every item.
    if (optionRole(selectedOption()) == optChosen)
        syncSelectAll();
}

void wLogUsers::ReadValuesFromUi(clsAdminLogChoiceUser* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogUsers.readValuesFromUI"), 91);
        return;
    }
    // What is stored is the position in the combo box, so reordering the options would change the
    // meaning of stored choices. With nothing selected Qt gives -1.
    criterion->setUserOption(optionBox()->currentIndex());
    criterion->setUserList(checkedIds());
}

QList<QWidget*> wLogUsers::getControls() const { return {optionBox(), itemList(), selectAllBox()}; }
