#pragma once

// A real game window for tests: shown offscreen, driven by real clicks, read as a player reads it.

#include "Unit1.h"
#include "WrapButton.h"
#include "scratchhome.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <memory>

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

    // Clicks the named button with the mouse; false (and no click) when it is not there to click.
    [[nodiscard]] bool click(const QString &name) const
    {
        WrapButton *target = button(name);
        if (!target || !target->isVisible())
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
    QStringList visible() const
    {
        QStringList names;
        for (const OptionRow &row : kOptionCatalogue) {
            if ((form.get()->*row.member)->isVisible())
                names << QLatin1String(row.name);
        }
        return names;
    }

    // The pane's paragraphs.
    QStringList lines() const
    {
        QStringList result;
        for (QTextBlock block = form->Memo1->document()->begin(); block.isValid(); block = block.next())
            result << block.text();
        return result;
    }

    std::unique_ptr<TForm1> form;
};
