// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// What the game's own voice says, as its engine is given it: a recorder in the place of the
// system's speech, for the games made while it lives.

#include "voice.h"

#include <QSet>
#include <QStringList>

#include <memory>

class SpeechRecorder
{
public:
    // The voices the system is to have.
    explicit SpeechRecorder(QSet<QLocale::Language> voices = {QLocale::Russian, QLocale::English})
        : m_voices(std::move(voices))
    {
        Voice::setEngineMaker([this] { return std::make_unique<Engine>(*this); });
    }
    ~SpeechRecorder() { Voice::setEngineMaker(m_before); }
    SpeechRecorder(const SpeechRecorder &) = delete;
    SpeechRecorder &operator=(const SpeechRecorder &) = delete;

    // Each text given, as "ru: text" or "en: text", and "stop" for each stop, in order.
    QStringList said;

    // What was said since the last call, which it clears.
    QStringList take() { return std::exchange(said, {}); }

private:
    class Engine : public SpeechEngine
    {
    public:
        explicit Engine(SpeechRecorder &recorder)
            : m_recorder(recorder)
        { }
        void say(const QString &text, QLocale::Language language) override
        {
            if (!m_recorder.m_voices.contains(language)) {
                missingVoice(language);
                return;
            }
            m_recorder.said << QLocale::languageToCode(language) + QStringLiteral(": ") + text;
        }
        void stop() override { m_recorder.said << QStringLiteral("stop"); }

    private:
        SpeechRecorder &m_recorder;
    };

    const SpeechEngineMaker m_before = Voice::engineMaker();
    const QSet<QLocale::Language> m_voices;
};
