#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsCardSourceSession.h"
#include "tracking/IFrameSet.h"

#include <QWidget>

#include <memory>

class clsAdminResCardSource;
class clsAdminResLocation;
class clsSelectionList;
class clsWDOSession;
class wRecordSelectorWizard;

// The Print task: records of the current card source chosen in the record selector wizard, then
// "Print" prints the group's badge for them and logs a "Print" row per record.
class wRecordPrint : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    explicit wRecordPrint(QWidget* parent = nullptr);

    // Starts the task afresh; the host calls it each time the task opens.
    void Initialize() override;
    void ResetUI() override { Initialize(); }
    void NextButtonClicked() override;
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override { return isFirstFrameOfTaskActive(); }
    bool isFirstFrameOfTaskActive() const;
    // The session the records are chosen and printed from (one per card source).
    std::shared_ptr<clsWDOSession> getDataSession();

    QWidget* picFrame0 = nullptr;
    wRecordSelectorWizard* wRecordSelectorWizard1 = nullptr;

signals:
    void eveTaskFinished(int nextTask);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption, bool isDefault);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveGetIsKioskMode(bool& isKioskMode);

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    bool printSelectedRecords();

    clsEventQueue m_queue;
    clsCardSourceSession m_session;
};
