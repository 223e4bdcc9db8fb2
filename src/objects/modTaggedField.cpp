/*
 * Adds and removes the "<<" ">>" marks around field names, and finds the "[[" "]]" tag that a
 * caret or selection end would cut. The selection check asks the caret check once for each end.
 */
#include "objects/modTaggedField.h"

#include "objects/modInputFilter.h"
#include "platform/TaggedTextSerializer.h"

#include <utility>

namespace modTaggedField {

QString stripFieldTag(const QString& tag)
{
    return TaggedTextSerializer::instance().getTextBetween(tag, 1, QStringLiteral("<<"), QStringLiteral(">>"));
}

QString wrapFieldTag(const QString& fieldName) { return QStringLiteral("<<") + fieldName + QStringLiteral(">>"); }

bool isCaretInSpecialTag(const QString& text, int caret, int& start, int& end)
{
    int from = 1;
    int tagStart = 0, tagEnd = 0;
    while (from <= text.size() && modInputFilter::findNextTag(text, from, tagStart, tagEnd, true, false)) {
        // findNextTag counts from 1 and ends on the tag's last character.
        const int first = tagStart - 1;
        const int after = tagEnd;
        // In "ab[[x]]" the tag is reported as 3 to 7, so first is 2 and after is 7: carets 3 to 6
        // lie inside, 2 and 7 do not.
        if (caret > first && caret < after) {
            start = first;
            end = after;
            return true;
        }
        if (first >= caret)
            return false;
        from = tagEnd + 1;
    }
    return false;
}

bool selectSpecialTag(const QString& text, int& selectionStart, int& selectionEnd)
{
    if (selectionStart > selectionEnd)
        std::swap(selectionStart, selectionEnd);
    bool moved = false;
    int start = 0, end = 0;
    if (isCaretInSpecialTag(text, selectionStart, start, end)) {
        selectionStart = start;
        moved = true;
    }
    // An empty selection inside a tag has both ends moved and so grows to the whole tag.
    if (isCaretInSpecialTag(text, selectionEnd, start, end)) {
        selectionEnd = end;
        moved = true;
    }
    return moved;
}

} // namespace modTaggedField
