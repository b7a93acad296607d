// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "WrapButton.h"

#include "accessible.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainterPath>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The last mouse press an option took, whichever option it was: a double click's
// second press lands on what its first click showed in the same place.
struct MousePress
{
    quint64 number = 0;
    quint64 time = 0; // QInputEvent::timestamp(); a ulong is 32 bits on Windows
    QPointF at;
};
MousePress lastPress;

} // namespace

WrapButton::WrapButton(const char *caption, QWidget *parent)
    : QPushButton(parent)
{
    setCaption(caption);
}

void WrapButton::setCaption(const char *source)
{
    m_source = source;
    showCaption(QCoreApplication::translate("TForm1", source));
}

void WrapButton::setCaption(const QString &caption)
{
    m_source = nullptr;
    showCaption(caption);
}

void WrapButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_source)
        showCaption(QCoreApplication::translate("TForm1", m_source));
    QPushButton::changeEvent(event);
}

void WrapButton::showCaption(const QString &caption)
{
    const bool changed = caption != text();
    setText(caption);
    // setText() grabs the caption's '&' letter as an Alt shortcut; a caption is text, not a mnemonic.
    setShortcut(QKeySequence());
    // Qt's default accessible name strips '&' from text(); the name is the caption exactly
    // (app/accessible.cpp), and a new one is told as a screen reader speaks it.
    if (changed)
        tellNameChanged(this);
}

void WrapButton::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

void WrapButton::setHeight(int height)
{
    resize(width(), height);
}

QRect WrapButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int WrapButton::captionFlags() const
{
    return Qt::AlignCenter | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void WrapButton::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update(markRect());
}

QRect WrapButton::markRect() const
{
    // In the corner that no caption reaches: captions are centred, and no line of
    // them comes this close to the edge.
    constexpr int kInset = 2;
    constexpr int kSize = 5;
    return {width() - kInset - kSize, kInset, kSize, kSize};
}

void WrapButton::setPassage(const QString &passage)
{
    m_passage = passage;
    describe();
}

void WrapButton::setNotes(const QStringList &notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    describe();
}

void WrapButton::describe()
{
    QStringList lines = m_notes;
    if (!m_passage.isEmpty())
        lines.prepend(m_passage);
    const QString description = lines.join(u'\n');
    if (description == m_description)
        return;
    m_description = description;
    tellDescriptionChanged(this);
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel and the focus frame; the caption is drawn below, as plain text.
    option.text.clear();
    // Styles frame the focus only once the keyboard has moved it; here the focus is on an
    // option from the start and after every scene, and Enter presses it, so it is always shown.
    if (option.state & QStyle::State_HasFocus)
        option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), captionFlags(), option.palette, isEnabled(), text(), QPalette::ButtonText);
    if (m_marked) {
        // A folded corner in the highlight colour.
        const QRect corner = markRect();
        QPainterPath fold;
        fold.moveTo(corner.topLeft());
        fold.lineTo(corner.topRight() + QPoint(1, 0));
        fold.lineTo(corner.bottomRight() + QPoint(1, 1));
        fold.closeSubpath();
        painter.fillPath(fold, option.palette.brush(QPalette::Highlight));
    }
}

void WrapButton::showEvent(QShowEvent *event)
{
    m_shownAfterPress = lastPress.number;
    QPushButton::showEvent(event);
}

bool WrapButton::endsDoubleClickThatShowedIt(const QMouseEvent *event) const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    return lastPress.number != 0 && m_shownAfterPress == lastPress.number
        && event->timestamp() - lastPress.time < quint64(hints->mouseDoubleClickInterval())
        && (event->globalPosition() - lastPress.at).manhattanLength() <= hints->mouseDoubleClickDistance();
}

void WrapButton::mousePressEvent(QMouseEvent *event)
{
    // One double click is one choice. Its second press (and the double-click event Qt
    // sends with it) would press the option the first click showed in the same place;
    // it is taken and dropped. Keys and accessibility clients press without the mouse,
    // and a click after the double-click interval is a choice of its own.
    if (event->button() == Qt::LeftButton && endsDoubleClickThatShowedIt(event)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
        lastPress = {lastPress.number + 1, event->timestamp(), event->globalPosition()};
    QPushButton::mousePressEvent(event);
}

void WrapButton::keyPressEvent(QKeyEvent *event)
{
    // QPushButton moves the focus in tab order on the arrows; the window moves it in reading order.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->ignore();
        return;
    default:
        break;
    }
    // Outside a dialog QPushButton ignores Enter; here Enter presses the focused option like Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool WrapButton::focusNextPrevChild(bool next)
{
    // Qt asks a focused button that is being hidden to pass the focus on. An action
    // hides its scene's options one by one, and each would take the focus in turn and
    // be announced to a screen reader; the window gives the focus to the new scene
    // instead, once the action is done.
    if (isHidden())
        return false;
    return QPushButton::focusNextPrevChild(next);
}
