// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The cost of Qt alone: an empty window of the game's size.

#include "barewindow.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    titleAndSize(window, QStringLiteral("Empty"));
    window.show();
    return QApplication::exec();
}
