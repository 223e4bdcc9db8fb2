/*
 * Edits an image object over five pages: source, properties, border, dimensions and print
 * condition. writeValuesToUI spreads the object over the page controls. readValuesFromUI starts
 * from the image supplied by the source page, adds what the other pages hold and puts it into the
 * copy. Values without a control are kept in members between the two calls. Ok and Apply share one
 * check of the source page.
 */
#include "designer/ui/frmImage.h"

#include "base/modApp.h"
#include "controls/ui/wImageProperties.h"
#include "controls/ui/wImageSelection.h"
#include "print/ui/wPrintability.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wSize.h"
#include "document/clsDocument.h"
#include "objects/clsImage.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "workstation/clsWorkstation.h"

#include <QPushButton>
#include <QVBoxLayout>

// The page controls are created without a parent; adding them to a page's layout gives them one,
// and with it an owner.
frmImage::frmImage(QWidget* parent)
    : frmObjectProperties(modDesignObjectTypes::otImage, QStringLiteral("Image Properties"), parent)
{
    setObjectName(QStringLiteral("frmImage"));
    auto* imageLayout = new QVBoxLayout(addTab(QStringLiteral("Imag&e")));
    wImageSelection1 = new wImageSelection;
    wImageSelection1->setObjectName(QStringLiteral("wImageSelection1"));
    imageLayout->addWidget(wImageSelection1);
    auto* propertiesLayout = new QVBoxLayout(addTab(QStringLiteral("&Properties")));
    wImageProperties1 = new wImageProperties;
    wImageProperties1->setObjectName(QStringLiteral("wImageProperties1"));
    wImageProperties1->setWkvAspectCaption(QStringLiteral("Maintain Aspect Rat&io"));
    propertiesLayout->addWidget(wImageProperties1);
    auto* borderLayout = new QVBoxLayout(addTab(QStringLiteral("&Border")));
    wDrawProperties1 = new wDrawProperties;
    wDrawProperties1->setObjectName(QStringLiteral("wDrawProperties1"));
    borderLayout->addWidget(wDrawProperties1);
    borderLayout->addStretch();
    auto* dimensionsLayout = new QVBoxLayout(addTab(QStringLiteral("Di&mensions")));
    wDimensions1 = new wDimensions;
    wDimensions1->setObjectName(QStringLiteral("wDimensions1"));
    wDimensions1->setShowLockWH(false);
    dimensionsLayout->addWidget(wDimensions1);
    dimensionsLayout->addStretch();
    auto* conditionLayout = new QVBoxLayout(addTab(QStringLiteral("Print &Condition")));
    wPrintability1 = new wPrintability;
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    conditionLayout->addWidget(wPrintability1);
    // When the source page reports new bounds, the dimensions page takes them over in the unit it
    // currently shows, so the user's choice of unit survives.
    connect(wImageSelection1, &wImageSelection::imageBoundsChanged, this,
            [this](const clsBoundingBox& bounds) { wDimensions1->setValues(wDimensions1->getMeasuringUnit(), bounds); });
    resize(520, 480);
    finishLoading();
}

// Disables the whole properties panel, so its other settings are locked together with the size.
void frmImage::allowImageResizing(bool allow) { wImageProperties1->setEnabled(allow); }

void frmImage::writeValuesToUI(clsObject& object)
{
    const auto image = std::dynamic_pointer_cast<clsImage>(object.getObjectData());
    if (!image)
        return;
    // Kept for readValuesFromUI. This replaces a value given earlier through setAllowedFormats, so
    // a caller who wants its own value must set it after the object is loaded.
    m_allowedFormats = image->getAllowedFormats();
    m_sourceEditable = image->isSourceEditable();
    wImageSelection1->initializeControl(image.get(), getDocument());
    wImageProperties1->writeImagePropertiesToUI(*image);
    const auto workstation = modApp::getWorkstationOptions();
    // Without a physical bounding box the dimensions page keeps what it showed. The unit falls
    // back to 1 when there are no workstation options.
    if (const auto bounds = image->getPhysicalBoundingBox())
        wDimensions1->setValues(workstation ? workstation->getDisplayUnits() : 1, *bounds);
    if (const auto border = image->getDrawProperties())
        wDrawProperties1->WriteValuesToUi(*border);
    // The session comes from the document and is null when the form has none. The print condition
    // belongs to the object, not to its image data.
    wPrintability1->initializePrintability(getDocument() ? getDocument()->getWDOSession().get() : nullptr,
                                           object.getPrintability().get());
}

void frmImage::readValuesFromUI(clsObject& copy)
{
    // The base image comes from the source page, not from the copy. If that page has none, the
    // copy stays unchanged.
    const auto image = wImageSelection1->getImageObject();
    if (!image)
        return;
    const int objectType = image->getImageObjectType();
    // The other pages are written onto the image before setObjectData hands it over, so the copy
    // receives a finished image.
    wImageProperties1->readImagePropertiesFromUI(*image);
    const clsBoundingBox& bounds = wDimensions1->getBounds();
    image->setLeft(bounds.getX());
    image->setTop(bounds.getY());
    image->setWidth(bounds.getWidth());
    image->setHeight(bounds.getHeight());
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(wDimensions1->getMeasuringUnit());
    if (const auto border = image->getDrawProperties())
        wDrawProperties1->ReadValuesFromUi(*border);
    // The source page builds a new image; what no page shows is carried over.
    image->setAllowedFormats(m_allowedFormats);
    // Both carried values have to be set before the image goes into the copy below.
    image->setSourceEditable(m_sourceEditable);
    // The type number comes from the image itself, so it matches the source chosen on the page.
    copy.setObjectData(objectType, image.get());
    copy.setPrintability(wPrintability1->getPrintability());
}

// Apply depends only on whether the source page accepts its input. validateOk calls this too, so
// Ok is held to the same rule. The Apply button's state goes in through a local variable, and the
// button itself is not changed here.
bool frmImage::validateApply()
{
    bool applyEnabled = cmdApply->isEnabled();
    return wImageSelection1->isInputValid(applyEnabled);
}
