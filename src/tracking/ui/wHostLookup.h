#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/IFrameSet.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class clsAdminResCardSource;
class clsHostLookupSettings;

// The host-lookup task: one frame on which the person at the desk types what is known of the host
// a visitor has come to see; Next looks the host up in the card source's host data source. A
// match finishes the task; the host's values are not kept. The host window owns the Next and Back
// buttons and answers the events below.
class wHostLookup : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    explicit wHostLookup(QWidget* parent = nullptr);

    void BackButtonClicked() override;
    void DrawBackground() override;
    void HideFrames() override;
    void Initialize() override;
    bool IsFirstFrameActive() override { return m_activeFrame == 0; }
    void NextButtonClicked() override;
    void PositionActiveFrame() override;
    void ResetUI() override;
    bool SaveActiveFrameData() override;
    void SetActiveFrame(int frameIndex) override;
    void SetFocusForActiveFrame() override;
    void ShowActiveFrame(bool show) override;
    void TransitionFrame(bool moveForward) override;
    int getActiveFrame() const { return m_activeFrame; }

    // The lookup frame and its controls.
    QWidget* picFrame = nullptr;
    QLabel* lblHostLookupTitle = nullptr;
    QLabel* lblHostLookupInstructions = nullptr;
    QLabel* lblHostLookupMappedFieldName[kRows] = {};
    QLineEdit* txtHostLookupMappedFieldData[kRows] = {};
    QLabel* lblHostLookupError = nullptr;
    QPushButton* cmdConfigureHostLookup = nullptr;

signals:
    void eveGetBackgroundPicture(int& top, int& left, bool firstScreen, QImage& picture);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveTaskFinished();
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption, bool isDefault);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    void clearRows();
    // True, or false with the text that says why the lookup cannot run.
    bool checkHostDataSource(clsHostLookupSettings* settings, QString& reason) const;
    bool prepareLookupFrame();
    bool synchronizeAndCheckMappings(const std::shared_ptr<clsAdminResCardSource>& cardSource,
                                     clsHostLookupSettings* settings);
    bool runLookup();

    int m_activeFrame = 0;
    QImage m_background;
};
