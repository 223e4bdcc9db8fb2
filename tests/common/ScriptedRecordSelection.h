#pragma once

#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "util/clsSelectionList.h"

#include <QList>

#include <functional>
#include <memory>

// Launchers whose record-selection dialog answers as scripted: the rows to choose (an empty list
// is Cancel), or a function that decides from the rows offered. Installed for its lifetime.
class ScriptedRecordSelection : public infLaunchers
{
public:
    using Chooser = std::function<std::optional<QList<int>>(clsWDOSession& session, bool allowMultiple, int purpose)>;

    static std::shared_ptr<ScriptedRecordSelection> install(Chooser chooser)
    {
        auto launchers = std::make_shared<ScriptedRecordSelection>();
        launchers->chooser = std::move(chooser);
        modDialogs::setLaunchers(launchers);
        return launchers;
    }
    // Chooses the given rows every time; none is Cancel.
    static std::shared_ptr<ScriptedRecordSelection> choosing(const QList<int>& rows)
    {
        return install([rows](clsWDOSession&, bool, int) -> std::optional<QList<int>> {
            if (rows.isEmpty())
                return std::nullopt;
            return rows;
        });
    }
    ~ScriptedRecordSelection() override = default;

    std::optional<bool> showRecordSelectionDialog(clsWDOSession& session, int, bool allowMultiple, int purpose) override
    {
        ++shown;
        offeredRows = session.getRecordset() ? session.getRecordset()->getRecordCount() : -1;
        lastPurpose = purpose;
        lastAllowMultiple = allowMultiple;
        const std::optional<QList<int>> rows = chooser ? chooser(session, allowMultiple, purpose) : std::nullopt;
        if (!rows)
            return false;
        clsSelectionList selection;
        selection.setLimits(1, qMax(1, offeredRows));
        for (int row : *rows)
            selection.addRange(row, row);
        session.getRecordset()->setSelectionList(&selection);
        return true;
    }

    Chooser chooser;
    int shown = 0;
    int offeredRows = 0;
    int lastPurpose = -1;
    bool lastAllowMultiple = false;
};

// Takes the installed launchers away at the end of a scope.
struct LaunchersReset
{
    ~LaunchersReset() { modDialogs::setLaunchers(nullptr); }
};
