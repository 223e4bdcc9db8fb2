/*
 * Shows a file-open window with an image preview and leaves the decisions to a clsCommonDialog.
 * The constructor copies that object's settings into the window and adds the preview to the
 * toolkit's layout. After that, each change of folder or name is passed on, and the object's
 * answers set the OK button and the preview. Pressing OK asks the object again before the window
 * closes. The object is held by reference, so it must outlive the window.
 */
#include "text/ui/frmHookedOpenDialog.h"

#include "text/clsCommonDialog.h"
#include "text/modCommonDialog.h"
#include "text/ui/wImagePreview.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

frmHookedOpenDialog::frmHookedOpenDialog(clsCommonDialog& dialog, QWidget* parent)
    : QFileDialog(parent)
    , m_dialog(dialog)
{
    setObjectName(QStringLiteral("frmHookedOpenDialog"));
    // The preview panel lives inside the dialog, so the dialog is always the toolkit's own.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(dialog.isMultipleSelectionON() ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    setWindowTitle(dialog.getDialogTitle());
    setDirectory(dialog.getInitialFilePathDir());
    setNameFilters(modCommonDialog::toNameFilters(dialog.getFileFilterString()));
    // A blank caption leaves the toolkit's own button text in place.
    if (!dialog.getOpenSaveButtonCaption().trimmed().isEmpty())
        setLabelText(QFileDialog::Accept, dialog.getOpenSaveButtonCaption());

    m_preview = new wImagePreview(this);
    m_preview->setShowOriginalImage(dialog.showOriginalImage());
    m_preview->setOriginalImage(dialog.getOriginalImage());
    // The layout and the child names used here are internals of the toolkit's widget dialog,
    // present because the native dialog is switched off. They may differ between toolkit versions,
    // hence the null checks.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid)
        grid->addWidget(m_preview, 0, grid->columnCount(), grid->rowCount(), 1);
    m_fileName = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The dialog object is told true only if both the grid and the file name box were found.
    dialog.InitializeDialog(grid && m_fileName);

    // Queued, so that the dialog's own enabling of OK has run first and ours stands.
    if (m_fileName)
        connect(m_fileName, &QLineEdit::textChanged, this, &frmHookedOpenDialog::selectionChanged, Qt::QueuedConnection);
    // Entering a folder may leave the name text as it was, so this signal is needed besides
    // textChanged.
    connect(this, &QFileDialog::directoryEntered, this, &frmHookedOpenDialog::selectionChanged, Qt::QueuedConnection);

    resize(900, 480);
    // The size must be set first, because the offset is half of it. On a 1920 by 1080 screen at
    // the origin the centres are (959, 539) and (449, 239), which puts the window at (510, 300).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmHookedOpenDialog::setOkEnabled(bool enabled)
{
    if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Open))
            ok->setEnabled(enabled);
}

void frmHookedOpenDialog::selectionChanged()
{
    const QString text = m_fileName ? m_fileName->text() : QString();
    // The new selection goes in first, since the OK state and the file name are read back from the
    // same object.
    m_dialog.changeSelection(directory().absolutePath(), text);
    setOkEnabled(m_dialog.isOkEnabled());
    m_preview->setSelectedFile(m_dialog.getFileName());
}

void frmHookedOpenDialog::accept()
{
    const QString text = m_fileName ? m_fileName->text().trimmed() : QString();
    // A folder typed into the box is opened, as the dialog itself does.
    const QString typed = QDir(directory()).absoluteFilePath(text);
    // An empty text would resolve to the current folder and count as one, so it is excluded. A
    // leading quote marks a list of quoted file names, not a folder.
    if (!text.isEmpty() && !text.startsWith(u'"') && QFileInfo(typed).isDir()) {
        QFileDialog::accept();
        return;
    }
    // QDialog::accept is called directly, which bypasses QFileDialog's own checks of the files:
    // the dialog object's answer is the one that counts. On a refusal the window stays open and
    // the button is set anew.
    if (m_dialog.okClicked(directory().absolutePath(), m_fileName ? m_fileName->text() : QString()))
        QDialog::accept();
    else
        setOkEnabled(m_dialog.isOkEnabled());
}
