#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class clsWDOFilter;
class clsWDOSession;

// The filter step before a record list, in its least form: view all records, a subset given by
// one column compared with a typed value, or (when offered) no records. Stored filters and the
// full criteria editor are not here yet.
class wFilterWizard : public QWidget
{
    Q_OBJECT
public:
    enum Page : int { pgChoice = 0, pgFilter = 1 };
    enum Choice : int { chAll = 0, chSubset = 1, chNone = 2 };

    explicit wFilterWizard(QWidget* parent = nullptr);

    void initializeControl(int& cardSourceID, clsWDOSession* session, bool offerViewNoRecords = false);
    void ResetUI();
    void NextButtonClicked();
    void BackButtonClicked();
    bool getIsFirstFrame() const { return m_page == pgChoice; }
    bool getIsLastFrame() const;
    int getChoice() const;
    // The chosen subset; none for all records, no records, or an empty value (which never widens
    // to all records: the caller then shows none).
    std::shared_ptr<clsWDOFilter> getFilter() const;
    int getPage() const { return m_page; }
    // Replaces the session's filter with the choice made here and fetches the records (binary
    // columns left out): all records, the subset, or none; an empty subset value selects none.
    bool applyToSession(clsWDOSession& session) const;

    QRadioButton* optViewAll = nullptr;
    QRadioButton* optViewSubset = nullptr;
    QRadioButton* optViewNone = nullptr;
    QComboBox* cboColumn = nullptr;
    QComboBox* cboCompare = nullptr;
    QLineEdit* txtValue = nullptr;

signals:
    void eveExitWizard();
    void eveSetNextButton(bool visible, bool enabled, const QString& caption);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveSetTitleAndDescForFrame(int page);
    void eveShowDBEditor();

private:
    void showPage(int page);
    void updateButtons();

    QList<QWidget*> m_pages;
    int m_page = pgChoice;
};
