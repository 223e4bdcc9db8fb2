#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsCardSourceSession.h"
#include "tracking/IFrameSet.h"

#include <QWidget>

#include <memory>

class QLabel;
class clsArrayList;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsSelectionList;
class clsWDOSession;
class wDBEditor;
class wFilterWizard;

// The Manage Records task ("Record Center"): a filter step, then the chosen records of the
// current card source in the database editor.
class wRecordCenter : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    enum Frame : int { frFilter = 0, frEditor = 1 };

    explicit wRecordCenter(QWidget* parent = nullptr);

    // Set-up for the current card source; the host calls it at the first opening.
    void initializeControl(int cardSourceID, bool includeBadgeDesign, bool scanLicense);
    void Initialize() override;
    void ResetUI() override;
    void NextButtonClicked() override;
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override { return isFirstFrameOfTaskActive(); }
    bool isFirstFrameOfTaskActive() const;
    bool getIsLastFrame() const { return m_frame == frEditor; }
    int getActiveFrame() const { return m_frame; }
    std::shared_ptr<clsWDOSession> getDataSession();

    QList<QWidget*> picFrame;
    QLabel* lblFilterTitle = nullptr;
    QLabel* lblFilterDesc = nullptr;
    wFilterWizard* wFilterWizard1 = nullptr;
    QLabel* lblDBEditorTitle = nullptr;
    QLabel* lblDBEditorDesc = nullptr;
    wDBEditor* wDBEditor1 = nullptr;

signals:
    void eveTaskFinished(int nextTask);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption, bool isDefault);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveGetIsKioskMode(bool& isKioskMode);
    // The editor changed the card source's data session; with columnsChanged its key fields are to
    // be mapped again.
    void eveWDOSessionChanged(bool sessionChanged, bool columnsChanged);

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    int getLocationID();
    void writeSavedRecordRow(int recordAction, bool saved, bool onWatchListButAllowed);
    void checkRecordAgainstWatchList(int recordAction, bool& refused, bool& allowed, bool& cancelled);
    void connectRecordCommands();
    void editDesign(bool& edited, bool& sessionChanged, bool& columnsChanged);
    void runTrackingCommand(int command, const clsSelectionList& records, bool& recordsChanged);
    void showFrame(int frame);
    void showDBEditor();

    clsEventQueue m_queue;
    int m_frame = frFilter;
    bool m_includeBadgeDesign = false;
    bool m_scanLicense = false;
    clsCardSourceSession m_session;
    // The rows of a delete, built while its records could still be read.
    std::shared_ptr<clsArrayList> m_deleteRows;
};
