/*
 * Edits a private copy of the face crop settings through three lists. InitializeDialog copies the
 * settings, fills the lists and selects the stored codes; OK turns the selections back into codes
 * and stores them in the copy. Cancel goes straight to reject, so the copy keeps the values it was
 * given.
 */
#include "devices/ui/frmFaceDetectSettings.h"

#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Stores the position of a text as its code. The order of the texts is therefore the meaning of
// the saved numbers: "3 x 4" is the third ratio and has code 2, and a text inserted before it
// would shift that to 3.
void fill(QComboBox* box, const QStringList& texts, bool translate)
{
    box->clear();
    for (int code = 0; code < texts.size(); ++code)
        box->addItem(translate ? modL10::translate(texts[code]) : texts[code], code);
}

// Looks for the code in the item data; an unknown code shows the first entry, which is code 0.
void select(QComboBox* box, int code)
{
    const int i = box->findData(code);
    box->setCurrentIndex(i >= 0 ? i : 0);
}
} // namespace

frmFaceDetectSettings::frmFaceDetectSettings(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Face Crop Settings"));
    auto* text = new QLabel(QStringLiteral("Configure the width-to-height ratio and size of the cropped photo as well as "
                                           "the level of accuracy to use when attempting to detect the face in a photo."),
                            this);
    text->setWordWrap(true);
    cboWidthToHeightRatio = new QComboBox(this);
    cboCropBoxSize = new QComboBox(this);
    cboAccuracy = new QComboBox(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Width-to-height ratio:"), cboWidthToHeightRatio);
    form->addRow(QStringLiteral("Crop box size:"), cboCropBoxSize);
    form->addRow(QStringLiteral("Detection accuracy:"), cboAccuracy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmFaceDetectSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

void frmFaceDetectSettings::InitializeDialog(const clsFaceDetectSettings& settings)
{
    m_settings.assignObject(&settings);
    // The ratios are plain numbers and stay untranslated. The lists must be filled before the
    // codes are selected below.
    fill(cboWidthToHeightRatio, {"1 x 1", "2 x 3", "3 x 4", "4 x 5"}, false);
    fill(cboCropBoxSize, {"Small", "Medium", "Large"}, true);
    fill(cboAccuracy, {"Auto-Select", "Low [Fastest]", "Medium", "High [Slowest]"}, true);
    select(cboWidthToHeightRatio, m_settings.getWidthToHeightRatio());
    select(cboCropBoxSize, m_settings.getCropBoxSize());
    select(cboAccuracy, m_settings.getAccuracy());
}

void frmFaceDetectSettings::cmdOK_Click()
{
    // A list with no selection, as before InitializeDialog has filled it, counts as code 0.
    const auto code = [](QComboBox* box) { return box->currentIndex() >= 0 ? box->currentData().toInt() : 0; };
    m_settings.setWidthToHeightRatio(code(cboWidthToHeightRatio));
    m_settings.setCropBoxSize(code(cboCropBoxSize));
    m_settings.setAccuracy(code(cboAccuracy));
    // Set before accept, so the status is already true when the dialog's finished signals go out.
    m_exitStatus = true;
    accept();
}
