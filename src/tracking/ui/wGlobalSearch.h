#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/GlobalSearchResult.h"
#include "tracking/IFrameSet.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTreeWidget;
class clsAdminResCardSource;

// The results of a global search typed on the main menu: the list of found records (frame 0)
// and the chosen record (frame 1). One result opens at once.
class wGlobalSearch : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    explicit wGlobalSearch(QWidget* parent = nullptr);

    // The results the next ResetUI shows.
    void setResults(const GlobalSearchResultList& results);
    int getActiveFrame() const { return m_activeFrame; }
    QString getRecordText() const;
    QTreeWidget* resultsList() const { return globalSearchResults1; }

    void Initialize() override {}
    void ResetUI() override;
    void NextButtonClicked() override;
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override;

signals:
    void eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);
    void eveAreWatchlistErrorsPresent(bool& present_);

private:
    void showFrame(int frame);
    void transitionFrame(bool forward);
    void openSelectedRecord();

    clsEventQueue m_eventQueue;
    GlobalSearchResultList m_results;
    int m_activeFrame = -1;
    bool m_singleMatch = false;
    QWidget* picFrame0 = nullptr;
    QWidget* picFrame1 = nullptr;
    QTreeWidget* globalSearchResults1 = nullptr;
    QLabel* lblRecordTitle = nullptr;
    QLabel* lblRecord = nullptr;
};
