/*
 * Runs the designer binary as a child process and works it through X events, then checks the
 * document that comes back. The startup sequence first signs a user in, with its dialogs answered
 * by the launcher subclass. Editing the document then reaches that subclass, which starts a timer
 * and goes on into the real, blocking launch. While the launch waits, each timer tick looks up the
 * child's window and sends at most one action, so the whole conversation happens inside a single
 * call. The steps and the time limit live in the test's local variables, shared with the timer by
 * reference.
 */
#include "DesignerFixture.h"
#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsAppStartup.h"
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "designer/modChildDesigner.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "text/modL10.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <memory>

// The designer program itself (the rallyon binary beside this test) started as a child designer
// under a real X display: it signs in with the one-time ticket, shows the design, and the keys a
// user would press there (select all, Delete, save, close) come back as the edited design.
namespace {

// X keysyms for these letters equal their character codes, and the lower-case one is looked up.
// Control is not pressed as a key of its own; it travels as a bit in the event's state.
constexpr xcb_keysym_t kKeyA = 0x61;
constexpr xcb_keysym_t kKeyS = 0x73;
constexpr xcb_keysym_t kKeyDelete = 0xFFFF;
constexpr quint16 kControlMask = XCB_MOD_MASK_CONTROL;

// What this test needs of the X server: the other program's windows, keys sent to one, and its closing.
class XDisplay
{
public:
    // With a null name xcb takes the display from the DISPLAY variable. It returns a connection
    // object even on failure, so the error has to be asked for, and the destructor must disconnect
    // either way.
    XDisplay() : m_connection(xcb_connect(nullptr, nullptr))
    {
        // Leaves the root and atoms at XCB_NONE, so callers check isOpen before using anything
        // else.
        if (xcb_connection_has_error(m_connection))
            return;
        // Takes the first screen; windows on another one would not be found.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pidAtom = atom("_NET_WM_PID");
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
    }
    ~XDisplay() { xcb_disconnect(m_connection); }
    bool isOpen() const { return !xcb_connection_has_error(m_connection); }

    struct Window {
        // XCB_NONE here means that no window was found.
        xcb_window_t id = XCB_NONE;
        qint64 pid = 0;
        QString title;
        int area = 0;
    };

    // The largest shown top-level window of another process.
    Window findOtherProgramsWindow(qint64 ownPid)
    {
        // Starts with area 0, so a window without a known size cannot win, and of two equal ones
        // the first in the tree stays. A 400×300 splash (120000) loses to an 800×600 frame
        // (480000).
        Window best;
        // Looks at direct children of the root, so the child's window must not have been
        // reparented into a window manager's frame.
        auto* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return best;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t window = children[i];
            // A window can vanish between the tree query and this request. The reply is then null,
            // the window counts as not viewable, and free accepts the null pointer.
            auto* attributes = xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!viewable)
                continue;
            // Gives 0 for a window without the property, which is skipped along with this test's
            // own windows.
            const qint64 pid = cardinal(window, m_pidAtom);
            if (pid <= 0 || pid == ownPid)
                continue;
            auto* geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            const int area = geometry ? geometry->width * geometry->height : 0;
            free(geometry);
            if (area > best.area)
                best = {window, pid, text(window, XCB_ATOM_WM_NAME), area};
        }
        // The children array points into this reply, so it is released after the loop.
        free(tree);
        return best;
    }

    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        // xcb buffers requests; without the flush this one could wait until some later call sends
        // it.
        xcb_flush(m_connection);
    }

    // A key press and release as the window would get them, with the given modifiers held.
    void pressKey(xcb_window_t window, xcb_keysym_t symbol, quint16 modifiers)
    {
        const xcb_keycode_t code = keycodeOf(symbol);
        // Press comes before release. xcb gives both events the same layout, so one structure
        // serves for the two.
        for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = code;
            event.time = XCB_CURRENT_TIME;
            event.root = m_root;
            event.event = window;
            event.child = XCB_NONE;
            event.event_x = event.event_y = 20;
            // The receiver reads the modifiers from here, so Ctrl+A arrives without a separate
            // Control key event.
            event.state = modifiers;
            event.same_screen = 1;
            // The mask picks the clients that selected this kind of event on the window, and false
            // keeps it from passing on to parent windows.
            xcb_send_event(m_connection, false, window,
                           type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(m_connection);
    }

    // The window manager's close request, as the close box sends it.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        // Format 32 makes the data count as 32-bit values: first the protocol being asked for,
        // then the time.
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty mask the server sends the event to the client that created the window. The
        // program can then run its own close handling, unlike with a kill.
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // The 0 has the server create the atom if it does not exist yet, so XCB_NONE comes back
        // just when the request fails.
        auto* reply = xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
        free(reply);
        return value;
    }

    qint64 cardinal(xcb_window_t window, xcb_atom_t property)
    {
        // Asks for one 32-bit unit of type CARDINAL. With a missing property or another type the
        // value is empty, the length test fails and the result is 0.
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 value = 0;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            value = *static_cast<const quint32*>(xcb_get_property_value(reply));
        free(reply);
        return value;
    }

    QString text(xcb_window_t window, xcb_atom_t property)
    {
        // The length counts 32-bit units, so up to 1024 bytes are read and a longer title is cut.
        // The text has no terminating zero, hence the explicit length below.
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        QString value;
        if (reply)
            value = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t symbol)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        // Both ends count: codes 8 to 255 make 248. X keycodes start at 8 or above, so the count
        // fits the 8 bits of the request.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr);
        // 0 is not a valid X keycode, so it can stand for "not found" and keep both loops running.
        xcb_keycode_t found = 0;
        if (mapping) {
            const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
            // The table holds one row of keysyms per keycode. With 7 to a row and a lowest code of
            // 8, index 210 is row 30, column 0, so keycode 38. Later columns match too, but the
            // modifier they need is not reported.
            for (int i = 0; i < count && !found; ++i)
                for (int j = 0; j < mapping->keysyms_per_keycode && !found; ++j)
                    if (symbols[i * mapping->keysyms_per_keycode + j] == symbol)
                        found = xcb_keycode_t(setup->min_keycode + i);
        }
        free(mapping);
        return found;
    }

    // Owned by this object and closed in the destructor.
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
    xcb_atom_t m_protocols = XCB_NONE;
    xcb_atom_t m_deleteWindow = XCB_NONE;
};

// The real windows: the first start's Administrator password and login answered, the launch
// window shown as it is while a user works in the child, driven from here.
struct Windows : clsWindowLaunchers {
    // Sets the Administrator's password, signs in with it, and is searched for in the child's
    // command line at the end.
    static inline const QString kPassword = QStringLiteral("child launch 1");
    bool showLanguageOptionDialog() override { return true; }
    std::optional<QString> askNewAdministratorPassword() override { return kPassword; }
    bool showLoginDialog(bool, bool) override { return modAdminDBIAcc::logIn(QStringLiteral("Administrator"), kPassword); }
    int showWelcomeDialog(bool, QString&) override { return wcCancel; }

    // Called just before the blocking launch, so it must return at once: it may start a timer but
    // not wait for the child. It may also be empty.
    std::function<void()> whileChildRuns;
    QStringList arguments;
    bool runLaunchProgram(const QString& program, const QStringList& a, const QString& title, const QString& message,
                          int& exitCode) override
    {
        // Kept so that the test can find the ticket file's path afterwards.
        arguments = a;
        if (whileChildRuns)
            whileChildRuns();
        return clsWindowLaunchers::runLaunchProgram(program, a, title, message, exitCode);
    }
};
} // namespace

class tst_ChildLaunch : public QObject
{
    Q_OBJECT
public:
    // There is no QTEST_MAIN here, so main calls this itself, ahead of the QApplication.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void designEditedInTheRealDesigner();

private:
    std::shared_ptr<Windows> m_windows;
};

void tst_ChildLaunch::initTestCase()
{
    // Qt builds application-specific paths from this name, so it is set before the startup
    // sequence can ask for one.
    QCoreApplication::setApplicationName(QStringLiteral("Rallyon"));
    m_windows = std::make_shared<Windows>();
    modDialogs::setLaunchers(m_windows);
    // "Launch Designer?" yes; the empty company's sample group too, so the child has nothing to ask.
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbYes); });
    // The process id keeps two runs at the same time from sharing a name.
    modMainCommon::setInstanceServerName(QStringLiteral("rallyon-childlaunch-%1").arg(QCoreApplication::applicationPid()));
    // Launchers and message answers are in place by now, so the dialogs of the sequence are
    // answered without a user.
    QVERIFY(modMainCommon::runStartupSequence());
    QVERIFY(modApp::getCurrentUser());
}

void tst_ChildLaunch::cleanupTestCase()
{
    // Goes first, while the launchers and the answerer can still reply to anything asked on the
    // way out.
    modMainCommon::exitApplication(QString(), false);
    modCLShare::setMessageAnswerer({});
    modDialogs::setLaunchers(nullptr);
}

void tst_ChildLaunch::designEditedInTheRealDesigner()
{
    const QString designer = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rallyon"));
    QVERIFY2(QFileInfo(designer).isExecutable(), qPrintable(designer));
    XDisplay display;
    QVERIFY2(display.isOpen(), "an X display is needed (run under xvfb-run)");

    const auto user = modApp::getCurrentUser();
    clsAppStartup startup;
    startup.setUsername(user->getUsername());
    startup.setIsChild(true);
    startup.setAppInterface(1);
    startup.setAutoSelectLanguage(true);
    startup.setAppLanguage(modL10::getLanguage());
    modChildDesigner::Request request;
    request.program = designer;
    // The line breaks are dropped so that the block travels as a single one-line argument.
    request.startupArguments = {QStringLiteral("/startup"), startup.writeObject().remove(QStringLiteral("\r\n"))};
    request.userName = user->getUsername();
    request.userKey = user->getTicketKey();

    // The child is driven a step at a time while the launch window waits for it.
    XDisplay::Window child;
    QStringList titles;
    // The number of the next action; it outlives the ticks, as do the window last seen and its
    // count of sightings.
    int step = 0;
    int steady = 0;
    QString processTable;
    QTimer driver;
    QElapsedTimer clock;
    // Starts the clock at the launch, not when the test begins. The ticks arrive because the
    // launch window runs an event loop while it waits.
    m_windows->whileChildRuns = [&] {
        clock.start();
        driver.start(400);
    };
    connect(&driver, &QTimer::timeout, this, [&] {
        // After two minutes the child is killed, which lets the blocked launch call return; the
        // time check after it then fails the test. Without a window seen so far there is no
        // process id to kill.
        if (clock.elapsed() > 120000) {
            driver.stop();
            if (child.pid > 0)
                ::kill(pid_t(child.pid), SIGKILL);
            return;
        }
        const auto found = display.findOtherProgramsWindow(QCoreApplication::applicationPid());
        if (found.id == XCB_NONE)
            return;
        // The designer's frame, once it has stood a moment (the splash comes and goes before it).
        steady = found.id == child.id ? steady + 1 : 0;
        // Stored after the comparison above, which needs the window of the previous tick.
        child = found;
        if (!titles.contains(found.title))
            titles << found.title;
        // The first sighting counts 0, so the first action waits for the sixth in a row, about 5 ×
        // 400 ms = 2 s. Later actions need just a window to be found.
        if (step == 0 && steady < 5)
            return;
        // RALLYON_SCREENSHOTS names a folder for a picture of the display before each step.
        if (const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS"); !folder.isEmpty())
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         QDir(folder).filePath(QStringLiteral("child-%1.png").arg(step))});
        // One action per tick leaves the child some 400 ms to handle it before the next.
        switch (step++) {
        case 0:
            // The child's command line as the process table shows it to every user.
            if (QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(found.pid)); cmdline.open(QIODevice::ReadOnly))
                processTable = QString::fromUtf8(cmdline.readAll()).replace(QChar(0), u' ');
            // Focus goes to the window a tick before the first key is sent to it.
            display.focus(found.id);
            break;
        case 1: display.pressKey(found.id, kKeyA, kControlMask); break;
        case 2: display.pressKey(found.id, kKeyDelete, 0); break;
        // Saving comes before closing, so the deletion is in the file when the child ends.
        case 3: display.pressKey(found.id, kKeyS, kControlMask); break;
        case 4: display.requestClose(found.id); break;
        // Ticks between the close request and the child's exit do nothing.
        default: break;
        }
    });

    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    clsDocument* document = window->getDocument().get();
    // Fixes the starting point: without two objects here, the 0 expected at the end would prove
    // nothing.
    QCOMPARE(DesignerFixture::frontLayers(*document)->getLayerItem(1)->getObjects()->getNumberOfObjects(), 2);
    bool sessionChanged = false;
    bool columnsChanged = false;
    // Blocks until the child is gone; the timer's actions all take place inside this call.
    const bool edited = modChildDesigner::editWKVDocument(document, request, sessionChanged, columnsChanged);
    driver.stop();
    qInfo() << "child windows seen:" << titles;
    // The clock has run on since the launch, so this is the same limit at which the timer gives
    // up.
    QVERIFY2(clock.elapsed() <= 120000, "the child designer did not finish in time");
    QVERIFY(edited);
    // The ticket was taken (its file is gone) and the child signed in with it: it showed the
    // design, not a login, and the user's work there came back.
    QVERIFY(step >= 5);
    // The file's path is the argument right after "/ticket".
    QVERIFY(!QFile::exists(m_windows->arguments.value(m_windows->arguments.indexOf(QStringLiteral("/ticket")) + 1)));
    QCOMPARE(DesignerFixture::frontLayers(*document)->getLayerItem(1)->getObjects()->getNumberOfObjects(), 0);
    // Select all and Delete emptied the first layer and must have left the second one's object
    // alone.
    QCOMPARE(DesignerFixture::frontLayers(*document)->getLayerItem(2)->getObjects()->getNumberOfObjects(), 1);
    // Shows that the command line was really read: on an empty text the two checks below would
    // pass without testing anything.
    QVERIFY(processTable.contains(QStringLiteral("/ticket")));
    QVERIFY(!processTable.contains(Windows::kPassword));
    QVERIFY(!processTable.contains(QString::fromLatin1(request.userKey)));
}

int main(int argc, char** argv)
{
    // Comes before the QApplication, in the order QTEST_MAIN would keep.
    tst_ChildLaunch::initMain();
    QApplication app(argc, argv);
    tst_ChildLaunch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_childlaunch.moc"
