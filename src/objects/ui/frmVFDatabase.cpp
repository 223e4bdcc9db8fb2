#include "objects/ui/frmVFDatabase.h"

#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "objects/clsVFDatabase.h"
#include "objects/modVariableField.h"
#include "text/modProductCaptionDesigner.h"
#include "text/ui/modL10Form.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmVFDatabase::frmVFDatabase(QWidget* parent) : frmVFFieldDialog(parent)
{
    setWindowTitle(QStringLiteral("Database Field"));
    auto* layout = new QVBoxLayout(this);
    txtFieldName = addCaptionRow(this, layout, lblFieldName);
    lblSelectField = new QLabel(QStringLiteral("&Select a database field:"), this);
    lstFields = new QListWidget(this);
    lstFields->setProperty("Tag", QStringLiteral("DNT"));
    lstFields->setSortingEnabled(true);
    lstFields->setEnabled(false);
    lblSelectField->setBuddy(lstFields);
    layout->addWidget(lblSelectField);
    layout->addWidget(lstFields, 1);
    addButtonRow(layout);
    cmdInsert->setProperty("Tag", QStringLiteral("DNT"));
    connect(lstFields, &QListWidget::itemClicked, this, &frmVFDatabase::lstFields_Click);
    connect(lstFields, &QListWidget::itemDoubleClicked, this, &frmVFDatabase::cmdInsert_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFDatabase::cmdInsert_Click);
    modL10::localizeForm(this);
}

frmVFDatabase::~frmVFDatabase() = default;

void frmVFDatabase::populateFieldsList()
{
    lstFields->clear();
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    if (!session || !session->isLinked())
        return;
    const auto columns = session->getWDOXColumnList();
    const auto text = columns ? columns->getTextColumnList() : nullptr;
    if (!text)
        return;
    for (const QString& name : text->getColumnNames())
        lstFields->addItem(name);
    if (lstFields->count() > 0) {
        lstFields->setCurrentRow(0);
        lstFields->setEnabled(true);
    }
}

void frmVFDatabase::initializeVFDatabase(clsDocument* document, std::shared_ptr<clsItemDescList>& list,
                                         std::shared_ptr<clsItemDesc>& descriptor)
{
    if (!document)
        return;
    m_document = document;
    populateFieldsList();
    if (prepareDescriptor(list, descriptor, 1) && lstFields->currentItem())
        descriptor->setName(list->getUniqueName(lstFields->currentItem()->text(), true));
    m_list = list;
    m_descriptor->assignObject(descriptor.get());
    txtFieldName->setText(m_descriptor->getName());
    if (const auto field = std::dynamic_pointer_cast<clsVFDatabase>(m_descriptor->getItem())) {
        const auto found = lstFields->findItems(field->getFieldName(), Qt::MatchFixedString);
        if (!found.isEmpty())
            lstFields->setCurrentItem(found.first());
    }
}

void frmVFDatabase::lstFields_Click()
{
    const QListWidgetItem* item = lstFields->currentItem();
    if (!item || !m_list)
        return;
    const auto field = std::dynamic_pointer_cast<clsVFDatabase>(m_descriptor->getItem());
    if (field && field->getFieldName().compare(item->text(), Qt::CaseInsensitive) == 0) {
        txtFieldName->setText(m_descriptor->getName());
        return;
    }
    txtFieldName->setText(m_list->getUniqueName(item->text(), true));
}

bool frmVFDatabase::isInputValid()
{
    if (isNameAccepted(txtFieldName->text()))
        return true;
    txtFieldName->selectAll();
    txtFieldName->setFocus();
    return false;
}

void frmVFDatabase::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    auto field = std::dynamic_pointer_cast<clsVFDatabase>(m_descriptor->getItem());
    clsVFDatabase fresh;
    clsVFDatabase& target = field ? *field : fresh;
    target.setFieldName(lstFields->currentItem() ? lstFields->currentItem()->text() : QString());
    m_descriptor->setName(txtFieldName->text().trimmed());
    m_descriptor->setItem(&target);
    m_exitStatus = true;
    accept();
}
