#pragma once

// Runs a dialog that edits a working copy; only on OK does the caller's object take the copy.
template <typename Dialog, typename Target, typename Result>
bool execAndCopyBack(Dialog& dialog, Target& target, Result result)
{
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    target.assignObject(result());
    return true;
}
