/*
 * Copies and stores the registration settings: the step flags, the action after a photo, the face
 * crop and three sets of image attributes. The typed assignObject is the centre of all copying,
 * since the copy constructor and operator= in the header and the base-type overload call it.
 * Storing writes the plain keys first and the nested blocks after them, while reading removes the
 * nested blocks before it looks for plain keys. A new setting therefore needs a line in
 * assignObject, writeObject and readObject.
 */
#include "workstation/clsWSTaskRegistration.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSTaskRegistration);

namespace {
const QString kPhoto = QStringLiteral("PhotoAttributes");
const QString kSignature = QStringLiteral("SignatureAttributes");
const QString kFingerprint = QStringLiteral("FingerprintAttributes");
} // namespace

// Null means default attributes, built for this call. The three attribute setters and assignObject
// all go through here, so they treat their sources alike.
void clsWSTaskRegistration::copyAttributes(clsImageAttributes& held, const clsImageAttributes* from)
{
    const clsImageAttributes defaults;
    held.assignObject(from ? from : &defaults);
}

void clsWSTaskRegistration::assignObject(const clsWSTaskRegistration* other)
{
    // Leaving early keeps the nested objects from being assigned from themselves.
    if (other == this)
        return;
    const clsWSTaskRegistration* defaults = nullptr;
    // fresh owns the default object and is declared outside the if, because from still refers to
    // it during the copies below. It is built only for null, and the default constructor does not
    // call assignObject, so this cannot recurse.
    std::unique_ptr<clsWSTaskRegistration> fresh;
    if (!other) {
        fresh = std::make_unique<clsWSTaskRegistration>();
        defaults = fresh.get();
    }
    const clsWSTaskRegistration& from = other ? *other : *defaults;
    // The members are copied one by one because operator= calls this method: assigning the whole
    // object here would lead straight back into it.
    m_registration = from.m_registration;
    m_skipHostLookup = from.m_skipHostLookup;
    m_cardScan = from.m_cardScan;
    m_skipDocumentScan = from.m_skipDocumentScan;
    m_photo = from.m_photo;
    m_skipPhoto = from.m_skipPhoto;
    m_browsePhoto = from.m_browsePhoto;
    m_actionAfterPhoto = from.m_actionAfterPhoto;
    m_faceDetect.assignObject(&from.m_faceDetect);
    copyAttributes(m_photoAttributes, &from.m_photoAttributes);
    m_signature = from.m_signature;
    m_skipSignature = from.m_skipSignature;
    m_modifySignature = from.m_modifySignature;
    copyAttributes(m_signatureAttributes, &from.m_signatureAttributes);
    m_fingerprint = from.m_fingerprint;
    m_skipFingerprint = from.m_skipFingerprint;
    m_modifyFingerprint = from.m_modifyFingerprint;
    copyAttributes(m_fingerprintAttributes, &from.m_fingerprintAttributes);
}

bool clsWSTaskRegistration::assignObject(const infPersistentObject& other)
{
    // An object of another class gives null, and the method ends with false before anything is
    // changed.
    const auto* o = dynamic_cast<const clsWSTaskRegistration*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSTaskRegistration::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString c;
    c += s.writeBoolean(QStringLiteral("EnableStepRegistration"), m_registration);
    c += s.writeBoolean(QStringLiteral("EnableOptionSkipHostLookup"), m_skipHostLookup);
    c += s.writeBoolean(QStringLiteral("EnableStepCardScan"), m_cardScan);
    c += s.writeBoolean(QStringLiteral("EnableOptionSkipDocumentScan"), m_skipDocumentScan);
    c += s.writeBoolean(QStringLiteral("EnableStepPhotoCapture"), m_photo);
    c += s.writeBoolean(QStringLiteral("EnableOptionSkipPhotoCapture"), m_skipPhoto);
    c += s.writeBoolean(QStringLiteral("EnableOptionBrowseForPhotoFile"), m_browsePhoto);
    c += s.writeValue(QStringLiteral("OptionActionAfterPhotoCapture"), m_actionAfterPhoto);
    c += s.writeBoolean(QStringLiteral("EnableStepSignatureCapture"), m_signature);
    c += s.writeBoolean(QStringLiteral("EnableOptionSkipSignatureCapture"), m_skipSignature);
    c += s.writeBoolean(QStringLiteral("EnableOptionModifySignature"), m_modifySignature);
    c += s.writeBoolean(QStringLiteral("EnableStepFingerprintCapture"), m_fingerprint);
    c += s.writeBoolean(QStringLiteral("EnableOptionSkipFingerprintCapture"), m_skipFingerprint);
    c += s.writeBoolean(QStringLiteral("EnableOptionModifyFingerprint"), m_modifyFingerprint);
    c += m_faceDetect.writeObject();
    // The three attribute sets share one type, so each gets a tag from here that says which
    // capture it belongs to. The face crop settings occur once and are found again by their own
    // save tag.
    c += s.writeBlock(kPhoto, m_photoAttributes.writeObject());
    c += s.writeBlock(kSignature, m_signatureAttributes.writeObject());
    c += s.writeBlock(kFingerprint, m_fingerprintAttributes.writeObject());
    return s.writeBlock(getSaveTag(), c);
}

bool clsWSTaskRegistration::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    // The blocks are cut out of the copy, and the plain keys are then searched in what is left.
    // Once the photo block is gone, for example, nothing inside it can answer for
    // EnableStepPhotoCapture.
    const QString faceDetect = s.takeBlock(own, m_faceDetect.getSaveTag());
    const QString photo = s.takeBlock(own, kPhoto);
    const QString signature = s.takeBlock(own, kSignature);
    const QString fingerprint = s.takeBlock(own, kFingerprint);
    m_registration = s.readBoolean(own, QStringLiteral("EnableStepRegistration"), true);
    m_skipHostLookup = s.readBoolean(own, QStringLiteral("EnableOptionSkipHostLookup"), false);
    m_cardScan = s.readBoolean(own, QStringLiteral("EnableStepCardScan"), true);
    m_skipDocumentScan = s.readBoolean(own, QStringLiteral("EnableOptionSkipDocumentScan"), true);
    m_photo = s.readBoolean(own, QStringLiteral("EnableStepPhotoCapture"), true);
    m_skipPhoto = s.readBoolean(own, QStringLiteral("EnableOptionSkipPhotoCapture"), true);
    m_browsePhoto = s.readBoolean(own, QStringLiteral("EnableOptionBrowseForPhotoFile"), true);
    // A missing key gives 1, the value a new object starts with. Other numbers are taken over
    // without a range check.
    m_actionAfterPhoto = s.readInt(own, QStringLiteral("OptionActionAfterPhotoCapture"), 1);
    m_signature = s.readBoolean(own, QStringLiteral("EnableStepSignatureCapture"), true);
    m_skipSignature = s.readBoolean(own, QStringLiteral("EnableOptionSkipSignatureCapture"), true);
    m_modifySignature = s.readBoolean(own, QStringLiteral("EnableOptionModifySignature"), false);
    m_fingerprint = s.readBoolean(own, QStringLiteral("EnableStepFingerprintCapture"), true);
    m_skipFingerprint = s.readBoolean(own, QStringLiteral("EnableOptionSkipFingerprintCapture"), true);
    m_modifyFingerprint = s.readBoolean(own, QStringLiteral("EnableOptionModifyFingerprint"), false);
    // The nested objects are called whether or not their block was found, so the nested class
    // decides what a missing block means.
    m_faceDetect.readObject(faceDetect);
    m_photoAttributes.readObject(photo);
    m_signatureAttributes.readObject(signature);
    m_fingerprintAttributes.readObject(fingerprint);
    return true;
}
