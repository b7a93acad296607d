// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "story.h"

#include "endingtable.h"
#include "sceneid.h"

#include <algorithm>
#include <cstring>

// Bits are read from 0 upwards, so the result follows the layout's order, not the order in which
// the options were shown.
std::vector<Option> GameState::shownOptions() const
{
    std::vector<Option> options;
    for (int i = 0; i < Options::kCount; ++i) {
        if (shown.test(std::size_t(i)))
            options.push_back(Option(i));
    }
    return options;
}

int GameState::ending() const
{
    return ended() ? endingIndex(madeBy, HasBread) : -1;
}

// ending() gives -1 while playing, so the sign is tested before the value is used as an index.
bool GameState::fullWin() const
{
    const int shownEnding = ending();
    return shownEnding >= 0 && kEndings[std::size_t(shownEnding)].fullWin;
}

std::string GameState::id() const
{
    return sceneId(madeBy, HasBread, ended());
}

// madeBy is left out on purpose: choose() calls this to decide whether madeBy should change at
// all. The four-iterator std::equal also returns false for passages of different lengths.
bool GameState::looksLike(const GameState &other) const
{
    const auto sameText = [](const char *a, const char *b) { return std::strcmp(a, b) == 0; };
    return HasBread == other.HasBread && endHeight == other.endHeight && shown == other.shown
        && sameText(endCaption, other.endCaption)
        && std::equal(passage.cbegin(), passage.cend(), other.passage.cbegin(), other.passage.cend(), sameText);
}

Story::Story()
{
    // The start options are set before FormCreate, which writes the passage but shows nothing
    // itself.
    for (const OptionRow &row : kOptionCatalogue)
        m_state.shown.set(std::size_t(row.option), row.visibleAtStart);
    FormCreate();
}

bool Story::choose(Option option)
{
    // The option's value is used directly as the row number, so the catalogue must keep the order
    // of the enum.
    const OptionRow &row = kOptionCatalogue[std::size_t(option)];
    if (!m_state.isShown(option) || !row.action)
        return false;
    // A full copy is needed because the action edits m_state in place.
    const GameState before = m_state;
    (this->*row.action)();
    // An action that only shows a message leaves the look unchanged, so madeBy keeps the earlier
    // action, the id stays the same and the result is false.
    if (!m_state.looksLike(before))
        m_state.madeBy = row.actionName;
    return m_state != before;
}

// Does nothing by default, so the story can be played through without a window, as everyPosition
// does.
void Story::showMessage(const char *)
{ }

void Story::hideOptions(std::initializer_list<Option> options)
{
    for (const Option option : options)
        m_state.shown.reset(std::size_t(option));
}

void Story::showOptions(std::initializer_list<Option> options)
{
    for (const Option option : options)
        m_state.shown.set(std::size_t(option));
}

// Pointers are stored, not copies of the characters, so each text must outlive every position that
// holds it.
void Story::writeLines(const std::vector<const char *> &lines)
{
    m_state.passage.insert(m_state.passage.end(), lines.cbegin(), lines.cend());
}

void Story::newPassage(const std::vector<const char *> &lines)
{
    clearPassage();
    writeLines(lines);
}

// The vector is both the result and the queue: positions found are appended and reached later by
// the same loop, which ends once no click leads anywhere new.
std::vector<GameState> everyPosition()
{
    std::vector<GameState> positions{Story().state()};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Copied, not referenced, because push_back below may move the vector's elements while
        // this position is still in use.
        const GameState here = positions[i];
        for (const Option option : here.shownOptions()) {
            Story story;
            story.setState(here);
            story.choose(option);
            const GameState &there = story.state();
            if (std::none_of(positions.cbegin(), positions.cend(), [&](const GameState &p) { return p == there; }))
                positions.push_back(there);
        }
    }
    return positions;
}

// The first call pays for the whole walk. If several positions share an id, the first found is
// returned, one that takes the fewest clicks from the start.
std::optional<GameState> sceneNamed(std::string_view id)
{
    // The story is the program's own and never changes: walked once.
    static const std::vector<GameState> positions = everyPosition();
    for (const GameState &position : positions) {
        if (position.id() == id)
            return position;
    }
    return std::nullopt;
}

std::vector<Option> readingOrder(const GameState &state)
{
    std::vector<Option> options = state.shownOptions();
    // With equal tops the smaller left comes first: left 10 goes before left 50. Buttons at the
    // same place keep their tab order, since the sort is stable.
    std::stable_sort(options.begin(), options.end(), [](Option a, Option b) {
        const Geometry &x = kOptionCatalogue[std::size_t(a)].geometry;
        const Geometry &y = kOptionCatalogue[std::size_t(b)].geometry;
        return x.top < y.top || (x.top == y.top && x.left < y.left);
    });
    return options;
}

// Compares whole names, case included. The pointer leads into the constant catalogue, so the
// caller does not own it.
const OptionRow *optionNamed(std::string_view name)
{
    for (const OptionRow &row : kOptionCatalogue) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}
