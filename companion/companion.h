// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "continuation.h"
#include "history.h"
#include "recordkeeper.h"
#include "story.h"

#include <QObject>

#include <memory>

class Endings;
class Map;
class QAction;
class QKeyEvent;
class QMenu;
class TForm1;
class Voice;
class WrapButton;

// What the game offers beside the story: undo and redo, a new game, the
// endings book, help, quitting, the passage read again, and the context menu
// that holds them. It
// watches the window after each click and restores scenes it has seen; the
// story knows nothing of it. Made right after the window, as its child.
class Companion : public QObject
{
    Q_OBJECT

public:
    explicit Companion(TForm1 *window);
    ~Companion() override;

    // The game's entries, each with its keys; added to the window, so the keys
    // work with or without the menu.
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *newGameAction = nullptr;
    // Back to where the last game was left (Ctrl+O), once the record is read; and whether to go
    // there at every start.
    QAction *continueAction = nullptr;
    QAction *alwaysContinueAction = nullptr;
    QAction *languageAction = nullptr; // English in the Russian game, Русский in the English one
    QAction *helpAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *rereadAction = nullptr; // a key only, not in the menu
    QAction *menuAction = nullptr; // Shift+F10: the menu at the focus; not in the menu
    // The map that unlocks as one plays, with its entry Карта… (Ctrl+M).
    Map *map() const { return m_map.get(); }
    // The endings book and the marks of options pressed before, told of each choice and restore.
    Endings *endings() const { return m_endings.get(); }
    // The game's own voice; nullptr in a build that has none.
    Voice *voice() const { return m_voice.get(); }

    // Adds the game's entries to a menu, in their order.
    void addEntries(QMenu *menu) const;

    const UndoHistory &history() const { return m_history; }

    // A language named on the command line holds for the run: the one the record
    // remembers is then not taken.
    void setLanguageFixed(bool fixed);

    // A new play from the opening question, as a new game is, without asking:
    // for the map, whose player has already chosen where to go.
    void startAfresh();

signals:
    // A click on an option has been handled: its action has returned, the window
    // has followed the scene and the history has the step. from is the scene it was made in.
    void chosen(WrapButton *option, const GameState &from);
    // Undo, redo or a new game has put a scene back.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followChoice(WrapButton *option);
    void restore(const GameState &scene);
    void newGame();
    void continueWhereLeftOff();
    // The position and its history into the record, for the next start to continue from: now,
    // or once the event loop is back.
    void keepPosition();
    void keepPositionSoon();
    void updateActions();
    // The bell, and a word for a screen reader, for the keys of an entry that can do nothing now.
    void answerIfNothingToDo(const QKeyEvent &key);
    // The context menu from the keyboard, beside the widget with the focus.
    void showMenuAtFocus();
    // Opens a menu at a point of the screen, until the player has chosen or closed it; from the keys, on its first
    // entry.
    void runMenu(QMenu &menu, const QPoint &at, bool fromKeys);
    void showHelp();
    void switchLanguage();
    // What the record remembers, once it has been read: the language, and where to continue.
    void takeWhatTheRecordRemembers();
    // Every entry's text in the language of the moment.
    void retranslate();
    QAction *makeAction(const QList<QKeySequence> &keys, void (Companion::*slot)());

    TForm1 *m_window;
    // The record of endings, pressed options and map steps: this one owns it and hands
    // it to the book and the map, which it makes after it and destroys before it.
    RecordKeeper m_record;
    std::unique_ptr<Map> m_map;
    std::unique_ptr<Endings> m_endings;
    std::unique_ptr<Voice> m_voice;
    const GameState m_opening;
    GameState m_current; // the scene the window shows
    UndoHistory m_history;
    bool m_languageFixed = false;
    bool m_remembered = false; // the record's language and position taken, once it has been read
    bool m_keepQueued = false;
    bool m_moved = false; // a choice made, or a scene put back, since the start
    std::optional<Continuation> m_offered; // where the last game was left, as the record said at the start
};
