// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// What the game promises about every position it can be in, checked on the
// live window: each broken promise comes back as one line.

#include "explore.h"

#include <QFontMetrics>
#include <QPlainTextEdit>

// The caption, laid out as the button paints it, stays inside the button's caption area.
inline bool captionFits(const WrapButton *button)
{
    const QRect area = button->captionRect();
    const QRect needed = QFontMetrics(button->font()).boundingRect(area, button->captionFlags(), button->caption());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

inline QStringList brokenPromises(const Game &game)
{
    QStringList broken;
    const GameState &scene = game.scene();
    const QStringList visible = shownNames(scene);
    if (!game.form->isVisible())
        broken << QStringLiteral("the window has closed by itself");
    if (visible.isEmpty())
        broken << QStringLiteral("no option is visible");
    if (scene.ended() && visible.size() > 1)
        broken << QStringLiteral("the end button is shown together with ") + visible.join(u' ');
    // The pane shows the scene's passage, paragraph for paragraph, in the language of the moment.
    QStringList passage;
    for (const char *line : scene.passage)
        passage << TForm1::translated(line);
    if (game.lines() != passage)
        broken << QStringLiteral("the pane does not show the scene's passage");
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const WrapButton *button = game.button(visible[i]);
        for (qsizetype j = i + 1; j < visible.size(); ++j) {
            if (button->geometry().intersects(game.button(visible[j])->geometry()))
                broken << visible[i] + QStringLiteral(" overlaps ") + visible[j];
        }
        if (!optionRow(visible[i])->action && visible[i] != QLatin1String("Button4Var1"))
            broken << visible[i] + QStringLiteral(" is shown but does nothing");
        if (!captionFits(button))
            broken << visible[i] + QStringLiteral("'s caption does not fit");
    }
    // Nothing moves: not on a resize, not in play (only the end button's height may change).
    if (game.form->Memo1->geometry() != QRect(8, 8, 673, 225))
        broken << QStringLiteral("the pane has moved");
    for (const OptionRow &row : kOptionCatalogue) {
        const WrapButton *button = game.form->button(row.option);
        if (!button)
            continue; // not shown yet
        QRect placed = button->geometry();
        if (row.option == TForm1::ButtonGameOver)
            placed.setHeight(row.geometry.height);
        if (placed != placeOf(row))
            broken << QLatin1String(row.name) + QStringLiteral(" has moved");
    }
    // Each option shown is the button the window made for it, with the position's caption.
    for (const Option option : scene.shownOptions()) {
        const OptionRow &row = kOptionCatalogue[std::size_t(option)];
        const WrapButton *button = game.form->button(option);
        const char *caption = option == TForm1::ButtonGameOver ? scene.endCaption : row.caption;
        if (!button || button->isHidden() || button->objectName() != QLatin1String(row.name))
            broken << QLatin1String(row.name) + QStringLiteral(" is not drawn");
        else if (button->caption() != TForm1::translated(caption))
            broken << QLatin1String(row.name) + QStringLiteral(" does not show its caption");
        else if (option == TForm1::ButtonGameOver && button->height() != scene.endHeight)
            broken << QStringLiteral("the end button is not as high as the position says");
    }
    return broken;
}
