/*
 * Edits the chip encoding settings of a card: whether to encode, by which method, and the data or
 * program that method needs. initializeControl loads the given settings into the control's own
 * m_data and from there into the widgets. Most edits stay in the widgets until getChipData writes
 * them back, but the encoder configuration goes into m_data as soon as its dialog is confirmed.
 * isInputValid checks the widgets, not m_data, so it can be called before getChipData. While
 * m_busy is set, the change handlers do nothing, which keeps loading from looking like a user
 * edit.
 */
#include "devices/ui/wChipData.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/session/clsWDOSession.h"
#include "devices/modQuendelEncoder.h"
#include "document/clsChipData.h"
#include "document/clsDocument.h"
#include "objects/clsCompositeField.h"
#include "objects/ui/wCompositeText.h"
#include "text/modMessages.h"
#include "util/clsMousePointer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

wChipData::wChipData(QWidget* parent)
    : QWidget(parent)
    , m_data(std::make_shared<clsChipData>())
{
    setObjectName(QStringLiteral("wChipData"));
    auto* layout = new QVBoxLayout(this);
    // The bare caption is kept so that initializeControl() can build the full text afresh each
    // time. Called with "Chip" and later with "Strip", the box reads "&Enable Chip" and then
    // "&Enable Strip", not both names in a row.
    m_checkCaption = QStringLiteral("&Enable");
    chkEncodeChip = new QCheckBox(m_checkCaption, this);
    chkEncodeChip->setObjectName(QStringLiteral("chkEncodeChip"));
    lblEncodingMethod = new QLabel(QStringLiteral("Select Encoding &Method"), this);
    lblEncodingMethod->setObjectName(QStringLiteral("lblEncodingMethod"));
    cboEncodingMethod = new QComboBox(this);
    cboEncodingMethod->setObjectName(QStringLiteral("cboEncodingMethod"));
    // The position in this list is stored as the encoding method and compared with the clsChipData
    // constants, so the entries must stay in the order of those constants.
    cboEncodingMethod->addItems(
        {QStringLiteral("Quendel Encoder"), QStringLiteral("Passthrough"), QStringLiteral("External Application")});
    lblEncodingMethod->setBuddy(cboEncodingMethod);
    layout->addWidget(chkEncodeChip);
    layout->addWidget(lblEncodingMethod);
    layout->addWidget(cboEncodingMethod);

    fraChipType = new QGroupBox(this);
    fraChipType->setObjectName(QStringLiteral("fraChipType"));
    cboChipType = new QComboBox(fraChipType);
    cboChipType->setObjectName(QStringLiteral("cboChipType"));
    // Here too the position is the stored value: Contact is chip type 0 and Contactless is 1.
    cboChipType->addItems({QStringLiteral("Contact"), QStringLiteral("Contactless")});
    (new QVBoxLayout(fraChipType))->addWidget(cboChipType);
    layout->addWidget(fraChipType);

    fraExternalEncoder = new QGroupBox(this);
    fraExternalEncoder->setObjectName(QStringLiteral("fraExternalEncoder"));
    auto* external = new QHBoxLayout(fraExternalEncoder);
    txtEncoder = new QLineEdit(fraExternalEncoder);
    txtEncoder->setObjectName(QStringLiteral("txtEncoder"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse"), fraExternalEncoder);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    external->addWidget(txtEncoder, 1);
    external->addWidget(cmdBrowse);
    layout->addWidget(fraExternalEncoder);

    fraQuendelEncoder = new QGroupBox(this);
    fraQuendelEncoder->setObjectName(QStringLiteral("fraQuendelEncoder"));
    cmdConfigureQuendelEncoder = new QPushButton(QStringLiteral("C&onfigure"), fraQuendelEncoder);
    cmdConfigureQuendelEncoder->setObjectName(QStringLiteral("cmdConfigureQuendelEncoder"));
    (new QHBoxLayout(fraQuendelEncoder))->addWidget(cmdConfigureQuendelEncoder);
    layout->addWidget(fraQuendelEncoder);

    fraData = new QGroupBox(this);
    fraData->setObjectName(QStringLiteral("fraData"));
    auto* data = new QVBoxLayout(fraData);
    lblEnterData = new QLabel(QStringLiteral("Enter &Data to Encode"), fraData);
    lblEnterData->setObjectName(QStringLiteral("lblEnterData"));
    wCompositeText_ChipData = new wCompositeText(fraData);
    wCompositeText_ChipData->setObjectName(QStringLiteral("wCompositeText_ChipData"));
    lblEnterData->setBuddy(wCompositeText_ChipData);
    lblNotes = new QLabel(QStringLiteral("Combine plain text and fields to define the data.  Example: <<ID>> <<Date>> "
                                         "or 123. Fields will be replaced with the actual data at print-time."),
                          fraData);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setWordWrap(true);
    // Plain text keeps the label from reading the <<ID>> and <<Date>> examples as markup.
    lblNotes->setTextFormat(Qt::PlainText);
    data->addWidget(lblEnterData);
    data->addWidget(wCompositeText_ChipData);
    data->addWidget(lblNotes);
    layout->addWidget(fraData, 1);

    // Only a change made outside loading updates the controls and tells the owner that the
    // settings changed.
    connect(chkEncodeChip, &QCheckBox::toggled, this, [this](bool on) {
        if (m_busy)
            return;
        enableControls(on);
        emit eveSettingsChanged();
    });
    connect(cboEncodingMethod, &QComboBox::currentIndexChanged, this, [this](int method) {
        if (!m_busy)
            showMethodFrames(method);
    });
    connect(cmdBrowse, &QPushButton::clicked, this, &wChipData::cmdBrowse_Click);
    connect(cmdConfigureQuendelEncoder, &QPushButton::clicked, this, &wChipData::cmdConfigureQuendelEncoder_Click);
    // Entry 0 is current in a newly filled combo box, so its frames are shown until
    // initializeControl() loads real settings.
    showMethodFrames(0);
}

wChipData::~wChipData() = default;

void wChipData::initializeControl(const clsChipData* chipData, clsDocument* document, const QString& encoderName,
                                  bool secondEncoder)
{
    m_secondEncoder = secondEncoder;
    chkEncodeChip->setText(m_checkCaption + QLatin1Char(' ') + encoderName);
    // With null the control shows what m_data already holds; a new control then starts from
    // default chip data.
    if (chipData)
        m_data->assignObject(*chipData);
    m_document = document;
    loadValues();
}

void wChipData::loadValues()
{
    clsMousePointer pointer;
    // Setting the widgets below fires their change signals. The flag stops the handlers from
    // reporting a change to the owner and from switching frames halfway through loading.
    m_busy = true;
    chkEncodeChip->setChecked(m_data->getEncodeChip());
    cboEncodingMethod->setCurrentIndex(m_data->getEncodingMethod());
    cboChipType->setCurrentIndex(m_data->getChipType());
    txtEncoder->setText(m_data->getEncoder());
    wCompositeText_ChipData->setLocked(false);
    wCompositeText_ChipData->setMultiLine(false);
    wCompositeText_ChipData->setScrollBars(2);
    wCompositeText_ChipData->setMaxLength(0);
    wCompositeText_ChipData->setIsRTF(false);
    wCompositeText_ChipData->setAllowVFTag(true);
    wCompositeText_ChipData->setAllowSCTag(true);
    wCompositeText_ChipData->setShowInsertSymbol(true);
    wCompositeText_ChipData->initializeValues(m_data->getDataToEncode().get(), m_document);
    // Both calls are needed because the handlers that normally make them return early while m_busy
    // is set.
    enableControls(chkEncodeChip->isChecked());
    showMethodFrames(cboEncodingMethod->currentIndex());
    m_busy = false;
}

// The check box itself is left out, so encoding can be switched on again. The casts give the
// different widget types one common type for the list, and the composite text has its own method
// for the state.
void wChipData::enableControls(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(lblEncodingMethod), static_cast<QWidget*>(cboEncodingMethod),
                       static_cast<QWidget*>(cboChipType), static_cast<QWidget*>(cmdConfigureQuendelEncoder),
                       static_cast<QWidget*>(txtEncoder), static_cast<QWidget*>(cmdBrowse),
                       static_cast<QWidget*>(lblEnterData), static_cast<QWidget*>(lblNotes)})
        w->setEnabled(enabled);
    wCompositeText_ChipData->setEnabledState(enabled);
}

// Passthrough shows the chip type and the data, an external application shows the program path and
// the data, and the encoder method shows just its configure button. Any other value hides all four
// frames. Hidden widgets keep their contents, so switching the method back and forth loses
// nothing.
void wChipData::showMethodFrames(int method)
{
    fraExternalEncoder->setVisible(method == clsChipData::emExternal);
    fraChipType->setVisible(method == clsChipData::emPassthrough);
    fraData->setVisible(method == clsChipData::emPassthrough || method == clsChipData::emExternal);
    fraQuendelEncoder->setVisible(method == clsChipData::emEncoder);
}

// Returns the control's own object, not a copy, so a later call also changes what an earlier
// caller still holds. The encoder settings are not collected here because the configure button has
// already stored them. Nothing is checked either; that is left to isInputValid().
std::shared_ptr<clsChipData> wChipData::getChipData()
{
    m_data->setEncodeChip(chkEncodeChip->isChecked());
    m_data->setEncodingMethod(cboEncodingMethod->currentIndex());
    m_data->setEncoder(txtEncoder->text());
    m_data->setChipType(cboChipType->currentIndex());
    // The card encoder takes the whole record, not the data text: that stays as it was.
    if (cboEncodingMethod->currentIndex() != clsChipData::emEncoder && m_data->getDataToEncode())
        wCompositeText_ChipData->readValues(*m_data->getDataToEncode());
    return m_data;
}

// Shows a message for the first problem found and returns false. Switched-off encoding passes
// whatever the fields contain, and so does the encoder method, which uses neither the text nor the
// path.
bool wChipData::isInputValid()
{
    const int method = cboEncodingMethod->currentIndex();
    if (!chkEncodeChip->isChecked() || method == clsChipData::emEncoder)
        return true;
    if (method == clsChipData::emPassthrough && wCompositeText_ChipData->isBlank()) {
        modMessages::showMsgEnterChipData();
        return false;
    }
    // isFile() is false for an empty box, a missing path and a folder, so all of these are
    // refused.
    if (method == clsChipData::emExternal && !QFileInfo(txtEncoder->text()).isFile()) {
        modMessages::showMsgInvalidExternalEncoder();
        return false;
    }
    return true;
}

void wChipData::cmdBrowse_Click()
{
    // Programs here seldom end in ".exe": every file is offered after the named filter.
    const QString path = modDialogs::browseForFile(QStringLiteral("Select Encoder"), QString(),
                                                   QStringLiteral("Exe Files (*.exe)|*.exe|All Files (*)|*"));
    // An empty path means no file was chosen, and the earlier entry is kept.
    if (!path.isEmpty())
        txtEncoder->setText(path);
}

void wChipData::cmdConfigureQuendelEncoder_Click()
{
    // The configuration works on a local copy, so when it returns false the stored settings remain
    // untouched.
    QString settings = m_data->getQuendelEncoderSettings();
    // Stays false for the first encoder, where the question is not asked. For the second one the
    // answer is used right after the signal, so a listener has to be connected directly.
    bool inPrinter = false;
    if (m_secondEncoder)
        emit eveIsEncoderInPrinter(inPrinter);
    // Without a document, a session or a recordset the configuration still opens, with a null
    // record pointer. The local variable holds on to the recordset while the raw pointer is in
    // use.
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    const auto records = session ? session->getRecordset() : nullptr;
    if (!modQuendelEncoder::configureEncoder(settings, records.get(), m_secondEncoder, inPrinter))
        return;
    // Stored at once, before the signal, so a listener that calls getChipData() receives the new
    // settings.
    m_data->setQuendelEncoderSettings(settings);
    emit eveSettingsChanged();
}
