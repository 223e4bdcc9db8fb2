#pragma once

#include <QWidget>

class QLabel;
class clsDocument;
class clsPropertyBag;
class clsRFIDData;
class wCompositeText;

// The data of an RFID tag as composite text: plain text mixed with field tags, resolved per
// record when the tag is written. The length and character captions only inform the user.
class wRFIDData : public QWidget
{
    Q_OBJECT
public:
    explicit wRFIDData(QWidget* parent = nullptr);

    // Loads the data's text and fields into the editor; none gives an empty document.
    void setDocument(clsDocument* document, const clsRFIDData* data);
    clsDocument* getDocument() const { return m_document; }
    // Writes the editor's text and fields into the data.
    void ReadValuesFromUi(clsRFIDData* data) const;
    bool isDataEmpty() const;
    // True unless the editor reported a database problem (then shown).
    bool checkForDBError();
    // Also reports "Enabled" through propertyChanged.
    void setEnabledState(bool enabled);
    bool enabled() const { return m_enabled; }
    // The design-time property "Enabled" (default true) as the container stores it.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // Lets the editor refresh itself after the database source changed.
    void refreshRFIDDataForDatabase();

    QLabel* lblEnterData = nullptr;
    wCompositeText* wCompositeText1 = nullptr;
    QLabel* lblNotes = nullptr;
    QLabel* lblMaxLength = nullptr;
    QLabel* lblAllowedCharSet = nullptr;

signals:
    void databaseError(bool problem);
    void dbSourceChanged();
    void eveEnterPressed();
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    clsDocument* m_document = nullptr;
    bool m_databaseProblem = false;
    bool m_enabled = true;
};
