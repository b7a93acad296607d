// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "companion.h"
#include "promises.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSet>
#include <QWindow>

using namespace Qt::StringLiterals;

// A long random walk of real input on one window: clicks, keys, typing,
// resizes and the message window, everything sent through the window system
// as a player's would be. After every input the window must show a scene of
// the explored story, the one the input's click (if any) leads to, with every
// promise kept. The seed is printed; KVARBELO_SOAK_SEED replays a walk and
// KVARBELO_SOAK_STEPS sets its length.

namespace {

constexpr int kDefaultSteps = 2000;
// The suite walks the same walk every time, so that its failure is the code's and replays
// at once: of the first twenty seeds, the one whose 2000 steps see the most scenes (55 of
// 74, with four message windows). KVARBELO_SOAK_SEED=random, as ./kvarbelo.sh soak sets
// it, walks a new one.
constexpr quint32 kFixedSeed = 13;
constexpr int kLoggedInputs = 16;

class Walk
{
public:
    Walk(const StoryGraph &graph, const SceneMap &map, quint32 seed)
        : m_graph(graph)
        , m_map(map)
        , m_random(seed)
    {
        for (const Scene &scene : map.scenes)
            m_passages.insert(scene.passage.join(u'\n'));
        for (int step = 0; step < map.steps.size(); ++step) {
            m_allClicks << step;
            if (optionRow(graph.transitions[map.steps[step].transition].button)->action
                == &TForm1::Button41Lev4Var4Click)
                m_messageClicks << step;
        }
        // Undo, redo and a new game put back scenes the walk must find in the story.
        QObject::connect(m_companion, &Companion::restored, [this] { restored(); });
        for (const OptionRow &row : kOptionCatalogue) {
            WrapButton *button = m_game.form->makeButton(row.option);
            const QString name = QLatin1String(row.name);
            QObject::connect(button, &QAbstractButton::pressed, [this, name] {
                if (!isShown(m_game.scene(), name))
                    fail(name + u" was pressed while hidden"_s);
            });
        }
        m_messageHandler.setInterval(0);
        QObject::connect(&m_messageHandler, &QTimer::timeout, [this] { handleMessageWindow(); });
        m_messageHandler.start();
        m_game.form->activateWindow();
        (void)QTest::qWaitForWindowActive(m_game.form.get());
        m_visits[0] = 1;
    }

    // One random input and the checks after it; false once something broke.
    bool step()
    {
        const int roll = int(m_random.bounded(100));
        if (roll < 40)
            clickOption();
        else if (roll < 45)
            clickAnywhere();
        else if (roll < 54)
            key(Qt::Key_Tab);
        else if (roll < 58)
            key(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (roll < 66)
            key(Qt::Key_Space, {}, u" "_s);
        else if (roll < 74)
            key(m_random.bounded(4) ? Qt::Key_Return : Qt::Key_Enter);
        else if (roll < 80)
            otherKey();
        else if (roll < 82)
            companionKey();
        else if (roll < 90)
            typeIntoPane();
        else if (roll < 97)
            resize();
        else
            maximizeOrRestore();
        QCoreApplication::processEvents();
        if (!QGuiApplication::focusWindow()) {
            // A window manager gives the focus back to the game when the message window
            // goes; the offscreen platform has none, so the walk does it.
            note(u"the game's window is activated"_s);
            m_game.form->activateWindow();
            QCoreApplication::processEvents();
        }
        check(m_scene); // after the clicks, if any, nothing else moves the game
        return m_failure.isEmpty();
    }

    QString failure() const { return m_failure + u"\nlast inputs:\n  "_s + m_log.join(u"\n  "_s); }

    QString summary() const
    {
        return u"%1 clicks, %2 endings, %3 message windows, %4 of %5 scenes seen, %6 put back by undo, redo and "
               u"new games, %7 questions before a new game"_s.arg(m_choices.names.size())
                   .arg(m_endings)
                   .arg(m_messages)
                   .arg(m_visits.size())
                   .arg(m_map.scenes.size())
                   .arg(m_restored)
                   .arg(m_questions);
    }

private:
    QWindow *window() const { return m_game.form->windowHandle(); }

    void note(const QString &input)
    {
        m_log << input;
        if (m_log.size() > kLoggedInputs)
            m_log.removeFirst();
    }

    void fail(const QString &why)
    {
        if (m_failure.isEmpty())
            m_failure = why;
    }

    QPoint somewhereIn(const QRect &rect)
    {
        return rect.topLeft() + QPoint(int(m_random.bounded(rect.width())), int(m_random.bounded(rect.height())));
    }

    void click(QWindow *target, const QPoint &at, const QString &what)
    {
        note(u"click %1 at %2,%3"_s.arg(what).arg(at.x()).arg(at.y()));
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    // Clicks the part of a visible option that the window shows; with none in view
    // the player makes the window larger instead.
    void clickOption()
    {
        const QRect view(QPoint(0, 0), window()->size());
        QStringList inView;
        for (const QString &name : m_game.visible()) {
            if (m_game.button(name)->geometry().intersects(view))
                inView << name;
        }
        if (inView.isEmpty())
            return resize();
        QString name = inView[int(m_random.bounded(int(inView.size())))];
        const QString planned = plannedOption();
        if (inView.contains(planned) && m_random.bounded(4))
            name = planned;
        click(window(), somewhereIn(m_game.button(name)->geometry() & view), name);
    }

    // Most clicks follow a plan: the shortest road to a click picked at random
    // among all the story's clicks, so that the deep scenes are played as often
    // as the near ones. A plan is made again when the walk strays from it.
    QString plannedOption()
    {
        if (m_plan.isEmpty() || m_planFrom != m_scene) {
            // One plan in eight goes for the message window, which is deep in the story.
            const QList<int> &goals = m_random.bounded(8) ? m_allClicks : m_messageClicks;
            const SceneStep &goal = m_map.steps[goals[int(m_random.bounded(int(goals.size())))]];
            m_plan = roadBetween(m_scene, goal.from);
            m_plan << m_graph.transitions[goal.transition].button;
            m_planFrom = m_scene;
        }
        const QString option = m_plan.takeFirst();
        m_planFrom = m_map.next(m_scene, option);
        return option;
    }

    QStringList roadBetween(int from, int to) const
    {
        QHash<int, QPair<int, QString>> cameBy{{from, {-1, QString()}}};
        QList<int> queue{from};
        for (qsizetype i = 0; i < queue.size() && !cameBy.contains(to); ++i) {
            const QHash<QString, int> &leaving = m_map.leaving[queue[i]];
            // In an order of their own: a QHash's changes from run to run, and with it the
            // road taken where two are as short, so that a seed would not replay its walk.
            QStringList options = leaving.keys();
            options.sort();
            for (const QString &option : std::as_const(options)) {
                const int next = leaving.value(option);
                if (!cameBy.contains(next)) {
                    cameBy.insert(next, {queue[i], option});
                    queue << next;
                }
            }
        }
        QStringList road;
        for (int at = to; at != from; at = cameBy[at].first)
            road.prepend(cameBy[at].second);
        return road;
    }

    void clickAnywhere()
    {
        click(window(), somewhereIn(QRect(1, 1, window()->width() - 1, window()->height() - 1)), u"the window"_s);
    }

    // A key goes where the keyboard is: the focused window, and in it the focused widget.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
    {
        const QWidget *focus = QApplication::focusWidget();
        const QString on = !focus           ? u"nothing"_s
            : focus->objectName().isEmpty() ? QLatin1String(focus->metaObject()->className())
                                            : focus->objectName();
        note(u"key %1 %2on %3"_s.arg(
            QKeySequence(code | modifiers).toString(), text.isEmpty() ? QString() : u"'"_s + text + u"' "_s, on));
        QWindow *target = QGuiApplication::focusWindow();
        QTest::sendKeyEvent(QTest::Click, target ? target : window(), code, text, modifiers);
    }

    // Keys that move, scroll or choose elsewhere; digits choose options in some games.
    void otherKey()
    {
        static constexpr Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F1, Qt::Key_Menu};
        const int pick = int(m_random.bounded(int(std::size(keys)) + 10));
        if (pick < int(std::size(keys))) {
            key(keys[pick]);
        } else {
            const int digit = pick - int(std::size(keys));
            key(Qt::Key(Qt::Key_0 + digit), {}, QString::number(digit));
        }
    }

    // The companion's keys: undo, redo, a new game (which asks), the key to read again.
    void companionKey()
    {
        static constexpr QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Z, Qt::Key_Backspace, Qt::Key_Backspace,
            Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_N, Qt::Key_R};
        const QKeyCombination pick = keys[m_random.bounded(int(std::size(keys)))];
        key(pick.key(), pick.keyboardModifiers(), pick.key() == Qt::Key_R ? u"r"_s : QString());
    }

    // The help window (F1), closed as a player does, by Escape.
    void closeHelp(QWidget *window)
    {
        // Closed, it deletes itself.
        const QPointer<QWidget> help = window;
        note(u"the help window is activated"_s);
        help->activateWindow();
        (void)QTest::qWaitFor([help] { return help && help->isActiveWindow(); });
        key(Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (help && help->isVisible()) {
            fail(u"the help window does not close on Escape"_s);
            help->close();
        }
    }

    // A click into the pane, then a few keys that would edit any other text box.
    void typeIntoPane()
    {
        QRect pane = m_game.form->Memo1->geometry();
        pane.setWidth(pane.width() - 20); // not on the scroll bar
        pane &= QRect(QPoint(0, 0), window()->size());
        if (!pane.isEmpty())
            click(window(), somewhereIn(pane), u"the pane"_s);
        static constexpr char16_t letters[] = u"аБвжЯё qwZ.,!1";
        for (int n = int(m_random.bounded(1, 6)); n > 0; --n) {
            switch (m_random.bounded(8)) {
            case 0:
                key(Qt::Key_Backspace);
                break;
            case 1:
                key(Qt::Key_Delete);
                break;
            case 2:
                key(Qt::Key_Return, {}, u"\r"_s);
                break;
            case 3: {
                static constexpr Qt::Key shortcuts[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z};
                key(shortcuts[m_random.bounded(int(std::size(shortcuts)))], Qt::ControlModifier);
                break;
            }
            default: {
                const QChar letter = letters[m_random.bounded(int(std::size(letters)) - 1)];
                key(Qt::Key(letter.toUpper().unicode()), letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                    QString(letter));
            }
            }
        }
    }

    // Mostly to a size that shows the whole game, at times to one that hides part of it.
    void resize()
    {
        const QSize size = m_random.bounded(4)
            ? QSize(int(m_random.bounded(689, 1400)), int(m_random.bounded(425, 1000)))
            : QSize(int(m_random.bounded(120, 689)), int(m_random.bounded(100, 425)));
        note(u"resize to %1x%2"_s.arg(size.width()).arg(size.height()));
        m_game.form->resize(size);
    }

    void maximizeOrRestore()
    {
        const bool maximize = !m_game.form->isMaximized();
        note(maximize ? u"maximize"_s : u"restore"_s);
        if (maximize)
            m_game.form->showMaximized();
        else
            m_game.form->showNormal();
    }

    // Runs inside the message window's own loop: a few inputs, among them some
    // aimed at the game behind it, then one of the ways a player closes it.
    void handleMessageWindow()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && !m_inMessage && !qobject_cast<QMessageBox *>(modal)) {
            m_inMessage = true;
            closeHelp(modal);
            m_inMessage = false;
            return;
        }
        QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(modal);
        if (!box || m_inMessage)
            return;
        m_inMessage = true;
        ++(box->text() == u"Начать заново?" ? m_questions : m_messages);
        const qsizetype before = m_choices.names.size();
        for (int attempt = 0; box && box->isVisible(); ++attempt) {
            if (attempt == 20) {
                fail(u"the message window does not close"_s);
                box->done(QMessageBox::Ok);
                break;
            }
            QWindow *boxWindow = box->windowHandle();
            switch (m_random.bounded(8)) {
            case 0:
                key(Qt::Key_Tab);
                break;
            case 1:
                resize();
                break;
            case 2:
                clickAnywhere(); // the game is blocked behind the message window
                break;
            case 3:
                key(Qt::Key_Space, {}, u" "_s);
                break;
            case 4:
                key(Qt::Key_Return, {}, u"\r"_s);
                break;
            case 5:
                key(Qt::Key_Escape);
                break;
            case 6:
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    click(boxWindow, ok->mapTo(box, somewhereIn(ok->rect())), u"OK"_s);
                break;
            default:
                note(u"message: close the window"_s);
                boxWindow->close();
            }
        }
        if (m_choices.names.size() != before)
            fail(u"the game took a click while the message window was open"_s);
        m_inMessage = false;
    }

    // Runs as each choice is announced: the window must show the scene the click leads to.
    void chosen(const QString &name)
    {
        const int expected = m_map.next(m_scene, name);
        if (expected < 0)
            fail(name + u" was clicked, but it is not an option of the scene"_s);
        check(expected);
    }

    void restored()
    {
        const int now = m_map.find(configurationOf(m_game), m_game.lines());
        if (now < 0)
            fail(u"undo, redo or a new game put back a scene the story does not have"_s);
        else
            m_scene = now;
        ++m_restored;
        m_plan.clear();
    }

    void check(int expected)
    {
        const QStringList text = m_game.lines();
        if (!m_passages.contains(text.join(u'\n')))
            fail(u"the pane shows a text the game never writes: "_s + text.join(u'\n').left(120));
        const int now = m_map.find(configurationOf(m_game), text);
        if (now != expected)
            fail(u"scene %1 where scene %2 was due (%3)"_s.arg(now).arg(expected).arg(m_game.visible().join(u' ')));
        for (const QString &promise : brokenPromises(m_game))
            fail(promise);
        if (now < 0)
            return;
        if (m_map.scenes[now].ended && !m_map.scenes[m_scene].ended)
            ++m_endings;
        m_scene = now;
        ++m_visits[m_scene];
    }

    const StoryGraph &m_graph;
    const SceneMap &m_map;
    QRandomGenerator m_random;
    Game m_game;
    Companion *m_companion = new Companion(m_game.form.get()); // the window's child, as in the program
    // After the companion, which follows each choice first, as in the program.
    Choices m_choices{m_game, [this](const QString &name) { chosen(name); }};
    QSet<QString> m_passages;
    QTimer m_messageHandler;
    bool m_inMessage = false;
    QList<int> m_allClicks; // steps of the map
    QList<int> m_messageClicks; // the steps that open the message window
    QStringList m_plan; // options still to click
    int m_planFrom = -1; // the scene the plan goes on from
    QStringList m_log;
    QString m_failure;
    int m_scene = 0;
    QHash<int, int> m_visits; // per scene
    int m_endings = 0;
    int m_messages = 0;
    int m_questions = 0; // Ctrl+N's
    int m_restored = 0; // scenes put back by undo, redo and new games
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void randomWalk();
};

void TestSoak::randomWalk()
{
    bool ok = false;
    const QString asked = qEnvironmentVariable("KVARBELO_SOAK_SEED");
    quint32 seed = kFixedSeed;
    if (asked == u"random") {
        seed = QRandomGenerator::system()->generate();
    } else if (!asked.isEmpty()) {
        seed = asked.toUInt(&ok);
        if (!ok)
            QFAIL(qPrintable(u"KVARBELO_SOAK_SEED is neither a seed nor \"random\": "_s + asked));
    }
    int steps = qEnvironmentVariableIntValue("KVARBELO_SOAK_STEPS", &ok);
    if (!ok || steps <= 0)
        steps = kDefaultSteps;
    const QString replay = u"KVARBELO_SOAK_SEED=%1 KVARBELO_SOAK_STEPS=%2"_s.arg(seed).arg(steps);
    qInfo("soak: seed %u, %d steps (replay: %s)", seed, steps, qPrintable(replay));

    const StoryGraph graph = exploreStory();
    const SceneMap map = scenesOf(graph);
    Walk walk(graph, map, seed);
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= steps; ++step) {
        if (!walk.step())
            QFAIL(qPrintable(u"step %1: %2\nreplay: %3"_s.arg(step).arg(walk.failure(), replay)));
    }
    qInfo("soak: %d steps in %lld ms, %s", steps, qlonglong(clock.elapsed()), qPrintable(walk.summary()));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
