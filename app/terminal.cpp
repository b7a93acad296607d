// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "terminal.h"

#include "Unit1.h"
#include "continuation.h"
#include "endings.h"
#include "endingsbook.h"
#include "endingsrecord.h"
#include "endingtable.h"
#include "history.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Lines of at most width characters, broken at spaces; a word longer than that stands alone.
// 0: the paragraph as one line.
QStringList wrapped(const QString &paragraph, int width)
{
    if (width <= 0 || paragraph.size() <= width)
        return {paragraph};
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(u' ')) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : u" "_s) + word;
    }
    lines << line;
    return lines;
}

// The terminal's width; through a pipe $COLUMNS, or 0 (no wrapping) without it.
int widthOf(std::FILE *out)
{
#ifdef Q_OS_UNIX
    winsize size{};
    if (isatty(fileno(out)) && ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#elif defined(Q_OS_WIN)
    Q_UNUSED(out);
    CONSOLE_SCREEN_BUFFER_INFO console;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &console))
        return console.srWindow.Right - console.srWindow.Left + 1;
#endif
    bool number = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &number);
    return number && columns > 0 ? columns : 0;
}

// The player's input. On a terminal a key counts at once, so a digit chooses without Enter;
// echo is the game's own (it prints what it took), so that a transcript through a pipe reads
// the same as the screen.
class Input
{
public:
    explicit Input(std::FILE *in)
        : m_in(in)
    {
#ifdef Q_OS_UNIX
        m_terminal = isatty(fileno(in)) && tcgetattr(fileno(in), &m_saved) == 0;
        if (m_terminal) {
            termios keys = m_saved;
            keys.c_lflag &= ~tcflag_t(ICANON | ECHO);
            keys.c_cc[VMIN] = 1;
            keys.c_cc[VTIME] = 0;
            tcsetattr(fileno(in), TCSANOW, &keys);
        }
#endif
    }
    ~Input()
    {
#ifdef Q_OS_UNIX
        if (m_terminal)
            tcsetattr(fileno(m_in), TCSANOW, &m_saved);
#endif
    }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    // The next command: one key on a terminal, a line through a pipe, trimmed; nullopt at the end.
    std::optional<QString> next()
    {
        if (m_terminal) {
            const int key = std::fgetc(m_in);
            if (key == EOF || key == 4) // Ctrl+D
                return std::nullopt;
            return key == '\n' || key == '\r' ? QString() : QString(QChar(key));
        }
        QByteArray line;
        for (int c = std::fgetc(m_in); c != '\n'; c = std::fgetc(m_in)) {
            if (c == EOF) {
                if (line.isEmpty())
                    return std::nullopt;
                break;
            }
            line += char(c);
        }
        return QString::fromUtf8(line).trimmed();
    }

    bool isTerminal() const
    {
        return m_terminal;
    }

private:
    std::FILE *m_in;
    bool m_terminal = false;
#ifdef Q_OS_UNIX
    termios m_saved{};
#endif
};

#ifdef Q_OS_UNIX
void stopReading(int)
{
    // The read under way ends with an error, as at the end of the input: the game then
    // saves, gives the terminal back as it was, and ends.
}
#endif

// SIGTERM, SIGHUP (the terminal closed) and SIGINT (Ctrl+C) end the game as q does.
void quitOnTerminationSignals()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = stopReading;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the read is interrupted
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
#endif
}

class TerminalGame : public Story
{
    Q_DECLARE_TR_FUNCTIONS(Terminal)

public:
    TerminalGame(std::FILE *in, std::FILE *out)
        : m_input(in)
        , m_out(out)
        , m_width(widthOf(out))
        , m_record(EndingsRecord::standardFolder())
        , m_opening(state())
        , m_history([this](const GameState &scene) {
            setState(scene);
            printScene();
        })
    { }

    QString rememberedLanguage() const { return m_record.language(); }

    int run()
    {
        m_offered = Continuation::read(m_record.kept());
        if (m_offered && m_record.alwaysContinue())
            continueWhereLeftOff();
        else
            printScene();
        if (m_offered)
            //: A hint under the first scene of a terminal game when there is a game to continue.
            say(tr("c: продолжить с того же места."));
        while (const std::optional<QString> command = m_input.next()) {
            if (command->isEmpty())
                continue;
            say(u"> "_s + *command);
            if (!obey(*command))
                break;
        }
        finish();
        return 0;
    }

protected:
    void showMessage(const char *text) override
    {
        say(QString());
        paragraph(TForm1::translated(text));
        //: The message window's OK, on a terminal.
        say(tr("Нажмите Enter"));
        while (const std::optional<QString> key = m_input.next()) {
            if (key->isEmpty())
                break;
        }
    }

private:
    // Carries the command out; false to quit.
    bool obey(const QString &command)
    {
        bool number = false;
        const int n = command.toInt(&number);
        if (number) {
            const std::vector<Option> options = readingOrder(state());
            if (n < 1 || n > int(options.size()))
                say(tr("Нет варианта %1: выберите от 1 до %2.").arg(n).arg(options.size()));
            else
                choose(options[std::size_t(n - 1)]);
            return true;
        }
        const QString key = command.toLower();
        // The same keys in the Russian layout: г, к, с, у, й, and "," for "?".
        if (key == u"u"_s || key == u"г"_s) {
            if (m_history.canUndo()) {
                m_history.undo();
                keepAndSave();
            } else
                say(tr("Отменять нечего."));
        } else if (key == u"r"_s || key == u"к"_s) {
            if (m_history.canRedo()) {
                m_history.redo();
                keepAndSave();
            } else
                say(tr("Повторять нечего."));
        } else if (key == u"c"_s || key == u"с"_s) {
            if (m_offered)
                continueWhereLeftOff();
            else
                say(tr("Продолжать нечего."));
        } else if (key == u"e"_s || key == u"у"_s) {
            printEndings();
        } else if (key == u"?"_s || key == u","_s) {
            printHelp();
        } else if (key == u"q"_s || key == u"й"_s) {
            return false;
        } else {
            say(tr("Нет такой команды: %1. Помощь: ?").arg(command));
        }
        return true;
    }

    void choose(Option option)
    {
        const GameState before = state();
        const bool changed = Story::choose(option);
        const GameState &after = state();
        const QString name = QLatin1String(kOptionCatalogue[std::size_t(option)].name);
        bool keep = m_record.press(name);
        keep = m_record.take(idOf(before) + u' ' + name) || keep;
        if (after == m_opening)
            m_history.clear();
        else if (changed)
            m_history.record(before, after);
        m_moved = true;
        keep = keepPosition() || keep;
        if (const int ending = after.ending(); ending >= 0 && changed) {
            keep = true;
            if (m_record.reach(QLatin1String(kEndings[std::size_t(ending)].id), QDateTime::currentDateTimeUtc()))
                m_news = Endings::announcement(EndingsBook::found(m_record));
        }
        if (keep)
            m_record.save();
        if (changed)
            printScene();
    }

    // The passage, then the options. Wrapped, the paragraphs stand apart by an empty line; not
    // wrapped, each is one line.
    void printScene()
    {
        QStringList paragraphs;
        for (const char *line : state().passage)
            paragraphs << TForm1::translated(line);
        if (!m_news.isEmpty())
            paragraphs << std::exchange(m_news, QString());
        for (const QString &text : std::as_const(paragraphs)) {
            if (m_width > 0 || &text == &paragraphs.first())
                say(QString());
            paragraph(text);
        }
        say(QString());
        int n = 0;
        for (const Option option : readingOrder(state())) {
            const char *caption
                = option == ButtonGameOver ? state().endCaption : kOptionCatalogue[std::size_t(option)].caption;
            // A caption too long for the line goes on under itself, past its number.
            const QString number = u"%1. "_s.arg(++n);
            const QStringList lines
                = wrapped(TForm1::translated(caption), m_width > 0 ? m_width - int(number.size()) : 0);
            for (const QString &line : lines)
                say((&line == &lines.first() ? number : QString(number.size(), u' ')) + line);
        }
    }

    void printEndings()
    {
        say(QString());
        paragraph(EndingsBook::summary(m_record));
        for (int i = 0; i < int(kEndings.size()); ++i)
            paragraph(EndingsBook::line(i, m_record));
    }

    void printHelp()
    {
        say(QString());
        for (const char *line : {
                 QT_TRANSLATE_NOOP("Terminal", "Цифра: выбрать вариант с этим номером."),
                 //: The terminal's help: the letters are what the player types (in the Russian layout г and к also do).
                 QT_TRANSLATE_NOOP("Terminal", "u: отменить, r: повторить."),
                 //: The terminal's help: the letter is what the player types.
                 QT_TRANSLATE_NOOP("Terminal", "e: найденные концовки."),
                 QT_TRANSLATE_NOOP("Terminal", "c: продолжить с того места, где вы оставили прошлую игру."),
                 //: The terminal's help: the letters are what the player types.
                 QT_TRANSLATE_NOOP("Terminal", "?: эта справка; q или конец ввода: выход."),
             })
            paragraph(tr(line));
    }

    void paragraph(const QString &text)
    {
        for (const QString &line : wrapped(text, m_width))
            say(line);
    }

    void say(const QString &line)
    {
        std::fputs(line.toUtf8().constData(), m_out);
        std::fputc('\n', m_out);
        std::fflush(m_out);
    }

    // Where the game is, with its undo history, for the next start to continue from; not the
    // opening question over the last game's position until this one has moved.
    bool keepPosition()
    {
        const QJsonObject position = Continuation{state(), m_history.undoSteps()}.written();
        return (m_moved || !position.isEmpty()) && m_record.setKept(position);
    }

    void keepAndSave()
    {
        m_moved = true;
        if (keepPosition())
            m_record.save();
    }

    void continueWhereLeftOff()
    {
        const Continuation left = *std::exchange(m_offered, std::nullopt);
        m_history.clear();
        for (const auto &[before, after] : left.steps)
            m_history.record(before, after);
        setState(left.scene);
        keepAndSave();
        printScene();
    }

    void finish()
    {
        if (m_record.hasUnsavedChanges())
            m_record.save();
    }

    Input m_input;
    std::FILE *m_out;
    const int m_width;
    EndingsRecord m_record;
    const GameState m_opening;
    UndoHistory m_history;
    QString m_news; // a new ending's announcement, for under its passage
    bool m_moved = false; // a choice made, or a scene put back, since the start
    std::optional<Continuation> m_offered; // where the last game was left
};

} // namespace

int playOnTerminal(QCoreApplication &application, std::optional<Language> asked, std::FILE *in, std::FILE *out)
{
#ifdef Q_OS_WIN
    // A program for the Windows desktop has no console of its own: started from one, it takes
    // that one's, unless its input and output are pipes or files already. The console then
    // shows and takes UTF-8, the text's own, so that Cyrillic shows.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN && AttachConsole(ATTACH_PARENT_PROCESS)) {
        (void)std::freopen("CONOUT$", "w", out);
        (void)std::freopen("CONIN$", "r", in);
    }
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
#endif
    quitOnTerminationSignals();
    TerminalGame game(in, out);
    const std::optional<Language> remembered = languageNamed(game.rememberedLanguage());
    if (!asked && remembered && *remembered != currentLanguage())
        setLanguage(application, *remembered);
    return game.run();
}
