#pragma once

#include "platform/Picture.h"

#include <QString>
#include <QStringList>

class clsDBColumnFormatBinary;
class clsWDORecordset;

// The pictures that field texts of image objects name in the current record.
namespace modTaggedPictures {

// The picture a field text names, as the picture object a design draws (a picture column, an
// image file inside the allowed folders, or an address fetched within the size and time limits);
// why none was found goes to the problem text.
PicturePtr getPictureForTaggedField(clsWDORecordset* records, const QString& fieldText,
                                    const clsDBColumnFormatBinary* imageOptions, bool requestUserInput,
                                    bool saveImageToPath, QString* problem);
QString resolveImagePath(clsWDORecordset* records, const QString& formula);
QStringList getImageFolders();
bool isInsideFolders(const QString& filePath, const QStringList& folders);

} // namespace modTaggedPictures
