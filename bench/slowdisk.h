// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Presses on a slow disk, where every sync takes 1.5 s (bench/slowsync.cpp): the press that
// starts a save and the press right after it, each to the repaint and the event loop free
// again, beside bare Qt making the same change; medians in microseconds.
struct SlowDiskTiming
{
    static constexpr int kSyncMs = 1500;
    QString press[2]; // the option pressed
    double gameUs[2] = {};
    double floorUs[2] = {};
    double ratio(int i) const { return gameUs[i] / floorUs[i]; }
};

SlowDiskTiming measureSlowDisk(const QString &programDir, int repeats);
