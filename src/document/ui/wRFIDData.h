#pragma once

#include <QWidget>

class QLabel;
class clsDocument;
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
    void setEnabledState(bool enabled);

    QLabel* lblEnterData = nullptr;
    wCompositeText* wCompositeText1 = nullptr;
    QLabel* lblNotes = nullptr;
    QLabel* lblMaxLength = nullptr;
    QLabel* lblAllowedCharSet = nullptr;

signals:
    void eveEnterPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    clsDocument* m_document = nullptr;
    bool m_databaseProblem = false;
};
