#include "windows.h"

#include "game.h"
#include "mapwindow.h"
#include "median.h"
#include "roads.h"
#include "scenekey.h"

#include <QElapsedTimer>
#include <QFile>

using namespace Qt::StringLiterals;

WindowTiming measureWindows(int repeats)
{
    // The steps of a few plays, as the window shows each scene before its click.
    QSet<TakenStep> steps;
    QString current;
    for (const QStringList &road : {kFullWin, kWishPage4, kKulichkiFed}) {
        Game game;
        for (const QString &option : road) {
            steps.insert({sceneKey(*game.form), option});
            (void)game.click(option);
        }
        current = sceneKey(*game.form);
    }

    QList<double> map;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        // As on the first open: the layout is read afresh, not the one the game keeps once read.
        QFile file(u":/storymap.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the map's layout is not in the resources");
        const StoryLayout layout = StoryLayout::fromJson(file.readAll());
        MapWindow window(layout);
        window.showProgress(steps, current);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.repaint();
        map << double(timer.nsecsElapsed()) / 1e6;
    }
    return {median(map)};
}
