// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's life around its window: starting where no display can be
// opened, and ending on the signals that ask a desktop program to quit.

class QApplication;
class QString;
class QWidget;

// On Windows, the fonts drawn by FreeType, as on Linux. Windows' own font engine
// measures the game's Terminus by its outlines, and gives the 16 px font an 18 px
// line; FreeType takes the font's own 8x16 bitmaps, so that only with it are the
// pane's lines as long and as high as on Linux. Call before the application object
// exists; a platform the player names (QT_QPA_PLATFORM, -platform) is left alone.
void drawFontsWithFreeType();

// With MinGW's GCC, regular expressions are matched without Qt's JIT. That compiler keeps
// thread_local variables in storage of its own, which it frees as a thread ends, before their
// destructors have run (GCC bug 80816). Qt keeps the JIT's stack in one: a thread that has matched
// a regular expression (the record's worker does when Qt follows a symbolic link, or a test's
// message handler matches its warning) reads freed memory as it ends, and crashes, or leaves a
// lock taken that the program's exit then waits for for ever. Call before any is used.
void matchWithoutTheJitOnMinGW();

// Holds back Qt's messages while the application object starts. When no platform
// can start (no display to open) the program ends with exit status 1, instead of
// Qt's abort, and two lines: each platform tried and why it could not start, and
// the platforms there are.
void holdStartupMessages();
// The application object exists: the held messages are written, and Qt's own
// message handling is back.
void releaseStartupMessages();

// SIGTERM (a desktop's log-out, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (its
// terminal closed) end the game as closing its window does, with exit status 0. Unix only.
void quitOnTerminationSignals(QApplication &application);

// The game is ending: its windows leave the screen at once, before the record's last save
// is finished (on a slow disk, seconds).
void hideWindowsForTheEnd();

// The application's icon, looked up in the desktop's icon theme, once the window's
// first frame is out. The look-up reads the theme's index (some ten milliseconds, a
// sixth of the start under X11), and nobody sees the icon before the window.
void setWindowIconAfterFirstFrame(QWidget &window, const QString &iconName);
