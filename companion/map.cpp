// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "map.h"

#include "keyboardlayouts.h"
#include "mapwindow.h"
#include "recordkeeper.h"
#include "story.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A step in the record: "<scene id> <option>".
QString written(const TakenStep &step)
{
    return step.scene + u' ' + step.option;
}

} // namespace

Map::Map(TForm1 *window, RecordKeeper &record, std::function<void()> freshStart)
    : m_window(window)
    , m_freshStart(std::move(freshStart))
    , m_record(record)
{
    mapAction = addWindowAction(window, this, QString(), {Qt::CTRL | Qt::Key_M});
    connect(mapAction, &QAction::triggered, this, &Map::showMap);
}

void Map::retranslate()
{
    mapAction->setText(tr("Карта…"));
    if (!m_map)
        return;
    // The map of the other language has its own layout (its labels' sizes differ): made
    // anew as the player had it, where and as large, maximised or minimised, and the focus
    // left where it was: a switch from the game leaves the game with it.
    const bool shown = m_map->isVisible();
    const bool active = m_map->isActiveWindow();
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    const Qt::WindowStates state = m_map->windowState();
    const QRect geometry = m_map->geometry();
    const QSize normalSize = m_normalSize;
    m_map->removeEventFilter(this);
    delete m_map;
    makeMap();
    m_normalSize = normalSize;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_map->resize(normalSize);
    else
        m_map->setGeometry(geometry);
    m_map->setWindowState(state);
    if (!shown)
        return;
    m_map->showProgress(steps(), idOf(m_window->state()));
    m_map->setAttribute(Qt::WA_ShowWithoutActivating, !active);
    m_map->show();
    m_map->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (active) {
        m_map->raise();
        m_map->activateWindow();
    } else if (wasActive) {
        // A platform may activate a window as it is shown, whatever it is asked.
        wasActive->activateWindow();
    }
}

Map::~Map()
{
    if (m_map) {
        m_map->removeEventFilter(this);
        if (m_map->isVisible())
            keepSize();
    }
    delete m_map;
}

void Map::followChoice(WrapButton *option, const GameState &from)
{
    if (!m_record.take(written({idOf(from), option->objectName()})))
        return;
    m_record.saveSoon();
    if (!m_replaying)
        refresh();
}

void Map::followRestore()
{
    refresh();
}

void Map::refresh()
{
    if (m_map && m_map->isVisible())
        m_map->showProgress(steps(), idOf(m_window->state()));
}

QSet<TakenStep> Map::steps() const
{
    // The record's view holds this game's steps too, saved or not, and forgets with it.
    QSet<TakenStep> steps;
    for (const QString &step : m_record.steps()) {
        const qsizetype space = step.indexOf(u' ');
        if (space > 0)
            steps.insert({step.left(space), step.mid(space + 1)});
    }
    return steps;
}

void Map::makeMap()
{
    if (!m_map) {
        // A window of its own, not the game's child, so that it never stands over the game as a dialog would.
        m_map = new MapWindow(StoryLayout::builtIn());
        // Closing the game ends the program, the map open or not.
        m_map->setAttribute(Qt::WA_QuitOnClose, false);
        m_map->installEventFilter(this);
        // As large as it last was, but never larger than the screen, whatever the record says.
        const QSize kept = m_record.mapSize().boundedTo(m_map->screen()->availableGeometry().size());
        if (!kept.isEmpty())
            m_map->resize(kept);
        m_normalSize = m_map->size();
        // On the game's screen, where the book, the help and the questions open too (as its
        // children); a window of its own would open on the first.
        if (QScreen *screen = m_window->screen(); screen && screen != m_map->screen()) {
            m_map->setScreen(screen);
            m_map->move(screen->availableGeometry().center() - QPoint(m_map->width() / 2, m_map->height() / 2));
        }
        if (m_record.mapMaximized())
            m_map->setWindowState(Qt::WindowMaximized);
        // The game's keys act here too.
        m_map->addActions(m_lentKeys);
        m_map->addAction(mapAction);
        connect(m_map, &MapWindow::sceneChosen, this, &Map::goTo);
    }
}

void Map::showMap()
{
    makeMap();
    m_map->showProgress(steps(), idOf(m_window->state()));
    m_map->show();
    m_map->raise();
    m_map->activateWindow();
}

void Map::goTo(int scene)
{
    const ExploredMap &explored = m_map->explored();
    if (!explored.seen(scene))
        return;
    const QStringList road = explored.roadTo(scene);
    m_replaying = true;
    m_freshStart();
    for (const QString &name : road) {
        auto *option = m_window->findChild<WrapButton *>(name);
        // Every step of the road was taken from the scene the road has reached, so its option is there.
        if (!option || !isShown(m_window->state(), name))
            break;
        option->click();
    }
    m_replaying = false;
    refresh();
    // The game comes to the front to be played on, minimised or not.
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->raise();
    m_window->activateWindow();
}

void Map::lendKeys(const QList<QAction *> &keys)
{
    m_lentKeys = keys;
    if (m_map)
        m_map->addActions(keys);
}

bool Map::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_map)
        return false;
    switch (event->type()) {
    case QEvent::Hide:
        // The size the player gave the window is kept when it closes, and the program with it.
        keepSize();
        break;
    case QEvent::Resize:
        // The size to come back to from maximised, taken once it is clear that this was not
        // the maximising: a window manager may resize the window just before it says so.
        QTimer::singleShot(0, this, [this, size = m_map->size()] {
            if (m_map && !(m_map->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                m_normalSize = size;
        });
        break;
    case QEvent::KeyPress:
        // The game's keys in the Russian layout, as in the game's window.
        if (QAction *action = actionOfLatinTwin(*m_map, *static_cast<QKeyEvent *>(event))) {
            action->trigger();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void Map::keepSize()
{
    // A maximised map is remembered as maximised, with the size it had before.
    const bool maximized = m_map->isMaximized();
    const bool sized = m_record.setMapSize(maximized ? m_normalSize : m_map->size());
    if (m_record.setMapMaximized(maximized) || sized)
        m_record.save();
}

MapWindow *Map::window() const
{
    return m_map;
}
