// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The floor of the game's start: bare Qt with the same controls. A window of
// the game's size holds a plain read-only text pane with one paragraph and 80
// plain push buttons, 4 of them shown. The pane shows its vertical scroll bar
// always, as the game's must: a bar left to show itself as needed stays hidden
// under one paragraph, and painting it is a good part of the first paint.

#include "barewindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    titleAndSize(window, QStringLiteral("Baseline"));

    auto *pane = new QPlainTextEdit(&window);
    pane->setGeometry(8, 8, 673, 225);
    pane->setReadOnly(true);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->appendPlainText(QStringLiteral("Абзац простого текста той же длины, что и первый вопрос игры. ").repeated(3));

    for (int i = 0; i < 80; ++i) {
        auto *button = new QPushButton(QStringLiteral("Вариант %1").arg(i + 1), &window);
        button->setGeometry(8, 240 + 32 * (i % 6), 673, 25);
        button->setVisible(i >= 1 && i <= 4);
    }
    window.show();
    return QApplication::exec();
}
