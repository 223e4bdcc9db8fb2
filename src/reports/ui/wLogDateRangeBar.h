#pragma once

#include <QDate>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class clsAdminLogChoiceDate;
class wDate;

// One line: a date-range option and a From and To day. It starts on "All Time" with both days on
// today, checks a custom range and hands the choice over as a date criterion; it shows no message.
class wLogDateRangeBar : public QWidget
{
    Q_OBJECT
public:
    explicit wLogDateRangeBar(QWidget* parent = nullptr);

    QDate getStartDate() const;
    QDate getEndDate() const;
    // The option and both days; the range runs from the start of the From day to the end of the To
    // day, so a custom range includes its last day.
    std::unique_ptr<clsAdminLogChoiceDate> getLogDateChoice() const;
    // Any period is valid; a custom one when To is not before From.
    bool isInputValid() const;
    QList<QWidget*> getControls() const;

    QComboBox* cboDateRangeOption = nullptr;
    QLabel* lblStartDate = nullptr;
    wDate* wDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    wDate* wDateEnd = nullptr;

private:
    void applyDateRangeOption();
    int selectedCode() const;
};
