#pragma once

#include <QtGlobal>

#include <memory>

class RichTextBox;

// The lease of one scratch rich-text box, holding the default rich text; returned when the
// object ends or is freed.
class clsRtfBox
{
public:
    clsRtfBox();
    ~clsRtfBox();
    clsRtfBox(const clsRtfBox&) = delete;
    clsRtfBox& operator=(const clsRtfBox&) = delete;

    std::shared_ptr<RichTextBox> getRtfBox() const { return m_box; }
    bool freeRtfBox();
    void refresh(quint32 backColour);
    // Selection at the start, the default rich text again.
    void reset();

private:
    std::shared_ptr<RichTextBox> m_box;
};
