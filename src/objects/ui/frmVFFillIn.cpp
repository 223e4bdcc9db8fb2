/*
 * Lets the user edit a fill-in field: its caption, how many units pass before new data is sought,
 * and which unit is counted. The control works on a shared field object. setVFFillIn shows that
 * object's values, and nothing typed reaches it until getVFFillIn writes the controls back. The
 * dialog wraps the control and keeps a descriptor of its own: initializeVFFillIn must run first to
 * fill the list and descriptor, and Insert then checks the name before it stores name and field. A
 * page that hosts the control without the dialog can check the caption with proceedWithData
 * instead.
 */
#include "objects/ui/frmVFFillIn.h"

#include "base/clsPropertyBag.h"
#include "objects/clsVFFillIn.h"
#include "objects/modVariableField.h"
#include "text/modMessages.h"
#include "text/modProductCaptionDesigner.h"
#include "util/clsArrayList.h"
#include "text/ui/modL10Form.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

// A default field is made up front, so getVFFillIn has something to return even when no caller
// ever supplies a field.
wVFFillIn::wVFFillIn(QWidget* parent) : QWidget(parent), m_field(std::make_shared<clsVFFillIn>())
{
    auto* layout = new QGridLayout(this);
    lblDataTitle = new QLabel(QStringLiteral("Captio&n:"), this);
    lblImageTitle = new QLabel(QStringLiteral("Captio&n:"), this);
    txtFieldName = new QLineEdit(this);
    txtFieldName->setProperty("Tag", QStringLiteral("DNT"));
    // Commas and equals signs would break the stored answers' "name=value" lists.
    txtFieldName->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,=]*")), txtFieldName));
    lblDataTitle->setBuddy(txtFieldName);
    lblImageTitle->setBuddy(txtFieldName);
    lblSeekData = new QLabel(QStringLiteral("Seek new data e&very"), this);
    lblSeekImage = new QLabel(QStringLiteral("Seek new image e&very"), this);
    wSpinText_AskEvery = new QSpinBox(this);
    // The spin box clamps to this range, so a stored 0 shows as 1 and is written back as 1 by the
    // next getVFFillIn.
    wSpinText_AskEvery->setRange(1, 100000);
    wSpinText_AskEvery->setWrapping(false);
    lblSeekData->setBuddy(wSpinText_AskEvery);
    lblSeekImage->setBuddy(wSpinText_AskEvery);
    cboSerializeOn = new QComboBox(this);
    // The position in this list is the value stored by setSerializeOn: 0 for records, 1 for
    // labels, 2 for copies. Reordering the items would change the meaning of stored fields.
    cboSerializeOn->addItems({QStringLiteral("records"), QStringLiteral("labels"), QStringLiteral("copies of record")});
    // The data and image labels share a grid cell in both rows; setDataFormat keeps just one of
    // each pair visible.
    layout->addWidget(lblDataTitle, 0, 0);
    layout->addWidget(lblImageTitle, 0, 0);
    layout->addWidget(txtFieldName, 0, 1, 1, 2);
    layout->addWidget(lblSeekData, 1, 0);
    layout->addWidget(lblSeekImage, 1, 0);
    layout->addWidget(wSpinText_AskEvery, 1, 1);
    layout->addWidget(cboSerializeOn, 1, 2);
    setDataFormat(dfData);
    setVFFillIn(m_field);
}

wVFFillIn::~wVFFillIn() = default;

void wVFFillIn::setEnabledState(bool enabled)
{
    // The two boxes get the flag as well as the whole control, because a child disabled explicitly
    // stays disabled when only its parent is enabled again.
    setEnabled(enabled);
    txtFieldName->setEnabled(enabled);
    wSpinText_AskEvery->setEnabled(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wVFFillIn::setDataFormat(int format)
{
    m_dataFormat = format;
    const bool data = format == dfData;
    lblDataTitle->setVisible(data);
    lblSeekData->setVisible(data);
    lblImageTitle->setVisible(!data);
    lblSeekImage->setVisible(!data);
    emit propertyChanged(QStringLiteral("wkvDataFormat"));
}

void wVFFillIn::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    txtFieldName->setEnabled(enabled);
    wSpinText_AskEvery->setEnabled(enabled);
    // Going through setDataFormat switches the labels too, and so emits propertyChanged for the
    // format, while the enabled state above is loaded without a signal.
    setDataFormat(bag.readProperty(QStringLiteral("wkvDataFormat"), int(dfData)).toInt());
}

void wVFFillIn::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), !testAttribute(Qt::WA_Disabled), true);
    bag.writeProperty(QStringLiteral("wkvDataFormat"), m_dataFormat, int(dfData));
}

void wVFFillIn::setVFFillIn(const std::shared_ptr<clsVFFillIn>& field)
{
    if (!field)
        return;
    // The pointer is shared, not copied, so later calls of getVFFillIn write into the caller's
    // object.
    m_field = field;
    txtFieldName->setText(field->getFieldName());
    wSpinText_AskEvery->setValue(field->getFillEvery());
    // An index outside the list would clear the selection, so the box keeps its present choice;
    // the next getVFFillIn then stores that choice in place of the unknown value.
    if (field->getSerializeOn() >= 0 && field->getSerializeOn() < cboSerializeOn->count())
        cboSerializeOn->setCurrentIndex(field->getSerializeOn());
}

// Each call writes to the shared field, so a call made merely to check the name updates it as
// well.
std::shared_ptr<clsVFFillIn> wVFFillIn::getVFFillIn()
{
    if (m_field) {
        m_field->setFieldName(txtFieldName->text());
        m_field->setFillEvery(wSpinText_AskEvery->value());
        m_field->setSerializeOn(cboSerializeOn->currentIndex());
    }
    return m_field;
}

QList<QWidget*> wVFFillIn::getControls() const
{
    return {lblDataTitle, lblImageTitle, txtFieldName, lblSeekData, lblSeekImage, wSpinText_AskEvery, cboSerializeOn};
}

// A blank caption is settled by the user's answer alone and skips the duplicate search. Otherwise
// the caption is trimmed in the box itself, so that the name checked is the one getVFFillIn later
// stores.
bool wVFFillIn::proceedWithData(const clsArrayList* fields, bool editMode, const QString& nameBeforeEditing)
{
    bool proceed = false;
    if (txtFieldName->text().trimmed().isEmpty()) {
        proceed = modMessages::askContinueWithIncompleteData(QStringLiteral("* Please specify a unique field name!\r\n"));
    } else {
        txtFieldName->setText(txtFieldName->text().trimmed());
        const QString name = txtFieldName->text();
        bool duplicate = false;
        // In edit mode the field may itself be in the list, so its earlier name is let through
        // without a search: "Color" retyped as "color" is no duplicate. With no list there is
        // nothing to compare with and the name passes.
        if (!(editMode && name.compare(nameBeforeEditing, Qt::CaseInsensitive) == 0) && fields) {
            // The list counts from 1, and the loop stops at the first match. An entry that yields
            // no fill-in field is passed over.
            for (int i = 1; i <= fields->getNumberOfItems() && !duplicate; ++i) {
                const auto other = fields->getItemAs<clsVFFillIn>(i);
                duplicate = other && other->getFieldName().compare(name, Qt::CaseInsensitive) == 0;
            }
        }
        if (duplicate)
            modMessages::showMsgEnterUniqueFieldName(name);
        proceed = !duplicate;
    }
    if (!proceed)
        txtFieldName->setFocus();
    return proceed;
}

void wVFFillIn::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The zero timer puts this off until the event loop runs again, after the show event is done.
    // Naming the box as context drops the call if the box is destroyed first.
    QTimer::singleShot(0, txtFieldName, [box = txtFieldName] {
        box->setFocus();
        box->selectAll();
    });
}

frmVFFillIn::frmVFFillIn(QWidget* parent) : frmVFFieldDialog(parent)
{
    setWindowTitle(QStringLiteral("Data Entered at Print-Time"));
    auto* layout = new QVBoxLayout(this);
    lblNotes = new QLabel(QStringLiteral("Specify a caption for the data field and how often the user is prompted for a new "
                                         "piece of data while printing."),
                          this);
    lblNotes->setWordWrap(true);
    layout->addWidget(lblNotes);
    wVFFillIn1 = new wVFFillIn(this);
    layout->addWidget(wVFFillIn1);
    addButtonRow(layout);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFFillIn::cmdInsert_Click);
    // Runs last, when the controls whose captions it handles have been made.
    modL10::localizeForm(this);
}

frmVFFillIn::~frmVFFillIn() = default;

void frmVFFillIn::initializeVFFillIn(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    // This may create both the list and the descriptor, so it has to come before the lines that
    // use them. The type given here must produce a clsVFFillIn, or the cast below fails and the
    // control keeps its own default field.
    prepareDescriptor(list, descriptor, 5);
    m_list = list;
    m_descriptor->assignObject(descriptor.get());
    // The descriptor's name wins over the field's own.
    if (const auto field = std::dynamic_pointer_cast<clsVFFillIn>(m_descriptor->getItem())) {
        field->setFieldName(m_descriptor->getName());
        wVFFillIn1->setVFFillIn(field);
    }
}

bool frmVFFillIn::isInputValid()
{
    // Reading the name through getVFFillIn writes all the controls into the field, even if the
    // name is then refused.
    const QString name = wVFFillIn1->getVFFillIn()->getFieldName();
    if (isNameAccepted(name))
        return true;
    wVFFillIn1->txtFieldName->setFocus();
    return false;
}

void frmVFFillIn::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    const auto field = wVFFillIn1->getVFFillIn();
    // Descriptor and field get the same name, matching initializeVFFillIn, which lets the
    // descriptor's name override the field's.
    m_descriptor->setName(field->getFieldName());
    m_descriptor->setItem(field.get());
    // Set before accept closes the dialog, so a caller that reads GetExitStatus afterwards sees
    // true. A refused name returns earlier and leaves the dialog open.
    m_exitStatus = true;
    accept();
}
