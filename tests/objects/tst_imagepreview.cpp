/*
 * Tests the image preview dialog, both directly and through the launcher call that shows it
 * modally. A data table checks the size text for given bytes, then a second test drives browsing,
 * Cancel and Ok. That test installs launchers whose file chooser answers from a field, queues a
 * timer that will press the buttons, and only then opens the dialog, because the opening call
 * blocks until the dialog closes.
 */
#include "base/modDialogs.h"
#include "text/clsCommonDialog.h"
#include "common/TestEnvironment.h"
#include "devices/ui/wImageSource.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/ui/frmImagePreview.h"

#include <QFileInfo>
#include <QApplication>
#include <QBuffer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The real dialogs, with the file chooser answered.
struct ChosenFile : clsWindowLaunchers {
    // Read anew at each opening, so a test can change it between two clicks on Browse; empty makes
    // the chooser answer false.
    QString chosen;
    bool showHookedOpenDialog(clsCommonDialog& dialog) override
    {
        dialog.InitializeDialog(false);
        return !chosen.isEmpty() && dialog.okClicked(QFileInfo(chosen).path(), QFileInfo(chosen).fileName());
    }
};

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Presses the button of the next image preview once it shows, after the steps.
void answerPreview(const std::function<void(frmImagePreview&)>& answer)
{
    // The caller goes on to block in the modal dialog, so the timer has to be running first; it
    // fires inside the dialog's own event loop.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<frmImagePreview*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, so a later tick cannot answer twice, and deleted
            // later because this lambda belongs to the timer's own connection.
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}
} // namespace

class tst_ImagePreview : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void sizeOfTheAnswer_data();
    void sizeOfTheAnswer();
    void newPictureOnlyAfterOk();
};

void tst_ImagePreview::sizeOfTheAnswer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("status");
    QTest::newRow("no answer") << QByteArray() << QString();
    // One byte that is no picture still gives a text, with size zero, while empty bytes give none.
    QTest::newRow("a new field's answer") << QByteArray("?") << QStringLiteral("Image size:  0 x 0");
    QTest::newRow("a picture") << pngOf(640, 480) << QStringLiteral("Image size:  640 x 480");
}

void tst_ImagePreview::sizeOfTheAnswer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    frmImagePreview dialog;
    dialog.setImageBytes(bytes);
    QCOMPARE(dialog.getImageSizeText(), status);
    // Ok without a new picture hands nothing back.
    dialog.cmdOk->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(dialog.getImageBytes(), bytes);
}

void tst_ImagePreview::newPictureOnlyAfterOk()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.png"));
    const QString second = folder.filePath(QStringLiteral("second.png"));
    // The pixels stay unset, since only the sizes tell the pictures apart: 32 x 16, 20 x 40 and
    // the caller's 8 x 8.
    QImage(32, 16, QImage::Format_RGB32).save(first);
    QImage(20, 40, QImage::Format_RGB32).save(second);
    auto launchers = std::make_shared<ChosenFile>();
    modDialogs::setLaunchers(launchers);

    // Browsed, then cancelled: the caller keeps its picture.
    launchers->chosen = first;
    answerPreview([](frmImagePreview& dialog) {
        dialog.wImageSource1->cmdBrowse->click();
        QCOMPARE(dialog.getImageSizeText(), QStringLiteral("Image size:  32 x 16"));
        dialog.cmdCancel->click();
    });
    // An empty array means no new picture, though the preview had already loaded the first file.
    QCOMPARE(modDialogs::showImagePreviewDialog(pngOf(8, 8), nullptr), QByteArray());

    // Browsed twice: Ok hands back the last picture.
    answerPreview([launchers, second](frmImagePreview& dialog) {
        dialog.wImageSource1->cmdBrowse->click();
        launchers->chosen = second;
        dialog.wImageSource1->cmdBrowse->click();
        dialog.cmdOk->click();
    });
    const QImage chosen = QImage::fromData(modDialogs::showImagePreviewDialog(pngOf(8, 8), nullptr));
    QCOMPARE(chosen.size(), QSize(20, 40));
    modDialogs::setLaunchers(nullptr);
}

QTEST_MAIN(tst_ImagePreview)
#include "tst_imagepreview.moc"
