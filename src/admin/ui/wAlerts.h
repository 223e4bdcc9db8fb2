#pragma once

#include "util/clsItemDescList.h"

#include <QWidget>

#include <memory>

class QTableWidget;
class clsAlert;
class clsWDOSession;

// The alert list of one action in an editable grid: a row per alert (title, message, a summary of
// its rule) and an add row after them, each row with a remove marker. The control edits its own
// copy of the list; a title typed into the add row makes a new alert.
class wAlerts : public QWidget
{
    Q_OBJECT
public:
    enum Column : int { colTitle = 1, colMessage = 2, colRule = 3, colRemove = 4 };

    explicit wAlerts(QWidget* parent = nullptr);
    ~wAlerts() override;

    // The session's command is what the rules' record filters are built on.
    void initializeControl(const clsItemDescList* alerts, std::shared_ptr<clsWDOSession> session);
    QList<QWidget*> getControls() const;
    // A copy of the working list without entries whose title or message is empty; the list's own
    // rule leaves out a title that repeats an earlier one (ignoring case). None on a failure.
    std::unique_ptr<clsItemDescList> getAlerts() const;
    // False, after "Message is Incomplete", when an alert has a blank title or message.
    bool isInputValid() const;

    // The grid's questions and reports; rows are list positions from 1, the add row follows them.
    int getRowCount() const { return m_alerts.getNumberOfItemDescs(); }
    QString getCellText(int row, int column) const;
    bool mayEditCell(int row, int column);
    void cellChanged(int row, int column, const QString& text);
    void cellActivated(int row, int column);
    void removeRow(int row);

    QTableWidget* wFlexGrid1 = nullptr;

signals:
    void EditFocusChanged(bool inFocus);
    void GridFocused();
    void TabNext();
    void TabPrevious();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<clsAlert> alertAt(int row) const;
    void WriteValuesToUi();
    void onItemChanged(int row, int column);
    void onCellClicked(int row, int column);

    clsItemDescList m_alerts;
    std::shared_ptr<clsWDOSession> m_session;
    bool m_filling = false;
};
