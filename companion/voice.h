// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "speechengine.h"

#include <QAccessible>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>
#include <vector>

class Endings;
class QAction;
class RecordKeeper;
class TForm1;

// The game's own voice, for a player without a screen reader: it reads each new passage
// once, the option (or any control) that takes the focus, the message window and the news
// of a new ending, in a voice of the game's language, and falls silent at the next key or
// click. Turned on and off by V and the menu, remembered in the record; until the player
// has chosen, it speaks only while no screen reader runs. The companion makes it, after the
// book, and tells it of each choice and scene put back; it reads the window, never writes it.
class Voice : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    Voice(TForm1 *window, RecordKeeper &record, const Endings &endings, SpeechEngineMaker makeEngine);
    ~Voice() override;

    QAction *voiceAction = nullptr; // Голос игры (V), checkable

    // Whether it speaks: as the player chose, else while no screen reader runs; never
    // before the record has been read.
    bool isOn() const;

    // A choice has been handled: its passage, when new, and the news of a new ending.
    void followChoice();
    // A scene put back (undo, redo, a new game): its passage, whatever it is.
    void followRestore();
    // R: the passage again.
    void readAgain();
    void retranslate();

    // How the games made from now on make their engine: the system's by default; none
    // (an empty maker) where the build has no Qt TextToSpeech. The tests give a recorder.
    static SpeechEngineMaker engineMaker();
    static void setEngineMaker(SpeechEngineMaker maker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void takeWhatTheRecordRemembers();
    void turn(bool on);
    void updateAction();
    void stop();
    // What is to be said, said once the event loop is back, so that a choice's passage,
    // its news and the option then focused go together, in that order.
    void speakSoon();
    void speak();
    void say(const QString &text);
    // The system has no voice of the language: said once on the error output, and once in a
    // window to a player who turned the voice on.
    void tellMissing(QLocale::Language language);
    // What a control says when it takes the focus.
    static QString spokenName(QWidget *focus);

    TForm1 *m_window;
    RecordKeeper &m_record;
    const Endings &m_endings;
    SpeechEngineMaker m_makeEngine;
    std::unique_ptr<SpeechEngine> m_engine; // made when first needed
    bool m_engineMade = false;
    bool m_started = false; // the record has been read
    std::optional<bool> m_choice; // the player's, as first read from the record or made since
    bool m_screenReaderAtStart = false; // the desktop said one runs as the record was read
    bool m_saidSinceStop = false;
    // The languages it has said it has no voice for: on its error output, and to the player who
    // asked for it.
    QSet<QLocale::Language> m_warned;
    QSet<QLocale::Language> m_told;
    std::vector<const char *> m_spoken; // the passage last read

    // What speak() will say.
    QString m_confirmation;
    bool m_passagePending = false;
    bool m_newsPending = false;
    QString m_message;
    bool m_focusPending = false;
    QString m_item; // the list's item or the menu's entry just lit up
    QMetaObject::Connection m_itemWatch; // the list with the focus, followed item by item
    bool m_speakQueued = false;
};
