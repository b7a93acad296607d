// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "mapmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class RecordKeeper;
class MapWindow;
struct GameState;
class QAction;
class TForm1;
class WrapButton;

// The map that unlocks as one plays: remembers each step the player takes (an
// option pressed in a scene, the scene known by its id), shows the map window
// on Ctrl+M, made and its layout read on the first open, and goes back to a
// scene the player asks for by replaying its shortest known road from a fresh
// start, with real clicks on the window's options.
class Map : public QObject
{
    Q_OBJECT

public:
    // Keeps the steps and the window's size in the record given, which outlives it, and
    // forgets them with it, saving each step once the scene is on the screen. freshStart
    // puts the opening question back as a new game does, without asking.
    Map(TForm1 *window, RecordKeeper &record, std::function<void()> freshStart);
    ~Map() override;

    QAction *mapAction = nullptr; // Карта… (Ctrl+M)
    // The game's keys that act in the map window too.
    void lendKeys(const QList<QAction *> &keys);

    // Every step known, this game's with the record's.
    QSet<TakenStep> steps() const;
    // A click on an option has been handled, in the scene from.
    void followChoice(WrapButton *option, const GameState &from);

    void showMap();
    // The entry's text, and an open map's window, in the language of the moment.
    void retranslate();
    // Goes to a scene of the layout, when the player has seen it.
    void goTo(int scene);
    // The window shows a scene put back by other means than a click (undo, a new game).
    void followRestore();

    MapWindow *window() const; // nullptr until the map first opens
    // Going back is replaying a road: its clicks are not the player's choices.
    bool isReplaying() const { return m_replaying; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // The map's window, made if it is not there yet, not shown.
    void makeMap();
    void keepSize();

    TForm1 *m_window;
    std::function<void()> m_freshStart;
    RecordKeeper &m_record;
    QPointer<MapWindow> m_map;
    QList<QAction *> m_lentKeys;
    QSize m_normalSize; // the map's size when neither maximised nor minimised
    bool m_replaying = false;
};
