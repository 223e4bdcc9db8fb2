#include "workstation/clsWorkstation.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>

RALLYON_REGISTER_CLASS(clsWorkstation);

QString clsWorkstation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("LocationID"), m_locationId)
                                          + s.writeString(QStringLiteral("WorkingDirectory"), m_workingDirectory));
}

bool clsWorkstation::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_locationId = s.readInt(text, QStringLiteral("LocationID"), m_locationId);
    setWorkingDirectory(s.readString(text, QStringLiteral("WorkingDirectory")));
    return true;
}

void clsWorkstation::setWorkingDirectory(const QString& path)
{
    const QString folder = QDir::cleanPath(path.trimmed());
    m_workingDirectory = !path.trimmed().isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString clsWorkstation::getWorkingDirectory() const
{
    // Stored empty, so that a moved program still starts in its own folder.
    return m_workingDirectory.isEmpty() ? modFilePathsCommon::getProgramFolder() : m_workingDirectory;
}

bool clsWorkstation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstation*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
