// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "history.h"

#include <QUndoCommand>

namespace {

// Keeps the undo history as commands on a QUndoStack, each holding full copies of the game's state
// before and after one choice. UndoHistory pushes and steps through them, and a command hands the
// fitting copy to the restore function.
class Choice : public QUndoCommand
{
public:
    Choice(const GameState &before, const GameState &after, const UndoHistory::Restore &restore)
        : m_before(before)
        , m_after(after)
        , m_restore(restore)
    { }

    void undo() override { m_restore(m_before); }
    const GameState &before() const { return m_before; }
    const GameState &after() const { return m_after; }

    void redo() override
    {
        // QUndoStack::push() redoes the command; the choice has already been made.
        if (m_pushed)
            m_restore(m_after);
        m_pushed = true;
    }

private:
    const GameState m_before;
    const GameState m_after;
    // Refers to the function held by the UndoHistory that owns the stack, so a command must not be
    // run after its owner is gone.
    const UndoHistory::Restore &m_restore;
    bool m_pushed = false;
};

} // namespace

UndoHistory::UndoHistory(Restore restore, QObject *parent)
    : QObject(parent)
    , m_restore(std::move(restore))
{
    // QUndoStack accepts a limit only while it is empty, hence here.
    m_stack.setUndoLimit(kMostSteps);
    connect(&m_stack, &QUndoStack::indexChanged, this, &UndoHistory::changed);
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &UndoHistory::changed);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &UndoHistory::changed);
}

void UndoHistory::record(const GameState &before, const GameState &after)
{
    m_stack.push(new Choice(before, after, m_restore));
}

QList<std::pair<GameState, GameState>> UndoHistory::undoSteps() const
{
    QList<std::pair<GameState, GameState>> steps;
    // Commands from index() on are undone: with 5 recorded and 2 undone, this gives the first 3.
    for (int i = 0; i < m_stack.index(); ++i) {
        const auto *choice = static_cast<const Choice *>(m_stack.command(i));
        steps.append({choice->before(), choice->after()});
    }
    return steps;
}

void UndoHistory::undo()
{
    m_stack.undo();
}

void UndoHistory::redo()
{
    m_stack.redo();
}

void UndoHistory::clear()
{
    m_stack.clear();
}
