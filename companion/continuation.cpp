// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "continuation.h"

#include <QJsonArray>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString idOf(const GameState &state)
{
    return QString::fromStdString(state.id());
}

// A value that is no string, such as a missing key or array slot, gives nullopt just as an unknown
// id does, so read() needs one test for both.
std::optional<GameState> sceneOf(const QJsonValue &id)
{
    return id.isString() ? sceneNamed(id.toString().toStdString()) : std::nullopt;
}

} // namespace

QJsonObject Continuation::written() const
{
    static const GameState opening = Story().state();
    // The opening scene reached again by play still has steps, and is written so that they are
    // kept.
    if (steps.isEmpty() && scene == opening)
        return {};
    QJsonArray history;
    // The order matters: read() takes slot 0 as before and slot 1 as after.
    for (const auto &[before, after] : steps)
        history.append(QJsonArray{idOf(before), idOf(after)});
    return {{u"scene"_s, idOf(scene)}, {u"steps"_s, history}};
}

std::optional<Continuation> Continuation::read(const QJsonObject &kept)
{
    if (kept.isEmpty())
        return std::nullopt;
    const std::optional<GameState> at = sceneOf(kept.value(u"scene"));
    if (!at) {
        qWarning("kvarbelo: the game was left in a scene this version has no more (%s); it starts afresh",
            qUtf8Printable(kept.value(u"scene").toVariant().toString()));
        return std::nullopt;
    }
    Continuation continuation{*at, {}};
    // Missing or malformed steps read as an empty array, which leaves the scene with no history.
    for (const QJsonValue &step : kept.value(u"steps").toArray()) {
        const std::optional<GameState> before = sceneOf(step.toArray().at(0));
        const std::optional<GameState> after = sceneOf(step.toArray().at(1));
        if (!before || !after) {
            qWarning("kvarbelo: the undo history of the game left has a scene this version has no more; "
                     "it continues without it");
            // Steps already read go too: with A-B, B-X and X unknown, A-B is dropped, while the
            // scene stays.
            continuation.steps.clear();
            break;
        }
        continuation.steps.append({*before, *after});
    }
    return continuation;
}
