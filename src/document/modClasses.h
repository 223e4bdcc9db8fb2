#pragma once

#include "util/infPersistentObject.h"

#include <functional>

// The class factory: re-creates persistent objects by class name ("clsItemDesc").
namespace modClasses {

using Creator = std::function<PersistentPtr()>;

// Registers a creator under a class name (case-insensitive); a later registration replaces it.
void registerClass(const QString& className, Creator creator);
// A new default object of the class, or none when the name is unknown.
PersistentPtr createObjectFromClassName(const QString& className);
bool isClassRegistered(const QString& className);

template <class T>
struct Registrar {
    explicit Registrar(const QString& className)
    {
        registerClass(className, [] { return std::make_shared<T>(); });
    }
};

} // namespace modClasses

// Registers class T with the factory when the library loads.
#define RALLYON_REGISTER_CLASS(T) \
    static const modClasses::Registrar<T> rallyonRegistrar_##T(QStringLiteral(#T))
