#include "map.h"

#include "mapwindow.h"
#include "recordkeeper.h"
#include "snapshot.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QAction>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

// A step in the record: "<scene id> <option>".
QString written(const TakenStep &step)
{
    return step.scene + u' ' + step.option;
}

} // namespace

Map::Map(TForm1 *window, RecordKeeper &record, std::function<void()> saveSoon, std::function<void()> freshStart)
    : m_window(window)
    , m_freshStart(std::move(freshStart))
    , m_record(record)
    , m_saveSoon(std::move(saveSoon))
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
    // anew, where and as large as the player had it.
    const bool shown = m_map->isVisible();
    const QRect geometry = m_map->geometry();
    m_map->removeEventFilter(this);
    delete m_map;
    if (shown) {
        showMap();
        m_map->setGeometry(geometry);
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

void Map::followChoice(WrapButton *option, const SceneSnapshot &from)
{
    if (!m_record.take(written({from.id(), option->objectName()})))
        return;
    m_saveSoon();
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
        m_map->showProgress(steps(), SceneSnapshot::of(*m_window).id());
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

void Map::showMap()
{
    if (!m_map) {
        // A window of its own, not the game's child, so that it never stands over the game as a dialog would.
        m_map = new MapWindow(StoryLayout::builtIn());
        // Closing the game ends the program, the map open or not.
        m_map->setAttribute(Qt::WA_QuitOnClose, false);
        m_map->installEventFilter(this);
        if (!m_record.mapSize().isEmpty())
            m_map->resize(m_record.mapSize());
        m_map->addAction(mapAction);
        connect(m_map, &MapWindow::sceneChosen, this, &Map::goTo);
    }
    m_map->showProgress(steps(), SceneSnapshot::of(*m_window).id());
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
        if (!option || !SceneSnapshot::of(*m_window).isVisible(name))
            break;
        option->click();
    }
    m_replaying = false;
    refresh();
    m_window->raise();
    m_window->activateWindow();
}

bool Map::eventFilter(QObject *watched, QEvent *event)
{
    // The size the player gave the window is kept when it closes, and the program with it.
    if (watched == m_map && event->type() == QEvent::Hide)
        keepSize();
    return false;
}

void Map::keepSize()
{
    if (m_record.setMapSize(m_map->size()))
        m_record.save();
}

MapWindow *Map::window() const
{
    return m_map;
}
