// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordkeeper.h"

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
struct GameState;
class TForm1;
class WrapButton;

// The endings book beside the window: counts each ending the player reaches,
// remembers the options pressed and, when asked, marks those taken before in the scene shown; the book itself
// is a window of its own (EndingsBook). The companion tells it of each choice;
// it only watches the window and draws on its options' corners, and never
// touches the passage or a caption.
class Endings : public QObject
{
    Q_OBJECT

public:
    // Keeps its endings in the record given, which outlives it; the record is read once the
    // window has first been painted. Its actions are added to the window, so that their keys
    // work with or without the menu.
    Endings(TForm1 *window, RecordKeeper &record);

    QAction *bookAction = nullptr; // Концовки… (Ctrl+H)
    QAction *markAction = nullptr; // Отмечать пройденные варианты, checkable

    RecordKeeper &record() { return m_record; }

    // A click on an option has been handled: its action has returned and the window shows the scene given.
    void followChoice(WrapButton *option, const GameState &scene);
    // The window shows a scene put back by other means than a click (undo, a new game).
    void followRestore();

    void showBook();
    // The entries' texts and the options' notes in the language of the moment.
    void retranslate();
    // Saves the record once the scene is on the screen; the map's steps go this way too.
    void saveSoon();

    static QString announcement(int found);
    // The announcement of the ending the last choice reached for the first time; empty for none.
    QString news() const { return m_announced > 0 ? announcement(m_announced) : QString(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Once the record has first been read: whether the ending reached before is new.
    void takeTheFirstRead();
    void setMarking(bool on);
    // The marks and the notes of every option, and the menu's mark entry, as the record has them.
    void updateOptions();

    TForm1 *m_window;
    RecordKeeper &m_record;
    // While a new ending shows, the count of endings it announces (0: none), so that the end
    // button's note for a screen reader, and the game's voice, say it in the language of the moment.
    int m_announced = 0;
    // Before the record has been read: how often this game has reached each ending, and the
    // ending shown, which is announced once the file tells whether it is new.
    QHash<QString, int> m_reachedUnread;
    QString m_unconfirmed;
    bool m_notesShown = false; // updateOptions() has read the record
};
