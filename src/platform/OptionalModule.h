#pragma once

#include <QString>

#include <functional>

// The optional subsystems (face finding, camera and sounds, charts, mail, directory logins) live in
// modules of their own, loaded on first use, so a start that never needs them does not pay for
// linking their libraries. A module is librallyon_<name>.so in the program's library folder.
namespace OptionalModule {

// The named entry of the module, loaded once and kept; null when the module or the entry cannot
// be had, with the reason in *error (the reason is also written to the log once).
QFunctionPointer resolve(const char* module, const char* entry, QString* error = nullptr);

// Typed form: the entry as a function pointer of type F.
template <typename F>
F resolveAs(const char* module, const char* entry, QString* error = nullptr)
{
    return reinterpret_cast<F>(resolve(module, entry, error));
}

// The folders searched for modules, in order.
QStringList searchFolders();

} // namespace OptionalModule
