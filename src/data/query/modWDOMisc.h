#pragma once

#include "platform/Picture.h"

#include <QString>
#include <QStringList>

class clsDBColumnFormatBinary;
class clsWDORecordset;

// Pictures of the record being drawn: from a binary column named by a field tag, or from the
// file or internet address that a path formula of field tags gives.
namespace modWDOMisc {

// The picture for the field text: a binary column's picture when its one tag names one;
// otherwise the picture at the path the record's values make of the formula. A file path must
// lie inside the image folders (and, when the formula starts with a folder of its own, inside
// that one); an internet address is fetched over http or https only, within the fetch limits.
// Values put into a formula cannot leave its folder or change its address: in a file path their
// separators become "_", in an address they are percent-encoded. When the operator may be asked,
// the file does not exist and saveImageToPath is set, the capture dialog is shown for the path.
// None when the text holds no tag, the value is blank or the picture cannot be had; a picture
// that cannot be had is described in problem.
PicturePtr getPictureForTaggedField(clsWDORecordset* records, const QString& fieldText,
                                    const clsDBColumnFormatBinary* imageOptions, bool requestUserInput,
                                    bool saveImageToPath, QString* problem = nullptr);

// The path of the formula with the record's values in place of its tags (escaped as above).
QString resolveImagePath(clsWDORecordset* records, const QString& formula);
// The folders file paths of pictures may come from: the setting "Images/Folders" (separated by
// ";"), by default the program's images folder and the user's pictures folder.
QStringList getImageFolders();
// True when the file lies inside one of the folders (links followed).
bool isInsideFolders(const QString& filePath, const QStringList& folders);

} // namespace modWDOMisc
