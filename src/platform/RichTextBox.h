#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QTextDocument;

// A rich-text box as the scratch pool lends it: its RTF text, selection, back colour and the
// pool's bookkeeping, over a QTextDocument that holds the formatted text. The document is made
// when first asked for (it needs the application's fonts) and starts in the box's default font
// and text colour; reading the RTF text into it belongs to the text rendering that stands on it.
class RichTextBox
{
public:
    RichTextBox();
    ~RichTextBox();
    RichTextBox(const RichTextBox&) = delete;
    RichTextBox& operator=(const RichTextBox&) = delete;

    QString textRTF;
    int selStart = 0;
    int selLength = 0;
    quint32 backColor = 0xFFFFFF;
    int eventMask = 0;
    bool redraw = false;
    int repaints = 0;

    QString tag;
    int index = -1;
    const void* owner = nullptr;

    void refresh() { ++repaints; }

    // Empties the document and sets the font and text colour that new text takes.
    void resetDocument(const QFont& font, const QColor& textColor);
    QTextDocument* document();
    QFont defaultFont() const { return m_font; }
    QColor defaultTextColor() const { return m_textColor; }

private:
    std::unique_ptr<QTextDocument> m_document;
    QFont m_font;
    QColor m_textColor = Qt::black;
};
