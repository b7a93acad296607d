// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "game.h"
#include "keys.h"
#include "roads.h"

#include <QAccessible>
#include <QStyleHints>
#include <QWindow>

using namespace Qt::StringLiterals;

// One double click is one choice: its second press does not press the option its
// first click brought up in the same place. Everything else still presses.
class TestMouse : public QObject
{
    Q_OBJECT

private slots:
    void aDoubleClickIsOneChoice_data();
    void aDoubleClickIsOneChoice();
    void twoPresses_data();
    void twoPresses();
    void keysAndPressActionsAreNeverHeldBack_data();
    void keysAndPressActionsAreNeverHeldBack();
};

namespace {

// The window system's mouse events at times of the test's choosing, in milliseconds
// after the last event QTest made; Qt makes its own double clicks of them.
class Mouse
{
public:
    explicit Mouse(QWindow *window)
        : m_window(window)
        , m_start(QTest::lastMouseTimestamp + 10000)
    { }
    // Later QTest clicks come long after these.
    ~Mouse() { QTest::lastMouseTimestamp = m_start + m_latest + 10000; }

    void click(const QPoint &at, int time)
    {
        send(QEvent::MouseButtonPress, at, time);
        send(QEvent::MouseButtonRelease, at, time);
    }

private:
    void send(QEvent::Type type, const QPoint &at, int time)
    {
        m_latest = qMax(m_latest, time);
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(
            m_window, at, m_window->mapToGlobal(at), buttons, Qt::LeftButton, type, Qt::NoModifier, m_start + time);
        QCoreApplication::processEvents();
    }

    QWindow *m_window;
    int m_start;
    int m_latest = 0;
};

QPoint centreOf(const Game &game, const QString &name)
{
    WrapButton *button = game.button(name);
    return button->mapTo(game.form.get(), button->rect().center());
}

} // namespace

void TestMouse::aDoubleClickIsOneChoice_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("option");

    // The restart brings "1961 год до н.э." where THE END was.
    QTest::newRow("THE END") << QStringList{"Button0Var1"} << u"ButtonGameOver"_s;
    QTest::newRow("THE END of the full win") << kFullWin << u"ButtonGameOver"_s;
    // The darkness brings "Подманить рычащего с помощью хлебушка" over the top of the
    // staring contest, and would spend the bread.
    QTest::newRow("Поиграть с ним в гляделки") << QStringList{"Button0Var4"} << u"Button1Lev1Var5"_s;
}

// A double click as the window system sends it, on the window near the option's top,
// leaves the game as one click does.
void TestMouse::aDoubleClickIsOneChoice()
{
    QFETCH(QStringList, road);
    QFETCH(QString, option);

    Game once;
    QVERIFY(once.play(road + QStringList{option}));
    const bool bread = once.scene().HasBread;

    Game game;
    QVERIFY(game.play(road));
    Choices chosen(game);
    const QPoint at = game.button(option)->mapTo(game.form.get(), QPoint(40, 4));
    QTest::mouseDClick(game.form->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(chosen.names, QStringList{option});
    QCOMPARE(game.visible(), once.visible());
    QCOMPARE(game.lines(), once.lines());
    QCOMPARE(game.scene().HasBread, bread);
}

void TestMouse::twoPresses_data()
{
    QTest::addColumn<int>("after"); // the second click, in ms after the first's
    QTest::addColumn<QPoint>("moved"); // the second click's point, from the first's
    QTest::addColumn<QStringList>("clicked");

    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QStringList one = {"ButtonGameOver"};
    const QStringList two = {"ButtonGameOver", "Button0Var3"};
    QTest::newRow("at once, in the same place") << 0 << QPoint() << one;
    QTest::newRow("within the interval") << interval - 1 << QPoint(2, 1) << one;
    QTest::newRow("after the interval") << interval << QPoint() << two;
    QTest::newRow("a second later") << 1000 << QPoint() << two;
    QTest::newRow("within the interval, elsewhere on the option") << interval / 2 << QPoint(200, 0) << two;
}

// THE END clicked, then the same place again: a second click soon and near is the
// double click's, one later or elsewhere is the player's next choice.
void TestMouse::twoPresses()
{
    QFETCH(int, after);
    QFETCH(QPoint, moved);
    QFETCH(QStringList, clicked);

    Game game;
    QVERIFY(game.click(u"Button0Var1"_s));
    Choices chosen(game);
    Mouse mouse(game.form->windowHandle());
    const QPoint at = centreOf(game, u"ButtonGameOver"_s);
    mouse.click(at, 0);
    mouse.click(at + moved, after);
    QCOMPARE(chosen.names, clicked);
}

void TestMouse::keysAndPressActionsAreNeverHeldBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Space") << u"Space"_s;
    QTest::newRow("Enter") << u"Return"_s;
    QTest::newRow("a digit") << u"3"_s;
    QTest::newRow("a screen reader's press") << u"press action"_s;
}

// Right after a mouse click, at once, the keyboard and the accessible press action
// choose the option the click brought up.
void TestMouse::keysAndPressActionsAreNeverHeldBack()
{
    QFETCH(QString, how);

    KeyboardGame game;
    QVERIFY(game.click(u"Button0Var1"_s));
    Choices chosen(game);
    Mouse mouse(game.form->windowHandle());
    mouse.click(centreOf(game, u"ButtonGameOver"_s), 0);
    QCOMPARE(game.focusName(), u"Button0Var1"_s);
    if (how == u"press action") {
        QAccessible::queryAccessibleInterface(game.button(u"Button0Var3"_s))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(chosen.names.size(), 2);
    } else {
        pressKeys(how == u"Space"_s ? u"Down Down Space"_s : how == u"Return"_s ? u"Down Down Return"_s : how);
    }
    QCOMPARE(chosen.names, QStringList({"ButtonGameOver", "Button0Var3"}));
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
