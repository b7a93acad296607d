// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

// What the game's own voice speaks through: the system's speech (Qt TextToSpeech,
// systemspeech.cpp), or in the tests a recorder of what it was given.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    // Says the text in a voice of the language once what was given before is said; where the
    // system has no voice of the language it says nothing, and tells missingVoice.
    virtual void say(const QString &text, QLocale::Language language) = 0;
    // Stops what is being said, and what waits is never said.
    virtual void stop() = 0;

    // Told on the game's thread.
    std::function<void(QLocale::Language language)> missingVoice;
};

// Makes the engine a game speaks through; nullptr: the game has no voice.
using SpeechEngineMaker = std::function<std::unique_ptr<SpeechEngine>()>;

#ifdef KVARBELO_TEXTTOSPEECH
// The system's speech through Qt TextToSpeech: its speech-dispatcher engine on Linux, the
// first Qt offers elsewhere, or the one KVARBELO_SPEECH_ENGINE names; nullptr for "none".
// Only in a build with Qt TextToSpeech.
std::unique_ptr<SpeechEngine> makeSystemSpeechEngine();
#endif
