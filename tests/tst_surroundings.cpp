#include "game.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#ifdef KVARBELO_X11
#include <xcb/xcb.h>

#include <cstdlib>
#endif

using namespace Qt::StringLiterals;

// The program where it cannot run as usual, and the end of it with the message window open.
class TestSurroundings : public QObject
{
    Q_OBJECT

private slots:
    void noDisplay_data();
    void noDisplay();
    void noFontAtAll();
    void closingWithTheMessageWindowOpen();
    void closedByTheWindowManagerWithTheMessageWindowOpen();
};

void TestSurroundings::noDisplay_data()
{
#ifndef Q_OS_LINUX
    QSKIP("a display to open is X11's; Windows always has its desktop");
#endif
    QTest::addColumn<QString>("platform"); // null: Qt's own choice
    QTest::addColumn<QString>("display"); // null: not set at all
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY; null: not set
    QTest::addColumn<QString>("reason"); // what the first line says after "cannot open the display: "

    QTest::newRow("DISPLAY not set") << u"xcb"_s << QString() << QString() << u"xcb: could not connect to display"_s;
    QTest::newRow("no X server at DISPLAY")
        << u"xcb"_s << u":65123"_s << QString() << u"xcb: could not connect to display :65123"_s;
    // Qt tries Wayland first, then X; the line names both.
    QTest::newRow("a stale WAYLAND_DISPLAY and no DISPLAY")
        << QString() << QString() << u"wayland-65123"_s << u"wayland: .+; xcb: could not connect to display"_s;
    QTest::newRow("no such platform") << u"bogus"_s << u":65123"_s << QString() << u"bogus: not installed"_s;
}

void TestSurroundings::noDisplay()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, reason);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto set = [&](const QString &name, const QString &value) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, value);
    };
    set(u"QT_QPA_PLATFORM"_s, platform);
    set(u"DISPLAY"_s, display);
    set(u"WAYLAND_DISPLAY"_s, wayland);
    QTemporaryDir runtime; // where a Wayland display would be looked for
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {});
    QVERIFY2(game.waitForFinished(60000), "the program did not end");

    const QStringList said = QString::fromLocal8Bit(game.readAllStandardError()).split(u'\n');
    QCOMPARE(game.exitStatus(), QProcess::NormalExit); // not an abort
    QCOMPARE(game.exitCode(), 1);
    // Two lines: what was tried and why it failed, and what there is.
    QCOMPARE(said.size(), 3);
    QVERIFY(said.last().isEmpty());
    const QRegularExpression first(u"^kvarbelo: cannot open the display: %1$"_s.arg(reason));
    QVERIFY2(first.match(said[0]).hasMatch(), qPrintable(said[0]));
    QVERIFY2(said[1].startsWith(u"kvarbelo: available platforms: "_s), qPrintable(said[1]));
    QVERIFY2(said[1].contains(u"offscreen"_s) && said[1].contains(u"xcb"_s), qPrintable(said[1]));
    QVERIFY(game.readAllStandardOutput().isEmpty());
}

// A machine with no font at all (fontconfig knows none): the window still comes up,
// and one line says why every letter is a box.
void TestSurroundings::noFontAtAll()
{
#ifndef Q_OS_LINUX
    QSKIP("the fonts a program sees are set through fontconfig, on Linux");
#endif
    QTemporaryDir fonts;
    QFile config(fonts.filePath(u"fonts.conf"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(u"<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "  <dir>%1/none</dir>\n  <cachedir>%1/cache</cachedir>\n</fontconfig>\n"_s.arg(fonts.path())
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"FONTCONFIG_FILE"_s, config.fileName());
    environment.insert(u"XDG_RUNTIME_DIR"_s, fonts.path()); // else Qt warns of its absence first
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setReadChannel(QProcess::StandardError);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {});
    QVERIFY(game.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return game.canReadLine() || game.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(game.state(), QProcess::Running);
    QCOMPARE(QString::fromUtf8(game.readLine()),
        u"kvarbelo: no fixed-pitch font with a 16 px line is installed, so the game shows no font at all, every letter "
        u"a box; the package fonts-terminus mends it\n"_s);
    game.terminate(); // ends as its window's close does
    QVERIFY(game.waitForFinished(60000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(game.readAll().isEmpty());
}

void TestSurroundings::closingWithTheMessageWindowOpen()
{
    // As the program runs it: the window shown, then the application's own loop.
    Game game;
    QVERIFY(game.play({"Button0Var4", "Button1Lev1Var5", "Button2Lev1Var5", "Button2Dalee", "Button41Lev1Var1",
        "Button41Lev2Yes", "Button41Lev3Var0"}));
    bool messageShown = false;
    bool closedTogether = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messageShown = true;
            closer.stop();
            game.form->windowHandle()->close(); // as the title bar's close button does
            closedTogether = !box->isVisible() && !game.form->isVisible();
        }
    });
    closer.start();
    QTimer::singleShot(0, [&] { (void)game.click(u"Button41Lev4Var4"_s); });
    QTimer::singleShot(30000, [] { QApplication::exit(2); }); // stuck: fail rather than hang

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(messageShown);
    QVERIFY(closedTogether);
    QVERIFY(!QApplication::activeModalWidget());
}

// Run under an X server (see CMakeLists.txt): the close a window manager sends the
// game window, X11's WM_DELETE_WINDOW, while the message window is open, ends the
// program with status 0, as it does without the message window.
void TestSurroundings::closedByTheWindowManagerWithTheMessageWindowOpen()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("an X11 window manager's request; run under an X server");
#ifdef KVARBELO_X11
    Game game;
    QVERIFY(game.play({"Button0Var4", "Button1Lev1Var5", "Button2Lev1Var5", "Button2Dalee", "Button41Lev1Var1",
        "Button41Lev2Yes", "Button41Lev3Var0"}));
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    };
    bool messageShown = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            return;
        messageShown = true;
        closer.stop();
        // What a window manager sends, through the X server.
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(game.form->winId());
        request.type = atom("WM_PROTOCOLS");
        request.data.data32[0] = atom("WM_DELETE_WINDOW");
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(
            connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&request));
        xcb_flush(connection);
    });
    closer.start();
    QTimer::singleShot(0, [&] { (void)game.click(u"Button41Lev4Var4"_s); });
    QTimer::singleShot(20000, [] { QApplication::exit(2); }); // the close was dropped

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(messageShown);
    QVERIFY(!game.form->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
#endif
}

QTEST_MAIN(TestSurroundings)
#include "tst_surroundings.moc"
