// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "windows.h"

#include "endingsbook.h"
#include "endingsrecord.h"
#include "keys.h"
#include "mapwindow.h"
#include "median.h"
#include "recordkeeper.h"
#include "roads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

template<typename Open> double firstOpen(int repeats, Open open)
{
    QList<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        open();
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    return median(times);
}

void showAndPaint(QWidget &window)
{
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.repaint();
}

} // namespace

WindowTiming measureWindows(int repeats)
{
    // A few plays, each a launch of its own, kept in the scratch record.
    QDir(EndingsRecord::standardFolder()).removeRecursively();
    QString current;
    for (const QStringList &road : {kFullWin, kWishPage4, kKulichkiFed}) {
        CompanionGame game;
        (void)game.play(road);
        current = game.sceneId();
    }

    WindowTiming timing;
    timing.bookMs = firstOpen(repeats, [] {
        // Read as the game reads it, on its worker.
        RecordKeeper record(EndingsRecord::standardFolder());
        QEventLoop read;
        QObject::connect(&record, &RecordKeeper::changed, &read, &QEventLoop::quit);
        record.load();
        read.exec();
        EndingsBook book(record, nullptr);
        showAndPaint(book);
    });
    timing.mapMs = firstOpen(repeats, [&current] {
        // The layout read afresh, not the one the game keeps once read.
        QFile file(u":/storymap.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the map's layout is not in the resources");
        const StoryLayout layout = StoryLayout::fromJson(file.readAll());
        EndingsRecord record(EndingsRecord::standardFolder());
        QSet<TakenStep> steps;
        for (const QString &step : record.steps())
            steps.insert({step.section(u' ', 0, 0), step.section(u' ', 1)});
        MapWindow window(layout);
        window.showProgress(steps, current);
        showAndPaint(window);
    });
    QDir(EndingsRecord::standardFolder()).removeRecursively();
    return timing;
}
