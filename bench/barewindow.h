// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QWidget>

// The bare start-up programs' window: the game's size, and a title of their own.
inline void titleAndSize(QWidget &window, const QString &title)
{
    QApplication::setApplicationDisplayName(title);
    window.setWindowTitle(title);
    window.resize(689, 425);
}
