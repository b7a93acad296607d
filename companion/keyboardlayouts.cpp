// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Shortcuts in the Russian layout. Qt matches a shortcut by the key code the
// platform puts in the event. With Ctrl held, its X11 and Wayland plugins
// already give the Latin key of a layout group that has one, so Ctrl+Z works
// with the Russian group active; but a key without Ctrl (R, which is К there),
// and every key when the desktop has no Latin group, arrives as its Cyrillic
// letter and matches nothing. This maps such a letter back to the Latin key
// that stands in its place on the standard Russian keyboard (ЙЦУКЕН).

#include "keyboardlayouts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The Russian layout's letters in the order of the US layout's keys below.
constexpr char16_t kRussian[] = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
constexpr Qt::Key kLatin[] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y, Qt::Key_U, Qt::Key_I,
    Qt::Key_O, Qt::Key_P, Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F,
    Qt::Key_G, Qt::Key_H, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_Z, Qt::Key_X,
    Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_N, Qt::Key_M, Qt::Key_Comma, Qt::Key_Period, Qt::Key_QuoteLeft};
static_assert(std::size(kRussian) - 1 == std::size(kLatin));

} // namespace

QKeyCombination latinTwin(const QKeyEvent &event)
{
    // Qt gives a letter's key code as its capital, whatever the case typed.
    const int key = event.key();
    for (size_t i = 0; i < std::size(kLatin); ++i) {
        if (key == kRussian[i])
            return QKeyCombination(
                event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
                kLatin[i]);
    }
    return QKeyCombination(Qt::Key_unknown);
}

QAction *actionOfLatinTwin(const QWidget &window, const QKeyEvent &event)
{
    const QKeyCombination latin = latinTwin(event);
    if (latin.key() == Qt::Key_unknown)
        return nullptr;
    for (QAction *action : window.actions()) {
        if (action->isEnabled() && action->shortcuts().contains(QKeySequence(latin)))
            return action;
    }
    return nullptr;
}
