/*
 * Derives the feature answers from the product code that initialize stores. Most answers rest on
 * two separate groupings, card against tracking products and label designers against the rest,
 * while the interface and attendance values are stored and can be changed afterwards.
 */
#include "platform/EditionFeatures.h"

// The card and label designers; the others are tracking products.
bool EditionFeatures::isCardProduct() const { return m_productCode == pcCardyne || m_productCode == pcStickora; }
// Any code other than the two card products counts as tracking, including one that ProductCode
// does not list.
bool EditionFeatures::isTrackingProduct() const { return !isCardProduct(); }

void EditionFeatures::initialize(int productCode)
{
    m_productCode = productCode;
    m_dataCenterAllowed = isTrackingProduct();
    m_designerAllowed = true;
    m_interfaceMode = m_dataCenterAllowed ? imDataCenter : imDesigner;
    m_timeAndAttendance = isTrackingProduct();
    m_initialized = true;
}

void EditionFeatures::initialize(int productCode, bool dataCenterAllowed, bool designerAllowed)
{
    // Runs first because it sets all the defaults; time and attendance keeps the product's value
    // whatever is passed here.
    initialize(productCode);
    m_dataCenterAllowed = dataCenterAllowed;
    m_designerAllowed = designerAllowed;
    m_interfaceMode = dataCenterAllowed ? imDataCenter : imDesigner;
}

bool EditionFeatures::hasCheckInOut() const { return isTrackingProduct(); }
bool EditionFeatures::tracksCheckedOutItems() const { return m_productCode == pcHoldara; }
bool EditionFeatures::keepsTrackingData() const { return isTrackingProduct(); }
// pcHoldara is in both groups: it tracks items and has check-in, yet lacks double-sided cards,
// magnetic stripe, chip and ultraviolet printing.
bool EditionFeatures::isLabelDesigner() const { return m_productCode == pcStickora || m_productCode == pcHoldara; }
bool EditionFeatures::hasDoubleSidedCards() const { return !isLabelDesigner(); }
bool EditionFeatures::hasMagStripeEncoding() const { return !isLabelDesigner(); }
bool EditionFeatures::hasChipEncoding() const { return !isLabelDesigner(); }
bool EditionFeatures::hasRfidEncoding() const { return true; }
bool EditionFeatures::hasUVPanelPrinting() const { return !isLabelDesigner(); }
bool EditionFeatures::hasDocumentFileCommands() const { return isCardProduct(); }
bool EditionFeatures::lacksGettingStartedGuide() const { return isTrackingProduct(); }
