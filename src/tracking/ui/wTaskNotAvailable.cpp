/*
 * Builds a single centred, word-wrapped label and fills it with a translated sentence made from
 * the task's caption and the product label. The text can be replaced later for another task, while
 * the navigation buttons are set only when ResetUI signals them.
 */
#include "tracking/ui/wTaskNotAvailable.h"

#include "base/modProductLabel.h"
#include "text/modL10.h"
#include "tracking/modDataCenterTasks.h"

#include <QLabel>
#include <QVBoxLayout>

wTaskNotAvailable::wTaskNotAvailable(int task, QWidget* parent)
    : QWidget(parent)
{
    // The object name keeps the task given here; a later setTask changes only the message.
    setObjectName(QStringLiteral("wTaskNotAvailable%1").arg(task));
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);
    // Must come after the label is created, because setTask writes into it.
    setTask(task);
}

// Tasks that share a screen (Mark Tardy and Mark Absent, Report Center and Evacuation Report)
// share this one too: it names the task it is shown for.
void wTaskNotAvailable::setTask(int task)
{
    QString name = modDataCenterTasks::getTaskCaption(task);
    if (name.isEmpty())
        name = modL10::translate(QStringLiteral("This task"));
    lblMessage->setText(modL10::translate(QStringLiteral("<ST> is not available in this version of <ST>."),
                                          {name, modProductLabel::getProductLabel()}));
}

QString wTaskNotAvailable::getText() const
{
    return lblMessage->text();
}

void wTaskNotAvailable::ResetUI()
{
    // Next and Back are hidden, which leaves Main Menu as the only way out.
    emit eveSetNextButton(false, true, modL10::translate(QStringLiteral("Next >>")));
    emit eveSetBackButton(false, true, modL10::translate(QStringLiteral("<< Back")));
    emit eveSetMainMenuButton(true, true, modL10::translate(QStringLiteral("Main Menu")));
}
