#include "keys.h"
#include "roads.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// The entries of the menu that opens while open() runs, as the player sees them:
// "caption|keys|on" or "caption|keys|off", "-" for a separator (runs of them show as one).
QStringList menuEntries(const std::function<void()> &open)
{
    QStringList entries;
    QWidget *active = QApplication::activeWindow();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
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
    poll.start();
    open();
    // A menu runs its own loop inside open(); with none open, give one a moment to appear.
    if (poll.isActive())
        (void)QTest::qWaitFor([&] { return !poll.isActive(); }, 200);
    // The offscreen platform gives the focus back to the window only when asked.
    if (active) {
        active->activateWindow();
        (void)QTest::qWaitFor([&] { return active->isActiveWindow(); });
    }
    return entries;
}

} // namespace

class TestCompanion : public QObject
{
    Q_OBJECT

private slots:
    void contextMenu_data();
    void contextMenu();
};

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

    CompanionGame game;
    QVERIFY(game.play(road));
    pressKeys(keys);
    const QStringList expected{u"Отменить|Ctrl+Z|"_s + undo, u"Повторить|Ctrl+Shift+Z|"_s + redo, u"-"_s,
        u"Новая игра|Ctrl+N|"_s + newGame, u"-"_s, u"Справка|F1|on"_s, u"Выход|Ctrl+Q|on"_s};
    QWindow *window = game.form->windowHandle();

    QCOMPARE(menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, QPoint(4, 4)); }), expected);
    QCOMPARE(menuEntries([&] { QTest::mouseClick(window, Qt::RightButton, {}, QPoint(4, 260)); }), expected);
    QCOMPARE(menuEntries([&] { pressKeys(u"Menu"_s); }), expected);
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
    QCOMPARE(menuEntries([&] { pressKeys(u"Menu"_s); }), pane);
}

QTEST_MAIN(TestCompanion)
#include "tst_companion.moc"
