#pragma once

#include "document/clsDocumentWindow.h"

// Arrangement of a document window's side: the current layer moved toward the front or back, the
// selected objects aligned, made the same size or spaced. Each change is one undoable step.
namespace modAlign {

enum HorizontalCode : int { hcNone = 0, hcLeft = 1, hcCentre = 2, hcRight = 3 };
enum VerticalCode : int { vcNone = 0, vcTop = 1, vcMiddle = 2, vcBottom = 3 };
enum ReferenceCode : int { rcPage = 0, rcActiveObject = 1 };
enum SizingCode : int { scWidth = 0, scHeight = 1, scBoth = 2 };
enum SpacingOption : int { soHorizontal = 0, soVertical = 1 };
enum OrderCode : int { ocBringToFront = 0, ocRaise = 1, ocLower = 2, ocSendToBack = 3 };

void raiseLayer(const DocumentWindowPtr& window);
void lowerLayer(const DocumentWindowPtr& window);
void alignSelection(const DocumentWindowPtr& window, int horizontal, int vertical, int reference);
void makeSelectionSameSize(const DocumentWindowPtr& window, int sizing);
// The selected objects placed the spacing (document units) apart, left to right or top to bottom.
void setSelectionSpacing(const DocumentWindowPtr& window, int option, qint32 spacing);
// The one selected object moved to the front or back of its layer, or one place toward either.
void changeObjectOrder(const DocumentWindowPtr& window, int order);

} // namespace modAlign
