#include "util/modDefaults.h"

#include "designer/modColor.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace modDefaults {

int getDefaultDrawPattern() { return 0; }
double getDefaultDrawWidth() { return 1.0; }
quint32 getDefaultPenColor() { return modColor::avoidReservedColor(0x000000); }
int getDefaultFillPattern() { return 0; }
quint32 getDefaultFillColor() { return modColor::avoidReservedColor(0xFFFFFF); }

QString getDefaultFontName()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QStringList families = QFontDatabase::families();
        if (!families.isEmpty())
            return families.first();
    }
    return QStringLiteral("Arial");
}

int getDefaultFontSize() { return 10; }
quint32 getDefaultFontColor() { return getDefaultPenColor(); }

} // namespace modDefaults
