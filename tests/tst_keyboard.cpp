// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "explore.h"
#include "keys.h"

#include <QKeyEvent>
#include <QWindow>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Plays the game through key presses and checks where the keyboard focus lands and which options
// get pressed. The data-driven tests start a new game, walk a road of space-separated keys to a
// scene, then send the keys under test and compare focus, text or recorded choices with the row.
// Another test explores the whole story by clicks, and the last compares the drawing of options
// with and without focus. Roads depend on the focus starting on a scene's first option, so a
// change to that rule or to the order of options moves where they lead.
const QString kToTheHall = u"4 5 2 2 1"_s; // the hall of devils: Button4Var1, Button41Lev1Var2, Button4Var2
const QString kToTheThimbles = u"4 5 5 1 1 1"_s;
// The last thimble is reached by four Rights and pressed with Space because its digit would not do
// it: a 5 at the thimbles presses nothing, as digitKeys checks.
const QString kToTheRiddle = kToTheThimbles + u" Right Right Right Right Space"_s;

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void playByKeys_data();
    void playByKeys();
    void focusFollowsTheScene();
    void unchangedSceneKeepsFocus_data();
    void unchangedSceneKeepsFocus();
    void movingTheFocus_data();
    void movingTheFocus();
    void digitKeys_data();
    void digitKeys();
    void digitKeysOnOtherLayouts_data();
    void digitKeysOnOtherLayouts();
    void theFocusIsFramed();
};

void TestKeyboard::playByKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("scene"); // its id; its passage is docs/story.txt's
    QTest::addColumn<QStringList>("visibleAfter");

    const QString win = u"Button5Var2Click:bread"_s;
    QTest::newRow("full win by digits") << u"4 5 2 2 1 3 1 2"_s << win << QStringList{"ButtonGameOver"};
    // The same road as 4 5 2 2 1 3 1 2: with the focus on the first option, three Downs and Space
    // press the fourth, four Downs and Enter the fifth, and a bare Space the first.
    QTest::newRow("full win by arrows, Space and Enter")
        << u"Down Down Down Space  Down Down Down Down Enter  Down Space  Down Enter  Space  Down Down Space  Space  "
           u"Down Enter"_s
        << win << QStringList{"ButtonGameOver"};
    // After the win ButtonGameOver is the one visible option and holds the focus, so Enter presses
    // it and the opening options return.
    QTest::newRow("full win and the restart")
        << u"4 5 2 2 1 3 1 2 Enter"_s << u"FormCreate:bread"_s
        << QStringList{"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"};
    QTest::newRow("a wish, through the thimbles and the riddle")
        << kToTheRiddle + u" 5 1"_s << u"Button41Lev5Var1Click"_s << QStringList{"ButtonGameOver"};
}

void TestKeyboard::playByKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, scene);
    QFETCH(QStringList, visibleAfter);

    KeyboardGame game;
    // The keys are sent one at a time so that the focus is checked after every step, and a failure
    // names the key that lost it.
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        pressKeys(key);
        // A failed check inside a helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // The cast gives null both when nothing has the focus and when something other than an
        // option has it, so either case fails.
        QVERIFY2(qobject_cast<WrapButton *>(game.focus()), qPrintable(u"focus lost after "_s + key));
    }
    QCOMPARE(game.sceneId(), scene);
    QCOMPARE(game.visible(), visibleAfter);
    QCOMPARE(game.focus(), inReadingOrder(game).first());
}

// Over the whole story: after each click the focus is on the new scene's first
// option, from which the arrows reach all the others, or, when nothing changed,
// still on the option clicked.
void TestKeyboard::focusFollowsTheScene()
{
    QCOMPARE(KeyboardGame().focusName(), u"Button0Var1"_s);

    QStringList unchanging;
    // The first callback is left empty: the checks need the state before and after a click, which
    // the second one receives.
    exploreStory({}, [&](const Configuration &before, const Transition &transition, const Game &after) {
        const QWidget *focus = after.form->focusWidget();
        const QString where = transition.button + u" from "_s + before.visible.join(u',');
        // A scene counts as unchanged when the same options are visible, whatever the text says.
        if (after.visible() == before.visible) {
            unchanging << transition.button;
            QVERIFY2(focus == after.button(transition.button), qPrintable(where));
            return;
        }
        // From the first option of the new scene, Down reaches each of its options in reading order.
        const QList<WrapButton *> options = inReadingOrder(after);
        QVERIFY2(focus == options.first(), qPrintable(where));
        // The first option already has the focus, so the walk starts at the second: with three
        // options, two Downs are sent. They go to the window rather than to a widget, which leaves
        // the choice of receiver to the focus.
        for (WrapButton *option : options.mid(1)) {
            QTest::keyClick(after.form->windowHandle(), Qt::Key_Down);
            QVERIFY2(after.form->focusWidget() == option, qPrintable(where + u" at "_s + option->objectName()));
        }
    });
    // One option can be met from several configurations and in any order of exploration. Removing
    // duplicates and sorting makes the list comparable; Button41Lev4Var4 comes before Button4Var1
    // because '1' sorts before 'V'.
    unchanging.removeDuplicates();
    unchanging.sort();
    QCOMPARE(unchanging, QStringList({"Button41Lev4Var4", "Button4Var1"}));
}

void TestKeyboard::unchangedSceneKeepsFocus_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("closeMessageWith"); // empty: no message window
    QTest::addColumn<QString>("focus");

    QTest::newRow("inert option by Space") << kToTheHall << u"Space"_s << QString() << u"Button4Var1"_s;
    // A digit presses its option without taking the focus along: two Downs put it on the third
    // option, Button4Var2, and it stays there after 1 presses the first.
    QTest::newRow("inert option by its digit") << kToTheHall << u"Down Down 1"_s << QString() << u"Button4Var2"_s;
    QTest::newRow("riddle answer, message closed by Escape")
        << kToTheRiddle << u"Down Down Down Enter"_s << u"Escape"_s << u"Button41Lev4Var4"_s;
    // Down moves the focus to the second answer and 4 presses the fourth, so after the message the
    // focus is expected back on Button41Lev4Var2, not on the answer pressed.
    QTest::newRow("riddle answer by its digit, message closed by Enter")
        << kToTheRiddle << u"Down 4"_s << u"Enter"_s << u"Button41Lev4Var2"_s;
    QTest::newRow("riddle answer, message closed by Space on OK")
        << kToTheRiddle << u"4"_s << u"Space"_s << u"Button41Lev4Var1"_s;
}

void TestKeyboard::unchangedSceneKeepsFocus()
{
    QFETCH(QString, road);
    QFETCH(QString, keys);
    QFETCH(QString, closeMessageWith);
    QFETCH(QString, focus);

    KeyboardGame game;
    pressKeys(road);
    // Text and options are recorded after the road and before the keys under test, so the
    // comparison at the end covers those keys alone.
    const QStringList lines = game.lines();
    const QStringList visible = game.visible();
    bool closed = false;
    std::optional<MessageAnswer> answer;
    // The answer has to be in place before the keys are pressed, since the message window they
    // open is modal and is closed from this callback. Held in the optional, it lives until the
    // test ends.
    if (!closeMessageWith.isEmpty()) {
        answer.emplace([&](QWidget *box) {
            pressKeys(closeMessageWith);
            closed = !box->isVisible();
        });
    }
    pressKeys(keys);
    // Works for both kinds of row: with a closing key the callback must have run and seen the box
    // disappear; without one, closed is still false, as expected.
    QCOMPARE(closed, !closeMessageWith.isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A desktop gives the focus back to the game when its message window closes; offscreen it must be asked.
    game.form->activateWindow();
    // Activation may arrive through the event loop, so the focus is polled instead of read once.
    QTRY_COMPARE(game.focusName(), focus);
    QCOMPARE(game.lines(), lines);
    QCOMPARE(game.visible(), visible);
}

void TestKeyboard::movingTheFocus_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");

    QTest::newRow("down") << QString() << u"Down Down"_s << u"Button0Var3"_s;
    QTest::newRow("down and up") << QString() << u"Down Down Down Up"_s << u"Button0Var3"_s;
    QTest::newRow("up at the first stays") << QString() << u"Up"_s << u"Button0Var1"_s;
    // The focus stops at the end and does not wrap: of five Downs among four options, three move
    // it and two do nothing.
    QTest::newRow("down at the last stays") << QString() << u"Down Down Down Down Down"_s << u"Button0Var4"_s;
    QTest::newRow("sideways in a column stays") << QString() << u"Down Right Left"_s << u"Button0Var2"_s;
    QTest::newRow("Tab") << QString() << u"Tab"_s << u"Button0Var2"_s;
    QTest::newRow("Shift+Tab to the pane") << QString() << u"Shift+Tab"_s << u"Memo1"_s;
    QTest::newRow("arrows in the pane stay there") << QString() << u"Shift+Tab Down Up Left Right"_s << u"Memo1"_s;
    // In the hall the two orders differ: Down goes from Button4Var1 to Button41Lev1Var2, the next
    // one in reading order, while Tab goes to Button4Var2.
    QTest::newRow("reading order, not tab order") << kToTheHall << u"Down"_s << u"Button41Lev1Var2"_s;
    QTest::newRow("reading order to the bottom") << kToTheHall << u"Down Down"_s << u"Button4Var2"_s;
    QTest::newRow("Tab keeps the catalogue order") << kToTheHall << u"Tab"_s << u"Button4Var2"_s;
    QTest::newRow("Tab through the pane") << kToTheHall << u"Tab Tab Tab"_s << u"Button41Lev1Var2"_s;
    QTest::newRow("right along the thimbles") << kToTheThimbles << u"Right Right"_s << u"Button41Lev3Var111"_s;
    QTest::newRow("right and left") << kToTheThimbles << u"Right Right Right Left"_s << u"Button41Lev3Var111"_s;
    // The thimbles stand in a row, yet Down walks along it as Right does: four presses of either
    // lead from the first to the fifth, Button41Lev3Var0.
    QTest::newRow("down along the thimbles") << kToTheThimbles << u"Down Down Down Down"_s << u"Button41Lev3Var0"_s;
    QTest::newRow("right at the end of the row stays")
        << kToTheThimbles << u"Right Right Right Right Right"_s << u"Button41Lev3Var0"_s;
    QTest::newRow("left at the start of the row stays") << kToTheThimbles << u"Left"_s << u"Button41Lev3Var1"_s;
}

void TestKeyboard::movingTheFocus()
{
    QFETCH(QString, road);
    QFETCH(QString, keys);
    QFETCH(QString, focus);

    KeyboardGame game;
    pressKeys(road);
    const QStringList lines = game.lines();
    pressKeys(keys);
    QCOMPARE(game.focusName(), focus);
    // Moving the focus must not choose anything, which the unchanged text shows.
    QCOMPARE(game.lines(), lines);
}

void TestKeyboard::digitKeys_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pressed"); // empty: none

    QTest::newRow("the n-th option") << QString() << u"4"_s << u"Button0Var4"_s;
    // The digit counts from the first option, not from the focus: with the focus on the third, 1
    // still presses Button0Var1.
    QTest::newRow("the n-th, not the focused one") << u"Down Down"_s << u"1"_s << u"Button0Var1"_s;
    QTest::newRow("past the last option") << QString() << u"5"_s << QString();
    QTest::newRow("nine") << QString() << u"9"_s << QString();
    QTest::newRow("keypad") << QString() << u"Num+3"_s << u"Button0Var3"_s;
    QTest::newRow("with Ctrl") << QString() << u"Ctrl+1"_s << QString();
    QTest::newRow("while the pane has the focus") << u"Shift+Tab"_s << u"2"_s << u"Button0Var2"_s;
    QTest::newRow("in reading order") << kToTheHall << u"1"_s << u"Button4Var1"_s;
    QTest::newRow("in reading order, second") << kToTheHall << u"2"_s << u"Button41Lev1Var2"_s;
    QTest::newRow("in reading order, third") << kToTheHall << u"3"_s << u"Button4Var2"_s;
    // At the thimbles a digit goes by caption instead of position. So 3 presses nothing although a
    // third thimble exists, Button41Lev3Var111, and 5 nothing although Button41Lev3Var0 is the
    // fifth.
    QTest::newRow("thimble 1 is the first captioned 1") << kToTheThimbles << u"1"_s << u"Button41Lev3Var1"_s;
    QTest::newRow("thimble 2") << kToTheThimbles << u"2"_s << u"Button41Lev3Var2"_s;
    QTest::newRow("no thimble 3") << kToTheThimbles << u"3"_s << QString();
    QTest::newRow("no fifth thimble") << kToTheThimbles << u"5"_s << QString();
}

void TestKeyboard::digitKeys()
{
    QFETCH(QString, road);
    QFETCH(QString, key);
    QFETCH(QString, pressed);

    KeyboardGame game;
    pressKeys(road);
    // Created after the road, so that the choices made on the way are not recorded with those of
    // the key under test.
    const Choices chosen(game);
    pressKeys(key);
    // The whole list is compared, so a key that presses its option twice fails just as one that
    // presses the wrong option or none.
    QCOMPARE(chosen.names, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

// The scan code of the top row's key for digit n, as the platform reports it.
static quint32 topRowKey(int n)
{
#ifdef Q_OS_WIN
    // Digit 1 has scan code 0x02 and the others follow it, so 4 gives 0x05.
    return 0x01 + n;
#else
    // Digit 1 has keycode 10 here, so 4 gives 13.
    return 9 + n; // X11 and Wayland
#endif
}

// The rows pin down how key, Shift and scan code combine. A key that yields a digit counts even
// with Shift, as on French and Czech layouts; one that yields another character counts by its
// place in the top row, without Shift. The letter row's code, topRowKey(1) + 28, is that of the A
// key: 38 under X11, 0x1E on Windows.
void TestKeyboard::digitKeysOnOtherLayouts_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("key"); // what the layout makes of the key press
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("pressed"); // empty: none

    // French AZERTY: the top row types & é " ' ( - è _ ç, Shift its digits.
    QTest::newRow("French 1, &") << QString() << int(Qt::Key_Ampersand) << u"&"_s << false << topRowKey(1)
                                 << u"Button0Var1"_s;
    QTest::newRow("French 4, '") << QString() << int(Qt::Key_Apostrophe) << u"'"_s << false << topRowKey(4)
                                 << u"Button0Var4"_s;
    QTest::newRow("French Shift+3") << QString() << int(Qt::Key_3) << u"3"_s << true << topRowKey(3)
                                    << u"Button0Var3"_s;
    QTest::newRow("French 2 at the thimbles, é")
        << kToTheThimbles << int(Qt::Key_Eacute) << u"é"_s << false << topRowKey(2) << u"Button41Lev3Var2"_s;
    // Czech: + ě š č ř ž ý á í, Shift the digits.
    QTest::newRow("Czech 2, ě") << QString() << int(u'Ě') << u"ě"_s << false << topRowKey(2) << u"Button0Var2"_s;
    QTest::newRow("Czech Shift+1") << QString() << int(Qt::Key_1) << u"1"_s << true << topRowKey(1) << u"Button0Var1"_s;
    // A key elsewhere, and the US layout's Shift+1, press nothing.
    QTest::newRow("a letter") << QString() << int(Qt::Key_A) << u"a"_s << false << topRowKey(1) + 28 << QString();
    // Same scan code as the French & row, but with Shift held and no digit produced, so the place
    // of the key alone must not decide.
    QTest::newRow("US Shift+1, !") << QString() << int(Qt::Key_Exclam) << u"!"_s << true << topRowKey(1) << QString();
}

// The key events of the window system, with their scan codes, sent to the game's
// window, which hands them to the focused control as it does any key.
void TestKeyboard::digitKeysOnOtherLayouts()
{
    QFETCH(QString, road);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, shift);
    QFETCH(quint32, scanCode);
    QFETCH(QString, pressed);

    KeyboardGame game;
    pressKeys(road);
    const Choices chosen(game);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Built by hand because the scan code has to be part of the event; QTest::keyClick takes
        // no such argument. The two zeros are the native virtual key and native modifiers, which
        // these rows leave unset.
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the choice is already recorded when the loop ends.
        QGuiApplication::sendEvent(game.form->windowHandle(), &event);
    }
    QCOMPARE(chosen.names, pressed.isEmpty() ? QStringList() : QStringList{pressed});
}

// The option with the focus is drawn framed from the first frame on, before any key
// has moved the focus, and after a mouse click as after a key.
void TestKeyboard::theFocusIsFramed()
{
    KeyboardGame game;
    // Grabs the option with and without the focus and expects the pictures to differ, which tests
    // that a frame is visible without fixing its look. The focus is given back before the
    // comparison, since the Down pressed later must start from this option.
    const auto framed = [](WrapButton *option) {
        QVERIFY(option->hasFocus());
        const QImage focused = option->grab().toImage();
        option->clearFocus();
        const QImage unfocused = option->grab().toImage();
        option->setFocus();
        QVERIFY2(focused != unfocused, qPrintable(option->objectName()));
    };
    framed(game.button(u"Button0Var1"_s));
    // The fourth opening option leads to a new scene, so this covers focus that arrives after a
    // mouse click, with no key pressed so far.
    QVERIFY(game.click(u"Button0Var4"_s));
    framed(game.button(u"Button1Lev1Var1"_s));
    pressKeys(u"Down"_s);
    framed(game.button(u"Button1Lev1Var2"_s));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
