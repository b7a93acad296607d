// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"
#include "endingsrecord.h"
#include "explore.h"
#include "keys.h"
#include "map.h"
#include "mapwindow.h"
#include "roads.h"
#include "voice.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// The entries of the menu that opens while open() runs, as the player sees them:
// "caption|keys|on" or "caption|keys|off", "-" for a separator (runs of them show as one).
QStringList menuEntries(const std::function<void()> &open)
{
    QStringList entries;
    QWidget *active = QApplication::activeWindow();
    const MenuAnswer read([&](QMenu *menu) {
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                if (!entries.isEmpty() && entries.last() != u"-")
                    entries << u"-"_s;
                continue;
            }
            entries << u"%1|%2|%3"_s.arg(action->text(),
                action->isShortcutVisibleInContextMenu() ? action->shortcut().toString() : QString(),
                action->isEnabled() ? u"on"_s : u"off"_s);
        }
        menu->close();
    });
    open();
    // A menu runs its own loop inside open(); with none open, give one a moment to appear.
    if (!read.answered())
        (void)QTest::qWaitFor([&] { return read.answered(); }, 200);
    // The offscreen platform gives the focus back to the window only when asked.
    if (active) {
        active->activateWindow();
        (void)QTest::qWaitFor([&] { return active->isActiveWindow(); });
    }
    return entries;
}

// The offscreen platform gives the focus back to the window only when asked.
void reactivate(const Game &game)
{
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());
}

// The window shows the scene exactly: what the explorer records of it, the pane
// scrolled to its end, and the focus on its first option, as after a choice.
void expectScene(const Game &game, const QString &configuration, const QStringList &passage)
{
    QCOMPARE(configurationOf(game).key(), configuration);
    QCOMPARE(game.lines(), passage);
    const QScrollBar *bar = game.form->Memo1->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(QApplication::focusWidget(), inReadingOrder(game).value(0));
}

// The Menu key as Qt's X11 platform delivers it: a request for the context menu from
// the keyboard, to the widget with the focus, ahead of the key itself (which no shortcut takes).
void pressMenuKey()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &request);
}

GameState numbered(int n)
{
    GameState scene;
    scene.endHeight = n;
    return scene;
}

} // namespace

class TestCompanion : public QObject
{
    Q_OBJECT

private slots:
    void keyboardPlayIsUnchanged();
    void undoAndRedoEveryChoice();
    void historyOfAPlay();
    void historyKeepsTheLatestSteps();
    void newGame_data();
    void newGame();
    void help();
    void contextMenu_data();
    void contextMenu();
    void russianLayout_data();
    void russianLayout();
    void theGamesKeysInTheMapWindow_data();
    void theGamesKeysInTheMapWindow();
};

// The arrows, Space, Enter and the digits play as they do without the companion.
void TestCompanion::keyboardPlayIsUnchanged()
{
    CompanionGame game;
    pressKeys(u"Down Down Down Space Down Down Down Down Enter Down Space Down Enter Space Down Down Space Space Down "
              u"Enter"_s);
    QCOMPARE(game.sceneId(), u"Button5Var2Click:bread"_s); // the full win
    pressKeys(u"Enter 2"_s);
    QCOMPARE(game.visible(), QStringList{u"ButtonGameOver"_s});
}

// Every choice the story offers, undone, gives back the scene it was made in, and redone,
// the scene it led to; a choice that changes nothing is no step, and THE END starts afresh.
void TestCompanion::undoAndRedoEveryChoice()
{
    const StoryGraph graph = exploreStory();
    int undone = 0;
    for (qsizetype t = 0; t < graph.transitions.size(); ++t) {
        const Transition &transition = graph.transitions[t];
        CompanionGame game;
        for (const QString &name : graph.roads[transition.from])
            clickThrough(game, name);
        const QString before = configurationOf(game).key();
        const QStringList beforePassage = game.lines();
        const int steps = game.companion->history().steps();
        clickThrough(game, transition.button);
        reactivate(game);
        const QString after = configurationOf(game).key();
        const QStringList afterPassage = game.lines();
        // Both keys of each, in turn.
        const QString undo = t % 2 ? u"Backspace"_s : u"Ctrl+Z"_s;
        const QString redo = t % 2 ? u"Ctrl+Y"_s : u"Ctrl+Shift+Z"_s;

        if (transition.to == 0) {
            QVERIFY2(!game.companion->undoAction->isEnabled(), qPrintable(transition.button));
            pressKeys(undo);
            QCOMPARE(game.lines(), afterPassage);
            continue;
        }
        if (after == before && afterPassage == beforePassage) {
            QCOMPARE(game.companion->history().steps(), steps);
            continue;
        }
        QCOMPARE(game.companion->history().steps(), steps + 1);
        pressKeys(undo);
        expectScene(game, before, beforePassage);
        pressKeys(redo);
        expectScene(game, after, afterPassage);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(graph.roads[transition.from].join(u' ') + u" then "_s + transition.button));
        ++undone;
    }
    QVERIFY(undone > graph.transitions.size() / 2);
}

// Undo goes back choice by choice to the opening question and no further; redo
// comes forward again until a new choice is made.
void TestCompanion::historyOfAPlay()
{
    CompanionGame game;
    const QString opening = configurationOf(game).key();
    const QStringList openingPassage = game.lines();
    pressKeys(u"Down Ctrl+Z Backspace Ctrl+Shift+Z"_s);
    QCOMPARE(game.lines(), openingPassage);
    QCOMPARE(game.focusName(), u"Button0Var2"_s); // nothing moved it

    QList<QPair<QString, QStringList>> seen;
    for (const QString &name : kWishPage3) {
        clickThrough(game, name);
        seen << qMakePair(configurationOf(game).key(), game.lines());
    }
    reactivate(game);
    for (qsizetype n = seen.size() - 2; n >= 0; --n) {
        pressKeys(u"Ctrl+Z"_s);
        expectScene(game, seen[n].first, seen[n].second);
    }
    pressKeys(u"Ctrl+Z"_s);
    expectScene(game, opening, openingPassage);
    pressKeys(u"Ctrl+Z"_s);
    expectScene(game, opening, openingPassage);
    for (const auto &[configuration, passage] : seen) {
        pressKeys(u"Ctrl+Shift+Z"_s);
        expectScene(game, configuration, passage);
    }

    // Back two pages of wishes, then another choice: what was undone is gone.
    pressKeys(u"Ctrl+Z Ctrl+Z"_s);
    QVERIFY(game.click(u"Button41Lev5Var1"_s));
    const QString chosen = configurationOf(game).key();
    const QStringList chosenPassage = game.lines();
    QVERIFY(!game.companion->redoAction->isEnabled());
    pressKeys(u"Ctrl+Shift+Z Ctrl+Y"_s);
    QCOMPARE(configurationOf(game).key(), chosen);
    pressKeys(u"Ctrl+Z"_s);
    expectScene(game, seen[seen.size() - 3].first, seen[seen.size() - 3].second);
    pressKeys(u"Ctrl+Y"_s);
    expectScene(game, chosen, chosenPassage);
}

void TestCompanion::historyKeepsTheLatestSteps()
{
    QList<int> restored;
    UndoHistory history([&](const GameState &scene) { restored << scene.endHeight; });
    const int made = UndoHistory::kMostSteps + 10;
    for (int n = 0; n < made; ++n)
        history.record(numbered(n), numbered(n + 1));
    QCOMPARE(history.steps(), UndoHistory::kMostSteps);
    while (history.canUndo())
        history.undo();
    QCOMPARE(restored.size(), UndoHistory::kMostSteps);
    QCOMPARE(restored.first(), made - 1);
    QCOMPARE(restored.last(), made - UndoHistory::kMostSteps);
    restored.clear();
    history.redo();
    QCOMPARE(restored, QList<int>{made - UndoHistory::kMostSteps + 1});
    history.record(numbered(-1), numbered(-2));
    QVERIFY(!history.canRedo());
    QCOMPARE(history.steps(), 2);
}

void TestCompanion::newGame_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("answer"); // to "Начать заново?"; empty: not asked
    QTest::addColumn<bool>("restarts");

    QTest::newRow("at the opening") << QStringList() << QString() << false;
    QTest::newRow("mid-play, yes") << kWager << u"Return"_s << true;
    QTest::newRow("mid-play, no") << kWager << u"Escape"_s << false;
    QTest::newRow("mid-play, the window closed") << kWithBread << u"close"_s << false;
    QTest::newRow("at an ending") << QStringList{"Button0Var4", "Button1Lev1Var1"} << QString() << true;
    QTest::newRow("undone to the opening") << QStringList{"Button0Var4"} << QString() << false;
}

// Ctrl+N asks before it ends a play under way; anywhere else it restarts as THE END does.
void TestCompanion::newGame()
{
    QFETCH(QStringList, road);
    QFETCH(QString, answer);
    QFETCH(bool, restarts);

    CompanionGame game;
    const QString opening = configurationOf(game).key();
    const QStringList openingPassage = game.lines();
    QVERIFY(game.play(road));
    if (QTest::currentDataTag() == QByteArray("undone to the opening"))
        pressKeys(u"Ctrl+Z"_s);
    const QString before = configurationOf(game).key();
    const QStringList beforePassage = game.lines();
    const QString focus = game.focusName();

    QString asked;
    MessageAnswer answering([&](QWidget *box) {
        asked = qobject_cast<QMessageBox *>(box)->text();
        if (answer == u"close")
            box->windowHandle()->close();
        else
            pressKeys(answer);
    });
    pressKeys(u"Ctrl+N"_s);
    QCOMPARE(asked, answer.isEmpty() ? QString() : u"Начать заново?"_s);
    reactivate(game);
    if (restarts) {
        expectScene(game, opening, openingPassage);
        QVERIFY(!game.companion->undoAction->isEnabled());
        QVERIFY(!game.companion->redoAction->isEnabled());
    } else {
        QCOMPARE(configurationOf(game).key(), before);
        QCOMPARE(game.lines(), beforePassage);
        QCOMPARE(game.focusName(), focus);
    }
}

// F1 opens the help, a text a screen reader reads, with the focus in it; Escape closes
// it and the focus is back where it was.
void TestCompanion::help()
{
    CompanionGame game;
    QVERIFY(game.play(kWithBread));
    pressKeys(u"Down Down"_s);
    const QString focus = game.focusName();
    pressKeys(u"F1"_s);
    auto *help = game.form->findChild<QDialog *>(u"Help"_s);
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    help->activateWindow();
    QTRY_VERIFY(help->isActiveWindow());
    auto *text = help->findChild<QPlainTextEdit *>(u"HelpText"_s);
    QCOMPARE(QApplication::focusWidget(), text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->accessibleName(), u"Справка"_s);
    for (const QString &key :
        {u"Ctrl+Z, Backspace"_s, u"Ctrl+Shift+Z, Ctrl+Y"_s, u"Ctrl+N"_s, u"Ctrl+H"_s, u"Ctrl+M"_s, u"Ctrl+Q"_s, u"F1"_s,
            u"R (в русской раскладке К)"_s, u"Shift+F10"_s, u"1 … 9"_s, u"Tab, Shift+Tab"_s, u"Ctrl+A, Ctrl+C"_s})
        QVERIFY2(text->toPlainText().contains(u'\n' + key), qPrintable(key));
    // The game's keys do not reach the game behind it.
    pressKeys(u"Ctrl+Z"_s);
    QCOMPARE(game.visible(),
        QStringList({"Button2Lev1Var1", "Button2Lev1Var2", "Button2Lev1Var3", "Button2Lev1Var4", "Button2Lev1Var5"}));
    pressKeys(u"Escape"_s);
    QTRY_VERIFY(!game.form->findChild<QDialog *>(u"Help"_s));
    reactivate(game);
    QCOMPARE(game.focusName(), focus);
}

void TestCompanion::contextMenu_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("keys"); // pressed after the road
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::addColumn<QString>("newGame");

    QTest::newRow("the opening") << QStringList() << QString() << "off"
                                 << "off"
                                 << "off";
    QTest::newRow("mid-play") << QStringList{"Button0Var4"} << QString() << "on"
                              << "off"
                              << "on";
    QTest::newRow("undone to the opening") << QStringList{"Button0Var4"} << u"Ctrl+Z"_s << "off"
                                           << "on"
                                           << "off";
    QTest::newRow("undone mid-play") << QStringList{"Button0Var4", "Button1Lev1Var5"} << u"Ctrl+Z"_s << "on"
                                     << "on"
                                     << "on";
    QTest::newRow("at an ending") << QStringList{"Button0Var1"} << QString() << "on"
                                  << "off"
                                  << "on";
    QTest::newRow("after THE END") << QStringList{"Button0Var4", "Button1Lev1Var1", "ButtonGameOver"} << QString()
                                   << "off"
                                   << "off"
                                   << "off";
}

// The game's menu, however it is opened, holds its entries in order with their keys,
// each enabled exactly when it can act; the pane's menu holds its own first.
void TestCompanion::contextMenu()
{
    QFETCH(QStringList, road);
    QFETCH(QString, keys);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    QFETCH(QString, newGame);

    // No game left before this one, which Continue would offer.
    QFile::remove(QDir(EndingsRecord::standardFolder()).filePath(QLatin1String(EndingsRecord::kFileName)));
    CompanionGame game;
    QVERIFY(game.play(road));
    pressKeys(keys);
    QStringList expected{u"Отменить|Ctrl+Z|"_s + undo, u"Повторить|Ctrl+Shift+Z|"_s + redo, u"-"_s,
        u"Новая игра|Ctrl+N|"_s + newGame, u"Продолжить с того же места|Ctrl+O|off"_s,
        u"Всегда продолжать при запуске||on"_s, u"-"_s, u"Концовки…|Ctrl+H|on"_s, u"Карта…|Ctrl+M|on"_s,
        u"Отмечать пройденные варианты||on"_s, u"-"_s, u"English|Ctrl+L|on"_s, u"Справка|F1|on"_s,
        u"Выход|Ctrl+Q|on"_s};
    // A build with the game's own voice has its entry after the marks.
    if (game.companion->voice())
        expected.insert(expected.indexOf(u"Отмечать пройденные варианты||on"_s) + 1, u"Голос игры|V|on"_s);
    QWindow *window = game.form->windowHandle();

    QCOMPARE(menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, QPoint(4, 4)); }), expected);
    QCOMPARE(menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, QPoint(4, 260)); }), expected);
    QCOMPARE(menuEntries(pressMenuKey), expected);
    QCOMPARE(menuEntries([&] { pressKeys(u"Shift+F10"_s); }), expected);
    // A right-click on an option opens nothing.
    const WrapButton *option = inReadingOrder(game).first();
    QCOMPARE(menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, option->geometry().center()); }),
        QStringList());

    const QStringList pane
        = menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, game.form->Memo1->geometry().center()); });
    const qsizetype own = pane.size() - expected.size();
    QVERIFY2(own >= 2 && pane.mid(own) == expected && pane[own - 1] == u"-", qPrintable(pane.join(u'\n')));
    game.form->Memo1->setFocus();
    QCOMPARE(menuEntries(pressMenuKey), pane);
}

void TestCompanion::russianLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode"); // the X key code
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<quint32>("state"); // X modifier mask: Control 0x4, group 2 0x2000
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");

    // As Qt's X11 platform delivers each key with the Russian group active. Beside a Latin
    // group (us,ru) it gives the Latin key when Ctrl is held; with Russian alone, the letter.
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                ctrlShift = Qt::ControlModifier | Qt::ShiftModifier, shift = Qt::ShiftModifier;
    QTest::newRow("us,ru: Ctrl+Я") << int(Qt::Key_Z) << ctrl << 52u << 0x6d1u << 0x2004u << u"\x1a"_s << u"undo"_s;
    QTest::newRow("ru: Ctrl+Я") << 0x42f << ctrl << 52u << 0x6d1u << 0x4u << u"я"_s << u"undo"_s;
    QTest::newRow("us,ru: Backspace") << int(Qt::Key_Backspace) << none << 22u << 0xff08u << 0x2000u << u"\b"_s
                                      << u"undo"_s;
    QTest::newRow("us,ru: Ctrl+Shift+Я") << int(Qt::Key_Z) << ctrlShift << 52u << 0x6f1u << 0x2005u << u"\x1a"_s
                                         << u"redo"_s;
    QTest::newRow("ru: Ctrl+Shift+Я") << 0x42f << ctrlShift << 52u << 0x6f1u << 0x5u << u"Я"_s << u"redo"_s;
    QTest::newRow("us,ru: Ctrl+Н") << int(Qt::Key_Y) << ctrl << 29u << 0x6ceu << 0x2004u << u"\x19"_s << u"redo"_s;
    QTest::newRow("ru: Ctrl+Н") << 0x41d << ctrl << 29u << 0x6ceu << 0x4u << u"н"_s << u"redo"_s;
    QTest::newRow("us,ru: Ctrl+Т") << int(Qt::Key_N) << ctrl << 57u << 0x6d4u << 0x2004u << u"\x0e"_s << u"new"_s;
    QTest::newRow("ru: Ctrl+Т") << 0x422 << ctrl << 57u << 0x6d4u << 0x4u << u"т"_s << u"new"_s;
    QTest::newRow("us,ru: Ctrl+Й") << int(Qt::Key_Q) << ctrl << 24u << 0x6cau << 0x2004u << u"\x11"_s << u"quit"_s;
    QTest::newRow("ru: Ctrl+Й") << 0x419 << ctrl << 24u << 0x6cau << 0x4u << u"й"_s << u"quit"_s;
    QTest::newRow("us,ru: F1") << int(Qt::Key_F1) << none << 67u << 0xffbeu << 0x2000u << QString() << u"help"_s;
    // К, on the key of R: Qt's X11 platform matches it to R itself beside a Latin group, the game does elsewhere.
    QTest::newRow("us,ru: К") << 0x41a << none << 27u << 0x6cbu << 0x2000u << u"к"_s << u"reread"_s;
    QTest::newRow("ru: К") << 0x41a << none << 27u << 0x6cbu << 0x0u << u"к"_s << u"reread"_s;
    // М, on the key of V, likewise.
    QTest::newRow("us,ru: М") << 0x41c << none << 55u << 0x6cdu << 0x2000u << u"м"_s << u"voice"_s;
    QTest::newRow("ru: М") << 0x41c << none << 55u << 0x6cdu << 0x0u << u"м"_s << u"voice"_s;
    QTest::newRow("us,ru: Ctrl+Р") << int(Qt::Key_H) << ctrl << 43u << 0x6d2u << 0x2004u << u"\x08"_s << u"book"_s;
    QTest::newRow("ru: Ctrl+Р") << 0x420 << ctrl << 43u << 0x6d2u << 0x4u << u"р"_s << u"book"_s;
    QTest::newRow("us,ru: Ctrl+Ь") << int(Qt::Key_M) << ctrl << 58u << 0x6d8u << 0x2004u << u"\r"_s << u"map"_s;
    QTest::newRow("ru: Ctrl+Ь") << 0x42c << ctrl << 58u << 0x6d8u << 0x4u << u"ь"_s << u"map"_s;
    QTest::newRow("us,ru: Shift+F10") << int(Qt::Key_F10) << shift << 76u << 0xffc7u << 0x2001u << QString()
                                      << u"menu"_s;
}

// Each key, with the focus on an option and in the pane, takes its action and
// nothing else; it presses no option.
void TestCompanion::russianLayout()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, keysym);
    QFETCH(quint32, state);
    QFETCH(QString, text);
    QFETCH(QString, action);

    for (const bool inPane : {false, true}) {
        CompanionGame game;
        const Companion &companion = *game.companion;
        QHash<QString, QAction *> actions{{u"undo"_s, companion.undoAction}, {u"redo"_s, companion.redoAction},
            {u"new"_s, companion.newGameAction}, {u"help"_s, companion.helpAction}, {u"quit"_s, companion.quitAction},
            {u"reread"_s, companion.rereadAction}, {u"menu"_s, companion.menuAction},
            {u"book"_s, companion.endings()->bookAction}, {u"map"_s, companion.map()->mapAction}};
        if (!companion.voice() && action == u"voice"_s)
            QSKIP("built without the game's voice");
        if (companion.voice())
            actions.insert(u"voice"_s, companion.voice()->voiceAction);
        // Here the quit is only watched; tst_surroundings ends the program with it.
        QObject::disconnect(companion.quitAction, nullptr, qApp, nullptr);
        // Mid-play with a step to undo and one to redo, so that every action can act.
        QVERIFY(game.play(kImps));
        pressKeys(u"Ctrl+Z"_s);
        QList<QAction *> triggered;
        for (QAction *each : actions)
            QObject::connect(each, &QAction::triggered, [&triggered, each] { triggered << each; });
        const Choices chosen(game);
        // Whatever the key opens (the help, the question, the menu) is closed at once.
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            else if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start();

        QWidget *focus = inPane ? static_cast<QWidget *>(game.form->Memo1) : inReadingOrder(game).first();
        focus->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, state, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keysym, state, text);
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        QVERIFY2(triggered == QList<QAction *>{actions[action]}, inPane ? "in the pane" : "on an option");
        QCOMPARE(chosen.names, QStringList());
    }
}

void TestCompanion::theGamesKeysInTheMapWindow_data()
{
    QTest::addColumn<QString>("keys"); // for pressKeys(); empty: the Cyrillic letter below
    QTest::addColumn<int>("letter"); // a key as the Russian layout alone gives it, with Ctrl
    QTest::addColumn<QString>("action"); // empty: none

    QTest::newRow("Ctrl+Z") << u"Ctrl+Z"_s << 0 << u"undo"_s;
    QTest::newRow("Backspace") << u"Backspace"_s << 0 << u"undo"_s;
    QTest::newRow("Ctrl+Shift+Z") << u"Ctrl+Shift+Z"_s << 0 << u"redo"_s;
    QTest::newRow("Ctrl+Y") << u"Ctrl+Y"_s << 0 << u"redo"_s;
    QTest::newRow("Ctrl+N") << u"Ctrl+N"_s << 0 << u"new"_s;
    QTest::newRow("Ctrl+H") << u"Ctrl+H"_s << 0 << u"book"_s;
    QTest::newRow("F1") << u"F1"_s << 0 << u"help"_s;
    QTest::newRow("Ctrl+M") << u"Ctrl+M"_s << 0 << u"map"_s;
    QTest::newRow("Ctrl+Q") << u"Ctrl+Q"_s << 0 << u"quit"_s;
    QTest::newRow("ru: Ctrl+Я") << QString() << 0x42f << u"undo"_s;
    QTest::newRow("ru: Ctrl+Т") << QString() << 0x422 << u"new"_s;
    QTest::newRow("ru: Ctrl+Р") << QString() << 0x420 << u"book"_s;
    QTest::newRow("ru: Ctrl+Ь") << QString() << 0x42c << u"map"_s;
    QTest::newRow("ru: Ctrl+Й") << QString() << 0x419 << u"quit"_s;
    // The game's own keys for its window only: the list's and the picture's keys stay theirs.
    QTest::newRow("R") << u"R"_s << 0 << QString();
    QTest::newRow("Shift+F10") << u"Shift+F10"_s << 0 << QString();
}

// The game's keys act in the map window as in the game's, in the Russian layout too,
// with the focus in the list or in the picture; each takes its action and nothing else.
void TestCompanion::theGamesKeysInTheMapWindow()
{
    QFETCH(QString, keys);
    QFETCH(int, letter);
    QFETCH(QString, action);

    for (const bool inPicture : {false, true}) {
        CompanionGame game;
        const Companion &companion = *game.companion;
        QHash<QString, QAction *> actions{{u"undo"_s, companion.undoAction}, {u"redo"_s, companion.redoAction},
            {u"new"_s, companion.newGameAction}, {u"help"_s, companion.helpAction}, {u"quit"_s, companion.quitAction},
            {u"reread"_s, companion.rereadAction}, {u"menu"_s, companion.menuAction},
            {u"book"_s, companion.endings()->bookAction}, {u"map"_s, companion.map()->mapAction},
            {u"language"_s, companion.languageAction}};
        // Here the quit is only watched; tst_surroundings ends the program with it.
        QObject::disconnect(companion.quitAction, nullptr, qApp, nullptr);
        // Mid-play with a step to undo and one to redo, so that every action can act.
        QVERIFY(game.play(kImps));
        pressKeys(u"Ctrl+Z Ctrl+M"_s);
        MapWindow *map = companion.map()->window();
        QVERIFY(map && QTest::qWaitForWindowExposed(map));
        map->activateWindow();
        QTRY_VERIFY(map->isActiveWindow());
        QWidget *focus = inPicture ? static_cast<QWidget *>(map->view()) : static_cast<QWidget *>(map->list());
        focus->setFocus();
        QList<QAction *> triggered;
        for (QAction *each : actions)
            QObject::connect(each, &QAction::triggered, [&triggered, each] { triggered << each; });
        // Whatever the key opens (the book, the help, the question) is closed at once.
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start();

        if (!keys.isEmpty()) {
            pressKeys(keys);
        } else {
            const QString text(QChar(char16_t(letter + 0x20))); // the small letter
            QKeyEvent press(QEvent::KeyPress, letter, Qt::ControlModifier, text);
            QKeyEvent release(QEvent::KeyRelease, letter, Qt::ControlModifier, text);
            QApplication::sendEvent(focus, &press);
            QApplication::sendEvent(focus, &release);
        }
        const QList<QAction *> expected = action.isEmpty() ? QList<QAction *>() : QList<QAction *>{actions[action]};
        QVERIFY2(triggered == expected, inPicture ? "in the picture" : "in the list");
    }
}

QTEST_MAIN(TestCompanion)
#include "tst_companion.moc"
