// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAnyStringView>
#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

class TForm1;

// A scene as the window shows it: the pane's paragraphs, which options are
// visible, the bread and the end button's caption and height. Taken whole and
// given back whole; it knows nothing of the story that made it. The texts are kept
// as their sources, so a scene put back after a change of language is shown in the
// new one.
struct SceneSnapshot
{
    QList<const char *> passage; // the paragraphs' source texts
    QBitArray visible; // one bit per option, in the catalogue's order
    bool hasBread = true;
    const char *endCaption = nullptr; // the end button's caption, as its source text
    int endHeight = 0;
    const char *madeBy = "FormCreate"; // the action that made it (TForm1::madeBy())

    // What the companion, the test kit and the tools all read a scene by, and nothing
    // else does. They used to define these each for itself, and disagreed:
    // - visible, and with it ended (the end button shown): the test kit asked each widget
    //   isVisible(), which says no for every option while the window is not on the screen
    //   (not shown yet, or closed); the companion and this view ask isHidden(), what the
    //   story set. The story's setting holds: the scene is the game's position whether or
    //   not its window is shown (the test kit checks the window apart).
    // - the full win: the story map and its test looked for the congratulation's text in
    //   the passage, which a translation, or a mended letter, loses; the endings' table
    //   names it (EndingEntry::fullWin). The table holds.
    // The visible options' names, in tab order.
    QStringList visibleOptions() const;
    bool isVisible(QAnyStringView option) const;
    // An ending: the end button is shown.
    bool ended() const { return isVisible("ButtonGameOver"); }
    // The ending shown, an index into kEndings (endingtable.h); -1 while playing.
    int ending() const;
    bool fullWin() const;
    // The name the record keeps it under (sceneid.h).
    QString id() const;

    static SceneSnapshot of(const TForm1 &window);
    // Puts the scene back and presents it as a choice would: focus on its first
    // option, the passage to a screen reader.
    void restore(TForm1 &window) const;

    // The memory the snapshot holds, roughly, for keeping the history small.
    qsizetype bytes() const;

    // By the texts, not where they are kept: two chapters may each hold the same line; and by
    // the scene's id, not the action that made it: the restart makes the opening question again.
    friend bool operator==(const SceneSnapshot &a, const SceneSnapshot &b)
    {
        return a.hasBread == b.hasBread && a.endHeight == b.endHeight && a.visible == b.visible && a.id() == b.id()
            && qstrcmp(a.endCaption, b.endCaption) == 0
            && std::equal(a.passage.cbegin(), a.passage.cend(), b.passage.cbegin(), b.passage.cend(),
                [](const char *x, const char *y) { return qstrcmp(x, y) == 0; });
    }
    friend bool operator!=(const SceneSnapshot &a, const SceneSnapshot &b) { return !(a == b); }
};
