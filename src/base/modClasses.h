#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class infPersistentObject;
using PersistentPtr = std::shared_ptr<infPersistentObject>;

// The class factory: re-creates persistent objects by the class name that lists store with each
// item ("TypeName"), and design objects by object type code. Class names are part of the stored
// format: they are matched exactly, with case, and three older names stand for their new classes.
namespace modClasses {

using Creator = std::function<PersistentPtr()>;

// Registers a creator under a class name; a later registration replaces it.
void registerClass(const QString& className, Creator creator);
// A new default object of the class; none for an unknown name. An unknown name goes to the
// handler that the document area installs: during a read (clsReadReport) it is reported once for
// the whole read, otherwise with a message of its own. Without a handler it is logged.
PersistentPtr createObjectFromClassName(const QString& className);
bool isClassRegistered(const QString& className);
using UnknownClassHandler = std::function<void(const QString& className)>;
void setUnknownClassHandler(UnknownClassHandler handler);

// The names of the stored format, in the order they are compared, older names included.
QStringList getNameTable();
// The class an older name stands for; the name itself for every other name.
QString getCurrentClassName(const QString& className);
// Written by lists for an empty slot: gives no object and is no unknown name.
inline const QString kNoObject = QStringLiteral("Nothing");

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
