#pragma once

#include "objects/modVariableField.h"
#include "text/modProductCaptionDesigner.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// What the variable-field dialogs have alike: the descriptor they edit in the list of fields, the
// caption row, the Insert/Cancel/Help row and the check of the name given.
class frmVFFieldDialog : public QDialog
{
public:
    std::shared_ptr<clsItemDesc> getVFDesc() const { return m_descriptor; }
    bool GetExitStatus() const { return m_exitStatus; }

    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    explicit frmVFFieldDialog(QWidget* parent) : QDialog(parent), m_descriptor(std::make_shared<clsItemDesc>()) {}

    // "Captio&n:" and its box (whose text is not translated) as one row of the layout.
    static QLineEdit* addCaptionRow(QWidget* parent, QBoxLayout* layout, QLabel*& label)
    {
        auto* row = new QHBoxLayout;
        label = new QLabel(QStringLiteral("Captio&n:"), parent);
        auto* box = new QLineEdit(parent);
        box->setProperty("Tag", QStringLiteral("DNT"));
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box, 1);
        layout->addLayout(row);
        return box;
    }

    // Insert (the default button), Cancel and Help at the right of one row; Cancel closes the
    // dialog with the exit status false.
    void addButtonRow(QBoxLayout* layout)
    {
        auto* buttons = new QHBoxLayout;
        cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
        cmdInsert->setDefault(true);
        cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
        cmdHelp = new QPushButton(QStringLiteral("Help"), this);
        buttons->addStretch();
        buttons->addWidget(cmdInsert);
        buttons->addWidget(cmdCancel);
        buttons->addWidget(cmdHelp);
        layout->addLayout(buttons);
        connect(cmdCancel, &QPushButton::clicked, this, [this] {
            m_exitStatus = false;
            reject();
        });
    }

    // Makes the list when there is none, and a new descriptor of the field type when none is
    // given (true); an existing descriptor is updated, so Insert reads as the update button (false).
    bool prepareDescriptor(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor, int fieldType)
    {
        if (!list)
            list = std::make_shared<clsItemDescList>();
        if (!descriptor) {
            descriptor = modVariableField::newVariableFieldDesc(list.get(), fieldType);
            return true;
        }
        cmdInsert->setText(modProductCaption::captionUpdateButton());
        return false;
    }

    // Whether the field may take the name: its own (in any case) or a valid new one in the list.
    bool isNameAccepted(const QString& name) const
    {
        return name.compare(m_descriptor->getName(), Qt::CaseInsensitive) == 0
               || modVariableField::isNewVFNameValid(name, m_list.get());
    }

    std::shared_ptr<clsItemDescList> m_list;
    std::shared_ptr<clsItemDesc> m_descriptor;
    bool m_exitStatus = false;
};
