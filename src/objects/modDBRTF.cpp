#include "objects/modDBRTF.h"

#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "objects/modCompositeText.h"

namespace modDBRTF {

QStringList getDBFieldNames(const QString& text) { return modCompositeText::getFieldNames(text); }
bool containsDBFieldTags(const QString& text) { return !getDBFieldNames(text).isEmpty(); }

bool containsNamedDBFieldTag(const QString& text, const QString& fieldName)
{
    return getDBFieldNames(text).contains(fieldName);
}

bool containsBinaryDBField(const QString& text, const clsWDOSession* session)
{
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!columns)
        return false;
    const auto pictures = columns->getPictureColumnList();
    for (const QString& name : getDBFieldNames(text))
        if (pictures && pictures->doesColumnExist(name))
            return true;
    return false;
}

bool isSingleDBFieldTag(const QString& text)
{
    const QString plain = modCompositeText::toPlainText(text);
    int open = 0, end = 0;
    return modCompositeText::findNextFieldTag(plain, 1, open, end) && open == 1 && end == plain.size();
}

bool isTextLinkedWithSession(const QString& text, const clsWDOSession* session)
{
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!columns)
        return false;
    for (const QString& name : getDBFieldNames(text))
        if (columns->doesColumnExist(name))
            return true;
    return false;
}

QString getShortDisplayText(const QString& text)
{
    const QString plain = modCompositeText::toPlainText(text);
    return plain.size() > 10 ? plain.left(8) + QStringLiteral("..") : plain;
}

} // namespace modDBRTF
