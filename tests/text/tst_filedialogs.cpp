// The file-open dialog with its checks and preview, and the browse procedures around it.
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "text/clsCommonDialog.h"
#include "text/modCommonDialog.h"
#include "text/modImagePreview.h"
#include "text/ui/frmHookedOpenDialog.h"
#include "text/ui/wImagePreview.h"
#include "util/modFilePathsCommon.h"
#include "workstation/clsWorkstation.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_FileDialogs : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static hook before it constructs the application object, so the user
    // folders are already set when start-up code asks for them.
    static void initMain() { useTemporaryUserFolders(); }

private:
    // Plain dialogs answered by the test; the hooked dialog is the real window.
    struct Windows : clsWindowLaunchers {
        // Returned by both browse functions whatever they are asked; empty plays the part of a
        // cancelled dialog.
        QString answer;
        // Start folder of each call in order, so last() tells what the procedure under test passed
        // on.
        QStringList folders;
        QString browseForOpenFile(const QString&, const QString& folder, const QString&) override
        {
            folders << folder;
            return answer;
        }
        QString browseForSaveFile(const QString&, const QString& folder, const QString&, const QString&,
                                  const QString&) override
        {
            folders << folder;
            return answer;
        }
    };
    // Also handed to modDialogs; the test keeps its own pointer to change the answer and read the
    // folders afterwards.
    std::shared_ptr<Windows> m_windows;
    // Tests rely on gone.png, gone.txt and the folder nowhere being absent here, so no helper may
    // create them.
    QTemporaryDir m_dir;
    QStringList m_prompts;
    // The button reported for every message box. It is read when the prompt comes up, so a test
    // may change it at any time before that.
    int m_answer = modCLShare::vbOK;

    QString file(const QString& name) const { return m_dir.filePath(name); }
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the caller runs
    // on. The file is flushed and closed when f goes out of scope.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The 40 x 20 size is relied on by the preview tests. The format is passed explicitly, so the
    // case or spelling of the suffix has no say in what is written.
    void writeImage(const QString& name, const char* format)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(file(name), format));
    }
    // Finds the box by the object name Qt uses inside its widget-based file dialog, so this
    // depends on Qt's own construction of that window.
    static QPushButton* okButton(QFileDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
    }
    // Runs the hooked dialog; the step acts on the window once it is up.
    template <class Step>
    void whenShown(Step step)
    {
        // Call this before the procedure that opens the dialog: that procedure blocks, and the
        // timer fires inside the dialog's own event loop. The step is copied into the lambda
        // because whenShown has returned by then. Each step must end by accepting or rejecting the
        // window, or the blocked call never comes back.
        QTimer::singleShot(0, this, [step] {
            auto* window = qobject_cast<frmHookedOpenDialog*>(QApplication::activeModalWidget());
            QVERIFY(window);
            step(*window);
        });
    }
    // Processing the events lets anything queued by the text change run, so the button and the
    // preview can be checked straight after the call.
    static void typeNames(frmHookedOpenDialog& window, const QString& text)
    {
        window.getFileNameBox()->setText(text);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Installed before the application starts, so a message raised during start-up is recorded
        // here as well instead of waiting for a user.
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_prompts << prompt;
            return m_answer;
        });
        QVERIFY(modMainCommon::startApplication());
        m_windows = std::make_shared<Windows>();
        modDialogs::setLaunchers(m_windows);
        writeImage("PHOTO.JPG", "jpg");
        writeImage("photo.jpeg", "jpg");
        writeImage("a.png", "png");
        // From here on the contents matter: broken.png has a permitted extension but no image
        // data, and badge.wkv has no snapshot. They get past the name checks and fail only when
        // read.
        writeFile("broken.png", "not a picture");
        writeFile("notes.txt", "text");
        writeFile("badge.wkv", "no snapshot here");
        writeFile("a.wkm", "template");
        QDir().mkpath(file("sub"));
    }
    // Qt Test runs this before every test function and every data row, so a vbNo set in one row
    // doesn't leak into the next.
    void init()
    {
        m_prompts.clear();
        m_answer = modCLShare::vbOK;
        m_windows->answer.clear();
        m_windows->folders.clear();
        // With an empty setting getWorkingDirectory answers the program folder, which is the
        // starting point the browse tests expect.
        modApp::getWorkstationOptions()->setWorkingDirectory(QString());
    }
    // Both setters act program-wide, so they are emptied while the test object and its launchers
    // still exist.
    void cleanupTestCase()
    {
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
    }

    void fileNameBox()
    {
        // Quotes separate several names, and each one is joined to the folder.
        QCOMPARE(clsCommonDialog::getDialogSelectedFiles("/T", "\"a.wkm\" \"b.wkm\"", true), (QStringList{"/T/a.wkm", "/T/b.wkm"}));
        // Without quotes the whole text is one name, spaces included, and a folder that already
        // ends in a slash doesn't get a second one.
        QCOMPARE(clsCommonDialog::getDialogSelectedFiles("/T/", "one name.wkv", true), QStringList{"/T/one name.wkv"});
        // With false as the last argument the names come back without the folder.
        QCOMPARE(clsCommonDialog::getDialogSelectedFiles("/T", "\"a.wkm\"", false), QStringList{"a.wkm"});
        // An absolute path typed by the user wins over the folder.
        QCOMPARE(clsCommonDialog::getDialogSelectedFiles("/T", "/abs/x.wkv", true), QStringList{"/abs/x.wkv"});
        QVERIFY(clsCommonDialog::getDialogSelectedFiles("/T", "", true).isEmpty());
        // Null characters separate caption and patterns here. Qt wants the patterns in brackets
        // with spaces between them, so the comma list in the caption gives way to the one built
        // from the second half.
        QCOMPARE(modCommonDialog::toNameFilters(QStringLiteral("JPG/JPEG (*.jpg,*.jpeg)") + QChar(0) + "*.jpg;*.jpeg" + QChar(0)),
                 QStringList{"JPG/JPEG (*.jpg *.jpeg)"});
        // The same pairs divided by bars. A caption without patterns, such as All, has them
        // appended.
        QCOMPARE(modCommonDialog::toNameFilters("Groups (*.grp)|*.grp|All|*.*"), (QStringList{"Groups (*.grp)", "All (*.*)"}));
    }

    void selectionStates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("names");
        // As the rows show: 0 accepted, 1 file missing, 2 wrong extension, 3 no name, 4 accepted
        // only after a question, 5 unreadable or without preview.
        QTest::addColumn<int>("state");
        // Kept apart from the state because state 4 isn't a success yet and still leaves OK
        // enabled, as the question is asked on pressing it.
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("message"); // what pressing OK shows; empty: accepted without a word
        const int images = clsCommonDialog::aftImageFiles;
        QTest::newRow("images of either case") << images << "\"PHOTO.JPG\" \"photo.jpeg\"" << 0 << true << "";
        QTest::newRow("no name") << images << "" << 3 << false << "No file specified.";
        QTest::newRow("missing file") << images << "gone.png" << 1 << false << "gone.png\r\nFile not found.";
        QTest::newRow("wrong extension") << images << "notes.txt" << 2 << false << "notes.txt\r\nInvalid file extension.";
        QTest::newRow("unreadable image") << images << "broken.png" << 5 << false << "Invalid file format.";
        // A missing preview refuses a template outright, while the design file in the next row
        // only leads to a question.
        QTest::newRow("template without preview") << int(clsCommonDialog::aftTemplateFiles) << "a.wkm" << 5 << false
                                                  << "Invalid file format.";
        QTest::newRow("design file without snapshot asks") << int(clsCommonDialog::aftDesignFiles) << "badge.wkv" << 4
                                                           << true << "Do you wish to continue?";
    }
    void selectionStates()
    {
        QFETCH(int, type);
        QFETCH(QString, names);
        QFETCH(int, state);
        QFETCH(QString, message);
        clsCommonDialog dialog;
        dialog.setAllowFileType(type);
        QVERIFY(!dialog.changeSelection(m_dir.path(), names)); // not before the window started
        dialog.InitializeDialog(true);
        // Only state 0 counts as success, so the design file gives false here although its OK
        // button is enabled.
        QCOMPARE(dialog.changeSelection(m_dir.path(), names), state == 0);
        QCOMPARE(dialog.getSelectionState(), state);
        QTEST(dialog.isOkEnabled(), "okEnabled");
        // Declines the question for the design file, which makes okClicked fail for every state
        // but 0.
        m_answer = modCLShare::vbNo;
        QCOMPARE(dialog.okClicked(m_dir.path(), names), state == 0);
        if (message.isEmpty()) {
            QVERIFY(m_prompts.isEmpty());
            // The two names of the only row without a message; another accepted row would need two
            // names as well.
            QCOMPARE(dialog.getFileCollection()->size(), 2);
            QVERIFY(dialog.isSelectionDone());
        } else {
            // The count covers both changeSelection calls too, so selecting has to stay silent and
            // only OK may speak.
            QCOMPARE(m_prompts.size(), 1);
            QVERIFY2(m_prompts.first().contains(message), qPrintable(m_prompts.first()));
            QVERIFY(!dialog.getFileCollection());
            QVERIFY(!dialog.isSelectionDone());
        }
    }

    void unchangedFirstFileIsNotCheckedAgain()
    {
        clsCommonDialog dialog;
        dialog.InitializeDialog(true);
        QVERIFY(dialog.changeSelection(m_dir.path(), "a.png"));
        // False means that nothing was checked, not that the choice was refused: the first name is
        // still a.png, so the state stays 0 and gone.png goes unnoticed. OK then takes both names.
        QVERIFY(!dialog.changeSelection(m_dir.path(), "\"a.png\" \"gone.png\""));
        QCOMPARE(dialog.getSelectionState(), 0);
        QVERIFY(dialog.okClicked(m_dir.path(), "\"a.png\" \"gone.png\""));
        QCOMPARE(dialog.getFileCollection()->size(), 2);

        // A design file whose snapshot is missing is taken when the user says Yes.
        clsCommonDialog design;
        design.setAllowFileType(clsCommonDialog::aftDesignFiles);
        design.InitializeDialog(false);
        m_answer = modCLShare::vbYes;
        // OK is pressed without any changeSelection before it and still gives a full path.
        QVERIFY(design.okClicked(m_dir.path(), "badge.wkv"));
        QCOMPARE(design.getFileName(), file("badge.wkv"));
        // InitializeDialog was told false, and that doesn't stop a file from being chosen.
        QVERIFY(!design.wasHookSuccessful());
    }

    void previewFitsAndCentres()
    {
        // The smaller scale wins: 100/40 = 2.5 against 100/20 = 5 gives 100 x 50, and the 50 left
        // over is halved into a top margin of 25.
        QCOMPARE(modImagePreview::getFittedRect({100, 100}, {40, 20}), QRect(0, 25, 100, 50));
        // Small pictures are enlarged: the scale is min(10, 6) = 6, giving 60 x 60 with (100 - 60)
        // / 2 = 20 on the left.
        QCOMPARE(modImagePreview::getFittedRect({100, 60}, {10, 10}), QRect(20, 0, 60, 60));
        // A picture without a size has no scale, so the result is an empty rectangle.
        QVERIFY(modImagePreview::getFittedRect({100, 60}, {}).isEmpty());
        QVERIFY(modImagePreview::loadPreviewPicture(file("badge.wkv")).isNull());
        QCOMPARE(modImagePreview::loadPreviewPicture(file("a.png")).size(), QSize(40, 20));
    }

    void windowChecksAndPreviews()
    {
        clsCommonDialog dialog;
        dialog.setInitialFilePathDir(m_dir.path());
        dialog.setShowOriginalImage(true);
        dialog.setOriginalImage(QImage(file("a.png")));
        whenShown([this](frmHookedOpenDialog& window) {
            QVERIFY(window.getPreview()->fraOriginal->isVisible());
            QVERIFY(!window.getPreview()->picOriginal->getPicture().isNull());
            typeNames(window, "notes.txt");
            QVERIFY(!okButton(window)->isEnabled());
            typeNames(window, "a.png");
            QVERIFY(okButton(window)->isEnabled());
            QCOMPARE(window.getPreview()->picPreview->getPicture().size(), QSize(40, 20));
            // Leaves the box empty after a valid choice, so the accept that follows must not fall
            // back on the earlier a.png.
            typeNames(window, "");
            window.accept(); // refused with the message, the window stays
            QVERIFY(window.isVisible());
            typeNames(window, "a.png");
            window.accept();
        });
        QVERIFY(dialog.OpenImage());
        // A single prompt for the whole run: typing notes.txt only disabled the button.
        QCOMPARE(m_prompts, QStringList{"No file specified.\r\nPlease verify that the file name(s) are entered."});
        QCOMPARE(dialog.getFileName(), file("a.png"));
    }

    void cancelLeavesNothingChosen()
    {
        clsCommonDialog dialog;
        whenShown([](frmHookedOpenDialog& window) { window.reject(); });
        QVERIFY(!dialog.OpenWKV());
        QVERIFY(!dialog.isSelectionDone());
        QCOMPARE(dialog.getFileName(), QString());
        QVERIFY(!dialog.getFileCollection());
    }

    void hookedBrowsesRememberTheFolder()
    {
        const QString working = modApp::getWorkstationOptions()->getWorkingDirectory();
        QCOMPARE(working, modFilePathsCommon::getProgramFolder());
        // A start folder that does not exist: the dialog starts in the working directory.
        whenShown([this, working](frmHookedOpenDialog& window) {
            QCOMPARE(window.directory().absolutePath(), QDir(working).absolutePath());
            // The bare name typed next is resolved against this folder, and this folder is also
            // what must be remembered afterwards.
            window.setDirectory(m_dir.path());
            typeNames(window, "badge.wkv");
            window.accept();
        });
        // Still in time, because the step runs only inside browseForDocuments. Without Yes the
        // missing snapshot would keep badge.wkv from being accepted.
        m_answer = modCLShare::vbYes;
        const auto documents = modCommonDialog::browseForDocuments(file("nowhere"), "Open", 0, false);
        QVERIFY(documents);
        QCOMPARE(*documents, QStringList{file("badge.wkv")});
        QCOMPARE(modApp::getWorkstationOptions()->getWorkingDirectory(), m_dir.path());

        // Cancelled: the caller's picture comes back and no path is chosen.
        whenShown([](frmHookedOpenDialog& window) { window.reject(); });
        // Filled beforehand to prove that cancelling clears the path instead of leaving it alone.
        QString chosen = "stale";
        const QImage current(3, 3, QImage::Format_RGB32);
        const QImage picture = modCommonDialog::browseAndLoadImage(QString(), current, QString(), 0, chosen);
        QCOMPARE(picture.size(), QSize(3, 3));
        QCOMPARE(chosen, QString());
    }

    void plainBrowses()
    {
        m_windows->answer = file("notes.txt");
        QCOMPARE(modCommonDialog::browseForFile("Open", QString(), "Text|*.txt"), file("notes.txt"));
        // Without a start folder the working directory is passed on, and the folder of the chosen
        // file then becomes the new one.
        QCOMPARE(m_windows->folders.last(), modFilePathsCommon::getProgramFolder());
        QCOMPARE(modApp::getWorkstationOptions()->getWorkingDirectory(), m_dir.path());

        // With a start folder the working directory stays.
        modApp::getWorkstationOptions()->setWorkingDirectory(QString());
        m_windows->answer = file("sub/new.grp");
        // The file new.grp doesn't exist, which is fine for saving; the open dialog below turns
        // such an answer into an empty string.
        QCOMPARE(modCommonDialog::browseForSaveFile("Save", file("sub"), "Groups|*.grp", "new", "grp"), file("sub/new.grp"));
        QCOMPARE(m_windows->folders.last(), file("sub"));
        QCOMPARE(modApp::getWorkstationOptions()->getWorkingDirectory(), modFilePathsCommon::getProgramFolder());

        // A chosen file that does not exist is no choice for the open dialog.
        m_windows->answer = file("gone.txt");
        QCOMPARE(modCommonDialog::browseForFile("Open", QString(), "Text|*.txt"), QString());
        m_windows->answer.clear();
        QCOMPARE(modCommonDialog::browseForSaveFile("Save", QString(), "Groups|*.grp", "new", "grp"), QString());
    }
};

QTEST_MAIN(tst_FileDialogs)
#include "tst_filedialogs.moc"
