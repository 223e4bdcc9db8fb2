/*
 * Drives the image source page through real widget clicks and checks which frame it shows, what it
 * refuses and what image object it builds. Qt Test runs init and cleanup around each data row:
 * init opens fresh records and points the shared document at them, and the test then creates a
 * page, mostly through open(). The data functions feed option names that are looked up as child
 * widgets, so those strings must match the object names on the page. The capture options editor
 * and the dialog launchers are set through static calls and outlive a page, so they have to be put
 * back after use.
 */
#include "common/BadgeRecords.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "controls/ui/wImageSelection.h"
#include "devices/ui/wImagePath.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "devices/ui/wImageSource.h"
#include "document/clsDocument.h"
#include "objects/clsImage.h"
#include "objects/clsVFFillIn.h"
#include "objects/ui/frmVFFillIn.h"
#include "platform/Picture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The "Image Source" page on a document whose records have a text column FirstName and a binary
// column Photo.
class tst_ImageSelection : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void opensOnTheImagesSource_data();
    void opensOnTheImagesSource();
    void checksTheChosenSource_data();
    void checksTheChosenSource();
    void builtImageCarriesOnlyTheChosenSource_data();
    void builtImageCarriesOnlyTheChosenSource();
    void configureFollowsThePromptBox();
    void pickedPictureGivesNewBounds();

private:
    wImageSelection* open(const clsImage& image);

    // Order matters on destruction: members go in reverse, so the page goes first, then the
    // document it was given, and last the records that own the session.
    BadgeRecords m_records;
    clsDocument m_document;
    std::unique_ptr<wImageSelection> m_page;
};

void tst_ImageSelection::init()
{
    QString reason;
    // A failure here makes Qt Test skip the test function for this row, so no page is opened on
    // records that failed to open.
    QVERIFY2(m_records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QStringLiteral("p.png")}}, &reason),
             qPrintable(reason));
    // The aliasing constructor with an empty owner gives a pointer that refers to the session but
    // never deletes it. m_records keeps ownership, so it must stay alive while the document uses
    // the session.
    m_document.pointToWDOSession(std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &m_records.session));
}

void tst_ImageSelection::cleanup()
{
    // The same test object serves all rows, so the page is dropped here, before the next init
    // reopens the records under the document.
    m_page.reset();
    wImageSelection::setCaptureOptionsEditor({});
}

// Some callers pass a temporary image that ends with their statement, while the returned page is
// used long after. The page stays owned by m_page, so the pointer is good only until cleanup.
wImageSelection* tst_ImageSelection::open(const clsImage& image)
{
    m_page = std::make_unique<wImageSelection>();
    m_page->initializeControl(&image, &m_document);
    // Without show() the child frames would report isVisible() as false, and shownFrame() would
    // find none.
    m_page->show();
    return m_page.get();
}

namespace {
// Only the picture type gets a picture, 40 by 20; for other types the text alone describes the
// source.
clsImage imageOf(int type, const QString& dbText)
{
    clsImage image;
    image.setImageType(type);
    image.setDBText(dbText);
    if (type == clsImage::itPicture)
        image.setOriginalImage(std::make_shared<Picture>(BadgeRecords::photo(40, 20)));
    return image;
}

// Gives the single visible source frame, or null both when none is visible and when two or more
// are, so a non-null result also proves the frames exclude each other.
QGroupBox* shownFrame(wImageSelection& page)
{
    QGroupBox* shown = nullptr;
    for (QGroupBox* frame : {page.fraImageFromFile, page.fraDBImage, page.fraImagePath, page.fraPrompt}) {
        if (frame->isVisible()) {
            if (shown)
                return nullptr;
            shown = frame;
        }
    }
    return shown;
}
} // namespace

void tst_ImageSelection::opensOnTheImagesSource_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dbText");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("listed");
    QTest::newRow("fixed picture") << int(clsImage::itPicture) << QString() << "optImageFromFile" << "fraImageFromFile"
                                   << "ID";
    // The lower-case name has to select the column "Photo", which covers the case-insensitive
    // match; rows with empty text fall back to "ID".
    QTest::newRow("one field") << int(clsImage::itDatabase) << "<<photo>>" << "optDBImage" << "fraDBImage" << "Photo";
    QTest::newRow("path formula") << int(clsImage::itDatabase) << "C:\\photos\\<<LastName>>.jpg" << "optImagePath"
                                  << "fraImagePath" << "LastName";
    QTest::newRow("prompted") << int(clsImage::itPrompted) << QString() << "optPrompt" << "fraPrompt" << "ID";
}

void tst_ImageSelection::opensOnTheImagesSource()
{
    QFETCH(int, type);
    QFETCH(QString, dbText);
    QFETCH(QString, option);
    QFETCH(QString, frame);
    QFETCH(QString, listed);
    m_page = std::make_unique<wImageSelection>();
    // The spy must be attached before initializeControl to catch a signal sent during set-up,
    // which is why this test doesn't use open().
    QSignalSpy typeChanges(m_page.get(), &wImageSelection::imageTypeChanged);
    const clsImage image = imageOf(type, dbText);
    m_page->initializeControl(&image, &m_document);
    m_page->show();
    auto& page = *m_page;
    QVERIFY(page.findChild<QRadioButton*>(option)->isChecked());
    QVERIFY(shownFrame(page));
    QCOMPARE(shownFrame(page)->objectName(), frame);
    // Setting the choice from the image is not the user's choice.
    QCOMPARE(typeChanges.count(), 0);
    QCOMPARE(page.wImageSource1->hasImage(), type == clsImage::itPicture);
    // The list holds the picture columns, the first field of the text chosen ignoring case (else the
    // first column); the path shows the text.
    QVERIFY(!page.lstFields->findItems(QStringLiteral("Photo"), Qt::MatchExactly).isEmpty());
    QCOMPARE(page.lstFields->currentItem()->text(), listed);
    QCOMPARE(page.wImagePath1->getImagePath(), dbText);

    // Each click shows its own frame and tells the dialog the new kind.
    const QList<QPair<QRadioButton*, int>> clicks = {{page.optPrompt, 5}, {page.optImagePath, 4},
                                                     {page.optDBImage, 4}, {page.optImageFromFile, 0}};
    // Path and column share kind 4, so the third click must signal although the kind stays the
    // same. In the "prompted" row the first click lands on a button that is already checked and
    // must signal too, since takeLast() needs an entry.
    for (const auto& [button, kind] : clicks) {
        // A radio button reacts only on its indicator and label, so the click goes near the left
        // edge; the centre of a wide button could miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QCOMPARE(typeChanges.takeLast().value(0).toInt(), kind);
    }
    QCOMPARE(shownFrame(page), page.fraImageFromFile);
}

void tst_ImageSelection::checksTheChosenSource_data()
{
    // An empty refusal means the input must be accepted without a message; otherwise it is a part
    // of the one message expected.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    const QString noField = QStringLiteral("No field is present in the merged fields section.");
    const QString binary = QStringLiteral("cannot be combined");
    QTest::newRow("plain path") << "optImagePath" << "C:\\photos\\logo.bmp" << noField;
    QTest::newRow("internet address") << "optImagePath" << "https://example.org/logo.png" << noField;
    QTest::newRow("text column in a path") << "optImagePath" << "C:\\photos\\<<FirstName>>.jpg" << QString();
    QTest::newRow("binary column in a path") << "optImagePath" << "C:\\photos\\<<Photo>>.jpg" << binary;
    // Two fields with no literal text between them still count as a combination, so this is
    // refused, while <<Photo>> alone passes.
    QTest::newRow("binary column with a field") << "optImagePath" << "<<Photo>><<FirstName>>" << binary;
    QTest::newRow("binary column alone") << "optImagePath" << "<<Photo>>" << QString();
    QTest::newRow("listed binary column") << "optDBImage" << QString() << QString();
    QTest::newRow("no picture picked") << "optImageFromFile" << QString() << "An image is not present.";
}

void tst_ImageSelection::checksTheChosenSource()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    wImageSelection& page = *open(clsImage());
    QTest::mouseClick(page.findChild<QRadioButton*>(option), Qt::LeftButton, {}, QPoint(6, 6));
    // The text is set for every option but matters only to the path one: the "listed binary
    // column" row passes with this box empty.
    page.wImagePath1->rtbImagePath->setPlainText(text);
    // Has to exist before isInputValid(), so that the refusal is collected in prompts.
    MessageCapture messages;
    QCOMPARE(page.isInputValid(true), refusal.isEmpty());
    QCOMPARE(messages.prompts.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty())
        QVERIFY2(messages.prompts.first().contains(refusal), qPrintable(messages.prompts.first()));
}

void tst_ImageSelection::builtImageCarriesOnlyTheChosenSource_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dbText");
    QTest::addColumn<bool>("keepsOptions");
    QTest::newRow("fixed picture") << "optImageFromFile" << int(clsImage::itPicture) << QString() << false;
    // The starting text is D:\<<FirstName>>.png. Its first field selects FirstName in the list,
    // and the column choice then yields just <<FirstName>>, without the folder and extension.
    QTest::newRow("database") << "optDBImage" << int(clsImage::itDatabase) << "<<FirstName>>" << false;
    QTest::newRow("path") << "optImagePath" << int(clsImage::itDatabase) << "D:\\<<FirstName>>.png" << true;
    QTest::newRow("prompted") << "optPrompt" << int(clsImage::itPrompted) << QString() << true;
}

void tst_ImageSelection::builtImageCarriesOnlyTheChosenSource()
{
    QFETCH(QString, option);
    QFETCH(int, type);
    QFETCH(QString, dbText);
    QFETCH(bool, keepsOptions);
    // The image starts with a picture, a text, a path, the save flag, options and a fill-in all at
    // once, so anything the chosen source shouldn't carry would show up in the built image.
    clsImage image = imageOf(clsImage::itPicture, QStringLiteral("D:\\<<FirstName>>.png"));
    image.setOriginalPath(QStringLiteral("/old/logo.png"));
    image.setSaveImageToPath(true);
    clsDBColumnFormatBinary options;
    options.setDeviceName(QStringLiteral("Desk camera"));
    image.setImageOptions(&options);
    clsVFFillIn fillIn;
    fillIn.setFieldName(QStringLiteral("Badge photo"));
    image.setVFFillIn(&fillIn);
    wImageSelection& page = *open(image);
    QTest::mouseClick(page.findChild<QRadioButton*>(option), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(page.isInputValid(true));
    const auto built = page.getImageObject();
    QCOMPARE(built->getImageType(), type);
    QCOMPARE(built->getDBText(), dbText);
    QCOMPARE(bool(built->getOriginalImage()), type == clsImage::itPicture);
    // The old path goes even in the "fixed picture" row, where the picture itself is kept.
    QVERIFY(built->getOriginalPath().isEmpty());
    // Only the path choice carries the prompt-if-missing flag.
    QCOMPARE(built->getSaveImageToPath(), option == QLatin1String("optImagePath"));
    QCOMPARE(built->getImageOptions()->getDeviceName(), keepsOptions ? QStringLiteral("Desk camera") : QString());
    QCOMPARE(built->requiresPrompting(), type == clsImage::itPrompted);
    if (type == clsImage::itPrompted)
        QCOMPARE(built->getVFFillIn()->getFieldName(), QStringLiteral("Badge photo"));
}

void tst_ImageSelection::configureFollowsThePromptBox()
{
    clsImage image = imageOf(clsImage::itDatabase, QStringLiteral("/p/<<FirstName>>.png"));
    wImageSelection& page = *open(image);
    QVERIFY(!page.chkSaveToPath->isChecked());
    QVERIFY(!page.cmdAdvancedOptions[0]->isEnabled());
    page.chkSaveToPath->click();
    QVERIFY(page.cmdAdvancedOptions[0]->isEnabled());

    // A cancelled options dialog changes nothing; a confirmed one replaces the options.
    bool confirm = false;
    // The editor changes the options before it returns its answer, so the cancelled run shows that
    // the page hands out something other than its live options. It holds confirm by reference and
    // must be removed before that local ends.
    wImageSelection::setCaptureOptionsEditor([&confirm](clsDBColumnFormatBinary& options) {
        options.setDeviceName(QStringLiteral("Scanner"));
        return confirm;
    });
    page.cmdAdvancedOptions[0]->click();
    QCOMPARE(page.getImageObject()->getImageOptions()->getDeviceName(), QString());
    confirm = true;
    page.cmdAdvancedOptions[1]->click();
    QCOMPARE(page.getImageObject()->getImageOptions()->getDeviceName(), QStringLiteral("Scanner"));

    page.chkSaveToPath->click();
    QVERIFY(!page.cmdAdvancedOptions[0]->isEnabled());
    QVERIFY(!page.getImageObject()->getSaveImageToPath());

    // With no editor of its own the page asks the program's capture options dialog, which hands
    // back new options on OK.
    wImageSelection::setCaptureOptionsEditor({});
    // Unlike the editor above, this one swaps the shared pointer for a new object, so the page has
    // to take over the pointer and not just reread the old options. seen records which options the
    // page passed in.
    struct CaptureDialog : infLaunchers
    {
        bool ok = false;
        QString seen;
        bool showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options) override
        {
            seen = options->getDeviceName();
            if (!ok)
                return false;
            options = std::make_shared<clsDBColumnFormatBinary>();
            options->setDeviceName(QStringLiteral("Camera"));
            return true;
        }
    };
    auto dialog = std::make_shared<CaptureDialog>();
    modDialogs::setLaunchers(dialog);
    // A failing QCOMPARE returns from the function at once; the guard still removes the launchers,
    // so later tests don't meet this dialog.
    auto restore = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });
    // The box is unchecked by now, yet this second button still works: click() does nothing on a
    // disabled button. The name goes in as "Scanner", stays so after the cancel, and becomes
    // "Camera" after OK.
    page.cmdAdvancedOptions[1]->click();
    QCOMPARE(dialog->seen, QStringLiteral("Scanner"));
    QCOMPARE(page.getImageObject()->getImageOptions()->getDeviceName(), QStringLiteral("Scanner"));
    dialog->ok = true;
    page.cmdAdvancedOptions[1]->click();
    QCOMPARE(page.getImageObject()->getImageOptions()->getDeviceName(), QStringLiteral("Camera"));
}

void tst_ImageSelection::pickedPictureGivesNewBounds()
{
    wImageSelection& page = *open(clsImage());
    QList<clsBoundingBox> bounds;
    // Connected before the first load, because the signal arrives during the call; each entry is a
    // copy of the box sent.
    connect(&page, &wImageSelection::imageBoundsChanged, this, [&bounds](const clsBoundingBox& box) { bounds.append(box); });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    QVERIFY(BadgeRecords::photo(300, 100).save(path));
    QVERIFY(page.loadPictureFile(path));
    QCOMPARE(bounds.count(), 1);
    const clsBoundingBox box = bounds.first();
    const auto built = page.getImageObject();
    QCOMPARE(box.getWidth(), built->getPhysicalBoundingBox()->getWidth());
    QCOMPARE(box.getHeight(), built->getPhysicalBoundingBox()->getHeight());
    // The 300 by 100 picture must keep its 3:1 shape. An error of one unit in the height counts
    // three times here, hence the tolerance of 3.
    QVERIFY(qAbs(box.getWidth() - 3 * box.getHeight()) <= 3);
    QVERIFY(page.wImageSource1->hasImage());
    // A picture taken from the preview itself counts the same.
    page.wImageSource1->setSelectedImage(BadgeRecords::photo(100, 100));
    QCOMPARE(bounds.count(), 2);
    // A load that fails must return false and send no bounds, so the count stays at 2.
    QVERIFY(!page.loadPictureFile(folder.filePath(QStringLiteral("missing.png"))));
    QCOMPARE(bounds.count(), 2);
}

QTEST_MAIN(tst_ImageSelection)
#include "tst_imageselection.moc"
