// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "WrapButton.h"
#include "accessible.h"
#include "font.h"
#include "language.h"
#include "onscreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>

#include <cstring>

#ifdef KVARBELO_X11
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

using namespace Qt::StringLiterals;

namespace {

// The pane's frame and scroll bar are as wide in every style as in Fusion, Linux's:
// the styles make the bar 14 to 17 px and the frame 1 or 2, and with 8 px letters
// those few pixels move a word to the next line, so that the passage would break its
// lines elsewhere on Windows.
class PaneStyle : public QProxyStyle
{
public:
    // A style of the application's kind (a proxy owns its base, so not that one).
    PaneStyle()
        : QProxyStyle(QApplication::style()->name())
    { }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ScrollBarExtent:
            return 14;
        case PM_DefaultFrameWidth:
            return 1;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// The message window stands centred on the screen (Qt would centre it over the game window).
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // settles the size
        move(pos() + screen()->availableGeometry().center() - frameGeometry().center());
    }
};

// Closes the windows that stand over the game (the message window, the book, the help,
// a question), the topmost first, so that nothing is left open when the game ends.
void closeModalWindows()
{
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            return;
    }
}

#ifdef KVARBELO_X11
// While another window stands over the game window (the message window, the book, the
// help, a question), Qt drops a window manager's request to close the game window (the
// title bar's close, `wmctrl -c`, Alt+F4 on it): a window behind a modal one takes no
// close, and Qt has no hook for it. This watches X11's events for that request and
// closes the windows over it first, so that Qt then delivers the close to the game
// window as usual and the program ends.
class CloseRequestWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    CloseRequestWatch(xcb_connection_t *connection, QWidget *window)
        : QObject(window)
        , m_window(window)
        , m_protocols(atom(connection, "WM_PROTOCOLS"))
        , m_deleteWindow(atom(connection, "WM_DELETE_WINDOW"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CloseRequestWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *request = static_cast<const xcb_client_message_event_t *>(message);
        if (request->window == xcb_window_t(m_window->internalWinId()) && request->format == 32
            && request->type == m_protocols && request->data.data32[0] == m_deleteWindow)
            closeModalWindows();
        return false; // Qt goes on to handle it
    }

private:
    static xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QWidget *const m_window;
    const xcb_atom_t m_protocols;
    const xcb_atom_t m_deleteWindow;
};
#endif

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleInterfaces();
    setWindowTitle(translated(kAppTitle));
    // The design's frame stands at 192,119; the client area holds the pane and the
    // button column with the same 8 px margin on every side.
    move(192, 119);
    resize(8 + 673 + 8, 392 + 25 + 8);
    // The design's position is in device-independent pixels, so with a scale factor the
    // frame can reach past the screen's edge: then the window moves, never resizes.
    keepOnScreen(this, OnScreen::Move);
    setFont(gameFont());
    // The platform's button face, from the palette, so that a dark theme is followed.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setGeometry(8, 8, 673, 225);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *paneStyle = new PaneStyle;
    paneStyle->setParent(Memo1);
    Memo1->setStyle(paneStyle);
    Memo1->verticalScrollBar()->setStyle(paneStyle);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    //: The pane that holds the passage, as a screen reader names it.
    Memo1->setAccessibleName(tr("Текст"));

    // The buttons are made as their options are first shown (a scene shows at most nine).
    draw();
    followScene();
    QAccessible::installActivationObserver(this);
#ifdef KVARBELO_X11
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == u"xcb"_s && x11 && x11->connection())
        new CloseRequestWatch(x11->connection(), this);
#endif
}

TForm1::~TForm1()
{
    QAccessible::removeActivationObserver(this);
}

QStringList shownNames(const GameState &state)
{
    QStringList names;
    for (const Option option : state.shownOptions())
        names << QLatin1String(kOptionCatalogue[std::size_t(option)].name);
    return names;
}

bool isShown(const GameState &state, QAnyStringView name)
{
    const QByteArray latin = name.toString().toLatin1();
    const OptionRow *row = optionNamed(std::string_view(latin.constData(), std::size_t(latin.size())));
    return row && state.isShown(row->option);
}

QList<WrapButton *> TForm1::buttons() const
{
    QList<WrapButton *> made;
    for (WrapButton *button : m_buttons) {
        if (button)
            made << button;
    }
    return made;
}

WrapButton *TForm1::makeButton(const OptionRow &row)
{
    WrapButton *&button = m_buttons[std::size_t(row.option)];
    if (button)
        return button;
    button = new WrapButton(row.caption, this);
    button->setObjectName(QLatin1String(row.name));
    button->setGeometry(placeOf(row));
    button->setWordWrap(row.wordWrap);
    connect(button, &QAbstractButton::clicked, this, [this, option = row.option, button] { choose(option, button); });
    // In its place among those made before it: the table's order is the tab order, and the
    // order of the window's children, which is the order a screen reader lists them in.
    QWidget *before = Memo1;
    for (int i = int(row.option) - 1; i >= 0 && before == Memo1; --i) {
        if (m_buttons[std::size_t(i)])
            before = m_buttons[std::size_t(i)];
    }
    setTabOrder(before, button);
    for (std::size_t i = std::size_t(row.option) + 1; i < m_buttons.size(); ++i) {
        if (m_buttons[i]) {
            button->stackUnder(m_buttons[i]);
            break;
        }
    }
    return button;
}

void TForm1::draw(bool writeAfresh)
{
    const GameState &scene = state();
    // As a click action does it: the options left hidden first, then the new ones shown.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i] && !scene.shown.test(i))
            m_buttons[i]->setVisible(false);
    }
    WrapButton *end = scene.ended() || button(ButtonGameOver) ? makeButton(kOptionCatalogue[ButtonGameOver]) : nullptr;
    if (end) {
        if (std::strcmp(end->captionSource(), scene.endCaption) != 0)
            end->setCaption(scene.endCaption);
        if (end->height() != scene.endHeight)
            end->setHeight(scene.endHeight);
    }
    for (const Option option : scene.shownOptions())
        makeButton(kOptionCatalogue[std::size_t(option)])->setVisible(true);
    // The wish pages turn under one passage, which stays as it is.
    const auto sameText = [](const char *a, const char *b) { return std::strcmp(a, b) == 0; };
    if (!writeAfresh
        && std::equal(m_written.cbegin(), m_written.cend(), scene.passage.cbegin(), scene.passage.cend(), sameText))
        return;
    m_written = scene.passage;
    Memo1->clear();
    for (const char *line : scene.passage)
        Memo1->appendPlainText(translated(line));
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
}

void TForm1::choose(Option option, WrapButton *button)
{
    Story::choose(option);
    draw();
    followScene();
    emit optionChosen(button);
}

void TForm1::restore(const GameState &state)
{
    setState(state);
    draw(true);
    presentScene();
}

QString TForm1::translated(const char *source)
{
    return QCoreApplication::translate("TForm1", source);
}

void TForm1::showMessage(const char *text)
{
    MessageBox box(this);
    box.setFont(font());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    followLanguage(&box, [&box, text] {
        box.setWindowTitle(translated(kAppTitle));
        box.setText(translated(text));
    });
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TForm1::retranslate()
{
    // The options follow by themselves (WrapButton); the passage is written again from
    // its sources, with the scroll and the caret at the end as after any choice.
    setWindowTitle(translated(kAppTitle));
    Memo1->setAccessibleName(tr("Текст"));
    draw(true);
    if (QAccessible::isActive() && m_described)
        describeScene(m_described);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the game while another window stands over it closes that too, so the program ends.
    closeModalWindows();
    QWidget::closeEvent(event);
}
