// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "mapmodel.h"

#include "language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Turns a story layout, written by Graphviz as JSON, into scenes and exits, then works out which
// of them the player knows. Scenes and exits refer to each other by their index in the layout's
// lists, so the order in which they are read matters. An ExploredMap makes one search from the
// start over the steps taken, and its other methods read what that search found.
constexpr double kPointsPerInch = 72;

// Graphviz writes a point as "x,y" in points, y growing upwards.
QPointF point(QStringView text, double height)
{
    // With a height of 100, "10,30" becomes (10, 70). An empty text gives (0, height).
    const qsizetype comma = text.indexOf(u',');
    return {text.left(comma).toDouble(), height - text.mid(comma + 1).toDouble()};
}

// An edge's "pos": per spline (';' between them), an optional "s,x,y" and
// "e,x,y" (where the arrowheads end) and then the B-spline's points.
void readRoute(const QString &pos, double height, MapExit &exit)
{
    for (const QString &spline : pos.split(u';', Qt::SkipEmptyParts)) {
        QList<QPointF> points;
        for (const QString &item : spline.split(u' ', Qt::SkipEmptyParts)) {
            // "e,120,40" gives the tip (120, 40) before the flip. An "s," item is dropped, so it
            // never becomes a point of the curve.
            if (item.startsWith("e,"_L1)) {
                exit.arrow = true;
                exit.arrowTip = point(QStringView(item).mid(2), height);
            } else if (!item.startsWith("s,"_L1)) {
                points << point(item, height);
            }
        }
        exit.splines << points;
    }
}

} // namespace

StoryLayout StoryLayout::fromJson(const QByteArray &json)
{
    const QJsonObject graph = QJsonDocument::fromJson(json).object();
    const QStringList bb = graph.value("bb"_L1).toString().split(u',');
    const QJsonArray nodes = graph.value("objects"_L1).toArray();
    // Text that isn't JSON parses to an empty object and ends here too, as an empty layout.
    if (bb.size() != 4 || nodes.isEmpty())
        return {};

    StoryLayout layout;
    const double height = bb[3].toDouble();
    // A box of "10,20,210,120" becomes left 10, top 0, width 200, height 100; the top is 0 because
    // y is measured down from the box's upper edge.
    layout.bounds = QRectF(bb[0].toDouble(), height - bb[3].toDouble(), bb[2].toDouble() - bb[0].toDouble(),
        bb[3].toDouble() - bb[1].toDouble());
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        MapScene scene;
        scene.key = node.value("scene"_L1).toString();
        scene.label = node.value("label"_L1).toString();
        scene.name = node.value("words"_L1).toString(scene.label);
        // Sizes come in inches but positions in points: a width of "1.5" is 108 points. The
        // position is the node's centre, so the box starts half a size up and left of it.
        const QSizeF size(node.value("width"_L1).toString().toDouble() * kPointsPerInch,
            node.value("height"_L1).toString().toDouble() * kPointsPerInch);
        const QPointF centre = point(node.value("pos"_L1).toString(), height);
        scene.box = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
        scene.win = node.value("win"_L1).toString() == "true"_L1;
        scene.ended = node.value("ended"_L1).toString() == "true"_L1;
        const QString bread = node.value("bread"_L1).toString();
        if (bread == "with"_L1)
            scene.bread = MapScene::With;
        else if (bread == "without"_L1)
            scene.bread = MapScene::Without;
        scene.restart = scene.key.isEmpty();
        if (node.value("name"_L1).toString() == "s0"_L1)
            layout.start = int(layout.scenes.size());
        // The scene is appended only at the end of the loop, so the present size is the index it
        // will get.
        if (!scene.restart)
            layout.m_byKey.insert(scene.key, int(layout.scenes.size()));
        layout.scenes << scene;
    }
    layout.m_exitsFrom.resize(layout.scenes.size());
    for (const QJsonValue &value : graph.value("edges"_L1).toArray()) {
        const QJsonObject edge = value.toObject();
        MapExit exit;
        // Tail and head are used as indexes into the scenes, so the loop above must keep every
        // node in its order. A missing number becomes -1, and one bad edge empties the whole
        // layout.
        exit.from = edge.value("tail"_L1).toInt(-1);
        exit.to = edge.value("head"_L1).toInt(-1);
        if (exit.from < 0 || exit.from >= layout.scenes.size() || exit.to < 0 || exit.to >= layout.scenes.size())
            return {};
        exit.option = edge.value("option"_L1).toString();
        exit.caption = edge.value("caption"_L1).toString();
        // The label is the caption broken at spaces, and below it, for a maintainer, a note.
        exit.captionLines = edge.value("label"_L1).toString().split(u'\n');
        // For the caption "go home now" and the lines "go home", "now", "note", the last is
        // dropped and the other two match. If no match is found, the caption stays as one line.
        while (!exit.captionLines.isEmpty() && exit.captionLines.join(u' ') != exit.caption)
            exit.captionLines.removeLast();
        if (exit.captionLines.isEmpty())
            exit.captionLines = QStringList{exit.caption};
        readRoute(edge.value("pos"_L1).toString(), height, exit);
        exit.labelCentre = point(edge.value("lp"_L1).toString(), height);
        layout.m_exitsFrom[exit.from] << int(layout.exits.size());
        layout.exits << exit;
    }
    if (layout.start < 0)
        return {};
    return layout;
}

const StoryLayout &StoryLayout::builtIn()
{
    // Each language's map has its own layout, its labels being of other sizes; the scenes'
    // ids are the same in both.
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? fromJson(file.readAll()) : StoryLayout{};
    };
    // Each layout is read once, on the first call in its language, and kept until the program
    // ends, so a reference to one outlives a language switch. A failed read is kept as well, as an
    // empty layout.
    if (currentLanguage() == Language::English) {
        static const StoryLayout english = read(u":/storymap.en.json"_s);
        return english;
    }
    static const StoryLayout russian = read(u":/storymap.json"_s);
    return russian;
}

QList<int> StoryLayout::namesakes(int scene) const
{
    QList<int> others;
    for (int other = 0; other < scenes.size(); ++other) {
        if (other != scene && !scenes[other].restart && scenes[other].name == scenes[scene].name)
            others << other;
    }
    return others;
}

ExploredMap::ExploredMap(const StoryLayout &layout, const QSet<TakenStep> &taken)
    : m_layout(layout)
{
    if (layout.isEmpty())
        return;
    // Breadth first, so each scene's road is a shortest one.
    m_scenes << layout.start;
    // -1 means that no exit leads here: it ends the walk in roadTo() and also marks the start as
    // reached.
    m_road.insert(layout.start, -1);
    // The list is both queue and result and grows inside the loop, so it must be walked by index,
    // not by iterator.
    for (qsizetype i = 0; i < m_scenes.size(); ++i) {
        const int scene = m_scenes[i];
        for (const int exit : layout.exitsFrom(scene)) {
            const MapExit &way = layout.exits[exit];
            if (!taken.contains({layout.scenes[scene].key, way.option}))
                continue;
            m_taken.insert(exit);
            // An exit to a scene already reached still counts as taken, but the first road stays.
            // If start leads to A and B, and A to B, the road to B is the direct one.
            if (!m_road.contains(way.to)) {
                m_road.insert(way.to, exit);
                m_scenes << way.to;
            }
        }
    }
}

QList<int> ExploredMap::takenExits() const
{
    QList<int> exits;
    // Going by scene rather than by m_taken gives the exits in the order of the search.
    for (const int scene : m_scenes) {
        for (const int exit : m_layout.exitsFrom(scene)) {
            if (m_taken.contains(exit))
                exits << exit;
        }
    }
    return exits;
}

QList<int> ExploredMap::unknownExits() const
{
    QList<int> exits;
    for (const int scene : m_scenes) {
        for (const int exit : m_layout.exitsFrom(scene)) {
            if (!m_taken.contains(exit))
                exits << exit;
        }
    }
    return exits;
}

QStringList ExploredMap::roadTo(int scene) const
{
    QStringList road;
    // Walks back from the scene, so the options are prepended: for start, x, A, y, B it finds y,
    // then x, and returns x, y. The start and a scene not reached both give an empty road.
    for (int exit = m_road.value(scene, -1); exit >= 0; exit = m_road.value(m_layout.exits[exit].from, -1))
        road.prepend(m_layout.exits[exit].option);
    return road;
}
