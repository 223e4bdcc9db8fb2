/*
 * Walks a visitor through the registration steps of the data center with clicks and typed keys,
 * then reads the stored record, files and log rows back, the visitor records with the sqlite3
 * program. Before each test init builds a company, a separate visitors database with one group,
 * and simulated camera, fingerprint reader and document scanners, and opens the window last. A
 * test then changes the group's options or the workstation profile, opens the task with
 * openRegistration and moves on with next, checking the frame number after a move. Settings that
 * decide which steps appear have to be in place before the task opens. The simulators, the profile
 * and the clock are shared by the whole process, so init resets the profile and cleanup removes
 * the simulators.
 */
#include "company/CompanyFixture.h"
#include "common/LocalDirectory.h"
#include "platform/DirectorySettings.h"

#include "admin/WatchListService.h"
#include "admin/clsEmailNotification.h"
#include "admin/clsWatchListResults.h"
#include "admin/clsWatchListSettings.h"
#include "admin/clsWatchListSimulator.h"
#include "app/clsQuendelClientData.h"
#include "app/modCompanySwitch.h"
#include "app/clsApp.h"
#include "company/clsQuendelServerConfiguration.h"
#include "platform/MailQueue.h"
#include "platform/SmtpSettings.h"
#include "base/modApp.h"
#include "common/FilterCriteria.h"
#include "common/SmtpSink.h"
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "devices/clsCameraSimulator.h"
#include "devices/clsAssureTecSimulator.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/clsScannerAssureTec.h"
#include "devices/modScannerScanShell.h"
#include "devices/infFaceDetector.h"
#include "base/modDialogs.h"
#include "data/format/clsImageAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsDropDownListDesc.h"
#include "data/query/clsWDOColumnValue.h"
#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include "devices/SignaturePadSettings.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/infSignatureDevice.h"
#include "devices/modCaptureImage.h"
#include "devices/modAccessControl.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "workstation/clsWorkstationDevices.h"
#include "objects/clsObject.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/Clock.h"
#include "platform/RtfCodec.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsOptionsPGTrack.h"
#include "objects/clsCompositeField.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "tracking/ui/wNDAViewer.h"
#include <QCheckBox>
#include <QTextDocument>
#include "tracking/modAdminLogCodes.h"
#include "tracking/ui/frmDataCenter.h"
#include "tracking/ui/wNewRecord.h"
#include "workstation/clsWSAppearance.h"
#include "util/clsItemDescList.h"
#include "util/modFilePathsCommon.h"
#include "tracking/modWindowBackground.h"
#include "tracking/ui/wHostLookup.h"
#include "tracking/ui/frmDuplicateRecordMatch.h"
#include "tracking/clsDuplicateRecordSettings.h"
#include "dataui/ui/wRecordData.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"
#include "workstation/clsWSTaskRegistration.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <QtTest>

namespace {
// Gives back standard output only, read as UTF-8 and trimmed. What the program writes to standard
// error is left out, and a program that cannot start gives an empty string. Arguments go over as a
// list without a shell, so quotes inside an SQL statement need no further escaping.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A plain picture in one colour. The simulated devices are given different sizes, such as 60x80
// for the camera, 120x40 for a signature and 40x50 for a fingerprint, so the size of a stored
// picture tells which device it came from and whether it was changed on the way.
QImage picture(QColor colour, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

// A walk-in visitor registered from the data center's main menu, read back with sqlite3.
class tst_Registration : public QObject
{
    Q_OBJECT
public:
    // Runs before the application object is made, so the user folders point to temporary ones
    // before any settings or pictures are looked up in them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test runs init and cleanup around each data row as well as each test, so a row can change
    // options, records and simulators freely without the next row seeing it.
    void init();
    void cleanup();
    void walkInVisitorFromTheMainMenu();
    void hostLookupFillsTheForm_data();
    void hostLookupFillsTheForm();
    void activationThroughTheSimulator_data();
    void activationThroughTheSimulator();
    void duplicateDialogAnswers_data();
    void duplicateDialogAnswers();
    void watchListGate_data();
    void watchListGate();
    void agreementPrintThatFailsShowsInTheSummary();
    void completionActionsFailingInTurn_data();
    void completionActionsFailingInTurn();
    void capturesGoWhereTheirOptionsSay_data();
    void capturesGoWhereTheirOptionsSay();
    void captureFilesGoWithTheRegistration();
    void scanStepOnlyWhenAScannerServes_data();
    void scanStepOnlyWhenAScannerServes();
    void cardScannerFillsTheForm_data();
    void cardScannerFillsTheForm();
    void passportReadAtTheMainMenuReachesTheForm();
    void passportLaidOnTheReaderDuringTheStep();
    void scannerPictureByModel_data();
    void scannerPictureByModel();
    void regionListsFollowTheChoice();
    void licenceFromTheSerialReader();
    void hostLookupTaskThroughATestHost();
    void hostLookupStepWithoutAHostSource();
    void photoIsCutAroundTheFaceThenEdited();
    void signatureEditedThenCleared();
    void formListsAndDateDefaults();
    void fingerprintReaderAnswers_data();
    void fingerprintReaderAnswers();
    void unsignedSignatureWhenSkippingIsOff_data();
    void unsignedSignatureWhenSkippingIsOff();
    void backgroundPictureBehindTheSteps();
    void stepsAsPictures();
    void agreementSignedOnThePad_data();
    void agreementSignedOnThePad();

private:
    // Scanner fields of the record view's columns, kept in the group's design.
    void setScannerFields(const QMap<QString, int>& fields);
    // Changes the record view kept in the group's design.
    void editRecordView(const std::function<void(clsWDORecordView&)>& edit);
    // The workstation's scanner of the type, over the simulated libraries below.
    infScanner* useScanner(int type);
    // A small region table in the card scanner's library: regions, their countries, their states.
    void useRegionTable();
    // Looks through the whole window by object name and gives null when there is no such widget or
    // it has another type. Callers use it for the buttons of the data center itself, cmdNext,
    // cmdBack and cmdTask1, which lie outside the registration screen.
    template <class T = QWidget>
    T* child(const QString& name) const { return m_window->findChild<T*>(name); }
    // Reads or changes the visitors' database from a separate process, so what it reports is what
    // really reached the file. Columns with pictures have to be asked for through hex(), because
    // raw bytes would not survive the text decoding and trimming in run.
    QString sql(const QString& statement) const { return run(QStringLiteral("sqlite3"), {m_recordPath, statement}); }
    QStringList logRows() const;
    wNewRecord* openRegistration();
    void next();

    std::unique_ptr<CompanyFixture> m_company;
    std::shared_ptr<clsAdminResCardSource> m_group;
    // Becomes null by itself when the window is deleted. The child helper uses it unchecked, so it
    // can be called only between init and cleanup.
    QPointer<frmDataCenter> m_window;
    // The same object the scanner code talks to. A test keeps this pointer so that it can change
    // the script in the middle of a registration, for example to let one scan fail and the next
    // succeed.
    std::shared_ptr<clsScanShellSimulator> m_scanShell;
    std::shared_ptr<clsAssureTecSimulator> m_assureTec;
    std::unique_ptr<QTemporaryDir> m_folder;
    QDir m_dir;
    // The visitors' database, a file apart from the company database that holds the groups and the
    // log. sql reads this one; logRows reads the company's.
    QString m_recordPath;
    // The badge printer is a file: the printer name is this path, and a printed badge is a PDF
    // whose text can be read back.
    QString m_pdf;
};

// The order matters here. The company has to be loaded and logged in to before the group can be
// added, the group has to be stored before loadServerAndClientData can bring it in, and the window
// comes last so that it finds the data and the simulated devices in place.
void tst_Registration::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    // A fixed time keeps anything counted from today the same on each run;
    // formListsAndDateDefaults expects a default that lies one day after this one.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_folder = std::make_unique<QTemporaryDir>();
    m_dir = QDir(m_folder->path());
    m_company = std::make_unique<CompanyFixture>(TestDatabase::kSQLite);
    QString reason;
    // load and loginToCompany are tried only when create worked. The reason text is filled by
    // create, so a failure of the two later calls can show an empty message.
    QVERIFY2(m_company->create(&reason) && m_company->load() && modCompanySwitch::loginToCompany(), qPrintable(reason));

    // The visitors' own database: ID numbered by the database, Badge the identifier.
    m_recordPath = m_dir.filePath(QStringLiteral("visitors.db"));
    QFile::remove(m_recordPath);
    const QString create = QStringLiteral("CREATE TABLE \"Visitor\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Badge\" VARCHAR(20), "
                       "\"First\" VARCHAR(50), \"Last\" VARCHAR(50), \"Company\" VARCHAR(50), \"Photo\" BLOB, "
                       "\"Signature\" BLOB, \"Fingerprint\" BLOB, \"PhotoPath\" VARCHAR(255), \"Notes\" VARCHAR(100), \"Host\" VARCHAR(50), \"HostPhone\" VARCHAR(20));");
    QVERIFY(run(QStringLiteral("sqlite3"), {m_recordPath, create}).isEmpty());
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(m_recordPath);
    clsWDOSession session;
    session.setAddress(&address);
    session.getCommand()->setCommandType(cmdSelectStatement);
    session.getCommand()->setLinkedTable(QStringLiteral("Visitor"));
    m_group = std::make_shared<clsAdminResCardSource>();
    m_group->setName(QStringLiteral("Visitors"));
    // Ties the table's columns to their roles. Badge is what the log rows carry as the card
    // holder, while ID is left to the database; the three picture columns receive the photo, the
    // signature and the fingerprint.
    auto& k = m_group->getKeyFields();
    k.setIDField(QStringLiteral("Badge"));
    k.setInfoField1(QStringLiteral("First"));
    k.setInfoField2(QStringLiteral("Last"));
    k.setArrivalDetailsField(QStringLiteral("Notes"));
    k.setPhotoField(QStringLiteral("Photo"));
    k.setSignatureField(QStringLiteral("Signature"));
    k.setFingerprintField(QStringLiteral("Fingerprint"));
    // The group starts with everything switched on: three captures, badge printing and check-in. A
    // test turns off what it does not need, which removes those steps from the walk and their rows
    // from the log.
    auto& o = m_group->getTrackOptions();
    o.setCapturePhoto(true);
    o.setCaptureSignature(true);
    o.setScanFingerprint(true);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(true);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(true);
    m_group->setIncludeBadgeDesign(true);
    // The badge holds a single text, the first name, so the printed file of a visitor called Ann
    // reads just "Ann". The session is written into the design text along with the layout, and
    // editRecordView later changes the record view at that same place.
    clsDocument design;
    design.setWDOSession(&session);
    LabelSheet::arrange(design, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(design, LabelSheet::firstNameText());
    m_group->setDesignText(design.writeObject());
    QVERIFY(m_group->AddToServer());
    QVERIFY(m_company->exec(QStringLiteral("INSERT INTO \"resLocation\" (\"ID\", \"Name\") VALUES (7, 'Front Desk')")));
    // Loads the stored group into the program. From here on the tests reach it through
    // modApp::getCardSources(), as the screens do; m_group itself only serves init and cleanup.
    QVERIFY(modApp::getApp()->loadServerAndClientData());
    auto list = modApp::getCardSources();
    QVERIFY(list && list->getSelectedCardSource());
    QCOMPARE(list->getSelectedCardSource()->getName(), QStringLiteral("Visitors"));

    // The workstation options outlive a test, so the profile is overwritten in place with a fresh
    // one. Without this, a scanner type or a skip option set by one test would still hold in the
    // next. The reference stays usable because the object itself is kept.
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p = clsWorkstationProfile();
    // Only the registration step and the fingerprint step are switched on. The document scan stays
    // off until useScanner turns it on, so an ordinary registration begins at the form.
    p.getTaskRegistration().setEnableStepRegistration(true);
    p.getTaskRegistration().setEnableStepFingerprintCapture(true);
    m_pdf = m_dir.filePath(QStringLiteral("badge.pdf"));
    clsPrinterSettings printer;
    printer.setPrinterName(m_pdf);
    // Printer settings are kept for each group, so this needs the ID the group was given when it
    // was added.
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(m_group->getID(), &printer);

    // The file-backed camera and the fingerprint reader's simulator.
    auto camera = std::make_shared<clsCameraSimulator>();
    camera->setFrames({picture(Qt::blue, 60, 80)});
    modCaptureImage::setAcquisition(camera);
    p.getDeviceOptions().setCameraDeviceName(clsCameraSimulator::defaultName());
    // The reader is made by this factory when a registration opens, not here. A test that wants
    // another reader therefore has to put in its own factory before it calls openRegistration, as
    // fingerprintReaderAnswers does.
    modCaptureImage::setFingerprintReaderFactory([](bool) {
        return std::make_unique<clsFingerprintReaderSimulator>(true, picture(Qt::gray, 40, 50));
    });
    p.getDeviceOptions().setFingerprintReaderDeviceName(modCaptureImage::topazRFScannerName());
    m_scanShell = std::make_shared<clsScanShellSimulator>();
    // Both document scanner libraries are replaced in each test, so no test depends on what is
    // attached to the machine. The white page is the picture a card scan delivers; its size of
    // 300x200 differs from the face and the camera pictures.
    m_scanShell->script().document = picture(Qt::white, 300, 200);
    modScannerScanShell::setSdk(m_scanShell);
    m_assureTec = std::make_shared<clsAssureTecSimulator>();
    clsScannerAssureTec::setSdk(m_assureTec);
    m_window = new frmDataCenter();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// The window goes first, while the devices its screens may still hold are in place. The
// replacements shared by the process are then taken out, and the temporary folder goes after the
// company; removing it deletes the visitors' database, the printed files and the saved pictures
// with it.
void tst_Registration::cleanup()
{
    delete m_window;
    modScannerScanShell::setSdk(nullptr);
    clsScannerAssureTec::setSdk(nullptr);
    modCaptureImage::setAcquisition(nullptr);
    modCaptureImage::setFingerprintReaderFactory(nullptr);
    m_group.reset();
    m_company.reset();
    m_folder.reset();
    Clock::setFixed(QDateTime());
}

// Gives each log row as action/result/card holder/comment in the order written. For example
// "0/1/V9/" is action 0 with result 1 for V9 and no comment. COALESCE is needed because joining a
// null with || makes the whole row null in SQL, and the row would then come out empty.
QStringList tst_Registration::logRows() const
{
    return m_company->column(QStringLiteral("SELECT CAST(\"ActionID\" AS TEXT) || '/' || CAST(\"ResultID\" AS TEXT) || '/' "
                                            "|| COALESCE(\"CardHolderID\", '') || '/' || COALESCE(\"Comments\", '') "
                                            "FROM \"logPerson\" ORDER BY \"ID\""));
}

// Opens the task with a real click on its main menu button and gives null if the button is
// missing, hidden or disabled, or if the screen of task 1 is of another class. Callers have to
// check the result before using it. Options that shape the steps are set before this call.
wNewRecord* tst_Registration::openRegistration()
{
    auto* task = child<QPushButton>(QStringLiteral("cmdTask1"));
    if (!task || !task->isVisibleTo(m_window) || !task->isEnabled())
        return nullptr;
    QTest::mouseClick(task, Qt::LeftButton);
    return qobject_cast<wNewRecord*>(m_window->taskScreen(1));
}

// Clicks Next as a visitor would, so it first insists that the button can be seen and used. A
// failing QVERIFY leaves only this helper, not the test that called it; that is why the tests
// check the active frame again after a call.
void tst_Registration::next()
{
    auto* button = child<QPushButton>(QStringLiteral("cmdNext"));
    QVERIFY(button->isVisibleTo(m_window) && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// The longest walk, and a guide to the frame numbers used throughout: 0 host lookup, 1 document
// scan, 2 form, 3 photo, 4 agreement, 5 signature, 6 fingerprint, 7 extra fields and 9 summary.
// Frame 8, the card activation, has its own test. Steps that are switched off are skipped, so the
// numbers can jump, but those that do appear keep this order.
void tst_Registration::walkInVisitorFromTheMainMenu()
{
    // The agreement, filed as rich text, and the company asked at the check-in.
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree.}"));
    // The names between << and >> are columns of the visitor, filled from the form before the
    // agreement is shown, printed or saved.
    nda.setNDAText(&text);
    nda.setSaveToFile(true);
    // The formula has neither an extension nor an existing folder. The file read back at the end
    // is agreements/V100.rtf, so saving has to make the folder and add the extension.
    nda.setFilePathFormula(m_dir.filePath(QStringLiteral("agreements/<<Badge>>")));
    nda.setAutomaticallyPrint(true);
    // The agreement's options are kept in the group as text under this name. Changing nda after
    // this line would have no effect, since what counts is the text written here.
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());
    const QString agreementPdf = m_dir.filePath(QStringLiteral("agreement.pdf"));
    clsPrinterSettings reportPrinter;
    reportPrinter.setPrinterName(agreementPdf);
    // The agreement goes to the report printer, which belongs to the workstation's devices and is
    // set apart from the group's badge printer, so the two printed files can be checked one by
    // one.
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&reportPrinter);
    o.setManualUpdateOnCheckIn(true);
    // The fields are given by position and the first is left empty, so a single box is expected.
    // Further down the box is found by looking for the one line edit that can be seen.
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});

    // The host, found in the test's own directory server.
    LocalDirectory directory;
    QString reason;
    // The directory server may not be installed. The walk then begins at the form with a warning
    // in the test output, and the checks on the host fields are left out; everything else is the
    // same.
    const bool slapd = directory.start({}, &reason,
                                       QStringLiteral("dn: uid=hobrien,ou=people,%1\nobjectClass: inetOrgPerson\nuid: hobrien\n"
                                                      "cn: Sean Brennan\nsn: Brennan\ntelephoneNumber: 555-0101\n\n")
                                           .arg(QLatin1String(LocalDirectory::kBaseDN)));
    if (slapd) {
        clsHostLookupSettings* lookup = group->getHostLookupSettings();
        lookup->setEnableRegistrationHostLookup(true);
        lookup->setHostDataSource(hdsDirectory);
        DirectorySettings dir;
        dir.setHost(QStringLiteral("127.0.0.1"));
        dir.setPort(directory.port());
        dir.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
        dir.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
        lookup->setHostLDAPSettings(&dir);
        // The lookup and import lists are paired by position: Host is compared with cn, and
        // telephoneNumber is copied into HostPhone. The typed name "Sean Brennan" therefore brings
        // 555-0101 to the form.
        lookup->setVisitorFieldsForLookup({QStringLiteral("Host")});
        lookup->setHostFieldsForLookup({QStringLiteral("cn")});
        lookup->setVisitorFieldsForImport({QStringLiteral("HostPhone")});
        lookup->setHostFieldsForImport({QStringLiteral("telephoneNumber")});
        // Without the confirmation, a single match leads straight from the lookup to the form.
        lookup->setConfirmHostDetails(false);
    } else {
        qWarning("No host lookup in this walk: %s", qPrintable(reason));
    }

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QVERIFY(screen->isVisibleTo(m_window));
    // Put in after the screen is open and before the signature step is reached. The test keeps its
    // own pointer to ask later whether the step has started the device.
    auto signature = std::make_shared<clsSignatureSimulator>(picture(Qt::black, 120, 40));
    screen->setSignatureDevice(signature);
    if (slapd) {
        QCOMPARE(screen->getActiveFrame(), 0);
        QTest::keyClicks(screen->txtHostLookupMappedFieldData.value(0), QStringLiteral("Sean Brennan"));
        next();
        QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Host"))->text(), QStringLiteral("Sean Brennan"));
        QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("HostPhone"))->text(), QStringLiteral("555-0101"));
    }

    // The form, from the record view.
    QCOMPARE(screen->getActiveFrame(), 2);
    auto* nextButton = child<QPushButton>(QStringLiteral("cmdNext"));
    QCOMPARE(nextButton->text(), QStringLiteral("Next >>"));
    // The number given by the database and the picture columns get no box on the form, so asking
    // for them gives null.
    QVERIFY(!screen->wrdRegistration->fieldBox(QStringLiteral("ID")));
    QVERIFY(!screen->wrdRegistration->fieldBox(QStringLiteral("Photo")));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V100"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("First")), QStringLiteral("Ann"));
    // The apostrophe is there on purpose: the name has to pass unharmed through the form, the
    // agreement, the database write and the readback.
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("O'Brien"));
    next();

    // The photo from the camera.
    QCOMPARE(screen->getActiveFrame(), 3);
    QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    QVERIFY(!screen->imgPhoto->pixmap().isNull());
    next();

    // The agreement: accepting it lets the visitor on.
    QCOMPARE(screen->getActiveFrame(), 4);
    QVERIFY(screen->wNDAViewer1->getAgreementText().contains(QStringLiteral("I, Ann O'Brien, agree.")));
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdNext"))->isEnabled());
    screen->wNDAViewer1->chkAccept->click();
    next();

    // The signature.
    QCOMPARE(screen->getActiveFrame(), 5);
    // Entering the step starts the device. No stroke is drawn here, because the simulator already
    // has its picture to hand over when Next is clicked.
    QVERIFY(signature->isRunning());
    next();

    // The fingerprint.
    QCOMPARE(screen->getActiveFrame(), 6);
    QTest::mouseClick(screen->cmdScanFingerprint, Qt::LeftButton);
    QVERIFY(!screen->imgFingerprint->pixmap().isNull());
    next();

    // The extra fields of the check-in; the last data step reads Finish.
    QCOMPARE(screen->getActiveFrame(), 7);
    QCOMPARE(nextButton->text(), QStringLiteral("Finish"));
    // The fields sit 180 twips (12 pixels) below their description, centred in the step.
    QCOMPARE(screen->wManualUpdateFields1->geometry().top(), screen->lblManualUpdateFieldsDesc->geometry().bottom() + 1 + 12);
    QVERIFY(qAbs(screen->wManualUpdateFields1->geometry().left()
                 - (screen->picFrame[7]->width() - screen->wManualUpdateFields1->width()) / 2) <= 1);
    QLineEdit* company = nullptr;
    for (QLineEdit* box : screen->wManualUpdateFields1->findChildren<QLineEdit*>())
        if (box->isVisibleTo(screen))
            company = box;
    QVERIFY(company);
    company->setText(QStringLiteral("Acme"));
    next();

    // The summary.
    QCOMPARE(screen->getActiveFrame(), 9);
    // The collected message boxes are printed on failure, since the reason for an unsuccessful
    // registration is more likely to be found there than in the title.
    QVERIFY2(screen->lblConfirmationTitle->text() == QStringLiteral("Registration Successful"),
             qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    QVERIFY2(screen->lblSummaryLines->text().contains(QStringLiteral("Your badge has been printed")),
             qPrintable(screen->lblSummaryLines->text()));
    QVERIFY(screen->lblSummaryLines->text().contains(QStringLiteral("You have been checked in")));
    QVERIFY(screen->lblSummaryLines->text().contains(QStringLiteral("The NDA has been printed")));
    QCOMPARE(run(QStringLiteral("pdftotext"), {agreementPdf, QStringLiteral("-")}).simplified(),
             QStringLiteral("I, Ann O'Brien, agree."));
    QCOMPARE(nextButton->text(), QStringLiteral("Done"));
    // The record is stored by now, so the summary offers no way back into the steps.
    QVERIFY(!child<QPushButton>(QStringLiteral("cmdBack"))->isVisibleTo(m_window));

    // Read back by another program.
    QCOMPARE(sql(QStringLiteral("SELECT Badge || '|' || First || '|' || Last || '|' || Company FROM Visitor")),
             QStringLiteral("V100|Ann|O'Brien|Acme"));
    if (slapd)
        QCOMPARE(sql(QStringLiteral("SELECT Host || '|' || HostPhone FROM Visitor")), QStringLiteral("Sean Brennan|555-0101"));
    QFile agreement(m_dir.filePath(QStringLiteral("agreements/V100.rtf")));
    QVERIFY(agreement.open(QIODevice::ReadOnly));
    const QByteArray rtf = agreement.readAll();
    QVERIFY(rtf.contains("I, Ann O'Brien, agree."));
    // \pict opens a picture in rich text, so its presence shows that the signature was placed into
    // the saved agreement. The signature is captured after the agreement is accepted, which means
    // the file has to be written later than the agreement step.
    QVERIFY(rtf.contains("\\pict"));
    // Goes from hex digits back to bytes and then to a picture. A null column gives an empty
    // string and so a null picture, whose size would not match any of those expected below.
    const auto image = [this](const QString& column) {
        return QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(%1) FROM Visitor").arg(column)).toLatin1()));
    };
    QCOMPARE(image(QStringLiteral("Photo")).size(), QSize(60, 80));
    QCOMPARE(image(QStringLiteral("Signature")).size(), QSize(120, 40));
    QCOMPARE(image(QStringLiteral("Fingerprint")).size(), QSize(40, 50));
    // The three rows stand in the order of the work: the record is added, the badge printed, the
    // visitor checked in, each with result 1. The agreement's print and its file leave no row of
    // their own.
    QCOMPARE(logRows(), (QStringList{QStringLiteral("%1/1/V100/").arg(laAdd), QStringLiteral("%1/1/V100/").arg(laPrint),
                                     QStringLiteral("%1/1/V100/").arg(laCheckIn)}));
    QCOMPARE(run(QStringLiteral("pdftotext"), {m_pdf, QStringLiteral("-")}).simplified(), QStringLiteral("Ann"));

    // Done closes the task; the default task is the main menu.
    next();
    QVERIFY(!screen->isVisibleTo(m_window));
}

// A failed print of the agreement is told to the visitor but does not undo anything: the
// registration counts as successful, and the log holds just the row for the added record. The
// other captures and actions are switched off so that nothing else can add a line or a row.
void tst_Registration::agreementPrintThatFailsShowsInTheSummary()
{
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<Last>>, agree.}"));
    nda.setNDAText(&text);
    nda.setAutomaticallyPrint(true);
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());
    // A file in a folder that does not exist cannot be opened.
    const QString agreementPdf = m_dir.filePath(QStringLiteral("missing/agreement.pdf"));
    clsPrinterSettings reportPrinter;
    reportPrinter.setPrinterName(agreementPdf);
    // Set on the profile before the task opens. No folder called "missing" is made by the test,
    // and the last check on the file shows that printing does not make it either.
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&reportPrinter);

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V8"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("Abbott"));
    next();
    QCOMPARE(screen->getActiveFrame(), 4);
    screen->wNDAViewer1->chkAccept->click();
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    QVERIFY2(screen->lblConfirmationTitle->text() == QStringLiteral("Registration Successful"),
             qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    QVERIFY2(screen->lblSummaryLines->text().contains(QStringLiteral("Unable to print the NDA at this time")),
             qPrintable(screen->lblSummaryLines->text()));
    QVERIFY(!QFile::exists(agreementPdf));
    QCOMPARE(logRows(), QStringList{QStringLiteral("%1/1/V8/").arg(laAdd)});
}

// Each row names the action that fails and lists the summary lines, the log rows and the number of
// mails. A line begins with "- " for something done and "X " for something that failed. A failed
// print has result 2 in the log, and only the refused rule adds a comment to its row. The
// agreement file leaves no row in either case.
void tst_Registration::completionActionsFailingInTurn_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("mails");
    const QString done = QStringLiteral("- You have completed registration");
    const QString added = QStringLiteral("%1/1/V8/").arg(laAdd);
    const QString printed = QStringLiteral("%1/1/V8/").arg(laPrint);
    const QString checkedIn = QStringLiteral("%1/1/V8/").arg(laCheckIn);
    QTest::newRow("nothing fails") << ""
        << QStringList{done, "- Your badge has been printed", "- You have been checked in"}
        << QStringList{added, printed, checkedIn} << 0;
    QTest::newRow("the badge printer cannot be reached") << "printer"
        << QStringList{done, "X Unable to print your badge at this time", "- You have been checked in"}
        << QStringList{added, QStringLiteral("%1/2/V8/").arg(laPrint), checkedIn} << 0;
    QTest::newRow("a print rule refuses the badge") << "rule"
        << QStringList{done, "X Unable to print your badge at this time Violated Rules - Not Abbott",
                       "- You have been checked in"}
        << QStringList{added, QStringLiteral("%1/2/V8/Print Rule Violation").arg(laPrint), checkedIn} << 0;
    QTest::newRow("the agreement's file leaves no folder") << "agreement-file"
        << QStringList{done, "- Your badge has been printed", "- You have been checked in",
                       "X The signed NDA could not be saved to its file"}
        << QStringList{added, printed, checkedIn} << 0;
    // Nothing fails in this row. It shows that switching on mail at the server does not by itself
    // produce a message: the one mail counted is the invitation.
    QTest::newRow("the calendar invitation alone is sent") << "invitation"
        << QStringList{done, "- Your badge has been printed", "- You have been checked in"}
        << QStringList{added, printed, checkedIn} << 1;
}

// The completion with each of its actions failing in turn: the summary names the failure and the
// log rows say what happened; the other actions still run.
void tst_Registration::completionActionsFailingInTurn()
{
    QFETCH(QString, failing);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    QFETCH(int, mails);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    // With the captures off, the form is followed at once by the save, or by the agreement step in
    // the row that has one.
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    if (failing == QLatin1String("printer")) {
        clsPrinterSettings printer;
        printer.setPrinterName(m_dir.filePath(QStringLiteral("missing/badge.pdf")));
        modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(group->getID(), &printer);
    } else if (failing == QLatin1String("rule")) {
        clsActionRule rule;
        // The rule allows printing when Last is not Abbott, and the test types Abbott, so the
        // badge is refused. All seven days are selected so that the day of the week plays no part.
        const clsWDOFilter condition = criteriaFilter(QStringLiteral("Last"), cmNotEqual, vtText, QStringLiteral("Abbott"));
        rule.setCondition(&condition);
        rule.getLocations().setLocationOption(1);
        rule.getHours().setDaysOption(clsActionHours::doSelectedDays);
        rule.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
        clsItemDescList rules;
        rules.addItem(QStringLiteral("Not Abbott"), &rule);
        group->getDocument()->getPrintOptions()->setPrintRuleList(&rules);
        group->getDocument()->getPrintOptions()->setEnablePrintRules(true);
    } else if (failing == QLatin1String("agreement-file")) {
        clsOptionsNDA nda;
        nda.setShowNDA(true);
        clsCompositeField text;
        text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I agree.}"));
        nda.setNDAText(&text);
        // Only the agreement's file is switched on, not its print, so the summary gains a single
        // line for it.
        nda.setSaveToFile(true);
        // A formula without a folder of its own would write wherever the program happens to run.
        nda.setFilePathFormula(QStringLiteral("agreements/<<Badge>>"));
        o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());
    } else if (failing == QLatin1String("invitation")) {
        // The flag switches the invitation on, while its receivers and text are kept separately as
        // text under another name; both are needed for a mail to go out.
        o.setFlag(QStringLiteral("SendCalendarInviteOnRegistration"), true);
        clsEmailNotification invite;
        invite.setOtherEmailAddresses(QStringLiteral("host@example.org"));
        invite.setEmailSubject(QStringLiteral("A visit"));
        clsCompositeField message;
        message.setCompositeText(QStringLiteral("A visitor is on the way."));
        invite.setEmailMessage(&message);
        o.setKeptText(QStringLiteral("RegistrationCalendarInvite"), invite.writeObject());
    }
    // Mail is enabled for each row, so a count of 0 means that nothing was queued rather than that
    // mail was off. Holding the queue keeps messages from being sent, and the first takeHeld
    // throws away whatever was waiting before the registration starts.
    modApp::getServerConfiguration()->getSmtpSettings().setEmailEnabled(true);
    auto* queue = modApp::getApp()->getClientData()->getMailQueue().get();
    queue->setHeld(true);
    queue->takeHeld();

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V8"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("Abbott"));
    next();
    // Only the agreement row stops at frame 4; the other rows have reached the summary by now.
    if (screen->getActiveFrame() == 4) {
        screen->wNDAViewer1->chkAccept->click();
        next();
    }
    QCOMPARE(screen->getActiveFrame(), 9);
    QCOMPARE(screen->lblConfirmationTitle->text(), QStringLiteral("Registration Successful"));
    // The label holds markup. Reading it through a document gives the plain lines as the visitor
    // sees them, so the whole list and its order can be compared and not just parts of it.
    QTextDocument shown;
    shown.setHtml(screen->lblSummaryLines->text());
    QCOMPARE(shown.toPlainText().split(QLatin1Char('\n')), lines);
    // The note about the administrator has to show exactly when one of the lines is a failure.
    QCOMPARE(screen->lblSeeAdministrator->isVisibleTo(screen), lines.join(QString()).contains(QStringLiteral("X ")));
    QCOMPARE(logRows(), rows);
    QCOMPARE(int(queue->takeHeld().size()), mails);
    // The queue belongs to the running program and not to this test, so it is released again.
    queue->setHeld(false);
}

// Option 0 stores the bytes in the column, 1 writes a file and 2 keeps nothing. The rows with
// "../../etc/x" as the last name check how a value becomes part of a file name: each dot and each
// slash turns into an underscore, so the six characters "../../" give six underscores and the name
// ends as "______etc_x.png" in the intended folder.
void tst_Registration::capturesGoWhereTheirOptionsSay_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("reduceTo"); // the photo column's format fits pictures into this size
    QTest::addColumn<QString>("capture");
    QTest::newRow("0: bytes in the column") << 0 << "" << "Abbott" << true << "" << QSize() << "photo";
    QTest::newRow("1: a file named from the record")
        << 1 << "photos/<<Last>>.png" << "Abbott" << false << "photos/Abbott.png" << QSize() << "photo";
    QTest::newRow("1: separators in a value stay in the folder")
        << 1 << "photos/<<Last>>.png" << "../../etc/x" << false << "photos/______etc_x.png" << QSize() << "photo";
    QTest::newRow("2: not saved") << 2 << "photos/<<Last>>.png" << "Abbott" << false << "" << QSize() << "photo";
    QTest::newRow("0: bytes reduced as the column's format asks")
        << 0 << "" << "Abbott" << true << "" << QSize(30, 40) << "photo";
    // The signature and the fingerprint go through the same four cases as the photo. Their files
    // use the folder "caps", and the fit to a size is tried with the photo alone.
    for (const char* capture : {"signature", "fingerprint"}) {
        const QString c = QLatin1String(capture) + QStringLiteral(", ");
        QTest::newRow(qPrintable(c + "0: bytes in the column")) << 0 << "" << "Abbott" << true << "" << QSize() << capture;
        QTest::newRow(qPrintable(c + "1: a file named from the record"))
            << 1 << "caps/<<Last>>.png" << "Abbott" << false << "caps/Abbott.png" << QSize() << capture;
        QTest::newRow(qPrintable(c + "1: separators in a value stay in the folder"))
            << 1 << "caps/<<Last>>.png" << "../../etc/x" << false << "caps/______etc_x.png" << QSize() << capture;
        QTest::newRow(qPrintable(c + "2: not saved")) << 2 << "caps/<<Last>>.png" << "Abbott" << false << "" << QSize() << capture;
    }
}

void tst_Registration::capturesGoWhereTheirOptionsSay()
{
    QFETCH(int, option);
    QFETCH(QString, formula);
    QFETCH(QString, last);
    QFETCH(bool, bytes);
    QFETCH(QString, file);
    QFETCH(QSize, reduceTo);
    QFETCH(QString, capture);
    // A row without a size has an invalid QSize and leaves the record view as it is. The change
    // has to come before the task opens, since the screen takes its columns from the stored
    // design.
    if (reduceTo.isValid()) {
        editRecordView([&](clsWDORecordView& view) {
            auto photo = view.getColumnAttributes(QStringLiteral("Photo"));
            QVERIFY(photo);
            auto binary = photo->getColumnFormatting()->getBinaryFormatting();
            binary->setAutoReduceMethod(armFitDimensions);
            binary->setMaxImageWidth(reduceTo.width());
            binary->setMaxImageHeight(reduceTo.height());
        });
    }
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    // Just one of the three captures is on in a row, so the form is followed by that capture's
    // step and then by the summary.
    const bool photo = capture == QLatin1String("photo");
    const bool signature = capture == QLatin1String("signature");
    const bool fingerprint = capture == QLatin1String("fingerprint");
    o.setCapturePhoto(photo);
    o.setCaptureSignature(signature);
    o.setScanFingerprint(fingerprint);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    auto& options = photo ? o.getPhotoCaptureOptions() : signature ? o.getSignatureCaptureOptions() : o.getFingerprintCaptureOptions();
    options.setImageSaveOption(option);
    // An empty formula has to stay empty; joined with the folder it would become a path to the
    // folder itself.
    options.getImagePathOptions().setStoredPath(formula.isEmpty() ? QString() : m_dir.filePath(formula));
    options.getImagePathOptions().setFileType(ipfPNG);
    options.setSaveImagePathInDB(false);
    const QString column = photo ? QStringLiteral("Photo") : signature ? QStringLiteral("Signature") : QStringLiteral("Fingerprint");
    // The size expected back is that of the device's picture unless the column reduces it. The
    // 60x80 photo fits into 30x40 at exactly half its size, so both sides can be compared without
    // rounding.
    const QSize size = reduceTo.isValid() ? reduceTo : photo ? QSize(60, 80) : signature ? QSize(120, 40) : QSize(40, 50);

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    if (signature)
        screen->setSignatureDevice(std::make_shared<clsSignatureSimulator>(picture(Qt::black, 120, 40)));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V7"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), last);
    next();
    QCOMPARE(screen->getActiveFrame(), photo ? 3 : signature ? 5 : 6);
    // The photo and the fingerprint wait for a click; the signature simulator hands over its
    // picture without one.
    if (photo)
        QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    if (fingerprint)
        QTest::mouseClick(screen->cmdScanFingerprint, Qt::LeftButton);
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    QVERIFY2(screen->lblConfirmationTitle->text() == QStringLiteral("Registration Successful"),
             qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    // For a null column the comparison is itself null, which sqlite3 prints as an empty line. The
    // answer is therefore "1" or nothing, not "0".
    QCOMPARE(sql(QStringLiteral("SELECT length(%1) > 0 FROM Visitor").arg(column)), bytes ? QStringLiteral("1") : QString());
    if (bytes) {
        const QImage stored = QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(%1) FROM Visitor").arg(column)).toLatin1()));
        QCOMPARE(stored.size(), size);
    }
    // Only the expected file was written, readable by its owner alone.
    const QStringList written = run(QStringLiteral("find"), {m_dir.path(), QStringLiteral("-name"), QStringLiteral("*.png")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (file.isEmpty()) {
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
    } else {
        QCOMPARE(written, QStringList{m_dir.filePath(file)});
        // The mask keeps only the read rights of the group and of others, and none may be left.
        QCOMPARE(QFile::permissions(m_dir.filePath(file)) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QCOMPARE(QImage(m_dir.filePath(file)).size(), size);
    }
}

// The camera's file waits in a folder of the registration's own, which only the owner can enter
// and which goes when the registration ends.
void tst_Registration::captureFilesGoWithTheRegistration()
{
    QTemporaryDir temp;
    const QByteArray previous = qgetenv("TMPDIR");
    // The registration chooses its folder while it opens, so the changed variable is needed only
    // until openRegistration returns and is put back right after. Pictures taken later still land
    // in the folder chosen then.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    // Looks afresh at each call: one folder after the photo is taken and none after the task is
    // closed.
    const auto folders = [&temp] { return QDir(temp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot); };

    wNewRecord* screen = openRegistration();
    qputenv("TMPDIR", previous);
    QVERIFY(screen);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V3"));
    next();
    QCOMPARE(screen->getActiveFrame(), 3);
    QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    QCOMPARE(folders().size(), 1);
    const QFileInfo folder = folders().first();
    // Qt reports the rights of the current user next to those of the owner. The user bits are
    // masked out, so what remains must be exactly the owner's read, write and enter, with nothing
    // for the group or others.
    QCOMPARE(folder.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!QDir(folder.filePath()).isEmpty());
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    // The summary alone does not clear the folder in this walk; the check comes after Done has
    // closed the task.
    next();
    QVERIFY(!screen->isVisibleTo(m_window));
    QVERIFY(folders().isEmpty());
}

// A typed value matches anywhere in the host's name. "O'Brien" finds one host, while "S" is found
// in both Sean O'Brien and Ann Smith and gives the request for more. The quoted text is compared
// as plain characters and matches nobody, and an empty box counts as no match rather than as a
// match for everyone.
void tst_Registration::hostLookupFillsTheForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("error");
    const QString none = QStringLiteral("No matching host record could be found. Please try again.");
    QTest::newRow("found: the host's details reach the form") << "O'Brien" << 2 << "Sean O'Brien" << "555-0101" << "";
    QTest::newRow("nobody found: the step stays") << "Nobody" << 0 << "" << "" << none;
    QTest::newRow("a quote finds nobody") << "' OR '1'='1" << 0 << "" << "" << none;
    QTest::newRow("nothing typed: the step stays") << "" << 0 << "" << "" << none;
    QTest::newRow("two hosts match: more is asked for") << "S" << 0 << "" << ""
                                                        << "Multiple matches found. Enter additional information and try again.";
}

void tst_Registration::hostLookupFillsTheForm()
{
    QFETCH(QString, typed);
    QFETCH(int, frame);
    QFETCH(QString, host);
    QFETCH(QString, phone);
    QFETCH(QString, error);
    const QString hosts = m_dir.filePath(QStringLiteral("hosts.db"));
    QVERIFY(run(QStringLiteral("sqlite3"), {hosts, QStringLiteral(
        "CREATE TABLE Hosts (ID INTEGER PRIMARY KEY, Name VARCHAR(50), Phone VARCHAR(20));"
        "INSERT INTO Hosts (Name, Phone) VALUES ('Sean O''Brien', '555-0101'), ('Ann Smith', '555-0103');")}).isEmpty());
    // The hosts live in a database of their own, reached through a connection string, unlike the
    // visitors' database, which is given as a plain file path.
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + hosts);
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Hosts"));
    auto group = modApp::getCardSources()->getSelectedCardSource();
    clsHostLookupSettings* lookup = group->getHostLookupSettings();
    lookup->setEnableRegistrationHostLookup(true);
    lookup->setHostDataSource(hdsHostDatabase);
    lookup->setHostWDOSession(session.get());
    // Pairs by position again: what is typed for Host is looked for in Name, and Phone is copied
    // to HostPhone.
    lookup->setVisitorFieldsForLookup({QStringLiteral("Host")});
    lookup->setHostFieldsForLookup({QStringLiteral("Name")});
    lookup->setVisitorFieldsForImport({QStringLiteral("HostPhone")});
    lookup->setHostFieldsForImport({QStringLiteral("Phone")});
    // With the list of matches off, two hosts lead to a message on the step instead of a choice.
    lookup->setShowMultipleMatches(false);
    // Boxes raised on the way are answered with their default button. The confirmation of the
    // host's details is not switched off in this test.
    m_company->answer = [](const QString&, int buttons) { return modCLShare::defaultAnswer(buttons); };

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 0);
    QVERIFY(screen->isFirstFrameOfTaskActive());
    QCOMPARE(screen->txtHostLookupMappedFieldData.size(), 1);
    QTest::keyClicks(screen->txtHostLookupMappedFieldData.first(), typed);
    next();
    QCOMPARE(screen->getActiveFrame(), frame);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Host"))->text(), host);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("HostPhone"))->text(), phone);
    QCOMPARE(screen->lblHostLookupError->isVisibleTo(screen) ? screen->lblHostLookupError->text() : QString(), error);
    // After a failed lookup the cursor is back in the first box with the text selected, so the
    // next key replaces it. In the row with nothing typed, the selected text is empty as well.
    if (!error.isEmpty()) {
        QCOMPARE(screen->window()->focusWidget(), screen->txtHostLookupMappedFieldData.first());
        QCOMPARE(screen->txtHostLookupMappedFieldData.first()->selectedText(), typed);
    }
    m_company->answer = nullptr;
}

// The commands are listed in the order sent. Without a badge number, the question for the column
// name still goes out but no activation follows, and the summary reports the card as not
// activated, just as it does when the system refuses with code 5.
void tst_Registration::activationThroughTheSimulator_data()
{
    QTest::addColumn<QString>("badge");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QString>("line");
    // The system names its badge column first (command 4), then activates (command 0).
    QTest::newRow("activated") << "C77" << 0 << QList<int>{4, 0} << "- Your card has been activated";
    QTest::newRow("the system refuses") << "C77" << 5 << QList<int>{4, 0} << "X Your card has not been activated";
    QTest::newRow("no number: nothing sent") << "" << 0 << QList<int>{4} << "X Your card has not been activated";
}

void tst_Registration::activationThroughTheSimulator()
{
    QFETCH(QString, badge);
    QFETCH(int, code);
    QFETCH(QList<int>, commands);
    QFETCH(QString, line);
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyActivateCard(true);
    group->setAccessControlType(0);
    group->setAccessControlSettings(QStringLiteral("<settings><site>North</site></settings>"));
    auto acs = std::make_shared<clsAcsCommandSimulator>();
    // This code is the simulator's result for a command without a prepared reply, which here is
    // the activation; 0 means it worked.
    acs->resultCode = code;
    // The one prepared reply answers command 4 and names Company as the column that holds the
    // badge number. That is why the test types the number into Company, and why the activation
    // step shows what was typed there.
    acs->replies = {QStringLiteral("<commandresult><command>4</command><resultcode>0</resultcode>"
                                   "<resulttext>Company</resulttext></commandresult>")};
    modAccessControl::setExecutor(acs);
    // The step names the badge column by its caption.
    editRecordView([](clsWDORecordView& view) {
        auto column = view.getColumnAttributes(QStringLiteral("Company"));
        QVERIFY(column);
        column->setCaption(QStringLiteral("Card Number"));
    });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V5"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Company")), badge);
    next();
    // The activation step comes after the form and before the save's summary. Its box is already
    // filled from the badge column.
    QCOMPARE(screen->getActiveFrame(), 8);
    QCOMPARE(screen->txtACSBadgeNumber->text(), badge);
    QCOMPARE(screen->lblACSBadgeNumberField->text(), QStringLiteral("Card Number:"));
    QVERIFY2(screen->lblActivationDesc->text().startsWith(QStringLiteral("Enter the Card Number and click ")),
             qPrintable(screen->lblActivationDesc->text()));
    next();
    // Taken out as soon as the work is done, so that a failing check below cannot leave the
    // simulator in place for later tests. The test's own pointer still gives access to what was
    // sent.
    modAccessControl::setExecutor(nullptr);
    QCOMPARE(screen->getActiveFrame(), 9);
    QList<int> sent;
    for (const auto& e : std::as_const(acs->exchanges))
        sent << e.command;
    QCOMPARE(sent, commands);
    QVERIFY(acs->commands.isEmpty());
    // The activation carries the group's settings unchanged and the visitor's record, in which the
    // typed number has to be found.
    if (commands.size() == 2) {
        QCOMPARE(acs->exchanges[1].settings, QStringLiteral("<settings><site>North</site></settings>"));
        QVERIFY2(acs->exchanges[1].recordXml.contains(QStringLiteral("C77")), qPrintable(acs->exchanges[1].recordXml));
    }
    QTextDocument shown;
    shown.setHtml(screen->lblSummaryLines->text());
    QVERIFY2(shown.toPlainText().contains(line), qPrintable(shown.toPlainText()));
    QCOMPARE(screen->cmdActivateACSBadge->text(), code == 0 && !badge.isEmpty() ? QStringLiteral("Card Activated") : QStringLiteral("Activate Card"));
}

// The visitors' table starts with V1, Ann O'Brien of Acme, and the test registers V9, Ann O'Brien
// of Beta. Adding gives two records and a row with action 0. Using the existing record keeps V1
// untouched, and merging turns it into V9 at Beta; both are logged with action 1 under the badge
// number the record ends with. Closing the dialog stores and logs nothing.
void tst_Registration::duplicateDialogAnswers_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("records");   // Badge|First|Last|Company, in ID order
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QStringList>("kioskFields");   // set: a kiosk limited to them, the only columns the dialog shows
    QTest::newRow("add a new record") << int(frmDuplicateRecordMatch::dcAddNew)
        << QStringList{"V1|Ann|O'Brien|Acme", "V9|Ann|O'Brien|Beta"} << QStringList{"0/1/V9/"} << 1 << QStringList{};
    QTest::newRow("use the existing record: typed values dropped") << int(frmDuplicateRecordMatch::dcUseExisting)
        << QStringList{"V1|Ann|O'Brien|Acme"} << QStringList{"1/1/V1/"} << 1 << QStringList{};
    QTest::newRow("merge: the new values overwrite the old") << int(frmDuplicateRecordMatch::dcMerge)
        << QStringList{"V9|Ann|O'Brien|Beta"} << QStringList{"1/1/V9/"} << 1 << QStringList{};
    QTest::newRow("the dialog closed: the form stays") << int(frmDuplicateRecordMatch::dcNone)
        << QStringList{"V1|Ann|O'Brien|Acme"} << QStringList{} << 1 << QStringList{};
    QTest::newRow("kiosk with limited fields") << int(frmDuplicateRecordMatch::dcAddNew)
        << QStringList{"V1|Ann|O'Brien|Acme", "V9|Ann|O'Brien|Beta"} << QStringList{"0/1/V9/"} << 1
        << QStringList{"badge", "Last"};
}

void tst_Registration::duplicateDialogAnswers()
{
    QFETCH(int, choice);
    QFETCH(QStringList, records);
    QFETCH(QStringList, rows);
    QFETCH(int, asked);
    QFETCH(QStringList, kioskFields);
    // Written straight into the database, without Notes, so that the default for that column has a
    // blank to fill when the stored record is taken.
    QVERIFY(sql(QStringLiteral("INSERT INTO Visitor (Badge, First, Last, Company) VALUES ('V1', 'Ann', 'O''Brien', 'Acme')")).isEmpty());
    // A default fills the new form, and the stored record's blank when it is taken.
    editRecordView([](clsWDORecordView& view) {
        auto notes = view.getColumnAttributes(QStringLiteral("Notes"));
        QVERIFY(notes);
        notes->setDefaultValue(QStringLiteral("Walk-in"));
        notes->setDefaultValueUpdateFormula(ufSpecificValue);
    });
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsDuplicateRecordSettings duplicates;
    duplicates.setCheckForDuplicateRecords(true);
    // The fields of a group are compared together. First and Last agree between the two visitors
    // although Badge and Company differ, which gives exactly one match.
    duplicates.setComparisonFieldsGroup1({QStringLiteral("First"), QStringLiteral("Last")});
    group->setDuplicateRecordSettings(&duplicates);
    // The kiosk row writes "badge" in small letters while the column is called Badge, so the limit
    // has to hold whatever the letter case.
    group->setLimitKioskFields(!kioskFields.isEmpty());
    group->setKioskFields(kioskFields);
    int shown = 0;
    QStringList matched;
    QStringList columnsShown;
    // Stands in for the dialog: it counts the calls, notes the matches and columns it was given,
    // picks the first match and gives the row's answer. It refers to local variables, so it has to
    // be removed before the test ends.
    frmDuplicateRecordMatch::setAnswerer([&](const QList<QVariantMap>& matches, int& selected) {
        ++shown;
        for (const QVariantMap& m : matches) {
            matched << m.value(QStringLiteral("Badge")).toString();
            columnsShown = m.keys();
        }
        selected = 0;
        return frmDuplicateRecordMatch::Choice(choice);
    });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    if (!kioskFields.isEmpty())
        connect(screen, &wNewRecord::eveGetIsKioskMode, screen, [](bool& kiosk) { kiosk = true; });
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Notes"))->text(), QStringLiteral("Walk-in"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V9"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("First")), QStringLiteral("Ann"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("O'Brien"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Company")), QStringLiteral("Beta"));
    next();
    // Taking the stored record does not save at once. The form comes back with the record's
    // values, or with the typed ones on top of them after a merge, and the counter below shows
    // that the second Next does not open the dialog again.
    if (choice == frmDuplicateRecordMatch::dcUseExisting || choice == frmDuplicateRecordMatch::dcMerge) {
        // The existing record is shown for editing first; the second Next goes on unchecked.
        QCOMPARE(screen->getActiveFrame(), 2);
        QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Company"))->text(),
                 choice == frmDuplicateRecordMatch::dcMerge ? QStringLiteral("Beta") : QStringLiteral("Acme"));
        QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Notes"))->text(), QStringLiteral("Walk-in"));
        next();
    }
    frmDuplicateRecordMatch::setAnswerer(nullptr);
    QCOMPARE(shown, asked);
    QCOMPARE(matched, QStringList{QStringLiteral("V1")});
    if (!kioskFields.isEmpty()) {
        // The keys come in the order of the map, so they are sorted and put in small letters
        // before they are compared with the two allowed fields.
        columnsShown.sort(Qt::CaseInsensitive);
        QCOMPARE(columnsShown.join(QLatin1Char(',')).toLower(), QStringLiteral("badge,last"));
    }
    QCOMPARE(screen->getActiveFrame(), choice == frmDuplicateRecordMatch::dcNone ? 2 : 9);
    QCOMPARE(sql(QStringLiteral("SELECT Badge || '|' || First || '|' || Last || '|' || Company FROM Visitor ORDER BY ID"))
                 .split(QLatin1Char('\n')),
             records);
    QCOMPARE(logRows(), rows);
}

// The log rows all have action 0: result 1 is a stored record, 2 a refusal, and 0 a check the
// operator let pass. An allowed match leaves two rows but sends one mail. A failed check sends a
// mail only where it ends in a refusal, not where the operator goes on. A refusal at the scan has
// no card holder, because the badge number has not been typed yet.
void tst_Registration::watchListGate_data()
{
    QTest::addColumn<QString>("answer");   // the simulator's answer at the form, then at the save
    QTest::addColumn<bool>("shown");       // the watch-list settings display matches
    QTest::addColumn<QString>("end");      // where the registration ends: "form", "closed", "failed", "saved"
    QTest::addColumn<int>("checks");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("mails");
    QTest::addColumn<bool>("scanned");     // a document is scanned first (relaxed check on leaving the scan)
    QTest::addColumn<bool>("kiosk");       // the data center runs in kiosk mode
    const QString match = QStringLiteral("Potential watch list match");
    QTest::newRow("clear: checked once, saved") << "clear" << true << "saved" << 1
                                                << QStringList{"0/1/V9/"} << 0 << false << false;
    QTest::newRow("refused at the form, matches shown: the task ends") << "refused" << true << "closed" << 1
        << QStringList{"0/2/V9/" + match} << 1 << false << false;
    QTest::newRow("refused at the form, matches not shown: failed summary") << "refused" << false << "failed" << 1
        << QStringList{"0/2/V9/" + match} << 1 << false << false;
    QTest::newRow("allowed at the form: the save's Add row says so") << "allowed" << true << "saved" << 1
        << QStringList{"0/0/V9/Watch list match allowed by the operator", "0/1/V9/" + match} << 1 << false << false;
    QTest::newRow("error continued at the form: checked again at the save") << "error-then-clear" << true << "saved" << 2
        << QStringList{"0/0/V9/Watch list check failed; continued by the operator", "0/1/V9/"} << 0 << false << false;
    QTest::newRow("error continued at the form, error at the save: refused") << "error" << true << "closed" << 2
        << QStringList{"0/0/V9/Watch list check failed; continued by the operator", "0/2/V9/" + match} << 1 << false << false;
    QTest::newRow("missing fields: the form stays, nothing logged") << "missing" << true << "form" << 1
        << QStringList{} << 0 << false << false;
    QTest::newRow("clear at the scan: the strict check at the form still runs") << "clear" << true << "saved" << 2
        << QStringList{"0/1/V9/"} << 0 << true << false;
    QTest::newRow("refused at the scan: the task ends there") << "refused" << true << "closed" << 1
        << QStringList{"0/2//" + match} << 1 << true << false;
    QTest::newRow("refused in kiosk mode: no matches shown, the failed summary") << "refused" << true << "failed" << 1
        << QStringList{"0/2/V9/" + match} << 1 << false << true;
    QTest::newRow("error in kiosk mode: no continuing, the failed summary") << "error" << true << "failed" << 1
        << QStringList{"0/2/V9/" + match} << 1 << false << true;
}

void tst_Registration::watchListGate()
{
    QFETCH(QString, answer);
    QFETCH(bool, shown);
    QFETCH(QString, end);
    QFETCH(int, checks);
    QFETCH(QStringList, rows);
    QFETCH(int, mails);
    QFETCH(bool, scanned);
    QFETCH(bool, kiosk);
    // The numbers 28 and 30 tie the scanner's items to the columns, so the scan itself fills First
    // and Last and the test types only the badge number.
    if (scanned) {
        setScannerFields({{QStringLiteral("First"), 28}, {QStringLiteral("Last"), 30}});
        useScanner(0);
        m_scanShell->script().idItems = {{28, QStringLiteral("Ann")}, {30, QStringLiteral("O'Brien")}};
    }
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto& o = group->getTrackOptions();
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    o.setCheckWatchList(true);
    const auto& t = TaggedTextSerializer::instance();
    clsWatchListSettings settings;
    // The configuration is handed over as tagged text. Only the display of matches changes between
    // rows; the database check and the mail stay on.
    settings.setWatchListConfiguration(t.writeBoolean(QStringLiteral("CheckDatabaseWatchList"), true)
                                       + t.writeBoolean(QStringLiteral("SendEmailNotifications"), true)
                                       + t.writeString(QStringLiteral("ToAddresses"), QStringLiteral("security@example.org"))
                                       + t.writeBoolean(QStringLiteral("ShowMatches"), shown));
    group->setWatchlistSettings(settings);
    auto service = std::make_shared<clsWatchListSimulator>();
    // The two fields this simulated service is told to search, First and Last, are the ones the
    // scan or the form supplies in each row.
    service->searchedFields = {QStringLiteral("First"), QStringLiteral("Last")};
    service->success = !answer.startsWith(QLatin1String("error"));
    // The row's word becomes the service's answer. Both rows that begin with "error" start out
    // failing; "error-then-clear" is changed to no match further down, between the two checks.
    service->databaseCode = answer == QLatin1String("refused") ? wlMatchRefused
                            : answer == QLatin1String("allowed") ? wlMatchAllowed
                            : answer == QLatin1String("missing") ? wlFieldsMissing
                            : answer.startsWith(QLatin1String("error")) ? wlFailed : wlNoMatch;
    // Gives out the same object each time, so its counter covers the check at the scan, the one at
    // the form and the one at the save, and a changed answer takes effect at once.
    WatchListService::setFactory([service] { return service; });
    // The alerts go to the test's own mail server.
    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    // A mail server inside the test, on a free port of this machine. The alerts take the program's
    // real way out, and the test can still count them and read their receivers.
    QVERIFY(sink.start(SmtpSink::Plain, port));
    SmtpSettings& smtp = modApp::getServerConfiguration()->getSmtpSettings();
    smtp.setEmailEnabled(true);
    smtp.setServer(QStringLiteral("127.0.0.1"));
    smtp.setPort(port);
    smtp.setSecurity(SmtpSettings::smtpNone);
    smtp.setSender(QStringLiteral("frontdesk@example.org"));
    MailQueue* queue = modApp::getApp()->getClientData()->getMailQueue().get();
    // Continue after a failed check; every other box takes its default.
    m_company->answer = [](const QString&, int buttons) {
        // The low four bits tell which buttons a box has. A yes/no question is answered with yes,
        // which is how the operator continues after a failed check; other boxes get their default.
        return (buttons & 0xF) == modCLShare::vbYesNo ? int(modCLShare::vbYes) : modCLShare::defaultAnswer(buttons);
    };
    // A step between the form and the save, where the service mends.
    const bool mends = answer == QLatin1String("error-then-clear");
    o.setCapturePhoto(mends);
    if (kiosk)
        m_window->setKioskMode(true);

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    if (scanned) {
        QCOMPARE(screen->getActiveFrame(), 1);
        QTest::mouseClick(screen->cmdScanID, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
    }
    // A refusal at the scan ends the task before the form.
    if (!(scanned && end == QLatin1String("closed"))) {
        QCOMPARE(screen->getActiveFrame(), 2);
        if (!scanned) {
            QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("First")), QStringLiteral("Ann"));
            QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("O'Brien"));
        }
        QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V9"));
        // The form is the last step in the other rows, so its button reads Finish and one click
        // runs both the check and the save.
        QCOMPARE(child<QPushButton>(QStringLiteral("cmdNext"))->text(), mends ? QStringLiteral("Next >>") : QStringLiteral("Finish"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
        if (mends) {
            QCOMPARE(screen->getActiveFrame(), 3);
            // The photo is passed without taking one. The service answers properly from now on, so
            // the second check, made at the save, finds nothing and the record is stored.
            service->success = true;
            service->databaseCode = wlNoMatch;
            QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdNext")), Qt::LeftButton);
        }
    }
    if (end == QLatin1String("form")) {
        QCOMPARE(screen->getActiveFrame(), 2);
        QVERIFY(screen->isVisibleTo(m_window));
    } else if (end == QLatin1String("closed")) {
        QVERIFY(!screen->isVisibleTo(m_window));
    } else {
        QCOMPARE(screen->getActiveFrame(), 9);
        QCOMPARE(screen->lblConfirmationTitle->text(), end == QLatin1String("saved") ? QStringLiteral("Registration Successful")
                                                                                     : QStringLiteral("Unable to Complete Registration"));
        QCOMPARE(child<QPushButton>(QStringLiteral("cmdNext"))->text(), QStringLiteral("Done"));
        if (end == QLatin1String("failed")) {
            // No button shows: all sit at Print's place, the summary panel 180 twips (12 pixels) below.
            const int top = screen->cmdPrint->geometry().top();
            for (QPushButton* b : {screen->cmdPrintNDA, screen->cmdCheckIn, screen->cmdActivateACSBadge})
                QCOMPARE(b->geometry().top(), top);
            QCOMPARE(screen->picConfirmationSummary->geometry().top(), top + 12);
        }
    }
    QCOMPARE(service->checks, checks);
    QCOMPARE(logRows(), rows);
    QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM Visitor")), end == QLatin1String("saved") ? QStringLiteral("1") : QStringLiteral("0"));
    // The mails are sent in the background. The count is taken only after the queue has emptied,
    // for which up to 20 seconds are allowed; an earlier look could miss one.
    QTRY_COMPARE_WITH_TIMEOUT(queue->pendingCount(), 0, 20000);
    QCOMPARE(sink.count(), mails);
    // The sink numbers its messages from 1.
    for (int n = 1; n <= mails; ++n)
        QCOMPARE(sink.recipients(n), QStringList{QStringLiteral("security@example.org")});
    WatchListService::setFactory({});
    m_company->answer = nullptr;
}

// Gives each named column the number of a scanner field, so that a scanned item with the same
// number lands in it. The whole map is applied in one edit and the design is rewritten once. An
// unknown column is reported by name and ends the loop.
void tst_Registration::setScannerFields(const QMap<QString, int>& fields)
{
    editRecordView([&](clsWDORecordView& view) {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            auto column = view.getColumnAttributes(it.key());
            QVERIFY2(column, qPrintable(it.key()));
            column->setScannerField(it.value());
        }
    });
}

// Reads the columns in through the session, lets the caller change the view, and then writes that
// session back into the group's design text. The last part is what makes the change reach a
// registration, so this has to run before openRegistration. If the session cannot be read, nothing
// is written. A check that fails inside the caller's function leaves only that function.
void tst_Registration::editRecordView(const std::function<void(clsWDORecordView&)>& edit)
{
    auto group = modApp::getCardSources()->getSelectedCardSource();
    auto session = group->getWDOSession();
    QVERIFY(session && session->synchronizeSession(false));
    edit(*session->getRecordView());
    clsDocument design;
    QVERIFY(design.readObject(group->getDesignText()));
    design.setWDOSession(session.get());
    group->setDesignText(design.writeObject());
}

// Meets the three conditions for a scan step at once: a scanner type on the workstation, its scan
// step, and the group's wish to scan. Type 0 is the card scanner, 1 the licence reader and 2 the
// passport reader. The pointer belongs to the device options and is only lent to the caller.
infScanner* tst_Registration::useScanner(int type)
{
    clsWorkstationProfile& p = modApp::getWorkstationOptions()->getWorkstationProfile();
    p.getDeviceOptions().setScannerType(type);
    p.getTaskRegistration().setEnableStepCardScan(true);
    modApp::getCardSources()->getSelectedCardSource()->getTrackOptions().setScanLicense(true);
    return p.getDeviceOptions().getScanner().get();
}

// Europe is given two countries but no states. Choosing it therefore leaves a state list with just
// its automatic entry, which regionListsFollowTheChoice relies on.
void tst_Registration::useRegionTable()
{
    auto& script = m_scanShell->script();
    script.regions = {QStringLiteral("Canada"), QStringLiteral("Europe"), QStringLiteral("United States")};
    script.regionCountries = {{QStringLiteral("Canada"), {QStringLiteral("Canada")}},
                              {QStringLiteral("Europe"), {QStringLiteral("Germany"), QStringLiteral("Ireland")}},
                              {QStringLiteral("United States"), {QStringLiteral("United States")}}};
    script.countryStates = {{QStringLiteral("Canada"), {QStringLiteral("Ontario"), QStringLiteral("Quebec")}},
                            {QStringLiteral("United States"), {QStringLiteral("California"), QStringLiteral("Texas")}}};
}

// Starting from a working scanner, the rows take away one condition at a time: the group's option,
// the workstation's step or the device itself. Each of these makes the registration begin at the
// form, frame 2. A card scanner that reads no passports keeps the step and only loses the choice.
void tst_Registration::scanStepOnlyWhenAScannerServes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("passports");
    QTest::addColumn<bool>("groupScans");
    QTest::addColumn<bool>("workstationStep");
    QTest::addColumn<int>("firstFrame");
    QTest::newRow("card scanner") << 0 << true << true << true << true << 1;
    QTest::newRow("card scanner, group does not scan") << 0 << true << true << false << true << 2;
    QTest::newRow("card scanner, workstation step off") << 0 << true << true << true << false << 2;
    QTest::newRow("card scanner that reads no passports") << 0 << true << false << true << true << 1;
    QTest::newRow("card scanner not attached") << 0 << false << true << true << true << 2;
    QTest::newRow("licence reader") << 1 << true << true << true << true << 1;
    QTest::newRow("passport reader") << 2 << true << true << true << true << 1;
    QTest::newRow("passport reader not attached") << 2 << false << true << true << true << 2;
}

void tst_Registration::scanStepOnlyWhenAScannerServes()
{
    QFETCH(int, type);
    QFETCH(bool, attached);
    QFETCH(bool, passports);
    QFETCH(bool, groupScans);
    QFETCH(bool, workstationStep);
    QFETCH(int, firstFrame);
    useScanner(type);
    // Both simulated libraries are told whether a device is attached; which of them is asked
    // depends on the type.
    m_scanShell->script().ready = attached ? 1 : 0;
    m_scanShell->script().model = passports ? 9 : 2; // ScanShell 3000 reads passports, ScanShell 800 does not
    m_assureTec->setReaderCount(attached ? 1 : 0);
    // These two lines overwrite what useScanner has just switched on, so they have to come after
    // it.
    modApp::getCardSources()->getSelectedCardSource()->getTrackOptions().setScanLicense(groupScans);
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().setEnableStepCardScan(workstationStep);
    m_window->enableIDDocumentScan(true);
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), firstFrame);
    if (firstFrame == 1) {
        // Only the card scanner offers document types, passports only on models that read them,
        // and a Scan button: the readers deliver by themselves.
        QCOMPARE(screen->optScanID->isVisibleTo(screen), type == 0);
        QCOMPARE(screen->optScanPassport->isVisibleTo(screen), type == 0 && passports);
        QCOMPARE(screen->cmdScanID->isVisibleTo(screen), type == 0);
    }
}

void tst_Registration::cardScannerFillsTheForm_data()
{
    QTest::addColumn<bool>("skipAllowed");
    QTest::newRow("scan required") << false;
    QTest::newRow("scan may be skipped") << true;
}

// Follows a card from a failed scan through a good one, a cleared one and a passport to the stored
// record. Wherever the step has no document, at the start, after the failure and after Try Again,
// Next is enabled only if the workstation lets visitors skip the scan.
void tst_Registration::cardScannerFillsTheForm()
{
    QFETCH(bool, skipAllowed);
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().setEnableOptionSkipDocumentScan(skipAllowed);
    setScannerFields({{QStringLiteral("First"), 28}, {QStringLiteral("Last"), 30}, {QStringLiteral("Photo"), 51}});
    infScanner* scanner = useScanner(0);
    QVERIFY(scanner);
    m_scanShell->script().idItems = {{28, QStringLiteral("ANN")}, {30, QStringLiteral("LEE")}};
    // Both kinds of document give the same name, so the form can be checked in the same way
    // although the scan that counts is the passport.
    m_scanShell->script().passportItems = m_scanShell->script().idItems;
    // The face is 30x40 and the camera's picture 60x80, so the size stored at the end proves that
    // the photo came from the document.
    m_scanShell->script().face = picture(Qt::red, 30, 40);
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    auto* nextButton = child<QPushButton>(QStringLiteral("cmdNext"));
    QVERIFY(screen->optScanID->isChecked());
    QCOMPARE(nextButton->isEnabled(), skipAllowed);

    // A failed scan shows the scanner's words and keeps Next as the workstation says.
    m_scanShell->script().scanResult = -40;
    QTest::mouseClick(screen->cmdScanID, Qt::LeftButton);
    QVERIFY(screen->lblIDScanError->isVisibleTo(screen));
    QCOMPARE(screen->lblIDScanError->text(), QStringLiteral("The scanner is currently busy, please try again. (Error: -40)"));
    QVERIFY(!screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!screen->cmdClearScannerData->isEnabled());
    QCOMPARE(nextButton->isEnabled(), skipAllowed);

    // A good scan shows the document; Try Again forgets it.
    m_scanShell->script().scanResult = 1;
    QTest::mouseClick(screen->cmdScanID, Qt::LeftButton);
    QVERIFY(screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!screen->imgScannedID->pixmap().isNull());
    QVERIFY(nextButton->isEnabled());
    QVERIFY(screen->getScanSucceeded());
    QTest::mouseClick(screen->cmdClearScannerData, Qt::LeftButton);
    QCOMPARE(screen->getScannedValues().getNumberOfTokenValuePairs(), 0);
    QCOMPARE(nextButton->isEnabled(), skipAllowed);

    // The passport chosen is where the next visitor starts.
    screen->optScanPassport->click();
    QTest::mouseClick(screen->cmdScanID, Qt::LeftButton);
    // The choice is passed on to the workstation's own scanner, where 1 stands for the passport.
    // This is how it can still be known after the screen is reset.
    QCOMPARE(scanner->getDocumentType(), 1);
    next();
    QCOMPARE(screen->getActiveFrame(), 2);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("ANN"));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Last"))->text(), QStringLiteral("LEE"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V7"));
    next();
    // The scanned face is the photo.
    QCOMPARE(screen->getActiveFrame(), 3);
    QVERIFY(!screen->imgPhoto->pixmap().isNull());
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    const QImage photo = QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(Photo) FROM Visitor")).toLatin1()));
    QCOMPARE(photo.size(), QSize(30, 40));
    QCOMPARE(sql(QStringLiteral("SELECT First || ' ' || Last FROM Visitor")), QStringLiteral("ANN LEE"));

    // The second visitor starts with the passport.
    screen->ResetUI();
    QCOMPARE(screen->getActiveFrame(), 1);
    QVERIFY(screen->optScanPassport->isChecked());
    QVERIFY(!screen->getScanSucceeded());
}

// A document read while the main menu shows opens the registration by itself, with the scan step
// already filled. The second half looks at the risk figure: it is given as a fraction and shown
// out of a hundred, so 0.51 becomes "Risk Factor - 51" with the red style, while 0.5 gives exactly
// 50 and stays plain.
void tst_Registration::passportReadAtTheMainMenuReachesTheForm()
{
    setScannerFields({{QStringLiteral("First"), 28}, {QStringLiteral("Last"), 30}});
    infScanner* held = useScanner(2);
    QVERIFY(held);
    held->SetDisplayRiskFactor(true);
    m_window->showTask(0);
    // Makes the menu listen to the reader. The check below confirms it, because a document
    // delivered to a menu that does not listen would prove nothing.
    m_window->enableIDDocumentScan(true);
    QVERIFY(m_window->isIDDocumentScanActive());
    const QList<AssureTecField> fields{{QStringLiteral("Given Name"), {}, QStringLiteral("BO"), {}},
                                       {QStringLiteral("Surname"), {}, QStringLiteral("KIM"), {}}};
    // The first alert, at 0.6, is listed as 60. The second has a risk of 0 and must not appear,
    // which is why the table is expected to hold a single row.
    const QList<AssureTecAlert> alerts{{0.6f, QStringLiteral("Photo"), QStringLiteral("The photo does not match")},
                                       {0, QStringLiteral("Quiet"), QStringLiteral("No risk")}};
    // A document that fails before any field opens nothing.
    m_assureTec->failDocument({}, QStringLiteral("No document"));
    // Still on the main menu: a document that could not be read must not start a registration.
    QCOMPARE(m_window->getCurrentTask(), 0);
    m_assureTec->readDocument(fields, alerts, {picture(Qt::white, 300, 200), 0.51f});
    QCOMPARE(m_window->getCurrentTask(), 1);
    auto* screen = qobject_cast<wNewRecord*>(m_window->taskScreen(1));
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    QVERIFY(screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!screen->imgScannedID->pixmap().isNull());
    // A risk above 50: the warning style, and the one alert that carries a risk.
    QCOMPARE(screen->lblIDScanError->text(), QStringLiteral("Risk Factor - 51"));
    QVERIFY(screen->lblIDScanError->styleSheet().contains(QStringLiteral("255,0,0")));
    QVERIFY(screen->msgAlerts->isVisibleTo(screen));
    QCOMPARE(screen->msgAlerts->rowCount(), 1);
    QCOMPARE(screen->msgAlerts->item(0, 0)->text(), QStringLiteral("60"));
    QCOMPARE(screen->msgAlerts->item(0, 1)->text(), QStringLiteral("Photo"));
    QVERIFY(!screen->cmdScanID->isVisibleTo(screen));
    next();
    QCOMPARE(screen->getActiveFrame(), 2);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("BO"));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Last"))->text(), QStringLiteral("KIM"));
    // Exactly 50 is no warning.
    screen->BackButtonClicked();
    m_assureTec->readDocument(fields, {}, {picture(Qt::white, 300, 200), 0.5f});
    QVERIFY(screen->lblIDScanError->styleSheet().isEmpty());
    QVERIFY(!screen->msgAlerts->isVisibleTo(screen));
}

// A document laid on the passport reader while the scan step shows is read once and shown, and
// its fields reach the form as a card scanner's do.
void tst_Registration::passportLaidOnTheReaderDuringTheStep()
{
    setScannerFields({{QStringLiteral("First"), 28}, {QStringLiteral("Last"), 30}});
    // Skipping is turned off so that the state of Next shows whether a document has been accepted.
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().setEnableOptionSkipDocumentScan(false);
    QVERIFY(useScanner(2));
    m_window->enableIDDocumentScan(true);
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    // The main menu and the scan step have to share one connection to the reader rather than open
    // one each.
    QCOMPARE(m_assureTec->openSessions(), 1);
    auto* nextButton = child<QPushButton>(QStringLiteral("cmdNext"));
    // Delivers a document in the way the reader does, without a click on the screen. The risk of
    // 0.1 lies below the warning limit.
    const auto lay = [this](const QString& first, const QString& last) {
        m_assureTec->readDocument({{QStringLiteral("Given Name"), {}, first, {}}, {QStringLiteral("Surname"), {}, last, {}}},
                                  {}, {picture(Qt::white, 300, 200), 0.1f});
    };

    // Nothing on the reader: nothing shown, Next waits.
    QVERIFY(!screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!nextButton->isEnabled());

    // A document laid on the reader shows without a click.
    lay(QStringLiteral("EVA"), QStringLiteral("NAGY"));
    QVERIFY(screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!screen->imgScannedID->pixmap().isNull());
    QVERIFY(nextButton->isEnabled());
    QVERIFY(screen->getScanSucceeded());
    // Kept for two later comparisons: the same document laid again has to give the same values,
    // and one laid after the step has to change none of them.
    const QVariantList read = screen->getScannedValues().getValues(true);
    QVERIFY(read.contains(QStringLiteral("EVA")));

    // Try Again: the document already read is not read again by itself; laid again, it is.
    QTest::mouseClick(screen->cmdClearScannerData, Qt::LeftButton);
    QCOMPARE(screen->getScannedValues().getNumberOfTokenValuePairs(), 0);
    QVERIFY(!nextButton->isEnabled());
    // Leaves time for a repeated reading to arrive, if there were one. Nothing was laid on the
    // reader in between, so the values have to stay empty.
    QTest::qWait(1200);
    QCOMPARE(screen->getScannedValues().getNumberOfTokenValuePairs(), 0);
    QVERIFY(!screen->picIDScanResult->isVisibleTo(screen));
    QVERIFY(!nextButton->isEnabled());
    lay(QStringLiteral("EVA"), QStringLiteral("NAGY"));
    QVERIFY(nextButton->isEnabled());
    QCOMPARE(screen->getScannedValues().getValues(true), read);

    next();
    QCOMPARE(screen->getActiveFrame(), 2);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("EVA"));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Last"))->text(), QStringLiteral("NAGY"));
    // Away from the step a document on the reader is left alone.
    lay(QStringLiteral("OTTO"), QStringLiteral("ROSS"));
    QCOMPARE(screen->getActiveFrame(), 2);
    QCOMPARE(screen->getScannedValues().getValues(true), read);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("EVA"));
}

// Several models share a picture, as 2 and 15 do. For the licence and passport readers the type
// alone decides, and a card scanner without a picture of its own shows none.
void tst_Registration::scannerPictureByModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("shown");
    QTest::newRow("card scanner model 2") << 0 << 2 << "picScanShell800";
    QTest::newRow("card scanner model 15") << 0 << 15 << "picScanShell800";
    QTest::newRow("card scanner model 25") << 0 << 25 << "picScanShell1000";
    QTest::newRow("card scanner model 13") << 0 << 13 << "picSnapShell";
    QTest::newRow("card scanner model 38") << 0 << 38 << "picSnapShellPassport";
    QTest::newRow("card scanner model 33") << 0 << 33 << "picSnapShellR2";
    QTest::newRow("card scanner of a model without picture") << 0 << 9 << "";
    QTest::newRow("licence reader") << 1 << 0 << "picBarcodeMagStripeScanner";
    QTest::newRow("passport reader") << 2 << 0 << "picAssureTecScanner";
}

void tst_Registration::scannerPictureByModel()
{
    QFETCH(int, type);
    QFETCH(int, model);
    QFETCH(QString, shown);
    useScanner(type);
    m_scanShell->script().model = model;
    m_window->enableIDDocumentScan(true);
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    QStringList visible;
    // Collects the name of every picture that can be seen, so a second one left showing would make
    // the comparison fail too.
    for (QLabel* picture : screen->picIDScannerImageContainer->findChildren<QLabel*>())
        if (picture->isVisibleTo(screen)) {
            visible << picture->objectName();
            QVERIFY(!picture->pixmap().isNull());
        }
    // No picture has to be compared with an empty list; a list made from the empty name would hold
    // one entry.
    QCOMPARE(visible, shown.isEmpty() ? QStringList() : QStringList{shown});
}

// The card scanner's region, country and state lists: each list follows the choice above it,
// and the workstation's own scanner keeps its settings.
void tst_Registration::regionListsFollowTheChoice()
{
    infScanner* scanner = useScanner(0);
    useRegionTable();
    QVERIFY(scanner);
    scanner->setRegion(QStringLiteral("Canada"));
    scanner->setCountry(QStringLiteral("Canada"));
    // The stored state is in small letters while the table says Quebec. The list has to select it
    // all the same, and the scanner's own value has to keep its spelling, as is checked at the end
    // of the choices.
    scanner->setState(QStringLiteral("quebec"));
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    const auto items = [](QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    QVERIFY(screen->picIDScanRegionSettings->isVisibleTo(screen));
    QCOMPARE(items(screen->cboScannerRegion), (QStringList{"Canada", "Europe", "United States"}));
    QCOMPARE(screen->cboScannerRegion->currentText(), QStringLiteral("Canada"));
    QCOMPARE(items(screen->cboScannerCountry), QStringList{"Canada"});
    QCOMPARE(items(screen->cboScannerState), (QStringList{"Auto-Detect", "Ontario", "Quebec"}));
    QCOMPARE(screen->cboScannerState->currentText(), QStringLiteral("Quebec"));

    // Another region: its countries, and states that start again at Auto-Detect.
    screen->cboScannerRegion->setCurrentText(QStringLiteral("Europe"));
    // Setting the text moves the selection but does not raise activated, which a combo box sends
    // only when a user chooses. The test has to send it for the dependent lists to be filled
    // again.
    emit screen->cboScannerRegion->activated(screen->cboScannerRegion->currentIndex());
    QCOMPARE(items(screen->cboScannerCountry), (QStringList{"Germany", "Ireland"}));
    QCOMPARE(items(screen->cboScannerState), QStringList{"Auto-Detect"});
    screen->cboScannerCountry->setCurrentText(QStringLiteral("Ireland"));
    emit screen->cboScannerCountry->activated(screen->cboScannerCountry->currentIndex());
    QCOMPARE(screen->cboScannerRegion->currentText(), QStringLiteral("Europe"));
    QCOMPARE(screen->cboScannerCountry->currentText(), QStringLiteral("Ireland"));
    // The choices made on the screen apply to this registration only; the scanner of the
    // workstation still has the values set at the start.
    QCOMPARE(scanner->getRegion(), QStringLiteral("Canada"));
    QCOMPARE(scanner->getState(), QStringLiteral("quebec"));

    // Regions belong to ID cards only, and only where the scanner allows adjusting them.
    screen->optScanPassport->click();
    QVERIFY(!screen->picIDScanRegionSettings->isVisibleTo(screen));
    screen->optScanID->click();
    QVERIFY(screen->picIDScanRegionSettings->isVisibleTo(screen));
    // The setting is looked at when a document type is clicked. The option is already chosen, but
    // a click on it still counts and hides the lists.
    scanner->setAllowRegionAdjustments(false);
    screen->optScanID->click();
    QVERIFY(!screen->picIDScanRegionSettings->isVisibleTo(screen));
}

// Sends licence data through a pair of linked pseudo terminals. The test writes into the end
// called reader, and the scanner opens the other end, port, as it would a serial line. Without
// socat the test is skipped.
void tst_Registration::licenceFromTheSerialReader()
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is installed by scripts/deps");
    const QString device = m_dir.filePath(QStringLiteral("reader")), port = m_dir.filePath(QStringLiteral("port"));
    QProcess socat;
    socat.start(QStringLiteral("socat"), {"pty,raw,echo=0,link=" + device, "pty,raw,echo=0,link=" + port});
    const auto stop = qScopeGuard([&socat] {
        socat.terminate();
        socat.waitForFinished(3000);
    });
    // socat makes the two links a moment after it has started, and opening either one earlier
    // would fail.
    QTRY_VERIFY(QFile::exists(device) && QFile::exists(port));
    setScannerFields({{QStringLiteral("Badge"), 26}, {QStringLiteral("First"), 28}, {QStringLiteral("Last"), 30}});
    useScanner(1);
    auto scanner = modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().getScanner();
    // The port settings are given before the task opens, so that the reader can be opened when the
    // scan step is entered.
    scanner->setUseComPort(true);
    ComPortSettings settings;
    settings.portName = port;
    settings.baudRate = 9600;
    scanner->setComSettings(&settings);

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 1);
    QFile reader(device);
    // Unbuffered, so each write reaches the scanner at once rather than when the file is closed.
    QVERIFY(reader.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Text that is neither a barcode nor a stripe stays on the step with the reader's words.
    reader.write("HELLO WORLD\r\n");
    QTRY_VERIFY(screen->lblIDScanError->isVisibleTo(screen));
    QVERIFY2(screen->lblIDScanError->text().contains(QStringLiteral("not recognized")), qPrintable(screen->lblIDScanError->text()));
    QCOMPARE(screen->getActiveFrame(), 1);
    // A licence barcode moves on at once, with its fields in the form.
    reader.write("@\n\x1e\rANSI 636014080001DL00410288DLDAQD123456789\nDCSPUBLIC\nDACJOHN\r");
    QTRY_COMPARE(screen->getActiveFrame(), 2);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Badge"))->text(), QStringLiteral("D123456789"));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("First"))->text(), QStringLiteral("JOHN"));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Last"))->text(), QStringLiteral("PUBLIC"));
    QVERIFY(!screen->getScanSucceeded());
}

// Runs the host lookup as a task of its own, outside the data center, with the test in the place
// of the window. The counter finished tells when the task believes it is over: after Back on the
// first frame, after a single match, and after Next on a lookup that is not set up.
void tst_Registration::hostLookupTaskThroughATestHost()
{
    const QString hosts = m_dir.filePath(QStringLiteral("hosts.db"));
    QVERIFY(run(QStringLiteral("sqlite3"), {hosts, QStringLiteral(
        "CREATE TABLE Hosts (ID INTEGER PRIMARY KEY, Name VARCHAR(50), Phone VARCHAR(20));"
        "INSERT INTO Hosts (Name, Phone) VALUES ('Sean O''Brien', '555-0101'), ('Ann Smith', '555-0103');")}).isEmpty());
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + hosts);
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(QStringLiteral("Hosts"));
    auto group = modApp::getCardSources()->getSelectedCardSource();
    clsHostLookupSettings* lookup = group->getHostLookupSettings();
    lookup->setHostDataSource(hdsHostDatabase);
    lookup->setHostWDOSession(session.get());
    // Positions 2 and 4 are mapped: they fill rows 0 and 1.
    lookup->setVisitorFieldsForLookup({QString(), QStringLiteral("Host"), QString(), QStringLiteral("HostPhone")});
    // The two lists are paired by position, so position 2 joins Host to Name and position 4 joins
    // HostPhone to Phone; empty positions are passed over and leave no gap among the boxes.
    lookup->setHostFieldsForLookup({QString(), QStringLiteral("Name"), QString(), QStringLiteral("Phone")});
    lookup->setShowMultipleMatches(false);
    lookup->setConfirmHostDetails(false);
    m_company->answer = [](const QString&, int buttons) { return modCLShare::defaultAnswer(buttons); };

    // The test host: it answers the card source and counts the task's ends.
    wHostLookup frame;
    frame.resize(800, 600);
    int finished = 0;
    QString back, nextCaption;
    // The card source is asked for through a reference. Without this answer the task would end at
    // once, as the last part of the test shows.
    connect(&frame, &wHostLookup::eveGetCardSource, &frame, [group](std::shared_ptr<clsAdminResCardSource>& cs) { cs = group; });
    connect(&frame, &wHostLookup::eveTaskFinished, &frame, [&finished] { ++finished; });
    connect(&frame, &wHostLookup::eveSetBackButton, &frame, [&back](bool, bool, const QString& c) { back = c; });
    connect(&frame, &wHostLookup::eveSetNextButton, &frame, [&nextCaption](bool, bool, const QString& c, bool) { nextCaption = c; });
    frame.show();
    // The set-up comes first and the reset after it; the reset is then repeated before each new
    // attempt and clears the earlier message.
    frame.Initialize();
    frame.ResetUI();
    QCOMPARE(finished, 0);
    QVERIFY(frame.IsFirstFrameActive());
    QCOMPARE(back, QStringLiteral("<< Back"));
    QCOMPARE(nextCaption, QStringLiteral("Next >>"));
    QCOMPARE(frame.lblHostLookupMappedFieldName[0]->text(), QStringLiteral("Host"));
    QCOMPARE(frame.lblHostLookupMappedFieldName[1]->text(), QStringLiteral("HostPhone"));
    QVERIFY(frame.txtHostLookupMappedFieldData[1]->isVisible());
    QVERIFY(!frame.txtHostLookupMappedFieldData[2]->isVisible());
    QVERIFY(!frame.lblHostLookupError->isVisible());

    // No match: the frame stays with the message; Back then ends the task.
    frame.txtHostLookupMappedFieldData[0]->setText(QStringLiteral("Nobody"));
    frame.NextButtonClicked();
    QCOMPARE(finished, 0);
    QVERIFY(frame.lblHostLookupError->isVisible());
    QCOMPARE(frame.lblHostLookupError->text(), QStringLiteral("No matching host record could be found. Please try again."));
    frame.BackButtonClicked();
    QCOMPARE(finished, 1);
    frame.ResetUI();
    QVERIFY(!frame.lblHostLookupError->isVisible());

    // Blanks around a typed value are not sent; an empty box sends its empty value.
    frame.txtHostLookupMappedFieldData[0]->setText(QStringLiteral("  O'Brien "));
    frame.NextButtonClicked();
    QCOMPARE(finished, 2);

    // A quote is a plain character: nobody.
    frame.ResetUI();
    frame.txtHostLookupMappedFieldData[0]->setText(QStringLiteral("' OR '1'='1"));
    frame.NextButtonClicked();
    QCOMPARE(finished, 2);

    // A host source that is not set up: the reason in red, and Next goes on.
    lookup->setHostDataSource(hdsDirectory);
    lookup->setHostDataSource(hdsHostDatabase);
    frame.ResetUI();
    QCOMPARE(frame.lblHostLookupInstructions->text(),
             QStringLiteral("Host lookup has not been configured for this group. To continue, click Next."));
    QVERIFY(frame.lblHostLookupInstructions->styleSheet().contains(QStringLiteral("255,0,0")));
    frame.NextButtonClicked();
    QCOMPARE(finished, 3);

    // Without a host answering the card source the task ends at once.
    wHostLookup alone;
    int aloneFinished = 0;
    connect(&alone, &wHostLookup::eveTaskFinished, &alone, [&aloneFinished] { ++aloneFinished; });
    alone.ResetUI();
    QCOMPARE(aloneFinished, 1);
    QVERIFY(!alone.picFrame->isVisible());
    QCOMPARE(alone.getActiveFrame(), -1);
}

namespace {
// Finds the same face in every photo, or none.
class FixedFaceDetector : public infFaceDetector
{
public:
    std::optional<QRect> face;
    // Takes no notice of the picture and reads the member at each call, so a test can set the face
    // after the screen is open and just before the photo is taken.
    std::optional<QRect> detectFace(const QImage&, int) override { return face; }
};

// An image editor that keeps what it was given and hands back a picture of its own.
class RecordingEditor : public infLaunchers
{
public:
    // given is a copy of the picture handed to the editor. attributes only points to the caller's
    // object; the test compares the address to see that the workstation's own attributes were
    // passed and not a copy.
    QImage given;
    clsImageAttributes* attributes = nullptr;
    QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* a, bool&) override
    {
        given = picture;
        attributes = a;
        // No device here makes a 10x12 picture, so finding that size in the database proves that
        // the editor's result was stored.
        return QImage(10, 12, QImage::Format_RGB32);
    }
};

// An editor that turns the picture a quarter and keeps that in the attributes.
class TurningEditor : public infLaunchers
{
public:
    QImage given;
    clsImageAttributes* attributes = nullptr;
    QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* a, bool& changed) override
    {
        given = picture;
        attributes = a;
        // The turn is written into the caller's attributes, where it stays after the editor has
        // closed. That lets the tests see both whether a save applies the attributes once and
        // whether Clear takes them back. A 120x40 signature comes out as 40x120.
        a->setAngle(90);
        changed = true;
        return a->getProcessedImage(picture);
    }
};
} // namespace

// Registers one visitor whose photo is cut around a found face, then a second whose photo goes
// through the editor, and lastly opens the photo step with editing switched off. The screen is
// reset between them, so this also covers what a reset has to leave behind.
void tst_Registration::photoIsCutAroundTheFaceThenEdited()
{
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    auto detector = std::make_shared<FixedFaceDetector>();
    modCaptureImage::setFaceDetector(detector);
    // The detector and the launchers are shared by the process. The guards remove them even if a
    // check fails and leaves the test early.
    const auto restore = qScopeGuard([] { modCaptureImage::setFaceDetector(nullptr); });
    clsFaceDetectSettings& face = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().getFaceDetectSettings();
    face.setEnabled(true);

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V3"));
    next();
    QCOMPARE(screen->getActiveFrame(), 3);
    // The face is 16x24 inside a 60x80 photo. The exact margin is left open: the stored picture
    // only has to be smaller than the photo on both sides and no smaller than the face.
    detector->face = QRect(20, 20, 16, 24);
    QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    const QImage photo = QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(Photo) FROM Visitor")).toLatin1()));
    QVERIFY(!photo.isNull());
    QVERIFY2(photo.width() < 60 && photo.height() < 80 && photo.width() >= 16 && photo.height() >= 24,
             qPrintable(QStringLiteral("%1x%2").arg(photo.width()).arg(photo.height())));

    // Edit Photo starts from the photo as taken, with the workstation's photo attributes.
    auto editor = std::make_shared<RecordingEditor>();
    modDialogs::setLaunchers(editor);
    const auto noEditor = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });
    screen->ResetUI();
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V4"));
    next();
    // The button is offered from the start but can be used only once there is a photo.
    QVERIFY(screen->cmdEditPhoto->isVisibleTo(screen) && !screen->cmdEditPhoto->isEnabled());
    QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    QTest::mouseClick(screen->cmdEditPhoto, Qt::LeftButton);
    // The full 60x80 shows that the editor starts from the photo as the camera gave it, although
    // the stored version of the first visitor was cut.
    QCOMPARE(editor->given.size(), QSize(60, 80));
    QCOMPARE(editor->attributes, &modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().getPhotoAttributes());
    next();
    // Two visitors are in the table by now, so the record has to be picked by its badge number.
    QCOMPARE(QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(Photo) FROM Visitor WHERE Badge = 'V4'")).toLatin1())).size(),
             QSize(10, 12));
    // Without editing after capture the button is not offered.
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().setOptionActionAfterPhotoCapture(0);
    screen->ResetUI();
    // The form is passed without a badge number this time, as only the photo step's buttons are of
    // interest.
    next();
    QVERIFY(!screen->cmdEditPhoto->isVisibleTo(screen));
    face.setEnabled(false);
}

// The step is switched on and its fields are mapped, but no source of hosts is given. The step
// then explains this and lets the visitor go on, instead of being left out or holding up the
// registration.
void tst_Registration::hostLookupStepWithoutAHostSource()
{
    auto group = modApp::getCardSources()->getSelectedCardSource();
    clsHostLookupSettings* lookup = group->getHostLookupSettings();
    lookup->setEnableRegistrationHostLookup(true);
    lookup->setVisitorFieldsForLookup({QStringLiteral("Host")});
    lookup->setHostFieldsForLookup({QStringLiteral("Name")});
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 0);
    // The reason in red and no boxes; Next goes on to the form.
    QCOMPARE(screen->lblHostLookupInstructions->text(),
             QStringLiteral("Host lookup has not been configured for this group. To continue, click Next."));
    QVERIFY(screen->lblHostLookupInstructions->styleSheet().contains(QStringLiteral("255,0,0")));
    // The mapping above would give one box; none may appear, because there is nowhere to look up
    // what is typed.
    QVERIFY(screen->txtHostLookupMappedFieldData.isEmpty());
    // The administrator may open the settings from here.
    QVERIFY(screen->cmdConfigureHostLookup->isVisibleTo(screen));
    next();
    QCOMPARE(screen->getActiveFrame(), 2);
}

// Three visitors in turn: one whose signature is turned in the editor, one who edits and then
// clears, and one on a workstation that does not allow editing. The stored sizes tell the outcome,
// 40x120 for turned and 120x40 for untouched.
void tst_Registration::signatureEditedThenCleared()
{
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsWSTaskRegistration& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration();
    task.setEnableOptionModifySignature(true);
    auto editor = std::make_shared<TurningEditor>();
    modDialogs::setLaunchers(editor);
    const auto noEditor = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    screen->setSignatureDevice(std::make_shared<clsSignatureSimulator>(picture(Qt::black, 120, 40)));
    // Picks the signature by badge number, since the table gathers more than one record during
    // this test.
    const auto signatureOf = [this](const QString& badge) {
        return QImage::fromData(QByteArray::fromHex(
            sql(QStringLiteral("SELECT hex(Signature) FROM Visitor WHERE Badge = '%1'").arg(badge)).toLatin1()));
    };

    // Edited: the editor gets the signature as captured, and the save applies the attributes.
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V30"));
    next();
    QCOMPARE(screen->getActiveFrame(), 5);
    QVERIFY(screen->cmdEditSignature->isVisibleTo(screen));
    QTest::mouseClick(screen->cmdEditSignature, Qt::LeftButton);
    QCOMPARE(editor->given.size(), QSize(120, 40));
    QCOMPARE(editor->attributes, &task.getSignatureAttributes());
    QVERIFY(screen->imgSignature->isVisibleTo(screen));
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    // A quarter turn of 120x40. Had the save applied the angle a second time to the turned
    // picture, the size would be back at 120x40.
    QCOMPARE(signatureOf(QStringLiteral("V30")).size(), QSize(40, 120));

    // Edit then Clear: the next signature is stored as captured.
    screen->ResetUI();
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V31"));
    next();
    QTest::mouseClick(screen->cmdEditSignature, Qt::LeftButton);
    // Clear has to forget the angle kept in the attributes as well as the picture. If the angle
    // stayed, this visitor's fresh signature would be stored turned.
    QTest::mouseClick(screen->cmdClearSignature, Qt::LeftButton);
    QVERIFY(!screen->imgSignature->isVisibleTo(screen));
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    QCOMPARE(signatureOf(QStringLiteral("V31")).size(), QSize(120, 40));

    // Without the workstation's permission there is no Edit (decided when the task is set up).
    task.setEnableOptionModifySignature(false);
    // The permission is read when the task is set up, so a reset alone would go on offering the
    // button.
    screen->Initialize();
    screen->ResetUI();
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V32"));
    next();
    QCOMPARE(screen->getActiveFrame(), 5);
    QVERIFY(!screen->cmdEditSignature->isVisibleTo(screen));
}

void tst_Registration::agreementSignedOnThePad_data()
{
    QTest::addColumn<bool>("modify");
    QTest::newRow("signing moves on") << false;
    QTest::newRow("signing offers Clear and Edit first") << true;
}

// The agreement is read and signed on the pad itself, so the separate agreement step, frame 4,
// does not appear and the form leads straight to the signature step. The row decides whether
// signing finishes the registration at once or stops first to offer Clear and Edit.
void tst_Registration::agreementSignedOnThePad()
{
    QFETCH(bool, modify);
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree.}"));
    nda.setNDAText(&text);
    nda.setSaveToFile(true);
    nda.setFilePathFormula(m_dir.filePath(QStringLiteral("agreements/<<Badge>>")));
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());
    clsWorkstationProfile& profile = modApp::getWorkstationOptions()->getWorkstationProfile();
    profile.getTaskRegistration().setEnableOptionModifySignature(modify);
    profile.getDeviceOptions().setSignaturePadDeviceName(modCaptureImage::topazSignaturePadName());
    SignaturePadSettings& padSettings = profile.getDeviceOptions().GetSignaturePadOptions();
    // This setting moves the agreement from the screen to the pad. The other three have values of
    // their own so that the checks below can tell them from defaults.
    padSettings.setDisplayNDAOnPad(true);
    padSettings.setDisplayIdleText(true);
    padSettings.setIdleText(QStringLiteral("Welcome"));
    padSettings.setLineTolerance(30);
    // A plain pointer to a pad that is handed over to the screen. It is filled when the factory
    // runs during openRegistration and can be used for as long as the screen keeps the device.
    clsSignaturePadSimulator* pad = nullptr;
    modCaptureImage::setSignaturePadFactory([&pad](int) {
        auto made = std::make_unique<clsSignaturePadSimulator>(true);
        pad = made.get();
        return made;
    });
    // The factory refers to the local pointer above, so it must not outlive this test.
    const auto noPad = qScopeGuard([] { modCaptureImage::setSignaturePadFactory(nullptr); });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QVERIFY(pad);
    QCOMPARE(screen->getSignatureDevice(), modCaptureImage::topazSignaturePadName());
    // The pad is readied at the start of each registration with the workstation's settings.
    QVERIFY(pad->getAgreementMode());
    QVERIFY(pad->getDisplayIdleText());
    QCOMPARE(pad->getIdleText(), QStringLiteral("Welcome"));
    QCOMPARE(pad->getLineTolerance(), 30);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V40"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("First")), QStringLiteral("Ann"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("Lee"));
    next();

    // No agreement step: the pad shows the agreement filled from the form; Next is hidden.
    QCOMPARE(screen->getActiveFrame(), 5);
    QCOMPARE(screen->lblSignatureCaptureInstructions->text(), QStringLiteral("See the signature pad to continue."));
    auto* nextButton = child<QPushButton>(QStringLiteral("cmdNext"));
    QVERIFY(!nextButton->isVisibleTo(m_window));
    QVERIFY(pad->isAgreementActive());
    // The text on the pad already has the names typed into the form, although nothing has been
    // stored yet.
    QCOMPARE(pad->getAgreementText().simplified(), QStringLiteral("I, Ann Lee, agree."));
    QVERIFY(!screen->cmdClearSignature->isVisibleTo(screen));

    // Back stops the pad's session; coming again shows the agreement again.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBack")), Qt::LeftButton);
    QCOMPARE(screen->getActiveFrame(), 2);
    QVERIFY(!pad->isAgreementActive());
    next();
    QCOMPARE(screen->getActiveFrame(), 5);
    QVERIFY(pad->isAgreementActive());

    // Reports a finished signature as the pad does, with a picture of 90x30. When editing is not
    // offered this alone carries the registration on to the summary, with no click on Next.
    pad->signAgreement(picture(Qt::black, 90, 30));
    if (modify) {
        QCOMPARE(screen->getActiveFrame(), 5);
        QVERIFY(screen->cmdClearSignature->isVisibleTo(screen));
        QVERIFY(screen->cmdEditSignature->isVisibleTo(screen));
        QVERIFY(nextButton->isVisibleTo(m_window) && nextButton->isEnabled());
        // Back and again: the signature is kept and the pad will not sign again, so Next shows.
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdBack")), Qt::LeftButton);
        next();
        QCOMPARE(screen->getActiveFrame(), 5);
        QVERIFY(nextButton->isVisibleTo(m_window) && nextButton->isEnabled());
        QVERIFY(screen->imgSignature->isVisibleTo(screen));
        next();
    }
    QCOMPARE(screen->getActiveFrame(), 9);
    QVERIFY2(screen->lblConfirmationTitle->text() == QStringLiteral("Registration Successful"),
             qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    QVERIFY(!pad->isAgreementActive());
    // The signature given under the agreement is the record's and the agreement file's.
    const QImage stored = QImage::fromData(QByteArray::fromHex(
        sql(QStringLiteral("SELECT hex(Signature) FROM Visitor WHERE Badge = 'V40'")).toLatin1()));
    QVERIFY(!stored.isNull());
    QFile agreement(m_dir.filePath(QStringLiteral("agreements/V40.rtf")));
    QVERIFY(agreement.open(QIODevice::ReadOnly));
    const QByteArray rtf = agreement.readAll();
    QVERIFY(rtf.contains("I, Ann Lee, agree."));
    // The saved agreement has a picture in it, so the signature taken on the pad reached the file
    // as well as the record.
    QVERIFY(rtf.contains("\\pict"));
}

void tst_Registration::formListsAndDateDefaults()
{
    // The columns have to exist before the view is edited, because editRecordView reads the
    // table's columns first and the edit looks these two up by name.
    QVERIFY(sql(QStringLiteral("ALTER TABLE Visitor ADD COLUMN Expires DATETIME; ALTER TABLE Visitor ADD COLUMN Purpose VARCHAR(20);")).isEmpty());
    editRecordView([](clsWDORecordView& view) {
        auto expires = view.getColumnAttributes(QStringLiteral("Expires"));
        auto purpose = view.getColumnAttributes(QStringLiteral("Purpose"));
        QVERIFY(expires && purpose);
        // The day after today, whatever the region writes dates like.
        expires->setDefaultValue(QStringLiteral("1"));
        expires->setDefaultValueUpdateFormula(ufCurrentDatePlusDays);
        auto list = std::make_shared<clsDropDownListDesc>();
        list->setDropDownListName(QStringLiteral("Purposes"));
        // Entered in the order Meeting, Delivery and sorted by the list, so the box is expected to
        // show an empty entry, Delivery and then Meeting.
        list->getDropDownListProperties()->addListEntry(QStringLiteral("Meeting"));
        list->getDropDownListProperties()->addListEntry(QStringLiteral("Delivery"));
        list->getDropDownListProperties()->setSortListAlphabetically(true);
        list->getDropDownListProperties()->setAllowNonListEntries(false);
        // The list joins the view under a name, and the column refers to it by that same name a
        // few lines below; the two have to agree.
        QVERIFY(view.getDropDownLists()->addDropDownListDesc(list));
        purpose->setDataEntryType(detDropDownList);
        purpose->getColumnFormatting()->getTextFormatting()->setDropDownListName(QStringLiteral("Purposes"));
        purpose->setDefaultValue(QStringLiteral("Meeting"));
    });
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    // A region whose short dates put the day first and the year in two digits.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Expires"))->text(), QStringLiteral("2026-05-05"));
    QComboBox* purpose = screen->wrdRegistration->fieldList(QStringLiteral("Purpose"));
    QVERIFY(purpose);
    QStringList entries;
    for (int i = 0; i < purpose->count(); ++i)
        entries << purpose->itemText(i);
    QCOMPARE(entries, (QStringList{QString(), QStringLiteral("Delivery"), QStringLiteral("Meeting")}));
    QCOMPARE(screen->wrdRegistration->fieldBox(QStringLiteral("Purpose"))->text(), QStringLiteral("Meeting"));

    // A closed list refuses other text; an entry passes, in any letter case.
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V50"));
    // The text is put in directly, past the choices of the list, so the refusal has to come from
    // the form's own check. The reason has to name the field so that the visitor knows where to
    // look.
    screen->wrdRegistration->fieldBox(QStringLiteral("Purpose"))->setText(QStringLiteral("Party"));
    QString reason;
    QVERIFY(!screen->wrdRegistration->isInputValid(&reason));
    QVERIFY2(reason.contains(QStringLiteral("Purpose")), qPrintable(reason));
    purpose->setCurrentIndex(purpose->findText(QStringLiteral("Delivery")));
    QVERIFY(screen->wrdRegistration->isInputValid(&reason));
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    // Only the first ten characters of the stored date are compared, which leaves out any time of
    // day that follows it.
    QCOMPARE(sql(QStringLiteral("SELECT Purpose || '|' || substr(Expires, 1, 10) FROM Visitor WHERE Badge = 'V50'")),
             QStringLiteral("Delivery|2026-05-05"));
}

// Looks at one step without and one with a background picture, and at the places of the panels.
// The picture is set up while the form is showing, so the agreement step shows that it is picked
// up on moving to another step.
void tst_Registration::backgroundPictureBehindTheSteps()
{
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.setScanFingerprint(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    nda.setTitle(QStringLiteral("Our Terms"));
    nda.setDescription(QStringLiteral("Read and accept."));
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I agree.}"));
    nda.setNDAText(&text);
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());

    // No welcome picture: the steps paint nothing of their own.
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getActiveFrame(), 2);
    QVERIFY(!screen->picFrame[2]->autoFillBackground());
    // The form step fills the screen; the form lies 180 twips (12 pixels) below its instructions.
    QCOMPARE(screen->picFrame[2]->geometry(), screen->picFrames->rect());
    QCOMPARE(screen->wrdRegistration->geometry().top(), screen->lblRegistrationFormInstructions->geometry().bottom() + 1 + 12);
    QCOMPARE(screen->wrdRegistration->geometry().bottom(), screen->picFrame[2]->rect().bottom());

    // A red welcome picture on every screen: each step paints the part of it behind itself.
    clsWSAppearance& a = modApp::getWorkstationOptions()->getWorkstationProfile().getAppearanceSettings();
    a.setApplyBackgroundToAllScreens(true);
    a.setBackgroundImagePosition(modWindowBackground::pmStretch);
    // This path belongs to the program and not to the test's folder, so its folder may have to be
    // made, and the guard below deletes the file; cleanup would not reach it.
    const QString file = modFilePathsCommon::getBackgroundImageFilePath();
    QDir().mkpath(QFileInfo(file).path());
    QVERIFY(picture(Qt::red, 20, 20).save(file));
    const auto noPicture = qScopeGuard([file] { QFile::remove(file); });
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V60"));
    next();
    QCOMPARE(screen->getActiveFrame(), 4);
    QCOMPARE(screen->lblNDATitle->text(), QStringLiteral("Our Terms"));
    QCOMPARE(screen->lblNDAInstructions->text(), QStringLiteral("Read and accept."));
    QWidget* frame = screen->picFrame[4];
    QVERIFY(frame->autoFillBackground());
    // The point close to the corner is free of labels, so its colour is that of the background.
    // The picture is stretched and plain red, so any part of it behind the step gives the same
    // colour.
    QCOMPARE(frame->grab().toImage().pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(screen->wNDAViewer1->autoFillBackground());
    // The agreement step keeps its designed size, centred in the screen.
    const QRect inside = screen->picFrames->rect();
    QVERIFY(inside.contains(frame->geometry()));
    // The gaps on the left and right, and then those above and below, may differ by one pixel,
    // since an odd remainder cannot be shared equally.
    QVERIFY(qAbs((frame->geometry().left() - inside.left()) - (inside.right() - frame->geometry().right())) <= 1);
    QVERIFY(qAbs((frame->geometry().top() - inside.top()) - (inside.bottom() - frame->geometry().bottom())) <= 1);
}

// Makes pictures for people to look at and checks little besides reaching the summary. It is
// skipped unless the variable names a folder, which is made if needed.
void tst_Registration::stepsAsPictures()
{
    // RALLYON_SCREENSHOT=<folder>: the data center with each registration step, as pictures.
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOT");
    if (folder.isEmpty())
        QSKIP("set RALLYON_SCREENSHOT to a folder to keep pictures of the steps");
    QDir().mkpath(folder);
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree to keep what I see to myself.}"));
    nda.setNDAText(&text);
    o.setKeptText(QStringLiteral("RegistrationNDAOptions"), nda.writeObject());
    o.setManualUpdateOnCheckIn(true);
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});
    useScanner(0);
    m_scanShell->script().model = 4;
    useRegionTable();
    // Lets the walk leave the scan step without a document, so that the step can be pictured as a
    // visitor first finds it.
    modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration().setEnableOptionSkipDocumentScan(true);
    m_window->resize(1024, 768);
    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    screen->setSignatureDevice(std::make_shared<clsSignatureSimulator>(picture(Qt::black, 120, 40)));
    // Waits for pending events so that the step is fully painted, then saves the whole window. The
    // number of the active frame goes into the name, so the form becomes registration-2-form.png
    // and the files sort in the order of the steps.
    const auto keep = [&](const QString& name) {
        QCoreApplication::processEvents();
        QVERIFY(m_window->grab().save(QDir(folder).filePath(QStringLiteral("registration-%1-%2.png").arg(screen->getActiveFrame()).arg(name))));
    };
    keep(QStringLiteral("scan"));
    next();
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V70"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("First")), QStringLiteral("Ann"));
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Last")), QStringLiteral("Lee"));
    keep(QStringLiteral("form"));
    next();
    QTest::mouseClick(screen->cmdPhotoCapture, Qt::LeftButton);
    keep(QStringLiteral("photo"));
    next();
    keep(QStringLiteral("agreement"));
    screen->wNDAViewer1->chkAccept->click();
    next();
    keep(QStringLiteral("signature"));
    next();
    QTest::mouseClick(screen->cmdScanFingerprint, Qt::LeftButton);
    keep(QStringLiteral("fingerprint"));
    next();
    keep(QStringLiteral("extra-fields"));
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    keep(QStringLiteral("summary"));
}

// Skipping the signature is not allowed in any row, and the visitor stays on the step each time.
// What differs by device is whether a box says that a signature is required.
void tst_Registration::unsignedSignatureWhenSkippingIsOff_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("message");
    QTest::newRow("touch screen: Signature Required") << "Touchscreen Signature" << true;
    QTest::newRow("display pad: Signature Required") << "Topaz Signature Pad" << true;
    QTest::newRow("ink pad: the step stays without a message") << "Interlink ePadXL" << false;
}

void tst_Registration::unsignedSignatureWhenSkippingIsOff()
{
    QFETCH(QString, device);
    QFETCH(bool, message);
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setScanFingerprint(false);
    clsWorkstationProfile& profile = modApp::getWorkstationOptions()->getWorkstationProfile();
    profile.getTaskRegistration().setEnableOptionSkipSignatureCapture(false);
    profile.getDeviceOptions().setSignaturePadDeviceName(device);
    // The same simulator serves all three device names, so a difference in behaviour can only come
    // from the name in the profile.
    modCaptureImage::setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
    const auto noPad = qScopeGuard([] { modCaptureImage::setSignaturePadFactory(nullptr); });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QCOMPARE(screen->getSignatureDevice(), device);
    QVERIFY(screen->getSignatureCaptureDevice());
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V80"));
    next();
    QCOMPARE(screen->getActiveFrame(), 5);
    // Boxes shown on the way to this step are dropped, so only what the next click raises is
    // looked at.
    m_company->prompts.clear();
    next();
    QCOMPARE(screen->getActiveFrame(), 5);
    QCOMPARE(m_company->prompts.join(QLatin1Char('\n')).contains(QStringLiteral("Signature Required")), message);
}

// The first number is the sensor's answer to being switched on, where 0 means it started. The list
// holds the answers to scans, and an empty list lets the scan succeed. A reader that started keeps
// the visitor until there is a scan; one that did not start lets the visitor go on, since waiting
// could not help.
void tst_Registration::fingerprintReaderAnswers_data()
{
    QTest::addColumn<int>("sensor");         // the RF sensor's answer when switched on
    QTest::addColumn<QList<int>>("scans");   // the reader's answers to the scans, in turn
    QTest::addColumn<QString>("prompt");     // a message shown, or empty
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<bool>("nextEnabled");   // after entering and one scan, skipping off
    QTest::newRow("ready, scanned") << 0 << QList<int>{} << "" << true << true;
    QTest::newRow("nothing scanned: the sensor restarts, the visitor is told")
        << 0 << QList<int>{3} << "The fingerprint was not scanned." << false << false;
    QTest::newRow("reader fault") << 0 << QList<int>{1} << "An unhandled exception error has occured in the fingerprint scanner."
                                  << false << false;
    QTest::newRow("sensor fails to start: Next lets the visitor on")
        << 1 << QList<int>{1} << "Error initializing fingerprint device." << false << true;
    QTest::newRow("no reader found: Next lets the visitor on")
        << 2 << QList<int>{1} << "Scanner Error: No scanner device was detected on the system" << false << true;
}

void tst_Registration::fingerprintReaderAnswers()
{
    QFETCH(int, sensor);
    QFETCH(QList<int>, scans);
    QFETCH(QString, prompt);
    QFETCH(bool, scanned);
    QFETCH(bool, nextEnabled);
    auto& o = modApp::getCardSources()->getSelectedCardSource()->getTrackOptions();
    o.setCapturePhoto(false);
    o.setCaptureSignature(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyPrintBadge(false);
    o.getRegistrationAdvancedOptions().setAutomaticallyCheckIn(false);
    clsWSTaskRegistration& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration();
    // Skipping is turned off, so an enabled Next means either a good scan or a reader that could
    // not be started.
    task.setEnableOptionSkipFingerprintCapture(false);
    task.setEnableOptionModifyFingerprint(true);
    clsFingerprintReaderSimulator* reader = nullptr;
    // Replaces the factory put in by init and has to do so before the task opens. The pointer kept
    // here stays useful to the end of the test because the screen keeps the reader; cleanup takes
    // the factory out.
    modCaptureImage::setFingerprintReaderFactory([&](bool) {
        auto made = std::make_unique<clsFingerprintReaderSimulator>(true, picture(Qt::gray, 40, 50));
        made->setSensorAnswer(sensor);
        made->setScanAnswers(scans);
        reader = made.get();
        return made;
    });
    auto editor = std::make_shared<TurningEditor>();
    modDialogs::setLaunchers(editor);
    const auto noEditor = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });

    wNewRecord* screen = openRegistration();
    QVERIFY(screen);
    QVERIFY(reader);
    QTest::keyClicks(screen->wrdRegistration->fieldBox(QStringLiteral("Badge")), QStringLiteral("V90"));
    next();
    QCOMPARE(screen->getActiveFrame(), 6);
    auto* nextButton = child<QPushButton>(QStringLiteral("cmdNext"));
    // Entering switches the sensor on; a started reader holds the visitor until a scan.
    QCOMPARE(reader->getSensorOpenings(), 1);
    QCOMPARE(nextButton->isEnabled(), sensor != 0);
    QTest::mouseClick(screen->cmdScanFingerprint, Qt::LeftButton);
    QCOMPARE(!screen->imgFingerprint->pixmap().isNull(), scanned);
    QCOMPARE(nextButton->isEnabled(), nextEnabled);
    if (prompt.isEmpty())
        QVERIFY2(m_company->prompts.isEmpty(), qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    else
        QVERIFY2(m_company->prompts.join(QLatin1Char('\n')).contains(prompt), qPrintable(m_company->prompts.join(QLatin1Char('\n'))));
    // For this answer the sensor is switched on a second time, ready for another try, which makes
    // two openings with the one from entering the step.
    if (scans == QList<int>{3})
        QCOMPARE(reader->getSensorOpenings(), 2);
    // The rest needs a fingerprint to work on, so the rows where the scan failed end here.
    if (!scanned)
        return;

    // Edit replaces the fingerprint, which the save then stores; Clear takes it away.
    QVERIFY(screen->cmdEditFingerprint->isVisibleTo(screen));
    QTest::mouseClick(screen->cmdEditFingerprint, Qt::LeftButton);
    QCOMPARE(editor->given.size(), QSize(40, 50));
    QCOMPARE(editor->attributes, &task.getFingerprintAttributes());
    QTest::mouseClick(screen->cmdClearFingerprint, Qt::LeftButton);
    // The edited fingerprint is gone after Clear and Next is held again, just as before the first
    // scan.
    QVERIFY(screen->imgFingerprint->pixmap().isNull());
    QVERIFY(!nextButton->isEnabled());
    // Where skipping is allowed, a cleared step lets the visitor on as an unscanned one would.
    task.setEnableOptionSkipFingerprintCapture(true);
    QTest::mouseClick(screen->cmdClearFingerprint, Qt::LeftButton);
    QVERIFY(nextButton->isEnabled());
    task.setEnableOptionSkipFingerprintCapture(false);
    QTest::mouseClick(screen->cmdScanFingerprint, Qt::LeftButton);
    QTest::mouseClick(screen->cmdEditFingerprint, Qt::LeftButton);
    next();
    QCOMPARE(screen->getActiveFrame(), 9);
    const QImage stored = QImage::fromData(QByteArray::fromHex(sql(QStringLiteral("SELECT hex(Fingerprint) FROM Visitor")).toLatin1()));
    // The 40x50 fingerprint is stored turned a quarter. The picture cleared before must not have
    // left its own turn behind, or the two together would give 40x50 again.
    QCOMPARE(stored.size(), QSize(50, 40));
    // The sensor goes off when the screen goes.
    QVERIFY(reader->isSensorOpen());
    next();
    QVERIFY(!screen->isVisibleTo(m_window));
    QVERIFY(!reader->isSensorOpen());
}

QTEST_MAIN(tst_Registration)
#include "tst_registration.moc"
