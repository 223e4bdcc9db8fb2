/*
 * Decides the path through the registration steps and computes the screen's frame positions.
 * Settings of the card source and the workstation profile are first gathered into a StepInputs
 * value, and the step functions then work on that value alone, so they give the same answer for
 * the same inputs. The device names come from the two decide functions and are passed into
 * readStepInputs, which makes them a call to be made earlier. The layout functions at the end are
 * plain arithmetic on sizes and share nothing with the step rules.
 */
#include "tracking/modRegistrationSteps.h"

#include "devices/modCaptureImage.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsOptionsPGTrack.h"
#include "workstation/clsWorkstationDevices.h"
#include "workstation/clsWorkstationProfile.h"

#include <algorithm>

namespace modRegistrationSteps {

namespace {
clsOptionsNDA registrationAgreement(const clsAdminResCardSource* cardSource)
{
    // Without a card source the options keep their defaults, as nothing is read into them.
    clsOptionsNDA options;
    if (cardSource)
        options.readObject(cardSource->getTrackOptions().getKeptText(QStringLiteral("RegistrationNDAOptions")));
    return options;
}

// "Auto Detect" takes the first device that answers; the signature list always ends with the
// screen itself, so a signature is always taken.
QString resolvedDevice(const QString& name, bool signature)
{
    // A configured name is returned unchecked, even an empty one, and an empty name later hides
    // the step.
    if (name != clsWorkstationDevices::kAutoDetect)
        return name;
    // The device lists must be refreshed before the first device is asked for.
    modCaptureImage::retrieveAcquisitionDevices();
    return signature ? modCaptureImage::getFirstSignatureDevice() : modCaptureImage::getFirstFingerprintDevice();
}
} // namespace

bool isAutomaticCheckInEnabled(const clsAdminResCardSource* cardSource, bool checkOutTracking)
{
    return cardSource && !checkOutTracking
           && const_cast<clsAdminResCardSource*>(cardSource)->getTrackOptions().getRegistrationAdvancedOptions().getAutomaticallyCheckIn();
}

bool isCheckInButtonEnabled(const clsAdminResCardSource* cardSource, bool checkOutTracking)
{
    return cardSource && !checkOutTracking
           && const_cast<clsAdminResCardSource*>(cardSource)->getTrackOptions().getRegistrationAdvancedOptions().getShowCheckInButton();
}

QString decideSignatureDevice(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile)
{
    // The group must want a signature and the workstation must have the step enabled. Both are
    // tested before resolvedDevice, so devices are not searched for a step that will not be shown.
    if (!cardSource || !profile || !cardSource->getTrackOptions().getCaptureSignature())
        return {};
    auto* p = const_cast<clsWorkstationProfile*>(profile);
    if (!p->getTaskRegistration().getEnableStepSignatureCapture())
        return {};
    return resolvedDevice(p->getDeviceOptions().getSignaturePadDeviceName(), true);
}

QString decideFingerprintDevice(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile)
{
    // Follows the same order as decideSignatureDevice, but the fingerprint list has no screen to
    // fall back on.
    if (!cardSource || !profile || !cardSource->getTrackOptions().getScanFingerprint())
        return {};
    auto* p = const_cast<clsWorkstationProfile*>(profile);
    if (!p->getTaskRegistration().getEnableStepFingerprintCapture())
        return {};
    return resolvedDevice(p->getDeviceOptions().getFingerprintReaderDeviceName(), false);
}

StepInputs readStepInputs(const clsAdminResCardSource* cardSource, const clsWorkstationProfile* profile,
                          bool checkOutTracking, bool scannerUsable, const QString& signatureDevice,
                          const QString& fingerprintDevice, bool activation)
{
    StepInputs in;
    // The screen's own decisions are stored before the null check, so the signature, fingerprint
    // and activation steps still follow them when the card source or profile is missing. The other
    // flags then stay false.
    in.signatureDevice = signatureDevice;
    in.fingerprintDevice = fingerprintDevice;
    in.activation = activation;
    if (!cardSource || !profile)
        return in;
    auto* p = const_cast<clsWorkstationProfile*>(profile);
    const clsOptionsPGTrack& track = cardSource->getTrackOptions();
    const clsWSTaskRegistration& task = p->getTaskRegistration();
    const clsHostLookupSettings* lookup = cardSource->getHostLookupSettings();
    in.hostLookup = lookup && lookup->getEnableRegistrationHostLookup();
    // Three parties must agree: the group asks for the scan, the workstation enables the step, and
    // a scanner is usable. The photo step needs only the first two.
    in.documentScan = track.getScanLicense() && task.getEnableStepCardScan() && scannerUsable;
    in.photo = track.getCapturePhoto() && task.getEnableStepPhotoCapture();
    const clsOptionsNDA agreement = registrationAgreement(cardSource);
    in.agreement = agreement.getShowNDA();
    // The display pad shows the agreement itself when the workstation asks for it; the screen
    // also needs the device to be able to.
    in.agreementOnPad = in.agreement && signatureDevice == QLatin1String(kTopazSignaturePad)
                        && p->getDeviceOptions().GetSignaturePadOptions().getDisplayNDAOnPad();
    // These are the values asked at check-in, so the step makes sense only if this registration
    // can check the person in, by itself or by the button. With checkOutTracking both tests are
    // false, and the step never appears.
    in.extraFields = track.getManualUpdateOnCheckIn()
                     && (isAutomaticCheckInEnabled(cardSource, checkOutTracking) || isCheckInButtonEnabled(cardSource, checkOutTracking));
    return in;
}

// The form and the summary do not depend on the inputs, so a forward move from any earlier step
// always finds a step to enter.
bool isStepShown(int step, const StepInputs& in)
{
    switch (step) {
    case rsHostLookup: return in.hostLookup;
    case rsScanDocument: return in.documentScan;
    case rsForm: return true;
    case rsPhoto: return in.photo;
    case rsAgreement: return in.agreement && !in.agreementOnPad;
    case rsSignature: return !in.signatureDevice.isEmpty();
    case rsFingerprint: return !in.fingerprintDevice.isEmpty();
    case rsExtraFields: return in.extraFields;
    case rsActivateCard: return in.activation;
    case rsSummary: return true;
    default: return false;
    }
}

int nextStep(int active, bool forward, const StepInputs& in)
{
    const int increment = forward ? 1 : -1;
    // Hidden steps are passed over in either direction. From rsPhoto (3) with no agreement, no
    // signature device and a fingerprint device, a forward move tries 4 and 5 and enters 6. Going
    // back from rsForm (2) without scan or host lookup runs below 0 and returns kOutOfSteps, as
    // does going forward from rsSummary (9).
    for (int candidate = active + increment; candidate >= 0 && candidate < kStepCount; candidate += increment)
        if (isStepShown(candidate, in))
            return candidate;
    return kOutOfSteps;
}

bool isLastDataEntryFrame(int active, const StepInputs& in)
{
    // The summary is left out of the range because it is always shown, and counting it would mean
    // no step could be the last. With only the photo step on, rsForm finds step 3 and is not last,
    // while rsPhoto finds nothing and is.
    for (int step = active + 1; step <= rsActivateCard; ++step) {
        if (step == rsAgreement ? in.agreement : isStepShown(step, in))
            return false;
    }
    return true;
}

QString getNextButtonCaption(int active, const StepInputs& in)
{
    return isLastDataEntryFrame(active, in) ? QStringLiteral("Finish") : QStringLiteral("Next >>");
}

// Gives the same step as nextStep(-1, true, in): the form is always shown, so no step after it can
// be first.
int getFirstFrameOfTask(const StepInputs& in)
{
    if (in.hostLookup)
        return rsHostLookup;
    return in.documentScan ? rsScanDocument : rsForm;
}

QRect centredFrame(const QSize& inner, const QSizeF& frame)
{
    const int width = qRound(frame.width());
    const int height = qRound(frame.height());
    // The offsets may be negative: a frame 1400 wide in a screen 1000 wide starts at -200, so it
    // overhangs both sides equally.
    return QRect((inner.width() - width) / 2, (inner.height() - height) / 2, width, height);
}

QRect summaryFrame(const QSize& inner, const QSize& frame)
{
    // Here the same 1400 in 1000 starts at 0, so the summary's top left corner stays in view and
    // the excess falls off the right or bottom.
    return QRect(std::max(0, (inner.width() - frame.width()) / 2), std::max(0, (inner.height() - frame.height()) / 2),
                 frame.width(), frame.height());
}

QRect formArea(const QSize& frame, int instructionsBottom)
{
    const int top = instructionsBottom + 180;
    // With a frame of 9000 by 6000 and instructions ending at 1200, the form starts at 1380 and is
    // 4620 high.
    return QRect(0, top, frame.width(), frame.height() - top);
}

SummaryStack stackSummaryButtons(int printTop, const std::array<int, 4>& heights, const std::array<bool, 4>& visible)
{
    SummaryStack stack;
    stack.tops[0] = printTop;
    // Each top depends on whether the button before it shows, not on its own visibility, so a
    // hidden button also gets a position, which the next one takes over. With Print at 1000, all
    // heights 400 and only the second button hidden, the tops are 1000, 1490, 1490 and 1980.
    for (int i = 1; i < 4; ++i)
        stack.tops[i] = visible[i - 1] ? stack.tops[i - 1] + heights[i - 1] + 90 : stack.tops[i - 1];
    // Continuing that example, the panel starts at 1980 + 400 + 360 = 2740; with the fourth button
    // hidden as well it would start at 1980 + 180 = 2160.
    stack.panelTop = visible[3] ? stack.tops[3] + heights[3] + 360 : stack.tops[3] + 180;
    return stack;
}

} // namespace modRegistrationSteps
