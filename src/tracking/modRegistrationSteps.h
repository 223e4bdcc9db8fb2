#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class clsAdminResCardSource;
class clsWorkstationProfile;

// The step table of the registration screen: which of its ten steps a registration passes
// through, in which order, and what the host's Next button reads on each. The screen decides
// nothing here by itself: every answer comes from what the card source, the workstation and the
// devices say at the moment a step is reached.
namespace modRegistrationSteps {

enum Step : int {
    rsHostLookup = 0, rsScanDocument = 1, rsForm = 2, rsPhoto = 3, rsAgreement = 4, rsSignature = 5,
    rsFingerprint = 6, rsExtraFields = 7, rsActivateCard = 8, rsSummary = 9
};
constexpr int kStepCount = 10;
// A move that leaves 0 to 9 ends the task.
constexpr int kOutOfSteps = -1;

// What the step rules read, gathered once per question.
struct StepInputs
{
    bool hostLookup = false;
    bool documentScan = false;
    bool photo = false;
    bool agreement = false;
    bool agreementOnPad = false;
    QString signatureDevice;
    QString fingerprintDevice;
    bool extraFields = false;
    bool activation = false;
};

// The inputs from the card source and the workstation profile. The device names and the
// activation flag are the screen's decisions at Initialize; checkOutTracking is the edition's.
StepInputs readStepInputs(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile,
                          bool checkOutTracking, bool scannerUsable, const QString& signatureDevice,
                          const QString& fingerprintDevice, bool activation);

// The device the signature step uses, or empty when the registration takes no signature.
QString decideSignatureDevice(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile);
QString decideFingerprintDevice(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile);
// The registration's check-in: done by itself, or offered on the summary (never in editions that
// track check-outs).
bool isAutomaticCheckInEnabled(const clsAdminResCardSource* cardSource, bool checkOutTracking);
bool isCheckInButtonEnabled(const clsAdminResCardSource* cardSource, bool checkOutTracking);

bool isStepShown(int step, const StepInputs& in);
// The step a move enters from the active one, or kOutOfSteps when the move leaves the task.
int nextStep(int active, bool forward, const StepInputs& in);
// No step after the active one, up to the card activation, would be shown. The agreement counts
// as shown whenever it is on, also when it is taken on the pad.
bool isLastDataEntryFrame(int active, const StepInputs& in);
QString getNextButtonCaption(int active, const StepInputs& in);
int getFirstFrameOfTask(const StepInputs& in);

// The screen's layout, in twips (15 to the pixel). Steps 0, 1 and 3 to 8 keep their frame's
// designed size (rounded to whole twips) centred in the screen, which may put it above or left of
// the screen when the screen is small; the summary is centred but never placed above or left.
constexpr int kTwipsPerPixel = 15;
QRect centredFrame(const QSize& inner, const QSizeF& frame);
QRect summaryFrame(const QSize& inner, const QSize& frame);
// Step 2: the frame fills the screen, and the form lies 180 twips below the bottom of its
// instructions, as wide as the frame and down to its bottom.
QRect formArea(const QSize& frame, int instructionsBottom);
// The summary's buttons Print, Print NDA, Check In and Activate Badge, stacked from Print's top:
// each 90 twips below the one before when that one shows, at its top when it is hidden. The summary
// panel goes 360 twips below Activate Badge when that shows, else 180 below its top.
struct SummaryStack
{
    std::array<int, 4> tops{};
    int panelTop = 0;
};
SummaryStack stackSummaryButtons(int printTop, const std::array<int, 4>& heights, const std::array<bool, 4>& visible);

constexpr const char* kTouchScreenSignature = "Touchscreen Signature";
constexpr const char* kTopazSignaturePad = "Topaz Signature Pad";

} // namespace modRegistrationSteps
