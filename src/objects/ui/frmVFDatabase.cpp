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

frmVFDatabase::frmVFDatabase(QWidget* parent) : QDialog(parent), m_descriptor(std::make_shared<clsItemDesc>())
{
    setWindowTitle(QStringLiteral("Database Field"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    lblFieldName = new QLabel(QStringLiteral("Captio&n:"), this);
    txtFieldName = new QLineEdit(this);
    txtFieldName->setProperty("Tag", QStringLiteral("DNT"));
    lblFieldName->setBuddy(txtFieldName);
    nameRow->addWidget(lblFieldName);
    nameRow->addWidget(txtFieldName, 1);
    layout->addLayout(nameRow);
    lblSelectField = new QLabel(QStringLiteral("&Select a database field:"), this);
    lstFields = new QListWidget(this);
    lstFields->setProperty("Tag", QStringLiteral("DNT"));
    lstFields->setSortingEnabled(true);
    lstFields->setEnabled(false);
    lblSelectField->setBuddy(lstFields);
    layout->addWidget(lblSelectField);
    layout->addWidget(lstFields, 1);
    auto* buttons = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdInsert->setProperty("Tag", QStringLiteral("DNT"));
    cmdInsert->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    connect(lstFields, &QListWidget::itemClicked, this, &frmVFDatabase::lstFields_Click);
    connect(lstFields, &QListWidget::itemDoubleClicked, this, &frmVFDatabase::cmdInsert_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFDatabase::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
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
    if (!list)
        list = std::make_shared<clsItemDescList>();
    if (!descriptor) {
        descriptor = modVariableField::newVariableFieldDesc(list.get(), 1);
        if (lstFields->currentItem())
            descriptor->setName(list->getUniqueName(lstFields->currentItem()->text(), true));
    } else {
        cmdInsert->setText(modProductCaption::captionUpdateButton());
    }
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
    if (txtFieldName->text().compare(m_descriptor->getName(), Qt::CaseInsensitive) == 0)
        return true;
    if (modVariableField::isNewVFNameValid(txtFieldName->text(), m_list.get()))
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
