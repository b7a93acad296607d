// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "onscreen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAbstractNativeEventFilter>

#ifdef KVARBELO_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

using namespace Qt::StringLiterals;

namespace {

// At a scale other than 1 Qt rounds what it reports to whole device-independent pixels:
// each side of the frame and the screen's size by up to half of one, the window's place
// and size by up to half a device pixel. Counting this many pixels more on the right and
// at the bottom keeps the real frame inside the real screen, however they were rounded.
// The left and top edges are exact: the window manager puts the frame's corner there.
int roundingSlack(qreal scale)
{
    return qFuzzyCompare(scale, 1.0) ? 0 : int(std::ceil(1.5 + 1 / scale));
}

// A frame as Qt knows it. Until the window manager has framed the window, Qt on X11
// works one out from the windows around it, and it can be nonsense (below zero).
QMargins knownFrame(const QWidget *window)
{
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0 ? QMargins() : frame;
}

// Before the window manager has framed a window, its frame is taken to be as large as
// another window's, where one is shown: the same window manager draws them alike.
QMargins frameOf(const QWidget *window)
{
    const QMargins own = knownFrame(window);
    if (!own.isNull())
        return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            const QMargins frame = knownFrame(other);
            if (!frame.isNull())
                return frame;
        }
    }
    return {};
}

class OnScreenKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    OnScreenKeeper(QWidget *window, OnScreen how)
        : QObject(window)
        , m_window(window)
        , m_how(how)
    {
        window->installEventFilter(this);
#ifdef KVARBELO_X11
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == u"xcb"_s && x11 && x11->connection()) {
            m_connection = x11->connection();
            m_frameExtents = atom("_NET_FRAME_EXTENTS");
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
#endif
    }

    ~OnScreenKeeper() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    // The frame is known once the window manager has framed the window, placed it and
    // shown it; while it does, Qt's idea of the window's place and frame is passing. Later
    // the window manager may change the frame of a window it shows.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
#ifndef KVARBELO_X11
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#else
        if (eventType != "xcb_generic_event_t" || !m_window->internalWinId())
            return false;
        const auto window = xcb_window_t(m_window->internalWinId());
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            if (static_cast<const xcb_map_notify_event_t *>(message)->window == window)
                fitSoon();
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
            if (change->window == window && change->atom == m_frameExtents && m_window->windowHandle()
                && m_window->windowHandle()->isExposed())
                fitSoon();
            break;
        }
        default:
            break;
        }
#endif
        return false; // Qt goes on to read the new place and frame first
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            // Before Qt (a dialog centred over its parent) or the window manager places a
            // window, only its size is made to fit; a window the program has placed moves too.
            fit(m_window->testAttribute(Qt::WA_Moved) ? Placing::Before : Placing::None);
            // Then, wherever it was put, with its frame: on X11 once the window manager has
            // shown it, elsewhere (the frame known at once) as soon as it is out.
#ifdef KVARBELO_X11
            if (!m_connection)
#endif
                fitSoon();
        }
        return false;
    }

private:
    void fitSoon()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitting = false;
                fit(Placing::Shown);
            },
            Qt::QueuedConnection);
    }

    // Not at all, before the window is shown (the place Qt then asks for), or once shown.
    enum class Placing { None, Before, Shown };

    void fit(Placing placing)
    {
        QWindow *handle = m_window->windowHandle();
        if (!handle || !handle->screen() || m_window->isHidden()
            || (m_window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QRect available = handle->screen()->availableGeometry();
        const QMargins frame = frameOf(m_window);
        const int slack = roundingSlack(handle->devicePixelRatio());

        QSize size = m_window->size();
        if (m_how == OnScreen::MoveAndShrink) {
            const QSize room(available.width() - frame.left() - frame.right() - slack,
                available.height() - frame.top() - frame.bottom() - slack);
            const QSize fitting = size.boundedTo(room).expandedTo(m_window->minimumSize());
            if (fitting != size) {
                m_window->resize(fitting);
                size = fitting;
            }
        }
        if (placing == Placing::None)
            return;
        // Where the frame cannot fit, its top-left corner stays on the screen.
        const QPoint at = placing == Placing::Before ? m_window->pos() : frameCorner(handle, frame);
        const QSize outer = size.grownBy(frame);
        const QPoint to(qMax(available.left(), qMin(at.x(), available.x() + available.width() - outer.width() - slack)),
            qMax(available.top(), qMin(at.y(), available.y() + available.height() - outer.height() - slack)));
        if (to == at)
            return;
        // Qt shows a window where the widget says, its frame's corner once it is shown.
        if (placing == Placing::Before)
            m_window->move(to);
        else if (!askToMove(handle, to))
            handle->setFramePosition(to);
    }

#ifdef KVARBELO_X11
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Whether the window manager says it handles the request (_NET_SUPPORTED on the root).
    bool supported(xcb_atom_t request) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024), nullptr);
        bool found = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            found = std::find(atoms, atoms + xcb_get_property_value_length(reply) / 4, request)
                != atoms + xcb_get_property_value_length(reply) / 4;
        }
        std::free(reply);
        return request != XCB_ATOM_NONE && found;
    }
#endif

    // Asks the window manager to put the frame's corner at the place, where it takes the
    // request for that (_NET_MOVERESIZE_WINDOW with the north-west gravity: the frame's
    // corner is the reference). Configuring the window, as Qt moves it, is not enough: a
    // window manager may take a move to where the window's contents already are for an
    // old program's mistake and ignore it. And after placing a window larger than the
    // screen at its corner, openbox has the frame's corner there in mind while the X
    // server has the contents there, the title bar above the top; a request for the place
    // it has in mind changes nothing, so the first asks for a pixel lower.
    bool askToMove(QWindow *handle, QPoint to) const
    {
#ifdef KVARBELO_X11
        if (!m_connection)
            return false;
        // Asked once, the first time a window must be moved after it is shown.
        if (!m_moveResize) {
            m_moveResizeAtom = atom("_NET_MOVERESIZE_WINDOW");
            m_moveResize = supported(m_moveResizeAtom);
        }
        if (!*m_moveResize)
            return false;
        const qreal scale = handle->devicePixelRatio();
        const QPoint origin = handle->screen()->geometry().topLeft();
        const QPoint native = origin + (QPointF(to - origin) * scale).toPoint();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        for (const int lower : {1, 0}) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = xcb_window_t(m_window->internalWinId());
            message.type = m_moveResizeAtom;
            // The gravity, that x and y are given, and that an application asks.
            message.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 1 << 8 | 1 << 9 | 1 << 12;
            message.data.data32[1] = uint32_t(native.x());
            message.data.data32[2] = uint32_t(native.y() + lower);
            xcb_send_event(m_connection, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char *>(&message));
        }
        xcb_flush(m_connection);
        return true;
#else
        Q_UNUSED(handle);
        Q_UNUSED(to);
        return false;
#endif
    }

    // Where the frame's top-left corner is.
    QPoint frameCorner(QWindow *handle, const QMargins &frame) const
    {
#ifdef KVARBELO_X11
        // While the window manager frames and places a window, Qt learns its place later
        // than the events that say it is done come; the X server knows it already.
        if (m_connection) {
            const auto window = xcb_window_t(m_window->internalWinId());
            xcb_get_geometry_reply_t *geometry
                = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            xcb_translate_coordinates_reply_t *place = geometry
                ? xcb_translate_coordinates_reply(
                    m_connection, xcb_translate_coordinates(m_connection, window, geometry->root, 0, 0), nullptr)
                : nullptr;
            xcb_get_property_reply_t *extents = xcb_get_property_reply(m_connection,
                xcb_get_property(m_connection, 0, window, m_frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
            std::optional<QPoint> corner;
            if (place) {
                const qreal scale = handle->devicePixelRatio();
                // _NET_FRAME_EXTENTS: left, right, top, bottom, in device pixels.
                const bool told = extents && extents->format == 32 && xcb_get_property_value_length(extents) == 16;
                const auto *sides = told ? static_cast<const uint32_t *>(xcb_get_property_value(extents)) : nullptr;
                const QPoint native(place->dst_x - (told ? int(sides[0]) : qRound(frame.left() * scale)),
                    place->dst_y - (told ? int(sides[2]) : qRound(frame.top() * scale)));
                // As Qt scales a place: about the screen's corner, which it keeps in device pixels.
                const QPoint origin = handle->screen()->geometry().topLeft();
                corner = origin + (QPointF(native - origin) / scale).toPoint();
            }
            std::free(geometry);
            std::free(place);
            std::free(extents);
            if (corner)
                return *corner;
        }
#endif
        return handle->position() - QPoint(frame.left(), frame.top());
    }

    QWidget *const m_window;
    const OnScreen m_how;
    bool m_fitting = false;
#ifdef KVARBELO_X11
    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
    mutable xcb_atom_t m_moveResizeAtom = XCB_ATOM_NONE;
    mutable std::optional<bool> m_moveResize; // whether the window manager takes _NET_MOVERESIZE_WINDOW
#endif
};

} // namespace

void keepOnScreen(QWidget *window, OnScreen how)
{
    new OnScreenKeeper(window, how);
}
