/*
 * Checks that design objects drawn for a thermal printer go to the writer installed for the
 * context's printer type, and that they paint nothing on the canvas. A recording writer turns the
 * calls it receives into strings, which the tests compare with the expected coordinates. Installed
 * writers are kept outside the test object, so the test that installs one also takes it out again.
 * The second test uses a printer type without a writer and expects the drawing to report a
 * failure.
 */
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "base/modDrawStatus.h"
#include "objects/clsLine.h"
#include "objects/clsRectangle.h"
#include "objects/infThermalWriter.h"
#include "objects/modThermalWriters.h"

#include <QtTest>

namespace {
// Records what the design objects hand to it.
class RecordingWriter : public infThermalWriter
{
public:
    QStringList calls;

    // Returning true tells the drawing object that the output was accepted. Only the coordinates
    // are recorded; the remaining arguments are ignored.
    bool writeRectangle(clsDrawContext&, const clsRectangle&, qint32 xMin, qint32 yMin, qint32 xMax, qint32 yMax,
                        double, int, quint32) override
    {
        calls << QStringLiteral("rectangle %1 %2 %3 %4").arg(xMin).arg(yMin).arg(xMax).arg(yMax);
        return true;
    }
    bool writeLine(clsDrawContext&, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32) override
    {
        calls << QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
        return true;
    }
    bool writePicture(clsDrawContext&, const PicturePtr&, qint32, qint32, qint32, qint32, bool) override
    {
        calls << QStringLiteral("picture");
        return true;
    }
    bool writeText(clsDrawContext&, infTextLayout*, const QString&, qint32, qint32, qint32, qint32) override
    {
        calls << QStringLiteral("text");
        return true;
    }
};

// A canvas printing to a thermal label printer of the printer type.
struct ThermalCanvas : DrawCanvas {
    // The context has to be a printer device, in print mode and of a thermal type before objects
    // are drawn on it.
    explicit ThermalCanvas(int printerType)
    {
        context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.setPrinterType(printerType);
    }
};
}

class tst_ThermalWriters : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Objects hand their output to the writer installed for the context's printer type.
    void objectsGoToTheWriterOfThePrinterType()
    {
        auto writer = std::make_shared<RecordingWriter>();
        modThermalWriters::installWriter(modPrinterKinds::ptZPL2, writer);
        ThermalCanvas canvas(modPrinterKinds::ptZPL2);
        clsRectangle rectangle;
        // Position and size become inclusive corners: 100 + 500 - 1 = 599 and 200 + 300 - 1 = 499.
        // The line below passes its end points on unchanged.
        rectangle.reshape(100, 200, 500, 300);
        rectangle.draw(canvas.context);
        clsLine line;
        line.setX1(10);
        line.setY1(20);
        line.setX2(30);
        line.setY2(40);
        line.draw(canvas.context);
        QCOMPARE(writer->calls, (QStringList{"rectangle 100 200 599 499", "line 10 20 30 40"}));
        QCOMPARE(canvas.countNotWhite(), 0);

        // Another thermal printer type without its own writer does not reach it.
        ThermalCanvas other(modPrinterKinds::ptEPL2);
        line.draw(other.context);
        QCOMPARE(writer->calls.size(), 2);
        // Installing null removes the writer, so that the type has none again for later tests.
        modThermalWriters::installWriter(modPrinterKinds::ptZPL2, nullptr);
    }

    // A language without its own writer sends nothing, and the drawing learns that it failed.
    void theDefaultWriterSendsNothingAndTheDrawingFails()
    {
        ThermalCanvas canvas(modPrinterKinds::ptEPL2);
        clsRectangle rectangle;
        rectangle.reshape(100, 200, 500, 300);
        // The scope must be open before the drawing starts, as it collects the failures reported
        // while it exists.
        modDrawStatus::Scope scope;
        rectangle.draw(canvas.context);
        QVERIFY(scope.failed());
        QVERIFY(scope.failures().first().description.contains(QStringLiteral("not sent")));
        QCOMPARE(canvas.countNotWhite(), 0);
    }
};

QTEST_MAIN(tst_ThermalWriters)
#include "tst_thermalwriters.moc"
