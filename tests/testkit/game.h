// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// A real game window for tests: shown offscreen, driven by real clicks, read as a player reads it.

#include "Unit1.h"
#include "WrapButton.h"
#include "scratchhome.h"
#include "session.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

// As the game's main() does, before any regular expression: before the program's own main().
inline const bool kMatchingWithoutTheJit = (matchWithoutTheJitOnMinGW(), true);

// Qt's offscreen platform has no window manager: it warns each time a shown window fixes
// its size (the message window, whenever it opens), a window is raised (the map, the help)
// or a popup grabs the keyboard (the context menus). Those messages, and only those, are
// dropped; every other goes on to the handler before (QtTest's own).
inline void dropOffscreenPlatformWarnings()
{
    static QtMessageHandler next = nullptr;
    static const bool installed = [] {
        next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            static const char *const unsupported[] = {"This plugin does not support propagateSizeHints()",
                "This plugin does not support raise()", "This plugin does not support grabbing the keyboard"};
            for (const char *known : unsupported) {
                if (type == QtWarningMsg && text == QLatin1String(known))
                    return;
            }
            if (next)
                next(type, context, text);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

class Game
{
public:
    Game()
        : form(std::make_unique<TForm1>())
    {
        dropOffscreenPlatformWarnings();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    WrapButton *button(const QString &name) const { return form->findChild<WrapButton *>(name); }

    // The position the window shows, as the companion reads it.
    const GameState &scene() const { return form->state(); }
    // Its id, as the record keeps it.
    QString sceneId() const { return idOf(form->state()); }

    // Clicks the named button with the mouse; false (and no click) when it is not there to
    // click: not in the scene, or the window not on the screen.
    [[nodiscard]] bool click(const QString &name) const
    {
        WrapButton *target = button(name);
        if (!target || !form->isVisible() || !isShown(scene(), name))
            return false;
        QTest::mouseClick(target, Qt::LeftButton);
        return true;
    }

    // Plays a road of button names; false at the first one that is not visible.
    [[nodiscard]] bool play(const QStringList &road) const
    {
        for (const QString &name : road) {
            if (!click(name)) {
                qWarning("not visible: %s", qPrintable(name));
                return false;
            }
        }
        return true;
    }

    // Names of the visible buttons, in tab order.
    QStringList visible() const { return shownNames(scene()); }

    // The pane's paragraphs, as the player reads them (the scene's passage, translated;
    // brokenPromises() holds the two to each other).
    QStringList lines() const
    {
        QStringList result;
        for (QTextBlock block = form->Memo1->document()->begin(); block.isValid(); block = block.next())
            result << block.text();
        return result;
    }

    std::unique_ptr<TForm1> form;
};

// The options chosen on a window while it lives, in order, as the window announces each
// choice (TForm1::optionChosen: once, after its action and the window's follow-up); each
// is handed to then() as well, as it is made. The test kit's one recorder of clicks.
class Choices
{
public:
    explicit Choices(const Game &game, std::function<void(const QString &)> then = {})
    {
        m_connection = QObject::connect(
            game.form.get(), &TForm1::optionChosen, [this, then = std::move(then)](WrapButton *option) {
                names << option->objectName();
                if (then)
                    then(names.last());
            });
    }
    ~Choices() { QObject::disconnect(m_connection); }
    Choices(const Choices &) = delete;
    Choices &operator=(const Choices &) = delete;

    QStringList names;

private:
    QMetaObject::Connection m_connection;
};
