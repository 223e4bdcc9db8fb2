#pragma once

#include <QDialog>
#include <QVariant>

class QCalendarWidget;

// "Select Date": a month calendar; Ok accepts the selected day, Cancel and the close box do not.
class frmDateSelector : public QDialog
{
    Q_OBJECT

public:
    explicit frmDateSelector(QWidget* parent = nullptr);

    void initializeDateSelector(const QVariant& date);
    bool GetExitStatus() const { return m_exitStatus; }
    QDateTime getDate() const;
    QCalendarWidget* calendar() const { return m_calendar; }

private:
    void onPageChanged(int year, int month);

    QCalendarWidget* m_calendar;
    bool m_exitStatus = false;
};
