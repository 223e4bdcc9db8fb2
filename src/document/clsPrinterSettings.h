#pragma once

#include "document/EPL2Settings.h"
#include "platform/RfidEncoderConfig.h"
#include "document/ZPL2Settings.h"
#include "document/clsKeptSection.h"
#include "text/modPrinterKinds.h"

#include <QMap>
#include <QMarginsF>

#include <memory>

class infPrintTarget;

// The unprintable offsets of a paper (thousandths of an inch).
struct PaperMetrics
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// A document's printer settings: the printer, its type and print mode, the paper and what the job
// does around the pages. Items of the stored text that these settings do not read are kept as
// they were read.
class clsPrinterSettings : public clsKeptSection
{
public:
    enum PrintMode : int { pmAutomatic = 0, pmBitmap = 1, pmNative = 2, pmInvertedBitmap = 3 };
    enum PrintSide : int { psFront = 0, psBack = 1, psBoth = 2 };
    enum CropMarks : int { cmNone = 0, cmDotted = 1, cmCross = 2, cmEdge = 3 };

    // The printer type of new settings and of a text that names none.
    static constexpr int kDefaultPrinterType = modPrinterKinds::ptZebraCard;

    QString getSaveTag() const override { return QStringLiteral("Printer"); }
    QString getClassName() const override { return QStringLiteral("clsPrinterSettings"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    QString getPrinterName() const { return m_printerName; }
    void setPrinterName(const QString& name);
    // A printer-type code of the printer-kind table (modPrinterKinds::PrinterType).
    int getPrinterType() const { return m_printerType; }
    void setPrinterType(int type) { m_printerType = type; }
    int getPrintMode() const { return m_printMode; }
    void setPrintMode(int mode) { m_printMode = mode; }
    bool getSpoolEachPage() const { return m_spoolEachPage; }
    void setSpoolEachPage(bool value) { m_spoolEachPage = value; }
    // 300 when neither the settings nor the printer say.
    int getPrintDPI() const;
    void setPrintDPI(int dpi) { m_printDPI = dpi; }
    int getPrintSide() const { return m_printSide; }
    void setPrintSide(int side) { m_printSide = side; }
    int getCropMarks() const { return m_cropMarks; }
    void setCropMarks(int marks) { m_cropMarks = marks; }
    double getXCalibration() const { return m_xCalibration; }
    double getYCalibration() const { return m_yCalibration; }
    void setCalibration(double x, double y) { m_xCalibration = x; m_yCalibration = y; }
    bool getShowDialogBeforePrint() const { return m_showDialogBeforePrint; }
    void setShowDialogBeforePrint(bool value) { m_showDialogBeforePrint = value; }
    int getPaperNumber() const { return m_paperNumber; }
    void setPaperNumber(int number) { m_paperNumber = number; }
    // Paper source and media-type numbers; 0 or less is no choice and is not stored.
    int getBinNumber() const { return m_binNumber; }
    void setBinNumber(int number) { if (number > 0) m_binNumber = number; }
    int getPaperTypeNumber() const { return m_paperTypeNumber; }
    void setPaperTypeNumber(int number) { if (number > 0) m_paperTypeNumber = number; }
    int GetEncoderMovementPause() const { return m_encoderPause; }
    void SetEncoderMovementPause(int seconds) { m_encoderPause = seconds; }
    // The driver settings as text.
    QString getDevmode() const { return m_devMode; }
    void setDevmode(const QString& text) { m_devMode = text; }
    // The options of this program's own jobs on the record's queue: the driver settings ("key=value"
    // lines), the tray and the media type by their numbers. Only what the queue offers is kept;
    // the rest is logged and left out. The queue's own defaults are never changed.
    QMap<QString, QString> getJobOptions() const;
    // The paper's unprintable offsets on the printer; zero without a printer.
    PaperMetrics getPaperMetrics(int paperNumber) const;

    // The label-printer options of printer types 6 (EPL2) and 7 (ZPL2), made when first asked.
    // The RFID encoder options, the object itself (made when first asked).
    std::shared_ptr<RfidEncoderConfig> getRfidEncoderSettings() const;
    // Takes the given options (none: the defaults) for the given object's printer type.
    void setRfidEncoderSettings(const RfidEncoderConfig* settings);
    std::shared_ptr<EPL2Settings> getAdvancedPrinterSettingsEPL2() const;
    std::shared_ptr<ZPL2Settings> getAdvancedPrinterSettingsZPL2() const;

    // The printer's papers, trays and paper types: names and numbers in the same order, never empty
    // (one fixed entry stands in when the printer reports none or cannot be asked).
    QStringList getPaperNames() const;
    QList<int> getPaperNumbers() const;
    QStringList getBinNames() const;
    QList<int> getBinNumbers() const;
    QStringList getPaperTypeNames() const;
    QList<int> getPaperTypeNumbers() const;

    // The printer of these settings, made when first asked; none when the printer is unknown.
    std::shared_ptr<infPrintTarget> getPrinterObject() const;
    // Hands a printer to these settings (tests, a printer chosen in a dialog).
    void setPrinterObject(std::shared_ptr<infPrintTarget> target) { m_target = std::move(target); }
    // Takes the selected printer's resolution when the settings name none; the stored values are
    // applied to the printer when asked.
    bool synchronizeWithPrinter(bool applySettings);

    // The width and height in thousandths of an inch (portrait) of a paper by its Windows paper
    // number, as older documents stored it; false for a number no paper has.
    static bool getPaperSize(int paperNumber, double& width, double& height);
    // Chooses the standard paper that holds a page of this size (thousandths of an inch) in its
    // orientation (1 portrait, 2 landscape); false when none does.
    bool autoSelectPaper(double pageWidth, double pageHeight, int orientation);
    // The paper last chosen, a standard paper name; empty before any choice.
    QString getSelectedPaper() const { return m_selectedPaper; }

    // Settings that name no printer print on the system's default printer. Where queues are
    // installed but none is the default, the only queue is taken and among several the user
    // chooses; the choice is then named here. False when the user chose none.
    bool choosePrinterWhenNoDefault();

private:
    // When the stored queue is gone, binds the record to the current (default) printer with its
    // detected type; true when it did.
    bool adoptCurrentPrinter();

    QString m_selectedPaper;
    int m_binNumber = 0;
    int m_paperTypeNumber = 0;
    int m_encoderPause = 0;
    QString m_devMode;
    QString m_printerName;
    int m_printerType = kDefaultPrinterType;
    int m_printMode = pmAutomatic;
    bool m_spoolEachPage = false;
    int m_printDPI = 0;
    int m_printSide = psFront;
    int m_cropMarks = cmNone;
    double m_xCalibration = 0;
    double m_yCalibration = 0;
    bool m_showDialogBeforePrint = false;
    int m_paperNumber = 0;
    mutable std::shared_ptr<infPrintTarget> m_target;
    mutable std::shared_ptr<EPL2Settings> m_epl2;
    mutable std::shared_ptr<ZPL2Settings> m_zpl2;
    mutable std::shared_ptr<RfidEncoderConfig> m_rfid;
};
