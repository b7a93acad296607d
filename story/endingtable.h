// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include <array>

// The endings in the order the story plays them. An ending is named by the
// click action that ends the game and, where the bread decides between two
// passages of one action, by the bread too; never by its text, nor by the
// action's address (a linker may fold the three wrong answers' identical
// bodies into one function). The titles are the book's own, not the game's.
//
// The ids are in players' records: once released, an id never changes.
struct EndingEntry
{
    enum Bread { Either, With, Without };

    const char *id; // the record's: "Button5Var2Click", or "Button5Var1Click:bread" and ":nobread"
    const char *actionName;
    Bread bread;
    const char *title; // source texts, in the book's translation context
    const char *chapter;
    bool fullWin = false;
};

extern const std::array<EndingEntry, 45> kEndings;

// The ending the named action reaches with or without the bread; -1 for an action that ends nothing.
int endingIndex(const char *actionName, bool hasBread);
