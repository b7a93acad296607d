// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// What assistive technology (a screen reader, any AT-SPI client) may do to the
// window. Qt's own interfaces press a push button that is hidden, and edit the
// text of a read-only QPlainTextEdit, when a client asks them to; these two take
// their place. Qt's classes for them are private, so both are written here on
// QAccessibleWidget, with the same roles, names, states and actions.
//
// On Linux the game's window and these two in it also give their places in the
// screen's pixels: Qt 6.4's AT-SPI bridge hands a client what an interface says, in
// Qt's device-independent pixels, where AT-SPI means the screen's own, so that at a
// scale of 2 every place and size a screen reader or magnifier got was half the real
// one. (The other windows' interfaces, the map's list, the book's, the help's, the
// menus' and the message window's, are mostly Qt's private classes, which a program
// can neither derive from nor replace but by writing them anew: they still say half.)

#include "accessible.h"

#include "WrapButton.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>

// Qt's AT-SPI bridge sends a changed name or description without the text (below): 6.4's,
// and 6.8.2's too, of which Orca 48 says garbage or nothing.
#if defined(KVARBELO_ATSPI)
#define KVARBELO_ATSPI_EVENTS
#endif

#ifdef KVARBELO_ATSPI_EVENTS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_LINUX
constexpr bool kPlacesInDevicePixels = true;
#else
// Windows' UI Automation bridge turns Qt's pixels into the screen's itself.
constexpr bool kPlacesInDevicePixels = false;
#endif

// Only in the game's window, where every interface is the game's, so that a client finding
// what is at a point gets the same pixels throughout (the help's text is one of these too).
bool inGameWindow(const QWidget *widget)
{
    return kPlacesInDevicePixels && widget->window()->inherits("TForm1");
}

// A rectangle of the screen, from Qt's pixels into the screen's own, as Qt scales a window:
// about the screen's corner, which it keeps in the screen's pixels.
QRect inDevicePixels(const QRect &rect, const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!inGameWindow(widget) || !screen || rect.isNull())
        return rect;
    const qreal scale = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    const QPointF topLeft = origin + (QPointF(rect.topLeft()) - origin) * scale;
    return QRectF(topLeft, QSizeF(rect.size()) * scale).toRect();
}

// A point of the screen, from its own pixels into Qt's.
QPoint fromDevicePixels(const QPoint &point, const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!inGameWindow(widget) || !screen)
        return point;
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (QPointF(point) - origin) / screen->devicePixelRatio()).toPoint();
}

#ifdef KVARBELO_ATSPI_EVENTS
// Qt's AT-SPI bridge (6.4, 6.8) tells a change of an object's name or description with the
// object itself where the new text belongs, and nothing of an item's expanding, and Orca then says nothing (it logs
// "bad content sent to speak()"). These send the change as AT-SPI means it, the new text in the event, on the bridge's
// own connection ("a11y") and from the object's path as the bridge names it, so that the client finds the object the
// event is about. false where the bridge is not there to send it.
bool sendEvent(
    QAccessibleInterface *interface, const QString &member, const QString &kind, int detail, const QVariant &value)
{
    const QDBusConnection bus(u"a11y"_s);
    if (!interface || !bus.isConnected())
        return false;
    QDBusMessage change = QDBusMessage::createSignal(
        u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(interface)),
        u"org.a11y.atspi.Event.Object"_s, member);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s);
    application.endStructure();
    change << kind << detail << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    return bus.send(change);
}

bool sendPropertyChange(QObject *object, const QString &property, const QVariant &value)
{
    return sendEvent(QAccessible::queryAccessibleInterface(object), u"PropertyChange"_s, property, 0, value);
}
#endif

void tellChanged(QObject *object, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
#ifdef KVARBELO_ATSPI_EVENTS
    if (QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object)) {
        const bool name = change == QAccessible::NameChanged;
        if (sendPropertyChange(object, name ? u"accessible-name"_s : u"accessible-description"_s,
                interface->text(name ? QAccessible::Name : QAccessible::Description)))
            return;
    }
#endif
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

// The game's window: Qt's own interface for a plain widget, its place in device pixels.
class GameWindowInterface : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override { return inDevicePixels(QAccessibleWidget::rect(), widget()); }
};

// An option: pressed by its press action only while the player could press it.
class OptionInterface : public QAccessibleWidget
{
public:
    explicit OptionInterface(WrapButton *option)
        : QAccessibleWidget(option, QAccessible::Button)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = option()->isDown();
        return state;
    }

    QRect rect() const override { return inDevicePixels(QAccessibleWidget::rect(), widget()); }

    // The caption exactly, and what a screen reader says after it; told of by the button
    // (WrapButton::showCaption, describe), not by Qt's events for a widget's own.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return option()->caption();
        case QAccessible::Description:
            return option()->description();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        if (!pressable())
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (!pressable())
            return;
        if (actionName == pressAction())
            option()->animateClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    WrapButton *option() const { return static_cast<WrapButton *>(widget()); }
    // A hidden option is not in the scene; a disabled one takes no press.
    bool pressable() const { return !option()->isHidden() && option()->isEnabled(); }
};

// A read-only plain text: read, selected and copied from outside, never changed.
class ReadOnlyTextInterface : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit ReadOnlyTextInterface(QPlainTextEdit *text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // Offered, so that a client's editing request is answered, and refused.
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QRect rect() const override { return inDevicePixels(QAccessibleWidget::rect(), widget()); }
    // A point a client gives is in device pixels; the pane's scroll bars say where they are in Qt's.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = fromDevicePixels(QPoint(x, y), widget());
        return QAccessibleWidget::childAt(at.x(), at.y());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->toPlainText() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) // the value is the text itself, which stays
            QAccessibleWidget::setText(t, text);
    }

    // Editing: refused, whoever asks.
    void deleteText(int, int) override { }
    void insertText(int, const QString &) override { }
    void replaceText(int, int, const QString &) override { }

    // Selection and caret.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = edit()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(position));
        edit()->setTextCursor(cursor);
    }

    // Text, with the paragraphs separated by U+2029 as QTextCursor gives them.
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    }
    int characterCount() const override { return edit()->document()->characterCount() - 1; }

    // Lines are the lines shown, as the pane wraps them; the other boundaries are
    // found in the text by QAccessibleTextInterface.
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        if (*startOffset == 0) {
            *endOffset = 0;
            return QString();
        }
        lineAt(*startOffset - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int *startOffset, int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        if (*endOffset >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return QString();
        }
        lineAt(*endOffset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    // Geometry, in screen coordinates.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(offset));
        QRect rect = edit()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        rect.setWidth(character.isEmpty() || character.front() == QChar::ParagraphSeparator
                ? 0
                : QFontMetrics(edit()->font()).horizontalAdvance(character));
        return inDevicePixels(QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size()), edit());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = edit()->viewport()->mapFromGlobal(fromDevicePixels(point, edit()));
        if (!edit()->viewport()->rect().contains(at))
            return -1;
        return edit()->cursorForPosition(at).position();
    }

    // Scrolls the pane, line by line, until the start of the text is in view; the caret stays.
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(startIndex));
        QScrollBar *bar = edit()->verticalScrollBar();
        const int height = edit()->viewport()->height();
        while (edit()->cursorRect(cursor).top() < 0 && bar->value() > bar->minimum())
            bar->setValue(bar->value() - 1);
        while (edit()->cursorRect(cursor).bottom() > height && bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
    }

    // One run, the whole text, in the game's language: the pane shows plain text. A screen
    // reader that switches voices by the text's language (Orca's "language" attribute) can.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return u"language:"_s + textLanguage() + u';';
    }

private:
    QPlainTextEdit *edit() const { return static_cast<QPlainTextEdit *>(widget()); }
    int clamped(int offset) const { return qBound(0, offset, characterCount()); }

    // The shown line holding offset, as the pane wraps it: from its first character to
    // the next line's first; a paragraph's last line takes the paragraph's end with it.
    void lineAt(int offset, int *startOffset, int *endOffset) const
    {
        const int at = clamped(offset);
        const QTextBlock block = edit()->document()->findBlock(at);
        edit()->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLine line = block.layout()->lineForTextPosition(at - block.position());
        const bool last = !line.isValid() || line.lineNumber() == block.layout()->lineCount() - 1;
        *startOffset = line.isValid() ? block.position() + line.textStart() : block.position();
        *endOffset = last ? qMin(block.position() + block.length(), characterCount())
                          : block.position() + line.textStart() + line.textLength();
    }
};

// A menu entry that is turned on and off ("Mark options already chosen"). Qt's own (a
// private class) says "checked" while it is on and nothing while it is off: its AT-SPI
// bridge gives no "checkable" state, and Orca names a menu item's state only with one (and
// Qt's menu counts only menu items as its entries). This entry says its state in its name,
// either way, as the game says it when it is chosen.
class CheckableEntryInterface : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit CheckableEntryInterface(QAction *action)
        : QAccessibleObject(action)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return nameWithState(action());
        }
        if (t == QAccessible::Accelerator)
            return action()->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu *holder = menu();
        state.checkable = true;
        state.checked = action()->isChecked();
        state.disabled = !action()->isEnabled();
        state.invisible = !holder || !holder->isVisible() || !action()->isVisible();
        state.focusable = true;
        state.focused = holder && holder->activeAction() == action();
        return state;
    }

    QRect rect() const override
    {
        const QMenu *holder = menu();
        if (!holder)
            return {};
        const QRect place = holder->actionGeometry(action());
        return inDevicePixels(QRect(holder->mapToGlobal(place.topLeft()), place.size()), holder);
    }

    QStringList actionNames() const override
    {
        return action()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        QMenu *holder = menu();
        if (name != pressAction() || !action()->isEnabled() || !holder)
            return;
        // As a click on it: the menu closes, and the entry is triggered.
        holder->setActiveAction(action());
        QMetaObject::invokeMethod(
            holder,
            [holder] {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(holder, &enter);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAction *action() const { return static_cast<QAction *>(object()); }
    // The menu open now that holds the entry.
    QMenu *menu() const
    {
        for (QObject *holder : action()->associatedObjects()) {
            auto *open = qobject_cast<QMenu *>(holder);
            if (open && open->isVisible())
                return open;
        }
        return nullptr;
    }
};

QAccessibleInterface *gameInterface(const QString &className, QObject *object)
{
    if (className == u"QAction"_s && static_cast<QAction *>(object)->isCheckable())
        return new CheckableEntryInterface(static_cast<QAction *>(object));
    if (className == u"TForm1"_s)
        return new GameWindowInterface(static_cast<QWidget *>(object));
    if (className == u"WrapButton"_s)
        return new OptionInterface(static_cast<WrapButton *>(object));
    if (className == u"QPlainTextEdit"_s) {
        auto *text = static_cast<QPlainTextEdit *>(object);
        if (text->isReadOnly())
            return new ReadOnlyTextInterface(text);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(gameInterface);
}

void tellExpandedChanged(QAccessibleInterface *item)
{
    if (!QAccessible::isActive() || !item)
        return;
#ifdef KVARBELO_ATSPI_EVENTS
    if (sendEvent(item, u"StateChanged"_s, u"expanded"_s, item->state().expanded ? 1 : 0, QVariant(0)))
        return;
#endif
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

void tellNameChanged(QObject *object)
{
    tellChanged(object, QAccessible::NameChanged);
}

void tellDescriptionChanged(QObject *object)
{
    tellChanged(object, QAccessible::DescriptionChanged);
}

void announce(QWidget *focus, const QString &message)
{
    if (!focus || message.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(focus, message);
    // Said at once, over what the screen reader was saying: the player has just asked.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
        // Qt 6.4 has no announcement, and Orca 43 speaks no text that appears outside the
        // focus; it does speak a new description of the object with the focus. The message is
        // sent as one, and then a change without a text, which tells the client that its copy
        // of the description is stale (it asks the object again when it needs it) and which
        // Orca does not say, as it would say the object's own description sent again.
#ifdef KVARBELO_ATSPI_EVENTS
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(focus);
    if (interface && sendPropertyChange(focus, u"accessible-description"_s, message)) {
        if (interface->text(QAccessible::Description) != message)
            sendPropertyChange(focus, u"accessible-description"_s, QVariant(0));
        return;
    }
#endif
    // Elsewhere (Windows' UI Automation on Qt 6.4) the focused object's description is
    // told again, which a screen reader reads there as it is (the passage, on the scene's
    // first option).
    tellDescriptionChanged(focus);
#endif
}

QString nameWithState(const QAction *action)
{
    return (action->isChecked() ? QCoreApplication::translate("Menu", "%1: включено")
                                : QCoreApplication::translate("Menu", "%1: выключено"))
        .arg(action->text().remove(u'&'));
}

QString textLanguage()
{
    return QLocale().name().replace(u'_', u'-');
}

void answerNothingDone(QWidget *focus, const QString &word)
{
    QApplication::beep();
    announce(focus, word);
}

namespace {

// The row of the current item among those shown, as the view's table interface counts them.
int shownRow(const QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    const auto *tree = qobject_cast<const QTreeView *>(view);
    if (!tree)
        return current.row();
    int row = 0;
    for (QModelIndex above = tree->indexAbove(current); above.isValid(); above = tree->indexAbove(above))
        ++row;
    return row;
}

class CurrentItemOnFocus : public QObject
{
public:
    explicit CurrentItemOnFocus(QAbstractItemView *view)
        : QObject(view)
        , m_view(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Once Qt has told the view itself.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, this, [this] { tell(); });
        return false;
    }

private:
    void tell() const
    {
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_view);
        if (!m_view->hasFocus() || !m_view->currentIndex().isValid() || !view || !view->tableInterface())
            return;
        if (QAccessibleInterface *item
            = view->tableInterface()->cellAt(shownRow(m_view), m_view->currentIndex().column())) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    QAbstractItemView *const m_view;
};

} // namespace

void tellCurrentItemOnFocus(QAbstractItemView *view)
{
    new CurrentItemOnFocus(view);
}
