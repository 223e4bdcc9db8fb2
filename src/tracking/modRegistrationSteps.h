#pragma once

#include <QString>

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

constexpr const char* kTouchScreenSignature = "Touchscreen Signature";
constexpr const char* kTopazSignaturePad = "Topaz Signature Pad";

} // namespace modRegistrationSteps
