#pragma once

#include "tracking/modManualUpdateFields.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class clsAdminResCardSource;
class wDateTime;
class wFilteredText;

// One input per manual-update field of a card source and purpose: the fields' captions, their
// defaults, a check of the required ones and the values, one text per slot 1 to 8.
class wManualUpdateFields : public QWidget
{
    Q_OBJECT
public:
    // The host's answers: the card source whose configuration and record view the control uses
    // (asked again by every operation), and its background picture with the control's offset in it.
    using CardSourceRequest = std::function<clsAdminResCardSource*()>;
    using BackgroundRequest = std::function<QPixmap(int& topOffset, int& leftOffset)>;

    explicit wManualUpdateFields(QWidget* parent = nullptr);
    void eveGetCardSource(CardSourceRequest request) { m_cardSource = std::move(request); }
    void eveGetBackgroundPicture(BackgroundRequest request) { m_background = std::move(request); }

    void initializeControl(int updatePurpose);
    void refreshDefaultValues();
    // At least the width of one row; one column of rows, or rows side by side as the width allows.
    void rearrangeUI(int width, bool arrangeInColumn);
    // Marks the blank required fields and shows why; true when every required field is filled.
    bool isInputValid();
    QStringList getManualUpdateFieldValues() const;
    QList<QWidget*> getControls() const;
    void DrawBackground();
    void setFocusToFirstControl();

    // The minimum width of a row (5520 twips).
    static int rowWidth();

private:
    struct Row {
        QWidget* picFrame = nullptr;
        QLabel* lblManualUpdateFieldName = nullptr;
        wFilteredText* wftManualUpdateField = nullptr;
        wDateTime* wdtManualUpdateField = nullptr;
        QComboBox* cboManualUpdateFieldCombo = nullptr;
        QComboBox* cboManualUpdateFieldList = nullptr;
    };
    QString readValue(int index) const;
    QWidget* inputOf(int index) const;
    void markLabel(int index, bool invalid);

    Row m_rows[modManualUpdateFields::kSlots];
    QList<modManualUpdateFields::Slot> m_slots;
    QGridLayout* m_grid = nullptr;
    int m_purpose = 0;
    QPointer<QWidget> m_firstInput;
    CardSourceRequest m_cardSource;
    BackgroundRequest m_background;
};
