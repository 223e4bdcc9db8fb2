#pragma once

#include <QString>

// A rich-text box as the scratch pool lends it: its RTF text, selection, back colour and the
// pool's bookkeeping. It keeps the text as given; reading and laying out the rich text belongs to
// the text rendering that will stand on it.
class RichTextBox
{
public:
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
};
