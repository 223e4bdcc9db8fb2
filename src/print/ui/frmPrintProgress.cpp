/*
 * Runs one clsPrintTask inside a modal window and gives that task its user interface.
 * spawnPrintTask prepares the task and then opens the window; showEvent queues Form_Activate,
 * which picks the layout and starts the run. While it works, the task reaches the window through
 * the callbacks of a PrintTaskView, and the buttons answer by sending requests to the task. Hiding
 * the window is what ends the modal call, and the outcome is then read from the task.
 */
#include "print/ui/frmPrintProgress.h"

#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/ui/wUserForm.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// The prompt layout is never smaller than 6735 by 6195 twips.
constexpr int kPromptMinWidth = 6735 / 15;
// At 15 twips to a pixel, which is 1440 per inch at 96 pixels per inch, the two limits come to 449
// by 413 pixels.
constexpr int kPromptMinHeight = 6195 / 15;
} // namespace

// Both layouts are built up front and share one set of slots: index 0 of the paired widgets
// belongs to the progress layout and index 1 to the prompt layout. arrangeForTask later decides
// which one is seen.
frmPrintProgress::frmPrintProgress(QWidget* parent)
    : QDialog(parent)
    , m_task(std::make_shared<clsPrintTask>())
{
    setObjectName(QStringLiteral("frmPrintProgress"));
    setWindowTitle(QStringLiteral("Print Progress"));
    auto* layout = new QVBoxLayout(this);
    buildProgressLayout();
    buildPromptLayout();
    layout->addWidget(fraProgress);
    layout->addWidget(fraPrompt);
    fraPrompt->hide();
    chkApplyToAll->setText(modL10::translate(QStringLiteral("Use this data for all remaining prints")));
    chkApplyToAll->setProperty("tag", QStringLiteral("DNT"));
    for (int i = 0; i < 2; ++i) {
        connect(cmdStop[i], &QPushButton::clicked, this, &frmPrintProgress::cmdStop_Click);
        connect(cmdCancel[i], &QPushButton::clicked, this, &frmPrintProgress::cmdCancel_Click);
        lblPageStatus[i]->setProperty("tag", QStringLiteral("DNT"));
        lblLabelStatus[i]->setProperty("tag", QStringLiteral("DNT"));
    }
    connect(cmdNext, &QPushButton::clicked, this, &frmPrintProgress::cmdNext_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintProgress::cmdHelp_Click);
    modL10::localizeForm(this);

    // The callbacks are held by the task, which is shared through getTask and can outlive the
    // window. The guarded pointer turns them into no-ops once the window is gone, and
    // needsToBePrompted then answers false.
    QPointer<frmPrintProgress> self(this);
    PrintTaskView view;
    view.setCaption = [self](const QString& caption) {
        if (self)
            self->setWindowTitle(caption);
    };
    view.showStatus = [self](const QString& page, const QString& label) {
        if (self)
            self->showStatus(page, label);
    };
    view.previewLabelLayout = [self](int side, int cell) {
        if (self)
            self->previewLabelLayout(side, cell);
    };
    // Lets clicks on Stop and Cancel arrive while the task's run is still on the stack. Any slot
    // of this window can therefore be entered in the middle of a run.
    view.letEventsRun = [] { QApplication::processEvents(); };
    view.hideWindow = [self] {
        if (self)
            self->hide();
    };
    view.loadFields = [self](const clsCollLayers* layers, const clsIDModules* modules, bool includeModules) {
        if (self)
            self->wUserForm1->loadFields(layers, modules, includeModules);
    };
    view.needsToBePrompted = [self](clsDrawContext& context) {
        return self && self->wUserForm1->needsToBePrompted(context);
    };
    // Switches the form, the Next button and the check box together. The form is refreshed only
    // when a context is given, and only after it has been enabled.
    view.enablePrompts = [self](bool enabled, clsDrawContext* context) {
        if (!self)
            return;
        self->cmdNext->setEnabled(enabled);
        self->chkApplyToAll->setEnabled(enabled);
        if (!enabled) {
            self->wUserForm1->disableUserForm();
            return;
        }
        self->wUserForm1->enableUserForm();
        if (context)
            self->wUserForm1->refreshUserForm(*context);
    };
    view.readUserResponse = [self](const clsCollLayers* layers, const clsIDModules* modules, bool includeModules) {
        if (self)
            self->wUserForm1->readUserResponse(layers, modules, includeModules);
    };
    m_task->setView(std::move(view));
}

// The view is emptied before unload so that the task cannot call back into a window that is being
// destroyed. The guarded pointer does not help here, since it is not yet null while this body
// runs.
frmPrintProgress::~frmPrintProgress()
{
    m_task->setView({});
    m_task->unload();
}

void frmPrintProgress::buildProgressLayout()
{
    fraProgress = new QGroupBox(QStringLiteral("Progress"), this);
    fraProgress->setObjectName(QStringLiteral("fraProgress"));
    auto* grid = new QGridLayout(fraProgress);
    fraPrintStatus[0] = new QGroupBox(QStringLiteral("Print Status"), fraProgress);
    auto* status = new QVBoxLayout(fraPrintStatus[0]);
    lblPageStatus[0] = new QLabel(fraPrintStatus[0]);
    lblLabelStatus[0] = new QLabel(fraPrintStatus[0]);
    lblPageStatus[0]->setMinimumWidth(260);
    status->addWidget(lblPageStatus[0]);
    status->addWidget(lblLabelStatus[0]);
    cmdCancel[0] = new QPushButton(QStringLiteral("&Cancel"), fraProgress);
    cmdStop[0] = new QPushButton(QStringLiteral("&Stop"), fraProgress);
    grid->addWidget(fraPrintStatus[0], 0, 0, 2, 1);
    grid->addWidget(cmdCancel[0], 0, 1);
    grid->addWidget(cmdStop[0], 1, 1);
}

void frmPrintProgress::buildPromptLayout()
{
    fraPrompt = new QGroupBox(QStringLiteral("Prompt"), this);
    fraPrompt->setObjectName(QStringLiteral("fraPrompt"));
    auto* grid = new QGridLayout(fraPrompt);
    // The place of the fill-in prompt form.
    wUserForm1 = new wUserForm(fraPrompt);
    wUserForm1->setObjectName(QStringLiteral("wUserForm1"));
    // The form, cmdNext and chkApplyToAll all start disabled and open up when the task calls
    // enablePrompts.
    wUserForm1->disableUserForm();
    fraPreview = new QGroupBox(QStringLiteral("Preview"), fraPrompt);
    auto* preview = new QVBoxLayout(fraPreview);
    imgPreview = new QLabel(fraPreview);
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setMinimumSize(200, 160);
    preview->addWidget(imgPreview);
    fraPrintStatus[1] = new QGroupBox(QStringLiteral("Print Status"), fraPrompt);
    auto* status = new QVBoxLayout(fraPrintStatus[1]);
    lblPageStatus[1] = new QLabel(fraPrintStatus[1]);
    lblLabelStatus[1] = new QLabel(fraPrintStatus[1]);
    status->addWidget(lblPageStatus[1]);
    status->addWidget(lblLabelStatus[1]);
    fraButtons = new QWidget(fraPrompt);
    auto* buttons = new QHBoxLayout(fraButtons);
    chkApplyToAll = new QCheckBox(fraButtons);
    cmdStop[1] = new QPushButton(QStringLiteral("&Stop"), fraButtons);
    cmdNext = new QPushButton(QStringLiteral("&Print"), fraButtons);
    cmdHelp = new QPushButton(QStringLiteral("Help"), fraButtons);
    cmdCancel[1] = new QPushButton(QStringLiteral("Cancel"), fraButtons);
    buttons->addWidget(chkApplyToAll);
    buttons->addStretch(1);
    for (QPushButton* button : {cmdStop[1], cmdNext, cmdHelp, cmdCancel[1]})
        buttons->addWidget(button);
    cmdNext->setEnabled(false);
    chkApplyToAll->setEnabled(false);
    grid->addWidget(wUserForm1, 0, 0, 2, 1);
    grid->addWidget(fraPreview, 0, 1);
    grid->addWidget(fraPrintStatus[1], 1, 1);
    grid->addWidget(fraButtons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
}

bool frmPrintProgress::spawnPrintTask(int taskKind, const std::shared_ptr<clsDocument>& document,
                                      const std::shared_ptr<DrawSurface>& previewDestination, const std::shared_ptr<clsWDORecordset>& recordset,
                                      int firstPage, int lastPage, int printSide, bool showPrompts)
{
    PrintTaskRequest request;
    request.taskKind = taskKind;
    request.document = document;
    request.previewDestination = previewDestination;
    request.recordset = recordset;
    request.firstPage = firstPage;
    request.lastPage = lastPage;
    request.printSide = printSide;
    request.showPrompts = showPrompts;
    return spawnPrintTask(request);
}

// A task that cannot be prepared returns false before any window appears. The window lives on the
// stack, so it is gone when this returns, while the local pointer holds the task.
// installPrintProgress and releasePrintProgress must stay paired around exec.
bool frmPrintProgress::spawnPrintTask(const PrintTaskRequest& request)
{
    frmPrintProgress window(QApplication::activeWindow());
    const auto task = window.getTask();
    if (!task->prepare(request))
        return false;
    modPrintProgress::installPrintProgress(task);
    window.exec();
    modPrintProgress::releasePrintProgress();
    // The return code of exec is not used, because a window that is simply hidden says nothing
    // about success.
    return task->getResult();
}

// The call is also queued because exec shows the window before it starts its event loop. A task
// that finished and hid the window directly from here would do so before there was a loop to end.
void frmPrintProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a window manager no activation comes: the task starts once the window is up.
    QMetaObject::invokeMethod(this, &frmPrintProgress::Form_Activate, Qt::QueuedConnection);
}

// Runs the task once per window, even if the window is shown again. The flag is set before run
// because run can process events, among them another queued activation. The layout comes first,
// since previewLabelLayout draws only while the prompt layout is visible.
void frmPrintProgress::Form_Activate()
{
    if (m_activated || m_task->isTaskRunning())
        return;
    m_activated = true;
    arrangeForTask();
    m_task->run();
    // A task that ended without its window hiding (an empty task) still ends the modal show; one
    // that waits (for the printer queue or an answer) goes on in the window's events.
    if (isVisible() && !m_task->isTaskRunning())
        hide();
}

// Depends on prepare having settled whether the task prompts. The prompt layout can be resized
// above its minimum, while the progress layout is fixed at its size hint. The centre is taken
// before any resizing, so the window grows or shrinks around the same point.
void frmPrintProgress::arrangeForTask()
{
    const bool prompting = m_task->getNeedsPrompting();
    const QPoint centre = geometry().center();
    fraProgress->setVisible(!prompting);
    fraPrompt->setVisible(prompting);
    if (prompting) {
        setSizeGripEnabled(true);
        setMinimumSize(kPromptMinWidth, kPromptMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setSizeGripEnabled(false);
        adjustSize();
        setFixedSize(sizeHint());
    }
    QRect frame = geometry();
    frame.moveCenter(centre);
    move(frame.topLeft());
}

// Fills both layouts so that the visible one is right whichever it is. repaint draws at once
// instead of waiting for the event loop, which may not get a turn while the task is working.
void frmPrintProgress::showStatus(const QString& pageStatus, const QString& labelStatus)
{
    for (int i = 0; i < 2; ++i) {
        lblPageStatus[i]->setText(pageStatus);
        lblLabelStatus[i]->setText(labelStatus);
        lblPageStatus[i]->repaint();
        lblLabelStatus[i]->repaint();
    }
}

// Any missing link on the way from document to template leaves the current picture alone, as does
// a preview that comes back null.
void frmPrintProgress::previewLabelLayout(int side, int cell)
{
    // Only the prompt layout shows the sheet.
    if (!fraPrompt->isVisible())
        return;
    const auto document = m_task->getDocument();
    const auto pageSettings = document ? document->getPageSettings() : nullptr;
    const auto stock = pageSettings ? pageSettings->getTemplateInfo() : nullptr;
    if (!stock)
        return;
    const auto options = document->getPrintOptions();
    const bool downColumns = options && options->getPrintDirection() == clsPrintOptions::pdDownThenAcross;
    // Read on each call, so the picture follows the size that the label has after the window was
    // resized.
    const QSize room = imgPreview->size();
    const auto picture = stock->generatePagePreview(true, cell, cell, downColumns,
                                                  side == clsPrinterSettings::psBack, room.width(), room.height());
    if (picture)
        imgPreview->setPixmap(QPixmap::fromImage(picture->getImage()));
}

// Escape is caught before QDialog sees it, because the default handling would call reject and so
// cancel the job instead of stopping it.
void frmPrintProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdStop_Click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The title bar's close button arrives here too, through QDialog's close handling. While the task
// is running the window stays open, and closes when the task hides it or when Form_Activate does
// so after run returns.
void frmPrintProgress::reject()
{
    // Closing the window throws the job away.
    m_task->requestCancel();
    if (!m_task->isTaskRunning())
        QDialog::reject();
}

void frmPrintProgress::cmdStop_Click() { m_task->requestStop(); }

void frmPrintProgress::cmdCancel_Click() { m_task->requestCancel(); }

void frmPrintProgress::cmdNext_Click()
{
    // One answer per label: the form waits again when the next label asks.
    cmdNext->setEnabled(false);
    // The controls are shut before the answer is passed on. answerPrompt may carry the task to the
    // next label, which enables them again; shutting them afterwards would lock that new prompt.
    chkApplyToAll->setEnabled(false);
    wUserForm1->disableUserForm();
    m_task->answerPrompt(chkApplyToAll->isChecked());
}

void frmPrintProgress::cmdHelp_Click()
{
    // The help topic is looked up by the object name set in the constructor, so changing that name
    // changes the lookup.
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                    modMiscUtilities::kHelpContext);
}
