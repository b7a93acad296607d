// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "session.h"

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <clocale>
#include <csignal>

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Qt's messages while the application object starts, held back: a platform that
// cannot start (no display to open) warns, then ends the program with a fatal
// message, which would abort it.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category, file, function;
    int line;
    QString text;
};
QList<HeldMessage> heldMessages;

// What the held messages say about each platform plugin Qt tried, in the order it tried them:
// "xcb: could not connect to display". A plugin says why it cannot start, then Qt says that it
// could not load it; a plugin that is not installed only gets Qt's line.
QString platformsTried()
{
    static const QRegularExpression notFound(u"^Could not find the Qt platform plugin \"([^\"]+)\""_s);
    static const QRegularExpression notLoaded(u"^Could not load the Qt platform plugin \"([^\"]+)\""_s);
    QStringList tried;
    QStringList reasons;
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        if (!held.category.startsWith("qt.qpa"))
            continue;
        const QString text = held.text.section(u'\n', 0, 0).trimmed();
        if (const QRegularExpressionMatch match = notFound.match(text); match.hasMatch()) {
            tried << match.captured(1) + u": not installed"_s;
        } else if (const QRegularExpressionMatch match = notLoaded.match(text); match.hasMatch()) {
            tried << match.captured(1) + u": "_s + (reasons.isEmpty() ? u"cannot start"_s : reasons.join(u"; "_s));
            reasons.clear();
        } else if (!text.isEmpty()) {
            reasons << text;
        }
    }
    return (tried + reasons).join(u"; "_s);
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Two lines that say what was tried and what there is, and the exit of a failed
        // start rather than a crash.
        QString reason = platformsTried();
        if (reason.isEmpty())
            reason = text.section(u'\n', 0, 0).trimmed();
        std::fprintf(stderr, "kvarbelo: cannot open the display: %s\n", qUtf8Printable(reason));
        // Qt ends its fatal message with the list of the platform plugins it found.
        static const QRegularExpression available(uR"(Available platform plugins are: ([^\n]*?)\.?\s*$)"_s);
        if (const QRegularExpressionMatch match = available.match(text); match.hasMatch()) {
            QStringList plugins = match.captured(1).split(u", "_s, Qt::SkipEmptyParts);
            plugins.sort();
            std::fprintf(stderr, "kvarbelo: available platforms: %s\n", qUtf8Printable(plugins.join(u", "_s)));
        }
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // Qt looks in the runtime folder only for a flatpak's marker, and a flatpak always has
    // XDG_RUNTIME_DIR; without it (su, ssh, a chroot) Qt would warn on every start, though the
    // game keeps nothing there.
    if (type == QtWarningMsg && text.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"_s))
        return;
    // Where no locale is set at all (a fresh system, a chroot, cron), Qt reads the C locale's
    // characters as UTF-8, and from 6.5 says so on every start, as 6.4 did not. Qt itself stays
    // quiet on macOS, where that is the default; so is the game. A locale someone set is reported.
    if (type == QtWarningMsg && text.contains(u"Qt depends on a UTF-8 locale, and has switched to"_s)
        && qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_CTYPE")
        && qEnvironmentVariableIsEmpty("LANG"))
        return;
    heldMessages.append({type, context.category, context.file, context.function, context.line, text});
}

#ifdef Q_OS_UNIX

// Qt has no hook for Unix signals, and a handler may only call async-signal-safe functions, so it
// writes a byte into a pipe and the event loop, woken by it, quits.
int quitPipe[2] = {-1, -1};

void requestQuit(int)
{
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    errno = savedErrno;
}
#endif

// Qt says nothing when a window's first frame reaches the screen, but its first paint
// comes just before: the frame is handed to the platform as that paint returns, so
// work queued from it runs once the frame is out.
class IconAfterFirstPaint : public QObject
{
public:
    IconAfterFirstPaint(QWidget &window, const QString &iconName)
        : QObject(&window)
        , m_iconName(iconName)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(QIcon::fromTheme(m_iconName));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_iconName;
};

#ifdef Q_OS_UNIX
// Qt's strings meet the C library's as UTF-8 whatever the locale says (QString::toLocal8Bit),
// but an X11 window's WM_NAME is made from those bytes by Xlib, which reads them in the
// locale's character set: in the C locale (a fresh Debian's, a chroot's, LC_ALL=C) the title
// came out as mojibake. Where the character set is another than UTF-8, the character type
// alone becomes the locale's UTF-8 twin, else C.UTF-8, as Qt does itself from 6.5 on
// (under those this finds UTF-8 and changes nothing); messages, dates and numbers keep the locale's
// conventions. Qt sets the locale from the environment as the application object starts,
// so this runs just after, for every application object, the tests' too.
void useUtf8Characters()
{
    const char *characters = nl_langinfo(CODESET);
    if (qstricmp(characters, "UTF-8") == 0 || qstricmp(characters, "utf8") == 0)
        return;
    QByteArray twin = std::setlocale(LC_CTYPE, nullptr);
    twin.truncate(twin.indexOf('@') < 0 ? twin.size() : twin.indexOf('@'));
    twin.truncate(twin.indexOf('.') < 0 ? twin.size() : twin.indexOf('.'));
    for (const QByteArray &name : {twin + ".UTF-8", QByteArray("C.UTF-8"), QByteArray("C.utf8")}) {
        if (std::setlocale(LC_CTYPE, name.constData()))
            return;
    }
}
Q_COREAPP_STARTUP_FUNCTION(useUtf8Characters)
#endif

} // namespace

void setWindowIconAfterFirstFrame(QWidget &window, const QString &iconName)
{
    new IconAfterFirstPaint(window, iconName);
}

void drawFontsWithFreeType()
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void matchWithoutTheJitOnMinGW()
{
#ifdef Q_CC_MINGW
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

void holdStartupMessages()
{
    qInstallMessageHandler(holdStartupMessage);
}

void releaseStartupMessages()
{
    qInstallMessageHandler(nullptr);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(
            held.file.constData(), held.line, held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

void quitOnTerminationSignals(QApplication &application)
{
#ifdef Q_OS_UNIX
    if (::pipe(quitPipe) != 0)
        return;
    for (const int fd : quitPipe)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(quitPipe[1], F_SETFL, O_NONBLOCK); // a burst of signals never blocks the handler

    auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
        char byte;
        [[maybe_unused]] const ssize_t taken = ::read(quitPipe[0], &byte, 1);
        QApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = requestQuit;
    sigemptyset(&action.sa_mask);
    // One request is enough: a second signal of the same kind gets the default action,
    // so a game stuck on its way out can still be stopped.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored from the start (a background job of a script) stays ignored.
        struct sigaction inherited = {};
        if (::sigaction(number, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
#else
    Q_UNUSED(application);
#endif
}

void hideWindowsForTheEnd()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // To the display now: no event loop runs any more to send it there.
    QGuiApplication::sync();
}
