// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "storywalk.h"

#include <map>
#include <sstream>

namespace {

// A story that keeps the message it was asked to show, for the walk to write down.
class Walker : public Story
{
public:
    // Stays null unless choose() opens a message window. The pointer is kept in WalkExit after
    // this object is gone, so the text must not belong to the story.
    const char *message = nullptr;

protected:
    void showMessage(const char *text) override { message = text; }
};

// Two positions with equal keys are one scene, both to the walk and to find().
std::string keyOf(const GameState &state)
{
    std::string key = state.shown.to_string() + '|' + state.endCaption + '|' + std::to_string(state.endHeight);
    for (const char *line : state.passage)
        key += std::string("|") + line;
    // An ended position leaves the bread out, so arrivals with and without it merge into one
    // scene, and that scene's bread set then holds both values.
    if (!state.ended())
        key += state.HasBread ? "|bread" : "|none";
    return key;
}

// Pads to a width counted in characters, not bytes (the geometry has a '×').
std::string padded(const std::string &text, std::size_t width)
{
    // In UTF-8 every byte after a character's first has the top bits 10, so only the other bytes
    // count. "12,34 56×78" is 12 bytes but 11 characters, and a width of 14 adds three spaces.
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    // The comparison also keeps the unsigned subtraction from wrapping; a text already too wide
    // comes back uncut.
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

} // namespace

int StoryWalk::find(const GameState &state) const
{
    const std::string key = keyOf(state);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (keyOf(scenes[i].state) == key)
            return int(i);
    }
    return -1;
}

StoryWalk walkStory()
{
    StoryWalk walk;
    std::map<std::string, int> index;
    auto reach = [&](const GameState &state, const std::vector<Option> &road) {
        // The size is read before the push, so a new key maps to the index its scene is about to
        // take: 0 for the start. For a known key emplace() changes nothing and gives back the
        // earlier index.
        const auto [found, added] = index.emplace(keyOf(state), int(walk.scenes.size()));
        if (added)
            walk.scenes.push_back({state, road, {}, {}});
        // Runs for known scenes too, since a later road may arrive with the other bread value.
        walk.scenes[std::size_t(found->second)].bread.insert(state.HasBread);
        return found->second;
    };
    reach(Story().state(), {});
    // The scenes double as the queue: reach() appends while this loop runs, so the size is read
    // again each round, and the walk ends once no click finds a new key.
    for (std::size_t from = 0; from < walk.scenes.size(); ++from) {
        // A copy, because a push in reach() may move the scenes and leave a reference dangling.
        const GameState here = walk.scenes[from].state;
        for (const Option option : here.shownOptions()) {
            // A new story for each option, so neither the position nor the message of one click
            // carries over to the next.
            Walker story;
            story.setState(here);
            WalkExit exit{option};
            exit.changes = story.choose(option);
            exit.message = story.message;
            std::vector<Option> road = walk.scenes[from].road;
            road.push_back(option);
            // A refused choice leads back to its own scene and never enters the index.
            exit.to = exit.changes ? reach(story.state(), road) : int(from);
            walk.scenes[from].exits.push_back(exit);
        }
    }
    return walk;
}

std::string transcriptOf(const StoryWalk &walk, const std::function<std::string(const char *)> &translate)
{
    std::ostringstream out;
    out << "The story of Кварбело as the player reads it: every scene the game can reach, its whole passage\n"
           "(one paragraph a line), each option shown with its place (left,top width×height) and caption,\n"
           "where the option leads, and the end button. Written by tools/storymap from an exploration of\n"
           "the game; ./kvarbelo.sh map rewrites it, and a test fails when the game no longer plays this.\n";
    for (std::size_t id = 0; id < walk.scenes.size(); ++id) {
        const WalkScene &scene = walk.scenes[id];
        const GameState &state = scene.state;
        std::string said;
        if (!state.ended())
            said = state.HasBread ? "playing, Вася carries the bread" : "playing, the bread is gone";
        else if (scene.bread.size() > 1)
            said = "an ending, reached with the bread and without it";
        else
            said = scene.bread.count(true) ? "an ending, reached with the bread"
                                           : "an ending, reached without the bread";
        out << "\nscene " << id << ": " << said << '\n';
        out << "road: ";
        if (scene.road.empty())
            out << "(the start)";
        for (std::size_t i = 0; i < scene.road.size(); ++i)
            out << (i ? " " : "") << kOptionCatalogue[std::size_t(scene.road[i])].name;
        out << "\npassage:\n";
        for (const char *line : state.passage) {
            const std::string text = translate(line);
            out << (text.empty() ? "    |" : "    | " + text) << '\n';
        }
        out << "options:\n";
        for (const WalkExit &exit : scene.exits) {
            const OptionRow &row = kOptionCatalogue[std::size_t(exit.option)];
            // The end button's height and caption change with the position, so they come from the
            // state; the other options take theirs from the catalogue.
            const bool end = exit.option == Options::ButtonGameOver;
            const Geometry &at = row.geometry;
            const std::string place = std::to_string(at.left) + ',' + std::to_string(at.top) + ' '
                + std::to_string(at.width) + "×" + std::to_string(end ? state.endHeight : at.height);
            out << "    " << padded(row.name, 19) << padded(place, 14) << ' ' << (row.wordWrap ? "wrapped " : "") << '"'
                << translate(end ? state.endCaption : row.caption) << "\"\n";
            out << "        → ";
            if (exit.message)
                out << "a message window: \"" << translate(exit.message) << "\"; then ";
            if (!exit.changes)
                out << "nothing changes\n";
            else
                out << "scene " << exit.to << '\n';
        }
        out << "end button: \"" << translate(state.endCaption) << "\", " << state.endHeight << " high, "
            << (state.ended() ? "shown" : "hidden") << '\n';
    }
    return out.str();
}
