#include "platform/EditionFeatures.h"

// Product codes: 0 card designer, 1 label designer; the others are tracking products.
bool EditionFeatures::isCardProduct() const { return m_productCode == 0 || m_productCode == 1; }
bool EditionFeatures::isTrackingProduct() const { return !isCardProduct(); }

void EditionFeatures::initialize(int productCode)
{
    m_productCode = productCode;
    m_dataCenterAllowed = isTrackingProduct();
    m_designerAllowed = true;
    m_interfaceMode = m_dataCenterAllowed ? 0 : 1;
    m_initialized = true;
}

void EditionFeatures::initialize(int productCode, bool dataCenterAllowed, bool designerAllowed)
{
    initialize(productCode);
    m_dataCenterAllowed = dataCenterAllowed;
    m_designerAllowed = designerAllowed;
    m_interfaceMode = dataCenterAllowed ? 0 : 1;
}

bool EditionFeatures::hasCheckInOut() const { return isTrackingProduct(); }
bool EditionFeatures::tracksCheckedOutItems() const { return m_productCode == 4; }
bool EditionFeatures::keepsTrackingData() const { return isTrackingProduct(); }
bool EditionFeatures::isLabelDesigner() const { return m_productCode == 1 || m_productCode == 4; }
bool EditionFeatures::hasDoubleSidedCards() const { return !isLabelDesigner(); }
bool EditionFeatures::hasMagStripeEncoding() const { return !isLabelDesigner(); }
bool EditionFeatures::hasChipEncoding() const { return !isLabelDesigner(); }
bool EditionFeatures::hasRfidEncoding() const { return true; }
bool EditionFeatures::hasUVPanelPrinting() const { return !isLabelDesigner(); }
bool EditionFeatures::hasDocumentFileCommands() const { return isCardProduct(); }
bool EditionFeatures::lacksGettingStartedGuide() const { return isTrackingProduct(); }
