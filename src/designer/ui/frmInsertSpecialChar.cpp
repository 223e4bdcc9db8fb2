/*
 * Offers a list of special characters and returns the name of the one picked. The constructor
 * fills the grid from SpecialCharacterTable through fillGridWithSpecialChars, which also selects
 * the first row. Insert and a double click both set the exit status and close the dialog.
 * getSelectedChar then reads the current row, so the grid's first column is both what the user
 * sees and what the caller gets.
 */
#include "designer/ui/frmInsertSpecialChar.h"

#include "platform/SpecialCharacterTable.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace modSpecialChars {

bool isSpecialChar(int code) { return SpecialCharacterTable::isSpecialChar(code); }

// Rebuilds the grid from scratch, so it can be called again on a filled one. Up to 260 codes are
// tried, and those the table doesn't recognise get no row.
void fillGridWithSpecialChars(QTableWidget* grid)
{
    // The list fixes the row order: 0 to 127, then -1 down to -4, then 128 to 255. The negative
    // codes therefore appear between the two halves.
    QList<int> codes;
    for (int code = 0; code <= 127; ++code)
        codes << code;
    for (int code = -1; code >= -4; --code)
        codes << code;
    for (int code = 128; code <= 255; ++code)
        codes << code;
    // clear() removes the header texts along with the cells but keeps the row count. The headers
    // are therefore set after it, and the rows dropped separately.
    grid->clear();
    grid->setColumnCount(2);
    grid->setHorizontalHeaderLabels({QStringLiteral("Character"), QStringLiteral("Description")});
    grid->setRowCount(0);
    for (const int code : codes) {
        if (!isSpecialChar(code))
            continue;
        // The count before the insert is the index of the new last row: with five rows present the
        // next goes in at 5.
        const int row = grid->rowCount();
        grid->insertRow(row);
        auto* name = new QTableWidgetItem(SpecialCharacterTable::getCharacterName(code));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(row, 0, name);
        grid->setItem(row, 1, new QTableWidgetItem(SpecialCharacterTable::getCharacterDescription(code)));
    }
    // Selecting a row at once means Insert works without a click first. An empty grid has no cell
    // to select.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
}

} // namespace modSpecialChars

frmInsertSpecialChar::frmInsertSpecialChar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInsertSpecialChar"));
    setWindowTitle(QStringLiteral("Insert Special Character"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    msgInsertSpecialChar = new QTableWidget(this);
    msgInsertSpecialChar->setObjectName(QStringLiteral("msgInsertSpecialChar"));
    // Editing is off because getSelectedChar returns the cell's text as it stands, and a typed
    // change would reach the caller.
    msgInsertSpecialChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgInsertSpecialChar->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgInsertSpecialChar->setSelectionMode(QAbstractItemView::SingleSelection);
    msgInsertSpecialChar->verticalHeader()->hide();
    msgInsertSpecialChar->horizontalHeader()->setStretchLastSection(true);
    msgInsertSpecialChar->setColumnWidth(0, 80);
    layout->addWidget(msgInsertSpecialChar);
    auto* buttons = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Enter triggers Insert. Turning autoDefault off keeps the other two from taking over as
    // default when they get the focus.
    cmdInsert->setDefault(true);
    cmdCancel->setAutoDefault(false);
    cmdHelp->setAutoDefault(false);
    for (QPushButton* button : {cmdInsert, cmdCancel, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    resize(320, 300);
    modSpecialChars::fillGridWithSpecialChars(msgInsertSpecialChar);
    // Shared by the button and the double click, so both end the dialog the same way. The status
    // is set before accept() so it is ready when exec returns.
    const auto insert = [this] {
        m_exitStatus = true;
        accept();
    };
    connect(cmdInsert, &QPushButton::clicked, this, insert);
    connect(msgInsertSpecialChar, &QTableWidget::cellDoubleClicked, this, insert);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help opens its topic and leaves the dialog running.
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // Runs last, when the controls and their captions are in place.
    modL10::localizeForm(this);
}

// Takes column 0 of the current row, whichever column was clicked. With no current row the item is
// null and the result is an empty string.
QString frmInsertSpecialChar::getSelectedChar() const
{
    const QTableWidgetItem* item = msgInsertSpecialChar->item(msgInsertSpecialChar->currentRow(), 0);
    return item ? item->text() : QString();
}
