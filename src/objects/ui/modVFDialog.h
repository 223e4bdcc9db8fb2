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

// What the variable-field dialogs have alike: the caption row, the Insert/Cancel/Help row, the
// descriptor they edit and the check of the name given.
namespace modVFDialog {

// "Captio&n:" and its box (whose text is not translated) as one row of the layout.
inline QLineEdit* addCaptionRow(QWidget* parent, QBoxLayout* layout, QLabel*& label)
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

// Insert (the default button), Cancel and Help at the right of one row; Cancel closes the dialog
// with the exit status false.
inline void addButtonRow(QDialog* dialog, QBoxLayout* layout, QPushButton*& insert, QPushButton*& cancel,
                         QPushButton*& help, bool& exitStatus)
{
    auto* buttons = new QHBoxLayout;
    insert = new QPushButton(QStringLiteral("Insert"), dialog);
    insert->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    help = new QPushButton(QStringLiteral("Help"), dialog);
    buttons->addStretch();
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, &exitStatus] {
        exitStatus = false;
        dialog->reject();
    });
}

// Makes the list when there is none, and a new descriptor of the field type when none is given
// (true); an existing descriptor is updated, so Insert reads as the update button (false).
inline bool prepareDescriptor(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor,
                              int fieldType, QPushButton* insert)
{
    if (!list)
        list = std::make_shared<clsItemDescList>();
    if (!descriptor) {
        descriptor = modVariableField::newVariableFieldDesc(list.get(), fieldType);
        return true;
    }
    insert->setText(modProductCaption::captionUpdateButton());
    return false;
}

// Whether the field may take the name: its own (in any case) or a valid new one in the list.
inline bool isNameAccepted(const QString& name, const clsItemDesc& descriptor, const clsItemDescList* list)
{
    return name.compare(descriptor.getName(), Qt::CaseInsensitive) == 0 || modVariableField::isNewVFNameValid(name, list);
}

} // namespace modVFDialog
