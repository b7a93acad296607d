// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "language.h"

#include <cstdio>
#include <optional>

class QCoreApplication;

// The game on a terminal (kvarbelo --text), with no display: the same story, drawn as plain
// text. Each new passage is printed once, as paragraphs wrapped to the terminal's width (to
// $COLUMNS, or not at all, when the output is no terminal), then the options shown, numbered
// in the window's reading order. The number chooses (on a terminal the key alone; through a
// pipe a line); u undoes, r redoes, e lists the endings found, ? helps, q or the end of the
// input quits. The message window is its text and "Press Enter". It keeps the same record as
// the window. Plain text throughout, nothing redrawn, so that it works through a pipe
// (a road of choices in, a transcript out) and with a terminal's screen reader.
// The language is the one asked for, else the one last chosen (the record's), else the
// system's (set already). Returns the program's exit status.
int playOnTerminal(QCoreApplication &application, std::optional<Language> asked, std::FILE *in, std::FILE *out);
