// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"
#include "endingsbook.h"
#include "endingsrecord.h"
#include "endingtable.h"
#include "keys.h"
#include "language.h"
#include "map.h"
#include "mapwindow.h"
#include "promises.h"
#include "roads.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

#ifdef KVARBELO_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression kCyrillic(u"[\\x{0400}-\\x{04FF}]"_s);

// Every text a window shows or gives a screen reader, with where it stands.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *widget : widgets) {
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *pane = qobject_cast<QPlainTextEdit *>(widget))
            texts << pane->toPlainText();
        if (const auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
        if (const auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
                texts << (*it)->text(0) << (*it)->data(0, Qt::AccessibleTextRole).toString();
        }
        for (const QAction *action : widget->actions())
            texts << action->text();
    }
    return texts;
}

QStringList cyrillicIn(const QStringList &texts, const QString &where)
{
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(kCyrillic))
            found << where + u": "_s + text.left(80);
    }
    return found;
}

#ifdef KVARBELO_X11
// A text property of an X11 window, decoded as a window manager decodes it (Xlib's conversion
// from its encoding: UTF8_STRING, COMPOUND_TEXT or STRING); a null string where there is none.
QString textProperty(QWindow *window, const char *name)
{
    Display *display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    XTextProperty property = {};
    if (!XGetTextProperty(display, Window(window->winId()), &property, XInternAtom(display, name, False)))
        return {};
    char **list = nullptr;
    int count = 0;
    const int status = Xutf8TextPropertyToTextList(display, &property, &list, &count);
    XFree(property.value);
    QString text = status == Success && count > 0 ? QString::fromUtf8(list[0]) : u"(undecodable)"_s;
    if (list)
        XFreeStringList(list);
    return text;
}
#endif

// The title the platform shows for a window: under X11 its _NET_WM_NAME, which window managers
// and task bars show, and where its WM_NAME (for those that read only that: Qt puts the window's
// own title there) is not the window's title, that instead, marked. Elsewhere the window's title
// and the application's display name, as Qt's platforms put them together.
QString shownTitle(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    if (!window)
        return u"(no window)"_s;
#ifdef KVARBELO_X11
    if (QGuiApplication::platformName() == u"xcb"_s) {
        const QString old = textProperty(window, "WM_NAME");
        if (old != window->title())
            return u"WM_NAME "_s + old;
        return textProperty(window, "_NET_WM_NAME");
    }
#endif
    const QString name = QGuiApplication::applicationDisplayName();
    return window->title().endsWith(name) ? window->title() : window->title() + u" — "_s + name;
}

} // namespace

// The English edition: chosen by the system's language or the menu, the whole game in
// English and fitting the same window, and Russian as it was.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void languageOfTheSystem_data();
    void languageOfTheSystem();
    void theCommandLine_data();
    void theCommandLine();
    void theWholeStoryInEnglish();
    void everyPassageFitsThePane();
    void theCompanionInEnglish();
    void theBookCountsInEachLanguage_data();
    void theBookCountsInEachLanguage();
    void switchingKeepsThePlay();
    void switchingKeepsTheMap_data();
    void switchingKeepsTheMap();
    void theChoiceIsRemembered();
    void theTitlesAreWhole_data();
    void theTitlesAreWhole();
};

void TestLanguage::init()
{
    QDir(EndingsRecord::standardFolder()).removeRecursively();
    setLanguage(*qApp, Language::Russian);
}

void TestLanguage::languageOfTheSystem_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("LANGUAGE=en") << QStringList{"en", "en-Latn-US", "en-US"} << true;
    QTest::newRow("LANG=en_GB") << QStringList{"en-GB", "en-Latn-GB"} << true;
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << false;
    QTest::newRow("C") << QStringList{"C"} << false;
    QTest::newRow("none") << QStringList() << false;
    // The first language the game has: a player of a third language who names English next gets it.
    QTest::newRow("German, then English") << QStringList{"de", "de-DE", "en", "en-US"} << true;
    QTest::newRow("LANGUAGE=pt_BR:en") << QStringList{"pt-BR", "pt-Latn-BR", "en", "en-Latn-US"} << true;
    QTest::newRow("German, then Russian, then English") << QStringList{"de", "ru", "en"} << false;
    QTest::newRow("only other languages") << QStringList{"de-DE", "fr-FR"} << false;
    QTest::newRow("English, then Russian") << QStringList{"en-US", "ru-RU"} << true;
}

void TestLanguage::languageOfTheSystem()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    QCOMPARE(languageFor(uiLanguages) == Language::English, english);
}

void TestLanguage::theCommandLine_data()
{
    QTest::addColumn<QString>("system"); // LANGUAGE, the user's languages
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // a line of its standard output or error
    QTest::newRow("--help lists --lang")
        << u"en"_s << QStringList{"--help"} << 0
        << u"  --lang <language>  Play in <language> for this run: ru (Russian) or en"_s;
    QTest::newRow("--help in Russian") << u"ru"_s << QStringList{"--help"} << 0
                                       << u"  --lang <язык>  Играть в этот раз на языке <язык>: ru (русский) или en"_s;
    QTest::newRow("Qt's own lines in Russian")
        << u"de:ru"_s << QStringList{"--help"} << 0 << u"  -v, --version  Показать сведения о версии."_s;
    QTest::newRow("--help in the language asked for")
        << u"ru"_s << QStringList{"--lang", "en", "--help"} << 0 << u"Options:"_s;
    QTest::newRow("an unknown language") << u"en"_s << QStringList{"--lang", "de"} << 2
                                         << u"kvarbelo: unknown language 'de' for --lang: ru or en"_s;
    QTest::newRow("an unknown language, in Russian")
        << u"ru"_s << QStringList{"--lang", "de"} << 2 << u"kvarbelo: нет языка «de» для --lang: ru или en"_s;
}

void TestLanguage::theCommandLine()
{
    QFETCH(QString, system);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
#ifdef Q_OS_WIN
    if (system != u"en"_s)
        QSKIP("a Windows user's languages are the display language's, which LANGUAGE does not set");
#endif
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANGUAGE"_s, system);
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), arguments);
    QVERIFY(game.waitForFinished(60000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    // Split at either line end: a Windows program ends its lines with CR LF.
    const QStringList lines = QString::fromUtf8(game.readAllStandardOutput() + game.readAllStandardError())
                                  .split(QRegularExpression(u"\\r?\\n"_s));
    QVERIFY2(lines.contains(said), qPrintable(lines.join(u'\n')));
}

// Every scene, every caption, every message window in English: not a Cyrillic letter,
// and every promise of the window holds (no overlap, each caption fits, nothing moves).
void TestLanguage::theWholeStoryInEnglish()
{
    // CTest runs this with LANGUAGE=en and LANG=en_US.UTF-8, as a player's desktop would have them.
    QCOMPARE(languageFor(QLocale::system().uiLanguages()), Language::English);
    setLanguage(*qApp, Language::English);
    QStringList broken;
    auto check = [&](const Game &game, const QString &where) {
        for (const QString &promise : brokenPromises(game))
            broken << where + u": "_s + promise;
        QStringList texts = game.lines();
        for (const QString &name : game.visible())
            texts << game.button(name)->caption();
        broken << cyrillicIn(texts + QStringList{game.form->windowTitle(), game.form->Memo1->accessibleName()}, where);
    };
    const StoryGraph graph = exploreStory([&](const Game &game, int id) { check(game, u"configuration %1"_s.arg(id)); },
        [&](const Configuration &, const Transition &click, const Game &after) {
            check(after, click.button);
            broken << cyrillicIn({click.message}, click.button + u"'s message window"_s);
        });
    QCOMPARE(graph.configurations.size(), 35);
    QCOMPARE(scenesOf(graph).scenes.size(), 74);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.mid(0, 20).join(u'\n')));
}

// Where a Russian passage shows whole in the pane, so does its English one.
void TestLanguage::everyPassageFitsThePane()
{
    QHash<QString, int> russianLines;
    QStringList overflowing;
    for (const Language language : {Language::Russian, Language::English}) {
        setLanguage(*qApp, language);
        exploreStory({}, [&](const Configuration &, const Transition &click, const Game &after) {
            const QPlainTextEdit *pane = after.form->Memo1;
            const int lines = int(pane->document()->documentLayout()->documentSize().height());
            const int shown = pane->viewport()->height() / pane->fontMetrics().lineSpacing();
            if (language == Language::Russian)
                russianLines.insert(click.sceneId, lines);
            else if (lines > shown && russianLines.value(click.sceneId) <= shown)
                overflowing << u"%1: %2 lines of %3"_s.arg(click.sceneId).arg(lines).arg(shown);
        });
    }
    QVERIFY(!russianLines.isEmpty());
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
}

// The book, the map, help, the menu and the question a new game asks, in English.
void TestLanguage::theCompanionInEnglish()
{
    setLanguage(*qApp, Language::English);
    CompanionGame game;
    QVERIFY(game.play(kFullWin + QStringList{"ButtonGameOver"} + kWithBread));
    QStringList texts = textsOf(game.form.get());
    texts.removeAll(u"Русский"_s); // the window holds the menu's entries too
    QStringList found = cyrillicIn(texts, u"the window"_s);

    auto look = [&](const QString &keys, const QString &where) {
        bool seen = false;
        MessageAnswer answer([&](QWidget *window) {
            found << cyrillicIn(textsOf(window), where);
            seen = true;
            pressKeys(u"Escape"_s);
        });
        pressKeys(keys);
        QTRY_VERIFY(seen);
        // The offscreen platform gives the game window back its activation only when asked.
        game.form->activateWindow();
        QTRY_VERIFY(game.form->isActiveWindow());
    };
    look(u"Ctrl+H"_s, u"the book"_s);
    look(u"F1"_s, u"help"_s);
    look(u"Ctrl+N"_s, u"the new game's question"_s);

    pressKeys(u"Ctrl+M"_s);
    MapWindow *map = game.companion->map()->window();
    QVERIFY(map && map->isVisible());
    // The language entry it borrows from the game is named in Russian, as in the menu below.
    QStringList mapTexts = textsOf(map);
    mapTexts.removeAll(u"Русский"_s);
    found << cyrillicIn(mapTexts, u"the map"_s);
    map->close();

    QMenu menu;
    game.companion->addEntries(&menu);
    // The entry back to Russian is named in Russian, as a language menu names each language.
    QCOMPARE(game.companion->languageAction->text(), u"Русский"_s);
    menu.removeAction(game.companion->languageAction);
    found << cyrillicIn(textsOf(&menu), u"the menu"_s);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestLanguage::theBookCountsInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("start"); // the line, up to the date and time of the first
    QTest::newRow("English, once") << Language::English << 1 << u"1. The Ancient Astronaut — once, first on "_s;
    QTest::newRow("English, 2") << Language::English << 2 << u"1. The Ancient Astronaut — 2 times, first on "_s;
    QTest::newRow("English, 21") << Language::English << 21 << u"1. The Ancient Astronaut — 21 times, first on "_s;
    QTest::newRow("Russian, 1") << Language::Russian << 1 << u"1. Древний космонавт — 1 раз, впервые "_s;
    QTest::newRow("Russian, 3") << Language::Russian << 3 << u"1. Древний космонавт — 3 раза, впервые "_s;
    QTest::newRow("Russian, 11") << Language::Russian << 11 << u"1. Древний космонавт — 11 раз, впервые "_s;
    QTest::newRow("Russian, 21") << Language::Russian << 21 << u"1. Древний космонавт — 21 раз, впервые "_s;
}

// How often an ending was reached, in the words of the book's language; a form that
// says the count in words has no number to put in, and nothing warns of it.
void TestLanguage::theBookCountsInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(int, times);
    QFETCH(QString, start);
    setLanguage(*qApp, language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    EndingsRecord record(folder.path());
    const QDateTime first = QDateTime::fromString(u"2026-12-14T10:00:00Z"_s, Qt::ISODate);
    for (int i = 0; i < times; ++i)
        record.reach(QLatin1String(kEndings[0].id), first.addDays(i));
    QTest::failOnWarning(QRegularExpression(u"QString::arg"_s));
    const QString line = EndingsBook::line(0, record);
    QVERIFY2(line.startsWith(start), qPrintable(line));
    QCOMPARE(line.size(), start.size() + first.toLocalTime().toString(EndingsBook::tr("dd.MM.yyyy HH:mm")).size());
}

// Ctrl+L mid-play: the scene shown again in the other language with the bread as it was,
// undo stepping back in the new language, and Russian back exactly as it was.
void TestLanguage::switchingKeepsThePlay()
{
    const QStringList darkness = replay(kWithBread)->visible();
    CompanionGame game;
    QVERIFY(game.play(kMonster));
    const QStringList visible = game.visible();
    const QStringList russian = game.lines();
    QVERIFY(game.scene().HasBread);

    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(game.form->windowTitle(), u"Kvarbelo"_s);
    QCOMPARE(currentLanguage(), Language::English);
    // What Qt's AT-SPI bridge tells a screen reader the texts are in (GetLocale: the default locale).
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(game.visible(), visible);
    QVERIFY(game.scene().HasBread);
    QCOMPARE(game.lines().first(), u"Vasya followed the roar and saw a monster."_s);
    QCOMPARE(game.button(u"Button3Var2"_s)->caption(), TForm1::translated("Поиграть в гляделки"));
    QVERIFY(!game.button(u"Button3Var2"_s)->caption().contains(kCyrillic));

    // Back a step: the darkness, in English.
    pressKeys(u"Ctrl+Z"_s);
    QCOMPARE(game.visible(), darkness);
    QVERIFY(!game.lines().join(u' ').contains(kCyrillic));
    pressKeys(u"Ctrl+Shift+Z"_s);
    QCOMPARE(game.visible(), visible);

    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(game.form->windowTitle(), u"Кварбело"_s);
    QCOMPARE(game.lines(), russian);
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QCOMPARE(game.button(u"Button3Var2"_s)->caption(), u"Поиграть в гляделки"_s);
    QCOMPARE(game.companion->languageAction->text(), u"English"_s);
}

void TestLanguage::switchingKeepsTheMap_data()
{
    QTest::addColumn<QString>("from"); // the window Ctrl+L is pressed in
    QTest::addColumn<int>("state"); // the map's
    QTest::newRow("in the game, the map beside it") << u"game"_s << int(Qt::WindowNoState);
    QTest::newRow("in the game, the map maximised") << u"game"_s << int(Qt::WindowMaximized);
    QTest::newRow("in the game, the map minimised") << u"game"_s << int(Qt::WindowMinimized);
    QTest::newRow("in the map") << u"map"_s << int(Qt::WindowNoState);
}

// A switch with the map open keeps it as the player had it: the map in the new language, its
// size and state, and the keyboard where it was, so that a digit pressed in the game still
// chooses there; Ctrl+L works in the map's window as the game's other keys do.
void TestLanguage::switchingKeepsTheMap()
{
    QFETCH(QString, from);
    QFETCH(int, state);
    CompanionGame game;
    QVERIFY(game.play(kWithBread));
    pressKeys(u"Ctrl+M"_s);
    MapWindow *map = game.companion->map()->window();
    QVERIFY(map);
    map->resize(700, 500);
    map->setWindowState(Qt::WindowStates(state));
    QWidget *active = from == u"map"_s ? static_cast<QWidget *>(map) : game.form.get();
    active->activateWindow();
    QTRY_VERIFY(active->isActiveWindow());

    const QPointer<MapWindow> russian = map;
    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(currentLanguage(), Language::English);
    QTRY_VERIFY(!russian); // made anew, in English (perhaps where the old one was in memory)
    map = game.companion->map()->window();
    QVERIFY(map);
    QCOMPARE(int(map->windowState()), state);
    if (state == Qt::WindowNoState)
        QCOMPARE(map->size(), QSize(700, 500));
    QTRY_VERIFY(map->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), from == u"map"_s ? static_cast<QWidget *>(map) : game.form.get());
    if (from == u"game"_s) {
        pressKeys(u"1"_s); // the darkness's first option
        QCOMPARE(game.sceneId(), u"Button2Lev1Var1Click:bread"_s);
    }
}

// The language chosen from the menu is the next game's, once its record is read.
void TestLanguage::theChoiceIsRemembered()
{
    {
        CompanionGame game;
        pressKeys(u"Ctrl+L"_s);
        QTRY_COMPARE(currentLanguage(), Language::English);
    } // saved on quitting
    setLanguage(*qApp, Language::Russian);
    CompanionGame next;
    QTRY_COMPARE(next.form->windowTitle(), u"Kvarbelo"_s);
    QCOMPARE(next.lines().first().left(17), u"Let's begin, shal"_s);

    // Named for the run, a language stays whatever the record says.
    setLanguage(*qApp, Language::Russian);
    CompanionGame fixed;
    fixed.companion->setLanguageFixed(true);
    QTest::qWait(50);
    QCOMPARE(fixed.form->windowTitle(), u"Кварбело"_s);
}

void TestLanguage::theTitlesAreWhole_data()
{
    QTest::addColumn<Language>("from"); // the system's language, which the game starts in
    QTest::addColumn<bool>("remembered"); // the other one is the record's, not Ctrl+L's
    QTest::newRow("Ctrl+L, Russian to English") << Language::Russian << false;
    QTest::newRow("Ctrl+L, English to Russian") << Language::English << false;
    QTest::newRow("English remembered, the system Russian") << Language::Russian << true;
    QTest::newRow("Russian remembered, the system English") << Language::English << true;
}

// Every window's title as the platform shows it, wholly in the game's language, after a switch
// and at a start in the language the record remembers: the application's display name, which
// the platform adds to a title, follows the language too.
void TestLanguage::theTitlesAreWhole()
{
    QFETCH(Language, from);
    QFETCH(bool, remembered);
    const Language to = from == Language::Russian ? Language::English : Language::Russian;
    const auto titlesIn = [](Language language) {
        return language == Language::Russian
            ? QStringList{u"game: Кварбело"_s, u"map: Карта — Кварбело"_s, u"book: Концовки — Кварбело"_s,
                u"help: Справка — Кварбело"_s, u"question: Кварбело"_s, u"message: Кварбело"_s}
            : QStringList{u"game: Kvarbelo"_s, u"map: Map — Kvarbelo"_s, u"book: Endings — Kvarbelo"_s,
                u"help: Help — Kvarbelo"_s, u"question: Kvarbelo"_s, u"message: Kvarbelo"_s};
    };
    // Each window opened in turn, mid-play in the scene where the devil's question has a message window.
    const auto titlesOf = [](CompanionGame &game, QStringList *titles) {
        titles->clear();
        *titles << u"game: "_s + shownTitle(game.form.get());
        pressKeys(u"Ctrl+M"_s);
        MapWindow *map = game.companion->map()->window();
        QVERIFY(map && QTest::qWaitForWindowExposed(map));
        *titles << u"map: "_s + shownTitle(map);
        map->close();
        const auto look = [&](const QString &name, const std::function<void()> &open) {
            bool seen = false;
            MessageAnswer answer([&](QWidget *window) {
                *titles << name + u": "_s + shownTitle(window);
                seen = true;
                pressKeys(u"Escape"_s);
            });
            game.form->activateWindow();
            QTRY_VERIFY(game.form->isActiveWindow());
            open();
            QTRY_VERIFY(seen);
        };
        look(u"book"_s, [] { pressKeys(u"Ctrl+H"_s); });
        look(u"help"_s, [] { pressKeys(u"F1"_s); });
        look(u"question"_s, [] { pressKeys(u"Ctrl+N"_s); });
        look(u"message"_s, [&] { QVERIFY(game.click(u"Button41Lev4Var4"_s)); });
        game.form->activateWindow();
        QTRY_VERIFY(game.form->isActiveWindow());
    };
    QStringList titles;

    setLanguage(*qApp, from); // as the program starts
    auto game = std::make_unique<CompanionGame>();
    QVERIFY(game->play(kRiddle));
    if (remembered) {
        pressKeys(u"Ctrl+L"_s);
        QTRY_COMPARE(currentLanguage(), to);
        game.reset(); // saved on quitting
        setLanguage(*qApp, from);
        game = std::make_unique<CompanionGame>();
        QVERIFY(game->play(kRiddle));
    } else {
        titlesOf(*game, &titles);
        QCOMPARE(titles, titlesIn(from));
        pressKeys(u"Ctrl+L"_s);
    }
    QTRY_COMPARE(currentLanguage(), to);
    // The windows follow as the change of language reaches them, through the event loop.
    QTRY_COMPARE(u"game: "_s + shownTitle(game->form.get()), titlesIn(to).first());
    titlesOf(*game, &titles);
    QCOMPARE(titles, titlesIn(to));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
