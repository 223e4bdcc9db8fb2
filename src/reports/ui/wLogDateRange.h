#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;
class clsAdminLogChoiceDate;
class clsPropertyBag;

// Edits the date criterion of a log or chart: a custom range, all time, or a period relative to
// the clock's today. Filled from a criterion, validated and read back by its host; it shows no
// message of its own.
class wLogDateRange : public QWidget
{
    Q_OBJECT
public:
    explicit wLogDateRange(QWidget* parent = nullptr);

    // The font of every part; kept with the host's design only where it differs from the host's own.
    void setFont(const QFont& font);
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    QList<QWidget*> getControls() const;
    void WriteValuesToUi(clsAdminLogChoiceDate* criterion, bool includeAllTime = true);
    void ReadValuesFromUi(clsAdminLogChoiceDate* criterion);
    void setAllowOverrideVisibility(bool visible);
    bool isInputValid() const;

    QComboBox* optionBox() const { return cboDateRangeOption; }
    QDateTime shownStart() const;
    QDateTime shownEnd() const;
    bool arePickersEnabled() const;

signals:
    void propertyChanged(const QString& key);

private:
    void applyOption();
    void applyFont(const QFont& font);

    clsEventQueue m_busy;
    QComboBox* cboDateRangeOption = nullptr;
    QDateEdit* DTPicker_FromDate = nullptr;
    QTimeEdit* DTPicker_FromTime = nullptr;
    QDateEdit* DTPicker_ToDate = nullptr;
    QTimeEdit* DTPicker_ToTime = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QCheckBox* chkAllowOverride = nullptr;
};
