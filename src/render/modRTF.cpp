#include "render/modRTF.h"

#include "designer/modColor.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "render/clsRtfBox.h"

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
}

bool isRtf(const QString& text) { return text.contains(QStringLiteral("{\\rtf1\\"), Qt::CaseInsensitive); }

QString getPlainText(const QString& text)
{
    if (!isRtf(text))
        return text;
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box)
        return {};
    box->setTextRTF(text);
    return box->getText();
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
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box)
        return haLeft;
    box->setTextRTF(rtf);
    box->setSelStart(0);
    box->setSelLength(box->getTextLength());
    switch (box->getSelAlignment().value_or(RtfCodec::alLeft)) {
    case RtfCodec::alRight: return haRight;
    case RtfCodec::alCenter: return haCenter;
    default: return haLeft;
    }
}

void insertTab(RichTextBox* box)
{
    if (box)
        box->setSelText(QStringLiteral("\t"));
}

} // namespace modRTF
