// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Opens the help window over the game window: what the game is and every key
// it answers to. It is closed by Escape, and the focus goes back where it was.
void showHelpWindow(QWidget *window);
