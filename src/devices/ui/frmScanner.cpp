/*
 * Maps the columns of a record view to scanner fields in a two-column grid. Loading copies the
 * caller's column list and fills the grid from the copy, with each combo box entry carrying its
 * field code as item data. Auto mapping and Ok both start by reading the boxes back into the copy;
 * the first then refills the grid, the second carries the codes over to the caller's columns. The
 * column list counts from 1 and the grid from 0, so column i sits in grid row i - 1. The caller's
 * list is held by raw pointer and has to outlive the dialog's use of it.
 */
#include "devices/ui/frmScanner.h"

#include "data/format/clsWDOColumnAttributesList.h"
#include "devices/modScanner.h"
#include "document/infScanner.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "tracking/modFieldMapping.h"
#include "util/clsTokenValuePairList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Entry 0 is blank and carries -1, the code for no field, so index 0 serves as the fallback
// selection elsewhere.
void fillScannerFieldCombo(QComboBox* box, const QList<int>& codes)
{
    box->clear();
    box->addItem(QString(), -1);
    for (int code : codes)
        box->addItem(modProductCaption::captionScannerFieldName(code), code);
}
} // namespace

frmScanner::frmScanner(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Card Scanner Settings"));
    auto* text = new QLabel(QStringLiteral("Select the record fields to populate with scanned data. If a field is not "
                                           "present on a scanned document, the record field will be blank."),
                            this);
    text->setWordWrap(true);
    msgFieldMapping = new QTableWidget(0, 2, this);
    msgFieldMapping->setHorizontalHeaderLabels({QStringLiteral("Database Field"), QStringLiteral("Scanner Field")});
    msgFieldMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msgFieldMapping->verticalHeader()->hide();
    cmdAutoMap = new QPushButton(QStringLiteral("Auto Map Fields"), this);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAutoMap);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(msgFieldMapping, 1);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmScanner::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAutoMap, &QPushButton::clicked, this, &frmScanner::cmdAutoMap_Click);
    modL10::localizeForm(this);
}

// Defined here because the header only forward-declares the column list, and the unique_ptr needs
// the complete type to delete it.
frmScanner::~frmScanner() = default;

// Has to run with both arguments present before auto mapping or Ok, as both use m_columns, which
// is created here.
void frmScanner::setData(infScanner* scanner, clsWDOColumnAttributesList* columns)
{
    if (!scanner || !columns)
        return;
    m_callerColumns = columns;
    m_scanner = modScanner::newScannerForType(scanner->getType());
    if (m_scanner)
        m_scanner->assignObject(*scanner);
    m_columns = std::make_unique<clsWDOColumnAttributesList>();
    m_columns->assignObject(*columns);
    writeValuesToFieldMappingUI();
}

QComboBox* frmScanner::fieldBox(int row) const
{
    // Row 1 is grid row 0. A row outside the grid has no cell widget, and the cast passes that
    // null on, so callers have to check the result.
    return qobject_cast<QComboBox*>(msgFieldMapping->cellWidget(row - 1, 1));
}

void frmScanner::writeValuesToFieldMappingUI()
{
    const int n = m_columns->getNumberOfItems();
    // This also runs as a refill after auto mapping; the table then deletes the old items and
    // boxes as the new ones replace them.
    msgFieldMapping->setRowCount(n);
    for (int i = 1; i <= n; ++i) {
        const auto column = m_columns->getColumnAttriubtesAtIndex(i);
        if (!column)
            break;
        auto* name = new QTableWidgetItem(column->getColumnName());
        // Clears a single flag, so the column name can still be selected but not typed over.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        msgFieldMapping->setItem(i - 1, 0, name);
        auto* box = new QComboBox(msgFieldMapping);
        // Binary columns take pictures, the others text.
        fillScannerFieldCombo(box, AdoTypeUtilities::isBinaryType(column->getColumnType()) ? infScanner::standardImageFields()
                                                                                           : infScanner::standardTextFields());
        // A stored code that is not in this box's list gives -1 from findData and shows as the
        // blank entry. The next read back then stores -1 for that column.
        const int at = box->findData(column->getScannerField());
        box->setCurrentIndex(at >= 0 ? at : 0);
        msgFieldMapping->setCellWidget(i - 1, 1, box);
    }
}

void frmScanner::readValuesFromFieldMappingUI()
{
    for (int i = 1; i <= m_columns->getNumberOfItems(); ++i) {
        const auto column = m_columns->getColumnAttriubtesAtIndex(i);
        QComboBox* box = fieldBox(i);
        // Stops at the first gap, matching the fill loop, which adds no boxes after a missing
        // column.
        if (!column || !box)
            break;
        // With nothing selected, currentData would be an invalid variant and toInt would give 0,
        // so that case is turned into -1 explicitly.
        column->setScannerField(box->currentIndex() >= 0 ? box->currentData().toInt() : -1);
    }
}

void frmScanner::cmdAutoMap_Click()
{
    // Choices made by hand are saved first; otherwise the mapper would work on old codes and the
    // refill below would discard the user's selections.
    readValuesFromFieldMappingUI();
    clsTokenValuePairList textNumbers, imageNumbers;
    QStringList textCaptions, imageCaptions;
    for (int code : infScanner::standardTextFields()) {
        const QString caption = modProductCaption::captionScannerFieldName(code);
        // The pair ties each caption to its code, so a match found by caption can be turned back
        // into the number that a column stores.
        textNumbers.addTokenValuePair(caption, code);
        textCaptions << caption;
    }
    for (int code : infScanner::standardImageFields()) {
        const QString caption = modProductCaption::captionScannerFieldName(code);
        imageNumbers.addTokenValuePair(caption, code);
        imageCaptions << caption;
    }
    modFieldMapping::autoMapScannerFields(m_columns.get(), &textNumbers, textCaptions, &imageNumbers, imageCaptions);
    writeValuesToFieldMappingUI();
}

void frmScanner::cmdOk_Click()
{
    readValuesFromFieldMappingUI();
    if (m_callerColumns) {
        for (int i = 1; i <= m_columns->getNumberOfItems(); ++i) {
            const auto edited = m_columns->getColumnAttriubtesAtIndex(i);
            const auto caller = m_callerColumns->getColumnAttriubtesAtIndex(i);
            // A code is copied only if the same position still holds a column of the same name. If
            // position 3 is "Photo" in the copy but "Name" in the caller's list, it is skipped.
            // The caller's other column attributes are left alone.
            if (edited && caller && caller->getColumnName() == edited->getColumnName())
                caller->setScannerField(edited->getScannerField());
        }
    }
    m_exitStatus = true;
    accept();
}
