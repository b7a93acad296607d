// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Keyboard and screen-reader play. Qt moves the focus in tab order, which is
// the catalogue's; the player reads the options top to bottom and then left to
// right, so the arrows and the digit keys follow that reading order instead,
// and after a click that changes the scene the focus goes to its first option,
// taking the new passage with it for a screen reader.
//
// The focus is handled in these places and nowhere else:
// - TForm1::keyPressEvent, below: the arrows move it among the options in
//   reading order; a digit presses an option wherever the focus is (the
//   read-only pane passes the digits on to the window).
// - TForm1::followScene and presentScene, below: after a click that changes the
//   scene, the focus goes to the new scene's first option; presentScene does it
//   unasked when the companion gives a scene back (undo and redo: TForm1::restore).
// - WrapButton::keyPressEvent (app/WrapButton.cpp): a button leaves the arrows
//   to the window instead of moving the focus in tab order, and presses itself
//   on Enter as on Space.
// - WrapButton::focusNextPrevChild: a button that an action hides does not pass
//   the focus on, so the scene being left never moves it.
// - TForm1::choose (app/Unit1.cpp): a click runs its action, draws the position, then
//   followScene, then announces the choice (optionChosen), so the companion sees the focus
//   followScene has set; the constructor runs followScene once for the opening question.
// - Qt: Tab and Shift+Tab follow the tab order, which TForm1::makeButton keeps the layout
//   table's (story/layout.cpp) as buttons are made; the pane gives Tab away (setTabChangesFocus).

#include "Unit1.h"

#include "WrapButton.h"
#include "accessible.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

namespace {

bool isDigitCaption(const WrapButton *option)
{
    const QString caption = option->caption();
    return caption.size() == 1 && caption.front() >= u'1' && caption.front() <= u'9';
}

// Digit n presses the n-th option; where options are captioned with digits
// (the thimbles), it presses the first option captioned n, and a digit no
// caption shows presses nothing.
WrapButton *optionForDigit(const QList<WrapButton *> &options, int digit)
{
    if (std::any_of(options.cbegin(), options.cend(), isDigitCaption)) {
        const QString caption = QString::number(digit);
        const auto found = std::find_if(
            options.cbegin(), options.cend(), [&](const WrapButton *option) { return option->caption() == caption; });
        return found == options.cend() ? nullptr : *found;
    }
    return digit <= options.size() ? options.at(digit - 1) : nullptr;
}

// The digit of a top-row key by its place on the keyboard, from the scan code: the
// same on every layout. Qt names keys by the symbol they type, and on layouts whose
// top row types symbols (French: & é " ' ( - è _ ç; Czech: + ě š č ř ž ý á í) and
// needs Shift for the digits, that symbol is no digit. 0: not a top-row digit key.
int digitByPlace(const QKeyEvent *event)
{
#if defined(Q_OS_WIN)
    constexpr quint32 kOne = 0x02; // the keyboard's set 1 scan codes, 1 to 9 in a row
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    constexpr quint32 kOne = 10; // X11 and Wayland: the kernel's key codes plus 8
#else
    constexpr quint32 kOne = 0; // unknown here: digits by symbol only
#endif
    const quint32 code = event->nativeScanCode();
    return kOne != 0 && code >= kOne && code < kOne + 9 ? int(code - kOne + 1) : 0;
}

// The digit a key press means, 0 for none: a digit key alone, the keypad's, a digit
// typed with Shift (where the top row needs it) or the top row's key at that place.
int digitOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
        return key - Qt::Key_0;
    return modifiers == Qt::NoModifier ? digitByPlace(event) : 0;
}

} // namespace

QList<WrapButton *> TForm1::optionsInReadingOrder() const
{
    QList<WrapButton *> options;
    for (WrapButton *option : m_buttons) {
        if (option && !option->isHidden())
            options << option;
    }
    std::stable_sort(options.begin(), options.end(),
        [](const WrapButton *a, const WrapButton *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    return options;
}

void TForm1::followScene()
{
    const QList<WrapButton *> options = optionsInReadingOrder();
    if (options == m_scene || options.isEmpty())
        return;
    presentScene();
}

void TForm1::presentScene()
{
    const QList<WrapButton *> options = optionsInReadingOrder();
    if (options.isEmpty())
        return;
    m_scene = options;
    if (QAccessible::isActive())
        describeScene();
    options.first()->setFocus();
}

void TForm1::describeScene()
{
    // The pane tells assistive technology of every change to its text, but Orca (43)
    // speaks no text that appears outside the focus, and Qt 6.4 has no announcement;
    // Orca does speak the description of the object taking the focus. Qt 6.8 has one, but
    // Orca 48 does not say it when the focus moves with it, as it does here.
    if (m_described)
        m_described->setPassage(QString());
    m_described = m_scene.value(0);
    if (m_described)
        m_described->setPassage(Memo1->toPlainText());
}

void TForm1::speakScene()
{
    if (!QAccessible::isActive())
        return;
    // The option that carries the passage says it with its notes, as when the focus came;
    // any other widget with the focus says the passage alone, and keeps its description.
    QWidget *focused = focusWidget();
    announce(focused, focused && focused == m_described ? m_described->description() : Memo1->toPlainText());
}

void TForm1::speakSceneAnew()
{
    if (!QAccessible::isActive())
        return;
    // The focused option has said its new caption; its description, or the passage, follows.
    const bool described = m_described && m_described->hasFocus();
    describeScene();
    // Orca 43 says the new description of the option with the focus; Orca 48 (with Qt 6.8)
    // does not, and says an announcement.
    if (!described || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
        speakScene();
}

void TForm1::accessibilityActiveChanged(bool active)
{
    // A screen reader started during a scene hears its passage too.
    if (active)
        describeScene();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Digits reach the window from the options and from the pane alike.
    if (const int digit = digitOf(event)) {
        if (!event->isAutoRepeat()) {
            if (WrapButton *option = optionForDigit(optionsInReadingOrder(), digit))
                option->click();
            else
                answerNothingDone(focusWidget(), tr("Нет такого варианта"));
        }
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<WrapButton *> options = optionsInReadingOrder();
    const int key = event->key();

    // The options leave the arrows to the window; the pane keeps them for reading.
    const qsizetype at = options.indexOf(focusWidget());
    if (at < 0 || !(key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const qsizetype to = forward ? at + 1 : at - 1;
    // Left and Right stay in the row: only the thimbles stand side by side.
    const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
    if (to >= 0 && to < options.size() && (!sideways || options.at(to)->y() == options.at(at)->y()))
        options.at(to)->setFocus(Qt::TabFocusReason);
}
