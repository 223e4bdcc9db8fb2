#pragma once

#include "tracking/IFrameSet.h"

#include <QWidget>

class QLabel;

// The screen of a task whose own screen this version does not have yet: it says so and offers
// the way back to the main menu.
class wTaskNotAvailable : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    wTaskNotAvailable(int task, QWidget* parent = nullptr);

    void setTask(int task);
    void ResetUI() override;
    bool IsFirstFrameActive() override { return true; }
    QString getText() const;

signals:
    void eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);

private:
    QLabel* lblMessage = nullptr;
};
