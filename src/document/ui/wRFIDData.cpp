/*
 * Wraps a composite text editor with its labels as the entry panel for RFID data. setDocument
 * loads the editor from the data's composite field and ReadValuesFromUi writes it back. The
 * editor's Enter and source-change signals are passed on, while its database errors are also
 * remembered, so that checkForDBError can answer later without asking the editor. The enabled
 * state is the one setting kept in a property bag.
 */
#include "document/ui/wRFIDData.h"

#include "base/clsPropertyBag.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "data/query/modWDOMisc.h"
#include "document/clsDocument.h"
#include "document/clsRFIDData.h"
#include "objects/clsCompositeField.h"
#include "objects/ui/wCompositeText.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// 6144 by 3312 twips at 96 dots per inch.
constexpr int kMinWidth = 6144 * 96 / 1440;
// Multiplying before dividing keeps the precision in whole numbers, and the fraction is dropped:
// 6144 twips give 409 pixels and 3312 give 220.
constexpr int kMinHeight = 3312 * 96 / 1440;
} // namespace

wRFIDData::wRFIDData(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wRFIDData"));
    auto* layout = new QVBoxLayout(this);
    lblEnterData = new QLabel(QStringLiteral("Enter &Data"), this);
    lblEnterData->setObjectName(QStringLiteral("lblEnterData"));
    wCompositeText1 = new wCompositeText(this);
    wCompositeText1->setObjectName(QStringLiteral("wCompositeText1"));
    lblEnterData->setBuddy(wCompositeText1);
    lblNotes = new QLabel(QStringLiteral("Combine plain text and fields to define the data.  Example: <<ID>> <<Date>> "
                                         "or 123. Fields will be replaced with the actual data at print-time."),
                          this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setWordWrap(true);
    // The example holds field names in angle brackets, which rich text could take for tags and
    // leave out.
    lblNotes->setTextFormat(Qt::PlainText);
    lblMaxLength = new QLabel(QStringLiteral("Maximum Characters: 12"), this);
    lblMaxLength->setObjectName(QStringLiteral("lblMaxLength"));
    lblAllowedCharSet = new QLabel(QStringLiteral("Usable characters: Space $ ( ) - /  0 - 9 A - Z "), this);
    lblAllowedCharSet->setObjectName(QStringLiteral("lblAllowedCharSet"));
    for (QWidget* w : {static_cast<QWidget*>(lblEnterData), static_cast<QWidget*>(wCompositeText1),
                       static_cast<QWidget*>(lblNotes), static_cast<QWidget*>(lblMaxLength),
                       static_cast<QWidget*>(lblAllowedCharSet)})
        layout->addWidget(w);
    setMinimumSize(kMinWidth, kMinHeight);
    connect(wCompositeText1, &wCompositeText::eveEnterPressed, this, &wRFIDData::eveEnterPressed);
    // Stores the latest state, so a false from the editor clears an earlier problem.
    connect(wCompositeText1, &wCompositeText::eveDatabaseError, this, [this](bool problem) {
        m_databaseProblem = problem;
        emit databaseError(problem);
    });
    connect(wCompositeText1, &wCompositeText::eveDatabaseSourceChanged, this, &wRFIDData::dbSourceChanged);
}

// Grows the panel back when a layout or caller makes it too small. The resize brings another
// resize event, which finds both sides large enough and stops there.
void wRFIDData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() < kMinWidth || height() < kMinHeight)
        resize(qMax(width(), kMinWidth), qMax(height(), kMinHeight));
}

// The document is replaced even when there is no data to load; the editor then keeps its earlier
// content.
void wRFIDData::setDocument(clsDocument* document, const clsRFIDData* data)
{
    m_document = document;
    if (!data || !data->getCompositeField())
        return;
    // Keeps the editor's signals from going out while it is set up, so loading does not look like
    // a user's edit to the dialog.
    const QSignalBlocker quiet(wCompositeText1);
    // The editor's options are set before the values go in, so the content is loaded under the
    // final settings.
    wCompositeText1->setLocked(false);
    wCompositeText1->setMultiLine(false);
    wCompositeText1->setMaxLength(0);
    wCompositeText1->setIsRTF(false);
    wCompositeText1->setAllowVFTag(true);
    wCompositeText1->setAllowSCTag(false);
    wCompositeText1->setShowInsertSymbol(false);
    wCompositeText1->initializeValues(data->getCompositeField().get(), m_document);
}

// Writes into the composite field the data already holds; without data or a field, nothing
// happens.
void wRFIDData::ReadValuesFromUi(clsRFIDData* data) const
{
    if (data && data->getCompositeField())
        wCompositeText1->readValues(*data->getCompositeField());
}

bool wRFIDData::isDataEmpty() const { return wCompositeText1->isBlank(); }

// Returns true when all is well. Otherwise it shows the message itself, so a caller only has to
// stop and set the focus. Without a document, the message is built with a null session.
bool wRFIDData::checkForDBError()
{
    if (!m_databaseProblem)
        return true;
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    modCLShare::showMessage(modWDOMisc::getImageColumnsProblemMessage(session.get(), 0), modCLShare::vbOKOnly,
                            modProductLabel::getProductLabel(), false);
    return false;
}

// Sets the labels and the editor one by one and leaves this widget itself enabled. The property
// signal goes out on each call, even when the state is the same as before.
void wRFIDData::setEnabledState(bool enabled)
{
    lblEnterData->setEnabled(enabled);
    lblNotes->setEnabled(enabled);
    wCompositeText1->setEnabledState(enabled);
    lblAllowedCharSet->setEnabled(enabled);
    lblMaxLength->setEnabled(enabled);
    m_enabled = enabled;
    emit propertyChanged(QStringLiteral("Enabled"));
}

// Goes through setEnabledState so the child widgets follow the stored value. The default of true
// matches the one in writeProperties, and the two have to stay equal.
void wRFIDData::readProperties(const clsPropertyBag& bag)
{
    setEnabledState(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
}

void wRFIDData::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), m_enabled, true);
}

void wRFIDData::refreshRFIDDataForDatabase() { wCompositeText1->refreshUI(); }
