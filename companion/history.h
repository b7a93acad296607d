// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "story.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <utility>

// The undo history of one play: each step is a choice, held as the scene
// before it and the scene after it. Undo and redo hand a scene to the restore
// function given at construction; nothing is ever replayed.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    using Restore = std::function<void(const GameState &)>;

    // The oldest steps are dropped beyond this many.
    static constexpr int kMostSteps = 300;

    explicit UndoHistory(Restore restore, QObject *parent = nullptr);

    // A choice has moved the game from one scene to another; the steps undone
    // before it can no longer be redone.
    void record(const GameState &before, const GameState &after);
    void undo();
    void redo();
    // A new play: no steps either way.
    void clear();

    // The steps that undo walks back, the oldest first: each the scene before a choice and after it.
    QList<std::pair<GameState, GameState>> undoSteps() const;

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    int steps() const { return m_stack.count(); }

signals:
    // canUndo() or canRedo() may have changed.
    void changed();

private:
    QUndoStack m_stack;
    Restore m_restore;
};
