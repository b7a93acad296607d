// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// How the first release's record (format 1) named a scene in its map steps: a digest of
// what the window showed (the visible options in tab order, the end button's caption
// and height, the pane's paragraphs and, while playing, the bread). It changed with
// every letter of a passage, so format 2 names scenes by their ids (companion/sceneid.h);
// this is kept only to write down, once, the digests of release 1.0.0's scenes
// (companion/format1-scenes.txt), which the record reads format-1 steps through.
QString format1SceneKey(
    const QStringList &visible, bool hasBread, const QString &endCaption, int endHeight, const QStringList &passage);
