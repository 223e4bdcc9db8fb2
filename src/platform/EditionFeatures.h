#pragma once

// Tells which product of the family this build is, which interface runs and which features exist.
class EditionFeatures
{
public:
    EditionFeatures() = default;

    // Called once, first. The interface answers default to what the product code allows;
    // the further values override them (tests start editions that allow one interface only).
    void initialize(int productCode);
    void initialize(int productCode, bool dataCenterAllowed, bool designerAllowed);
    bool isInitialized() const { return m_initialized; }

    int getProductCode() const { return m_productCode; }
    int getInterfaceMode() const { return m_interfaceMode; }
    void setInterfaceMode(int mode) { m_interfaceMode = mode; }
    bool isDataCenterAllowed() const { return m_dataCenterAllowed; }
    bool isDesignerAllowed() const { return m_designerAllowed; }
    bool isDataCenterInUse() const { return m_interfaceMode == 0 && m_dataCenterAllowed; }
    int getEditOnlyMode() const { return m_editOnlyMode; }
    void setEditOnlyMode(int mode) { m_editOnlyMode = mode; }

    bool hasCheckInOut() const;
    bool tracksCheckedOutItems() const;
    bool keepsTrackingData() const;
    bool isCompanyAddressShared() const { return false; }
    bool isLabelDesigner() const;
    bool hasDoubleSidedCards() const;
    bool hasMagStripeEncoding() const;
    bool hasChipEncoding() const;
    bool hasRfidEncoding() const;
    bool has2DBarcodes() const { return true; }
    bool hasTemplateLibrary() const { return true; }
    bool hasUVPanelPrinting() const;
    bool hasDocumentFileCommands() const;
    bool lacksGettingStartedGuide() const;

private:
    bool isTrackingProduct() const;
    bool isCardProduct() const;

    bool m_initialized = false;
    int m_productCode = 7;
    int m_interfaceMode = 0;
    int m_editOnlyMode = 0;
    bool m_dataCenterAllowed = true;
    bool m_designerAllowed = true;
};
