/*
 * Lets the user choose where and how a find text is searched. initializeUI must succeed before the
 * dialog is shown: it keeps the finder's recordset, lists its searchable columns and then selects
 * the finder's present criteria. OK turns the controls back into m_criteria and also into the
 * user's database options, when those are available. Both buttons only hide the dialog, so the
 * result is read through GetExitStatus and getFindCriteria.
 */
#include "dataui/ui/frmWDOFindCriteria.h"

#include "base/modApp.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFind.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOXColumnList.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "admin/clsOptionsDatabase.h"
#include "admin/clsQuendelServerUserPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWDOFindCriteria::frmWDOFindCriteria(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWDOFindCriteria"));
    setWindowTitle(QStringLiteral("Specify Criteria"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lblLookIn = new QLabel(QStringLiteral("&Look In:"), this);
    lblLookIn->setObjectName(QStringLiteral("lblLookIn"));
    cboLookIn = new QComboBox(this);
    cboLookIn->setObjectName(QStringLiteral("cboLookIn"));
    cboLookIn->setProperty("tag", QStringLiteral("DNT"));
    lblLookIn->setBuddy(cboLookIn);
    lblMatchCriteria = new QLabel(QStringLiteral("&Match:"), this);
    lblMatchCriteria->setObjectName(QStringLiteral("lblMatchCriteria"));
    cboMatchCriteria = new QComboBox(this);
    cboMatchCriteria->setObjectName(QStringLiteral("cboMatchCriteria"));
    cboMatchCriteria->setProperty("tag", QStringLiteral("DNT"));
    lblMatchCriteria->setBuddy(cboMatchCriteria);
    chkMatchCase = new QCheckBox(QStringLiteral("Match &Case"), this);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    grid->addWidget(lblLookIn, 0, 0);
    grid->addWidget(cboLookIn, 0, 1);
    grid->addWidget(lblMatchCriteria, 1, 0);
    grid->addWidget(cboMatchCriteria, 1, 1);
    grid->addWidget(chkMatchCase, 2, 1);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmWDOFindCriteria::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWDOFindCriteria::cmdCancel_Click);
    fillBoxWithMatchCriterias();
    modL10::localizeForm(this);
}

// An unknown code gives an empty string.
QString frmWDOFindCriteria::getMatchCriteriaString(int index)
{
    switch (index) {
    case fmAnyPart: return modProductCaption::captionMatchAnyPartOfField();
    case fmWholeField: return modProductCaption::captionMatchWholeField();
    case fmStartOfField: return modProductCaption::captionMatchStartOfField();
    case fmEndOfField: return modProductCaption::captionMatchEndOfField();
    default: return {};
    }
}

// The row position is later stored and read back as the match code itself, so the order of this
// list must agree with the values of the fm constants. Sorting the box or inserting a row would
// change the meaning of stored criteria.
void frmWDOFindCriteria::fillBoxWithMatchCriterias()
{
    cboMatchCriteria->clear();
    for (int code : {fmAnyPart, fmWholeField, fmStartOfField, fmEndOfField})
        cboMatchCriteria->addItem(getMatchCriteriaString(code));
    cboMatchCriteria->setCurrentIndex(0);
}

// The steps depend on each other: fillLookInBox reads m_recordset, and writeValuesToUI can only
// select columns that are already in the box. After a false return the box may be unfilled, so the
// dialog should not be shown.
bool frmWDOFindCriteria::initializeUI(clsWDOFind* finder)
{
    if (!finder || !modWDO::isRecordsetSearchable(finder->getWDORecordset().get()))
        return false;
    m_recordset = finder->getWDORecordset();
    if (!fillLookInBox())
        return false;
    writeValuesToUI(finder->getFindCriteria());
    return true;
}

bool frmWDOFindCriteria::fillLookInBox()
{
    // No fetched column list ends the setup without a message from here, while a list without
    // searchable columns tells the user first.
    const auto fetched = m_recordset->getFetchedWDOXColumnList();
    if (!fetched)
        return false;
    const auto searchable = fetched->getFindColumnList();
    if (!searchable || searchable->getNumberOfColumns() == 0) {
        modMSGDB::showMsgNoSearchableFieldsPresent();
        return false;
    }
    cboLookIn->clear();
    // Row 0 is reserved for the all-fields entry; the column names start at row 1, and the reading
    // and writing code relies on that.
    cboLookIn->addItem(modProductCaption::captionAllFields());
    for (const QString& name : searchable->getColumnNames())
        cboLookIn->addItem(name);
    cboLookIn->setCurrentIndex(0);
    return true;
}

// Null criteria leave the defaults set while filling: all fields and the first match mode.
void frmWDOFindCriteria::writeValuesToUI(const clsWDOFindCriteria* criteria)
{
    if (!criteria)
        return;
    // Starts at 1 to skip the all-fields row. With the columns Name and City, a stored "city"
    // selects row 2, as case is ignored. A column that is no longer listed leaves row 0, so the
    // search falls back to all fields.
    if (!criteria->getLookIn().isEmpty()) {
        for (int i = 1; i < cboLookIn->count(); ++i)
            if (cboLookIn->itemText(i).compare(criteria->getLookIn(), Qt::CaseInsensitive) == 0) {
                cboLookIn->setCurrentIndex(i);
                break;
            }
    }
    // Guards against codes outside the list: with four rows, 0 to 3 are taken, while -1 or 7 leave
    // the first row selected.
    if (criteria->getMatchCriteria() >= 0 && criteria->getMatchCriteria() < cboMatchCriteria->count())
        cboMatchCriteria->setCurrentIndex(criteria->getMatchCriteria());
    chkMatchCase->setChecked(criteria->getMatchCase());
}

void frmWDOFindCriteria::cmdOk_Click()
{
    // All fields is stored as an empty name, not as its caption, so the criteria don't depend on
    // the displayed wording; writeValuesToUI reads empty the same way.
    m_criteria.setLookIn(cboLookIn->currentIndex() <= 0 ? QString() : cboLookIn->currentText());
    // A box without a selection reports -1, which is raised to 0, the first match mode.
    m_criteria.setMatchCriteria(qMax(0, cboMatchCriteria->currentIndex()));
    m_criteria.setMatchCase(chkMatchCase->isChecked());
    // Without preferences or database options the choice still stands in m_criteria; it just isn't
    // remembered there.
    if (const auto preferences = modApp::getUserPreferences())
        if (const auto options = preferences->getOptionsDatabase()) {
            options->setMatchCriteria(m_criteria.getMatchCriteria());
            options->setMatchLookIn(m_criteria.getLookIn());
            options->setMatchCase(m_criteria.getMatchCase());
        }
    m_exitStatus = true;
    // hide() ends a running exec() without setting Accepted, so callers must ask GetExitStatus
    // instead of using exec()'s result.
    hide();
}

void frmWDOFindCriteria::cmdCancel_Click()
{
    // Clears a true left from an earlier OK if the same dialog is shown again; m_criteria keeps
    // its last values.
    m_exitStatus = false;
    hide();
}
