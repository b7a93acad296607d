// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"
#include "endingsrecord.h"
#include "endingtable.h"
#include "explore.h"
#include "keys.h"
#include "language.h"
#include "map.h"
#include "mapwindow.h"
#include "roads.h"

#include <QAccessible>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTreeView>

using namespace Qt::StringLiterals;

// The map that unlocks as one plays, checked against the exploration of the
// real game: the committed layout is read as the story is, the steps a player
// took uncover exactly the scenes and exits they imply, and a road on the map
// leads to the scene the explorer saw there.
class TestMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theLayoutIsTheStory();
    void stepsUncover_data();
    void stepsUncover();
    void roadsLeadToTheScene();
    void goingBack();
    void theRecordKeepsTheMap();
    void theMapsSizeFromTheRecord();
    void zoomAndPan();
    void theListReadsAsTheMap();
    void theListWalksByKeys();
    void sameNamedScenesSayTheBread();
    void nothingIsClipped();
    void theListsLabelsAreWhole_data();
    void theListsLabelsAreWhole();

private:
    // The explorer's scene a layout scene stands for.
    int explored(int layoutScene) const { return m_byKey.value(layout->scenes[layoutScene].key, -1); }
    QString keyOf(int scene) const { return map.scenes[scene].id; }
    // What the explorer says these roads uncover: its scenes, and the options taken in each.
    QPair<QSet<int>, QSet<QPair<int, QString>>> uncovered(const QList<QStringList> &roads) const
    {
        QSet<int> scenes{0};
        QSet<QPair<int, QString>> taken;
        for (const QStringList &road : roads) {
            int at = 0;
            for (const QString &option : road) {
                taken.insert({at, option});
                at = map.next(at, option);
                scenes.insert(at);
            }
        }
        return {scenes, taken};
    }
    // The steps a player takes on these roads, as the window shows them before each click.
    static QSet<TakenStep> stepsOf(const QList<QStringList> &roads)
    {
        QSet<TakenStep> steps;
        for (const QStringList &road : roads) {
            Game game;
            for (const QString &option : road) {
                const QString key = idOf(game.form->state());
                if (!game.click(option))
                    qFatal("not visible: %s", qPrintable(option));
                steps.insert({key, option});
            }
        }
        return steps;
    }

    // Whether the hero carries the bread on arriving at the explorer's scene, on each road there.
    QSet<bool> breadOn(int scene) const
    {
        QSet<bool> bread;
        if (scene == 0)
            bread << graph.configurations[0].hasBread;
        for (const SceneStep &step : map.steps) {
            if (step.to == scene)
                bread << graph.configurations[graph.transitions[step.transition].to].hasBread;
        }
        return bread;
    }
    // Every step of the story.
    QSet<TakenStep> everyStep() const
    {
        QSet<TakenStep> all;
        for (const SceneStep &step : map.steps)
            all.insert({keyOf(step.from), graph.transitions[step.transition].button});
        return all;
    }

    StoryGraph graph;
    SceneMap map;
    const StoryLayout *layout = nullptr;
    QHash<QString, int> m_byKey; // explorer's scenes by key
};

void TestMap::initTestCase()
{
    graph = exploreStory();
    map = scenesOf(graph);
    layout = &StoryLayout::builtIn();
    QVERIFY(!layout->isEmpty());
    for (int scene = 0; scene < map.scenes.size(); ++scene)
        m_byKey.insert(keyOf(scene), scene);
    QCOMPARE(m_byKey.size(), map.scenes.size()); // no two scenes share a key
}

// Each test starts without a record, as a first start does.
void TestMap::init()
{
    QDir(EndingsRecord::standardFolder()).removeRecursively();
}

// Every scene of the story is in the layout once, with its exits: the same
// options, leading to the same scenes, captioned as the buttons are.
void TestMap::theLayoutIsTheStory()
{
    QCOMPARE(layout->find(idOf(Game().form->state())), layout->start);
    int scenes = 0;
    for (int index = 0; index < layout->scenes.size(); ++index) {
        const MapScene &scene = layout->scenes[index];
        if (scene.restart)
            continue;
        ++scenes;
        const int seen = explored(index);
        QVERIFY2(seen >= 0, qPrintable(scene.label));
        QCOMPARE(scene.ended, map.scenes[seen].ended);
        const QSet<bool> bread = breadOn(seen);
        QCOMPARE(scene.bread,
            bread.size() > 1           ? MapScene::Either
                : bread.contains(true) ? MapScene::With
                                       : MapScene::Without);
        QStringList exits;
        for (const int exit : layout->exitsFrom(index)) {
            const MapExit &way = layout->exits[exit];
            const MapScene &to = layout->scenes[way.to];
            const int expected = map.next(seen, way.option);
            QVERIFY2(expected >= 0, qPrintable(way.option));
            QCOMPARE(to.restart ? 0 : explored(way.to), expected);
            const QString caption = way.option == "ButtonGameOver"_L1
                ? graph.configurations[map.scenes[seen].configuration].endCaption
                : TForm1::translated(optionRow(way.option)->caption);
            QCOMPARE(way.caption, caption);
            QVERIFY(!way.splines.isEmpty() && way.splines.first().size() >= 4);
            exits << way.option;
        }
        QCOMPARE(exits.size(), map.leaving[seen].size());
    }
    QCOMPARE(scenes, map.scenes.size());
    int wins = 0;
    for (const MapScene &scene : layout->scenes)
        wins += scene.win;
    QCOMPARE(wins, 1);
}

void TestMap::stepsUncover_data()
{
    QTest::addColumn<QList<QStringList>>("roads");
    QTest::newRow("a fresh record") << QList<QStringList>{};
    QTest::newRow("one wrong answer and the restart") << QList<QStringList>{{"Button0Var1", "ButtonGameOver"}};
    QTest::newRow("the full win") << QList<QStringList>{kFullWin};
    // The darkness with and without the bread are two scenes with the same options:
    // going on from one takes nothing from the other.
    QTest::newRow("the darkness, with the bread and on without it")
        << QList<QStringList>{kWithBread, kWithoutBread + QStringList{"Button2Lev1Var2"}};
    QTest::newRow("the wish pages and back") << QList<QStringList>{kWishPage4 + QStringList{"Button41Lev5List03"}};
}

// The picture and the list show exactly the scenes the steps reach, each taken
// exit, and one "?" for every other exit of those scenes.
void TestMap::stepsUncover()
{
    QFETCH(QList<QStringList>, roads);
    const QSet<TakenStep> steps = stepsOf(roads);

    const auto [scenes, taken] = uncovered(roads);
    int unknown = 0;
    for (const int scene : scenes)
        unknown += int(map.leaving[scene].size());
    unknown -= int(taken.size());

    MapWindow window(*layout);
    window.showProgress(steps, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSet<int> shown;
    QSet<QPair<int, QString>> drawn;
    int stubs = 0;
    const QList<QGraphicsItem *> items = window.view()->scene()->items();
    for (const QGraphicsItem *item : items) {
        const int index = item->data(MapWindow::RoleIndex).toInt();
        switch (item->data(MapWindow::RoleKind).toInt()) {
        case MapWindow::KindScene:
            shown.insert(explored(index));
            break;
        case MapWindow::KindExit: {
            const MapExit &exit = layout->exits[index];
            drawn.insert({explored(exit.from), exit.option});
            break;
        }
        case MapWindow::KindUnknown:
            stubs += item->parentItem() == nullptr; // the line, not its "?"
            break;
        }
    }
    QCOMPARE(shown, scenes);
    QCOMPARE(drawn, taken);
    QCOMPARE(stubs, unknown);

    // The list: a row per scene, under it a row per exit, "?" for those not taken.
    const QAbstractItemModel *list = window.list()->model();
    QCOMPARE(list->rowCount(), scenes.size());
    int questions = 0;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex scene = list->index(row, 0);
        for (int exit = 0; exit < list->rowCount(scene); ++exit)
            questions += list->index(exit, 0, scene).data().toString() == "?"_L1;
    }
    QCOMPARE(questions, unknown);
}

// Going back: every scene of a map that has seen the whole story is reached by
// its road as the explorer recorded it, bread and all, and Enter on the list goes there.
void TestMap::roadsLeadToTheScene()
{
    QSet<TakenStep> all;
    for (const SceneStep &step : map.steps)
        all.insert({keyOf(step.from), graph.transitions[step.transition].button});
    const ExploredMap explored(*layout, all);
    QCOMPARE(explored.unknownExits().size(), 0);
    for (const int index : explored.scenes()) {
        if (layout->scenes[index].restart)
            continue;
        const QStringList road = explored.roadTo(index);
        const auto game = replay(road);
        const Scene &expected = map.scenes[this->explored(index)];
        const Configuration &c = graph.configurations[expected.configuration];
        QCOMPARE(game->visible(), c.visible);
        QCOMPARE(game->lines(), expected.passage);
        QCOMPARE(TForm1::translated(game->scene().endCaption), c.endCaption);
        if (!expected.ended)
            QCOMPARE(game->scene().HasBread, c.hasBread);
        QCOMPARE(game->sceneId(), layout->scenes[index].key);
    }
}

// On the real window: the map opens on Ctrl+M with what was played, Enter on
// each scene of the list brings that scene back, bread and all, in the game's
// window brought back if it was minimised, and undo then steps back along the
// road that led there.
void TestMap::goingBack()
{
    CompanionGame game;
    Companion *companion = game.companion;
    const QList<QStringList> roads{
        kFullWin + QStringList{"ButtonGameOver"}, kWithoutBread + QStringList{"Button2Lev1Var2"}};
    for (const QStringList &road : roads)
        QVERIFY(game.play(road));

    const RecordView &record = companion->endings()->record();
    const auto tally = [&] {
        QStringList counts;
        for (const EndingEntry &ending : kEndings)
            counts << QString::number(record.ending(QLatin1String(ending.id)).times);
        return counts;
    };
    const QStringList reached = tally();

    QTest::keyClick(game.form.get(), Qt::Key_M, Qt::ControlModifier);
    MapWindow *window = companion->map()->window();
    QVERIFY(window && window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The monster without the bread is where the player is.
    QCOMPARE(window->current(), layout->find(idOf(game.form->state())));

    const int seen = int(uncovered(roads).first.size());
    QTreeView *list = window->list();
    QCOMPARE(list->model()->rowCount(), seen);
    for (int row = 0; row < seen; ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        const int scene = item.data(Qt::UserRole).toInt();
        // The game minimised meanwhile comes back.
        if (row % 2)
            game.form->showMinimized();
        list->setFocus();
        list->setCurrentIndex(item);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!game.form->isMinimized());

        const Scene &expected = map.scenes[explored(scene)];
        const Configuration &shown = graph.configurations[expected.configuration];
        QCOMPARE(game.visible(), shown.visible);
        QCOMPARE(game.lines(), expected.passage);
        QCOMPARE(TForm1::translated(game.scene().endCaption), shown.endCaption);
        if (!expected.ended)
            QCOMPARE(game.scene().HasBread, shown.hasBread);
        QCOMPARE(window->current(), scene);

        // Undo goes back one step along the road, to the scene it came from.
        const QStringList road = window->explored().roadTo(scene);
        QCOMPARE(companion->history().steps(), road.size());
        if (!road.isEmpty()) {
            // Going there brings the game's window to the front, for the keys to play on.
            QTRY_VERIFY(game.form->isActiveWindow());
            QTest::keyClick(game.form.get(), Qt::Key_Z, Qt::ControlModifier);
            const auto before = replay(road.mid(0, road.size() - 1));
            QCOMPARE(idOf(game.form->state()), idOf(before->form->state()));
        }
    }
    // Going back to an ending is not reaching it again.
    QCOMPARE(tally(), reached);
}

// Each launch adds its steps to the record, and a later one's map shows them all,
// at the size the map last had; forgotten, or a record that cannot be read, counts as none.
void TestMap::theRecordKeepsTheMap()
{
    const QList<QStringList> roads{kWishPage2, kWithoutBread + QStringList{"Button2Lev1Var2"}};
    for (const QStringList &road : roads) {
        CompanionGame game;
        QVERIFY(game.play(road));
    }
    const auto [scenes, taken] = uncovered(roads);
    auto open = [](CompanionGame &game) {
        // Once the record has been read, on its worker, as it is long before a player's first key.
        if (!QTest::qWaitFor([&] { return game.companion->endings()->record().isLoaded(); }))
            return static_cast<MapWindow *>(nullptr);
        QTest::keyClick(game.form.get(), Qt::Key_M, Qt::ControlModifier);
        MapWindow *window = game.companion->map()->window();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    };
    {
        CompanionGame game;
        MapWindow *window = open(game);
        QVERIFY(window);
        QCOMPARE(window->explored().scenes().size(), scenes.size());
        QCOMPARE(window->explored().takenExits().size(), taken.size());
        window->resize(640, 420);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
    {
        CompanionGame game;
        MapWindow *window = open(game);
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(640, 420));
        // Forgetting the endings forgets the steps with them.
        game.companion->endings()->record().forget();
        QCOMPARE(open(game), window);
        QCOMPARE(window->explored().scenes(), QList<int>{layout->start});
    }

    QFile broken(EndingsRecord(EndingsRecord::standardFolder()).path());
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{\"format\": 1, \"steps\": 7}");
    broken.close();
    CompanionGame game;
    MapWindow *window = open(game);
    QVERIFY(window);
    QCOMPARE(window->explored().scenes(), QList<int>{layout->start});
}

// Whatever size the record gives the map, it opens within the screen; a map the player
// maximised comes back maximised, and from there to the size it had before.
void TestMap::theMapsSizeFromTheRecord()
{
    const QString path = EndingsRecord(EndingsRecord::standardFolder()).path();
    QVERIFY(QDir().mkpath(EndingsRecord::standardFolder()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"format": 2, "mapSize": [100000, 100000]})");
    file.close();
    auto open = [](CompanionGame &game) {
        // Once the record has been read, on its worker, as it is long before a player's first key.
        if (!QTest::qWaitFor([&] { return game.companion->endings()->record().isLoaded(); }))
            return static_cast<MapWindow *>(nullptr);
        QTest::keyClick(game.form.get(), Qt::Key_M, Qt::ControlModifier);
        MapWindow *window = game.companion->map()->window();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    };
    {
        CompanionGame game;
        MapWindow *window = open(game);
        QVERIFY(window);
        const QRect available = window->screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(window->frameGeometry()),
            qPrintable(u"%1x%2"_s.arg(window->width()).arg(window->height())));
        // The player resizes it, and some time later maximises it.
        window->resize(640, 420);
        QTRY_COMPARE(window->size(), QSize(640, 420));
        QCoreApplication::processEvents();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->size() != QSize(640, 420));
        QTest::keyClick(window, Qt::Key_Escape);
    }
    {
        const EndingsRecord record(EndingsRecord::standardFolder());
        QCOMPARE(record.mapSize(), QSize(640, 420));
        QVERIFY(record.mapMaximized());
    }
    {
        CompanionGame game;
        MapWindow *window = open(game);
        QVERIFY(window);
        QTRY_VERIFY(window->isMaximized());
        window->showNormal();
        QTRY_COMPARE(window->size(), QSize(640, 420));
        QTest::keyClick(window, Qt::Key_Escape);
    }
    const EndingsRecord record(EndingsRecord::standardFolder());
    QCOMPARE(record.mapSize(), QSize(640, 420));
    QVERIFY(!record.mapMaximized());
}

// Ctrl+plus and Ctrl+minus zoom the picture, Ctrl+wheel too; the arrows pan it.
void TestMap::zoomAndPan()
{
    MapWindow window(*layout);
    window.showProgress(stepsOf({kFullWin}), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MapView *view = window.view();
    auto zoom = [view] { return view->transform().m11(); };
    const double start = zoom();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(zoom() > start);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(zoom() < start);
    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, 120}, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    const double before = zoom();
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(zoom() > before);

    const int left = view->horizontalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(view->horizontalScrollBar()->value() > left);
    const int top = view->verticalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(view->verticalScrollBar()->value() > top);
}

// A screen reader reads the list item by item, with the map's words.
void TestMap::theListReadsAsTheMap()
{
    MapWindow window(*layout);
    window.showProgress(stepsOf({kWithBread}), idOf(replay(kWithBread)->form->state()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(window.list());
    QVERIFY(tree);
    QCOMPARE(tree->role(), QAccessible::Tree);
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *item = tree->child(i);
        if (item->role() == QAccessible::TreeItem)
            names << item->text(QAccessible::Name);
    }
    const int start = layout->start;
    const int stranger = layout->find(idOf(replay({"Button0Var4"})->form->state()));
    const int darkness = layout->find(idOf(replay(kWithBread)->form->state()));
    // The two first scenes collapsed, the current one open with its five exits, none taken.
    QCOMPARE(names.mid(0, 3),
        (QStringList{layout->scenes[start].label, layout->scenes[stranger].label,
            layout->scenes[darkness].label + u" (вы здесь)"_s}));
    QCOMPARE(names.mid(3), QStringList(5, u"?"_s));
}

// Up and Down walk the list's rows: a scene, then, where it is open, each of its exits, then
// the next scene. Enter on an exit taken goes where it leads, on one not taken nowhere; an
// exit clicked stays the row that Enter takes.
void TestMap::theListWalksByKeys()
{
    MapWindow window(*layout);
    // The darkness with the bread, where the player is, its way to the monster taken.
    window.showProgress(stepsOf({kMonster}), idOf(replay(kWithBread)->form->state()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeView *list = window.list();
    list->setFocus();
    const QModelIndex darkness = list->currentIndex();
    QCOMPARE(darkness.data(Qt::UserRole).toInt(), window.current());
    const int exits = list->model()->rowCount(darkness);
    QCOMPARE(exits, 5);
    QVERIFY(list->isExpanded(darkness));
    for (int exit = 0; exit < exits; ++exit) {
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), list->model()->index(exit, 0, darkness));
    }
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), darkness.siblingAtRow(darkness.row() + 1));
    for (int exit = exits - 1; exit >= 0; --exit) {
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), list->model()->index(exit, 0, darkness));
    }
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex(), darkness);

    QSignalSpy chosen(&window, &MapWindow::sceneChosen);
    const int monster = layout->find(idOf(replay(kMonster)->form->state()));
    for (int exit = 0; exit < exits; ++exit) {
        QTest::keyClick(list, Qt::Key_Down);
        const MapExit &way = layout->exits[list->currentIndex().data(Qt::UserRole + 1).toInt()];
        QTest::keyClick(list, Qt::Key_Return);
        if (way.option == "Button2Lev1Var2"_L1) {
            QCOMPARE(list->currentIndex().data().toString().startsWith(way.caption + u" → "_s), true);
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.takeFirst().first().toInt(), monster);
        } else {
            QCOMPARE(list->currentIndex().data().toString(), u"?"_s);
            QCOMPARE(chosen.size(), 0);
        }
    }
    // The mouse's click on the exit taken, then Enter.
    QModelIndex taken;
    for (int exit = 0; exit < exits; ++exit) {
        const QModelIndex index = list->model()->index(exit, 0, darkness);
        if (index.data().toString() != u"?"_s)
            taken = index;
    }
    list->setCurrentIndex(darkness);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(taken).center());
    QCOMPARE(list->currentIndex(), taken);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.takeFirst().first().toInt(), monster);
}

// Scenes whose passages begin alike (mostly one page with the bread and without it) are told
// apart in the list, and so to a screen reader, by the bread: «с хлебом», «без хлеба», or, for
// an ending reached either way, «с хлебом или без»; the exits that lead there say it too.
void TestMap::sameNamedScenesSayTheBread()
{
    MapWindow window(*layout);
    window.showProgress(everyStep(), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QAbstractItemModel *list = window.list()->model();
    QStringList rows;
    QHash<int, QString> rowOf; // layout scene -> its row's text
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex index = list->index(row, 0);
        rows << index.data().toString();
        rowOf.insert(index.data(Qt::UserRole).toInt(), rows.last());
    }
    QCOMPARE(QSet<QString>(rows.cbegin(), rows.cend()).size(), rows.size()); // no two rows alike

    // The pages of wishes begin alike too, all without the bread: they keep their numbers.
    int told = 0;
    for (auto it = rowOf.cbegin(); it != rowOf.cend(); ++it) {
        const MapScene &scene = layout->scenes[it.key()];
        const QList<int> namesakes = layout->namesakes(it.key());
        const QSet<bool> bread = breadOn(explored(it.key()));
        const bool breadTells = !namesakes.isEmpty()
            && std::all_of(
                namesakes.cbegin(), namesakes.cend(), [&](int other) { return breadOn(explored(other)) != bread; });
        if (!breadTells) {
            QVERIFY2(!it.value().contains(u"хлеб"_s), qPrintable(it.value()));
            QVERIFY2(it.value().contains(scene.label.mid(scene.win ? 2 : 0)), qPrintable(it.value()));
            continue;
        }
        const QString said = bread.size() > 1 ? u" — с хлебом или без"_s
            : bread.contains(true)            ? u" — с хлебом"_s
                                              : u" — без хлеба"_s;
        QVERIFY2(it.value().endsWith(said) && it.value().contains(scene.name), qPrintable(it.value()));
        QVERIFY2(!it.value().contains(u'('), qPrintable(it.value())); // the bread says it; no number
        ++told;
    }
    QCOMPARE(told, 21); // nine pairs of scenes begin alike, and one three
    QVERIFY(rows.contains(u"Вася пошел на рык и… — с хлебом"_s));
    QVERIFY(rows.contains(u"Вася пошел на рык и… — без хлеба"_s));
    QVERIFY(rows.contains(u"★ И появилась рядом с ним… — с хлебом"_s));

    // A screen reader reads the rows as they are shown.
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(window.list());
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i) {
        if (tree->child(i)->role() == QAccessible::TreeItem)
            names << tree->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(names, rows);

    // An exit says where it leads with the same words.
    window.list()->expand(list->index(int(rows.indexOf(u"- Ты кто? - спросил… — с хлебом"_s)), 0));
    const int hall = int(rows.indexOf(u"Вася вышел в большой зал… — с хлебом"_s));
    QVERIFY(hall >= 0);
    bool led = false;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex scene = list->index(row, 0);
        for (int exit = 0; exit < list->rowCount(scene); ++exit)
            led = led || list->index(exit, 0, scene).data().toString().endsWith(u" → "_s + rows[hall]);
    }
    QVERIFY(led);
}

// In a dark theme, at any scale, every label is inside its box and reads against it.
void TestMap::nothingIsClipped()
{
    MapWindow window(*layout);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    window.setPalette(dark);
    QSet<TakenStep> all;
    for (const SceneStep &step : map.steps)
        all.insert({keyOf(step.from), graph.transitions[step.transition].button});
    window.showProgress(all, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int boxes = 0;
    for (const QGraphicsItem *item : window.view()->scene()->items()) {
        const auto *box = qgraphicsitem_cast<const QGraphicsPathItem *>(item);
        if (!box || item->childItems().isEmpty() || item->data(MapWindow::RoleKind).toInt() == MapWindow::KindUnknown)
            continue;
        ++boxes;
        const auto *label = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item->childItems().first());
        QVERIFY(label);
        QVERIFY2(box->boundingRect().contains(label->sceneBoundingRect()), qPrintable(label->text()));
        const QColor fill = box->brush().color();
        const QColor ink = label->brush().color();
        QVERIFY2(std::abs(fill.lightnessF() - ink.lightnessF()) > 0.4, qPrintable(label->text()));
    }
    QCOMPARE(boxes, map.scenes.size() + 42 /* the restart marks */);
}

void TestMap::theListsLabelsAreWhole_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("listWidth"); // the splitter's share for the list
    QTest::addColumn<QString>("here");
    QTest::newRow("Russian, as it opens") << Language::Russian << 260 << u" (вы здесь)"_s;
    QTest::newRow("English, as it opens") << Language::English << 260 << u" (you are here)"_s;
    QTest::newRow("English, a narrow list") << Language::English << 120 << u" (you are here)"_s;
}

// Every row of the list shows its whole label, however narrow the list, at the scales the
// tests run at: a label too long for one line takes more, none runs past the list's edge
// (the current scene's, " (you are here)" last, did).
void TestMap::theListsLabelsAreWhole()
{
    QFETCH(Language, language);
    QFETCH(int, listWidth);
    QFETCH(QString, here);
    setLanguage(*qApp, language);
    const StoryLayout &drawn = StoryLayout::builtIn();
    MapWindow window(drawn);
    // Everything uncovered, the player in the hall of devils, whose name is long.
    window.showProgress(everyStep(), idOf(replay(kHallOfDevils)->form->state()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *splitter = qobject_cast<QSplitter *>(window.list()->parentWidget());
    QVERIFY(splitter);
    splitter->setSizes({listWidth, window.width() - listWidth});
    QTreeView *list = window.list();
    for (int row = 0; row < list->model()->rowCount(); ++row)
        list->expand(list->model()->index(row, 0));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    bool sawHere = false;
    const auto cutLabels = [&] {
        QStringList cut;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex scene = list->model()->index(row, 0);
            // Made by size and value, not brace-initialised: in the MinGW-w64 GCC 14 build against
            // Qt 6.8 the list made with {scene} here came out without the scene (a small program
            // does not show it), and one appended to an empty list draws GCC's -Warray-bounds.
            QList<QModelIndex> rows(1, scene);
            for (int exit = 0; exit < list->model()->rowCount(scene); ++exit)
                rows << list->model()->index(exit, 0, scene);
            for (const QModelIndex &index : rows) {
                const QRect shown = list->visualRect(index);
                const QString text = index.data().toString();
                sawHere = sawHere || text.endsWith(here);
                // What the style, which paints the row, needs for the label wrapped at the width it is given.
                QStyleOptionViewItem label;
                label.initFrom(list->viewport());
                label.font = list->font();
                label.text = text;
                label.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
                label.textElideMode = Qt::ElideNone;
                label.rect = shown;
                const int needed = list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &label, {}, list).height();
                if (shown.right() > list->viewport()->width() || shown.height() < needed)
                    cut << u"%1: %2 px high of %3, to %4 px in %5"_s.arg(text)
                               .arg(shown.height())
                               .arg(needed)
                               .arg(shown.right())
                               .arg(list->viewport()->width());
            }
        }
        return cut;
    };
    // The rows are measured again at the new width through the event loop.
    QTRY_VERIFY2(cutLabels().isEmpty(), qPrintable(cutLabels().join(u'\n')));
    QVERIFY(sawHere);
    setLanguage(*qApp, Language::Russian);
}

QTEST_MAIN(TestMap)
#include "tst_map.moc"
