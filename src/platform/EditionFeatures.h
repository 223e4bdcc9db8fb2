#pragma once

// The products of the family; the numbers are stored and passed on the command line.
enum ProductCode : int {
    pcCardyne = 0,   // card designer
    pcStickora = 1,  // label designer
    pcVestiva = 2,   // visitors
    pcEnrolla = 3,
    pcHoldara = 4,   // assets, checked out and in
    pcMirrowen = 5,
    pcQuillary = 6,  // students
    pcRallyon = 7,   // event attendees
    pcClockra = 8,   // employees and contractors
    pcGuildon = 9,   // members
    pcTessaly = 10,
    pcOrbisk = 11,
    pcMarvellan = 12,
    pcFenwarde = 19,
};

// Which interface the program runs.
enum InterfaceMode : int { imDataCenter = 0, imDesigner = 1 };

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
    bool isDataCenterInUse() const { return m_interfaceMode == imDataCenter && m_dataCenterAllowed; }
    int getEditOnlyMode() const { return m_editOnlyMode; }
    void setEditOnlyMode(int mode) { m_editOnlyMode = mode; }

    bool hasCheckInOut() const;
    bool tracksCheckedOutItems() const;
    bool keepsTrackingData() const;
    bool isCompanyAddressShared() const { return false; }
    // Whether workstations share a company database server (data locks guard its rows).
    bool isSharedServerInUse() const { return m_sharedServer; }
    void setSharedServerInUse(bool inUse) { m_sharedServer = inUse; }
    // Whether the edition keeps time and attendance (the attendance log).
    bool hasTimeAndAttendance() const { return m_timeAndAttendance; }
    void setTimeAndAttendance(bool offered) { m_timeAndAttendance = offered; }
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
    int m_productCode = pcRallyon;
    int m_interfaceMode = imDataCenter;
    int m_editOnlyMode = 0;
    bool m_dataCenterAllowed = true;
    bool m_designerAllowed = true;
    bool m_sharedServer = true;
    bool m_timeAndAttendance = true;
};
