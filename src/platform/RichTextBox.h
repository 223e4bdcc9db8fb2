#pragma once

#include "platform/RtfCodec.h"

#include <QList>
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <optional>

class QTextDocument;

// The rich-text box: one rich text held in a QTextDocument and worked through its selection, as
// the text objects, the text renderers and the composite-text editors expect of a rich-edit
// control. Its plain text (Text) separates paragraphs with CR LF, and selection positions count
// CR and LF as one character each. A Sel... property of a selection that mixes values answers
// none (undetermined). Rich text comes in and goes out through RtfCodec.
class RichTextBox
{
public:
    RichTextBox();
    ~RichTextBox();
    RichTextBox(const RichTextBox&) = delete;
    RichTextBox& operator=(const RichTextBox&) = delete;

    // The whole content as rich text; setting it replaces text and formats (text that is not rich
    // text comes in plain, in the default format). The selection goes to the start.
    QString getTextRTF() const;
    void setTextRTF(const QString& rtf);
    // The whole content as plain text; setting it replaces it in the format of the first character.
    QString getText() const;
    void setText(const QString& text);
    int getTextLength() const;

    int getSelStart() const { return m_selStart; }
    // Moves the caret: the selection length becomes 0.
    void setSelStart(int start);
    int getSelLength() const { return m_selLength; }
    void setSelLength(int length);
    QString getSelText() const;
    // Replaces the selection with plain text in the format of its first character; the caret
    // follows the inserted text.
    void setSelText(const QString& text);
    // The selection as rich text, with a font table of the fonts it uses.
    QString getSelRTF() const;
    void setSelRTF(const QString& rtf);
    // The character sets of the selection's font table, in table order.
    QList<int> getSelFontTableCharsets() const;

    // The selection's six character formats (none where they differ) and the character sets of
    // its font table, found together.
    struct SelectionFormats {
        std::optional<quint32> colour;
        std::optional<QString> fontName;
        std::optional<double> size;
        std::optional<bool> bold;
        std::optional<bool> italic;
        std::optional<bool> underline;
        QList<int> fontTableCharsets;
    };
    SelectionFormats getSelFormats() const;
    std::optional<quint32> getSelColor() const;
    void setSelColor(quint32 colour);
    std::optional<QString> getSelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> getSelFontSize() const;
    void setSelFontSize(double points);
    std::optional<bool> getSelBold() const;
    void setSelBold(bool value);
    std::optional<bool> getSelItalic() const;
    void setSelItalic(bool value);
    std::optional<bool> getSelUnderline() const;
    void setSelUnderline(bool value);
    // 0 left, 1 right, 2 centre; none when the selected paragraphs differ.
    std::optional<int> getSelAlignment() const;
    void setSelAlignment(int alignment);

    // The font of a new box: Arial, 10 points, black.
    static RtfCodec::CharFormat getStandardFormat();
    // The box's own font: the format of text that comes in plain.
    RtfCodec::CharFormat getDefaultFormat() const { return m_defaults; }
    void setDefaultFormat(const RtfCodec::CharFormat& format) { m_defaults = format; }
    // Character set of the box's own font.
    int getFontCharset() const { return m_defaults.charset; }

    quint32 backColor = 0xFFFFFF;
    int eventMask = 0;
    bool redraw = false;
    int repaints = 0;

    QString tag;
    int index = -1;
    const void* owner = nullptr;

    void refresh() { ++repaints; }

    // Empties the box and sets the font and text colour that new text takes.
    void resetDocument(const QFont& font, const QColor& textColor);
    // The formatted text itself, for callers that edit or measure it directly.
    QTextDocument* document();
    QFont defaultFont() const;
    QColor defaultTextColor() const;

    // Property-style access, as callers of the control write it.
    class TextRtfProperty
    {
    public:
        explicit TextRtfProperty(RichTextBox* box) : m_box(box) {}
        operator QString() const { return m_box->getTextRTF(); }
        TextRtfProperty& operator=(const QString& rtf)
        {
            m_box->setTextRTF(rtf);
            return *this;
        }
        void clear() { m_box->setTextRTF(QString()); }
        bool startsWith(const QString& text) const { return m_box->getTextRTF().startsWith(text); }

    private:
        RichTextBox* m_box;
    };
    class SelectionProperty
    {
    public:
        SelectionProperty(RichTextBox* box, bool start) : m_box(box), m_start(start) {}
        operator int() const { return m_start ? m_box->getSelStart() : m_box->getSelLength(); }
        SelectionProperty& operator=(int value)
        {
            m_start ? m_box->setSelStart(value) : m_box->setSelLength(value);
            return *this;
        }

    private:
        RichTextBox* m_box;
        bool m_start;
    };
    TextRtfProperty textRTF{this};
    SelectionProperty selStart{this, true};
    SelectionProperty selLength{this, false};

private:
    struct Span;
    void ensureLoaded() const;
    void emptyDocument() const;
    void load(const QList<RtfCodec::Paragraph>& paragraphs) const;
    void touched();
    void modified();
    void rebuildText() const;
    int toDocument(int textPosition) const;
    Span selectionSpan() const;
    QList<RtfCodec::Paragraph> paragraphsOf(int from, int to, bool wholeDocument) const;
    template <class Value, class Read>
    std::optional<Value> uniform(Read read) const;
    void applyCharFormat(const QTextCharFormat& modifier);
    void insertParagraphs(const QList<RtfCodec::Paragraph>& paragraphs, int position, bool lastHasNoBreak);

    RtfCodec::CharFormat m_defaults;
    std::unique_ptr<QTextDocument> m_document;
    // Rich text given but not read yet, and the rich text the content still equals.
    mutable QString m_pendingRtf;
    mutable bool m_pending = false;
    QString m_unchangedRtf;
    bool m_unchanged = false;
    // The rich text the document was read from, as long as nothing changed it since.
    mutable QString m_documentSource;
    mutable RtfCodec::CharFormat m_documentDefaults;
    mutable bool m_pristine = false;
    // An emptying asked for and not yet done: boxes are lent and given back empty over and over,
    // and mostly take text again before anyone looks, often the text they already hold.
    struct Blank {
        QFont font;
        QColor textColor;
    };
    mutable std::optional<Blank> m_blank;
    mutable QString m_text;
    mutable QList<int> m_blockTextStarts;
    mutable bool m_textStale = true;
    int m_selStart = 0;
    int m_selLength = 0;
    // The format set on a caret, taken by the text typed there next.
    std::optional<QTextCharFormat> m_caretFormat;
};
