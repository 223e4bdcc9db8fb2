#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// First, Previous, Next and Last with the position between them ("3 of 120"); a typed position
// moves there. It holds no recordset: its host moves on currentItemChanged.
class wDBNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit wDBNavigator(QWidget* parent = nullptr);

    // Set-up by the host; raises nothing.
    void initializeNavigator(int recordView, int recordAction, int currentItem, int totalItems);
    void setValues(int totalItems, int currentItem);
    void moveToFirst() { setCurrentItem(1); }
    void moveToPrevious() { setCurrentItem(m_current - 1); }
    void moveToNext() { setCurrentItem(m_current + 1); }
    void moveToLast() { setCurrentItem(m_total); }
    void setRecordView(int recordView);
    // Moving is possible only while browsing (action 2).
    void setRecordAction(int recordAction);
    int getCurrentItem() const { return m_current; }
    int getTotalItems() const { return m_total; }

    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QLineEdit* txtCurrent = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdLast = nullptr;

signals:
    void currentItemChanged(int currentItem, int totalItems);

private:
    void setCurrentItem(int position);
    void refreshNavigationButtons();
    void enableDisableNavigation();
    void txtCurrent_Validate();
    QString getPositionText(int item, int total) const;

    clsEventQueue m_queue;
    int m_current = 0;
    int m_total = 0;
    int m_recordView = 0;
    int m_recordAction = 0;
};
