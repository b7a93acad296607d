// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Run by the bench on a slow disk (bench/slowsync.cpp preloaded): the press that starts a save
// and the press right after it, in a game as the program runs it, each from the press until the
// window has repainted and the event loop would wait for the next input (on X11, when the frame
// goes out), beside bare Qt making the same change. Each repeat starts without a record, so that
// its first press is the first ever, which saves.
//   kvarbelo_slow_disk_presses REPEATS
// prints one line for each press: its option, the game's median and the floor's, in microseconds.

#include "endingsrecord.h"
#include "floorwindow.h"
#include "keys.h"
#include "median.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace {

// Notes a paint of the window or of anything in it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget &window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (watched == &m_window || m_window.isAncestorOf(static_cast<QWidget *>(watched))))
            painted = true;
        return false;
    }

private:
    QWidget &m_window;
};

// From the press until the window has painted and the event loop is about to wait.
double pressToRest(QWidget &window, QPushButton *button)
{
    QCoreApplication::processEvents();
    PaintWatch watch(window);
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (watch.painted)
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    loop.exec();
    return double(timer.nsecsElapsed()) / 1000.0;
}

long syncsEnded()
{
    const auto ended = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_syncs_ended"));
    if (!ended)
        qFatal("not on the slow disk: run with LD_PRELOAD naming bench/slowsync's library");
    return ended();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const QStringList presses = {u"Button0Var1"_s, u"ButtonGameOver"_s};
    QList<double> game[2], floor[2];
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QDir(EndingsRecord::standardFolder()).removeRecursively();
        QStringList visible[3], lines[3];
        const long syncsBefore = syncsEnded();
        {
            CompanionGame played;
            QTest::qWait(100); // the first read, after the first paint
            visible[0] = played.visible();
            lines[0] = played.lines();
            for (int i = 0; i < 2; ++i) {
                game[i] << pressToRest(*played.form, played.button(presses[i]));
                visible[i + 1] = played.visible();
                lines[i + 1] = played.lines();
            }
        } // ends as the program does: the last save finished
        if (EndingsRecord(EndingsRecord::standardFolder()).ending(u"Button0Var1Click"_s).times != 1)
            qFatal("the ending was not saved");
        if (syncsEnded() == syncsBefore)
            qFatal("the saves never synced");
        for (int i = 0; i < 2; ++i) {
            FloorWindow bare(visible[i], lines[i]);
            bare.onClick = [&] {
                bare.showOnly(visible[i + 1]);
                bare.write(lines[i + 1]);
            };
            floor[i] << pressToRest(bare, bare.button(presses[i]));
        }
    }
    for (int i = 0; i < 2; ++i)
        std::printf("%s %.0f %.0f\n", qPrintable(presses[i]), median(game[i]), median(floor[i]));
    return 0;
}
