/*
 * Lets the user edit the translation table of one language in a two-column grid. InitializeDialog
 * has to succeed before the dialog is of use: it loads the table and fills the grid. Edits go from
 * a cell straight into the table in memory, and the file is written only by Save or by answering
 * Yes when closing. While the program itself fills cells, m_filling keeps those changes from being
 * taken for the user's. The exit status becomes true once the dialog is left through Save or a
 * successful Yes.
 */
#include "text/ui/frmTranslationEditor.h"

#include "base/modCLShare.h"
#include "platform/AppLogger.h"
#include "platform/Localiser.h"
#include "text/modL10.h"
#include "text/modMSGFile.h"
#include "text/ui/modL10Form.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kEnglishColumn = 0;
constexpr int kTranslationColumn = 1;
// The row's place in the table, kept on the English cell.
constexpr int kEntryRole = Qt::UserRole;
} // namespace

frmTranslationEditor::frmTranslationEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTranslationEditor"));
    setWindowTitle(QStringLiteral("Translation Table"));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);

    auto* findRow = new QHBoxLayout;
    lblFind = new QLabel(QStringLiteral("&Find:"), this);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblFind->setBuddy(txtFind);
    findRow->addWidget(lblFind);
    findRow->addWidget(txtFind, 1);
    layout->addLayout(findRow);

    grdTexts = new QTableWidget(0, 2, this);
    grdTexts->setObjectName(QStringLiteral("grdTexts"));
    grdTexts->setHorizontalHeaderLabels({QStringLiteral("English Text"), QStringLiteral("Translation")});
    grdTexts->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdTexts->verticalHeader()->hide();
    grdTexts->setWordWrap(true);
    layout->addWidget(grdTexts, 1);

    auto* buttons = new QDialogButtonBox(this);
    cmdAdd = buttons->addButton(QStringLiteral("&Add Text"), QDialogButtonBox::ActionRole);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSave = buttons->addButton(QStringLiteral("&Save"), QDialogButtonBox::AcceptRole);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Enter in the find box therefore presses Save.
    cmdSave->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);

    connect(txtFind, &QLineEdit::textChanged, this, &frmTranslationEditor::txtFind_Change);
    // This signal also fires when code puts items into the grid, which is why fillGrid and
    // cmdAdd_Click raise m_filling around addGridRow.
    connect(grdTexts, &QTableWidget::cellChanged, this, &frmTranslationEditor::grdTexts_CellChanged);
    connect(cmdAdd, &QPushButton::clicked, this, &frmTranslationEditor::cmdAdd_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmTranslationEditor::cmdSave_Click);
    // Cancel goes through the overridden reject, so unsaved changes are asked about there.
    connect(cmdCancel, &QPushButton::clicked, this, &frmTranslationEditor::reject);
}

// Returns false if the language's table cannot be loaded; the form is then neither localised nor
// filled, and the caller should not show it.
bool frmTranslationEditor::InitializeDialog(int languageId)
{
    if (!m_table.load(languageId))
        return false;
    modL10::localizeForm(this);
    // The language name is added after localizeForm, so that the plain title is what gets
    // translated.
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + modL10::getLanguageName(languageId));
    fillGrid();
    return true;
}

void frmTranslationEditor::fillGrid()
{
    m_filling = true;
    grdTexts->setRowCount(0);
    for (int i = 0; i < m_table.getNumberOfEntries(); ++i)
        addGridRow(i);
    m_filling = false;
    // The rebuilt rows start out visible, so the current search text is applied to them again.
    txtFind_Change();
}

// Appends one row for the entry with this index. The caller must have set m_filling, because each
// setItem below raises cellChanged.
void frmTranslationEditor::addGridRow(int entry)
{
    const clsTranslationTable::Entry& e = m_table.getEntries().at(entry);
    const int row = grdTexts->rowCount();
    grdTexts->insertRow(row);
    auto* english = new QTableWidgetItem(e.english);
    // Edits find their entry through this stored index, so they do not rely on the row number.
    english->setData(kEntryRole, entry);
    // The shipped English texts are what the program looks up: they stay as they are.
    if (e.fromShippedFile)
        english->setFlags(english->flags() & ~Qt::ItemIsEditable);
    auto* translation = new QTableWidgetItem(m_table.getTranslation(entry));
    // Bold marks an entry that has a custom translation of its own.
    if (!e.custom.isEmpty()) {
        QFont bold = translation->font();
        bold.setBold(true);
        translation->setFont(bold);
    }
    grdTexts->setItem(row, kEnglishColumn, english);
    grdTexts->setItem(row, kTranslationColumn, translation);
}

void frmTranslationEditor::txtFind_Change()
{
    const QString find = txtFind->text();
    for (int row = 0; row < grdTexts->rowCount(); ++row) {
        // Matches either column without regard to case, and an empty search shows everything. Both
        // items can be used without a null check because addGridRow gives each row both. Hidden
        // rows stay in the grid and in the table, so a search never affects what is saved.
        const bool shown = find.isEmpty() || grdTexts->item(row, kEnglishColumn)->text().contains(find, Qt::CaseInsensitive)
            || grdTexts->item(row, kTranslationColumn)->text().contains(find, Qt::CaseInsensitive);
        grdTexts->setRowHidden(row, !shown);
    }
}

void frmTranslationEditor::grdTexts_CellChanged(int row, int column)
{
    if (m_filling)
        return;
    const QTableWidgetItem* english = grdTexts->item(row, kEnglishColumn);
    const QTableWidgetItem* translation = grdTexts->item(row, kTranslationColumn);
    // A row can be seen half built, with one of its two items not yet set.
    if (!english || !translation)
        return;
    const int entry = english->data(kEntryRole).toInt();
    // The English branch is reached for entries the user added, since the cells of shipped texts
    // are not editable.
    if (column == kEnglishColumn)
        m_table.setEnglishText(entry, english->text());
    else
        m_table.setTranslation(entry, translation->text());
}

void frmTranslationEditor::cmdAdd_Click()
{
    // Clearing the search brings all rows back into view through txtFind_Change before the new one
    // is put at the end.
    txtFind->clear();
    // A row of its own that the user fills in; an empty English text is not saved.
    const int entry = m_table.addEntry(QString(), QString());
    // A negative index means that the table took no entry, so there is no row to add.
    if (entry < 0)
        return;
    m_filling = true;
    addGridRow(entry);
    m_filling = false;
    // addGridRow appends, so the new row is the last one; its English cell is opened for typing at
    // once.
    const int row = grdTexts->rowCount() - 1;
    grdTexts->setCurrentCell(row, kEnglishColumn);
    grdTexts->editItem(grdTexts->item(row, kEnglishColumn));
}

// Writes the table to the user's file. On failure the reason goes to the log, the user sees a
// message with the path, and the false result lets both callers keep the dialog open with the
// edits still in memory.
bool frmTranslationEditor::saveTable()
{
    QString error;
    if (m_table.save(&error))
        return true;
    modCLShare::writeLogLine(QStringLiteral("The translation table was not saved: ") + error, llError);
    modMSGFile::showMsgSaveAccessDenied(m_table.getUserFilePath());
    return false;
}

void frmTranslationEditor::cmdSave_Click()
{
    // An edit still open in the grid counts.
    if (QWidget* editor = grdTexts->focusWidget(); editor && editor != grdTexts)
        grdTexts->setFocus();
    // An unchanged table is not written, but the dialog still closes with a true exit status.
    if (m_table.isModified() && !saveTable())
        return;
    m_exitStatus = true;
    accept();
}

// Cancel, Escape and the window's close button all end up here.
void frmTranslationEditor::reject()
{
    if (m_table.isModified()) {
        const int answer = modMSGFile::askSaveChangesToDocument(QFileInfo(m_table.getUserFilePath()).fileName());
        // Cancel, or 0 for no answer, keeps the dialog open with its edits. No passes both tests
        // and closes without saving.
        if (answer == modCLShare::vbCancel || answer == 0)
            return;
        if (answer == modCLShare::vbYes) {
            if (!saveTable())
                return;
            // The dialog's result code is still Rejected after a Yes, so this flag is what shows
            // that the table was saved.
            m_exitStatus = true;
        }
    }
    QDialog::reject();
}
