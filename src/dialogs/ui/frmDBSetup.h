#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class clsDocument;
class wDBEditor;

// "Records" in its least form: the design document's records in the database editor, worked on in
// the document's own data session, with the document's data source beside it. A data source that
// cannot serve records shows its problem and the way to change the source.
class frmDBSetup : public QDialog
{
    Q_OBJECT
public:
    explicit frmDBSetup(QWidget* parent = nullptr);

    void initializeEditor(const std::shared_ptr<clsDocument>& document, bool showDocPreview, bool allowDocPrinting,
                          bool allowManageDataSource, bool allowTracking);

    wDBEditor* wDBEditor1 = nullptr;
    QFrame* fraTableMessage = nullptr;
    QLabel* lblMessageTitle = nullptr;
    QLabel* lblMessageText = nullptr;
    QPushButton* cmdMessageAction = nullptr;
    QPushButton* cmdDataSource = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
    QAction* mnuDataSource = nullptr;
    QAction* mnuClose = nullptr;

private:
    void configureDialog();
    void showTableMessage(const QString& title, const QString& text);
    void showDatabaseEditor();
    void mnuDataSource_Click();

    std::shared_ptr<clsDocument> m_document;
    bool m_allowManageDataSource = false;
};
