/*
 * Finds shared libraries by name in a list of folders, loads each on first request and looks up
 * functions in it. One mutex covers the table, the loading and the lookup, so threads asking for
 * the same module at once load it a single time. Failures are stored like successes, and a module
 * that could not be loaded is not tried again while the process runs.
 */
#include "platform/OptionalModule.h"

#include "platform/AppLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace OptionalModule {

namespace {

// Either library is set or error tells why it is null.
struct Loaded {
    QLibrary* library = nullptr; // kept for the life of the process: modules are never unloaded
    QString error;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}

QHash<QByteArray, Loaded>& modules()
{
    static QHash<QByteArray, Loaded> loaded;
    return loaded;
}

Loaded load(const QByteArray& name)
{
    const QString file = QStringLiteral("librallyon_%1.so").arg(QString::fromLatin1(name));
    QStringList tried;
    for (const QString& folder : searchFolders()) {
        const QString path = QDir(folder).filePath(file);
        // Passed over without a note, so tried lists only files that exist but failed to load;
        // that picks the message below.
        if (!QFileInfo::exists(path))
            continue;
        auto* library = new QLibrary(path);
        if (library->load())
            return {library, {}};
        tried << library->errorString();
        delete library;
    }
    Loaded failed;
    failed.error = tried.isEmpty()
        ? QStringLiteral("The module %1 was not found in %2.").arg(file, searchFolders().join(QStringLiteral(", ")))
        : QStringLiteral("The module %1 could not be loaded: %2").arg(file, tried.join(QStringLiteral("; ")));
    AppLogger().writeLine(failed.error, llError);
    return failed;
}

} // namespace

QStringList searchFolders()
{
    QStringList folders;
    if (QCoreApplication::instance()) {
        const QString here = QCoreApplication::applicationDirPath();
        folders << QDir::cleanPath(here + QStringLiteral("/../lib")) << QDir::cleanPath(here + QStringLiteral("/../" RALLYON_INSTALL_LIBDIR))
                << here;
    }
    // The build tree, for programs run from anywhere (tests, benchmarks).
    folders << QStringLiteral(RALLYON_MODULE_BUILD_DIR);
    // Folders can coincide, for instance when the install directory is "lib"; the first occurrence
    // stays, which keeps the search order.
    folders.removeDuplicates();
    return folders;
}

QFunctionPointer resolve(const char* module, const char* entry, QString* error)
{
    QMutexLocker guard(&lock());
    auto& loaded = modules();
    auto it = loaded.find(QByteArray(module));
    if (it == loaded.end())
        it = loaded.insert(QByteArray(module), load(QByteArray(module)));
    if (!it->library) {
        // The stored reason is handed out again on each later call.
        if (error)
            *error = it->error;
        return nullptr;
    }
    const QFunctionPointer f = it->library->resolve(entry);
    if (!f && error)
        *error = QStringLiteral("The module %1 has no entry %2.").arg(QString::fromLatin1(module), QString::fromLatin1(entry));
    return f;
}

} // namespace OptionalModule
