#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class QMenu;

// Small pictures beside menu entries, taken by key from a window's image list: the designer
// frame's File, Edit (with Arrange), Add and Records menus, the canvas pop-up's variants and the
// record editor's File, View and Records menus. Entries are found by their names in the menu
// given; an entry the menu lacks is passed over silently. For the frame and the pop-up the first
// key missing from the image list ends the procedure and is reported under its name; the record
// editor's procedures pass over a missing key without a report.
namespace modSetMenuIcons {

using ImageList = QHash<QString, QIcon>;

// The 13 by 13 pictures of the designer frame (and its pop-up) and of the record editor.
ImageList frameMenuIcons();
ImageList recordEditorMenuIcons();
// The layers window's tool bars: the six layer commands and the four object commands.
ImageList layersWindowIcons();

void setFileMenuIcons(QMenu* menu, const ImageList& icons);
void setPrintMenuIcons(QMenu* menu, const ImageList& icons);
void setDocumentPropertiesMenuIcons(QMenu* menu, const ImageList& icons);
void setEditMenuIcons(QMenu* menu, const ImageList& icons);
void setArrangeMenuIcons(QMenu* menu, const ImageList& icons);
void setOrderSubMenuIcons(QMenu* menu, const ImageList& icons);
void setAlignSubMenuIcons(QMenu* menu, const ImageList& icons);
void setStretchToSubMenuIcons(QMenu* menu, const ImageList& icons);
void SetAddMenuIcons(QMenu* menu, const ImageList& icons);
void setRecordsMenuIcons(QMenu* menu, const ImageList& icons);

void setObjectOperationsMenuIcons(QMenu* popup, const ImageList& icons);
void setObjectPopupMenuIcons(QMenu* popup, const ImageList& icons);
void setObjectsPopupMenuIcons(QMenu* popup, const ImageList& icons);
void setLayersPopupMenuIcons(QMenu* popup, const ImageList& icons);

void setRecordEditorFileMenuIcons(QMenu* menu, const ImageList& icons);
void setRecordEditorViewMenuIcons(QMenu* menu, const ImageList& icons);
void setRecordEditorRecordsMenuIcons(QMenu* menu, const ImageList& icons);

} // namespace modSetMenuIcons
