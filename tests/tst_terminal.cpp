// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The terminal edition, the real program run with --text and no display: through a pipe
// over the whole story, its keys, and on a terminal of its own (a pseudo-terminal).

#include "Unit1.h"
#include "endingsrecord.h"
#include "language.h"
#include "storywalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

using namespace Qt::StringLiterals;

namespace {

struct Played
{
    int status = -1;
    QStringList lines;
    QString errors;
};

// Plays the lines given on the program's standard input, in a data folder of the test's.
Played play(const QString &home, const QStringList &input, const QString &language = u"ru"_s)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"COLUMNS"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {u"--text"_s, u"--lang"_s, language});
    game.write((input.join(u'\n') + u'\n').toUtf8());
    game.closeWriteChannel();
    Played played;
    if (!game.waitForFinished(60000))
        return played;
    played.status = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    played.lines = QString::fromUtf8(game.readAllStandardOutput()).split(u'\n');
    played.errors = QString::fromUtf8(game.readAllStandardError());
    return played;
}

// What the last scene printed shows: its paragraphs and its options' captions, numbered.
struct Shown
{
    QStringList passage;
    QStringList options;
};

Shown lastScene(const QStringList &lines)
{
    qsizetype at = lines.size() - 1;
    while (at > 0 && !lines[at].startsWith(u"1. "_s))
        --at;
    Shown shown;
    for (qsizetype i = at; i < lines.size() && !lines[i].isEmpty(); ++i)
        shown.options << lines[i];
    for (qsizetype i = at - 2; i >= 0 && !lines[i].isEmpty() && !lines[i].startsWith(u"> "_s); --i)
        shown.passage.prepend(lines[i]);
    return shown;
}

// The numbers a player types for a road of options: each one's place in its scene's reading order.
QStringList typed(const std::vector<Option> &road)
{
    QStringList keys;
    Story story;
    for (const Option option : road) {
        const std::vector<Option> order = readingOrder(story.state());
        keys << QString::number(std::find(order.cbegin(), order.cend(), option) - order.cbegin() + 1);
        story.choose(option);
    }
    return keys;
}

} // namespace

class TestTerminal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySceneThroughAPipe_data();
    void everySceneThroughAPipe();
    void keys_data();
    void keys();
    void theRecordIsKept();
#ifdef Q_OS_UNIX
    void continueAfterAHangUp();
#endif
#ifdef Q_OS_LINUX
    void onATerminal_data();
    void onATerminal();
#endif

private:
    QTemporaryDir m_home;
};

void TestTerminal::initTestCase()
{
#ifdef Q_OS_WIN
    // Each game here needs a data folder of its own, which XDG_DATA_HOME gives it; on Windows
    // every one would share the user's.
    QSKIP("the program's data folder is set only on Linux");
#endif
    QVERIFY(m_home.isValid());
}

void TestTerminal::everySceneThroughAPipe_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << u"ru"_s;
    QTest::newRow("English") << u"en"_s;
}

// Every scene the story has, reached by its road typed in: the passage and the options, as
// the walk over the story says them (which is docs/story.txt), and a new ending announced.
void TestTerminal::everySceneThroughAPipe()
{
    QFETCH(QString, language);
    setLanguage(*QCoreApplication::instance(), *languageNamed(language));
    const StoryWalk walk = walkStory();
    for (std::size_t id = 0; id < walk.scenes.size(); ++id) {
        const WalkScene &scene = walk.scenes[id];
        QTemporaryDir home;
        const Played played = play(home.path(), typed(scene.road), language);
        const QString where = u"scene %1"_s.arg(id);
        QVERIFY2(played.status == 0, qPrintable(where + u": "_s + played.errors));
        const Shown shown = lastScene(played.lines);
        QStringList passage;
        for (const char *line : scene.state.passage)
            passage << TForm1::translated(line);
        if (scene.state.ended())
            passage << (language == u"ru"_s ? u"Новая концовка: 1 из 45"_s : u"New ending: 1 of 45"_s);
        QCOMPARE(shown.passage, passage);
        QStringList options;
        int n = 0;
        for (const Option option : readingOrder(scene.state)) {
            const char *caption = option == Options::ButtonGameOver ? scene.state.endCaption
                                                                    : kOptionCatalogue[std::size_t(option)].caption;
            options << u"%1. %2"_s.arg(++n).arg(TForm1::translated(caption));
        }
        QCOMPARE(shown.options, options);
        // The message window, where there is one: its text, then Enter, and the scene as it was.
        for (std::size_t e = 0; e < scene.exits.size(); ++e) {
            if (!scene.exits[e].message)
                continue;
            const std::vector<Option> order = readingOrder(scene.state);
            const qsizetype number
                = std::find(order.cbegin(), order.cend(), scene.exits[e].option) - order.cbegin() + 1;
            const Played asked
                = play(home.path(), typed(scene.road) + QStringList{QString::number(number), QString()}, language);
            const qsizetype at = asked.lines.lastIndexOf(u"> %1"_s.arg(number));
            QVERIFY(at > 0);
            QCOMPARE(asked.lines.mid(at + 1, 3),
                QStringList({QString(), TForm1::translated(scene.exits[e].message),
                    language == u"ru"_s ? u"Нажмите Enter"_s : u"Press Enter"_s}));
            QCOMPARE(asked.lines.size(), at + 5); // nothing else printed: the scene stays as it is
        }
    }
}

void TestTerminal::keys_data()
{
    setLanguage(*QCoreApplication::instance(), Language::Russian);
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("said"); // lines that follow the last command, in order

    QTest::newRow("a number no option has")
        << QStringList{u"7"_s} << QStringList{u"Нет варианта 7: выберите от 1 до 4."_s};
    QTest::newRow("nothing to undo") << QStringList{u"u"_s} << QStringList{u"Отменять нечего."_s};
    QTest::newRow("nothing to redo") << QStringList{u"4"_s, u"r"_s} << QStringList{u"Повторять нечего."_s};
    QTest::newRow("undo gives the scene back")
        << QStringList{u"4"_s, u"u"_s} << QStringList{QString(), TForm1::translated(Story().state().passage[0])};
    QTest::newRow("redo, in the Russian layout")
        << QStringList{u"4"_s, u"г"_s, u"к"_s} << QStringList{QString(), u"Именно такой вопрос"_s};
    QTest::newRow("an unknown command") << QStringList{u"x"_s} << QStringList{u"Нет такой команды: x. Помощь: ?"_s};
    QTest::newRow("help") << QStringList{u"?"_s} << QStringList{QString(), u"Цифра: выбрать вариант с этим номером."_s};
    QTest::newRow("the endings found") << QStringList{
        u"1"_s, u"e"_s} << QStringList{QString(), u"Найдено концовок: 1 из 45"_s, u"1. Древний космонавт"_s};
    QTest::newRow("q quits at once") << QStringList{u"q"_s, u"4"_s} << QStringList{};
}

void TestTerminal::keys()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, said);
    QTemporaryDir home;
    Played played = play(home.path(), input);
    QCOMPARE(played.status, 0);
    QCOMPARE(played.errors, QString());
    if (played.lines.last().isEmpty())
        played.lines.removeLast();
    const qsizetype last = played.lines.lastIndexOf(u"> "_s + input.last());
    if (input.last() == u"4"_s && input.first() == u"q"_s) { // q: nothing after it is read
        QCOMPARE(played.lines.lastIndexOf(u"> q"_s), played.lines.size() - 1);
        return;
    }
    QVERIFY2(last >= 0, qPrintable(played.lines.join(u'\n')));
    const QStringList after = played.lines.mid(last + 1, said.size());
    for (qsizetype i = 0; i < said.size(); ++i)
        QVERIFY2(after.value(i).startsWith(said[i]), qPrintable(after.value(i) + u" | "_s + said[i]));
}

// The record is the window's: an ending reached at the terminal is in it at the end of the
// input, and the next game, at the terminal or in the window, counts it as found.
void TestTerminal::theRecordIsKept()
{
    QTemporaryDir home;
    QCOMPARE(play(home.path(), {u"2"_s}).status, 0);
    const EndingsRecord record(home.path() + u"/kvarbelo"_s);
    QCOMPARE(record.ending(u"Button0Var2Click"_s).times, 1);
    QVERIFY(record.wasPressed(u"Button0Var2"_s));
    QVERIFY(record.steps().contains(u"FormCreate:bread Button0Var2"_s));
    const Played again = play(home.path(), {u"2"_s, u"e"_s});
    QVERIFY(again.lines.contains(u"Найдено концовок: 1 из 45"_s));
    QVERIFY(!again.lines.contains(u"Новая концовка: 1 из 45"_s)); // found before: not new
}

#ifdef Q_OS_UNIX
// A game whose terminal went (SIGHUP) keeps where it was, with its history: the next one
// continues there with c, and u goes back along it.
void TestTerminal::continueAfterAHangUp()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home.path());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {u"--text"_s, u"--lang"_s, u"ru"_s});
    game.write("4\n5\n");
    QByteArray said;
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += game.readAllStandardOutput();
            return said.contains("5. Подманить рычащего с помощью хлебушка");
        },
        20000));
    QCOMPARE(::kill(pid_t(game.processId()), SIGHUP), 0);
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(
        EndingsRecord(home.path() + u"/kvarbelo"_s).kept().value(u"scene").toString(), u"Button1Lev2Var2Click:bread"_s);

    const Played again = play(home.path(), {u"c"_s, u"u"_s});
    QCOMPARE(again.status, 0);
    QVERIFY(again.lines.contains(u"c: продолжить с того же места."_s));
    const qsizetype continued = again.lines.indexOf(u"> c"_s);
    const qsizetype undone = again.lines.indexOf(u"> u"_s);
    QVERIFY(continued > 0 && undone > continued);
    QVERIFY(again.lines.mid(continued, undone - continued).contains(u"5. Подманить рычащего с помощью хлебушка"_s));
    QVERIFY(again.lines.mid(undone).contains(u"5. Поиграть с ним в гляделки"_s)); // the stranger again
}
#endif

#ifdef Q_OS_LINUX
void TestTerminal::onATerminal_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("40 columns") << 40;
    QTest::newRow("120 columns") << 120;
}

// On a terminal a key chooses without Enter, each paragraph is wrapped to the terminal's width
// and stands apart, and Ctrl+D ends the game with status 0, its ending saved.
void TestTerminal::onATerminal()
{
    QFETCH(int, columns);
    QTemporaryDir home;
    winsize size{};
    size.ws_col = (unsigned short)columns;
    size.ws_row = 40;
    int terminal = -1;
    const QByteArray program = KVARBELO_EXECUTABLE;
    const QByteArray data = home.path().toLocal8Bit();
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    QVERIFY(child >= 0);
    if (child == 0) {
        setenv("XDG_DATA_HOME", data.constData(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("COLUMNS");
        execl(program.constData(), program.constData(), "--text", "--lang", "ru", static_cast<char *>(nullptr));
        _exit(127);
    }
    QByteArray screen;
    const auto readUntil = [&](const QByteArray &wanted) {
        QDeadlineTimer deadline(20000);
        while (!screen.contains(wanted) && !deadline.hasExpired()) {
            char buffer[4096];
            const ssize_t got = read(terminal, buffer, sizeof buffer);
            if (got > 0)
                screen.append(buffer, got);
            else if (got < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
        return screen.contains(wanted);
    };
    QVERIFY(readUntil("4. 1961"));
    QCOMPARE(write(terminal, "1", 1), 1); // no Enter
    QVERIFY(readUntil("1. THE END"));
    QCOMPARE(write(terminal, "\x04", 1), 1); // Ctrl+D
    int status = -1;
    QVERIFY(QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 20000));
    close(terminal);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    const QStringList lines = QString::fromUtf8(screen).remove(u'\r').split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(line.size() <= columns, qPrintable(line));
    // The wrong answer's passage, one paragraph, wrapped: as many lines as a width of columns takes.
    const qsizetype first = lines.indexOf(u"> 1"_s);
    QVERIFY(first > 0);
    const qsizetype end = lines.indexOf(QString(), first + 2);
    const QString passage = lines.mid(first + 2, end - first - 2).join(u' ');
    QVERIFY(passage.startsWith(u"Вы проиграли."_s) && passage.endsWith(u"Попробуйте еще разик."_s));
    QCOMPARE(end - first - 2 > 1, columns < passage.size());
    QCOMPARE(EndingsRecord(home.path() + u"/kvarbelo"_s).ending(u"Button0Var1Click"_s).times, 1);
}
#endif

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
