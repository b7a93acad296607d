// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The one font of the game: fixed pitch, with a text line of 16 pixels,
// which is what the button layout is measured in.
QFont gameFont();
