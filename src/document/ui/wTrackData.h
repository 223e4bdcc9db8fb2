#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class clsDocument;
class clsPropertyBag;
class clsTrackData;
class wCompositeText;
class wSpinText;

// One magnetic-stripe track: its encoding standard (0 ISO, 1 Custom), bit density and the text to
// encode as composite text. Under ISO the density shows, fixed at the track's ISO value, with the
// track's character captions; under Custom both are hidden. The length is not limited here: the
// data is cut to the track's maximum when it is encoded.
class wTrackData : public QWidget
{
    Q_OBJECT
public:
    explicit wTrackData(QWidget* parent = nullptr);
    ~wTrackData() override;

    // Keeps the document (an empty one for none) and loads the track; set the ISO density first.
    void setDocument(clsDocument* document, const clsTrackData* data);
    clsDocument* getDocument() const { return m_document; }
    // The editor then takes only these characters.
    void setUsableChars(const QString& characters);
    void setUsableCharCaption(const QString& caption);
    void setMaxLengthCaption(const QString& caption);
    void setSeparatorCharCaption(const QString& caption);
    void setISOBPI(int bitsPerInch) { m_isoBitsPerInch = bitsPerInch; }
    // The standard, density and text into the track; whether it is encoded is the dialog's.
    void ReadValuesFromUi(clsTrackData* data) const;
    bool isDataEmpty() const;
    // True unless the editor reported a database problem (then shown).
    bool checkForDBError();
    bool enabled() const { return m_enabled; }
    // Also reports "Enabled" through propertyChanged.
    void setEnabledState(bool enabled);
    // The design-time property "Enabled" (default true) as the container stores it.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // Lets the editor refresh itself after the database source changed.
    void refreshTrackDataForDatabase();
    int getEncodingStandard() const { return m_standard; }

    QLabel* lblEncodingStandards = nullptr;
    QComboBox* cboEncodingStandard = nullptr;
    QLabel* lblBitsPerInch = nullptr;
    wSpinText* wBitsPerInch = nullptr;
    QGroupBox* fraTrackData = nullptr;
    QLabel* lblEnterData = nullptr;
    wCompositeText* wCompositeText1 = nullptr;
    QLabel* lblNotes = nullptr;
    QLabel* lblAllowedCharSet = nullptr;
    QLabel* lblMaxLength = nullptr;
    QLabel* lblSeparatorChar = nullptr;

signals:
    void encodingStdChanged(int standard);
    void databaseError(bool problem);
    void dbSourceChanged();
    void eveEnterPressed();
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void standardPicked(int index);
    void showForStandard();

    std::unique_ptr<clsDocument> m_ownDocument;
    clsDocument* m_document = nullptr;
    int m_isoBitsPerInch = 0;
    int m_standard = 0;
    bool m_databaseProblem = false;
    bool m_enabled = true;
    bool m_busy = false;
};
