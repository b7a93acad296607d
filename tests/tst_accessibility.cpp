// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "keys.h"
#include "roads.h"

#include "accessible.h"
#include "endings.h"
#include "language.h"

#include <QAccessible>
#ifdef KVARBELO_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses an option the way a screen reader does, through its accessible press
// action, and waits for the click that Qt animates.
[[nodiscard]] bool press(const Game &game, const QString &name)
{
    WrapButton *button = game.button(name);
    QAccessibleInterface *option = accessible(button);
    if (!option || option->state().invisible || !option->actionInterface())
        return false;
    const Choices chosen(game);
    option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([&chosen] { return !chosen.names.isEmpty(); }, 1000) && chosen.names == QStringList{name};
}

// What an assistive technology is told about the pane's text, replayed on a copy of
// it, and where it is told the focus went.
struct PaneChanges
{
    static inline QObject *pane = nullptr;
    static inline QString text;
    static inline int events = 0;
    static inline QList<QObject *> focused;
    static inline QList<QObject *> described; // where a description changed

    static void handle(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Focus)
            focused << event->object();
        if (event->type() == QAccessible::DescriptionChanged)
            described << event->object();
        if (event->object() != pane)
            return;
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
            text.insert(insert->changePosition(), insert->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
            text.remove(remove->changePosition(), remove->textRemoved().size());
            break;
        }
        case QAccessible::TextUpdated: {
            const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
            text.replace(update->changePosition(), update->textRemoved().size(), update->textInserted());
            break;
        }
        default:
            return;
        }
        ++events;
    }
};

// The pane's whole text as its accessible text interface gives it.
QString accessibleText(const Game &game)
{
    QAccessibleTextInterface *text = accessible(game.form->Memo1)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// Under a desktop session with an accessibility bus (tests/atspi-session.sh) Qt's AT-SPI
// bridge is on, and a client outside the game can ask it.
bool onTheAccessibilityBus()
{
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

// A client of the accessibility bus outside the game, as a screen reader is: gdbus, run while
// the game's event loop goes on, so that the bridge in it can answer. What it prints; empty on
// an error.
QString askFromOutside(const QStringList &arguments)
{
    QProcess gdbus;
    // gdbus prints the names in the locale's encoding, '?' for each letter in the C locale (a
    // fresh Debian, a chroot); what it prints is read as UTF-8.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    gdbus.setProcessEnvironment(environment);
    gdbus.start(u"gdbus"_s, arguments);
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 20000)) {
        gdbus.kill();
        gdbus.waitForFinished();
        return {};
    }
    return gdbus.exitCode() == 0 ? QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed() : QString();
}

// An object of the game, asked through the bridge, by the path it gives the object.
QString askAbout(QAccessibleInterface *object, const QStringList &method)
{
    static const QString bus
        = askFromOutside({u"call"_s, u"--session"_s, u"--dest"_s, u"org.a11y.Bus"_s, u"--object-path"_s,
                             u"/org/a11y/bus"_s, u"--method"_s, u"org.a11y.Bus.GetAddress"_s})
              .section(u'\'', 1, 1);
    // The game is the one application on this session's bus.
    static const QString game = askFromOutside(
        {u"call"_s, u"--address"_s, bus, u"--dest"_s, u"org.a11y.atspi.Registry"_s, u"--object-path"_s,
            u"/org/a11y/atspi/accessible/root"_s, u"--method"_s, u"org.a11y.atspi.Accessible.GetChildren"_s})
                                    .section(u'\'', 1, 1);
    const QString path = object->role() == QAccessible::Application
        ? u"/org/a11y/atspi/accessible/root"_s
        : u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(object));
    return askFromOutside(
        QStringList{u"call"_s, u"--address"_s, bus, u"--dest"_s, game, u"--object-path"_s, path, u"--method"_s}
        + method);
}

// The numbers gdbus prints, in order: "((16, 186, 1346, 450),)" for a rectangle.
QList<int> numbersIn(const QString &reply)
{
    QList<int> numbers;
    static const QRegularExpression number(u"-?\\d+"_s);
    for (const QRegularExpressionMatch &match : number.globalMatch(reply))
        numbers << match.captured().toInt();
    return numbers;
}

// What a screen reader is told besides the focus, in order: the name or description an
// object now has, or a message to say, with the object it comes from. Qt 6.4's bridge sends
// names and descriptions without their text, and the game sends them itself on the
// accessibility bus, where this listens for them (under tests/atspi-session.sh); the rest,
// and all of it on Qt 6.8, goes through Qt's events, which this takes in place of the bridge.
class Told : public QObject
{
    Q_OBJECT

public:
    struct Item
    {
        QObject *from;
        QString kind; // "name", "description", "said", "focus", "expanded", "collapsed"
        QString text;
    };
    QList<Item> items;

    Told()
    {
        s_told = this;
        m_previous = QAccessible::installUpdateHandler(&Told::handle);
#ifdef KVARBELO_ATSPI
        const QString bus
            = askFromOutside({u"call"_s, u"--session"_s, u"--dest"_s, u"org.a11y.Bus"_s, u"--object-path"_s,
                                 u"/org/a11y/bus"_s, u"--method"_s, u"org.a11y.Bus.GetAddress"_s})
                  .section(u'\'', 1, 1);
        if (!bus.isEmpty()) {
            m_bus = QDBusConnection::connectToBus(bus, u"told"_s);
            m_bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s, u"PropertyChange"_s, this,
                SLOT(changed(QDBusMessage)));
            m_bus.connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s, this,
                SLOT(stateChanged(QDBusMessage)));
        }
#endif
    }
    ~Told() override
    {
        QAccessible::installUpdateHandler(m_previous);
        s_told = nullptr;
#ifdef KVARBELO_ATSPI
        if (m_bus.isConnected())
            QDBusConnection::disconnectFromBus(u"told"_s);
#endif
    }

    // What was told of one kind, from one object.
    QStringList of(const QString &kind, QObject *from) const
    {
        QStringList texts;
        for (const Item &item : items) {
            if (item.kind == kind && item.from == from)
                texts << item.text;
        }
        return texts;
    }
    // What the object said: a message, or a description given to be said.
    QStringList saidBy(QObject *from) const
    {
        return of(u"said"_s, from) + of(u"description"_s, from);
    }

#ifdef KVARBELO_ATSPI
    // What the bus carried: the events the game sends itself, beside Qt's bridge.
private slots:
    void changed(const QDBusMessage &change)
    {
        const QVariant value = qvariant_cast<QDBusVariant>(change.arguments().value(3)).variant();
        QAccessibleInterface *object
            = QAccessible::accessibleInterface(QAccessible::Id(change.path().section(u'/', -1).toUInt()));
        if (!object || value.metaType() != QMetaType::fromType<QString>())
            return;
        const QString property = change.arguments().value(0).toString();
        items << Item{
            object->object(), property == u"accessible-name"_s ? u"name"_s : u"description"_s, value.toString()};
    }

    void stateChanged(const QDBusMessage &change)
    {
        QAccessibleInterface *object
            = QAccessible::accessibleInterface(QAccessible::Id(change.path().section(u'/', -1).toUInt()));
        if (change.arguments().value(0).toString() != u"expanded"_s)
            return;
        // A tree's item may be gone by now (Qt 6.8 makes its items anew as the tree changes).
        items << Item{object ? object->object() : nullptr,
            change.arguments().value(1).toInt() ? u"expanded"_s : u"collapsed"_s,
            object ? object->text(QAccessible::Name) : QString()};
    }
#endif

private:
    static void handle(QAccessibleEvent *event)
    {
        QAccessibleInterface *object = event->accessibleInterface();
        if (!s_told || !object)
            return;
        switch (event->type()) {
        case QAccessible::NameChanged:
            s_told->items << Item{object->object(), u"name"_s, object->text(QAccessible::Name)};
            break;
        case QAccessible::DescriptionChanged:
            s_told->items << Item{object->object(), u"description"_s, object->text(QAccessible::Description)};
            break;
        case QAccessible::Focus:
            s_told->items << Item{object->object(), u"focus"_s, object->text(QAccessible::Name)};
            break;
        case QAccessible::StateChanged:
            // A tree's item, which has no object of its own.
            if (static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().expanded)
                s_told->items << Item{object->object(), object->state().expanded ? u"expanded"_s : u"collapsed"_s,
                    object->text(QAccessible::Name)};
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            s_told->items << Item{
                object->object(), u"said"_s, static_cast<QAccessibleAnnouncementEvent *>(event)->message()};
            break;
#endif
        default:
            break;
        }
    }

    static inline Told *s_told = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
#ifdef KVARBELO_ATSPI
    QDBusConnection m_bus{QString()};
#endif
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsAreNamedByTheirCaptions();
    void thePane();
    void hiddenOptionsTakeNoPress();
    void thePaneRefusesEditing();
    void thePaneIsReadLineByLine();
    void playedThroughPressActions();
    void everyPassageIsSentAsItIsWritten_data();
    void everyPassageIsSentAsItIsWritten();
    void eachKeyMovesTheFocusOnce();
    void theMessageWindow();
    void undoAndTheKeyToReadAgain();
    void theMenuIsReadEachTimeItOpens();
    void keysThatSayWhatTheyDid();
    void aNewLanguageIsSaid();
    void listsSayTheirCurrentItem();
    void theMapsItemsSayTheirLevel();
    void theMenuSaysItsEntriesAndStates();
    void everythingSaysItsLanguage();
    void placesInTheScreensPixels();
};

// Text from the accessible interfaces separates paragraphs with U+2029, as QTextCursor does.
static QString plain(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

// Every accessible descendant of an interface, depth first.
static QList<QAccessibleInterface *> descendants(QAccessibleInterface *parent)
{
    QList<QAccessibleInterface *> result;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        result << child << descendants(child);
    }
    return result;
}

void TestAccessibility::optionsAreNamedByTheirCaptions()
{
    Game game;
    for (const OptionRow &row : kOptionCatalogue) {
        QAccessibleInterface *option = accessible(game.form->makeButton(row.option));
        QVERIFY(option);
        QCOMPARE(option->role(), QAccessible::Button);
        QCOMPARE(option->text(QAccessible::Name), TForm1::translated(row.caption));
        QCOMPARE(option->state().invisible, !row.visibleAtStart);
    }

    // An ending that renames the end button renames it for screen readers too.
    QVERIFY(game.play(kWishPage2 + QStringList{"Button41Lev5Var6"}));
    WrapButton *end = game.button(u"ButtonGameOver"_s);
    QVERIFY(end->caption() != TForm1::translated(kTheEnd));
    QCOMPARE(accessible(end)->text(QAccessible::Name), end->caption());
}

void TestAccessibility::thePane()
{
    Game game;
    QAccessibleInterface *pane = accessible(game.form->Memo1);
    QCOMPARE(pane->text(QAccessible::Name), u"Текст"_s);
    QCOMPARE(pane->role(), QAccessible::EditableText);
    QVERIFY(pane->state().readOnly);
    QVERIFY(pane->state().focusable);
    QCOMPARE(plain(accessibleText(game)), game.form->Memo1->toPlainText());
    for (const QString &name : kFullWin) {
        QVERIFY(game.click(name));
        QCOMPARE(plain(accessibleText(game)), game.form->Memo1->toPlainText());
    }
}

// A client that asks a hidden option to act (the wish pages' "Другие варианты..."
// at the start, the opening answers once they are gone) finds nothing to press.
void TestAccessibility::hiddenOptionsTakeNoPress()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s));
    const QStringList visible = game.visible();
    const QStringList lines = game.lines();
    const Choices chosen(game);
    for (const OptionRow &row : kOptionCatalogue) {
        WrapButton *button = game.form->makeButton(row.option);
        QAccessibleActionInterface *actions = accessible(button)->actionInterface();
        QVERIFY(actions);
        const bool shown = visible.contains(QLatin1String(row.name));
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), shown);
        if (!shown)
            actions->doAction(QAccessibleActionInterface::pressAction());
    }
    QTest::qWait(300); // longer than the press Qt animates
    QCOMPARE(chosen.names, QStringList());
    QCOMPARE(game.visible(), visible);
    QCOMPARE(game.lines(), lines);
}

// Every editing request a client can make (AT-SPI's insert, delete, set contents,
// cut and paste come to these) leaves the pane's text as the game wrote it, and
// tells no one of a change; reading, selecting and copying still work.
void TestAccessibility::thePaneRefusesEditing()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s));
    const QString before = game.form->Memo1->toPlainText();
    QAccessibleInterface *pane = accessible(game.form->Memo1);
    QAccessibleEditableTextInterface *editable = pane->editableTextInterface();
    QVERIFY(editable);
    const auto previous = QAccessible::installUpdateHandler(&PaneChanges::handle);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    PaneChanges::pane = game.form->Memo1;
    PaneChanges::events = 0;

    editable->insertText(0, u"вставка"_s);
    editable->deleteText(0, 20);
    editable->replaceText(0, pane->textInterface()->characterCount(), u"другой текст"_s);
    pane->setText(QAccessible::Value, u"другой текст"_s);
    QCOMPARE(game.form->Memo1->toPlainText(), before);
    QCOMPARE(PaneChanges::events, 0);
    QCOMPARE(plain(accessibleText(game)), before);

    QAccessibleTextInterface *text = pane->textInterface();
    text->setSelection(0, 0, 8);
    QCOMPARE(game.form->Memo1->textCursor().selectedText(), before.left(8));
    QCOMPARE(text->text(0, 8), before.left(8));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 8));
}

// A screen reader reads the pane by the lines it shows: one after another they
// give the whole text, each as wide as the pane wraps it.
void TestAccessibility::thePaneIsReadLineByLine()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s)); // three paragraphs, each wrapped
    QAccessibleTextInterface *text = accessible(game.form->Memo1)->textInterface();
    QStringList lines;
    int start = 0;
    int end = 0;
    QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    while (!line.isEmpty()) {
        lines << line;
        QCOMPARE(text->textAtOffset(start, QAccessible::LineBoundary, &start, &end), line);
        const int next = end;
        line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        QVERIFY(line.isEmpty() || start == next);
    }
    QCOMPARE(lines.join(QString()), accessibleText(game));
    QVERIFY2(lines.size() > game.lines().size(), qPrintable(lines.join(u'|')));
    const QFontMetrics metrics(game.form->Memo1->font());
    for (const QString &shown : std::as_const(lines))
        QVERIFY(metrics.horizontalAdvance(shown.trimmed()) <= game.form->Memo1->viewport()->width());
    // And back: the line before the second is the first.
    text->textAtOffset(lines.first().size(), QAccessible::LineBoundary, &start, &end);
    QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end), lines.first());
}

void TestAccessibility::playedThroughPressActions()
{
    Game game;
    for (const QString &name : kFullWin)
        QVERIFY2(press(game, name), qPrintable(name));
    QCOMPARE(game.sceneId(), u"Button5Var2Click:bread"_s); // the full win
    QVERIFY(press(game, u"ButtonGameOver"_s));
    QCOMPARE(game.visible(), QStringList({"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"}));
}

void TestAccessibility::initTestCase()
{
    // Under a desktop session with an assistive technology, Qt turns its accessibility
    // on shortly after start; the window then describes the scene it shows.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        Game game;
        QTRY_VERIFY(QAccessible::isActive());
        QCOMPARE(
            accessible(game.button(u"Button0Var1"_s))->text(QAccessible::Description), game.form->Memo1->toPlainText());
    }
}

void TestAccessibility::everyPassageIsSentAsItIsWritten_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::newRow("full win") << kFullWin;
    QTest::newRow("the riddle and the wish pages")
        << kWishPage3 + QStringList{"Button41Lev5List02", "Button41Lev5Var5", "ButtonGameOver"};
    QTest::newRow("the inert option") << kHallOfDevils + QStringList{"Button4Var1", "Button41Lev1Var2"};
}

// With an assistive technology listening, each passage reaches it as changes of the
// pane's text that, replayed, give the pane's text, and as the description of the
// option the focus goes to; with none, nothing is sent and nothing described.
void TestAccessibility::everyPassageIsSentAsItIsWritten()
{
    QFETCH(QStringList, road);

    Game game;
    const bool listening = QAccessible::isActive();
    const auto previous = QAccessible::installUpdateHandler(&PaneChanges::handle);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    PaneChanges::pane = game.form->Memo1;
    PaneChanges::text = game.form->Memo1->toPlainText();

    for (const QString &name : road) {
        const QStringList before = game.lines();
        PaneChanges::events = 0;
        QVERIFY(game.click(name));
        const QList<WrapButton *> options = inReadingOrder(game);
        for (WrapButton *option : options) {
            const bool first = option == options.first();
            QCOMPARE(accessible(option)->text(QAccessible::Description),
                listening && first ? game.form->Memo1->toPlainText() : QString());
        }
        if (!listening || game.lines() == before) {
            QCOMPARE(PaneChanges::events, 0);
            continue;
        }
        QVERIFY2(PaneChanges::events > 0, qPrintable(name));
        QCOMPARE(plain(PaneChanges::text), game.form->Memo1->toPlainText());
    }
}

// A screen reader announces every focus change: hiding a scene's options must not
// pass the focus from one to the next before the new scene takes it. The moves are
// counted as Qt's own; with an assistive technology listening, each is one focus event
// for it. With none, Qt 6.4 gives the hook no events and 6.8 gives it the same ones,
// which then go nowhere.
void TestAccessibility::eachKeyMovesTheFocusOnce()
{
    KeyboardGame game;
    const bool listening = QAccessible::isActive();
    const auto previous = QAccessible::installUpdateHandler(&PaneChanges::handle);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    QList<QObject *> moves;
    QObject watching; // gone before the list
    QObject::connect(qApp, &QApplication::focusChanged, &watching, [&moves](QWidget *, QWidget *now) { moves << now; });
    // The full win by arrows, Space and Enter, the restart, and a wrong answer.
    const QString keys = u"Down Down Down Space Down Down Down Down Enter Down Space Down Enter Space Down Down Space "
                         u"Space Down Enter Enter 2"_s;
    for (const QString &key : keys.split(u' ')) {
        moves.clear();
        PaneChanges::focused.clear();
        pressKeys(key);
        QCOMPARE(moves, QList<QObject *>{game.focus()});
        if (listening)
            QCOMPARE(PaneChanges::focused, moves);
    }
    QCOMPARE(game.visible(), QStringList{u"ButtonGameOver"_s});
}

void TestAccessibility::theMessageWindow()
{
    Game game;
    QVERIFY(game.play(kRiddle));
    const QStringList lines = game.lines();
    bool read = false;
    bool pressed = false;
    MessageAnswer answer([&](QWidget *box) {
        QAccessibleInterface *window = accessible(box);
        QCOMPARE(window->role(), QAccessible::AlertMessage);
        QCOMPARE(window->text(QAccessible::Name), TForm1::translated(kAppTitle));
        const QString message = qobject_cast<QMessageBox *>(box)->text();
        QVERIFY(!message.isEmpty());
        QAccessibleInterface *ok = nullptr;
        QStringList buttons;
        for (QAccessibleInterface *item : descendants(window)) {
            if (item->role() == QAccessible::StaticText && item->text(QAccessible::Name) == message)
                read = true;
            if (item->role() == QAccessible::Button && !item->state().invisible) {
                buttons << item->text(QAccessible::Name);
                ok = item;
            }
        }
        QCOMPARE(buttons, QStringList{u"OK"_s});
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        pressed = QTest::qWaitFor([box] { return !box->isVisible(); });
    });
    QVERIFY(game.click(u"Button41Lev4Var4"_s));
    QVERIFY(read);
    QVERIFY(pressed);
    QCOMPARE(game.lines(), lines);
}

// Undo puts a passage back as a choice brings one, described on the first option
// with the focus on it; R (К in the Russian layout) gives the passage again from the option
// with the focus, and no option's description changes. With nothing listening, nothing is described.
void TestAccessibility::undoAndTheKeyToReadAgain()
{
    CompanionGame game;
    const bool listening = QAccessible::isActive();
    const auto previous = QAccessible::installUpdateHandler(&PaneChanges::handle);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    QVERIFY(game.play(kWithBread + QStringList{"Button2Lev1Var2"}));
    pressKeys(u"Ctrl+Z"_s);
    const QList<WrapButton *> options = inReadingOrder(game);
    QCOMPARE(game.focus(), options.first());
    for (WrapButton *option : options) {
        QCOMPARE(accessible(option)->text(QAccessible::Description),
            listening && option == options.first() ? game.form->Memo1->toPlainText() : QString());
    }

    pressKeys(u"Down Down"_s);
    const Choices chosen(game);
    PaneChanges::described.clear();
    const QStringList lines = game.lines();
    QStringList before;
    for (WrapButton *option : options)
        before << accessible(option)->text(QAccessible::Description);
    pressKeys(u"R"_s);
    QKeyEvent ka(QEvent::KeyPress, 0x41a, Qt::NoModifier, u"к"_s); // К, as the Russian layout gives it
    QApplication::sendEvent(game.focus(), &ka);
    // The passage is said from the focused option, which, as every other, keeps its description.
    for (qsizetype i = 0; i < options.size(); ++i)
        QCOMPARE(accessible(options[i])->text(QAccessible::Description), before[i]);
    QCOMPARE(PaneChanges::described, QList<QObject *>());
    QCOMPARE(chosen.names, QStringList());
    QCOMPARE(game.lines(), lines);
}

// R says the passage from the option with the focus and leaves every option's description as
// it was; a digit with no option and undo with nothing to undo say so (and ring the bell).
// Only a screen reader is told (tst_accessibility_atspi).
void TestAccessibility::keysThatSayWhatTheyDid()
{
    if (!QAccessible::isActive())
        QSKIP("Only a screen reader is told: run under tests/atspi-session.sh");
    CompanionGame game;
    QTRY_VERIFY(game.focus());
    const QList<WrapButton *> options = inReadingOrder(game);
    const QString passage = game.form->Memo1->toPlainText();
    pressKeys(u"Down Down"_s);
    Told told;
    QStringList before;
    for (WrapButton *option : options)
        before << accessible(option)->text(QAccessible::Description);
    pressKeys(u"R"_s);
    QTRY_COMPARE(told.saidBy(options[2]).value(0), passage);
    for (qsizetype i = 0; i < options.size(); ++i)
        QCOMPARE(accessible(options[i])->text(QAccessible::Description), before[i]);
    // On the option that carries the passage, R says it as the focus did: once.
    pressKeys(u"Up Up"_s);
    told.items.clear();
    pressKeys(u"R"_s);
    QTRY_COMPARE(told.saidBy(options[0]), QStringList{passage});
    QTest::qWait(100);
    QCOMPARE(told.saidBy(options[0]), QStringList{passage});

    const struct
    {
        const char *keys;
        QString said;
    } nothingToDo[] = {{"9", u"Нет такого варианта"_s}, {"Ctrl+Z", u"Нечего отменять"_s},
        {"Backspace", u"Нечего отменять"_s}, {"Ctrl+Y", u"Нечего повторять"_s}};
    for (const auto &[keys, said] : nothingToDo) {
        told.items.clear();
        pressKeys(QString::fromLatin1(keys));
        QTRY_VERIFY2(told.saidBy(options[0]).contains(said), keys);
        QCOMPARE(game.form->Memo1->toPlainText(), passage);
    }
}

// Ctrl+L: the focused option's new caption, then the passage in the new language, and the
// other options' new captions too (a screen reader keeps them).
void TestAccessibility::aNewLanguageIsSaid()
{
    if (!QAccessible::isActive())
        QSKIP("Only a screen reader is told: run under tests/atspi-session.sh");
    CompanionGame game;
    const QList<WrapButton *> options = inReadingOrder(game);
    for (const int at : {1, 0}) {
        options[at]->setFocus();
        QTRY_COMPARE(game.focus(), options[at]);
        Told told;
        pressKeys(u"Ctrl+L"_s);
        QTRY_VERIFY(told.saidBy(options[at]).contains(game.form->Memo1->toPlainText()));
        QVERIFY(game.form->Memo1->toPlainText().startsWith(u"Let's begin"_s));
        for (WrapButton *option : options)
            QCOMPARE(told.of(u"name"_s, option).value(0), option->caption());
        // The name before the passage.
        const auto first = [&](const QString &kind) {
            for (qsizetype i = 0; i < told.items.size(); ++i) {
                if (told.items[i].from == options[at] && told.items[i].kind.startsWith(kind))
                    return i;
            }
            return qsizetype(-1);
        };
        QVERIFY(first(u"name"_s) < std::max(first(u"said"_s), first(u"description"_s)));
        // Back by the key, which the record remembers for the next game.
        pressKeys(u"Ctrl+L"_s);
        QTRY_VERIFY(game.form->Memo1->toPlainText().startsWith(u"Начнем"_s));
    }
}

// The endings book and the map's list read their current item each time they take the
// focus; the map's tree tells its item's expanding and collapsing; its picture names the
// scene it shows.
void TestAccessibility::listsSayTheirCurrentItem()
{
    if (!QAccessible::isActive())
        QSKIP("Only a screen reader is told: run under tests/atspi-session.sh");
    CompanionGame game;
    Told told;
    QStringList bookSaid;
    RecordKeeper &record = game.companion->endings()->record();
    MessageAnswer book([&](QWidget *window) {
        auto *list = window->findChild<QListWidget *>();
        QTRY_VERIFY(!told.items.isEmpty() && told.items.last().kind == u"focus"_s
            && told.items.last().text == list->currentItem()->text());
        bookSaid << told.items.last().text;
        // A save coming back while the book is open (Ctrl+L's language, just before Ctrl+H,
        // saved on a slow machine) shows the book anew: the focus stays where it is, unsaid
        // again, which would cut off what the screen reader is saying of the book.
        const qsizetype toldBefore = told.items.size();
        record.setVoice(!record.voice().value_or(true));
        record.save();
        QTRY_VERIFY(!record.hasUnsavedChanges());
        QTest::qWait(20);
        for (qsizetype i = toldBefore; i < told.items.size(); ++i)
            QVERIFY2(told.items.at(i).kind != u"focus"_s, qPrintable(told.items.at(i).text));
        window->close();
    });
    pressKeys(u"Ctrl+H"_s);
    QTRY_COMPARE(bookSaid.size(), 1);
    QVERIFY(bookSaid.first().startsWith(u"1. "_s));
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());

    pressKeys(u"Ctrl+M"_s);
    QWidget *map = nullptr;
    QTRY_VERIFY((map = QApplication::activeWindow()) && map->objectName() == u"MapWindow"_s);
    auto *tree = map->findChild<QTreeView *>(u"MapList"_s);
    QTRY_VERIFY(!told.items.isEmpty() && told.items.last().kind == u"focus"_s
        && told.items.last().text == tree->currentIndex().data().toString());
    QVERIFY(told.items.last().text.contains(u"(вы здесь)"_s));
    const QString current = told.items.last().text;
    told.items.clear();
    pressKeys(u"Left Right"_s);
    // Of the item; Qt tells the tree itself too.
    const auto expanding = [&told, tree] {
        QStringList kinds;
        for (const Told::Item &item : told.items) {
            if ((item.kind == u"collapsed"_s || item.kind == u"expanded"_s) && item.from != tree)
                kinds << item.kind;
        }
        return kinds;
    };
    QTRY_COMPARE(expanding(), (QStringList{u"collapsed"_s, u"expanded"_s}));
    for (const Told::Item &item : std::as_const(told.items)) {
        if (item.kind != u"focus"_s && item.from != tree && !item.text.isEmpty())
            QCOMPARE(item.text, current);
    }
    const QString picture = map->findChild<QWidget *>(u"MapView"_s)->accessibleDescription();
    QVERIFY2(tree->currentIndex().data().toString().startsWith(picture), qPrintable(picture));
    map->close();
}

// The map's list is a tree of scenes and their exits: each item says its level (Qt's AT-SPI
// bridge gives none of a tree's own), as a screen reader says a tree's.
void TestAccessibility::theMapsItemsSayTheirLevel()
{
    CompanionGame game;
    QVERIFY(game.play({"Button0Var4"}));
    pressKeys(u"Ctrl+M"_s);
    QWidget *map = nullptr;
    QTRY_VERIFY((map = QApplication::activeWindow()) && map->objectName() == u"MapWindow"_s);
    auto *tree = map->findChild<QTreeView *>(u"MapList"_s);
    QAccessibleTableInterface *cells = accessible(tree)->tableInterface();
    QStringList levels;
    QStringList expected;
    QModelIndex shown = tree->model()->index(0, 0);
    for (int row = 0; row < cells->rowCount(); ++row, shown = tree->indexBelow(shown)) {
        levels << cells->cellAt(row, 0)->text(QAccessible::Description);
        expected << (shown.parent().isValid() ? u"уровень 2"_s : u"уровень 1"_s);
    }
    QCOMPARE(levels, expected);
    QVERIFY(levels.contains(u"уровень 2"_s)); // the scene the player is in shows its exits
    map->close();
}

// The menu from the keys opens on its first entry, and an entry that is turned on and off
// says its state, on and off, in its name; choosing it says the new state.
void TestAccessibility::theMenuSaysItsEntriesAndStates()
{
    CompanionGame game;
    QStringList names;
    QString active;
    QString firstEntry;
    const auto read = [&](QMenu *menu) {
        active = menu->activeAction()->text();
        // (The continuation's entry is enabled once the record is read, which may come while
        // the menu is open.)
        for (QAction *entry : menu->actions()) {
            if (entry->isEnabled() && !entry->isSeparator() && entry != game.companion->continueAction) {
                firstEntry = entry->text();
                break;
            }
        }
        if (menu->activeAction() == game.companion->continueAction)
            firstEntry = active;
        QAccessibleInterface *list = accessible(menu);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *entry = list->child(i);
            QCOMPARE(list->indexOfChild(entry), i);
            if (entry->role() == QAccessible::MenuItem)
                names << entry->text(QAccessible::Name);
        }
        menu->close();
    };
    for (const bool on : {false, true}) {
        game.companion->endings()->markAction->setChecked(on);
        names.clear();
        const MenuAnswer answer(read, true);
        pressKeys(u"Shift+F10"_s);
        QTRY_VERIFY(answer.answered());
        QCOMPARE(active, firstEntry); // the first entry that can be chosen
        QVERIFY2(names.contains(
                     on ? u"Отмечать пройденные варианты: включено"_s : u"Отмечать пройденные варианты: выключено"_s),
            qPrintable(names.join(u", "_s)));
        QVERIFY(names.contains(u"Выход"_s));
        game.form->activateWindow();
        QTRY_VERIFY(game.form->isActiveWindow());
    }
    if (!QAccessible::isActive())
        return;
    Told told;
    game.companion->endings()->markAction->trigger();
    QTRY_VERIFY(told.saidBy(game.focus()).contains(u"Отмечать пройденные варианты: выключено"_s));
}

// The pane's text says the game's language, as the application does (AT-SPI's GetLocale).
void TestAccessibility::everythingSaysItsLanguage()
{
    Game game;
    const auto russianAgain = qScopeGuard([] { setLanguage(*qApp, Language::Russian); });
    for (const auto &[language, code, locale] : {std::tuple{Language::Russian, u"ru-RU"_s, u"ru_RU"_s},
             std::tuple{Language::English, u"en-US"_s, u"en_US"_s}}) {
        setLanguage(*qApp, language);
        int start = -1;
        int end = -1;
        QAccessibleTextInterface *text = accessible(game.form->Memo1)->textInterface();
        QCOMPARE(text->attributes(3, &start, &end), u"language:"_s + code + u';');
        QCOMPARE(std::pair(start, end), std::pair(0, text->characterCount()));
        if (onTheAccessibilityBus()) {
            QCOMPARE(
                askAbout(accessible(qApp), {u"org.a11y.atspi.Application.GetLocale"_s, u"0"_s}).remove(u"uint32 "_s),
                u"('"_s + locale + u"',)"_s);
        }
    }
}

// A screen reader reads the game's menu item by item, the last one too, each time it
// opens, and the pane's menu as well: every item answers for the menu open now. (Qt
// keeps an item's interface as long as its action lives, and the game's actions outlive
// each menu; an item left over from a closed menu is one Qt's AT-SPI bridge answers
// for only with "Accessible invalid" on the terminal.)
void TestAccessibility::theMenuIsReadEachTimeItOpens()
{
    QTest::failOnWarning(QRegularExpression(u"Accessible invalid"_s));
    CompanionGame game;
    QVERIFY(game.play({"Button0Var4"}));
    for (const bool inPane : {false, false, true, true, false}) {
        QStringList names;
        QStringList invalid;
        QString toldOutside;
        const MenuAnswer answer([&](QMenu *popup) {
            QAccessibleInterface *menu = accessible(popup);
            for (int i = 0; menu && i < menu->childCount(); ++i) {
                QAccessibleInterface *item = menu->child(i);
                if (!item || !item->isValid() || !item->parent() || item->parent()->object() != popup)
                    invalid << u"%1 of %2"_s.arg(i + 1).arg(menu->childCount());
                else if (item->role() == QAccessible::MenuItem)
                    names << item->text(QAccessible::Name);
            }
            // The last item, as a screen reader asks for it.
            if (onTheAccessibilityBus() && menu && menu->childCount() > 0)
                toldOutside = askAbout(menu->child(menu->childCount() - 1),
                    {u"org.freedesktop.DBus.Properties.Get"_s, u"org.a11y.atspi.Accessible"_s, u"Name"_s});
            popup->close();
        });
        if (inPane)
            game.form->Memo1->setFocus();
        else
            inReadingOrder(game).first()->setFocus();
        pressKeys(u"Shift+F10"_s);
        QTRY_VERIFY(answer.answered());
        QVERIFY2(invalid.isEmpty(), qPrintable(u"items not of this menu: "_s + invalid.join(u", "_s)));
        QCOMPARE(names.value(names.size() - 1), u"Выход"_s);
        if (onTheAccessibilityBus())
            QCOMPARE(toldOutside, u"(<'Выход'>,)"_s);
        game.form->activateWindow();
        QTRY_VERIFY(game.form->isActiveWindow());
    }
}

// An assistive technology is told the places and sizes of the game's window, its pane,
// each option and each letter of the pane in the screen's own pixels, as AT-SPI means
// them, whatever the scale (run at 1 and at 2); a point it gives is taken so too.
// Under the accessibility bus the bridge tells a client outside the same.
void TestAccessibility::placesInTheScreensPixels()
{
    Game game;
    QScreen *screen = game.form->screen();
#ifdef Q_OS_LINUX
    const qreal scale = screen->devicePixelRatio();
#else
    const qreal scale = 1; // Windows' bridge scales them itself
#endif
    const QPointF origin = screen->geometry().topLeft();
    const auto inPixels = [&](const QWidget *widget) {
        const QPointF topLeft = origin + (QPointF(widget->mapToGlobal(QPoint())) - origin) * scale;
        return QRectF(topLeft, QSizeF(widget->size()) * scale).toRect();
    };
    QAccessibleInterface *window = accessible(game.form.get());
    QCOMPARE(window->rect(), inPixels(game.form.get()));
    QCOMPARE(accessible(game.form->Memo1)->rect(), inPixels(game.form->Memo1));
    for (WrapButton *option : inReadingOrder(game)) {
        QCOMPARE(accessible(option)->rect(), inPixels(option));
        QCOMPARE(window->childAt(inPixels(option).center().x(), inPixels(option).center().y()), accessible(option));
    }
    QAccessibleTextInterface *text = accessible(game.form->Memo1)->textInterface();
    const QRect letter = text->characterRect(1);
    QVERIFY(inPixels(game.form->Memo1->viewport()).contains(letter));
    QCOMPARE(text->offsetAtPoint(letter.center()), 1);

    if (!onTheAccessibilityBus())
        return;
    for (QAccessibleInterface *object : {window, accessible(inReadingOrder(game).first())}) {
        const QList<int> extents
            = numbersIn(askAbout(object, {u"org.a11y.atspi.Component.GetExtents"_s, u"0"_s})); // on the screen
        QCOMPARE(extents,
            (QList<int>{object->rect().x(), object->rect().y(), object->rect().width(), object->rect().height()}));
    }
    const QList<int> place = numbersIn(
        askAbout(accessible(game.form->Memo1), {u"org.a11y.atspi.Text.GetCharacterExtents"_s, u"1"_s, u"0"_s}));
    QCOMPARE(place, (QList<int>{letter.x(), letter.y(), letter.width(), letter.height()}));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
