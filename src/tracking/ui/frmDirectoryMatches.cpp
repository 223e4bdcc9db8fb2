/*
 * Lets the user pick one entry from a list of matches shown as a table. InitializeDialog fills the
 * table before the dialog is shown; OK or a double-click then stores the current row, and the
 * caller reads the outcome through GetExitStatus() and getChosenIndex().
 */
#include "tracking/ui/frmDirectoryMatches.h"

#include "text/modL10.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmDirectoryMatches::frmDirectoryMatches(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(modL10::translate(QStringLiteral("Select Host")));
    grdMatches = new QTableWidget(this);
    grdMatches->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMatches->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMatches->verticalHeader()->hide();
    cmdOK = new QPushButton(modL10::translate(QStringLiteral("OK")), this);
    cmdCancel = new QPushButton(modL10::translate(QStringLiteral("Cancel")), this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdMatches);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmDirectoryMatches::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDirectoryMatches::cmdCancel_Click);
    // The slot drops the signal's row and column, as the double-clicked row is already the current
    // one that cmdOK_Click reads.
    connect(grdMatches, &QTableWidget::cellDoubleClicked, this, &frmDirectoryMatches::cmdOK_Click);
    resize(560, 320);
}

void frmDirectoryMatches::InitializeDialog(const QList<NameValueMap>& entries, const NameValueMap& displayAttributes)
{
    grdMatches->setColumnCount(displayAttributes.count());
    grdMatches->setHorizontalHeaderLabels(displayAttributes.names());
    grdMatches->setRowCount(int(entries.size()));
    // Rows keep the order of entries and sorting stays off, so a table row doubles as the index
    // into the caller's list: picking the second row yields 1.
    for (int row = 0; row < entries.size(); ++row)
        for (int col = 0; col < displayAttributes.count(); ++col)
            grdMatches->setItem(row, col, new QTableWidgetItem(entries.at(row).value(displayAttributes.nameAt(col))));
    grdMatches->resizeColumnsToContents();
    // Makes row 0 current, so pressing Enter at once accepts the first entry.
    if (!entries.isEmpty())
        grdMatches->selectRow(0);
}

void frmDirectoryMatches::cmdOK_Click()
{
    // With an empty table currentRow() is -1, so the exit status is false even though the dialog
    // closes as accepted; GetExitStatus() is what tells whether an entry was picked.
    m_chosen = grdMatches->currentRow();
    m_exitStatus = m_chosen >= 0;
    accept();
}

void frmDirectoryMatches::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
