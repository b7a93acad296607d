// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Keyboard play for tests: keys go to the focused window as a player's would,
// through the platform, so Qt routes them to the focus widget.

#include "companion.h"
#include "game.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

// The visible options, top to bottom and then left to right.
inline QList<WrapButton *> inReadingOrder(const Game &game)
{
    QList<WrapButton *> options;
    for (const QString &name : game.visible())
        options << game.button(name);
    std::stable_sort(options.begin(), options.end(),
        [](const QWidget *a, const QWidget *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    return options;
}

// Presses each key of a space-separated list of key names ("Down Down Space 3").
// A key that closes its window (Enter or Escape in the message window) is let go
// over the window that has the focus then, as on a desktop. (Sent to the hidden
// window instead, the release never returns in Qt for Windows on the offscreen platform.)
inline void pressKeys(const QString &keys)
{
    for (const QString &name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence::fromString(name)[0];
        // A window that has just closed (a menu, a question) hands the focus back through the
        // event loop, which a loaded machine gets round to later.
        QTRY_VERIFY2(QGuiApplication::focusWindow(), "no window has the focus");
        QPointer<QWindow> window = QGuiApplication::focusWindow();
        QTest::keyPress(window, key.key(), key.keyboardModifiers());
        if (!window || !window->isVisible())
            window = QGuiApplication::focusWindow();
        if (window)
            QTest::keyRelease(window, key.key(), key.keyboardModifiers());
    }
}

// A window with the keyboard focus, as the player gets it.
struct KeyboardGame : Game
{
    KeyboardGame()
    {
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
    }

    QWidget *focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
};

// While it lives, runs answer() once the message window is open and has the focus.
class MessageAnswer
{
public:
    explicit MessageAnswer(std::function<void(QWidget *)> answer)
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer = std::move(answer)] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            m_poll.stop();
            // The offscreen platform activates a new window only when asked.
            box->activateWindow();
            QTRY_VERIFY(box->isActiveWindow());
            answer(box);
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

// While it lives, runs answer() once a menu pops up; with `lit`, once the keys have lit one of
// its entries (a menu from the keyboard opens on its first). answered(): it has run.
class MenuAnswer
{
public:
    explicit MenuAnswer(std::function<void(QMenu *)> answer, bool lit = false)
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this, lit, answer = std::move(answer)] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || (lit && !menu->activeAction()))
                return;
            m_poll.stop();
            answer(menu);
        });
        m_poll.start();
    }

    bool answered() const { return !m_poll.isActive(); }

private:
    QTimer m_poll;
};

// The window and the player's companion beside it, as the program makes them, with the keyboard focus.
struct CompanionGame : KeyboardGame
{
    Companion *companion = new Companion(form.get()); // the window's child
};
