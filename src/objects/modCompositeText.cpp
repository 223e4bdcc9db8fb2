/*
 * Finds "<<name>>" tags in plain or rich text and lists, removes or fills them. Plain text is
 * resolved in one forward pass over the original string. Rich text is first resolved on its parsed
 * paragraphs; when that route declines, a leased rich-text box is edited one selection at a time
 * and read back after each change. The last two methods tie a tag in a box to its entry in a
 * composite field's list through the variable field dialog.
 */
#include "objects/modCompositeText.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "objects/clsClipboard.h"
#include "objects/clsCompositeField.h"
#include "objects/modTaggedField.h"
#include "platform/RichTextBox.h"
#include "platform/RichTextParagraphs.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsRtfBox.h"
#include "render/modRTB.h"
#include "render/modRTF.h"

#include <algorithm>
#include <optional>

namespace modCompositeText {

namespace {
const QString kOpen = QStringLiteral("<<");
const QString kClose = QStringLiteral(">>");
const QString kCrLf = QStringLiteral("\r\n");

// Where the first doubled character (the "<<" or ">>" of a tag) stands at or after from; -1 for none.
// A search for one character is far quicker than one for two.
qsizetype findDoubled(const QString& text, QChar c, qsizetype from)
{
    // The bound at + 1 < size keeps the look at the following character inside the text. In
    // "<<<a>>" the first pair wins, so the name read there would be "<a".
    for (qsizetype at = text.indexOf(c, from); at >= 0 && at + 1 < text.size(); at = text.indexOf(c, at + 1))
        if (text.at(at + 1) == c)
            return at;
    return -1;
}

// Gives a pointer into values, valid only while that list is unchanged, or null for an unknown
// name. The exact pass covers the whole list before case is ignored: with "NAME" listed before
// "name", the tag <<name>> still gets the value of "name". Among equal names the first entry
// counts.
const QString* valueOf(const FieldValues& values, QStringView name)
{
    // The tag's own spelling first: far quicker than a match without regard to case.
    for (const auto& pair : values)
        if (pair.first == name)
            return &pair.second;
    for (const auto& pair : values)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return &pair.second;
    return nullptr;
}
}

QString getFieldOpenTag() { return kOpen; }
QString getFieldCloseTag() { return kClose; }
QString makeFieldTag(const QString& name) { return kOpen + name + kClose; }

QString getFieldNameFromTag(const QString& tag)
{
    return TaggedTextSerializer::instance().getTextBetween(tag, 1, kOpen, kClose);
}

// Turns the position of the closing ">>" into that of its last character. In "a<<b>>" openPos is
// 2, the close is found at 5 and endPos becomes 6, so callers cut the tag out with mid(openPos -
// 1, endPos - openPos + 1).
bool findNextFieldTag(const QString& text, int start, int& openPos, int& endPos)
{
    int close = 0;
    if (!TaggedTextSerializer::instance().findTagPair(text, start, kOpen, kClose, openPos, close))
        return false;
    endPos = close + int(kClose.size()) - 1;
    return true;
}

QString toPlainText(const QString& text) { return modRTF::isRtf(text) ? modRTF::getPlainText(text) : text; }

QStringList getFieldNames(const QString& compositeText)
{
    QStringList names;
    const QString p = toPlainText(compositeText);
    int pos = 1;
    int open = 0, end = 0;
    while (pos < p.size() && findNextFieldTag(p, pos, open, end)) {
        const QString name = modTaggedField::stripFieldTag(p.mid(open - 1, end - open + 1));
        // Going on behind the whole tag makes sure that each step moves forward, even when the
        // name is empty and is not listed.
        pos = end + 1;
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// Positions here are 0-based, unlike those of findNextFieldTag. copied marks how much of p is
// already in out: for "a<<x>>b" with x = 1, open is 1, close 4 and from 6; out becomes "a1",
// copied 6, and the rest "b" is added at the end.
QString resolvePlainCompositeText(const QString& text, const FieldValues& values)
{
    // One pass: each tag that has a value is replaced by it, and the search goes on after the tag,
    // so nothing a value holds is taken for a tag.
    const QString p = toPlainText(text);
    const QStringView view(p);
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    while (p.size() - from >= 2) {
        const qsizetype open = findDoubled(p, u'<', from);
        if (open < 0)
            break;
        const qsizetype close = findDoubled(p, u'>', open + kOpen.size());
        if (close < 0)
            break;
        const QString* value = valueOf(values, view.mid(open + kOpen.size(), close - open - kOpen.size()));
        from = close + kClose.size();
        // copied stays where it is, so a tag without a value is carried over unchanged with the
        // next stretch of text.
        if (!value)
            continue;
        if (copied == 0)
            out.reserve(p.size() + 64);
        out += view.mid(copied, open - copied);
        out += *value;
        copied = from;
    }
    // A replacement sets copied to at least 4, the length of an empty tag, so 0 reliably means
    // that nothing was replaced and p can be returned as it is.
    if (copied == 0)
        return p;
    out += view.mid(copied);
    return out;
}

namespace {
bool breaksParagraph(const QString& text)
{
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
            return true;
    return false;
}

// The part of a paragraph's text from 'from' on, 'length' characters (at least one), replaced by
// the value in the format of the part's first character.
void replaceInParagraph(RtfCodec::Paragraph& p, qsizetype from, qsizetype length, const QString& value)
{
    // Rebuilds the run list, splitting runs at both ends of the part. With runs "ab<<" and
    // "x>>cd", from 2 and length 5, the first run gives "ab" and then the value in its own format,
    // and the second gives only "cd". Runs wholly inside the part disappear.
    QList<RtfCodec::Run> runs;
    runs.reserve(p.runs.size() + 2);
    qsizetype at = 0;
    for (const RtfCodec::Run& r : std::as_const(p.runs)) {
        const qsizetype start = at;
        const qsizetype end = at + r.text.size();
        at = end;
        if (start < from)
            runs.append({r.text.first(qMin(end, from) - start), r.format});
        if (start <= from && from < end)
            runs.append({value, r.format});
        if (end > from + length)
            runs.append({r.text.sliced(qMax(start, from + length) - start), r.format});
    }
    p.runs = std::move(runs);
}

// The tags replaced on the text's paragraphs, as a box would replace them, without loading a
// document; none when only a box can say (a tag or its removed line end reaching over a paragraph
// end, a value or text holding a line break).
std::optional<QString> resolveOnParagraphs(const QString& compositeText, bool discardBlankLines, const FieldValues& values,
                                           const RtfCodec::CharFormat& defaults)
{
    QList<RtfCodec::Paragraph> paragraphs = RichTextParagraphs::read(compositeText, defaults);
    // When the paragraphs cannot be brought into this form, the caller falls back to the box.
    if (!RichTextParagraphs::toHeldForm(paragraphs, defaults))
        return std::nullopt;
    QString t;
    // The 0-based start of each paragraph in the joined text t, used below to turn a position in t
    // back into a paragraph and an offset.
    QList<qsizetype> starts;
    for (const RtfCodec::Paragraph& p : std::as_const(paragraphs)) {
        if (!starts.isEmpty())
            t += kCrLf;
        starts.append(t.size());
        for (const RtfCodec::Run& r : p.runs)
            t += r.text;
    }
    struct Replacement {
        qsizetype paragraph;
        qsizetype from;
        qsizetype length;
        // Points into values, which outlives this list.
        const QString* value;
    };
    QList<Replacement> replacements;
    int pos = 1;
    int open = 0, end = 0;
    while (pos < t.size() && findNextFieldTag(t, pos, open, end)) {
        pos = end + 1;
        const QString* value = valueOf(values, getFieldNameFromTag(t.mid(open - 1, end - open + 1)));
        if (!value)
            continue;
        const qsizetype from = open - 1;
        const qsizetype length = end - open + 1;
        // Removing a blank line would join paragraphs. This test is deliberately wide: it does not
        // look at what stands before the tag and leaves that decision to the box.
        if (value->isEmpty() && discardBlankLines && t.mid(end, 2) == kCrLf)
            return std::nullopt;
        if (breaksParagraph(*value))
            return std::nullopt;
        // upper_bound gives the first paragraph starting after the tag, so the one before it holds
        // the tag. With starts 0 and 12, position 5 gives paragraph 0 and position 12 gives
        // paragraph 1.
        const qsizetype paragraph = std::upper_bound(starts.cbegin(), starts.cend(), from) - starts.cbegin() - 1;
        const qsizetype paragraphEnd = paragraph + 1 < starts.size() ? starts.at(paragraph + 1) - kCrLf.size() : t.size();
        if (from + length > paragraphEnd)
            return std::nullopt;
        replacements.append({paragraph, from - starts.at(paragraph), length, value});
    }
    // With nothing to replace, the original rich text goes back untouched instead of being written
    // anew.
    if (replacements.isEmpty())
        return compositeText;
    // From the last, so the earlier positions still hold.
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it)
        replaceInParagraph(paragraphs[it->paragraph], it->from, it->length, *it->value);
    if (!RichTextParagraphs::toHeldForm(paragraphs, defaults))
        return std::nullopt;
    const QString resolved = RtfCodec::write(paragraphs);
    RichTextParagraphs::keepWritten(resolved, defaults, paragraphs);
    return resolved;
}
}

QString resolveCompositeText(const QString& compositeText, bool discardBlankLines, const FieldValues& values)
{
    if (!modRTF::isRtf(compositeText))
        return resolvePlainCompositeText(compositeText, values);
    // The box is taken before the quick route is tried because that route needs its default
    // format. Without a box the result is empty.
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    if (!box)
        return {};
    if (const std::optional<QString> resolved = resolveOnParagraphs(compositeText, discardBlankLines, values,
                                                                    box->getDefaultFormat()))
        return *resolved;
    box->setTextRTF(compositeText);
    QString t = box->getText();
    int pos = 1;
    int open = 0, end = 0;
    while (pos < t.size() && findNextFieldTag(t, pos, open, end)) {
        const QString name = getFieldNameFromTag(t.mid(open - 1, end - open + 1));
        const QString* value = valueOf(values, name);
        if (!value) {
            pos = end + 1;
            continue;
        }
        int length = end - open + 1;
        if (value->isEmpty() && discardBlankLines) {
            // The line end goes too only when the tag fills its line. In "a\r\n<<x>>\r\nb" the tag
            // opens at 4, has a line end on both sides, and 5 + 2 characters are selected, leaving
            // "a\r\nb".
            const bool crLfAfter = t.mid(end, 2) == kCrLf;
            if (crLfAfter && (open <= 2 || t.mid(open - 3, 2) == kCrLf))
                length += 2;
        }
        modRTB::setSelection(box, open - 1, length);
        // The value goes in as plain text, in the tag's format.
        box->setSelText(*value);
        // The replacement shifted everything behind it, so the text is read again and the search
        // resumes from the box's new selection start, not from the old end.
        t = box->getText();
        pos = box->getSelStart() + 1;
    }
    return box->getTextRTF();
}

QString removePlainFieldTags(const QString& text)
{
    QString p = text;
    int pos = 1;
    int open = 0, end = 0;
    while (pos < p.size() && findNextFieldTag(p, pos, open, end)) {
        p = p.left(open - 1) + p.mid(end);
        // The text behind the tag has moved up to where the tag began, so the search goes on at
        // that same position: "a<<b>>c" becomes "ac" and pos is 2, the "c".
        pos = open;
    }
    return p;
}

QString removeFieldTags(const QString& compositeText)
{
    if (!modRTF::isRtf(compositeText))
        return removePlainFieldTags(compositeText);
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    if (!box)
        return {};
    // Works on the box so that the formatting of the remaining text is kept; the loop mirrors
    // removePlainFieldTags, with an empty selection text in place of cutting the string.
    box->setTextRTF(compositeText);
    QString t = box->getText();
    int pos = 1;
    int open = 0, end = 0;
    while (pos < t.size() && findNextFieldTag(t, pos, open, end)) {
        modRTB::setSelection(box, open - 1, end - open + 1);
        box->setSelText(QString());
        t = box->getText();
        pos = open;
    }
    return box->getTextRTF();
}

bool selectFieldTagAroundSelection(RichTextBox* box) { return modRTB::selectTagPairAroundSelection(box, kOpen, kClose); }

// ---- variable fields in a rich-text box

void insertVFItem(RichTextBox* box, clsCompositeField* compositeField, clsDocument* document, int fieldType)
{
    if (!box || !compositeField)
        return;
    const auto descriptors = compositeField->getVFList()->getVariableFieldDescList();
    std::shared_ptr<clsItemDesc> descriptor;
    // A cancelled dialog, or one that leaves no descriptor, changes neither the list nor the box.
    if (!modDialogs::showVFDialog(fieldType, descriptors.get(), descriptor, document) || !descriptor)
        return;
    const auto field = std::dynamic_pointer_cast<infVariableField>(descriptor->getItem());
    // Only a field the list accepted is copied to the clipboard, but the tag is inserted in either
    // case.
    if (compositeField->getVFList()->addVariableField(descriptor->getName(), field.get())) {
        if (const auto clipboard = modApp::getClipboard())
            clipboard->copyVFDesc(descriptor.get());
    }
    box->setSelText(modCompositeText::makeFieldTag(descriptor->getName()));
    box->setSelLength(0);
}

void modifyVFItem(RichTextBox* box, clsCompositeField* compositeField, clsDocument* document)
{
    if (!box || !compositeField)
        return;
    const QString selected = box->getSelText();
    const QString name = modCompositeText::getFieldNameFromTag(selected);
    // Building the tag again from its name and comparing proves that the selection is exactly one
    // tag; an extra blank or a partial tag ends the call.
    if (selected != modCompositeText::makeFieldTag(name))
        return;
    const auto descriptors = compositeField->getVFList()->getVariableFieldDescList();
    std::shared_ptr<clsItemDesc> descriptor = descriptors->getItemDescByName(name);
    const auto field = descriptor ? std::dynamic_pointer_cast<infVariableField>(descriptor->getItem()) : nullptr;
    if (!field)
        return;
    if (!modDialogs::showVFDialog(field->getFieldType(), descriptors.get(), descriptor, document) || !descriptor)
        return;
    if (const auto clipboard = modApp::getClipboard())
        clipboard->copyVFDesc(descriptor.get());
    // The name is read again from the descriptor, so a name changed in the dialog also reaches the
    // tag in the text.
    box->setSelText(modCompositeText::makeFieldTag(descriptor->getName()));
    box->setSelLength(0);
}

} // namespace modCompositeText
