#pragma once

#include "objects/ui/frmVFFieldDialog.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsDocument;
class clsItemDesc;
class clsItemDescList;

// "Database Field": picks a text column of the document's data session for a database field and
// gives the field its caption. The field's own display formatting is kept as it is.
class frmVFDatabase : public frmVFFieldDialog
{
    Q_OBJECT
public:
    explicit frmVFDatabase(QWidget* parent = nullptr);
    ~frmVFDatabase() override;

    // A missing list or descriptor is made and handed back (a new field named after the first column).
    void initializeVFDatabase(clsDocument* document, std::shared_ptr<clsItemDescList>& list,
                              std::shared_ptr<clsItemDesc>& descriptor);

    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QLabel* lblSelectField = nullptr;
    QListWidget* lstFields = nullptr;

private:
    void populateFieldsList();
    void lstFields_Click();
    bool isInputValid();
    void cmdInsert_Click();

    clsDocument* m_document = nullptr;
};
