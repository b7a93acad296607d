// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Every program that includes this (the tests, the tools, the benchmarks) keeps
// whatever the game saves in a fresh folder of its own, removed at exit, and
// hands it down to the games it starts: never the player's own record. Nor do
// its games, or those it starts, speak aloud through the system's voice.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
        // Windows' folders come from the shell, not the environment: Qt's test folders, in one of
        // this program's own, as two runs of one test program at once would otherwise share it.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QFileInfo(m_folder.path()).fileName());
#endif
        qputenv("KVARBELO_SPEECH_ENGINE", "none");
    }

#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    // The program's folder, below which Qt put the application's.
    ~ScratchDataHome()
    {
        const QString own = QFileInfo(m_folder.path()).fileName();
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        while (!own.isEmpty() && folder.isAbsolute() && folder.dirName() != own) {
            if (!folder.cdUp())
                return;
        }
        if (folder.dirName() == own)
            folder.removeRecursively();
    }
#endif

    QString path() const
    {
        return m_folder.path();
    }

private:
    QTemporaryDir m_folder;
};

inline const ScratchDataHome kScratchDataHome;
