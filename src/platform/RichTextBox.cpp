#include "platform/RichTextBox.h"

#include <QTextCursor>
#include <QTextDocument>

RichTextBox::RichTextBox() = default;
RichTextBox::~RichTextBox() = default;

void RichTextBox::resetDocument(const QFont& font, const QColor& textColor)
{
    m_font = font;
    m_textColor = textColor;
    if (m_document) {
        m_document->clear();
        m_document->setDefaultFont(m_font);
        // The empty block's format is the one text typed into it takes.
        QTextCharFormat format;
        format.setForeground(m_textColor);
        QTextCursor cursor(m_document.get());
        cursor.setBlockCharFormat(format);
    }
}

QTextDocument* RichTextBox::document()
{
    if (!m_document) {
        m_document = std::make_unique<QTextDocument>();
        resetDocument(m_font, m_textColor);
    }
    return m_document.get();
}
