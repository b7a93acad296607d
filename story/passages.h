// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Lines that more than one chapter writes.

#include "options.h"

inline constexpr char kAskForKvarbelo[]
    = QT_TRANSLATE_NOOP("TForm1", "- Извините, мне нужна Кварбело! - крикнул Вася.");
inline constexpr char kSentToTheDevil[] = QT_TRANSLATE_NOOP("TForm1", "- Идите к Черту! - ответили Васе.");
inline constexpr char kIntoTheBigHall[]
    = QT_TRANSLATE_NOOP("TForm1", "Вася вышел в большой зал, где прыгали черти и летали комары.");
