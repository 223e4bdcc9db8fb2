/*
 * Builds the editing panel for one track and moves its values between the widgets and the track
 * data: setDocument loads them and ReadValuesFromUi stores them. The position in the encoding list
 * doubles as the standard's number in both directions. m_standard holds the standard in force, and
 * showForStandard derives from it what is visible and editable. m_busy mutes the handlers for the
 * encoding list and the Enter key during a load, so that loading is not taken for a choice by the
 * user.
 */
#include "document/ui/wTrackData.h"

#include "base/clsPropertyBag.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "controls/ui/wSpinText.h"
#include "data/query/modWDOMisc.h"
#include "document/clsDocument.h"
#include "document/clsTrackData.h"
#include "objects/clsCompositeField.h"
#include "objects/ui/wCompositeText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
// 6270 by 5505 twips at 96 dots per inch.
constexpr int kMinWidth = 6270 * 96 / 1440;
// Both divisions come out whole: 601920 / 1440 gives a width of 418 pixels and 528480 / 1440 a
// height of 367.
constexpr int kMinHeight = 5505 * 96 / 1440;

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

wTrackData::wTrackData(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wTrackData"));
    m_busy = true;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    lblEncodingStandards = label(QStringLiteral("E&ncoding:"), "lblEncodingStandards", this);
    cboEncodingStandard = new QComboBox(this);
    cboEncodingStandard->setObjectName(QStringLiteral("cboEncodingStandard"));
    // The order matters: the index of an entry is stored as the encoding standard, so ISO has to
    // stay at 0 and Custom at 1.
    cboEncodingStandard->addItems({QStringLiteral("ISO"), QStringLiteral("Custom")});
    lblEncodingStandards->setBuddy(cboEncodingStandard);
    lblBitsPerInch = label(QStringLiteral("&Bits Per Inch:"), "lblBitsPerInch", this);
    wBitsPerInch = new wSpinText(this);
    wBitsPerInch->setObjectName(QStringLiteral("wBitsPerInch"));
    wBitsPerInch->initializeValues(0, 210, 1, true);
    lblBitsPerInch->setBuddy(wBitsPerInch);
    top->addWidget(lblEncodingStandards, 0, 0);
    top->addWidget(cboEncodingStandard, 0, 1);
    top->addWidget(lblBitsPerInch, 1, 0);
    top->addWidget(wBitsPerInch, 1, 1);
    layout->addLayout(top);

    fraTrackData = new QGroupBox(this);
    fraTrackData->setObjectName(QStringLiteral("fraTrackData"));
    auto* data = new QVBoxLayout(fraTrackData);
    lblEnterData = label(QStringLiteral("Enter &Data To Encode"), "lblEnterData", fraTrackData);
    wCompositeText1 = new wCompositeText(fraTrackData);
    wCompositeText1->setObjectName(QStringLiteral("wCompositeText1"));
    lblEnterData->setBuddy(wCompositeText1);
    lblNotes = label(QStringLiteral("Combine plain text and fields to define the data.  Example: <<ID>> <<Date>> or "
                                    "123. Fields will be replaced with the actual data at print-time."),
                     "lblNotes", fraTrackData);
    lblNotes->setWordWrap(true);
    // Without the plain format Qt may take the angle brackets of the example fields for markup and
    // swallow them.
    lblNotes->setTextFormat(Qt::PlainText);
    lblAllowedCharSet = label(QString(), "lblAllowedCharSet", fraTrackData);
    lblMaxLength = label(QString(), "lblMaxLength", fraTrackData);
    lblSeparatorChar = label(QString(), "lblSeparatorChar", fraTrackData);
    for (QWidget* w : {static_cast<QWidget*>(lblEnterData), static_cast<QWidget*>(wCompositeText1),
                       static_cast<QWidget*>(lblNotes), static_cast<QWidget*>(lblAllowedCharSet),
                       static_cast<QWidget*>(lblMaxLength), static_cast<QWidget*>(lblSeparatorChar)})
        data->addWidget(w);
    layout->addWidget(fraTrackData, 1);
    setMinimumSize(kMinWidth, kMinHeight);

    connect(cboEncodingStandard, &QComboBox::currentIndexChanged, this, &wTrackData::standardPicked);
    connect(wCompositeText1, &wCompositeText::eveEnterPressed, this, [this] {
        if (!m_busy)
            emit eveEnterPressed();
    });
    // Not held back by m_busy, so a problem met while loading is remembered too. checkForDBError
    // reads the flag later.
    connect(wCompositeText1, &wCompositeText::eveDatabaseError, this, [this](bool problem) {
        m_databaseProblem = problem;
        emit databaseError(problem);
    });
    connect(wCompositeText1, &wCompositeText::eveDatabaseSourceChanged, this, &wTrackData::dbSourceChanged);
    m_busy = false;
}

// Defined here because the owned clsDocument is only forward-declared in the header, and
// unique_ptr needs the full type to delete it.
wTrackData::~wTrackData() = default;

void wTrackData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The inner resize raises this event again, but then both sides reach the minimum and the
    // recursion ends.
    if (width() < kMinWidth || height() < kMinHeight)
        resize(qMax(width(), kMinWidth), qMax(height(), kMinHeight));
}

void wTrackData::setDocument(clsDocument* document, const clsTrackData* data)
{
    // The substitute document is created once, on the first call without a document, and reused by
    // later ones. The panel owns it; a document passed in stays the caller's and must outlive its
    // use here.
    if (!document && !m_ownDocument)
        m_ownDocument = std::make_unique<clsDocument>();
    m_document = document ? document : m_ownDocument.get();
    // The document is already replaced at this point, while the widgets keep their former
    // contents.
    if (!data || !data->getCompositeField())
        return;
    // Setting the list's index below raises standardPicked, which would clear the text just loaded
    // and announce a change of standard.
    m_busy = true;
    wCompositeText1->setLocked(false);
    wCompositeText1->setMultiLine(false);
    wCompositeText1->setScrollBars(2);
    wCompositeText1->setMaxLength(0);
    wCompositeText1->setIsRTF(false);
    wCompositeText1->setAllowVFTag(true);
    wCompositeText1->setAllowSCTag(false);
    wCompositeText1->setShowInsertSymbol(false);
    wCompositeText1->initializeValues(data->getCompositeField().get(), m_document);
    const int standard = data->getEncodingStandard() == clsTrackData::esCustom ? 1 : 0;
    cboEncodingStandard->setCurrentIndex(standard);
    m_standard = standard;
    // The density of a Custom track is hidden but still loaded, because ReadValuesFromUi writes
    // the box's value back. An ISO track ignores its stored density and takes the ISO value.
    wBitsPerInch->setCurrentValue(standard == clsTrackData::esCustom ? data->getBitsPerInch() : m_isoBitsPerInch);
    showForStandard();
    m_busy = false;
}

void wTrackData::showForStandard()
{
    const bool iso = m_standard == clsTrackData::esISO;
    wBitsPerInch->setVisible(iso);
    lblBitsPerInch->setVisible(iso);
    lblAllowedCharSet->setVisible(iso);
    lblMaxLength->setVisible(iso);
    lblSeparatorChar->setVisible(iso);
    // The density is visible only under ISO and enabled only under Custom, so where it can be seen
    // it cannot be edited.
    wBitsPerInch->setEnabled(m_enabled && !iso);
}

void wTrackData::standardPicked(int index)
{
    // Picking the standard already in force must stop here, or it would wipe the text. A negative
    // index means that the list has no selection.
    if (m_busy || index < 0 || index == m_standard)
        return;
    m_standard = index;
    // Both directions start from the ISO density, so a track switched to Custom carries that value
    // until another is loaded.
    wBitsPerInch->setCurrentValue(m_isoBitsPerInch);
    // Changing the standard discards the data entered so far.
    wCompositeText1->clearText();
    showForStandard();
    emit encodingStdChanged(index);
}

void wTrackData::setUsableChars(const QString& characters)
{
    wCompositeText1->setInputCharset(0);
    wCompositeText1->setCustomCharset(characters);
}

void wTrackData::setUsableCharCaption(const QString& caption) { lblAllowedCharSet->setText(caption); }
void wTrackData::setMaxLengthCaption(const QString& caption) { lblMaxLength->setText(caption); }
void wTrackData::setSeparatorCharCaption(const QString& caption) { lblSeparatorChar->setText(caption); }

void wTrackData::ReadValuesFromUi(clsTrackData* data) const
{
    if (!data || !data->getCompositeField())
        return;
    wCompositeText1->readValues(*data->getCompositeField());
    data->setBitsPerInch(wBitsPerInch->getCurrentValue());
    // Without a selection the index is -1, which is stored as 0, the ISO standard.
    data->setEncodingStandard(qMax(0, cboEncodingStandard->currentIndex()));
}

bool wTrackData::isDataEmpty() const { return wCompositeText1->isBlank(); }

bool wTrackData::checkForDBError()
{
    if (!m_databaseProblem)
        return true;
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    modCLShare::showMessage(modWDOMisc::getImageColumnsProblemMessage(session.get(), 0), modCLShare::vbOKOnly,
                            modProductLabel::getProductLabel(), false);
    return false;
}

void wTrackData::setEnabledState(bool enabled)
{
    m_enabled = enabled;
    lblEnterData->setEnabled(enabled);
    lblNotes->setEnabled(enabled);
    wCompositeText1->setEnabledState(enabled);
    cboEncodingStandard->setEnabled(enabled);
    // Same rule as in showForStandard: enabling the panel must not unlock the density under ISO.
    wBitsPerInch->setEnabled(enabled && m_standard == clsTrackData::esCustom);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wTrackData::readProperties(const clsPropertyBag& bag)
{
    // Goes through setEnabledState so that the widgets follow the flag; loading therefore also
    // emits propertyChanged.
    setEnabledState(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
}

void wTrackData::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), m_enabled, true);
}

void wTrackData::refreshTrackDataForDatabase() { wCompositeText1->refreshUI(); }
