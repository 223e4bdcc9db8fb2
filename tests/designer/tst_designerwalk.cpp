/*
 * Walks through the designer as a user would, from the new-document wizard to printed cards, and
 * checks the outcome with outside programs. One main window is opened before the tests and shared
 * by them, while WalkAnswers supplies the answers for the dialogs that the designer's commands
 * open. A test puts file paths into WalkAnswers first and then triggers the command that reads
 * them. The results are read back with pdftoppm, pdftotext, zbarimg and sqlite3, which must
 * therefore be installed, and screenshots are written along the way when an environment variable
 * names a folder.
 */
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wImageSelection.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wRTF.h"
#include "controls/ui/wTextbox.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "data/session/clsWDOCommand.h"
#include "data/core/clsWDOAddress.h"
#include "designer/modDesignerCommands.h"
#include "designer/modNewDocumentWizard.h"
#include "designer/ui/frmBarcode2d.h"
#include "designer/ui/frmImage.h"
#include "designer/ui/frmLayers.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmOUDoc.h"
#include "designer/ui/frmTextField.h"
#include "designer/ui/frmWelcome.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsDocumentSettings.h"
#include "document/clsPrintOptions.h"
#include "document/clsWKVHeader.h"
#include "document/clsPageSettings.h"
#include "document/clsLayer.h"
#include "document/clsPrinterSettings.h"
#include "document/modDocumentManagement.h"
#include "document/modFileOpen.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/clsBarcodeProperties.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/ui/frmVFDatabase.h"
#include "objects/ui/wCompositeText.h"
#include "objects/clsCompositeField.h"
#include "objects/clsImage.h"
#include "objects/clsObject.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/modDesignObjectTypes.h"
#include "print/clsPrintEngine.h"
#include "platform/MeasuringUnits.h"
#include "util/modFilePathsCommon.h"
#include "render/modPictureBox.h"
#include "util/clsSelectionList.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
// Returns standard output only. A program that cannot be started gives an empty string, just like
// one that prints nothing, so callers also check the text or the files it should have produced.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Used from inside the dialog answers. Unlike the test class's shot(), it runs no pending events
// before grabbing the widget. Without the environment variable it does nothing.
void saveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs the answer on the next modal dialog of type T that meets the condition, once it shows.
template <class T>
void whenModal(std::function<bool(T&)> ready, std::function<void(T&)> answer)
{
    // The timer has no parent and removes itself once it has answered; until a dialog matches, it
    // looks again every 20 ms.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, answer] {
        // Only the topmost modal window is seen. While a dialog of another type lies over the
        // wanted one, the cast gives null and the answer waits.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !ready(*dialog))
            return;
        // Stopped before the answer runs, because the answer may open another dialog whose event
        // loop would fire this timer again. The deletion is deferred since this code runs inside
        // the timer's own signal.
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

// The answers a user gives in the windows of the walk that are not the designer's own: the text,
// image and 2D barcode dialogs filled in as a user would, the linear barcode dialog, the save
// dialog and the print dialog, which prints the first three records to a PDF file.
class WalkAnswers : public clsWindowLaunchers
{
public:
    // The three paths are set by the test before it triggers the command that needs them: the save
    // target, the PDF to print to and the picture to load.
    QString saveAs;
    QString pdf;
    QString picture;
    int printedPages = 0;
    // The walk starts from the File menu: a welcome at start-up is answered with Cancel.
    int showWelcomeDialog(bool, QString&) override { return wcCancel; }

    // Returns true when the object is accepted. Text, image and 2D barcode objects get the real
    // dialog from the base class, with the answer prepared before the call, since the answer has
    // to run while the dialog is open. The linear barcode is filled in directly without a dialog,
    // and every other kind returns false.
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        // Text and pictures go through their real dialogs, filled in as a user would.
        if (editorKind == infDesignObject::peTextField || editorKind == infDesignObject::peImage) {
            // Queued with no delay, it runs as soon as the dialog opened by the base call below
            // starts processing events.
            QTimer::singleShot(0, [this] {
                auto* dialog = qobject_cast<frmObjectProperties*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // One answer serves both dialogs; the cast that succeeds decides whether text is
                // typed or a picture loaded.
                if (auto* text = qobject_cast<frmTextField*>(dialog))
                    QTest::keyClicks(text->wRTF1->editor(), QStringLiteral("VISITOR"));
                if (auto* image = qobject_cast<frmImage*>(dialog))
                    image->wImageSelection1->loadPictureFile(picture);
                saveShot(dialog, dialog->objectName());
                QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
            });
            return clsWindowLaunchers::showObjectPropertyEditor(editorKind, object, document, disableApply);
        }
        if (editorKind == infDesignObject::peBarcode2d) {
            // A QR Code of a typed word and the record's last name, picked from the field dialog.
            whenModal<frmBarcode2d>([](frmBarcode2d&) { return true; }, [](frmBarcode2d& dialog) {
                dialog.lstSymbology->setCurrentRow(clsBarcode2d::ctQrCode);
                // Modules of 30 thousandths, so the symbol fits beside the picture.
                auto* moduleSize = dialog.wsQrModuleSize->findChild<QLineEdit*>(QStringLiteral("txtNumber"));
                // Selecting the old number first makes the typed 30 replace it instead of being
                // added to it.
                moduleSize->selectAll();
                QTest::keyClicks(moduleSize, QStringLiteral("30"));
                dialog.wCompositeText1->clearText();
                dialog.wCompositeText1->insertText(QStringLiteral("Attendee "));
                // Prepared before the menu action is triggered, so the poll is already running
                // when the field dialog opens.
                whenModal<frmVFDatabase>([](frmVFDatabase&) { return true; }, [](frmVFDatabase& field) {
                    // value(0) gives null when the field is not listed. The click is then skipped,
                    // and the test notices through the code's text, which must name LastName.
                    QListWidgetItem* last = field.lstFields->findItems(QStringLiteral("LastName"), Qt::MatchExactly).value(0);
                    if (last)
                        QTest::mouseClick(field.lstFields->viewport(), Qt::LeftButton, {},
                                          field.lstFields->visualItemRect(last).center());
                    field.cmdInsert->click();
                });
                dialog.wCompositeText1->mnuInsertDatabaseField->trigger();
                // The typed word has no '>' in it, while an inserted field reads <<LastName>>.
                // Waiting for that character keeps OK from being pressed before the field is in
                // the text.
                whenModal<frmBarcode2d>(
                    [](frmBarcode2d& shown) { return shown.wCompositeText1->readCompositeText().contains(u'>'); },
                    [](frmBarcode2d& shown) {
                        saveShot(&shown, shown.objectName());
                        shown.cmdOK->click();
                    });
            });
            return clsWindowLaunchers::showObjectPropertyEditor(editorKind, object, document, disableApply);
        }
        if (editorKind == infDesignObject::peBarcode) {
            const auto barcode = std::dynamic_pointer_cast<clsBarcode>(object.getObjectData());
            barcode->setSymbology(clsBarcode::bcCode128);
            // The text only marks the place of the field; the field itself is added to the list
            // below under the same name, AttendeeID.
            barcode->getCompositeField()->setCompositeText(QStringLiteral("<<AttendeeID>>"));
            clsVFDatabase field;
            field.setFieldName(QStringLiteral("AttendeeID"));
            barcode->getCompositeField()->getVFList()->addVariableField(QStringLiteral("AttendeeID"), &field);
            // With fixed bars the width follows from the content, which is why the walk later sets
            // this barcode's height but not its width.
            barcode->getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
            barcode->getBarcodeProperties()->setBarWidth(15);
            return true;
        }
        return false;
    }
    bool showSaveDialog(SaveDialogRequest& request) override
    {
        request.fileName = saveAs;
        return true;
    }
    bool showPrintDialog(PrintDialogRequest& request) override
    {
        // The PDF path is passed as the printer name, and the test afterwards expects the file at
        // exactly that path.
        request.document->getPrinterSettings()->setPrinterName(pdf);
        clsSelectionList selection;
        selection.selectRangeList(QStringLiteral("1-3"));
        request.document->getWDOSession()->setPrintSelection(&selection);
        clsPrintEngine engine;
        // The engine's result goes into the request, while the return value only says that the
        // dialog was accepted, so a failed print remains distinguishable from a cancelled one.
        request.printed = engine.printPages(request.document.get(), 1, 3, 0, false);
        return true;
    }
};

// Follows the current design to the current layer of its front side. No step is checked for null,
// so the document must already have both.
std::shared_ptr<clsCollObj> frontObjects(const clsDocument& document)
{
    return document.getDesigns()->getCurrentDesign()->getFrontLayers()->getCurrentLayer()->getObjects();
}

// A failed check returns from this helper only; QtTest records the failure and the calling test
// continues. The check for an enabled button matters because click() on a disabled one does
// nothing and would go unnoticed.
void click(QWidget* parent, const char* name)
{
    auto* button = parent->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}
}

// QtTest runs the slots in the order they are declared. Nothing closes the documents between them,
// so each test works with the window it has just opened, and the files in the shared folder need
// different names.
class tst_DesignerWalk : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void badgeFromTheWizardToPrintedRecords();
    void newDatabaseFromTheWizard();
    void sampleBadgeOpens();

private:
    void shot(QWidget* widget, const QString& name);

    std::shared_ptr<WalkAnswers> m_answers;
    QTemporaryDir m_dir;
    frmMain* m_frame = nullptr;
};

void tst_DesignerWalk::shot(QWidget* widget, const QString& name)
{
    // Screenshots are kept where RALLYON_SCREENSHOTS points (run under xvfb-run to see them).
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Lets pending layout and paint work finish, so the picture shows the state the test has just
    // set.
    QCoreApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void tst_DesignerWalk::initTestCase()
{
    // Runs before any window or barcode exists, so the table is filled by the time the barcode
    // commands are used.
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    m_answers = std::make_shared<WalkAnswers>();
    // Installed before the designer is shown, so that a welcome at start-up already finds the
    // scripted Cancel.
    modDialogs::setLaunchers(m_answers);
    QVERIFY(m_answers->showDesignerWindow());
    m_frame = qobject_cast<frmMain*>(m_answers->getDesignerWindow());
    QVERIFY(m_frame);
    m_frame->resize(1200, 800);
    m_frame->show();
    // A failure in this function makes QtTest skip all the tests, so none of them has to check the
    // frame for null.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    shot(m_frame, QStringLiteral("01-designer"));
}

void tst_DesignerWalk::cleanupTestCase()
{
    // The frame is null when the setup failed before finding it.
    if (m_frame)
        m_frame->hide();
    modDialogs::setLaunchers(nullptr);
}

void tst_DesignerWalk::badgeFromTheWizardToPrintedRecords()
{
    MessageCapture messages;
    // The wizard: guided setup, plastic card, single sided, the sample database's "Attendee".
    frmWelcome wizard(m_frame);
    wizard.InitializeDialog(frmWelcome::spNewDocument);
    wizard.show();
    wizard.findChild<QRadioButton*>(QStringLiteral("optUsingWizard"))->setChecked(true);
    // The page reached is checked at several points along the way, so a page added or dropped in
    // the wizard fails here and not in some later lookup.
    click(&wizard, "cmdNext");
    QCOMPARE(wizard.getCurrentFrameType(), int(modNewDocumentWizard::pgStock));
    // The page between stock and sides is passed with whatever it preselects.
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    QCOMPARE(wizard.getCurrentFrameType(), int(modNewDocumentWizard::pgSides));
    click(&wizard, "cmdNext");
    wizard.findChild<QRadioButton*>(QStringLiteral("optDBSample"))->setChecked(true);
    shot(&wizard, QStringLiteral("02-wizard-database"));
    click(&wizard, "cmdNext");
    auto* tables = wizard.findChild<QListWidget*>(QStringLiteral("lstSampleTables"));
    const auto attendee = tables->findItems(QStringLiteral("Attendee"), Qt::MatchExactly);
    QCOMPARE(attendee.size(), 1);
    tables->setCurrentItem(attendee.first());
    click(&wizard, "cmdNext");
    QCOMPARE(wizard.getCurrentFrameType(), int(modNewDocumentWizard::pgTextFields));
    auto* texts = wizard.findChild<QListWidget*>(QStringLiteral("lstTextFields"));
    // Drops whatever the page has preselected, so that exactly the two names below become text
    // fields.
    texts->clearSelection();
    for (const QString& name : {QStringLiteral("FirstName"), QStringLiteral("LastName")}) {
        const auto found = texts->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        found.first()->setSelected(true);
    }
    shot(&wizard, QStringLiteral("03-wizard-text-fields"));
    click(&wizard, "cmdNext");
    auto* images = wizard.findChild<QListWidget*>(QStringLiteral("lstImageFields"));
    // Photo is only looked up, not selected. The single database image expected after Finish
    // therefore depends on the page having selected it by itself.
    QCOMPARE(images->findItems(QStringLiteral("Photo"), Qt::MatchExactly).size(), 1);
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    QCOMPARE(wizard.getCurrentFrameType(), int(modNewDocumentWizard::pgFinished));
    // The last page can be left only by Finish or Cancel, so Next has to be disabled.
    QVERIFY(!wizard.findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    click(&wizard, "cmdFinish");
    QVERIFY(wizard.GetExitStatus());
    const DocumentWindowPtr window = wizard.getNewDocumentWindow();
    QVERIFY(window);
    QCOMPARE(m_frame->getActiveDocumentWindow(), window);
    const auto document = window->getDocument();
    QVERIFY(document->containsDBField(QStringLiteral("FirstName")));
    QVERIFY(document->containsDBField(QStringLiteral("LastName")));
    QCOMPARE(frontObjects(*document)->getObjectsOfType(otDatabaseImage)->getNumberOfItems(), 1);
    // Two text fields and one database image.
    QCOMPARE(frontObjects(*document)->getNumberOfObjects(), 3);

    // Text, shapes, a picture and a barcode from the Add menu; a picture file dropped on the canvas.
    QTemporaryDir dir;
    m_answers->picture = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(90, 60, QImage::Format_RGB32);
    logo.fill(QColor(0, 120, 200));
    QVERIFY(logo.save(m_answers->picture));
    // The text and image commands pass through the dialogs that WalkAnswers fills in; each of the
    // five must add one object.
    for (const char* command : {"ObjectsText", "ObjectsRect", "ObjectsEllipse", "ObjectsLine", "ObjectsImage"}) {
        QAction* action = m_frame->findCommand(QLatin1String(command));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }
    frmOUDoc* view = m_frame->getActiveDocumentView();
    QVERIFY(view);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(m_answers->picture)});
    // The drag must be accepted before the drop is sent, because Qt delivers a drop only to a
    // widget that accepted the drag. Both events are sent directly and are handled before
    // sendEvent returns.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
    m_frame->findCommand(QStringLiteral("ObjectsBarcode"))->trigger();
    const auto objects = frontObjects(*document);
    // Three objects from the wizard, five from the menu, the dropped picture and the barcode make
    // ten.
    QCOMPARE(objects->getNumberOfObjects(), 10);
    // The menu's picture and the dropped one; the wizard's Photo is a database image and counts as
    // another type.
    QCOMPARE(objects->getObjectsOfType(otImage)->getNumberOfItems(), 2);

    // The barcode, just added and selected, is moved and resized from the position boxes.
    const ObjectPtr barcode = objects->getObjectItem(1);
    QCOMPARE(barcode->getObjectType(), int(otBarcode));
    auto* left = m_frame->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    auto* top = m_frame->findChild<QLineEdit*>(QStringLiteral("txtTopPos"));
    auto* height = m_frame->findChild<QLineEdit*>(QStringLiteral("txtHeight"));
    // The boxes are typed in mils, the unit chosen beside them; Enter applies each.
    auto* units = m_frame->findChild<wMeasuringUnit*>(QStringLiteral("wMeasuringUnit1"));
    // Remembered so that the unit can be put back once the positions are set.
    const int shownUnit = units->getMeasuringUnit();
    // In this unit the typed numbers equal those of the bounding box, so 400 typed must come back
    // as exactly 400 from getX().
    units->setMeasuringUnit(MeasuringUnits::muThousandths);
    const auto type = [](QLineEdit* box, int mils) {
        box->setText(QString::number(mils));
        QTest::keyClick(box, Qt::Key_Return);
    };
    // A barcode of fixed bar widths keeps its own width: resized in height first, then moved.
    type(height, 450);
    type(left, 400);
    type(top, 1550);
    QCOMPARE(barcode->getBoundingBox()->getX(), 400);
    QCOMPARE(barcode->getBoundingBox()->getY(), 1550);
    QCOMPARE(barcode->getBoundingBox()->getHeight(), 450);
    // A QR Code from the Add menu, filled in through its dialog, moved to the lower right.
    QAction* qrCommand = m_frame->findCommand(QStringLiteral("ObjectsBarcode2d"));
    QVERIFY(qrCommand && qrCommand->isEnabled());
    qrCommand->trigger();
    QCOMPARE(objects->getNumberOfObjects(), 11);
    // The new code has taken number 1, ahead of the linear barcode.
    const ObjectPtr qrCode = objects->getObjectItem(1);
    QCOMPARE(qrCode->getObjectType(), int(otBarcode2d));
    const auto qrData = std::dynamic_pointer_cast<clsBarcode2d>(qrCode->getObjectData());
    QCOMPARE(qrData->getCodeType(), int(clsBarcode2d::ctQrCode));
    // The typed word and the picked field end up in one text, with the field still as a mark; its
    // value is filled in for each record when printing.
    QCOMPARE(qrData->getStaticData(), QStringLiteral("Attendee <<LastName>>"));
    type(left, 2580);
    type(top, 1300);
    QCOMPARE(qrCode->getBoundingBox()->getX(), 2580);
    QCOMPARE(qrCode->getBoundingBox()->getY(), 1300);
    // The rectangle chosen and resized to a thin band at the top.
    objects->unselectSelection();
    ObjectPtr rectangle = objects->getObjectsOfType(otRectangle)->getItemAs<clsObject>(1);
    // The rectangle is selected in the document and not by a click on the canvas, so the frame has
    // to be told to refresh its boxes before they are typed into.
    rectangle->setSelected(true);
    objects->setActiveObject(rectangle);
    m_frame->writeValuesToUI();
    type(left, 0);
    type(top, 0);
    // In thousandths of an inch, the band becomes 3.375 inches wide and 0.3 inches high.
    type(m_frame->findChild<QLineEdit*>(QStringLiteral("txtWidth")), 3375);
    type(height, 300);
    QCOMPARE(rectangle->getBoundingBox()->getWidth(), 3375);
    QCOMPARE(rectangle->getBoundingBox()->getHeight(), 300);
    units->setMeasuringUnit(shownUnit);
    shot(m_frame, QStringLiteral("04-design"));
    // The layers window lists the eleven objects of the layer, the rectangle selected.
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLayersWindow"))->click();
    auto* layers = m_frame->findChild<frmLayers*>();
    QVERIFY(layers && layers->isVisible());
    auto* grid = layers->findChild<QTableWidget*>(QStringLiteral("grdObjects"));
    QCOMPARE(grid->rowCount(), 11);
    layers->findChild<QTabWidget*>()->setCurrentIndex(1);
    shot(layers, QStringLiteral("09-layers-objects"));
    // The same box that opened the layers window closes it, so the second click must hide it
    // again.
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLayersWindow"))->click();
    QVERIFY(!layers->isVisible());

    // The data preview shows the first record.
    const QImage design = view->grab().toImage();
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLiveData"))->click();
    QVERIFY(modDesignerCommands::getPreviewData());
    const auto records = modDesignerCommands::getPreviewRecords(window);
    QVERIFY(records);
    QVERIFY(view->grab().toImage() != design);
    shot(m_frame, QStringLiteral("05-preview-record"));
    QStringList names;
    QStringList ids;
    QStringList lastNames;
    // Records count from 1 but the lists from 0, so names[0], ids[0] and lastNames[0] belong to
    // record 1 and to the first printed page.
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(records->moveToRecord(i));
        names << records->getFieldValue(QStringLiteral("FirstName")).toString() + u' '
                     + records->getFieldValue(QStringLiteral("LastName")).toString();
        ids << records->getFieldValue(QStringLiteral("AttendeeID")).toString();
        lastNames << records->getFieldValue(QStringLiteral("LastName")).toString();
    }
    // Puts the preview's records back on the first one after they were stepped through for the
    // expected values.
    records->moveToFirstRecord();

    // Saved, reopened equal, printed for three records.
    m_answers->saveAs = m_dir.filePath(QStringLiteral("Badge.wkv"));
    m_frame->findCommand(QStringLiteral("FileSaveAs"))->trigger();
    QVERIFY(document->getDocumentHistory()->isSaved());
    const DocumentPtr reopened = modFileOpen::readDocumentFromFile(m_answers->saveAs);
    QVERIFY(reopened);
    // Connected, as the designer shows it: the command's text is compared in its data source's quoting.
    QVERIFY(reopened->getWDOSession()->synchronizeSession(false));
    QVERIFY(reopened->isSameAs(document.get()));

    m_answers->pdf = m_dir.filePath(QStringLiteral("badges.pdf"));
    m_frame->findCommand(QStringLiteral("mnuPrint"))->trigger();
    QVERIFY(QFileInfo::exists(m_answers->pdf));
    // pdftoppm writes its pictures to files and nothing to standard output. An empty result would
    // also come from a missing program, so the count of page files below is what proves that it
    // ran.
    QVERIFY(run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             m_answers->pdf, m_dir.filePath(QStringLiteral("page"))})
                .isEmpty());
    // Sorted by name, so that pages[i] is the page of the record whose values are in names[i] and
    // ids[i].
    const QStringList pages = QDir(m_dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The first and last page are both i + 1, which limits the text to one record, and the
        // final dash sends it to standard output.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i + 1),
                                                              QStringLiteral("-l"), QString::number(i + 1),
                                                              m_answers->pdf, QStringLiteral("-")});
        // First and last name are separate objects on the card and may come out on different
        // lines, so each part is looked for on its own.
        for (const QString& part : names[i].split(u' '))
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
        QVERIFY2(text.contains(QStringLiteral("VISITOR")), qPrintable(text));
        // zbarimg reads both symbols of the record: the Code 128 and the QR Code.
        const QStringList symbols = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"),
                                                                    m_dir.filePath(pages[i])})
                                        .split(u'\n', Qt::SkipEmptyParts);
        // Each line of output is one symbol's whole content, and the list is searched for an equal
        // entry. The order in which the symbols are found does not matter, and a partly read code
        // does not match.
        QVERIFY2(symbols.contains(ids[i]), qPrintable(symbols.join(u'|')));
        QVERIFY2(symbols.contains(QStringLiteral("Attendee ") + lastNames[i]), qPrintable(symbols.join(u'|')));
    }
    QVERIFY2(messages.prompts.isEmpty(), qPrintable(messages.prompts.join(u'\n')));
    // The box toggles the preview, which the frame keeps between tests. Left on, the click in
    // sampleBadgeOpens() would turn it off instead of on.
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLiveData"))->click();
}

// Lets the wizard create a new SQLite database and reads the file back with the sqlite3 program,
// then repeats the steps and cancels to see the file removed. The guided setup is not chosen here,
// so the test depends on the dialog opening with it selected.
void tst_DesignerWalk::newDatabaseFromTheWizard()
{
    MessageCapture messages;
    const QString path = m_dir.filePath(QStringLiteral("Members.db"));
    frmWelcome wizard(m_frame);
    wizard.InitializeDialog(frmWelcome::spNewDocument);
    wizard.show();
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    click(&wizard, "cmdNext");
    wizard.findChild<QRadioButton*>(QStringLiteral("optDBCreateNew"))->setChecked(true);
    click(&wizard, "cmdNext");
    QCOMPARE(wizard.getCurrentFrameType(), int(modNewDocumentWizard::pgNewDatabase));
    wizard.findChild<QLineEdit*>(QStringLiteral("txtAccessFile"))->setText(path);
    click(&wizard, "cmdNext");
    wizard.findChild<QLineEdit*>(QStringLiteral("txtAddAutoNumberFieldName"))->setText(QStringLiteral("MemberNo"));
    // The blanks around the names are deliberate. The schema check looks for the name directly
    // between quotes, so " LastName" with its blank kept would not match.
    wizard.findChild<QLineEdit*>(QStringLiteral("txtAddTextFields"))->setText(QStringLiteral(" FirstName , LastName"));
    shot(&wizard, QStringLiteral("06-wizard-new-database"));
    click(&wizard, "cmdNext");
    wizard.findChild<QLineEdit*>(QStringLiteral("txtAddImageFields"))->setText(QStringLiteral("Photo"));
    click(&wizard, "cmdNext");
    // The file must exist before Finish is pressed, which is what gives Cancel something to remove
    // in the second half.
    QVERIFY(QFileInfo::exists(path));
    click(&wizard, "cmdFinish");
    const DocumentWindowPtr window = wizard.getNewDocumentWindow();
    QVERIFY(window);
    const auto objects = frontObjects(*window->getDocument());
    // The number field MemberNo also gets a text object, next to FirstName and LastName.
    QCOMPARE(objects->getObjectsOfType(otTextField)->getNumberOfItems(), 3);
    QCOMPARE(objects->getObjectsOfType(otDatabaseImage)->getNumberOfItems(), 1);
    QVERIFY(window->getDocument()->containsDBField(QStringLiteral("MemberNo")));
    const QString schema = run(QStringLiteral("sqlite3"), {path, QStringLiteral(".schema Table1")});
    QVERIFY2(schema.contains(QStringLiteral("\"MemberNo\" INTEGER PRIMARY KEY AUTOINCREMENT")), qPrintable(schema));
    QVERIFY2(schema.contains(QStringLiteral("\"LastName\"")) && schema.contains(QStringLiteral("\"Photo\"")),
             qPrintable(schema));
    // SQLite keeps the highest number used by an AUTOINCREMENT column in this table. With 999
    // stored there, the first member added gets number 1000.
    QCOMPARE(run(QStringLiteral("sqlite3"), {path, QStringLiteral("SELECT seq FROM sqlite_sequence")}).trimmed(),
             QStringLiteral("999"));
    shot(m_frame, QStringLiteral("07-new-database-card"));
    QVERIFY2(messages.prompts.isEmpty(), qPrintable(messages.prompts.join(u'\n')));

    // A wizard cancelled after making its database leaves no file behind.
    const QString abandoned = m_dir.filePath(QStringLiteral("Abandoned.db"));
    frmWelcome cancelled(m_frame);
    cancelled.InitializeDialog(frmWelcome::spNewDocument);
    cancelled.show();
    // Four times Next leads from the first page to the database page, the same way as above.
    for (int i = 0; i < 4; ++i)
        click(&cancelled, "cmdNext");
    cancelled.findChild<QRadioButton*>(QStringLiteral("optDBCreateNew"))->setChecked(true);
    click(&cancelled, "cmdNext");
    cancelled.findChild<QLineEdit*>(QStringLiteral("txtAccessFile"))->setText(abandoned);
    click(&cancelled, "cmdNext");
    cancelled.findChild<QLineEdit*>(QStringLiteral("txtAddTextFields"))->setText(QStringLiteral("Name"));
    click(&cancelled, "cmdNext");
    click(&cancelled, "cmdNext");
    // Without this check the test would also pass if the database had never been created.
    QVERIFY(QFileInfo::exists(abandoned));
    click(&cancelled, "cmdCancel");
    QVERIFY(!QFileInfo::exists(abandoned));
}

void tst_DesignerWalk::sampleBadgeOpens()
{
    MessageCapture messages;
    // The sample is looked up in the installed designs folder, and its presence is checked
    // separately so that a missing file is reported with its path.
    const QString sample = QDir(modFilePathsCommon::getSampleDesignsFolder()).filePath(QStringLiteral("Sample Badge.wkv"));
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    const DocumentWindowPtr window = modFileOpen::openFile(sample);
    QVERIFY(window);
    QCOMPARE(m_frame->getActiveDocumentWindow(), window);
    const auto document = window->getDocument();
    for (const QString& field : {QStringLiteral("FirstName"), QStringLiteral("LastName"), QStringLiteral("AttendeeID")})
        QVERIFY2(document->containsDBField(field), qPrintable(field));
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLiveData"))->click();
    // Records are available only if the sample's own database could be opened, which the field
    // names checked above do not prove.
    QVERIFY(modDesignerCommands::getPreviewRecords(window));
    shot(m_frame, QStringLiteral("08-sample-badge"));
    // Switches the preview off again, so the shared frame is left as it was found.
    m_frame->findChild<QCheckBox*>(QStringLiteral("chkLiveData"))->click();
    QVERIFY2(messages.prompts.isEmpty(), qPrintable(messages.prompts.join(u'\n')));
}

QTEST_MAIN(tst_DesignerWalk)
#include "tst_designerwalk.moc"
