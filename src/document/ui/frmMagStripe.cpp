/*
 * Builds the magnetic stripe dialog and moves data between its three track tabs and a stripe
 * object. setOriginalObject fills the widgets and makes a working copy, fetchCurrentObject writes
 * the widgets into that copy, and cmdOK_Click checks the enabled tracks before assigning the copy
 * to the original. Call setDocument before setOriginalObject, which passes m_document on to the
 * panels. The widget arrays count tracks from 0, while the stripe's tracks and the character sets
 * count from 1.
 */
#include "document/ui/frmMagStripe.h"

#include "base/modCLShare.h"
#include "document/clsMagStripe.h"
#include "document/clsTrackData.h"
#include "document/modMagStripe.h"
#include "document/ui/wTrackData.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modMiscUtilities.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The captions are kept in English and translated when a panel is filled.
struct TrackCaptions {
    int isoBitsPerInch;
    const char* maxLength;
    const char* usable;
    const char* separator;
};

// The order follows the tabs, so entry 0 is track 1. The lengths and character lists are caption
// text only; the character set a panel works with comes from modMagStripe.
constexpr TrackCaptions kTracks[3] = {
    {210, "Maximum characters : 78", "Usable characters : Space $ ( ) - / 0 To 9 A To Z(All Caps)",
     "Separator character : ^"},
    {75, "Maximum characters : 39", "Usable characters : 0 To 9 ", "Separator character : ="},
    {210, "Maximum characters : 106", "Usable characters : 0 To 9 ", "Separator character : ="},
};
} // namespace

frmMagStripe::frmMagStripe(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMagStripe"));
    setWindowTitle(QStringLiteral("Magnetic Stripe"));
    auto* layout = new QVBoxLayout(this);
    fraCoercivity = new QGroupBox(QStringLiteral("Coercivity"), this);
    fraCoercivity->setObjectName(QStringLiteral("fraCoercivity"));
    auto* coercivity = new QHBoxLayout(fraCoercivity);
    optLowCoercivity = new QRadioButton(QStringLiteral("&Low"), fraCoercivity);
    optLowCoercivity->setObjectName(QStringLiteral("optLowCoercivity"));
    optHighCoercivity = new QRadioButton(QStringLiteral("H&igh"), fraCoercivity);
    optHighCoercivity->setObjectName(QStringLiteral("optHighCoercivity"));
    coercivity->addWidget(optLowCoercivity);
    coercivity->addWidget(optHighCoercivity);
    layout->addWidget(fraCoercivity);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 3; ++i) {
        // The tab's page is the track's frame: only the selected one shows.
        auto* page = new QWidget(SSTab1);
        page->setObjectName(QStringLiteral("fratabs%1").arg(i));
        auto* pageLayout = new QVBoxLayout(page);
        chkEnableTrack[i] = new QCheckBox(QStringLiteral("Enable &Track %1").arg(i + 1), page);
        chkEnableTrack[i]->setObjectName(QStringLiteral("chkEnableTrack%1").arg(i + 1));
        fraTrackData[i] = new QGroupBox(page);
        fraTrackData[i]->setObjectName(QStringLiteral("fraTrackData%1").arg(i + 1));
        auto* frameLayout = new QVBoxLayout(fraTrackData[i]);
        wTrackData1[i] = new wTrackData(fraTrackData[i]);
        frameLayout->addWidget(wTrackData1[i]);
        pageLayout->addWidget(chkEnableTrack[i]);
        pageLayout->addWidget(fraTrackData[i], 1);
        SSTab1->addTab(page, QStringLiteral("Track &%1").arg(i + 1));

        // While setOriginalObject fills the dialog, m_busy mutes this handler, because that method
        // sets the track's state itself.
        connect(chkEnableTrack[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (!m_busy)
                enableTrack(i, on);
        });
        // The index is captured by value, so each connection keeps its own track after the loop
        // ends.
        connect(wTrackData1[i], &wTrackData::encodingStdChanged, this,
                [this, i](int standard) { giveUsableChars(i, standard); });
        connect(wTrackData1[i], &wTrackData::eveEnterPressed, this, &frmMagStripe::cmdOK_Click);
        // A new database source in one panel has to show in the other two as well; the panel that
        // sent the signal is skipped.
        connect(wTrackData1[i], &wTrackData::dbSourceChanged, this, [this, i] {
            for (int other = 0; other < 3; ++other)
                if (other != i)
                    wTrackData1[other]->refreshTrackDataForDatabase();
        });
    }
    layout->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmMagStripe::cmdOK_Click);
    // The status is cleared because an earlier OK or setAccepted may have left it true.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    // Comes last, when the child widgets and their captions exist.
    modL10::localizeForm(this);
}

void frmMagStripe::enableTrack(int index, bool enabled)
{
    fraTrackData[index]->setEnabled(enabled);
    wTrackData1[index]->setEnabledState(enabled);
}

// The standard alone does not decide the set: the track number, one above the index, is passed
// along with it.
void frmMagStripe::giveUsableChars(int index, int standard)
{
    wTrackData1[index]->setUsableChars(modMagStripe::getTrackCharacterSet(standard, index + 1));
}

// A call starts from a fresh working copy, so edits held in an earlier one are dropped. With no
// stripe given, a default one becomes the original, and m_original is set from here on.
void frmMagStripe::setOriginalObject(std::shared_ptr<clsMagStripe> stripe)
{
    m_original = stripe ? std::move(stripe) : std::make_shared<clsMagStripe>();
    m_working = std::make_shared<clsMagStripe>();
    m_working->assignObject(*m_original);
    clsMousePointer pointer;
    m_busy = true;
    // Any stored value other than 1 opens as low.
    (m_original->getCoercivity() == 1 ? optHighCoercivity : optLowCoercivity)->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        const auto track = m_original->getTrackData(i + 1);
        // A track the stripe does not have leaves its panel and check box as they were.
        if (!track)
            continue;
        wTrackData* panel = wTrackData1[i];
        giveUsableChars(i, track->getEncodingStandard());
        panel->setISOBPI(kTracks[i].isoBitsPerInch);
        panel->setUsableCharCaption(modCLShare::translate(QLatin1String(kTracks[i].usable)));
        panel->setMaxLengthCaption(modCLShare::translate(QLatin1String(kTracks[i].maxLength)));
        panel->setSeparatorCharCaption(modCLShare::translate(QLatin1String(kTracks[i].separator)));
        panel->setDocument(m_document, track.get());
        chkEnableTrack[i]->setChecked(track->isTrackEnabled());
        // Called outright because the check box emits toggled only when its state changes: a box
        // that is already unchecked would otherwise leave the panel's state unset.
        enableTrack(i, track->isTrackEnabled());
    }
    m_busy = false;
}

// Can be called before setOriginalObject, as it then sets up a default pair itself. It returns the
// working object and not a copy, so a later call changes the object a caller already holds.
std::shared_ptr<clsMagStripe> frmMagStripe::fetchCurrentObject()
{
    if (!m_working)
        setOriginalObject(nullptr);
    // Stored as 1 or 0 only: a stripe that came in with 2 opened as low, and is written back as 0.
    m_working->setCoercivity(optHighCoercivity->isChecked() ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        const auto track = m_working->getTrackData(i + 1);
        wTrackData1[i]->ReadValuesFromUi(track.get());
        track->setTrackEnabled(chkEnableTrack[i]->isChecked());
    }
    return m_working;
}

// Tracks that are not enabled skip both checks, and the first failure returns with the dialog
// still open. If track 1 is empty and track 3 has a database problem, track 3's tab comes up
// first, and the missing data of track 1 is reported on the next OK.
void frmMagStripe::cmdOK_Click()
{
    // Every database check comes before the empty-data checks.
    for (int i = 0; i < 3; ++i) {
        // checkForDBError returns true when there is no problem, hence the negation.
        if (chkEnableTrack[i]->isChecked() && !wTrackData1[i]->checkForDBError()) {
            SSTab1->setCurrentIndex(i);
            wTrackData1[i]->setFocus();
            return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (chkEnableTrack[i]->isChecked() && wTrackData1[i]->isDataEmpty()) {
            modMessages::showMsgMissingTrackData(i + 1);
            return;
        }
    }
    m_exitStatus = true;
    if (m_original) {
        // Assigns into the existing object and does not replace the pointer, so others sharing
        // this stripe see the new values.
        m_original->assignObject(*fetchCurrentObject());
        // Refit the bounds (code 11, no text); the stripe takes its band from the card when drawn.
        m_original->setProperty(11, QString());
    }
    accept();
}
