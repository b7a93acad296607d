// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "speechengine.h"

#ifdef KVARBELO_TEXTTOSPEECH
#include <QList>
#include <QTextToSpeech>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Qt TextToSpeech 6.4 has no queue: say() cuts off what is being said. The texts wait here,
// each with its language, and go one by one as the engine is ready again.
class SystemSpeech : public SpeechEngine
{
public:
    explicit SystemSpeech(const QString &engine)
        : m_speech(engine)
    {
        QObject::connect(&m_speech, &QTextToSpeech::stateChanged, &m_speech, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready)
                sayNext();
        });
    }

    bool hasVoice(QLocale::Language language) override { return localeOf(language).has_value(); }

    void say(const QString &text, QLocale::Language language) override
    {
        m_waiting.append({text, language});
        if (m_speech.state() != QTextToSpeech::Speaking)
            sayNext();
    }

    void stop() override
    {
        m_waiting.clear();
        m_speech.stop();
    }

private:
    // One of the engine's locales of the language, the language's own country first (ru_RU, en_US).
    std::optional<QLocale> localeOf(QLocale::Language language) const
    {
        if (m_speech.state() == QTextToSpeech::Error)
            return std::nullopt;
        const QList<QLocale> locales = m_speech.availableLocales();
        std::optional<QLocale> found;
        for (const QLocale &locale : locales) {
            if (locale.language() != language)
                continue;
            if (locale.territory() == QLocale(language).territory())
                return locale;
            if (!found)
                found = locale;
        }
        return found;
    }

    void sayNext()
    {
        if (m_waiting.isEmpty())
            return;
        const auto [text, language] = m_waiting.takeFirst();
        const std::optional<QLocale> locale = localeOf(language);
        if (!locale)
            return;
        if (m_speech.locale() != *locale || m_speech.voice().locale().language() != language)
            m_speech.setLocale(*locale);
        m_speech.say(text);
    }

    QTextToSpeech m_speech;
    QList<std::pair<QString, QLocale::Language>> m_waiting;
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
