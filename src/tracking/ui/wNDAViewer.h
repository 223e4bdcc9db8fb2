#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTextEdit;
class clsCompositeField;
class clsWDORecordset;

// Shows one agreement filled in for one record, with the check box and the statement by which the
// person accepts it. It only shows and reports; its host decides, prints and saves.
class wNDAViewer : public QWidget
{
    Q_OBJECT
public:
    explicit wNDAViewer(QWidget* parent = nullptr);

    // Fills the agreement for the record on which the recordset stands and clears the check box;
    // with either missing nothing changes.
    void initializeControl(const clsCompositeField* agreement, clsWDORecordset* records);
    void refeshUI();
    QList<QWidget*> getControls() const;
    // The filled agreement as rich text (RTF) and as plain text.
    QString getAgreementRTF() const { return m_rtf; }
    QString getAgreementText() const;
    QTextEdit* getRichTextBox() const { return txtAgreement; }
    void DrawBackground();
    void setFocusToTextBox();
    bool isAccepted() const;

    QCheckBox* chkAccept = nullptr;
    QLabel* lblStatement = nullptr;
    QTextEdit* txtAgreement = nullptr;

signals:
    void eveAgreementClicked(bool ticked);
    void eveGetBackgroundPicture(int& top_, int& left_, QImage& picture_);
    void eveMovement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_rtf;
};
