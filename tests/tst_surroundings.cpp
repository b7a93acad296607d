// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"
#include "endingsbook.h"
#include "endingsrecord.h"
#include "keys.h"
#include "map.h"
#include "mapwindow.h"
#include "roads.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#ifdef KVARBELO_X11
#include <xcb/xcb.h>

#include <cstdlib>
#endif

using namespace Qt::StringLiterals;

// The program where it cannot run as usual, and the end of it with another window open.
class TestSurroundings : public QObject
{
    Q_OBJECT

private slots:
    void noDisplay_data();
    void noDisplay();
    void commandLineWithoutADisplay_data();
    void commandLineWithoutADisplay();
    void noFontAtAll();
    void closingFromEveryWindow_data();
    void closingFromEveryWindow();
    void quittingFromEveryWindow_data();
    void quittingFromEveryWindow();
    void closedByTheWindowManager_data();
    void closedByTheWindowManager();
    void noRuntimeFolder_data();
    void noRuntimeFolder();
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
    // Qt may add a sentence of its own on the plugin (6.8, after any failure of xcb: "From 6.5.0,
    // xcb-cursor0 or libxcb-cursor0 is needed..."); it names no other plugin.
    const QRegularExpression first(u"^kvarbelo: cannot open the display: %1(; [^:;]+)?$"_s.arg(reason));
    QVERIFY2(first.match(said[0]).hasMatch(), qPrintable(said[0]));
    QVERIFY2(said[1].startsWith(u"kvarbelo: available platforms: "_s), qPrintable(said[1]));
    QVERIFY2(said[1].contains(u"offscreen"_s) && said[1].contains(u"xcb"_s), qPrintable(said[1]));
    QVERIFY(game.readAllStandardOutput().isEmpty());
}

void TestSurroundings::commandLineWithoutADisplay_data()
{
#ifndef Q_OS_LINUX
    QSKIP("a display to open is X11's; Windows always has its desktop");
#endif
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what standard output says, a pattern
    QTest::addColumn<QString>("err"); // and standard error

    const QString help = u"^Usage: \\S*kvarbelo \\[options\\]\n.*\n  --lang <language>  Play in <language> .*\n$"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << help << u"^$"_s;
    QTest::newRow("-h among Qt's options")
        << QStringList{u"-platform"_s, u"xcb"_s, u"-reverse"_s, u"-h"_s} << 0 << help << u"^$"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"^kvarbelo \\d+\\.\\d+\\.\\d+\n$"_s << u"^$"_s;
    QTest::newRow("a language there is not") << QStringList{u"--lang"_s, u"fr"_s} << 2 << u"^$"_s
                                             << u"^kvarbelo: unknown language 'fr' for --lang: ru or en\n$"_s;
}

// What a command-line program answers at once it answers without a display to open.
void TestSurroundings::commandLineWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LANGUAGE"_s, u"en"_s); // the answers are in the user's language
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), arguments);
    QVERIFY2(game.waitForFinished(60000), "the program did not end");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(QRegularExpression(out, QRegularExpression::DotMatchesEverythingOption).match(said).hasMatch(),
        qPrintable(said));
    QVERIFY2(QRegularExpression(err).match(complained).hasMatch(), qPrintable(complained));
    QCOMPARE(game.exitCode(), status);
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
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s); // Qt 6.8 warns of a chosen locale that is not UTF-8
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

void TestSurroundings::noRuntimeFolder_data()
{
#ifndef Q_OS_LINUX
    QSKIP("XDG_RUNTIME_DIR is the freedesktop.org desktops'");
#endif
    QTest::addColumn<QString>("locale"); // LC_ALL; null: no locale set at all
    QTest::newRow("a UTF-8 locale") << u"C.UTF-8"_s;
    QTest::newRow("no locale set") << QString();
}

// Started from su, ssh or a chroot, where XDG_RUNTIME_DIR is not set, and on a fresh system,
// where no locale is set either: the game says nothing.
void TestSurroundings::noRuntimeFolder()
{
    QFETCH(QString, locale);

    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_DATA_HOME"_s, data.path());
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    for (const QString &name : {u"LC_ALL"_s, u"LC_CTYPE"_s, u"LANG"_s})
        environment.remove(name);
    if (!locale.isNull())
        environment.insert(u"LC_ALL"_s, locale);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {});
    QVERIFY(game.waitForStarted());
    // Started once it catches SIGTERM (bit 14 of the mask), which it does after the messages of its start.
    QFile status(u"/proc/%1/status"_s.arg(game.processId()));
    const auto catchesTerm = [&] {
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> lines = status.readAll().split('\n');
        status.close();
        for (const QByteArray &line : lines) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << 14)) != 0;
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(catchesTerm, 60000), "the game did not start");
    game.terminate();
    QVERIFY(game.waitForFinished(60000));
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), QString());
}

namespace {

// The windows a player can have open over the game or beside it.
void addEveryWindow()
{
    QTest::addColumn<QString>("window");
    for (const char *window :
        {"the message window", "the book", "the book's question", "the help", "\"Начать заново?\"", "the map"})
        QTest::newRow(window) << QString::fromUtf8(window);
}

// Opens the window named, as the player does, on a road that leads there; the pressed
// options of the road are the record's news, saved on the way out if not before.
void openWindow(const CompanionGame &game, const QString &window)
{
    const Companion &companion = *game.companion;
    if (window == u"the message window")
        (void)game.click(u"Button41Lev4Var4"_s);
    else if (window == u"the book" || window == u"the book's question")
        companion.endings()->bookAction->trigger();
    else if (window == u"the help")
        companion.helpAction->trigger();
    else if (window == u"\"Начать заново?\"")
        companion.newGameAction->trigger();
    else if (window == u"the map")
        companion.map()->mapAction->trigger();
}

// The window named, once it is open; the book's question is asked from the book.
QWidget *openWindowNamed(const CompanionGame &game, const QString &window)
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (window == u"the map") {
        QWidget *map = game.companion->map()->window();
        return map && map->isVisible() ? map : nullptr;
    }
    if (window == u"the help")
        return qobject_cast<QDialog *>(modal) && modal->objectName() == u"Help" ? modal : nullptr;
    if (window == u"\"Начать заново?\"")
        return box && box->text() == u"Начать заново?" ? box : nullptr;
    if (window == u"the message window")
        return box && box->parentWidget() == game.form.get() && box->text() != u"Начать заново?" ? box : nullptr;
    if (auto *book = qobject_cast<EndingsBook *>(modal)) {
        if (window == u"the book")
            return book;
        for (QPushButton *button : book->findChildren<QPushButton *>()) {
            if (button->text() == u"Забыть найденные концовки…")
                QTimer::singleShot(0, button, &QPushButton::click);
        }
        return nullptr;
    }
    return box && qobject_cast<EndingsBook *>(box->parentWidget()) && window == u"the book's question" ? box : nullptr;
}

// As the program runs it: the game shown, then the application's own loop, in which the
// window named opens and then act() ends the game. True when the game ended with status 0,
// every window closed, and the record kept the options pressed.
bool endsFromWindow(const QString &window, const std::function<void(CompanionGame &, QWidget *)> &act)
{
    QDir(EndingsRecord::standardFolder()).removeRecursively();
    const QStringList road = window == u"the message window" ? kRiddle : kWithBread;
    bool opened = false;
    int status = -1;
    {
        CompanionGame game;
        if (!game.play(road))
            return false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *open = openWindowNamed(game, window);
            if (!open)
                return;
            // The offscreen platform activates a new window only when asked.
            if (!open->isActiveWindow()) {
                open->activateWindow();
                return;
            }
            opened = true;
            poll.stop();
            act(game, open);
        });
        poll.start();
        QTimer::singleShot(0, [&] { openWindow(game, window); });
        QTimer::singleShot(20000, [] { QApplication::exit(2); }); // stuck: fail rather than hang
        status = QApplication::exec();
        if (!opened || status != 0 || QApplication::activeModalWidget())
            return false;
        for (const QWidget *shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible())
                return false;
        }
    }
    const EndingsRecord record(EndingsRecord::standardFolder());
    return record.wasPressed(road.last());
}

} // namespace

void TestSurroundings::closingFromEveryWindow_data()
{
    addEveryWindow();
}

// The game window's close (its title bar's, as Qt's platforms deliver it) ends the game,
// saving, whatever window is open.
void TestSurroundings::closingFromEveryWindow()
{
    QFETCH(QString, window);
    const auto closeTheGame = [](CompanionGame &game, QWidget *) { game.form->windowHandle()->close(); };
    QVERIFY(endsFromWindow(window, closeTheGame));
}

void TestSurroundings::quittingFromEveryWindow_data()
{
    addEveryWindow();
}

// Ctrl+Q ends the game, saving, from every window, in the Russian layout too (Ctrl+Й,
// as Qt gives it when the desktop has no Latin layout). The keys go to the focus, as a keyboard's
// do, and no event loop runs between them. QtTest's keys to a window run one after each: on
// Windows that run uses up the wake-up which quitting leaves for the open dialogs' loops, so they
// wait on for a message, and the key's release goes to a window that closing has deleted.
void TestSurroundings::quittingFromEveryWindow()
{
    QFETCH(QString, window);
    const auto ctrlQ = [](CompanionGame &, QWidget *) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    };
    QVERIFY(endsFromWindow(window, ctrlQ));
    const auto ctrlShortI = [](CompanionGame &, QWidget *) {
        QKeyEvent press(QEvent::KeyPress, 0x419, Qt::ControlModifier, u"й"_s);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    QVERIFY(endsFromWindow(window, ctrlShortI));
}

void TestSurroundings::closedByTheWindowManager_data()
{
    addEveryWindow();
}

// Run under an X server (see CMakeLists.txt): the close a window manager sends the
// game window, X11's WM_DELETE_WINDOW, ends the program with status 0, saving, whatever
// window is open, as it does with none.
void TestSurroundings::closedByTheWindowManager()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("an X11 window manager's request; run under an X server");
#ifdef KVARBELO_X11
    QFETCH(QString, window);
    const auto windowManagersClose = [](CompanionGame &game, QWidget *) {
        xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto atom = [connection](const char *name) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t atom = reply->atom;
            std::free(reply);
            return atom;
        };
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
    };
    QVERIFY(endsFromWindow(window, windowManagersClose));
#endif
}

QTEST_MAIN(TestSurroundings)
#include "tst_surroundings.moc"
