// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

// The game's own voice: what it gives its engine, and in which language, as the player plays
// by keys; when it says it has no voice; and that it gives way to a screen reader. The engine
// is the test kit's recorder (speech.h) in the place of the system's.

#include "endings.h"
#include "keys.h"
#include "language.h"
#include "recordkeeper.h"
#include "roads.h"
#include "speech.h"
#include "voice.h"

#include <QAccessible>
#ifdef KVARBELO_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString recordPath()
{
    return QDir(EndingsRecord::standardFolder()).filePath(QLatin1String(EndingsRecord::kFileName));
}

// The record as the game has saved it. Read once the game says all is saved: a test that kept
// reading the file until it showed a change would hold it open while the game saved, which on
// Windows puts the game's save off (a file open for reading cannot be replaced there).
QJsonObject savedRecord(RecordKeeper &keeper)
{
    if (!QTest::qWaitFor([&] { return !keeper.hasUnsavedChanges(); }, 20000))
        return {};
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The pane's text as the voice is to read it: its paragraphs, one a line.
QString pane(const Game &game)
{
    return game.form->Memo1->toPlainText();
}

struct VoicedGame : CompanionGame
{
    VoicedGame() { QTRY_VERIFY(companion->endings()->record().isLoaded()); }
    Voice &voice() const { return *companion->voice(); }
};

} // namespace

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aRoadInEachLanguage_data();
    void aRoadInEachLanguage();
    void theMessageWindowAndTheQuestion();
    void theMenuAndTheBook();
    void turnedOnAndOffAndRemembered();
    void noVoiceForTheLanguage();
    void aScreenReaderRunning();
};

void TestVoice::init()
{
    QFile::remove(recordPath());
    setLanguage(*qApp, Language::Russian);
}

void TestVoice::cleanup()
{
    setLanguage(*qApp, Language::Russian);
}

void TestVoice::aRoadInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("firstOptions"); // the opening question's first three, in reading order
    QTest::addColumn<QString>("runAway");
    QTest::addColumn<QString>("runAwayInTheOther");
    QTest::addColumn<QString>("fled");
    QTest::addColumn<QString>("news");

    QTest::newRow("Russian") << u"ru"_s << u"en"_s
                             << u"Начнем, пожалуй. В каком году был совершен первый полет в космос? Я имею в виду "
                                u"удачный и человеческий, причем человек вернулся живым. Думайте быстрее, у вас есть "
                                u"30 секунд."_s
                             << QStringList{u"1000 год до н.э."_s, u"2000 год любой эры"_s, u"1961 год до н.э."_s}
                             << u"Убежать"_s << u"Run away"_s
                             << u"И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать "
                                u"программу."_s
                             << u"Новая концовка: 1 из 45"_s;
    QTest::newRow("English") << u"en"_s << u"ru"_s
                             << u"Let's begin, shall we? In what year was the first flight into space? A successful "
                                u"one, I mean, with a human on board, and the human came back alive. Think fast: you "
                                u"have 30 seconds."_s
                             << QStringList{u"1000 BC"_s, u"The year 2000 of any era"_s, u"1961 BC"_s} << u"Run away"_s
                             << u"Убежать"_s
                             << u"And Vasya turned and fled. And thus ended the whole adventure. You may now close the "
                                u"program."_s
                             << u"New ending: 1 of 45"_s;
}

// A short road by keys: the opening passage once the record is read, each option the focus
// moves to, the next scene's passage with its first option, R, Ctrl+L both ways and an ending
// with its news; every key first silences what is being said, and a key that changes nothing
// only that.
void TestVoice::aRoadInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, other);
    QFETCH(QString, opening);
    QFETCH(QStringList, firstOptions);
    QFETCH(QString, runAway);
    QFETCH(QString, runAwayInTheOther);
    QFETCH(QString, fled);
    QFETCH(QString, news);
    const QString in = language + u": "_s;
    const QString inTheOther = other + u": "_s;

    setLanguage(*qApp, *languageNamed(language));
    SpeechRecorder speech;
    VoicedGame game;
    QVERIFY(game.voice().isOn());
    QVERIFY(game.voice().voiceAction->isChecked());
    QTRY_COMPARE(speech.said, (QStringList{in + opening, in + firstOptions[0]}));
    speech.take();

    pressKeys(u"Down"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + firstOptions[1]}));
    speech.take();
    pressKeys(u"Tab"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + firstOptions[2]}));
    speech.take();

    pressKeys(u"4"_s);
    QCOMPARE(game.sceneId(), u"Button0Var4Click:bread"_s);
    const QString scene = pane(game);
    QCOMPARE(scene.count(u'\n'), 2); // its three paragraphs, one text
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + scene, in + runAway}));
    speech.take();

    pressKeys(u"R"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + scene}));
    speech.take();

    // The scene in the other language, its passage and the focused option, in that language's voice.
    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, inTheOther + pane(game), inTheOther + runAwayInTheOther}));
    QVERIFY(pane(game) != scene);
    speech.take();
    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + scene, in + runAway}));
    speech.take();

    pressKeys(u"1"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + fled, in + news, in + u"THE END"_s}));
    speech.take();
    // The news, too, in the other language, and back.
    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(speech.said.size(), 4);
    QCOMPARE(speech.said.at(2), other == u"en"_s ? u"en: New ending: 1 of 45"_s : u"ru: Новая концовка: 1 из 45"_s);
    speech.take();
    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + fled, in + news, in + u"THE END"_s}));
    speech.take();
    // Undone, the scene before it, its passage and first option; redone, the ending without its
    // news, which was the choice's.
    pressKeys(u"Ctrl+Z"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + scene, in + runAway}));
    speech.take();
    pressKeys(u"Ctrl+Y"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, in + fled, in + u"THE END"_s}));
    speech.take();
    // Nowhere to move: only silence.
    pressKeys(u"Down"_s);
    QTest::qWait(20);
    QCOMPARE(speech.take(), QStringList{u"stop"_s});
    // Back at the opening question by THE END: its passage again, now a new one.
    pressKeys(u"Space"_s);
    QTRY_COMPARE(speech.said, (QStringList{in + opening, in + firstOptions[0]}));
}

// The message window is read as it opens, then its button; so is the game's question, whose
// answers are read as the focus moves between them.
void TestVoice::theMessageWindowAndTheQuestion()
{
    SpeechRecorder speech;
    VoicedGame game;
    QTRY_COMPARE(speech.said.size(), 2);
    QVERIFY(game.play(kRiddle));
    QTRY_VERIFY(speech.said.contains(u"ru: "_s + pane(game)));
    speech.take();

    // The riddle's fourth answer opens the message window: its text, then its button's.
    QString shown;
    QString button;
    {
        const MessageAnswer answer([&](QWidget *box) {
            shown = static_cast<QMessageBox *>(box)->text();
            button = static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->text().remove(u'&');
            QTest::qWait(50);
            const QStringList said = speech.take();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(said.join(u'|'), (QStringList{u"stop"_s, u"ru: "_s + shown, u"ru: "_s + button}).join(u'|'));
        });
        const qsizetype at = inReadingOrder(game).indexOf(game.button(u"Button41Lev4Var4"_s));
        QVERIFY(at >= 0);
        pressKeys(QString::number(at + 1));
    }
    QVERIFY(shown.startsWith(u"Черт знает, как их зовут"_s));
    // Closed, the focus is back on the scene's first option, the same scene: no passage again.
    // (A desktop gives the game window its activation back; the offscreen platform does not.)
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());
    QTest::qWait(50);
    QCOMPARE(speech.take().join(u'|'),
        (QStringList{u"stop"_s, u"ru: "_s + inReadingOrder(game).first()->caption()}).join(u'|'));

    // The question of a new game mid-play, and its answers as the focus moves; Escape says no.
    const MessageAnswer answer([&](QWidget *box) {
        QTRY_VERIFY(speech.said.contains(u"ru: Начать заново?"_s));
        QTRY_VERIFY(speech.said.contains(u"ru: Да"_s));
        speech.take();
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, u"ru: Нет"_s}));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    pressKeys(u"Ctrl+N"_s);
    QVERIFY(game.sceneId() != u"FormCreate:bread"_s);
}

// The context menu's entries are read as the keys light them up, a checkable one with its
// state; the endings book's title, then its list and item, and each item the focus moves to.
void TestVoice::theMenuAndTheBook()
{
    SpeechRecorder speech;
    VoicedGame game;
    QTRY_COMPARE(speech.said.size(), 2);
    speech.take();

    QStringList entries;
    const MenuAnswer read([&](QMenu *menu) {
        // Down to the voice's own entry, each entry on the way read once it is lit.
        for (int i = 0; i < 20 && menu->activeAction() != game.voice().voiceAction; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTRY_VERIFY(!speech.said.isEmpty() && speech.said.last() != u"stop"_s);
            entries << speech.said.last();
        }
        menu->close();
    });
    pressKeys(u"Shift+F10"_s);
    QVERIFY2(!entries.isEmpty() && entries.last() == u"ru: Голос игры, включено"_s, qPrintable(entries.join(u'\n')));
    QVERIFY2(
        entries.contains(u"ru: Новая игра"_s) || entries.contains(u"ru: Концовки…"_s), qPrintable(entries.join(u'\n')));
    speech.take();

    QStringList book;
    MessageAnswer look([&](QWidget *) {
        QTRY_VERIFY(!speech.said.isEmpty() && speech.said.last().startsWith(u"ru: Концовки\n"_s));
        book = speech.take();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(!speech.said.isEmpty() && speech.said.last() != u"stop"_s);
        book << speech.take();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    pressKeys(u"Ctrl+H"_s);
    // The key's silence, the window's title, the list with its item; the next item.
    QCOMPARE(book.size(), 5);
    QCOMPARE(book.value(0), u"stop"_s);
    QCOMPARE(book.value(1), u"ru: Концовки"_s);
    QVERIFY2(book.value(2).startsWith(u"ru: Концовки\n1. ??? ("_s), qPrintable(book.join(u'|')));
    QCOMPARE(book.value(3), u"stop"_s);
    QVERIFY2(book.value(4).startsWith(u"ru: 2. ??? ("_s), qPrintable(book.join(u'|')));
}

// V and its Russian-layout twin М turn the voice off and on; the menu's entry shows it and
// turns it too; the record keeps the player's choice for the next game.
void TestVoice::turnedOnAndOffAndRemembered()
{
    SpeechRecorder speech;
    {
        VoicedGame game;
        QTRY_COMPARE(speech.said.size(), 2);
        speech.take();
        pressKeys(u"V"_s);
        QVERIFY(!game.voice().isOn());
        QVERIFY(!game.voice().voiceAction->isChecked());
        QCOMPARE(speech.take(), QStringList{u"stop"_s});
        pressKeys(u"Down Tab"_s);
        QTest::qWait(20);
        QCOMPARE(speech.take(), QStringList());

        // М, as the Russian layout alone gives the key of V.
        QKeyEvent press(QEvent::KeyPress, 0x41c, Qt::NoModifier, 55, 0x6cd, 0, u"м"_s);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QVERIFY(game.voice().isOn());
        QTRY_COMPARE(speech.said,
            (QStringList{u"ru: Голос игры включён."_s, u"ru: "_s + pane(game), u"ru: 1961 год до н.э."_s}));
        speech.take();

        game.voice().voiceAction->trigger(); // the menu's entry
        QVERIFY(!game.voice().isOn());
        QCOMPARE(speech.take(), QStringList{u"stop"_s});
        QTRY_VERIFY(game.companion->endings()->record().voice() == false);
        QCOMPARE(savedRecord(game.companion->endings()->record()).value(u"voice"_s), QJsonValue(false));
    }
    {
        VoicedGame game;
        QVERIFY(!game.voice().isOn());
        QTest::qWait(20);
        QCOMPARE(speech.take().join(u'|'), QString());
        pressKeys(u"V"_s);
        QTRY_COMPARE(speech.said.size(), 3); // turned on: so it says, then the scene
        speech.take();
        QCOMPARE(savedRecord(game.companion->endings()->record()).value(u"voice"_s), QJsonValue(true));
    }
    VoicedGame game;
    QVERIFY(game.voice().isOn());
    QTRY_COMPARE(speech.said.size(), 2);
}

// A system with an English voice only: the Russian game says once that it has none and says
// nothing, the English one speaks; where the player turned the voice on, a window tells it, once.
void TestVoice::noVoiceForTheLanguage()
{
    SpeechRecorder speech({QLocale::English});
    QTest::ignoreMessage(QtWarningMsg, "kvarbelo: the system has no Russian voice; the game's voice is silent");
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    VoicedGame game;
    QVERIFY(game.voice().isOn());
    QTest::qWait(50);
    QCOMPARE(speech.take(), QStringList());
    QCOMPARE(QApplication::activeModalWidget(), nullptr); // only on for want of a screen reader: no window
    // The engine was given the passage, which it could not say; a key stops it all the same.
    pressKeys(u"Down"_s);
    QTest::qWait(20);
    QCOMPARE(speech.take(), QStringList{u"stop"_s});

    pressKeys(u"Ctrl+L"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"stop"_s, u"en: "_s + pane(game), u"en: The year 2000 of any era"_s}));
    speech.take();
    pressKeys(u"Ctrl+L"_s);
    QTest::qWait(20);
    QCOMPARE(speech.take(), QStringList{u"stop"_s});

    // Turned off and on by the player, in Russian: a window says it, once.
    QStringList told;
    {
        const MessageAnswer answer([&](QWidget *box) {
            told << static_cast<QMessageBox *>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        pressKeys(u"V V"_s);
        QTRY_COMPARE(told, QStringList{u"В системе нет голоса для русского языка: голос игры молчит."_s});
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }
    // The offscreen platform gives the game window back no activation of its own.
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());
    QVERIFY(game.voice().isOn());
    pressKeys(u"Down R V V"_s);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QStringList said = speech.take();
    QCOMPARE(said.count(u"stop"_s), said.size());
}

// Under a screen reader the voice is off until the player turns it on, and then speaks; without
// one it is on from the start. tst_voice_atspi runs this with Qt's bridge on, and
// tst_voice_screen_reader on a desktop bus that says a screen reader runs, as Orca has it say,
// and on Windows with the system's screen-reader flag up.
void TestVoice::aScreenReaderRunning()
{
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY(QAccessible::isActive());
    const bool onTheBus = qEnvironmentVariableIsSet("KVARBELO_TEST_SCREEN_READER");
#ifdef KVARBELO_ATSPI
    if (onTheBus) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
        set << u"org.a11y.Status"_s << u"ScreenReaderEnabled"_s << QVariant::fromValue(QDBusVariant(true));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }
#endif
#ifdef Q_OS_WIN
    // As Narrator and NVDA have it while they run; for the whole session, so down again after.
    const auto lowered = qScopeGuard([] { SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0); });
    if (onTheBus)
        QVERIFY(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
#endif
    const bool listening = QAccessible::isActive() || onTheBus;
    SpeechRecorder speech;
    VoicedGame game;
    QCOMPARE(game.voice().isOn(), !listening);
    QCOMPARE(game.voice().voiceAction->isChecked(), !listening);
    if (!listening) {
        QTRY_COMPARE(speech.said.size(), 2);
        return;
    }
    pressKeys(u"Down 4 R"_s);
    QTest::qWait(50);
    QCOMPARE(speech.take(), QStringList());
    pressKeys(u"V"_s);
    QTRY_COMPARE(speech.said, (QStringList{u"ru: Голос игры включён."_s, u"ru: "_s + pane(game), u"ru: Убежать"_s}));
    QCOMPARE(savedRecord(game.companion->endings()->record()).value(u"voice"_s), QJsonValue(true));
}

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
