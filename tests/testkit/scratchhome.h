// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Every program that includes this (the tests, the tools, the benchmarks) keeps
// whatever the game saves in a fresh folder of its own, removed at exit, and
// hands it down to the games it starts: never the player's own record. Nor do
// its games, or those it starts, speak aloud through the system's voice.

#include <QStandardPaths>
#include <QTemporaryDir>

class ScratchDataHome
{
public:
    ScratchDataHome()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        if (m_folder.isValid())
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path()));
#else
        QStandardPaths::setTestModeEnabled(true);
#endif
        qputenv("KVARBELO_SPEECH_ENGINE", "none");
    }

    QString path() const
    {
        return m_folder.path();
    }

private:
    QTemporaryDir m_folder;
};

inline const ScratchDataHome kScratchDataHome;
