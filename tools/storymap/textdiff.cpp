// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "textdiff.h"

#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype kContext = 3;

struct Edit
{
    char op; // ' ' kept, '-' only before, '+' only after
    qsizetype before; // line index in before (for ' ' and '-')
    qsizetype after; // line index in after (for ' ' and '+')
};

// The edits that turn before into after, by the longest common subsequence of the lines
// between the common head and tail (a changed story is a few lines in a long text).
std::vector<Edit> editsBetween(const QStringList &before, const QStringList &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
        && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype n = before.size() - head - tail;
    const qsizetype m = after.size() - head - tail;

    // common[i][j]: the longest common subsequence of the middles from line i and line j on.
    std::vector<std::vector<int>> common(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            common[i][j] = before[head + i] == after[head + j] ? common[i + 1][j + 1] + 1
                                                               : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }

    std::vector<Edit> edits;
    for (qsizetype k = 0; k < head; ++k)
        edits.push_back({' ', k, k});
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && before[head + i] == after[head + j])
            edits.push_back({' ', head + i++, head + j++});
        else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1]))
            edits.push_back({'-', head + i++, head + j});
        else
            edits.push_back({'+', head + i, head + j++});
    }
    for (qsizetype k = 0; k < tail; ++k)
        edits.push_back({' ', before.size() - tail + k, after.size() - tail + k});
    return edits;
}

// A hunk's range as `diff -u` writes it: the first line (1-based; for no lines, the one before) and the count.
QString range(qsizetype first, qsizetype count)
{
    return QString::number(count == 0 ? first : first + 1) + u',' + QString::number(count);
}

} // namespace

QString unifiedDiff(
    const QStringList &before, const QStringList &after, const QString &beforeName, const QString &afterName)
{
    const std::vector<Edit> edits = editsBetween(before, after);
    std::vector<qsizetype> changes;
    for (qsizetype k = 0; k < qsizetype(edits.size()); ++k) {
        if (edits[k].op != ' ')
            changes.push_back(k);
    }

    QString diff;
    QTextStream out(&diff);
    if (!changes.empty())
        out << "--- " << beforeName << "\n+++ " << afterName << '\n';
    // A hunk holds the changes that no more than six kept lines part, with three lines around them.
    for (size_t first = 0; first < changes.size();) {
        size_t last = first;
        while (last + 1 < changes.size() && changes[last + 1] - changes[last] - 1 <= 2 * kContext)
            ++last;
        const qsizetype start = std::max<qsizetype>(0, changes[first] - kContext);
        const qsizetype end = std::min<qsizetype>(qsizetype(edits.size()), changes[last] + 1 + kContext);
        qsizetype beforeCount = 0, afterCount = 0;
        for (qsizetype k = start; k < end; ++k) {
            beforeCount += edits[k].op != '+';
            afterCount += edits[k].op != '-';
        }
        out << "@@ -" << range(edits[start].before, beforeCount) << " +" << range(edits[start].after, afterCount)
            << " @@\n";
        for (qsizetype k = start; k < end; ++k) {
            const Edit &edit = edits[k];
            out << edit.op << (edit.op == '+' ? after[edit.after] : before[edit.before]) << '\n';
        }
        first = last + 1;
    }
    return diff;
}
