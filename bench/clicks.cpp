// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "clicks.h"

#include "companion.h"
#include "endings.h"
#include "explore.h"
#include "floorwindow.h"
#include "median.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// A click and the repaint it causes, in microseconds, from a window at rest.
double timedClick(QWidget &window, QPushButton *button)
{
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::sendPostedEvents();

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    window.repaint();
    QCoreApplication::sendPostedEvents();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// Runs both, repeats times, the first going first in every other repeat, so that
// neither always finds the caches the other left.
template<typename First, typename Second> void alternately(int repeats, First &&first, Second &&second)
{
    for (int repeat = 0; repeat < repeats; ++repeat) {
        if (repeat % 2 == 0) {
            first();
            second();
        } else {
            second();
            first();
        }
    }
}

// The game as the program runs it, with the companion, reached by replaying a road, and at
// rest as a player finds it between two choices: what the road added to the record is saved.
std::unique_ptr<Game> play(const QStringList &road)
{
    auto game = std::make_unique<Game>();
    const Companion *companion = new Companion(game->form.get());
    for (const QString &name : road)
        clickThrough(*game, name);
    const RecordKeeper &record = companion->endings()->record();
    QEventLoop saved;
    QObject::connect(&record, &RecordKeeper::changed, &saved, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &saved, &QEventLoop::quit);
    giveUp.start(10000);
    while (record.hasUnsavedChanges() && giveUp.isActive())
        saved.exec();
    return game;
}

} // namespace

QList<ActionTiming> measureClicks(int repeats)
{
    const StoryGraph graph = exploreStory();

    // One row per click action, by its id, in the layout's order.
    QList<ActionTiming> result;
    for (const OptionRow &row : kOptionCatalogue) {
        const QString action = QLatin1String(row.actionName);
        if (row.actionName
            && std::none_of(result.cbegin(), result.cend(), [&](const ActionTiming &t) { return t.action == action; }))
            result << ActionTiming{action, {}};
    }

    std::fprintf(stderr, "clicks: %lld transitions, %d repeats each\n", qlonglong(graph.transitions.size()), repeats);
    for (const Transition &transition : graph.transitions) {
        const char *action = optionRow(transition.button)->actionName;
        if (!action)
            continue; // the inert option
        const auto named = std::find_if(
            result.begin(), result.end(), [&](const ActionTiming &t) { return t.action == QLatin1String(action); });
        const QStringList &scene = graph.configurations[transition.from].visible;
        const QStringList &next = graph.configurations[transition.to].visible;

        // Both windows are new in every repeat, the game's reached by replaying its road.
        QList<double> game, floor;
        QString message;
        auto timeGame = [&] {
            const auto played = play(graph.roads[transition.from]);
            WrapButton *button = played->button(transition.button);
            if (transition.messageShown)
                closingModalWindows([&] { game << timedClick(*played->form, button); }, &message);
            else
                game << timedClick(*played->form, button);
        };
        auto timeFloor = [&] {
            FloorWindow bare(scene, graph.passages[transition.from]);
            bare.onClick = [&] {
                if (transition.messageShown) {
                    QMessageBox box(&bare);
                    box.setTextFormat(Qt::PlainText);
                    box.setText(message);
                    box.setStandardButtons(QMessageBox::Ok);
                    box.exec();
                    return;
                }
                bare.showOnly(next);
                bare.write(transition.passage);
            };
            if (transition.messageShown)
                closingModalWindows([&] { floor << timedClick(bare, bare.button(transition.button)); });
            else
                floor << timedClick(bare, bare.button(transition.button));
        };
        // The game goes first in the first repeat, which reads the message.
        alternately(repeats, timeGame, timeFloor);
        ActionTiming &timing = *named;
        const ActionTiming measured{
            timing.action, transition.button, median(game), median(floor), transition.messageShown};
        if (timing.button.isEmpty() || measured.ratio() > timing.ratio())
            timing = measured;
    }
    return result;
}

UndoTiming measureUndo(int repeats)
{
    const StoryGraph graph = exploreStory();

    UndoTiming worst;
    for (const Transition &transition : graph.transitions) {
        const QStringList &before = graph.passages[transition.from];
        // Undo has nothing to do after a choice that changes nothing, and none after THE END.
        if (transition.to == 0 || (transition.from == transition.to && transition.passage == before))
            continue;
        const QStringList &scene = graph.configurations[transition.from].visible;
        const QStringList &next = graph.configurations[transition.to].visible;
        const QStringList road = graph.roads[transition.from] + QStringList{transition.button};

        QList<double> game, floor;
        auto timeGame = [&] {
            const auto played = play(road);
            const Companion *companion = played->form->findChild<Companion *>();
            QCoreApplication::processEvents();
            played->form->repaint();
            QCoreApplication::sendPostedEvents();
            QElapsedTimer timer;
            timer.start();
            companion->undoAction->trigger();
            played->form->repaint();
            QCoreApplication::sendPostedEvents();
            game << double(timer.nsecsElapsed()) / 1000.0;
            if (played->lines() != before)
                qFatal("undo after %s did not give its scene back", qPrintable(road.join(u' ')));
            worst.largestSnapshotBytes = std::max(worst.largestSnapshotBytes, qsizetype(played->scene().bytes()));
        };
        auto timeFloor = [&] {
            FloorWindow bare(next, transition.passage);
            bare.onClick = [&] {
                bare.showOnly(scene);
                bare.write(before);
            };
            floor << timedClick(bare, bare.button(next.first()));
        };
        alternately(repeats, timeGame, timeFloor);
        ++worst.choices;
        const double ratio = median(game) / median(floor);
        if (worst.button.isEmpty() || ratio > worst.ratio()) {
            worst.button = transition.button;
            worst.gameUs = median(game);
            worst.floorUs = median(floor);
        }
    }
    return worst;
}

StoryTiming measureStory(int runs)
{
    StoryTiming timing;
    QList<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const StoryGraph graph = exploreStory();
        seconds << double(timer.nsecsElapsed()) / 1e9;
        timing.configurations = graph.configurations.size();
        timing.transitions = graph.transitions.size();
    }
    timing.seconds = median(seconds);
    return timing;
}
