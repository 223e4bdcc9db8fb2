/*
 * Tests the designer's clipboard in two roles: as a list of field descriptions keyed by name, and
 * as the carrier of design objects from one document window to another. The first test uses a
 * clsClipboard of its own, while the second goes through modEditOperations. What that second path
 * copies depends on the selection, so the right objects have to be selected before each call.
 */
#include "DesignerFixture.h"
#include "common/TestEnvironment.h"
#include "designer/modEditOperations.h"
#include "objects/clsClipboard.h"
#include "objects/clsCompositeField.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"

#include <QtTest>

using namespace DesignerFixture;

class tst_Clipboard : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the user folders are
    // redirected before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void descriptionsOnePerName();
    void textPastedIntoAnotherDocumentKeepsItsField();
};

namespace {
clsItemDesc description(int id, const QString& name, const QString& text)
{
    clsItemDesc desc;
    desc.setID(id);
    desc.setName(name);
    desc.setDescription(text);
    // This local dies on return, yet the test reads its name back from the list later, so the
    // helper relies on setItem keeping a copy.
    clsVFDatabase field;
    field.setFieldName(text);
    desc.setItem(&field);
    return desc;
}
}

void tst_Clipboard::descriptionsOnePerName()
{
    clsClipboard clipboard;
    // Fetched once, before anything is copied: the checks up to setCopiedVFDescs read through this
    // pointer, so later copies must appear in the same list.
    const auto descs = clipboard.getCopiedVFDescs();
    const clsItemDesc first = description(1, QStringLiteral("FirstName"), QStringLiteral("First"));
    const clsItemDesc last = description(2, QStringLiteral("LastName"), QStringLiteral("Last"));
    clipboard.copyVFDesc(&first);
    clipboard.copyVFDesc(&last);
    // Neither a null description nor one without a name may add an entry, so two names remain
    // after both calls.
    clipboard.copyVFDesc(nullptr);
    const clsItemDesc unnamed = description(3, QString(), QStringLiteral("None"));
    clipboard.copyVFDesc(&unnamed);
    QCOMPARE(descs->getItemNames(), (QStringList{"FirstName", "LastName"}));
    // The same name again overwrites its entry where it stands, identifier and field included.
    const clsItemDesc again = description(7, QStringLiteral("FirstName"), QStringLiteral("Given"));
    clipboard.copyVFDesc(&again);
    QCOMPARE(descs->getItemNames(), (QStringList{"FirstName", "LastName"}));
    QCOMPARE(descs->getItemDescAtPosition(1)->getID(), 7);
    const auto field = std::dynamic_pointer_cast<clsVFDatabase>(descs->getItemDescAtPosition(1)->getItem());
    QVERIFY(field && field->getFieldName() == QStringLiteral("Given"));

    clsItemDescList other;
    const clsItemDesc title = description(1, QStringLiteral("Title"), QStringLiteral("Title"));
    other.addItemDesc(&title);
    // LastName is already on the clipboard, so merging this list appends just Title.
    // setCopiedVFDescs instead replaces everything and takes over the order of other, while null
    // leaves those two entries alone.
    other.addItemDesc(&last);
    clipboard.copyVFDescs(&other);
    QCOMPARE(descs->getItemNames(), (QStringList{"FirstName", "LastName", "Title"}));
    clipboard.setCopiedVFDescs(&other);
    QCOMPARE(clipboard.getCopiedVFDescs()->getItemNames(), (QStringList{"Title", "LastName"}));
    clipboard.setCopiedVFDescs(nullptr);
    QCOMPARE(clipboard.getCopiedVFDescs()->getNumberOfItemDescs(), 2);
}

void tst_Clipboard::textPastedIntoAnotherDocumentKeepsItsField()
{
    const DocumentWindowPtr source = twoLayerWindow();
    const DocumentWindowPtr target = twoLayerWindow();
    ObjectPtr text = box(modDesignObjectTypes::otTextField, QStringLiteral("T1"), 100, 700, 1200, 300);
    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("Dear <<FirstName>>"));
    clsVFDatabase column;
    column.setFieldName(QStringLiteral("GivenName"));
    // The tag in the text and the column behind it have different names, so finding GivenName at
    // the end shows that the mapping itself was pasted.
    composite.getVFList()->addVariableField(QStringLiteral("FirstName"), &column);
    dynamic_cast<clsTextField*>(text->getObjectData().get())->setCompositeField(&composite);
    source->getCurrentObjects()->addObject(text);

    // Copying all three objects and then one leaves only that one on the clipboard.
    for (int i = 1; i <= source->getCurrentObjects()->getNumberOfObjects(); ++i)
        source->getCurrentObjects()->getObjectItem(i)->setSelected(true);
    modEditOperations::copyToClipboard(source, false);
    source->getCurrentObjects()->unselectSelection();
    text->setSelected(true);
    // With true the copied object also leaves the source, which drops from three objects to two.
    modEditOperations::copyToClipboard(source, true);
    QCOMPARE(source->getCurrentObjects()->getNumberOfObjects(), 2);

    const int before = target->getCurrentObjects()->getNumberOfObjects();
    modEditOperations::pasteFromClipboard(target);
    QCOMPARE(target->getCurrentObjects()->getNumberOfObjects(), before + 1);
    const auto pasted = std::dynamic_pointer_cast<clsTextField>(target->getCurrentObjects()->getObjectItem(1)->getObjectData());
    QVERIFY(pasted);
    QCOMPARE(pasted->getCompositeField()->getCompositeText(), QStringLiteral("Dear <<FirstName>>"));
    const auto field = std::dynamic_pointer_cast<clsVFDatabase>(
        pasted->getCompositeField()->getVFList()->getVariableFieldByName(QStringLiteral("FirstName")));
    QVERIFY(field && field->getFieldName() == QStringLiteral("GivenName"));
}

QTEST_MAIN(tst_Clipboard)
#include "tst_clipboard.moc"
