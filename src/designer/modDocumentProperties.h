#pragma once

#include "platform/Picture.h"

#include <QString>

class clsDocument;

// The rules of the Document Properties dialog: the background of the current design's front, its
// sides, and the document password. The password is never shown back: a protected document's
// boxes start empty, and empty boxes keep the stored password.
namespace modDocumentProperties {

struct Values {
    bool applyBackgroundColor = false;
    quint32 backgroundColor = 0xFFFFFF;
    bool applyBackgroundImage = false;
    PicturePtr backgroundImage;
    bool doubleSided = false;
    bool protect = false;
    // Typed into the two boxes; both empty keeps a stored password.
    QString password;
    QString retyped;
};

// What the dialog starts with: the boxes of the password empty whatever is stored.
Values readValues(const clsDocument& document);
// Empty when the values may be written; otherwise the message and its title.
struct Refusal {
    QString message;
    QString title;
    // 1 or 2: the password box that takes the focus.
    int focusBox = 0;
};
Refusal checkValues(const Values& values, bool documentHasPassword);
// Writes the values; a password is replaced only by a newly typed one, removed when not protected.
// An image box checked without a picture counts as unchecked, and an unchecked box removes the image.
void writeValues(clsDocument& document, const Values& values);

} // namespace modDocumentProperties
