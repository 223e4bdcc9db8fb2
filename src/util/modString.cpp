#include "util/modString.h"

#include "text/modProductCaption.h"

namespace modString {

bool parseBoolean(const QString& text, bool defaultValue)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return defaultValue;
    if (t == u"true" || t == u"yes" || t == modProductCaption::captionTrue().toLower()
        || t == modProductCaption::captionYes().toLower())
        return true;
    if (t == u"false" || t == u"no" || t == modProductCaption::captionFalse().toLower()
        || t == modProductCaption::captionNo().toLower())
        return false;
    return defaultValue;
}

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace modString
