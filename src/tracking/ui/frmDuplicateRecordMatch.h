#pragma once

#include <QDialog>
#include <QList>
#include <QVariantMap>

#include <functional>

class QTableWidget;

// The duplicate-record dialog: the stored records that match a new visitor, one per line, and
// the three answers: add a new record, use the record picked, or merge the new values into it.
class frmDuplicateRecordMatch : public QDialog
{
    Q_OBJECT
public:
    enum Choice : int { dcNone = 0, dcAddNew = 1, dcUseExisting = 2, dcMerge = 3 };

    explicit frmDuplicateRecordMatch(QWidget* parent = nullptr);
    void InitializeDialog(const QList<QVariantMap>& matches);
    Choice getChoice() const { return m_choice; }
    // The match picked (0-based), -1 when none.
    int getSelectedMatch() const;

    // Asks the operator; tests install a scripted answer.
    using Answerer = std::function<Choice(const QList<QVariantMap>& matches, int& selected)>;
    static void setAnswerer(Answerer answerer);
    static Choice ask(const QList<QVariantMap>& matches, int& selected, QWidget* parent);

    QTableWidget* grdMatches = nullptr;

private:
    Choice m_choice = dcNone;
};
