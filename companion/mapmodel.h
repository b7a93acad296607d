// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The story's map as the player has seen it, without a widget: the layout the
// story-map tool committed (Graphviz's layout of docs/storymap.dot) and, on top
// of it, which scenes and exits a player's steps have uncovered.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

struct MapScene
{
    // Whether Вася carries the bread on arriving: on every road there, on none, or (an ending) on some.
    enum Bread { With, Without, Either };

    QString key; // the scene's id (GameState::id()); empty for a restart mark
    QString label; // the first words of its passage, numbered where other scenes begin alike
    QString name; // the same, without the number
    QRectF box; // y grows downwards
    bool ended = false;
    bool win = false;
    Bread bread = Either;
    bool restart = false; // the mark beside an ending: its end button, back to the first question
};

struct MapExit
{
    int from = 0;
    int to = 0;
    QString option; // the button's name
    QString caption; // as the button shows it
    QStringList captionLines; // the caption broken into lines as the map prints it
    QList<QList<QPointF>> splines; // cubic Bézier pieces: a start point, then three points per piece
    bool arrow = false;
    QPointF arrowTip; // where the arrowhead ends, past the last spline point
    QPointF labelCentre;
};

class StoryLayout
{
public:
    // Graphviz's JSON output of the story map; an empty layout when it cannot be read.
    static StoryLayout fromJson(const QByteArray &json);
    // The layout built into the game for the language of the moment, read on the first call.
    static const StoryLayout &builtIn();

    bool isEmpty() const { return scenes.isEmpty(); }
    int find(const QString &key) const { return m_byKey.value(key, -1); }
    // The other scenes whose passages begin as this one's does.
    QList<int> namesakes(int scene) const;
    const QList<int> &exitsFrom(int scene) const { return m_exitsFrom[scene]; }

    QRectF bounds;
    QList<MapScene> scenes;
    QList<MapExit> exits;
    int start = -1; // the opening question

private:
    QHash<QString, int> m_byKey;
    QList<QList<int>> m_exitsFrom;
};

// One step a player has taken: an option pressed in a scene.
struct TakenStep
{
    QString scene; // its key
    QString option;

    friend bool operator==(const TakenStep &a, const TakenStep &b)
    {
        return a.scene == b.scene && a.option == b.option;
    }
    friend size_t qHash(const TakenStep &step, size_t seed = 0) { return qHashMulti(seed, step.scene, step.option); }
};

// What the steps uncover: from the opening question, every scene a taken exit
// leads to, and each exit of those scenes, taken or not. Steps that start in a
// scene no taken road reaches uncover nothing.
class ExploredMap
{
public:
    ExploredMap(const StoryLayout &layout, const QSet<TakenStep> &taken);

    bool seen(int scene) const { return m_road.contains(scene); }
    bool taken(int exit) const { return m_taken.contains(exit); }
    // Seen scenes (restart marks included), in the order a breadth-first walk finds them.
    const QList<int> &scenes() const { return m_scenes; }
    // The exits of the seen scenes that are taken, and those that are not.
    QList<int> takenExits() const;
    QList<int> unknownExits() const;
    // The options of the shortest taken road from the opening question; empty for the opening itself.
    QStringList roadTo(int scene) const;

private:
    const StoryLayout &m_layout;
    QList<int> m_scenes;
    QHash<int, int> m_road; // scene -> the exit it is first reached by (-1: the start)
    QSet<int> m_taken;
};
