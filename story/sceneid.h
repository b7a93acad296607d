// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The name a scene is saved under (the map's steps in the record): written down by
// us, never derived from a text, a place, a language or an address in memory.
//
// These ids are in players' files: once released, an id never changes, or those
// files forget their maps. A new scene gets a new id; a scene whose text is mended
// keeps its own.
//
// A scene is named after the action that makes it (the last click that changed the
// options or the passage), or, where several actions make the same scene, one of
// them; while playing, ":bread" or ":nobread" follows, since the
// same page leads on differently with and without the bread. An ending scene has no
// bread, as the restart gives it back, unless one action ends the game with two
// passages for it (then ":bread" or ":nobread" as in the ending's id).
//   "FormCreate:bread"            the opening question
//   "Button2Lev1Var2Click:nobread" the monster's growl, Вася without his bread
//   "Button0Var1Click"            a wrong answer to the opening question, any of the three
std::string sceneId(const char *madeBy, bool hasBread, bool ended);
