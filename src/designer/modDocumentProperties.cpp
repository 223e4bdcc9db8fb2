/*
 * Moves the document's properties between the document and a plain Values record, in three steps:
 * readValues fills the record, checkValues judges the password entries, and writeValues stores the
 * result. writeValues does not check anything itself, so checkValues has to accept the values
 * first. Backgrounds are read from and written to the front layers only.
 */
#include "designer/modDocumentProperties.h"

#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditHistory.h"

namespace modDocumentProperties {

Values readValues(const clsDocument& document)
{
    Values values;
    // Only whether a password exists is read, not the password, so the entries start out empty.
    values.protect = document.getDocumentSettings()->hasPassword();
    if (const auto design = document.getDesigns()->getCurrentDesign()) {
        values.doubleSided = design->getDoubleSided();
        values.applyBackgroundColor = design->getFrontLayers()->getApplyBackgroundColor();
        values.backgroundColor = design->getFrontLayers()->getBackgroundColor();
        values.applyBackgroundImage = design->getFrontLayers()->getApplyBackgroundImage();
        values.backgroundImage = design->getFrontLayers()->getBackgroundImage();
    }
    return values;
}

// An empty Refusal means the values are accepted. The number in a refusal is 1 when the password
// is missing and 2 when the re-typed entry is missing or differs. With "abc" and "abC" the
// case-sensitive comparison fails and gives 2.
Refusal checkValues(const Values& values, bool documentHasPassword)
{
    if (!values.protect)
        return {};
    if (!values.password.isEmpty() && !values.retyped.isEmpty()) {
        if (values.password.compare(values.retyped, Qt::CaseSensitive) == 0)
            return {};
        return {QStringLiteral("The Password and Re-type Password entries do not match. Please try again."),
                QStringLiteral("Password Mismatch"), 2};
    }
    // Nothing typed on a protected document keeps its password.
    if (values.password.isEmpty() && values.retyped.isEmpty() && documentHasPassword)
        return {};
    // Also reached when only the re-typed entry is filled in, even if the document already has a
    // password.
    if (values.password.isEmpty())
        return {QStringLiteral("Please enter a password."), QStringLiteral("Missing Password"), 1};
    return {QStringLiteral("Please re-type the password for confirmation."), QStringLiteral("Re-type Password"), 2};
}

void writeValues(clsDocument& document, const Values& values)
{
    const auto settings = document.getDocumentSettings();
    // Three outcomes: unprotected writes an empty password, a typed one replaces the old, and
    // protected with nothing typed leaves the stored one alone.
    if (!values.protect)
        settings->setPassword(QString());
    else if (!values.password.isEmpty())
        settings->setPassword(values.password);
    if (const auto design = document.getDesigns()->getCurrentDesign()) {
        design->setDoubleSided(values.doubleSided);
        // A design that is no longer double-sided must not stay on its back side, so it is turned
        // to the front.
        if (!values.doubleSided)
            design->setDesignSide(clsDesign::dsFront);
        design->getFrontLayers()->setApplyBackgroundColor(values.applyBackgroundColor);
        design->getFrontLayers()->setBackgroundColor(values.backgroundColor);
        // The image counts only when it is wanted, present and really holds a picture. Otherwise
        // the flag is stored as false and the image as null, so the two cannot disagree.
        const bool image = values.applyBackgroundImage && values.backgroundImage && values.backgroundImage->holdsImage();
        design->getFrontLayers()->setApplyBackgroundImage(image);
        design->getFrontLayers()->setBackgroundImage(image ? values.backgroundImage : nullptr);
    }
    if (const auto history = document.getDocumentHistory())
        history->markChanged();
}

} // namespace modDocumentProperties
