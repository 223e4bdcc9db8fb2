#include "DesignerFixture.h"

#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wSize.h"
#include "designer/ui/frmGridProperties.h"
#include "designer/ui/frmSpacing.h"
#include "document/clsDocumentSettings.h"
#include "document/modDocumentManagement.h"
#include "platform/MeasuringUnits.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace DesignerFixture;

namespace {
// Clicks the named button of the modal dialog once it is shown.
void clickWhenShown(const QString& button)
{
    QTimer::singleShot(0, [button] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            if (auto* b = dialog->findChild<QPushButton*>(button))
                b->click();
    });
}
}

class tst_CanvasDialogs : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void spacingIsOneUndoStep();
    void gridApplyAndRefusedSize();
};

void tst_CanvasDialogs::spacingIsOneUndoStep()
{
    frmSpacing dialog;
    dialog.initializeUI(1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vertical Spacing"));
    QCOMPARE(dialog.getSpacing(), 100.0);

    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    objects->selectAll();
    clickWhenShown(QStringLiteral("cmdOK"));
    showInterspacingDialog(window, 0);
    QCOMPARE(objectNamed(window, "E1")->getBoundingBox()->getXMin() - objectNamed(window, "R1")->getBoundingBox()->getXMax(),
             100);
    const auto history = window->getDocument()->getDocumentHistory();
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    clickWhenShown(QStringLiteral("cmdCancel"));
    showInterspacingDialog(window, 0);
    QCOMPARE(history->getBackwardHistoryCount(), 1);
}

void tst_CanvasDialogs::gridApplyAndRefusedSize()
{
    MessageCapture messages;
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    frmGridProperties dialog;
    clsGridSettings settings;
    settings.setGridSize(250);
    settings.setGridStyle(2);
    settings.setGridVisibility(true);
    settings.setGridColor(0x00FF00);
    dialog.setUIData(settings, MeasuringUnits::muThousandths);
    QVERIFY(dialog.getGridSettings().isSameAs(settings));
    dialog.findChild<QPushButton*>("cmdApply")->click();
    QVERIFY(window->getGridSettings().isSameAs(settings));

    dialog.findChild<wSize*>("wSize1")->setValues(MeasuringUnits::muThousandths, 0);
    dialog.show();
    dialog.findChild<QPushButton*>("cmdOk")->click();
    QVERIFY(!dialog.GetExitStatus());
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.count(QStringLiteral("grid size")), 1);
    modDocumentManagement::closeDocumentWindow(window.get());
}

QTEST_MAIN(tst_CanvasDialogs)
#include "tst_canvasdialogs.moc"
