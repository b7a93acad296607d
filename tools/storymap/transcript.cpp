// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "transcript.h"

#include <QSet>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A visible option as the window shows it: read from the live button, not from the layout table.
struct ShownOption
{
    // Also the key that ties an option to its step, since it is compared with the button of a
    // transition below.
    QString name;
    QString caption;
    QRect geometry;
    bool wordWrap = false;
};

// A rectangle at x 10, y 20 that is 300 wide and 40 high gives "10,20 300×40".
QString geometryOf(const QRect &rect)
{
    return u"%1,%2 %3×%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// Explores the game once, groups the configurations into scenes, then walks the steps to gather
// roads and bread before printing, because a scene's header needs facts from all the steps that
// lead to it.
QString storyTranscript()
{
    QList<QList<ShownOption>> shown; // per configuration, in tab order
    const StoryGraph graph = exploreStory([&](const Game &game, int) {
        QList<ShownOption> options;
        for (const QString &name : game.visible()) {
            const WrapButton *button = game.button(name);
            options << ShownOption{name, button->caption(), button->geometry(), button->wordWrap()};
        }
        // Appended without looking at the number passed in, so the lookup by scene.configuration
        // below relies on the visits coming in the order of graph.configurations.
        shown << options;
    });
    const SceneMap map = scenesOf(graph);

    // A road to each scene, the first one found (the scenes are numbered breadth first), and
    // whether the hero carries the bread on arrival: on every road, on none, or on some.
    QList<QStringList> roads(map.scenes.size());
    // A set, so arrivals that differ leave both true and false in it, and a size of two means "on
    // some roads".
    QList<QSet<bool>> bread(map.scenes.size());
    // Kept apart from roads because the start's road is empty although it is reached.
    QList<bool> reached(map.scenes.size(), false);
    reached[0] = true;
    bread[0] << graph.configurations[0].hasBread;
    // A road is built from the road of step.from, so that scene must have got its own road from an
    // earlier step. Later steps into a reached scene add only to its bread.
    for (const SceneStep &step : map.steps) {
        const Transition &transition = graph.transitions[step.transition];
        bread[step.to] << graph.configurations[transition.to].hasBread;
        if (!reached[step.to]) {
            reached[step.to] = true;
            roads[step.to] = roads[step.from] + QStringList{transition.button};
        }
    }

    QString text;
    QTextStream out(&text);
    out << "The story of Кварбело as the player reads it: every scene the game can reach, its whole passage\n"
           "(one paragraph a line), each option shown with its place (left,top width×height) and caption,\n"
           "where the option leads, and the end button. Written by tools/storymap from an exploration of\n"
           "the game; ./kvarbelo.sh map rewrites it, and a test fails when the game no longer plays this.\n";

    for (int id = 0; id < map.scenes.size(); ++id) {
        const Scene &scene = map.scenes[id];
        const Configuration &configuration = graph.configurations[scene.configuration];
        QString state;
        // A playing scene has one bread state of its own; an ending takes its wording from what
        // was gathered over all arrivals.
        if (!scene.ended)
            state = scene.bread ? u"playing, Вася carries the bread"_s : u"playing, the bread is gone"_s;
        else if (bread[id].size() > 1)
            state = u"an ending, reached with the bread and without it"_s;
        else
            state = bread[id].contains(true) ? u"an ending, reached with the bread"_s
                                             : u"an ending, reached without the bread"_s;

        out << "\nscene " << id << ": " << state << '\n';
        out << "road: " << (roads[id].isEmpty() ? u"(the start)"_s : roads[id].join(u' ')) << '\n';
        out << "passage:\n";
        for (const QString &line : scene.passage)
            out << (line.isEmpty() ? u"    |"_s : u"    | "_s + line) << '\n';
        out << "options:\n";
        for (const ShownOption &option : shown[scene.configuration]) {
            // The padding aligns the columns but never cuts: a name of 5 characters gets 14
            // spaces, one of 19 or more gets none.
            out << "    " << option.name.leftJustified(19) << geometryOf(option.geometry).leftJustified(14) << ' '
                << (option.wordWrap ? "wrapped " : "") << '"' << option.caption << "\"\n";
            // The result is used without a check against cend(), so each shown option must have a
            // step from this scene.
            const auto found = std::find_if(map.steps.cbegin(), map.steps.cend(), [&](const SceneStep &s) {
                return s.from == id && graph.transitions[s.transition].button == option.name;
            });
            const Transition &transition = graph.transitions[found->transition];
            out << "        → ";
            if (transition.messageShown)
                out << "a message window: \"" << transition.message << "\"; then ";
            // A step back to the same scene that does write is printed with the scene number, not
            // as "nothing changes".
            if (found->to == id && !transition.writes)
                out << "nothing changes\n";
            else
                out << "scene " << found->to << '\n';
        }
        // Printed even while the button is hidden, so a changed caption or height shows in every
        // scene's text.
        out << "end button: \"" << configuration.endCaption << "\", " << configuration.endHeight << " high, "
            << (configuration.ended ? "shown" : "hidden") << '\n';
    }
    return text;
}
