/*
 * Leads the user through one or two pages and turns the answer into the filter of a session. The
 * radio buttons on the first page decide whether the second, with column, comparison and value, is
 * needed at all. The host drives the steps through the button methods and hears of titles,
 * captions, leaving and finishing through signals. Nothing touches the session's records until
 * applyToSession reads the controls, so initializeControl must have filled the columns before a
 * subset can be chosen.
 */
#include "dataui/ui/wFilterWizard.h"

#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "text/modL10.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wFilterWizard::wFilterWizard(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QWidget(this);
    auto* c = new QVBoxLayout(choice);
    optViewAll = new QRadioButton(caption("View all records"), choice);
    optViewSubset = new QRadioButton(caption("View a subset of records"), choice);
    optViewNone = new QRadioButton(caption("View no records"), choice);
    optViewAll->setChecked(true);
    c->addWidget(optViewAll);
    c->addWidget(optViewSubset);
    c->addWidget(optViewNone);
    c->addStretch(1);
    auto* filter = new QWidget(this);
    auto* f = new QFormLayout(filter);
    cboColumn = new QComboBox(filter);
    cboCompare = new QComboBox(filter);
    // The compare method travels as item data, so getFilter does not depend on the translated
    // captions.
    cboCompare->addItem(caption("contains"), int(cmContains));
    cboCompare->addItem(caption("is equal to"), int(cmEqual));
    cboCompare->addItem(caption("starts with"), int(cmStartsWith));
    txtValue = new QLineEdit(filter);
    f->addRow(caption("Field:"), cboColumn);
    f->addRow(caption("Condition:"), cboCompare);
    f->addRow(caption("Value:"), txtValue);
    m_pages << choice << filter;
    for (QWidget* page : m_pages) {
        page->hide();
        outer->addWidget(page, 1);
    }
    for (QRadioButton* o : {optViewAll, optViewSubset, optViewNone})
        connect(o, &QRadioButton::toggled, this, &wFilterWizard::updateButtons);
}

void wFilterWizard::initializeControl(int& cardSourceID, clsWDOSession* session, bool offerViewNoRecords)
{
    (void)cardSourceID;
    // Cleared first so that a second call does not list the columns twice; without a session the
    // box stays empty and a subset yields no filter.
    cboColumn->clear();
    if (session)
        if (const auto columns = session->getWDOXColumnList())
            cboColumn->addItems(columns->getColumnNames());
    optViewNone->setVisible(offerViewNoRecords);
    if (!offerViewNoRecords && optViewNone->isChecked())
        optViewAll->setChecked(true);
}

void wFilterWizard::ResetUI() { showPage(pgChoice); }

// Only a subset leads on to the filter page, so with either other option the first page is already
// the last.
bool wFilterWizard::getIsLastFrame() const { return m_page == pgFilter || !optViewSubset->isChecked(); }

int wFilterWizard::getChoice() const
{
    // isHidden reports the option's own hiding, whereas isVisible would also be false while the
    // whole choice page is hidden and would turn "no records" into "all".
    return optViewSubset->isChecked() ? chSubset : optViewNone->isChecked() && !optViewNone->isHidden() ? chNone : chAll;
}

std::shared_ptr<clsWDOFilter> wFilterWizard::getFilter() const
{
    // The value is tested untrimmed, so a single space counts as a value.
    if (getChoice() != chSubset || cboColumn->currentText().isEmpty() || txtValue->text().isEmpty())
        return nullptr;
    clsWDOFilterCriteria criteria;
    criteria.getLHSValue()->setValueType(vtColumn);
    criteria.getLHSValue()->setValue(cboColumn->currentText());
    criteria.setCompareMethod(cboCompare->currentData().toInt());
    criteria.getRHSValue()->setValueType(vtText);
    criteria.getRHSValue()->setValue(txtValue->text());
    // This is the only criterion, so it also has to end the list.
    criteria.setLogicalOperation(loEnd);
    clsWDOFilterCriteriaList list;
    list.addFilterCriteria(&criteria);
    auto filter = std::make_shared<clsWDOFilter>();
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    filter->setFilterCriteriaList(&list);
    return filter;
}

void wFilterWizard::NextButtonClicked()
{
    if (getIsLastFrame()) {
        emit eveShowDBEditor();
        return;
    }
    showPage(m_page + 1);
}

void wFilterWizard::BackButtonClicked()
{
    if (m_page == pgChoice) {
        emit eveExitWizard();
        return;
    }
    showPage(m_page - 1);
}

void wFilterWizard::showPage(int page)
{
    for (QWidget* p : m_pages)
        p->hide();
    m_page = page;
    m_pages.at(page)->show();
    // The frame number raised is not the page number: pgChoice gives 0 and pgFilter, which is 1,
    // gives 2.
    emit eveSetTitleAndDescForFrame(page == pgChoice ? 0 : 2);
    updateButtons();
}

void wFilterWizard::updateButtons()
{
    emit eveSetBackButton(true, true, caption("<< Back"));
    emit eveSetNextButton(true, true, caption("Next >>"));
}

bool wFilterWizard::applyToSession(clsWDOSession& session) const
{
    clsWDOSelectFilterChoice choice;
    const auto filter = getFilter();
    if (filter) {
        choice.setFilterObject(filter.get());
        choice.setFilterChoice(fcFilter);
    } else {
        // A subset without a value has no filter but its choice is still chSubset, not chAll, so
        // it falls to fcNoRecords.
        choice.setFilterChoice(getChoice() == chAll ? fcAllRecords : fcNoRecords);
    }
    // The old filter goes before the new choice is set, and the selection is emptied because it
    // was made among the records of the old filter.
    session.clearFilter();
    session.synchronizeSession(false);
    if (session.getRecordset())
        session.getRecordset()->getSelectionList().clear();
    session.getCommand()->getSelectStatement()->setSelectFilterChoice(&choice);
    return session.fetchRecords(true);
}
