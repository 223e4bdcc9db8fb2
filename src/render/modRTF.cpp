#include "render/modRTF.h"

#include "base/modColor.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/RichTextParagraphs.h"
#include "platform/RtfCodec.h"
#include "render/clsRtfBox.h"
#include "render/modScratchPicBoxes.h"

#include <QHash>

namespace modRTF {

namespace {
// The rich text's paragraphs with every format changed; the document's own end after the last
// \par is left out again, so the text keeps its paragraphs.
bool transformFormats(QString& rtf, const std::function<void(RtfCodec::CharFormat&)>& change)
{
    if (!RtfCodec::isRtf(rtf))
        return false;
    QList<RtfCodec::Paragraph> paragraphs = RtfCodec::read(rtf, RichTextBox::getStandardFormat());
    if (paragraphs.size() > 1 && paragraphs.last().runs.isEmpty() && !paragraphs.last().hasMark)
        paragraphs.removeLast();
    for (RtfCodec::Paragraph& p : paragraphs) {
        for (RtfCodec::Run& r : p.runs)
            change(r.format);
        change(p.markFormat);
        p.hasMark = true;
    }
    rtf = RtfCodec::write(paragraphs);
    return true;
}

// Every label asks the same few texts for their plain text and alignment: the answers for the
// texts met last are kept. They depend on the text and the defaults of the lent boxes alone.
template <class Value>
class RecentAnswers
{
public:
    const Value* find(const QString& text)
    {
        const QString defaults = modScratchPicBoxes::getDefaultRTF();
        if (defaults != m_defaults) {
            m_answers.clear();
            m_defaults = defaults;
        }
        const auto it = m_answers.constFind(text);
        return it == m_answers.constEnd() ? nullptr : &it.value();
    }
    void keep(const QString& text, const Value& value)
    {
        if (m_answers.size() >= 64)
            m_answers.clear();
        if (text.size() < 65536)
            m_answers.insert(text, value);
    }

private:
    QString m_defaults;
    QHash<QString, Value> m_answers;
};

// The alignment the whole text's paragraphs share, left where they differ, read from the paragraphs
// without loading a document. As in a box with all its text selected, a last empty paragraph
// counts only when it is the only one.
int alignmentOfParagraphs(const QString& rtf)
{
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box)
        return RtfCodec::alLeft;
    // Read in the lent boxes' own defaults, so that drawing the text finds it read already.
    QList<RtfCodec::Paragraph> paragraphs = RichTextParagraphs::read(rtf, box->getDefaultFormat());
    if (!RichTextParagraphs::toHeldForm(paragraphs, box->getDefaultFormat())) {
        box->setTextRTF(rtf);
        box->setSelStart(0);
        box->setSelLength(box->getTextLength());
        return box->getSelAlignment().value_or(RtfCodec::alLeft);
    }
    if (paragraphs.size() > 1 && paragraphs.last().runs.isEmpty())
        paragraphs.removeLast();
    const int first = paragraphs.first().alignment;
    for (const RtfCodec::Paragraph& p : std::as_const(paragraphs))
        if (p.alignment != first)
            return RtfCodec::alLeft;
    return first;
}
}

bool isRtf(const QString& text)
{
    // Most texts hold no brace at all: that is found far faster than the mark without regard to case.
    return text.contains(QLatin1Char('{')) && text.contains(QStringLiteral("{\\rtf1\\"), Qt::CaseInsensitive);
}

QString getPlainText(const QString& text)
{
    if (!isRtf(text))
        return text;
    static RecentAnswers<QString> known;
    if (const QString* plain = known.find(text))
        return *plain;
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box)
        return {};
    box->setTextRTF(text);
    const QString plain = box->getText();
    known.keep(text, plain);
    return plain;
}

QString replaceRtfText(const QString& rtf, const QString& text)
{
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box)
        return {};
    box->setTextRTF(rtf);
    box->setSelStart(0);
    box->setSelLength(box->getTextLength());
    const int alignment = box->getSelAlignment().value_or(RtfCodec::alLeft);
    box->setText(text);
    box->setSelStart(0);
    box->setSelLength(box->getTextLength());
    box->setSelAlignment(alignment);
    return box->getTextRTF();
}

bool scaleRtfFontSizes(QString& rtf, double factor)
{
    return transformFormats(rtf, [factor](RtfCodec::CharFormat& f) {
        const double scaled = NumberUtilities::roundHalfEven(f.pointSize * factor);
        f.pointSize = scaled < 1 ? 1.0 : scaled;
    });
}

bool correctRtfColors(QString& rtf)
{
    return transformFormats(rtf, [](RtfCodec::CharFormat& f) { f.colour = modColor::avoidReservedColor(f.colour); });
}

int getRtfAlignment(const QString& rtf)
{
    static RecentAnswers<int> known;
    if (const int* alignment = known.find(rtf))
        return *alignment;
    int alignment = haLeft;
    switch (alignmentOfParagraphs(rtf)) {
    case RtfCodec::alRight: alignment = haRight; break;
    case RtfCodec::alCenter: alignment = haCenter; break;
    default: break;
    }
    known.keep(rtf, alignment);
    return alignment;
}

void insertTab(RichTextBox* box)
{
    if (box)
        box->setSelText(QStringLiteral("\t"));
}

} // namespace modRTF
