// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The record's reader under libFuzzer (./kvarbelo.sh fuzz): whatever the file holds, two games
// reading it, each adding to it, saving and reading it again never crash, never hang, and keep
// every ending the file held as well as both games' own.

#include "endingsrecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(silenced);
    // In memory where there is a tmpfs: every save syncs, which a disk makes a thousand times slower.
    static QTemporaryDir scratch(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/kvarbelo-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/kvarbelo-fuzz-XXXXXX"));
    const QString folder = scratch.path() + QStringLiteral("/record");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QLatin1String(EndingsRecord::kFileName)));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const QDateTime now = QDateTime::fromString(QStringLiteral("2027-01-02T10:00:00Z"), Qt::ISODate);
    EndingsRecord first(folder);
    const auto held = first.contents().endings;
    EndingsRecord second(folder);
    first.reach(QStringLiteral("Button0Var1Click"), now);
    first.press(QStringLiteral("Button0Var1"));
    second.reach(QStringLiteral("Button5Var3Click"), now);
    second.take(QStringLiteral("FormCreate:bread Button0Var4"));
    if (!first.save() || !second.save())
        std::abort(); // a folder of its own, with room: a save that fails is a fault
    const EndingsRecord again(folder);
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (again.ending(it.key()).times < it->times)
            std::abort(); // an ending the file held is lost
    }
    if (again.ending(QStringLiteral("Button0Var1Click")).times < 1
        || again.ending(QStringLiteral("Button5Var3Click")).times < 1
        || !again.wasPressed(QStringLiteral("Button0Var1"))
        || !again.steps().contains(QStringLiteral("FormCreate:bread Button0Var4")))
        std::abort(); // a game's own change is lost
    return 0;
}
