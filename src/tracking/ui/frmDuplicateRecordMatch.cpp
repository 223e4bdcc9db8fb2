/*
 * Puts the stored records that resemble a new one in front of the operator and returns the answer.
 * The static ask() is the way in: an installed Answerer replies at once and no window is built,
 * otherwise a dialog is created, filled by InitializeDialog and run modally. The button handlers
 * leave their answer in m_choice, and ask() reads it together with the selected row once the
 * dialog has been accepted.
 */
#include "tracking/ui/frmDuplicateRecordMatch.h"

#include "text/modL10.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The holder is a function-local static, so it is built on first use. It starts as an empty
// std::function, which tests false in ask().
frmDuplicateRecordMatch::Answerer& answerer()
{
    static frmDuplicateRecordMatch::Answerer a;
    return a;
}
QString t(const QString& text) { return modL10::translate(text); }
} // namespace

frmDuplicateRecordMatch::frmDuplicateRecordMatch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicateRecordMatch"));
    setWindowTitle(t(QStringLiteral("Duplicate Record Match")));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(t(QStringLiteral("A potential duplicate record has been found")), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    auto* explanation = new QLabel(t(QStringLiteral("A similar record already exists. You may choose to use the existing "
                                                    "record, merge the records, overwriting the old record data with the "
                                                    "new data, or create a new record.")), this);
    explanation->setWordWrap(true);
    grdMatches = new QTableWidget(this);
    grdMatches->setObjectName(QStringLiteral("grdMatches"));
    grdMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMatches->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMatches->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QDialogButtonBox(this);
    auto* add = buttons->addButton(t(QStringLiteral("Add New Record")), QDialogButtonBox::AcceptRole);
    auto* use = buttons->addButton(t(QStringLiteral("Use Existing Record")), QDialogButtonBox::AcceptRole);
    auto* merge = buttons->addButton(t(QStringLiteral("Merge Records")), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("cmdAddNew"));
    use->setObjectName(QStringLiteral("cmdUseExisting"));
    merge->setObjectName(QStringLiteral("cmdMerge"));
    // All three buttons share AcceptRole, so the button box's own accepted signal could not tell
    // them apart. Each click therefore records its own choice before closing the dialog.
    connect(add, &QPushButton::clicked, this, [this] { m_choice = dcAddNew; accept(); });
    connect(use, &QPushButton::clicked, this, [this] { m_choice = dcUseExisting; accept(); });
    connect(merge, &QPushButton::clicked, this, [this] { m_choice = dcMerge; accept(); });
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addWidget(grdMatches, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

void frmDuplicateRecordMatch::InitializeDialog(const QList<QVariantMap>& matches)
{
    m_choice = dcNone;
    // The first match decides the columns. QVariantMap returns its keys sorted, so they run in key
    // order, and a later match lacking one of them gets an empty cell.
    const QStringList columns = matches.isEmpty() ? QStringList() : matches.first().keys();
    grdMatches->setColumnCount(columns.size());
    grdMatches->setHorizontalHeaderLabels(columns);
    grdMatches->setRowCount(matches.size());
    for (int r = 0; r < matches.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            grdMatches->setItem(r, c, new QTableWidgetItem(matches[r].value(columns[c]).toString()));
    // The first row starts out selected, so "Use Existing Record" and "Merge Records" have a
    // target without a click in the grid.
    if (!matches.isEmpty())
        grdMatches->selectRow(0);
}

int frmDuplicateRecordMatch::getSelectedMatch() const
{
    const auto rows = grdMatches->selectionModel() ? grdMatches->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Passing an empty function brings the real dialog back, because ask() tests the stored one before
// calling it.
void frmDuplicateRecordMatch::setAnswerer(Answerer a) { answerer() = std::move(a); }

frmDuplicateRecordMatch::Choice frmDuplicateRecordMatch::ask(const QList<QVariantMap>& matches, int& selected, QWidget* parent)
{
    // Reset first, so a closed dialog hands back -1 whatever the caller had in the variable.
    selected = -1;
    if (answerer())
        return answerer()(matches, selected);
    frmDuplicateRecordMatch dialog(parent);
    dialog.InitializeDialog(matches);
    // The close box chooses nothing.
    if (dialog.exec() != QDialog::Accepted)
        return dcNone;
    selected = dialog.getSelectedMatch();
    return dialog.getChoice();
}
