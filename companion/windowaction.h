// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

// An action on the game window's own keys, shown with its keys in the context menu.
// The keys act in the window only: none of them may reach an option, and none acts
// over the message window.
inline QAction *addWindowAction(QWidget *window, QObject *owner, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, owner);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}
