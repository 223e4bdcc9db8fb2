#include "app/clsApp.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modPropertyEditor.h"
#include "DesignerFixture.h"
#include "DialogTestSetup.h"
#include "designer/ui/frmBarcode2d.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/clsObject.h"
#include "objects/clsVfBarcode.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/MeasuringUnits.h"
#include "print/ui/wPrintability.h"
#include "objects/clsPrintability.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {
using Script = std::function<void(frmBarcode2d&)>;

// Opens the real 2D barcode dialog on the designer's object and lets a script play the user.
class ScriptedEditors : public infLaunchers
{
public:
    Script script;
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        if (editorKind != infDesignObject::peBarcode2d)
            return false;
        frmBarcode2d dialog;
        dialog.setDocument(document);
        dialog.setOriginalObject(std::shared_ptr<clsObject>(std::shared_ptr<void>(), &object));
        dialog.disableApply(disableApply);
        dialog.show();
        if (script)
            script(dialog);
        return dialog.isAccepted();
    }
};

std::shared_ptr<clsObject> barcodeObject(int codeType, const QString& data)
{
    clsBarcode2d barcode;
    barcode.setCodeType(codeType);
    barcode.getCompositeField()->setCompositeText(data);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode2d, &barcode);
    return object;
}

clsBarcode2d* barcodeOf(const std::shared_ptr<clsObject>& object)
{
    return dynamic_cast<clsBarcode2d*>(object->getObjectData().get());
}
} // namespace

class tst_frmBarcode2d : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void switchingTypesAppliesDefaults();
    void blankDataAndTooHighLevelAreReported();
    void applyThenOkIsOneUndoStep();
    void editsAVariableField();

private:
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ScriptedEditors> m_editors;
    DocumentWindowPtr m_window;
};

void tst_frmBarcode2d::init() { DialogTestSetup::open(m_app, m_editors, m_window); }

void tst_frmBarcode2d::cleanup() { DialogTestSetup::close(); }

void tst_frmBarcode2d::switchingTypesAppliesDefaults()
{
    const auto original = barcodeObject(0, QStringLiteral("ABC"));
    frmBarcode2d dialog;
    dialog.setOriginalObject(original);
    QCOMPARE(dialog.wtfModuleWidth->value(), 15);
    QCOMPARE(dialog.cboRowHeight->currentText(), QStringLiteral("3X"));
    dialog.lstSymbology->setCurrentRow(1);
    QCOMPARE(dialog.wtfModuleWidth->value(), 30);
    QVERIFY(!dialog.fraDataMatrixOptions->isHidden());
    QVERIFY(dialog.fraPdf417Options->isHidden());
    dialog.lstSymbology->setCurrentRow(2);
    QVERIFY(!dialog.SSTab1->isTabVisible(2));
    QVERIFY(!dialog.wsQrModuleSize->isHidden());
    QCOMPARE(dialog.wsQrModuleSize->value(), 40);
    QCOMPARE(dialog.wCompositeText1->toPlainText(), QStringLiteral("ABC"));
    dialog.cboQrEccLevel->setCurrentIndex(3);
    dialog.wPrintability1->optDoNotPrint->click();
    // Nothing reaches the original before OK.
    QCOMPARE(barcodeOf(original)->getCodeType(), 0);
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(barcodeOf(original)->getCodeType(), 2);
    QCOMPARE(barcodeOf(original)->getStaticData(), QStringLiteral("ABC"));
    QCOMPARE(dynamic_cast<clsBarcode2dQrCode*>(barcodeOf(original)->getBarcodeObject())->getEccLevel(), 3);
    QCOMPARE(original->getPrintability()->getPrintCriteria(), 1);
}

void tst_frmBarcode2d::blankDataAndTooHighLevelAreReported()
{
    MessageCapture messages;
    const auto original = barcodeObject(0, QStringLiteral("X"));
    frmBarcode2d dialog;
    dialog.setOriginalObject(original);
    dialog.SSTab1->setCurrentIndex(3);
    dialog.wCompositeText1->setPlainText(QString());
    dialog.cmdOK->click();
    QVERIFY(!dialog.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("Please enter data for the barcode.")), 1);
    QCOMPARE(dialog.SSTab1->currentIndex(), 0);

    // 500 data codewords hold level 7 at most: the warning, the level that fits, then OK.
    dialog.wCompositeText1->setPlainText(QString(3000, QLatin1Char('7')).left(1400));
    dialog.cboEccLevel->setCurrentIndex(9);
    dialog.cmdOK->click();
    QVERIFY(!dialog.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("The selected ECC Level is too high")), 1);
    QCOMPARE(dialog.cboEccLevel->currentText(), QStringLiteral("7"));
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    QCOMPARE(dynamic_cast<clsBarcode2dPdf417*>(barcodeOf(original)->getBarcodeObject())->getEccLevel(), 7);

    // Data beyond capacity is refused with the encoder's message.
    frmBarcode2d second;
    second.setOriginalObject(barcodeObject(1, QStringLiteral("Y")));
    second.wCompositeText1->setPlainText(QString(1600, QLatin1Char('a')));
    second.cmdOK->click();
    QVERIFY(!second.isAccepted());
    QCOMPARE(messages.count(QStringLiteral("The data to be encoded is too long.")), 1);
}

void tst_frmBarcode2d::applyThenOkIsOneUndoStep()
{
    auto object = barcodeObject(0, QStringLiteral("BEFORE"));
    object->setObjectName(QStringLiteral("edited"));
    m_window->getCurrentObjects()->addObject(object);
    const auto history = m_window->getDocument()->getDocumentHistory();
    history->markSaved();
    m_editors->script = [](frmBarcode2d& dialog) {
        dialog.wCompositeText1->setPlainText(QStringLiteral("AFTER"));
        dialog.cmdApply->click();
        dialog.wtfModuleWidth->setValue(20);
        dialog.cmdOK->click();
    };
    QVERIFY(modPropertyEditor::editObjectProperties(m_window, object));
    const auto edited = DesignerFixture::objectNamed(m_window, QStringLiteral("edited"));
    QCOMPARE(barcodeOf(edited)->getStaticData(), QStringLiteral("AFTER"));
    QCOMPARE(barcodeOf(edited)->getModuleWidth(), 20.0);
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    QVERIFY(history->undoLastOperation());
    const auto restored = DesignerFixture::objectNamed(m_window, QStringLiteral("edited"));
    QCOMPARE(barcodeOf(restored)->getStaticData(), QStringLiteral("BEFORE"));
    QCOMPARE(barcodeOf(restored)->getModuleWidth(), 15.0);
}

void tst_frmBarcode2d::editsAVariableField()
{
    clsVf2dBarcode field;
    clsBarcode2d barcode;
    barcode.setCodeType(clsBarcode2d::ctDataMatrix);
    barcode.getCompositeField()->setCompositeText(QStringLiteral("<<ID>>"));
    field.setBarcode2d(barcode);
    frmBarcode2d dialog;
    dialog.initializeForVfBarcode(&field, nullptr);
    QVERIFY(!dialog.cmdApply->isEnabled());
    QVERIFY(dialog.fraBarcodeAlignment->isHidden());
    QCOMPARE(dialog.lstSymbology->currentRow(), 1);
    QCOMPARE(dialog.wCompositeText1->toPlainText(), QStringLiteral("<<ID>>"));
    dialog.lstSymbology->setCurrentRow(0);
    dialog.cboEccLevel->setCurrentIndex(4);
    dialog.cmdOK->click();
    QVERIFY(dialog.isAccepted());
    const auto edited = dialog.fetchVfBarcode();
    QCOMPARE(edited->getBarcode2d()->getCodeType(), 0);
    QCOMPARE(edited->getBarcodeData()->getCompositeText(), QStringLiteral("<<ID>>"));
    QCOMPARE(dynamic_cast<clsBarcode2dPdf417*>(edited->getBarcode2d()->getBarcodeObject())->getEccLevel(), 3);
    // The field it was opened on is unchanged.
    QCOMPARE(field.getBarcode2d()->getCodeType(), 1);
}

QTEST_MAIN(tst_frmBarcode2d)
#include "tst_frmbarcode2d.moc"
