// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

// The three start-up programs, measured side by side: the game, bare Qt with
// the same controls, and an empty window.
enum StartProgram { Game, Baseline, Empty };
inline constexpr int kStartPrograms = 3;

struct StartupFigures
{
    std::array<double, kStartPrograms> wallMs{}; // median over every run of every round
    std::array<double, kStartPrograms> instructions{}; // one start under callgrind
    std::array<double, kStartPrograms> peakRssKiB{}; // median
    int rounds = 0;
    int runsPerRound = 0;
};

// Runs the programs found in programDir under hyperfine, valgrind and
// /usr/bin/time, on the offscreen platform with no session bus.
StartupFigures measureStartup(const QString &programDir, bool quick);

// The start as a player has it, on X11: from exec to the first frame on the screen,
// seen through the X server's damage reports, the game and the baseline in
// alternating pairs on an Xvfb of their own.
struct X11StartupFigures
{
    double gameMs = 0; // medians of each program's runs
    double baselineMs = 0;
    double ratio = 0; // median of the pairs' game/baseline
    int pairs = 0;
};

X11StartupFigures measureX11Startup(const QString &programDir, bool quick);
