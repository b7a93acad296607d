// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The companion's windows, each timed as the player first opens it after a few
// plays: its data read afresh, the window made, filled and painted; medians in
// milliseconds.
struct WindowTiming
{
    double bookMs = 0; // the endings book: the record read
    double mapMs = 0; // the map: the record and the layout read
};

WindowTiming measureWindows(int repeats);
