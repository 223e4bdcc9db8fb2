#include "DesignerFixture.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "designer/modChildDesigner.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modCompressedString.h"
#include "document/modFileSave.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QtTest>

// Editing a design in a child designer. This program stands in for the designer when it is started
// with a ticket: it takes the ticket, checks it with the user's key (what the company database
// holds), renames the first layer of the document it was given and saves it where it found it.
namespace {
const QByteArray kKeyVariable = "RALLYON_TEST_CHILD_KEY";
const QString kEdited = QStringLiteral("Edited in the child");

int runChild(const QStringList& arguments)
{
    const int at = int(arguments.indexOf(QStringLiteral("/ticket")));
    const auto ticket = modChildDesigner::takeTicketFile(arguments.value(at + 1));
    if (!ticket || !modChildDesigner::checkTicket(*ticket, qgetenv(kKeyVariable), QDateTime::currentSecsSinceEpoch()))
        return 3;
    const QString path = arguments.last();
    clsDocument document;
    if (!modCompressedString::readObjectFromCompressedFile(document, path))
        return 4;
    document.getDesigns()->getCurrentDesign()->getCurrentLayers()->getLayerItem(1)->setLayerName(kEdited);
    return modFileSave::saveDocumentCopy(&document, path) ? 0 : 5;
}

// The real launch window, with the arguments kept for the test to read.
class RecordingLaunchers : public clsWindowLaunchers
{
public:
    QString program;
    QStringList arguments;
    int exitCode = -1;
    bool runLaunchProgram(const QString& p, const QStringList& a, const QString& title, const QString& message,
                          int& code) override
    {
        program = p;
        arguments = a;
        const bool ran = clsWindowLaunchers::runLaunchProgram(p, a, title, message, code);
        exitCode = code;
        return ran;
    }
};
} // namespace

class tst_ChildDesigner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ticketsAreSealedFreshAndTakenOnce();
    void designRoundTripsWithoutAPassword();
    void refusedOrFailedLaunchPutsBack();

private:
    modChildDesigner::Request request() const;
    std::shared_ptr<RecordingLaunchers> m_launchers;
    int m_answer = modCLShare::vbYes;
    int m_prompts = 0;
};

void tst_ChildDesigner::init()
{
    m_launchers = std::make_shared<RecordingLaunchers>();
    modDialogs::setLaunchers(m_launchers);
    m_prompts = 0;
    m_answer = modCLShare::vbYes;
    modCLShare::setMessageAnswerer([this](const QString&, int, const QString&) {
        ++m_prompts;
        return m_answer;
    });
    qputenv(kKeyVariable, "stored-hash-of-the-password");
}

void tst_ChildDesigner::cleanup()
{
    modCLShare::setMessageAnswerer({});
    modDialogs::setLaunchers(nullptr);
}

modChildDesigner::Request tst_ChildDesigner::request() const
{
    modChildDesigner::Request r;
    r.program = QCoreApplication::applicationFilePath();
    r.startupArguments = {QStringLiteral("/startup"), QStringLiteral("<AppStartup><IsChild>1</IsChild></AppStartup>")};
    r.userName = QStringLiteral("badges");
    r.userKey = qgetenv(kKeyVariable);
    return r;
}

void tst_ChildDesigner::ticketsAreSealedFreshAndTakenOnce()
{
    const QByteArray key = "key";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString ticket = modChildDesigner::makeTicket(QStringLiteral("badges"), key, now);
    QCOMPARE(modChildDesigner::checkTicket(ticket, key, now + 5).value_or(QString()), QStringLiteral("badges"));
    QVERIFY(ticket != modChildDesigner::makeTicket(QStringLiteral("badges"), key, now)); // a fresh nonce each time
    QVERIFY(!modChildDesigner::checkTicket(ticket, "other key", now));
    QVERIFY(!modChildDesigner::checkTicket(ticket, key, now + modChildDesigner::kTicketLifeSeconds + 1));
    QString forged = ticket;
    forged.replace(QStringLiteral("badges"), QStringLiteral("admin"));
    QVERIFY(!modChildDesigner::checkTicket(forged, key, now));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ticket"));
    QVERIFY(modChildDesigner::writeTicketFile(path, ticket));
    QCOMPARE(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QCOMPARE(modChildDesigner::takeTicketFile(path).value_or(QString()), ticket);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!modChildDesigner::takeTicketFile(path));
    // A ticket others could read is refused, and removed all the same.
    QVERIFY(modChildDesigner::writeTicketFile(path, ticket));
    QFile(path).setPermissions(QFile(path).permissions() | QFileDevice::ReadOther);
    QVERIFY(!modChildDesigner::takeTicketFile(path));
    QVERIFY(!QFile::exists(path));
}

void tst_ChildDesigner::designRoundTripsWithoutAPassword()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    clsDocument* document = window->getDocument().get();
    bool sessionChanged = false;
    bool columnsChanged = false;
    QVERIFY(modChildDesigner::editWKVDocument(document, request(), sessionChanged, columnsChanged));
    QCOMPARE(m_prompts, 1);
    QCOMPARE(m_launchers->exitCode, 0);
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), kEdited);
    // The command line: the start-up block, the ticket's file and the document as one argument each;
    // neither the key nor a ticket in it, and the ticket file gone once taken.
    const QStringList& arguments = m_launchers->arguments;
    QCOMPARE(arguments.size(), 5);
    QCOMPARE(arguments.at(2), QStringLiteral("/ticket"));
    QVERIFY(arguments.last().endsWith(QStringLiteral(".wkv")));
    for (const QString& argument : arguments) {
        QVERIFY(!argument.contains(QString::fromLatin1(qgetenv(kKeyVariable))));
        QVERIFY(!argument.contains(u'\n'));
    }
    QVERIFY(!QFile::exists(arguments.at(3)));
}

void tst_ChildDesigner::refusedOrFailedLaunchPutsBack()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    clsDocument* document = window->getDocument().get();
    const QString name = window->getDocLayers()->getLayerItem(1)->getLayerName();
    bool sessionChanged = false;
    bool columnsChanged = false;
    m_answer = modCLShare::vbNo;
    QVERIFY(!modChildDesigner::editWKVDocument(document, request(), sessionChanged, columnsChanged));
    QVERIFY(m_launchers->program.isEmpty());

    // A designer that cannot start: the run-time-session setting comes back and nothing is left behind.
    m_answer = modCLShare::vbYes;
    document->setObtainWDORuntime(true);
    modChildDesigner::Request missing = request();
    missing.program = QStringLiteral("/nonexistent/designer");
    QVERIFY(!modChildDesigner::editWKVDocument(document, missing, sessionChanged, columnsChanged));
    QVERIFY(document->getObtainWDORuntime());
    QVERIFY(!QFile::exists(m_launchers->arguments.value(3)));
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), name);

    // A ticket under another key: the child refuses it and the design stays as it was.
    missing = request();
    missing.userKey = "not the stored hash";
    QVERIFY(modChildDesigner::editWKVDocument(document, missing, sessionChanged, columnsChanged));
    QCOMPARE(m_launchers->exitCode, 3);
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), name);
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "/ticket") {
            QCoreApplication child(argc, argv);
            return runChild(child.arguments());
        }
    useTemporaryUserFolders();
    QApplication app(argc, argv);
    tst_ChildDesigner test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_childdesigner.moc"
