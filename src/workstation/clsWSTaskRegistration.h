/*
 * Holds the registration choices of one workstation and makes them editable, copyable and
 * storable. The flags get their setters and getters from one macro, while the face crop and the
 * image attributes are nested objects, reached by reference or replaced through a pointer. Copy
 * construction and assignment both end in assignObject, so a member left out there is lost in each
 * copy. readObject and writeObject carry the same members as text.
 */
#pragma once

#include "devices/clsFaceDetectSettings.h"
#include "data/format/clsImageAttributes.h"
#include "base/infPersistentObject.h"

// The registration task of a workstation: whether it is offered, which capture steps run and which
// may be left empty, and the face crop and image attributes of the captures. Stored as the block
// "WSTaskRegistration".
class clsWSTaskRegistration : public infPersistentObject
{
public:
    // Has to be declared because the copy constructor below suppresses the implicit default one.
    // assignObject relies on it to build its defaults for null.
    clsWSTaskRegistration() = default;
    // The members are first built with the initializers at the end of the class and then
    // overwritten, so the nested objects exist before assignObject assigns to them.
    clsWSTaskRegistration(const clsWSTaskRegistration& other) { assignObject(&other); }
    clsWSTaskRegistration& operator=(const clsWSTaskRegistration& other)
    {
        assignObject(&other);
        return *this;
    }

    void assignObject(const clsWSTaskRegistration* other);

// Makes a setter and a getter from one name: with EnableStepPhotoCapture and m_photo it yields
// setEnableStepPhotoCapture and getEnableStepPhotoCapture. The macro is undefined after the list,
// so it does not reach the code that includes this header.
#define RALLYON_FLAG(Name, member)                                                                                     \
    void set##Name(bool value) { member = value; }                                                                     \
    bool get##Name() const { return member; }
    RALLYON_FLAG(EnableStepRegistration, m_registration)
    RALLYON_FLAG(EnableOptionSkipHostLookup, m_skipHostLookup)
    RALLYON_FLAG(EnableStepCardScan, m_cardScan)
    RALLYON_FLAG(EnableOptionSkipDocumentScan, m_skipDocumentScan)
    RALLYON_FLAG(EnableStepPhotoCapture, m_photo)
    RALLYON_FLAG(EnableOptionSkipPhotoCapture, m_skipPhoto)
    RALLYON_FLAG(EnableOptionBrowseForPhotoFile, m_browsePhoto)
    RALLYON_FLAG(EnableStepSignatureCapture, m_signature)
    RALLYON_FLAG(EnableOptionSkipSignatureCapture, m_skipSignature)
    RALLYON_FLAG(EnableOptionModifySignature, m_modifySignature)
    RALLYON_FLAG(EnableStepFingerprintCapture, m_fingerprint)
    RALLYON_FLAG(EnableOptionSkipFingerprintCapture, m_skipFingerprint)
    RALLYON_FLAG(EnableOptionModifyFingerprint, m_modifyFingerprint)
#undef RALLYON_FLAG
    // 1: the photo step offers its edit button; any other value stays as stored and offers none.
    void setOptionActionAfterPhotoCapture(int value) { m_actionAfterPhoto = value; }
    int getOptionActionAfterPhotoCapture() const { return m_actionAfterPhoto; }

    void setFaceDetectSettings(const clsFaceDetectSettings* settings) { m_faceDetect.assignObject(settings); }
    // Gives the member itself, so edits take effect in this object. The getters for nested
    // settings have no const version, so they cannot be called on a const object.
    clsFaceDetectSettings& getFaceDetectSettings() { return m_faceDetect; }
    // Null restores default attributes by way of copyAttributes, whereas setFaceDetectSettings
    // passes its pointer on unchanged.
    void setPhotoAttributes(const clsImageAttributes* attributes) { copyAttributes(m_photoAttributes, attributes); }
    clsImageAttributes& getPhotoAttributes() { return m_photoAttributes; }
    void setSignatureAttributes(const clsImageAttributes* attributes) { copyAttributes(m_signatureAttributes, attributes); }
    clsImageAttributes& getSignatureAttributes() { return m_signatureAttributes; }
    void setFingerprintAttributes(const clsImageAttributes* attributes) { copyAttributes(m_fingerprintAttributes, attributes); }
    clsImageAttributes& getFingerprintAttributes() { return m_fingerprintAttributes; }

    // The main flag alone decides: with m_registration off the result is false even if the photo
    // or signature step is on.
    bool isAnyRegistrationStepEnabled() const { return m_registration; }

    QString getClassName() const override { return QStringLiteral("clsWSTaskRegistration"); }
    QString getSaveTag() const override { return QStringLiteral("WSTaskRegistration"); }
    QString writeObject() const override;
    // An empty text changes nothing; a missing key takes its default.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    static void copyAttributes(clsImageAttributes& held, const clsImageAttributes* from);

    // These starting values equal the defaults in readObject. Change both together, or a new
    // object and a block without the key will differ.
    bool m_registration = true;
    bool m_skipHostLookup = false;
    bool m_cardScan = true;
    bool m_skipDocumentScan = true;
    bool m_photo = true;
    bool m_skipPhoto = true;
    bool m_browsePhoto = true;
    int m_actionAfterPhoto = 1;
    bool m_signature = true;
    bool m_skipSignature = true;
    bool m_modifySignature = false;
    bool m_fingerprint = true;
    bool m_skipFingerprint = true;
    bool m_modifyFingerprint = false;
    clsFaceDetectSettings m_faceDetect;
    clsImageAttributes m_photoAttributes;
    clsImageAttributes m_signatureAttributes;
    clsImageAttributes m_fingerprintAttributes;
};
