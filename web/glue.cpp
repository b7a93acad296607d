// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The story as the page sees it: a few plain C functions (no embind, which would bring its
// runtime for four calls) that answer in JSON, for the page's script to parse. Texts go out
// as their sources; the page translates them. The undo history is kept here as GameState
// values, as the desktop's companion keeps it, so that a step undone is the position itself
// put back whole, never a replay.

#include "endingtable.h"
#include "story.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <deque>
#include <string>

namespace {

// A story that keeps the message window's text for the page, which shows it once the action
// has returned (a page cannot wait inside a call for the player to close a window).
class PageStory : public Story
{
public:
    const char *message = nullptr;

protected:
    void showMessage(const char *text) override { message = text; }
};

PageStory &story()
{
    static PageStory theStory;
    return theStory;
}

// The steps of one play, as on the desktop: the scene before each choice that changed it;
// redo holds the scenes undone. Back at the opening question a new play begins.
constexpr std::size_t kMostSteps = 300;
std::deque<GameState> undoSteps;
std::deque<GameState> redoSteps;

// JSON's escapes, written by hand: the standard library has none.
void appendQuoted(std::string &out, const char *text)
{
    out += '"';
    for (const char *c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u == '"' || u == '\\') {
            out += '\\';
            out += *c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += *c;
        }
    }
    out += '"';
}

void appendField(std::string &out, const char *name, const char *text)
{
    appendQuoted(out, name);
    out += ':';
    if (text)
        appendQuoted(out, text);
    else
        out += "null";
}

void appendField(std::string &out, const char *name, long value)
{
    appendQuoted(out, name);
    out += ':' + std::to_string(value);
}

void appendFlag(std::string &out, const char *name, bool value)
{
    appendQuoted(out, name);
    out += value ? ":true" : ":false";
}

// The answer of the last call, kept until the next one: the page copies it out at once.
std::string &answer()
{
    static std::string text;
    return text;
}

} // namespace

extern "C" {

// The stored layout and the endings, once at start: {"title", "options": [rows in tab order],
// "endings": [in the story's order]}.
EMSCRIPTEN_KEEPALIVE const char *kv_catalogue()
{
    std::string &out = answer();
    out = "{";
    appendField(out, "title", kAppTitle);
    out += ",\"options\":[";
    for (const OptionRow &row : kOptionCatalogue) {
        out += row.option == 0 ? "{" : ",{";
        appendField(out, "name", row.name);
        out += ',';
        appendField(out, "caption", row.caption);
        out += ',';
        appendField(out, "left", row.geometry.left);
        out += ',';
        appendField(out, "top", row.geometry.top);
        out += ',';
        appendField(out, "width", row.geometry.width);
        out += ',';
        appendField(out, "height", row.geometry.height);
        out += ',';
        appendFlag(out, "wordWrap", row.wordWrap);
        out += '}';
    }
    out += "],\"endings\":[";
    for (const EndingEntry &entry : kEndings) {
        out += &entry == &kEndings.front() ? "{" : ",{";
        appendField(out, "id", entry.id);
        out += ',';
        appendField(out, "title", entry.title);
        out += ',';
        appendField(out, "chapter", entry.chapter);
        out += ',';
        appendFlag(out, "fullWin", entry.fullWin);
        out += '}';
    }
    out += "]}";
    return out.c_str();
}

// The position whole, and what undo and redo can do from it.
EMSCRIPTEN_KEEPALIVE const char *kv_state()
{
    const GameState &state = story().state();
    std::string &out = answer();
    out = "{\"shown\":[";
    bool first = true;
    for (const Option option : state.shownOptions()) {
        out += (first ? "" : ",") + std::to_string(int(option));
        first = false;
    }
    out += "],\"passage\":[";
    first = true;
    for (const char *line : state.passage) {
        if (!first)
            out += ',';
        appendQuoted(out, line);
        first = false;
    }
    out += "],";
    appendFlag(out, "HasBread", state.HasBread);
    out += ',';
    appendField(out, "endCaption", state.endCaption);
    out += ',';
    appendField(out, "endHeight", state.endHeight);
    out += ',';
    appendField(out, "madeBy", state.madeBy);
    out += ',';
    appendField(out, "id", state.id().c_str());
    out += ',';
    appendField(out, "ending", state.ending());
    out += ',';
    appendFlag(out, "canUndo", !undoSteps.empty());
    out += ',';
    appendFlag(out, "canRedo", !redoSteps.empty());
    out += '}';
    return out.c_str();
}

// Runs the click action of the option in the catalogue's row: {"changed", "message"}.
EMSCRIPTEN_KEEPALIVE const char *kv_choose(int option)
{
    if (option < 0 || option >= Options::kCount)
        return "{\"changed\":false,\"message\":null}";
    static const GameState opening = Story().state();
    const GameState before = story().state();
    story().message = nullptr;
    const bool changed = story().choose(Option(option));
    if (story().state() == opening) {
        undoSteps.clear();
        redoSteps.clear();
    } else if (changed) {
        undoSteps.push_back(before);
        if (undoSteps.size() > kMostSteps)
            undoSteps.pop_front();
        redoSteps.clear();
    }
    std::string &out = answer();
    out = "{";
    appendFlag(out, "changed", changed);
    out += ',';
    appendField(out, "message", story().message);
    out += '}';
    return out.c_str();
}

// Puts the scene before the last step back (undo) or the one undone (redo); false when none.
EMSCRIPTEN_KEEPALIVE bool kv_undo()
{
    if (undoSteps.empty())
        return false;
    redoSteps.push_back(story().state());
    story().setState(undoSteps.back());
    undoSteps.pop_back();
    return true;
}

EMSCRIPTEN_KEEPALIVE bool kv_redo()
{
    if (redoSteps.empty())
        return false;
    undoSteps.push_back(story().state());
    story().setState(redoSteps.back());
    redoSteps.pop_back();
    return true;
}

} // extern "C"
