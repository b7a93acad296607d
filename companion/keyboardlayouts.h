// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyCombination>

class QAction;
class QKeyEvent;
class QWidget;

// The Latin key on the same physical key as a Cyrillic letter of the Russian
// layout, with the event's modifiers; Qt::Key_unknown for any other key.
QKeyCombination latinTwin(const QKeyEvent &event);
// The window's enabled action whose keys the event's Latin twin is; nullptr for none.
QAction *actionOfLatinTwin(const QWidget &window, const QKeyEvent &event);
