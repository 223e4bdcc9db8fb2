#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"

#include <QWidget>

#include <memory>

class QLabel;
class clsWDOSession;
class wFilterWizard;
class wRecordSelector;

// The choice of records for a task: an optional filter step, then the records so chosen in a
// record selector where one or several are selected. The host owns the Next, Back and Main Menu
// buttons and is driven through the events below.
class wRecordSelectorWizard : public QWidget
{
    Q_OBJECT
public:
    enum Purpose : int { puPrint = 0, puChoose = 1 };
    enum Step : int { stFilter = 0, stRecordList = 1 };

    explicit wRecordSelectorWizard(QWidget* parent = nullptr);

    void initializeControl(int& cardSourceID, const std::shared_ptr<clsWDOSession>& session,
                           bool& allowMultipleSelection, bool suppressFilterWizardSetting, int purpose,
                           bool showRecordLinks, bool forceFilterStep, bool showRefreshButton = false);
    void ResetUI();
    void NextButtonClicked();
    void BackButtonClicked();
    bool getIsFirstFrame() const;
    bool getIsLastFrame() const { return m_step == stRecordList; }
    // The records selected in the list; empty while the list is not shown.
    clsSelectionList getSelectedRecords() const;
    bool usesFilterStep() const { return m_filterStep; }

    QLabel* lblTitle = nullptr;
    QLabel* lblInstructions = nullptr;
    wFilterWizard* wFilterWizard1 = nullptr;
    wRecordSelector* wRecordSelector1 = nullptr;

signals:
    void eveTaskFinished(int nextTask);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveSelectionChanged(clsSelectionList& selection);
    void eveGetTitleAndDescForFrame(int step, QString& title, QString& description);
    void eveGetColumnVisibility(const QString& columnName, bool& isVisible);

private:
    void showFilterStep();
    void openRecordList();
    void setTitle(int page);

    clsEventQueue m_queue;
    std::shared_ptr<clsWDOSession> m_session;
    bool m_filterStep = false;
    bool m_allowMultiple = true;
    bool m_showRefresh = false;
    int m_purpose = puPrint;
    int m_step = stFilter;
};
