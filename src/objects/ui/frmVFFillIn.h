#pragma once

#include "objects/ui/frmVFFieldDialog.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class clsPropertyBag;
class clsArrayList;
class clsItemDesc;
class clsItemDescList;
class clsVFFillIn;

// Edits a fill-in field: the caption the operator is asked with and how often a new answer is
// sought (every n records, labels or copies of a record).
class wVFFillIn : public QWidget
{
    Q_OBJECT
public:
    enum DataFormat : int { dfData = 0, dfImage = 1 };

    explicit wVFFillIn(QWidget* parent = nullptr);
    ~wVFFillIn() override;

    // Shows the caption box and the spin box enabled or not.
    void setEnabledState(bool enabled);
    // 0 shows the captions of a data field, any other value those of an image.
    int getDataFormat() const { return m_dataFormat; }
    void setDataFormat(int format);
    // The design-time properties "Enabled" and "wkvDataFormat".
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // Edits the caller's field itself (none keeps the control's own).
    void setVFFillIn(const std::shared_ptr<clsVFFillIn>& field);
    // The field with the shown values written into it.
    std::shared_ptr<clsVFFillIn> getVFFillIn();
    QList<QWidget*> getControls() const;
    // Before a page takes the field: a blank caption asks whether to go on; a caption another of
    // the document's fill-in fields has is refused (in edit mode the field's own earlier name is not).
    bool proceedWithData(const clsArrayList* fields, bool editMode, const QString& nameBeforeEditing);

    QLabel* lblDataTitle = nullptr;
    QLabel* lblImageTitle = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QLabel* lblSeekData = nullptr;
    QLabel* lblSeekImage = nullptr;
    QSpinBox* wSpinText_AskEvery = nullptr;
    QComboBox* cboSerializeOn = nullptr;

signals:
    void propertyChanged(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<clsVFFillIn> m_field;
    int m_dataFormat = dfData;
};

// The "Data Entered at Print-Time" dialog: inserts or edits a fill-in field of a composite text.
class frmVFFillIn : public frmVFFieldDialog
{
    Q_OBJECT
public:
    explicit frmVFFillIn(QWidget* parent = nullptr);
    ~frmVFFillIn() override;

    // A missing list or descriptor is made and handed back (a new fill-in field named uniquely).
    void initializeVFFillIn(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);

    QLabel* lblNotes = nullptr;
    wVFFillIn* wVFFillIn1 = nullptr;

private:
    bool isInputValid();
    void cmdInsert_Click();
};
