// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "speechengine.h"

#ifdef KVARBELO_TEXTTOSPEECH
#include <QDeadlineTimer>
#include <QList>
#include <QStringList>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Qt TextToSpeech on a thread of its own: its speech-dispatcher engine starts by asking for
// every voice there is, which with espeak-ng's thirteen thousand took 1.2 s here, and the game
// must not stop for it. Qt TextToSpeech 6.4 has no queue either (say() cuts off what is being
// said): the texts wait here, each with its language, and go one by one as the engine is ready.
class Speaker : public QObject
{
public:
    Speaker(const QString &engine, std::function<void(QLocale::Language)> missing)
        : m_engine(engine)
        , m_missing(std::move(missing))
    { }

    void say(const QString &text, QLocale::Language language)
    {
        m_waiting.append({text, language});
        if (!m_saying)
            sayNext();
    }

    void stop()
    {
        m_waiting.clear();
        m_saying = false;
        m_begun = false;
        m_unheard.stop();
        if (m_speech)
            m_speech->stop();
    }

private:
    QTextToSpeech &speech()
    {
        if (!m_speech) {
            m_speech = new QTextToSpeech(m_engine, this);
            // A text is said once the engine has begun it and is ready again. The engine
            // tells that it has begun some time after say() (speech-dispatcher, from a thread of
            // its own); until then its state is still Ready, and a text handed on in between would
            // cut off the one before it, as speech-dispatcher drops a waiting text for a newer one.
            connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
                if (state == QTextToSpeech::Speaking) {
                    m_begun = true;
                    m_unheard.stop();
                } else if ((state == QTextToSpeech::Ready && m_begun) || state == QTextToSpeech::Error) {
                    said();
                }
            });
            // An engine that never says it has begun (a text it has nothing to say for) holds
            // the next one no longer than this.
            m_unheard.setSingleShot(true);
            m_unheard.setInterval(3000);
            connect(&m_unheard, &QTimer::timeout, this, &Speaker::said);
        }
        return *m_speech;
    }

    // One of the engine's locales of the language, the language's own country first (ru_RU, en_US).
    std::optional<QLocale> localeOf(QLocale::Language language)
    {
        if (speech().state() == QTextToSpeech::Error)
            return std::nullopt;
        std::optional<QLocale> found;
        for (const QLocale &locale : speech().availableLocales()) {
            if (locale.language() != language)
                continue;
            if (locale.territory() == QLocale(language).territory())
                return locale;
            if (!found)
                found = locale;
        }
        return found;
    }

    // Qt 6.4's speech-dispatcher engine gives every English voice of espeak-ng the locale en_US
    // and takes the first, English (Caribbean): the language's usual voice is looked for by its
    // name first, then a voice itself before any of its variants ("Russian+Adam").
    void chooseVoice(const QLocale &locale)
    {
        static const QStringList usual{u"Russian"_s, u"English (America)"_s, u"English (Great Britain)"_s};
        const QList<QVoice> voices = speech().availableVoices();
        std::optional<QVoice> best;
        for (const QString &name : usual) {
            for (const QVoice &voice : voices) {
                if (!best && voice.name() == name)
                    best = voice;
            }
        }
        for (const QVoice &voice : voices) {
            if (!best && !voice.name().contains(u'+'))
                best = voice;
        }
        if (best && !(speech().voice() == *best))
            speech().setVoice(*best);
        m_locale = locale;
    }

    void sayNext()
    {
        if (m_waiting.isEmpty())
            return;
        const auto [text, language] = m_waiting.takeFirst();
        const std::optional<QLocale> locale = localeOf(language);
        if (!locale) {
            m_missing(language);
            sayNext();
            return;
        }
        if (m_locale != *locale) {
            speech().setLocale(*locale);
            chooseVoice(*locale);
        }
        m_saying = true;
        m_begun = false;
        m_unheard.start();
        speech().say(text);
    }

    void said()
    {
        m_saying = false;
        m_begun = false;
        m_unheard.stop();
        sayNext();
    }

    const QString m_engine;
    const std::function<void(QLocale::Language)> m_missing;
    QTextToSpeech *m_speech = nullptr; // made on the thread, when first needed
    std::optional<QLocale> m_locale;
    QList<std::pair<QString, QLocale::Language>> m_waiting;
    bool m_saying = false; // a text has been handed to the engine and is not said yet
    bool m_begun = false; // the engine has told that it has begun it
    QTimer m_unheard{this};
};

class SystemSpeech : public SpeechEngine
{
public:
    explicit SystemSpeech(const QString &engine)
        : m_here(std::make_unique<QObject>())
    {
        // Told on the game's thread: what is on its way when the engine goes goes with m_here.
        m_speaker = new Speaker(engine, [here = m_here.get(), this](QLocale::Language language) {
            QMetaObject::invokeMethod(here, [this, language] {
                if (missingVoice)
                    missingVoice(language);
            });
        });
        m_speaker->moveToThread(m_thread.get());
        QObject::connect(
            m_thread.get(), &QThread::finished, m_speaker, [speaker = m_speaker] { delete speaker; },
            Qt::DirectConnection);
        m_thread->setObjectName(u"kvarbelo speech"_s);
        m_thread->start();
    }

    ~SystemSpeech() override
    {
        m_thread->quit();
        if (m_thread->wait(QDeadlineTimer(kMostWait)))
            return;
        // libspeechd waits for ever on a speech-dispatcher that does not answer (one whose output
        // module hangs, as an audio device can): the game ends without it, the thread left to
        // go with the process, as a thread still running may not be destroyed.
        qWarning("kvarbelo: the speech engine does not answer; the game ends without waiting for it");
        m_thread.release();
    }

    void say(const QString &text, QLocale::Language language) override
    {
        QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker, text, language] { speaker->say(text, language); });
    }

    void stop() override
    {
        QMetaObject::invokeMethod(m_speaker, [speaker = m_speaker] { speaker->stop(); });
    }

private:
    static constexpr int kMostWait = 1000; // ms

    std::unique_ptr<QObject> m_here;
    std::unique_ptr<QThread> m_thread = std::make_unique<QThread>();
    Speaker *m_speaker; // lives on m_thread, and goes with it
};

} // namespace

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine()
{
    QString engine = qEnvironmentVariable("KVARBELO_SPEECH_ENGINE");
    if (engine == u"none"_s)
        return nullptr;
    // Linux's desktops speak through speech-dispatcher, as their screen readers do; Qt would
    // otherwise take whichever engine plugin it finds first (flite, where it is installed).
    if (engine.isEmpty() && QTextToSpeech::availableEngines().contains(u"speechd"_s))
        engine = u"speechd"_s;
    // With no engine at all, or none by that name, it has no voice, which the game tells the player.
    return std::make_unique<SystemSpeech>(engine);
}

#endif
