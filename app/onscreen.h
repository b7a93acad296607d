// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// What may change to keep a window on the screen: the game's window keeps the design's
// size and only moves; the map, the book and the help also shrink to fit.
enum class OnScreen { Move, MoveAndShrink };

// Keeps the window's whole frame (the title bar and borders the window manager adds)
// inside the available area of its screen: when it is shown, and again whenever the
// window manager's frame for it becomes known or changes. A window larger than the
// screen even so keeps its top-left corner on it. A maximised, full-screen or
// minimised window is the window manager's.
//
// Qt places a window before an X11 window manager has put its frame around it, and
// says nothing when the frame comes (_NET_FRAME_EXTENTS), so on X11 this watches for it.
void keepOnScreen(QWidget *window, OnScreen how);
