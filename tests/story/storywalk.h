// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Walks the whole story on its position alone, with no window: every scene a player can
// reach from the start, and where each option shown in it leads. A scene is what the player
// sees: the options shown, the end button, the passage and, while playing, the bread, since
// the same page leads on differently with and without it. Breadth first, so that the road
// found to each scene is a shortest one, and the scenes are numbered as the story map and
// the transcript (docs/story.txt) number them.

#include "story.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

struct WalkExit
{
    Option option;
    int to = 0; // the scene the option leads to
    const char *message = nullptr; // the message window's text, when it opens one
    bool changes = true; // false: the position stays as it was
};

struct WalkScene
{
    GameState state; // as first reached
    std::vector<Option> road; // the first road found to it from the start
    std::set<bool> bread; // whether Вася carries the bread on arriving, over every road there
    std::vector<WalkExit> exits; // one per option shown, in tab order
};

struct StoryWalk
{
    std::vector<WalkScene> scenes; // [0] is the opening question
    int find(const GameState &state) const; // -1 for a position that is none of them
};

StoryWalk walkStory();

// The whole story as the player reads it, in the format of docs/story.txt, each text as
// translate() gives it (the sources are the Russian).
std::string transcriptOf(const StoryWalk &walk, const std::function<std::string(const char *)> &translate);
