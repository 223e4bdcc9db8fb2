#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class clsArrayList;
class clsCollLayers;
class clsDrawContext;
class clsIDModules;
class clsVFFillIn;

// The print-time prompt: one row per fill-in field of the side being printed (its name, and a
// box for text or a thumbnail with "..." for a picture). The progress window asks it for every
// label whether a field is due, lets the operator answer the due rows and has the answers
// written into the document's own fields.
class wUserForm : public QWidget
{
    Q_OBJECT
public:
    explicit wUserForm(QWidget* parent = nullptr);

    // Rebuilds the rows from copies of the document's fill-in fields.
    void loadFields(const clsCollLayers* layers, const clsIDModules* idModules, bool includeIDModules);
    // Writes the rows' answers into the document's own fields (the ones loadFields copied).
    void readUserResponse(const clsCollLayers* layers, const clsIDModules* idModules, bool includeIDModules);
    void initializeObjects();
    QList<QWidget*> getControls() const;
    // True when a listed field is due for a new answer on the label of the context.
    bool needsToBePrompted(clsDrawContext& context) const;
    void disableUserForm();
    void enableUserForm();
    void clearUserForm();
    // Enables exactly the rows whose field is due and focuses the first of them.
    void refreshUserForm(clsDrawContext& context);

    int getNumberOfRows() const { return int(m_promptFields.size()); }

    QLabel* lblTitle = nullptr;
    QPushButton* cmdClear = nullptr;
    QScrollArea* picUserDataContainer = nullptr;
    QWidget* picUserData = nullptr;
    QList<QLabel*> lblFieldName;
    QList<QLineEdit*> txtFieldValues;
    QList<QLabel*> imgThumbnail;
    QList<QPushButton*> cmdBrowse;

private slots:
    void cmdClear_Click();

private:
    std::shared_ptr<clsArrayList> collectFillInFields(const clsCollLayers* layers, const clsIDModules* idModules,
                                                      bool includeIDModules) const;
    void layoutPromptRows();
    void ensureRow(int row);
    void showThumbnail(int row);
    void browseForImage(int row);
    void focusFirstEnabledRow();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Copies of the fields, in the order the rows show them.
    QList<std::shared_ptr<clsVFFillIn>> m_promptFields;
    // The picture answer of each picture row (empty for text rows).
    QList<QVariant> m_rowValues;
};
