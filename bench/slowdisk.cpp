// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "slowdisk.h"

#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

SlowDiskTiming measureSlowDisk(const QString &programDir, int repeats)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"LD_PRELOAD"_s, QDir(programDir).absoluteFilePath(u"" KVARBELO_SLOW_SYNC_LIBRARY ""_s));
    environment.insert(u"KVARBELO_SLOW_SYNC_MS"_s, QString::number(SlowDiskTiming::kSyncMs));
    QProcess presses;
    presses.setProcessEnvironment(environment);
    presses.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    presses.start(QDir(programDir).absoluteFilePath(u"kvarbelo_slow_disk_presses"_s), {QString::number(repeats)});
    if (!presses.waitForFinished(-1) || presses.exitStatus() != QProcess::NormalExit || presses.exitCode() != 0) {
        std::fprintf(stderr, "bench: the presses on a slow disk failed\n");
        std::exit(1);
    }
    SlowDiskTiming timing;
    QTextStream out(presses.readAllStandardOutput());
    for (int i = 0; i < 2; ++i)
        out >> timing.press[i] >> timing.gameUs[i] >> timing.floorUs[i];
    if (out.status() != QTextStream::Ok) {
        std::fprintf(stderr, "bench: the presses on a slow disk printed no figures\n");
        std::exit(1);
    }
    return timing;
}
