#pragma once

#include <QWidget>

class QComboBox;
class clsAdminLogChoiceFlag;

// The flag criterion of a log: no condition, or only the people currently checked in (currently
// checked out in products that track check-outs).
class wLogFlags : public QWidget
{
    Q_OBJECT
public:
    explicit wLogFlags(QWidget* parent = nullptr);

    // Once per control: the entries are appended, not replaced.
    void initializeUI(const clsAdminLogChoiceFlag* criterion);
    void ReadValuesFromUi(clsAdminLogChoiceFlag* criterion) const;
    QList<QWidget*> getControls() const;
    QComboBox* flagBox() const { return cboLogFlags; }

private:
    QComboBox* cboLogFlags = nullptr;
    int m_logType = 0;
};
