#include "document/modClasses.h"

#include <QHash>

namespace modClasses {
namespace {
QHash<QString, Creator>& registry()
{
    static QHash<QString, Creator> creators;
    return creators;
}
}

void registerClass(const QString& className, Creator creator)
{
    registry().insert(className.toLower(), std::move(creator));
}

PersistentPtr createObjectFromClassName(const QString& className)
{
    const auto it = registry().constFind(className.trimmed().toLower());
    if (it == registry().constEnd())
        return nullptr;
    try {
        return it.value()();
    } catch (...) {
        return nullptr;
    }
}

bool isClassRegistered(const QString& className) { return registry().contains(className.trimmed().toLower()); }

} // namespace modClasses
