#pragma once

// The companion's windows, each timed as the player first opens it: made,
// filled and painted, medians in milliseconds.
struct WindowTiming
{
    double mapMs = 0; // the map: its layout read from the resource, a few plays drawn
};

WindowTiming measureWindows(int repeats);
