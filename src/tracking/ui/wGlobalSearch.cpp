/*
 * Shows search results in two frames, a list and a single record, and makes the opened record's
 * group current. setResults only stores the results, so ResetUI has to follow it to rebuild the
 * list and enter the first frame. transitionFrame then moves between the frames, leaving out the
 * list when there is just one match, and starts over through ResetUI when it runs past either end.
 */
#include "tracking/ui/wGlobalSearch.h"

#include "base/modApp.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "tracking/clsCardSourceList.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

wGlobalSearch::wGlobalSearch(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wGlobalSearch"));
    auto* layout = new QVBoxLayout(this);
    picFrame0 = new QWidget(this);
    auto* l0 = new QVBoxLayout(picFrame0);
    globalSearchResults1 = new QTreeWidget(picFrame0);
    globalSearchResults1->setObjectName(QStringLiteral("globalSearchResults1"));
    globalSearchResults1->setRootIsDecorated(false);
    globalSearchResults1->setHeaderLabels({modL10::translate(QStringLiteral("Group")), modL10::translate(QStringLiteral("ID")),
                                           QString(), QString(), QString(), QString()});
    l0->addWidget(globalSearchResults1);
    picFrame1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(picFrame1);
    lblRecordTitle = new QLabel(modL10::translate(QStringLiteral("Record Found")), picFrame1);
    lblRecord = new QLabel(picFrame1);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));
    // Plain text keeps record values that look like markup from being interpreted.
    lblRecord->setTextFormat(Qt::PlainText);
    l1->addWidget(lblRecordTitle);
    l1->addWidget(lblRecord);
    l1->addStretch(1);
    layout->addWidget(picFrame0);
    layout->addWidget(picFrame1);
    picFrame0->hide();
    picFrame1->hide();
    // The frame check keeps a selection change from overwriting the "Ok" button while the record
    // is shown.
    connect(globalSearchResults1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_activeFrame == 0)
            emit eveSetNextButton(true, !globalSearchResults1->selectedItems().isEmpty(), modL10::translate(QStringLiteral("Next >>")));
    });
}

void wGlobalSearch::setResults(const GlobalSearchResultList& results)
{
    m_results = results;
    m_singleMatch = results.count() == 1;
}

void wGlobalSearch::ResetUI()
{
    clsEventLock lock(m_eventQueue);
    globalSearchResults1->clear();
    for (int i = 0; i < m_results.count(); ++i) {
        const GlobalSearchResult& r = m_results.at(i);
        auto* item = new QTreeWidgetItem({r.cardSourceName, r.idFieldValue, r.infoFieldValues[0], r.infoFieldValues[1],
                                          r.infoFieldValues[2], r.infoFieldValues[3]});
        // Ties the row to its index in m_results, which openSelectedRecord reads back. Replacing
        // the results without rebuilding the list would leave these indexes pointing into the
        // wrong data.
        item->setData(0, Qt::UserRole, i);
        globalSearchResults1->addTopLevelItem(item);
    }
    // The list frame is skipped for a single match, so nobody can pick the row; openSelectedRecord
    // depends on it being current.
    if (m_singleMatch)
        globalSearchResults1->setCurrentItem(globalSearchResults1->topLevelItem(0));
    picFrame0->hide();
    picFrame1->hide();
    m_activeFrame = -1;
    transitionFrame(true);
    emit eveSetMainMenuButton(true, true, modL10::translate(QStringLiteral("Main Menu")));
}

void wGlobalSearch::showFrame(int frame)
{
    picFrame0->setVisible(frame == 0);
    picFrame1->setVisible(frame == 1);
    m_activeFrame = frame;
}

// Tries frames in the given direction until one applies. From -1 forward with a single match,
// frame 0 is skipped and frame 1 opens; Back from there finds no frame and resets. The reset
// cannot loop, because going forward from -1 always ends at frame 0 or 1.
void wGlobalSearch::transitionFrame(bool forward)
{
    for (int frame = forward ? m_activeFrame + 1 : m_activeFrame - 1; forward ? frame <= 1 : frame >= 0;
         frame += forward ? 1 : -1) {
        if (frame == 0) {
            if (m_singleMatch)
                continue;
            showFrame(0);
            emit eveSetBackButton(true, true, modL10::translate(QStringLiteral("<< Back")));
            emit eveSetNextButton(true, !globalSearchResults1->selectedItems().isEmpty(),
                                  modL10::translate(QStringLiteral("Next >>")));
            globalSearchResults1->setFocus();
            return;
        }
        openSelectedRecord();
        showFrame(1);
        emit eveSetBackButton(true, true, modL10::translate(QStringLiteral("<< Back")));
        emit eveSetNextButton(true, true, modL10::translate(QStringLiteral("Ok")));
        return;
    }
    ResetUI();
}

void wGlobalSearch::openSelectedRecord()
{
    QTreeWidgetItem* item = globalSearchResults1->currentItem();
    if (!item) {
        lblRecord->clear();
        return;
    }
    const GlobalSearchResult& r = m_results.at(item->data(0, Qt::UserRole).toInt());
    // The record's group becomes current, unless its watch list is in error.
    auto list = modApp::getCardSources();
    // The watch list is checked after the group has been selected, and errors undo that selection.
    // The record text is shown either way.
    if (list && !r.cardSourceName.isEmpty() && list->autoSelectCardSourceByName(r.cardSourceName)) {
        bool present = false;
        emit eveAreWatchlistErrorsPresent(present);
        if (present)
            list->revertToPreAutoSelectCardSource();
    }
    // Group and ID always take a line, while empty info values are dropped: two filled values out
    // of four give four lines.
    QStringList lines{r.cardSourceName, r.idFieldValue};
    for (const QString& v : r.infoFieldValues)
        if (!v.isEmpty())
            lines.append(v);
    lblRecord->setText(lines.join(u'\n'));
}

QString wGlobalSearch::getRecordText() const
{
    return lblRecord->text();
}

// On the record frame this is the "Ok" button and starts over: back to the list, or to the same
// record for a single match.
void wGlobalSearch::NextButtonClicked()
{
    if (m_eventQueue.isBusy())
        return;
    if (m_activeFrame == 0)
        transitionFrame(true);
    else if (m_activeFrame == 1)
        ResetUI();
}

void wGlobalSearch::BackButtonClicked()
{
    if (m_eventQueue.isBusy())
        return;
    transitionFrame(false);
}

// True where Back has no earlier frame to show, which for a single match is the record itself.
bool wGlobalSearch::IsFirstFrameActive()
{
    return m_activeFrame == 0 || (m_activeFrame == 1 && m_singleMatch);
}
