// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The story's rules on its position alone, with no window and no Qt:
//   tst_storywalk STORY.TXT FORMAT1-SCENES.TXT
// the whole story walked and written out is the committed transcript, every id released in
// a record still names a scene or an ending of the story, and the position belongs to its story.

#include "endingtable.h"
#include "storywalk.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

int failures = 0;

void check(bool holds, const std::string &what)
{
    if (!holds) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    }
}

std::string contentsOf(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    check(bool(file), std::string("cannot read ") + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string identity(const char *source)
{
    return source;
}

// The walk written out is the transcript the game was last committed with; else the first line that differs.
void theTranscriptIsTheStory(const StoryWalk &walk, const char *committed)
{
    std::istringstream want(contentsOf(committed));
    std::istringstream got(transcriptOf(walk, identity));
    for (int line = 1;; ++line) {
        std::string a;
        std::string b;
        const bool wanted = bool(std::getline(want, a));
        const bool played = bool(std::getline(got, b));
        if (!wanted && !played)
            return;
        if (wanted != played || a != b) {
            check(false,
                "line " + std::to_string(line) + " of " + committed + " is\n  " + a + "\nwhere the story plays\n  "
                    + b);
            return;
        }
    }
}

// The scene ids the first release's records named and the 45 endings' ids are scenes and endings
// the story still reaches: a record of any release keeps its map and its book.
void everyReleasedIdIsInTheStory(const StoryWalk &walk, const char *format1Scenes)
{
    std::set<std::string> scenes;
    std::set<std::string> endings;
    for (const WalkScene &scene : walk.scenes) {
        scenes.insert(scene.state.id());
        for (const WalkExit &exit : scene.exits) {
            // An ending is the action that ends the game with the passage it writes: three wrong
            // answers reach one scene and three endings.
            const GameState &after = walk.scenes[std::size_t(exit.to)].state;
            Story story;
            story.setState(scene.state);
            story.choose(exit.option);
            if (after.ended() && !scene.state.ended())
                endings.insert(kEndings[std::size_t(story.state().ending())].id);
        }
    }
    std::istringstream lines(contentsOf(format1Scenes));
    int released = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string id = line.substr(line.find(' ') + 1);
        check(scenes.count(id) == 1, "the released scene " + id + " is not in the story");
        ++released;
    }
    check(released == 74, "the first release named 74 scenes, not " + std::to_string(released));
    check(endings.size() == kEndings.size() && kEndings.size() == 45, "45 endings are reached");
    for (const EndingEntry &ending : kEndings)
        check(endings.count(ending.id) == 1, std::string("the ending ") + ending.id + " is reached");
}

// The layout's rows stand in their options' places, and every option is shown in some scene.
void theLayoutIsTheStorys(const StoryWalk &walk)
{
    std::set<int> shown;
    for (const WalkScene &scene : walk.scenes) {
        for (const Option option : scene.state.shownOptions())
            shown.insert(int(option));
    }
    for (std::size_t i = 0; i < kOptionCatalogue.size(); ++i) {
        const OptionRow &row = kOptionCatalogue[i];
        check(std::size_t(row.option) == i, std::string(row.name) + " stands in another option's row");
        check(optionNamed(row.name) == &row, std::string(row.name) + " is named twice");
        check((row.action == nullptr) == (row.actionName == nullptr), std::string(row.name) + "'s action has no id");
        check(shown.count(int(i)) == 1, std::string(row.name) + " is never shown");
    }
    check(walk.scenes.size() == 74, "74 scenes, not " + std::to_string(walk.scenes.size()));
}

// Each story holds its own position: a second game keeps its bread while the first spends it
// (once, they shared one flag); an option not shown takes no click; the message window's
// answer changes nothing, and the scene is still the one its last change made.
void thePositionIsTheStorys()
{
    Story spending;
    Story keeping;
    for (const Option option : {Options::Button0Var4, Options::Button1Lev1Var4, Options::Button1Lev2Var3})
        check(spending.choose(option), std::string("the road without the bread at ") + kOptionCatalogue[option].name);
    check(!spending.state().HasBread && keeping.state().HasBread, "each game has its own bread");

    const GameState before = keeping.state();
    check(!keeping.choose(Options::ButtonGameOver) && keeping.state() == before, "a hidden option takes no click");

    Story wager;
    for (const Option option : {Options::Button0Var4, Options::Button1Lev1Var4, Options::Button1Lev2Var3,
             Options::Button1Lev3Var1, Options::Button2Lev1Var5, Options::Button2Dalee, Options::Button41Lev1Var1,
             Options::Button41Lev2Yes, Options::Button41Lev3Var0})
        wager.choose(option);
    check(wager.state().isShown(Options::Button41Lev4Var4), "the riddle of the names is asked");
    const GameState asked = wager.state();
    check(!wager.choose(Options::Button41Lev4Var4) && wager.state() == asked
            && std::strcmp(wager.state().madeBy, asked.madeBy) == 0,
        "the message window's answer changes nothing");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORY.TXT FORMAT1-SCENES.TXT\n", argv[0]);
        return 2;
    }
    const StoryWalk walk = walkStory();
    const int checks[] = {
        (theTranscriptIsTheStory(walk, argv[1]), failures),
        (everyReleasedIdIsInTheStory(walk, argv[2]), failures),
        (theLayoutIsTheStorys(walk), failures),
        (thePositionIsTheStorys(), failures),
    };
    int failed = 0;
    for (std::size_t i = 0; i < std::size(checks); ++i)
        failed += checks[i] > (i ? checks[i - 1] : 0) ? 1 : 0;
    std::printf("%d passed, %d failed\n", int(std::size(checks)) - failed, failed);
    return failed ? 1 : 0;
}
