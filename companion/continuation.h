// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "story.h"

#include <QJsonObject>
#include <QList>

#include <optional>
#include <utility>

// Where a game was left, to continue from at the next start: the scene and the undo history
// that leads back from it. The record keeps it by the scenes' ids ({"scene": id, "steps":
// [[before, after], ...]}), never by texts, so a mended letter or a translation keeps it.
struct Continuation
{
    GameState scene;
    QList<std::pair<GameState, GameState>> steps; // the oldest first

    // As the record keeps it; empty for a game at the opening question with no history, which
    // leaves nothing to continue.
    QJsonObject written() const;
    // The position the record keeps, put back from the story's own scenes; nullopt when it keeps
    // none. A scene the story no longer has (a later release dropped it) drops the position, and
    // a step through one the history, each with one line on standard error.
    static std::optional<Continuation> read(const QJsonObject &kept);
};
