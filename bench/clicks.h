// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

// One click action, timed from its scene: the click and the repaint it causes,
// beside the floor, bare Qt writing the same passage and repainting the same
// shape of window. Times are medians in microseconds.
struct ActionTiming
{
    QString action;
    QString button; // the button clicked, in the worst of the scenes the action is reached from
    double gameUs = 0;
    double floorUs = 0;
    bool message = false; // the action opens the message window
    double ratio() const { return gameUs / floorUs; }
};

// Every click action, in the window's order; each is timed in every scene it
// is reached from, and the scene with the highest ratio is kept.
QList<ActionTiming> measureClicks(int repeats);

// Undo of each choice that changes the scene, timed in the scene the choice led to:
// the undo and the repaint, beside the floor making the same change back (bare Qt,
// as for the clicks). The choice whose undo compares worst is kept.
struct UndoTiming
{
    QString button; // the choice undone
    double gameUs = 0;
    double floorUs = 0;
    qsizetype choices = 0; // how many were timed
    qsizetype largestSnapshotBytes = 0; // of all the scenes undone to
    double ratio() const { return gameUs / floorUs; }
};

UndoTiming measureUndo(int repeats);

struct StoryTiming
{
    qsizetype configurations = 0;
    qsizetype transitions = 0;
    double seconds = 0; // median of the runs
};

// The exhaustive exploration of the story, as the tests run it.
StoryTiming measureStory(int runs);
