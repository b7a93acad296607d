// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Walks the whole story: every configuration a player can reach from a fresh
// window, and every transition a click on a visible button makes. A
// configuration is the set of visible buttons with HasBread and the end
// button's caption and height. Each configuration is reached again by
// replaying its shortest road on a fresh window, so nothing but real clicks
// ever moves the game.
//
// On top of the configurations, scenesOf() draws the scenes: what the player
// sees, which adds the pane's text. It needs no further clicks, because the
// text a click writes depends only on the configuration it starts from, and
// a click that writes nothing leaves the text of the scene it was made in.

#include "game.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

#include <functional>

struct Configuration
{
    QStringList visible; // in tab order
    bool hasBread = true;
    QString endCaption; // as the end button shows it
    int endHeight = 0;
    bool ended = false; // GameState::ended(): the end button is shown (and, as the game promises, alone)

    QString key() const
    {
        return visible.join(u',') + QLatin1String(hasBread ? "|bread|" : "|none|") + endCaption + u'|'
            + QString::number(endHeight);
    }
};

struct Transition
{
    int from = 0;
    QString button;
    int to = 0;
    bool messageShown = false;
    QString message; // the message window's text, when one was shown
    bool writes = false; // the click changed the pane
    QStringList passage; // the pane's paragraphs after the click
    QString sceneId; // the id of the scene after the click
    bool sameId = false; // the click left the scene's id as it was (it changed nothing)
    bool fullWin = false; // the scene after the click is the full win (GameState::fullWin())
};

struct StoryGraph
{
    QList<Configuration> configurations; // [0] is the start
    QList<QStringList> roads; // shortest road to each configuration
    QList<QStringList> passages; // the pane's paragraphs when each was first reached
    QList<Transition> transitions;
    QString startId; // the opening question's scene id
};

// The catalogue row of a button; nullptr for a name that is not an option.
inline const OptionRow *optionRow(const QString &name)
{
    return optionNamed(name.toStdString());
}

inline Configuration configurationOf(const Game &game)
{
    const GameState &scene = game.scene();
    // The end button as it shows, once it has been made; its caption is the position's until then.
    const WrapButton *end = game.form->button(TForm1::ButtonGameOver);
    return {shownNames(scene), scene.HasBread, end ? end->caption() : TForm1::translated(scene.endCaption),
        scene.endHeight, scene.ended()};
}

// Runs work, closing at once every modal window it opens. Returns whether one was
// shown; the message window's text goes to *message.
template<typename Work> bool closingModalWindows(Work &&work, QString *message = nullptr)
{
    bool shown = false;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = true;
            if (const auto *box = qobject_cast<QMessageBox *>(modal); box && message)
                *message = box->text();
            modal->close();
        }
    });
    closer.start();
    work();
    closer.stop();
    return shown;
}

// Clicks the named button; a message window it opens is closed at once.
// Returns whether a message window was shown; its text goes to *message.
inline bool clickThrough(const Game &game, const QString &name, QString *message = nullptr)
{
    return closingModalWindows([&] { (void)game.click(name); }, message);
}

// Plays a road on a fresh window, closing any message window on the way.
inline std::unique_ptr<Game> replay(const QStringList &road)
{
    auto game = std::make_unique<Game>();
    for (const QString &name : road)
        clickThrough(*game, name);
    return game;
}

// A story that leaves buttons behind can grow without end; the walk stops past this many.
constexpr int kMostConfigurations = 200;

// visit(game, configuration index) runs on every configuration when first reached;
// step(before, transition, after) on every transition, with the window after the click.
inline StoryGraph exploreStory(const std::function<void(const Game &, int)> &visit = {},
    const std::function<void(const Configuration &, const Transition &, const Game &)> &step = {})
{
    StoryGraph graph;
    QHash<QString, int> index;

    auto reach = [&](const Game &game, const QStringList &road) {
        const Configuration configuration = configurationOf(game);
        const auto found = index.constFind(configuration.key());
        if (found != index.constEnd())
            return *found;
        const int id = int(graph.configurations.size());
        index.insert(configuration.key(), id);
        graph.configurations << configuration;
        graph.roads << road;
        graph.passages << game.lines();
        if (visit)
            visit(game, id);
        return id;
    };

    {
        Game start;
        reach(start, {});
        graph.startId = start.sceneId();
    }
    // Breadth first, so each road found is a shortest one.
    for (int from = 0; from < graph.configurations.size() && from < kMostConfigurations; ++from) {
        const Configuration before = graph.configurations[from];
        for (const QString &option : before.visible) {
            const auto game = replay(graph.roads[from]);
            bool writes = false;
            QObject::connect(game->form->Memo1->document(), &QTextDocument::contentsChanged, game->form.get(),
                [&writes] { writes = true; });
            Transition transition;
            const QString idBefore = game->sceneId();
            transition.from = from;
            transition.button = option;
            transition.messageShown = clickThrough(*game, option, &transition.message);
            transition.writes = writes;
            transition.passage = game->lines();
            const GameState &after = game->scene();
            transition.sceneId = idOf(after);
            transition.fullWin = after.fullWin();
            transition.sameId = transition.sceneId == idBefore;
            transition.to = reach(*game, graph.roads[from] + QStringList{option});
            if (step)
                step(before, transition, *game);
            graph.transitions << transition;
        }
    }
    return graph;
}

// What the player sees: the pane's text and the visible buttons with the end
// button's caption and height. While playing, HasBread is part of it too, since
// the same page leads on differently with and without the bread; after an
// ending it is not, since the restart sets it again.
struct Scene
{
    int configuration = 0; // the first configuration it was seen in
    QStringList passage;
    bool ended = false;
    bool bread = false; // the hero carries the bread here (for an ending: on some road to it)
    QString id; // as the window names it (GameState::id()) when the scene is first reached
    bool fullWin = false; // GameState::fullWin()
};

struct SceneStep
{
    int from = 0;
    int transition = 0; // into StoryGraph::transitions: the button and what its click did
    int to = 0;
};

struct SceneMap
{
    QList<Scene> scenes; // [0] is the opening question
    QList<SceneStep> steps;

    static QString key(const Configuration &configuration, const QStringList &passage)
    {
        QString key = configuration.visible.join(u',') + u'|' + configuration.endCaption + u'|'
            + QString::number(configuration.endHeight) + u'|' + passage.join(u'\n');
        if (!configuration.ended)
            key += QLatin1String(configuration.hasBread ? "|bread" : "|none");
        return key;
    }

    // The scene a window shows, or -1 when it shows none of them.
    int find(const Configuration &configuration, const QStringList &passage) const
    {
        return index.value(key(configuration, passage), -1);
    }

    // Where a click on the button leads from the scene, or -1 when the button is not on it.
    int next(int scene, const QString &button) const { return leaving.value(scene).value(button, -1); }

    QHash<QString, int> index;
    QList<QHash<QString, int>> leaving; // per scene: button -> scene
};

inline SceneMap scenesOf(const StoryGraph &graph)
{
    QList<QList<int>> transitionsFrom(graph.configurations.size());
    for (int t = 0; t < graph.transitions.size(); ++t)
        transitionsFrom[graph.transitions[t].from] << t;

    SceneMap map;
    auto reach = [&](int configuration, const QStringList &passage, const QString &sceneId, bool fullWin) {
        const Configuration &seen = graph.configurations[configuration];
        const QString key = SceneMap::key(seen, passage);
        int id = map.index.value(key, -1);
        if (id < 0) {
            id = int(map.scenes.size());
            map.index.insert(key, id);
            map.scenes << Scene{configuration, passage, seen.ended, false, sceneId, fullWin};
            map.leaving << QHash<QString, int>{};
        }
        map.scenes[id].bread = map.scenes[id].bread || seen.hasBread;
        return id;
    };

    reach(0, graph.passages[0], graph.startId, false);
    for (int from = 0; from < map.scenes.size(); ++from) {
        const Scene scene = map.scenes[from];
        for (const int t : transitionsFrom[scene.configuration]) {
            const Transition &transition = graph.transitions[t];
            // A click that changes nothing leaves this scene as it is, whichever scene of the
            // configuration the walk made it in.
            const int to = reach(transition.to, transition.writes ? transition.passage : scene.passage,
                transition.sameId ? scene.id : transition.sceneId,
                transition.sameId ? scene.fullWin : transition.fullWin);
            map.steps << SceneStep{from, t, to};
            map.leaving[from].insert(transition.button, to);
        }
    }
    return map;
}
