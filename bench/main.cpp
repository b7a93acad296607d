// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The benchmark: the game beside bare Qt, measured in one run, printed as one table.
//   KVARBELO_BENCH_QUICK=1   few repeats: proves that it builds and runs, measures nothing

#include "clicks.h"
#include "history.h"
#include "language.h"
#include "slowdisk.h"
#include "startup.h"
#include "windows.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr double kWallTarget = 1.10;
constexpr double kX11Target = 1.05;
constexpr double kInstructionTarget = 1.05;
constexpr double kRssTargetKiB = 1024;
constexpr double kClickTarget = 1.5;

class Table
{
public:
    void add(const QStringList &cells) { m_rows << cells; }

    void print() const
    {
        QList<qsizetype> widths;
        for (const QStringList &row : m_rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (widths.size() <= i)
                    widths << 0;
                widths[i] = std::max(widths[i], row[i].size());
            }
        }
        for (const QStringList &row : m_rows) {
            QString line;
            for (qsizetype i = 0; i < row.size(); ++i) {
                // The first column reads left to right, the figures line up on the right.
                line += i == 0 ? row[i].leftJustified(widths[i]) : u"  "_s + row[i].rightJustified(widths[i]);
            }
            while (line.endsWith(u' '))
                line.chop(1);
            std::printf("%s\n", qUtf8Printable(line));
        }
    }

private:
    QList<QStringList> m_rows;
};

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString met(bool ok)
{
    return ok ? u"yes"_s : u"NO"_s;
}

QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns each time a window's size limits change; here that is every window.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != u"This plugin does not support propagateSizeHints()")
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The clicks are timed in this process, on the same platform as the start-up programs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qtHandler = qInstallMessageHandler(dropSizeHintWarnings);
    QApplication application(argc, argv);
    // In the language the game would start in here (LANGUAGE=en: the English edition); the
    // start-up programs, being the game, choose it themselves.
    setLanguage(application, languageFor(QLocale::system().uiLanguages()));

    const bool quick = qEnvironmentVariableIntValue("KVARBELO_BENCH_QUICK") != 0;
    const int clickRepeats = quick ? 3 : 15;
    const StartupFigures start = measureStartup(QCoreApplication::applicationDirPath(), quick);
    const X11StartupFigures x11 = measureX11Startup(QCoreApplication::applicationDirPath(), quick);
    const QList<ActionTiming> clicks = measureClicks(clickRepeats);
    const UndoTiming undo = measureUndo(clickRepeats);
    const StoryTiming story = measureStory(quick ? 1 : 3);
    const WindowTiming windows = measureWindows(quick ? 1 : 9);
#ifdef KVARBELO_SLOW_SYNC_LIBRARY
    const SlowDiskTiming slowDisk = measureSlowDisk(QCoreApplication::applicationDirPath(), quick ? 1 : 5);
#endif

    Table table;
    std::printf("%s\n",
        qUtf8Printable(u"Кварбело bench%1, in %6: %7 build, no session bus; start-up offscreen %2 rounds x %3 runs and"
                       " on X11 %4 pairs, clicks offscreen median of %5"_s
                           .arg(quick ? u" (QUICK: the figures mean nothing)"_s : QString())
                           .arg(start.rounds)
                           .arg(start.runsPerRound)
                           .arg(x11.pairs)
                           .arg(clickRepeats)
                           .arg(currentLanguage() == Language::English ? u"English"_s : u"Russian"_s)
                           .arg(QLatin1String(KVARBELO_BUILD_TYPE))));
    table.add(
        {QString(), u"game"_s, u"baseline"_s, u"empty"_s, u"game/baseline"_s, u"game/empty"_s, u"target"_s, u"met"_s});

    const double wallRatio = start.wallMs[Game] / start.wallMs[Baseline];
    table.add({u"start-up wall time, median"_s, fixed(start.wallMs[Game], 1) + u" ms"_s,
        fixed(start.wallMs[Baseline], 1) + u" ms"_s, fixed(start.wallMs[Empty], 1) + u" ms"_s, fixed(wallRatio, 3),
        fixed(start.wallMs[Game] / start.wallMs[Empty], 3), u"<= %1x"_s.arg(fixed(kWallTarget, 2)),
        met(wallRatio <= kWallTarget)});

    table.add({u"start-up to first frame on X11, median"_s, fixed(x11.gameMs, 1) + u" ms"_s,
        fixed(x11.baselineMs, 1) + u" ms"_s, QString(), fixed(x11.ratio, 3), QString(),
        u"<= %1x"_s.arg(fixed(kX11Target, 2)), met(x11.ratio <= kX11Target)});

    const double instructionRatio = start.instructions[Game] / start.instructions[Baseline];
    table.add({u"start-up instructions (callgrind)"_s, fixed(start.instructions[Game] / 1e6, 2) + u" M"_s,
        fixed(start.instructions[Baseline] / 1e6, 2) + u" M"_s, fixed(start.instructions[Empty] / 1e6, 2) + u" M"_s,
        fixed(instructionRatio, 3), fixed(start.instructions[Game] / start.instructions[Empty], 3),
        u"<= %1x"_s.arg(fixed(kInstructionTarget, 2)), met(instructionRatio <= kInstructionTarget)});

    const double rssAbove = start.peakRssKiB[Game] - start.peakRssKiB[Baseline];
    auto mib = [](double kib) { return fixed(kib / 1024, 2) + u" MiB"_s; };
    table.add({u"start-up peak RSS, median"_s, mib(start.peakRssKiB[Game]), mib(start.peakRssKiB[Baseline]),
        mib(start.peakRssKiB[Empty]), (rssAbove >= 0 ? u"+"_s : QString()) + mib(rssAbove),
        u"+"_s + mib(start.peakRssKiB[Game] - start.peakRssKiB[Empty]), u"<= +1.00 MiB"_s,
        met(rssAbove <= kRssTargetKiB)});

    const auto reached
        = std::count_if(clicks.begin(), clicks.end(), [](const ActionTiming &c) { return !c.button.isEmpty(); });
    table.add({u"click to repaint, us: %1 actions (button)"_s.arg(reached), u"game"_s, u"floor"_s, QString(),
        u"game/floor"_s});
    const ActionTiming *worst = nullptr;
    for (const ActionTiming &click : clicks) {
        QString name = click.action;
        if (click.button.isEmpty()) {
            table.add({name, u"not reached"_s});
            continue;
        }
        if (click.action != click.button + u"Click"_s)
            name += u" ("_s + click.button + u')';
        if (click.message)
            name += u" [message window]"_s;
        table.add({name, fixed(click.gameUs, 0), fixed(click.floorUs, 0), QString(), fixed(click.ratio(), 2), QString(),
            u"<= %1x"_s.arg(fixed(kClickTarget, 2)), met(click.ratio() <= kClickTarget)});
        if (!worst || click.ratio() > worst->ratio())
            worst = &click;
    }
    if (worst) {
        table.add({u"worst click: "_s + worst->action, fixed(worst->gameUs, 0), fixed(worst->floorUs, 0), QString(),
            fixed(worst->ratio(), 2), QString(), u"<= %1x"_s.arg(fixed(kClickTarget, 2)),
            met(worst->ratio() <= kClickTarget)});
    }

    if (!undo.button.isEmpty()) {
        const double slowest = std::max_element(clicks.begin(), clicks.end(), [](const auto &a, const auto &b) {
            return a.gameUs < b.gameUs;
        })->gameUs;
        table.add({u"undo to repaint, us: %1 choices"_s.arg(undo.choices), u"game"_s, u"floor"_s, QString(),
            u"game/floor"_s});
        table.add({u"worst undo: "_s + undo.button, fixed(undo.gameUs, 0), fixed(undo.floorUs, 0), QString(),
            fixed(undo.ratio(), 2), QString(), u"<= %1 us"_s.arg(fixed(slowest, 0)), met(undo.gameUs <= slowest)});
        table.add({u"undo history: %1 steps at most, largest snapshot"_s.arg(UndoHistory::kMostSteps),
            fixed(double(undo.largestSnapshotBytes) / 1024, 1) + u" KiB"_s});
    }

#ifdef KVARBELO_SLOW_SYNC_LIBRARY
    table.add(
        {u"press to repaint on a slow disk, us: every sync %1 s"_s.arg(fixed(SlowDiskTiming::kSyncMs / 1000.0, 1)),
            u"game"_s, u"floor"_s, QString(), u"game/floor"_s});
    const char *const pressNames[2] = {"the press that saves: ", "the press right after: "};
    for (int i = 0; i < 2; ++i) {
        table.add({QLatin1String(pressNames[i]) + slowDisk.press[i], fixed(slowDisk.gameUs[i], 0),
            fixed(slowDisk.floorUs[i], 0), QString(), fixed(slowDisk.ratio(i), 2), QString(),
            u"<= %1x"_s.arg(fixed(kClickTarget, 2)), met(slowDisk.ratio(i) <= kClickTarget)});
    }
#endif
    table.add({u"whole story: %1 scenes, %2 transitions"_s.arg(story.configurations).arg(story.transitions),
        fixed(story.seconds, 2) + u" s"_s, QString(), QString(),
        fixed(double(story.transitions) / story.seconds, 1) + u" /s"_s});
    table.add({u"first open, median: the endings book (Ctrl+H)"_s, fixed(windows.bookMs, 1) + u" ms"_s});
    table.add({u"first open, median: the map (Ctrl+M)"_s, fixed(windows.mapMs, 1) + u" ms"_s});
    table.print();
    std::printf(
        "baseline: bare Qt, the game's window size, a plain read-only pane with one paragraph and its vertical\n"
        "  scroll bar always shown (as the game's), 80 plain buttons, 4 shown; empty: the bare window alone.\n"
        "on X11: under an Xvfb of its own, exec to the first damage the X server reports on its screen, the\n"
        "  game and the baseline alternating; game/baseline is the median of the pairs' ratios.\n"
        "floor: bare Qt doing the same click in a new window of the game's shape: a plain button at the same\n"
        "  place shows and hides the same plain buttons and writes the same passage (clear, one append per\n"
        "  paragraph) into a plain pane with its bar always shown, then the window repaints; for the\n"
        "  message window, a plain message box with the same text, closed at once like the game's.\n"
        "first open: after three plays, the window's data read afresh (the record; for the map its layout too),\n"
        "  the window made, filled and painted.\n"
        "slow disk: every fsync and fdatasync made to wait 1.5 s (bench/slowsync.cpp, preloaded); from a fresh\n"
        "  record, its first press (an ending, which saves) and the next, each from the press until the window has\n"
        "  repainted and the event loop would wait for input (on X11, the frame out), beside the floor's same change.\n"
        "undo: the undo of each choice from the scene it led to, beside the floor making the same change back;\n"
        "  its target is the slowest click's game time. The game's clicks include its companion, as the program runs.\n");
    return 0;
}
