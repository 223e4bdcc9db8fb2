#pragma once

#include "print/clsPrintTask.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class wUserForm;

// "Print Progress": every print and page preview runs in this window. It shows the page and
// label status and the sheet with the current label, and offers Stop and Cancel while the engine
// works inside its activation.
class frmPrintProgress : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintProgress(QWidget* parent = nullptr);
    ~frmPrintProgress() override;

    // Runs one task modally in a new window: false when the records could not be reached, a
    // capability question was declined, the task failed or was cancelled (also by closing the
    // window); true after a job that ended or that the user stopped.
    static bool spawnPrintTask(int taskKind, const std::shared_ptr<clsDocument>& document, 
                               const std::shared_ptr<DrawSurface>& previewDestination,
                               const std::shared_ptr<clsWDORecordset>& recordset, int firstPage, int lastPage,
                               int printSide, bool showPrompts);
    static bool spawnPrintTask(const PrintTaskRequest& request);

    std::shared_ptr<clsPrintTask> getTask() const { return m_task; }

    QGroupBox* fraProgress = nullptr;
    QGroupBox* fraPrompt = nullptr;
    QGroupBox* fraPrintStatus[2] = {nullptr, nullptr};
    QLabel* lblPageStatus[2] = {nullptr, nullptr};
    QLabel* lblLabelStatus[2] = {nullptr, nullptr};
    QPushButton* cmdCancel[2] = {nullptr, nullptr};
    QPushButton* cmdStop[2] = {nullptr, nullptr};
    QGroupBox* fraPreview = nullptr;
    QLabel* imgPreview = nullptr;
    wUserForm* wUserForm1 = nullptr;
    QWidget* fraButtons = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdHelp = nullptr;
    QCheckBox* chkApplyToAll = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private slots:
    void Form_Activate();
    void cmdStop_Click();
    void cmdCancel_Click();
    void cmdNext_Click();
    void cmdHelp_Click();

private:
    void buildProgressLayout();
    void buildPromptLayout();
    void arrangeForTask();
    void showStatus(const QString& pageStatus, const QString& labelStatus);
    void previewLabelLayout(int side, int cell);

    std::shared_ptr<clsPrintTask> m_task;
    bool m_activated = false;
};
