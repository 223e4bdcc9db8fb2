#include "util/modString.h"

#include "text/modL10.h"

namespace modString {

bool parseBoolean(const QString& text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return defaultValue;
    if (t == u"true" || t == u"yes" || t == modL10::translate(QStringLiteral("True")).toLower()
        || t == modL10::translate(QStringLiteral("Yes")).toLower())
        return true;
    if (t == u"false" || t == u"no" || t == modL10::translate(QStringLiteral("False")).toLower()
        || t == modL10::translate(QStringLiteral("No")).toLower())
        return false;
    return defaultValue;
}

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace modString
