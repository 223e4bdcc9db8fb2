/*
 * Turns the edition's feature switches into a flat list of control names with a visible flag. Each
 * switch is read once into a local, and the table then applies it to every control that depends on
 * it, so a menu entry and its tool-bar twin cannot disagree. Nothing is kept between calls and no
 * control is touched here.
 */
#include "designer/modSetUIVisibility.h"

#include "platform/EditionFeatures.h"

namespace modSetUIVisibility {

QList<Visibility> getUIVisibility(const EditionFeatures& features)
{
    const bool files = features.hasDocumentFileCommands();
    const bool sides = features.hasDoubleSidedCards();
    const bool uv = features.hasUVPanelPrinting();
    const bool twoD = features.has2DBarcodes();
    const bool stripe = features.hasMagStripeEncoding();
    const bool chip = features.hasChipEncoding();
    const bool rfid = features.hasRfidEncoding();
    // The feature is phrased as a lack, so it is negated to read like the others.
    const bool guide = !features.lacksGettingStartedGuide();
    // The names are plain strings that the frame looks up, so a misspelt one has no effect and
    // raises no error. Entries with a fixed true are shown in each edition: without file commands,
    // FileSave and SAVE remain while New, Open and Save As go. The separator mnuInsertSep3 stays
    // as long as either the chip or the RFID entry below it is shown.
    return {
        // Menus.
        {QStringLiteral("FileNew"), files},
        {QStringLiteral("FileOpen"), files},
        {QStringLiteral("FileOpenSample"), files},
        {QStringLiteral("mnuFileRecent"), files},
        {QStringLiteral("mnuFileSepSave"), files},
        {QStringLiteral("FileSave"), true},
        {QStringLiteral("FileSaveAs"), files},
        {QStringLiteral("mnuShowUVObjects"), uv},
        {QStringLiteral("mnuFrontSide"), sides},
        {QStringLiteral("mnuBackSide"), sides},
        {QStringLiteral("SepView1"), sides},
        {QStringLiteral("ObjectsBarcode2d"), twoD},
        {QStringLiteral("ObjectsMagStripe"), stripe},
        {QStringLiteral("mnuInsertSep3"), chip || rfid},
        {QStringLiteral("ObjectsIntegratedChip"), chip},
        {QStringLiteral("ObjectsRfid"), rfid},
        {QStringLiteral("mnuCaptureImage"), true},
        {QStringLiteral("mnuViewCustomTemplates"), features.hasTemplateLibrary()},
        {QStringLiteral("sepTools3"), true},
        {QStringLiteral("HelpGettingStartedGuide"), guide},
        {QStringLiteral("HelpWhatsNew"), guide},
        // Tool box.
        {QStringLiteral("BARCODE"), true},
        {QStringLiteral("BARCODE 2D"), twoD},
        {QStringLiteral("MAGNETIC STRIPE"), stripe},
        {QStringLiteral("INTEGRATED CHIP"), chip},
        {QStringLiteral("RFID"), rfid},
        // Standard tool bar and its check boxes.
        {QStringLiteral("NEW"), files},
        {QStringLiteral("OPEN SEPARATOR"), files},
        {QStringLiteral("OPEN"), files},
        {QStringLiteral("SAVE"), true},
        {QStringLiteral("UNDO SEPARATOR"), files},
        {QStringLiteral("DATABASE SETUP"), true},
        {QStringLiteral("PROPERTIES SEPARATOR"), true},
        {QStringLiteral("chkLayersWindow"), true},
        {QStringLiteral("DOUBLE SIDED SEPARATOR"), sides},
        {QStringLiteral("FRONT SIDE"), sides},
        {QStringLiteral("BACK SIDE"), sides},
        {QStringLiteral("chkDoubleSided"), sides},
        {QStringLiteral("chkShowUVObjects"), uv},
    };
}

} // namespace modSetUIVisibility
