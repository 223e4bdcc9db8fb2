/*
 * Maps stored class names to functions that make new objects. Registrar objects fill the map while
 * the libraries load, and readers later ask for an object by the name they found. A lookup first
 * replaces an older name by its current one; a name that still has no creator goes to the
 * installed handler, or else to the log.
 */
#include "base/modClasses.h"
#include "base/modCLShare.h"
#include "platform/AppLogger.h"


#include <QHash>

namespace modClasses {
namespace {
// A function-local static exists from its first use. Registrars in other source files run during
// static initialisation, whose order between files is not fixed, so a plain global map might not
// be built yet when they insert.
QHash<QString, Creator>& registry()
{
    static QHash<QString, Creator> creators;
    return creators;
}

UnknownClassHandler& unknownClassHandler()
{
    static UnknownClassHandler handler;
    return handler;
}

// Names written by earlier releases, and the classes they stand for now.
const QHash<QString, QString>& olderNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("clsAccessHours"), QStringLiteral("clsActionHours")},
        {QStringLiteral("clsAccessRule"), QStringLiteral("clsActionRule")},
        {QStringLiteral("clsWDOAutoFieldUpdate"), QStringLiteral("clsAutoUpdate")},
    };
    return names;
}
}

QStringList getNameTable()
{
    // This is fixed text, not drawn from the registry: a name listed here may have no creator,
    // which isClassRegistered tells.
    return {
        "clsActionHours", "clsAccessHours", "clsActionRule", "clsAccessRule", "clsAlert", "clsArrayList",
        "clsBarcode", "clsBlockInfo", "clsBoundingBox", "clsCategoryInfo", "clsClipControl", "clsCollDesigns",
        "clsCollLayers", "clsCollObj", "clsControlPoints", "clsWDOSession", "clsDesign", "clsEditOperation",
        "clsEventLock", "clsEventQueue", "clsFontSymbol", "clsLayer", "clsNamedList", "clsObject", "clsPoint",
        "clsSelectionRange", "clsUpdateArea", "clsAdminAccFunctionalGroup", "clsAdminAccUser",
        "clsAdminAccMembership", "clsTokenValuePair", "clsAdminLogPerson", "clsDropDownListDesc", "clsItemDesc",
        "clsItemDescList", "clsCompositeField", "clsVfBarcode", "clsVf2dBarcode", "clsVFDatabase",
        "clsVFSerialNumber", "clsVFFillIn", "clsVFDate", "clsVFTime", "clsTextField", "clsWDOXColumn",
        "clsWDOXTable", "clsWDOFilter", "clsWDOFilterCriteria", "clsWDOSort", "clsWDOSortCriteria",
        "clsWDOParameter", "clsWDOSchemaJoin", "clsWDOColumnAttributes", "clsFieldValue", "clsAutoUpdate",
        "clsWDOAutoFieldUpdate", "clsAdminResCardSource", "clsScannerScanShell", "clsAdminResLocation",
        "clsAdminLogDefinition", "clsDocument", "clsDBColumnFormatBinary", "clsWorkstationProfile",
        "clsWizardChoice", "clsWizardStep", "clsCollection", "clsAdminLogAttendance", "clsPrinterSettings",
    };
}

QString getCurrentClassName(const QString& className) { return olderNames().value(className, className); }

// The name is stored as given, while lookups translate older names first. A creator must therefore
// be registered under the current name: one stored as "clsAccessRule" would not be found, since
// the lookup asks for "clsActionRule".
void registerClass(const QString& className, Creator creator) { registry().insert(className, std::move(creator)); }

PersistentPtr createObjectFromClassName(const QString& className)
{
    // Tested ahead of the lookup so that an empty slot is not reported as an unknown class.
    if (className == kNoObject)
        return nullptr;
    const auto it = registry().constFind(getCurrentClassName(className));
    if (it == registry().constEnd()) {
        // The handler receives the name as it was stored, not its translated form.
        if (unknownClassHandler())
            unknownClassHandler()(className);
        else
            modCLShare::writeLogLine(QStringLiteral("modClasses.createObjectFromClassName: unknown class ") + className,
                                     llError);
        return nullptr;
    }
    return it.value()();
}

bool isClassRegistered(const QString& className) { return registry().contains(getCurrentClassName(className)); }

void setUnknownClassHandler(UnknownClassHandler handler) { unknownClassHandler() = std::move(handler); }

} // namespace modClasses
