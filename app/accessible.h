// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The game's own accessible interfaces in place of Qt's: an option takes an
// accessibility client's press only while it is shown, and the read-only pane
// refuses its editing requests. Installed once, before the window is made.
void installAccessibleInterfaces();
