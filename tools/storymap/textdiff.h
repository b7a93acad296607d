// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// A unified diff of two texts given as lines, with three lines of context, as `diff -u`
// prints it; empty when the lines are the same. Written here because neither Qt nor the
// standard library has one, and the check must print it wherever the suite runs.
QString unifiedDiff(
    const QStringList &before, const QStringList &after, const QString &beforeName, const QString &afterName);
