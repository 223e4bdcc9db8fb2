/*
 * Declares a dialog that owns its fingerprint reader and keeps the scan state the caller reads
 * after closing it.
 */
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class infFingerprintReader;

// "Topaz Fingerprint Capture": one fingerprint from the RF or optical reader into the caller's file.
class frmTopazFP : public QDialog
{
    Q_OBJECT
public:
    explicit frmTopazFP(QWidget* parent = nullptr);
    // Defined in the .cpp, since deleting the forward-declared reader through unique_ptr needs its
    // full type.
    ~frmTopazFP() override;

    void InitializeDialog(const QString& filePath, bool optical);
    bool getIsFingerprintScanned() const { return m_scanned; }
    // Null until InitializeDialog has created a reader; the dialog keeps ownership.
    infFingerprintReader* getReader() const { return m_reader.get(); }

    QPushButton* cmdScan = nullptr;
    QPushButton* wHyperLabel_Clear = nullptr;
    QLabel* picPreview = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdScan_Click();
    void wHyperLabel_Clear_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    void initializeScanner();
    void enableScanning(bool enable);
    void emptyPreview();
    void showScanned();

    std::unique_ptr<infFingerprintReader> m_reader;
    QString m_filePath;
    bool m_optical = false;
    // True while the preview shows a readable scan; it decides what OK returns.
    bool m_scanned = false;
};
