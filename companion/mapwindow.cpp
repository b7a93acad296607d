// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "mapwindow.h"

#include "onscreen.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The fonts the layout was made for: Graphviz measured the labels in points, drawn here one point a pixel.
constexpr int kSceneFontPixels = 9;
constexpr int kCaptionFontPixels = 8;
constexpr double kStubLength = 26; // how far an exit not yet taken is drawn, before its "?"
constexpr double kLabelPadding = 4;

// A share of 0 gives a and 1 gives b. Black text mixed with a white base at 0.25 is a dark grey.
// Alpha is not carried over.
QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
        float(a.greenF() * (1 - share) + b.greenF() * share), float(a.blueF() * (1 - share) + b.blueF() * share));
}

QFont mapFont(int pixels, bool bold = false)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Cuts the corners by 15% of the width and 30% of the height: a box of 100 by 40 loses 15 and 12
// at each corner.
QPainterPath octagon(const QRectF &box)
{
    const double dx = box.width() * 0.15;
    const double dy = box.height() * 0.3;
    QPolygonF corners{{box.left() + dx, box.top()}, {box.right() - dx, box.top()}, {box.right(), box.top() + dy},
        {box.right(), box.bottom() - dy}, {box.right() - dx, box.bottom()}, {box.left() + dx, box.bottom()},
        {box.left(), box.bottom() - dy}, {box.left(), box.top() + dy}};
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath route(const MapExit &exit)
{
    QPainterPath path;
    for (const QList<QPointF> &spline : exit.splines) {
        if (spline.isEmpty())
            continue;
        path.moveTo(spline[0]);
        // After the start point each piece takes three points: seven points give pieces at i = 1
        // and i = 4. Points left over at the end that do not fill a piece are ignored.
        for (qsizetype i = 1; i + 2 < spline.size(); i += 3)
            path.cubicTo(spline[i], spline[i + 1], spline[i + 2]);
    }
    return path;
}

// A label centred on a point, shrunk to fit a width when it would not.
QGraphicsSimpleTextItem *centredText(const QString &text, const QFont &font, const QColor &colour,
    const QPointF &centre, double width, QGraphicsItem *parent)
{
    // With a null parent the item belongs to nobody yet, and the caller must add it to a scene.
    auto *item = new QGraphicsSimpleTextItem(text, parent);
    item->setFont(font);
    item->setBrush(colour);
    const QRectF bounds = item->boundingRect();
    // A text 50 wide with room for 40 is scaled to 0.8. A width of 0 means no limit.
    if (width > 0 && bounds.width() > width)
        item->setScale(width / bounds.width());
    // The bounds were measured unscaled, so the scale is applied here to find the true half size.
    item->setPos(centre - QPointF(bounds.width(), bounds.height()) * item->scale() / 2);
    return item;
}

// QTreeView measures a row without the width it is drawn at, so a label that wraps keeps one
// line's height and is cut. This measures each at its column's width less its depth's
// indentation, as the row is drawn, and has the rows measured again when that width changes.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QTreeView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
        connect(view->header(), &QHeaderView::sectionResized, this, [this] { emit sizeHintChanged({}); });
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int depth = m_view->rootIsDecorated() ? 1 : 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        QStyleOptionViewItem measured = option;
        measured.rect.setSize(
            {std::max(1, m_view->header()->sectionSize(index.column()) - depth * m_view->indentation()), 1});
        return QStyledItemDelegate::sizeHint(measured, index);
    }

private:
    QTreeView *const m_view;
};

} // namespace

void MapView::zoomBy(double factor)
{
    const double now = transform().m11();
    // The limits are on the resulting zoom, not on the factor: at 7, a factor of 1.25 asks for
    // 8.75, gets 8, and the view is scaled by 8/7.
    const double next = std::clamp(now * factor, 0.1, 8.0);
    scale(next / now, next / now);
}

void MapView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // The point under the mouse stays put only for this zoom; the anchor is put back so that
        // zooming by keys keeps to the middle.
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        // A usual wheel notch is 120 units, so one notch zooms by 1.2 and one back undoes it;
        // finer wheels give a matching fraction of that.
        zoomBy(std::pow(1.2, event->angleDelta().y() / 120.0));
        setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void MapView::keyPressEvent(QKeyEvent *event)
{
    // Ctrl with the equals key counts as zooming in too, for keyboards where the plus sign needs
    // Shift.
    if (event->matches(QKeySequence::ZoomIn)
        || (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_Equal)) {
        zoomBy(1.25);
        return;
    }
    if (event->matches(QKeySequence::ZoomOut)) {
        zoomBy(1 / 1.25);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only scene boxes are made selectable in drawPicture(), so the index stored in the item
        // is a scene's.
        const QList<QGraphicsItem *> chosen = scene()->selectedItems();
        if (!chosen.isEmpty())
            emit sceneActivated(chosen.first()->data(MapWindow::RoleIndex).toInt());
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int scene = sceneAt(event->position().toPoint());
    if (scene >= 0)
        emit sceneActivated(scene);
    else
        QGraphicsView::mouseDoubleClickEvent(event);
}

int MapView::sceneAt(const QPoint &position) const
{
    for (QGraphicsItem *item : items(position)) {
        // A scene's label is a child item of its box and carries no data of its own, so a hit on
        // the text climbs to the box.
        for (; item; item = item->parentItem()) {
            if (item->data(MapWindow::RoleKind).toInt() == MapWindow::KindScene)
                return item->data(MapWindow::RoleIndex).toInt();
        }
    }
    return -1;
}

MapWindow::MapWindow(const StoryLayout &layout, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_layout(layout)
    , m_explored(std::make_unique<ExploredMap>(layout, QSet<TakenStep>{}))
{
    setWindowTitle(tr("Карта"));
    setObjectName(u"MapWindow"_s);

    m_model = new QStandardItemModel(this);
    m_list = new QTreeView;
    m_list->setObjectName(u"MapList"_s);
    //: The map's list of the scenes seen, as a screen reader names it.
    m_list->setAccessibleName(tr("Сцены"));
    m_list->setModel(m_model);
    m_list->setHeaderHidden(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A label longer than the list is wide wraps onto more lines, so that each is whole at any
    // width, font or scale: as one line it ran past the list's edge, where the current scene's
    // " (вы здесь)" came last.
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new WrappingDelegate(m_list));
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_list, &QTreeView::activated, this, &MapWindow::choose);

    m_picture = new QGraphicsScene(this);
    m_view = new MapView(m_picture);
    m_view->setObjectName(u"MapView"_s);
    m_view->setAccessibleName(tr("Карта"));
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setRenderHint(QPainter::Antialiasing);
    connect(m_view, &MapView::sceneActivated, this, &MapWindow::sceneChosen);
    // Choosing a scene in the list shows it in the picture.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &index) {
        const QVariant scene = index.parent().isValid() ? index.parent().data(Qt::UserRole) : index.data(Qt::UserRole);
        m_picture->clearSelection();
        for (QGraphicsItem *item : m_picture->items()) {
            if (item->data(RoleKind).toInt() == KindScene && item->data(RoleIndex) == scene) {
                item->setSelected(true);
                m_view->centerOn(item);
                break;
            }
        }
    });

    // A scene picked in the picture is the list's current row, so the list reads it; where
    // the current row is one of that scene's exits (the picture follows the list), it stays.
    connect(m_picture, &QGraphicsScene::selectionChanged, this, [this] {
        const QList<QGraphicsItem *> picked = m_picture->selectedItems();
        if (picked.isEmpty())
            return;
        const QVariant scene = picked.first()->data(RoleIndex);
        const QModelIndex current = m_list->currentIndex();
        if ((current.parent().isValid() ? current.parent() : current).data(Qt::UserRole) == scene)
            return;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            if (index.data(Qt::UserRole) == scene)
                m_list->setCurrentIndex(index);
        }
    });
    auto *close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_list);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    layoutBox->addWidget(splitter);
    resize(900, 600);
    keepOnScreen(this, OnScreen::MoveAndShrink);
}

MapWindow::~MapWindow()
{
    // The picture and the list go after this object: their signals must find nothing of it.
    m_picture->disconnect(this);
    m_list->selectionModel()->disconnect(this);
}

void MapWindow::showProgress(const QSet<TakenStep> &taken, const QString &currentKey)
{
    m_explored = std::make_unique<ExploredMap>(m_layout, taken);
    // A key the layout does not know gives -1, which is never a seen scene, so the map then marks
    // no current place. The same happens when the known steps do not lead to the scene the game is
    // in.
    const int current = m_layout.find(currentKey);
    m_current = m_explored->seen(current) ? current : -1;
    rebuild();
}

void MapWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The colours are read from the palette while drawing and stored in the items, so a change of
    // theme needs everything drawn anew.
    if (event->type() == QEvent::PaletteChange)
        rebuild();
}

void MapWindow::rebuild()
{
    // The picture comes first: fillList() sets the current row, and the handler for that looks for
    // the scene's box in the picture to select and centre it.
    drawPicture();
    fillList();
}

// Draws in three passes: the seen scenes, the exits taken with arrow and caption, and a stub with
// a question mark for each exit not yet taken. Items carry their layout index in RoleIndex, by
// which the mouse, the keys and the list find them again.
void MapWindow::drawPicture()
{
    // This deletes every item, so no pointer to one may be kept from one drawing to the next.
    m_picture->clear();
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Text);
    const QColor base = colours.color(QPalette::Base);
    const QColor wheat(0xf5, 0xde, 0xb3);
    const QColor gold(0xff, 0xd7, 0x00);
    m_picture->setBackgroundBrush(base);
    const QColor line = mixed(text, base, 0.25);

    for (const int index : m_explored->scenes()) {
        const MapScene &scene = m_layout.scenes[index];
        QPainterPath shape;
        if (scene.restart) {
            shape.addEllipse(scene.box);
        } else if (scene.ended) {
            shape = octagon(scene.box);
            if (scene.win)
                shape.addPath(octagon(scene.box.adjusted(3, 3, -3, -3)));
        } else {
            shape.addRoundedRect(scene.box, 6, 6);
        }
        auto *box = m_picture->addPath(shape);
        QColor fill = base;
        // A win is an ended scene too, so it has to be tested first.
        if (scene.win)
            fill = gold;
        else if (scene.ended)
            fill = colours.color(QPalette::AlternateBase);
        else if (scene.bread == MapScene::With || scene.restart)
            fill = mixed(base, wheat, 0.45);
        box->setBrush(fill);
        const bool current = index == m_current;
        box->setPen(QPen(current ? colours.color(QPalette::Highlight) : text, current ? 3 : 1));
        // The exits are added later at height 0; this keeps the boxes above them.
        box->setZValue(1);
        // A restart mark gets no data and cannot be selected, so it is only a picture: neither a
        // double click nor Enter can choose it.
        if (!scene.restart) {
            box->setData(RoleKind, KindScene);
            box->setData(RoleIndex, index);
            box->setFlag(QGraphicsItem::ItemIsSelectable);
            box->setToolTip(scene.label);
        }
        // On gold, dark text whatever the theme.
        const QColor ink = scene.win ? QColor(Qt::black) : text;
        centredText(scene.label, mapFont(kSceneFontPixels), ink, scene.box.center(),
            scene.box.width() - 2 * kLabelPadding, box);
    }

    for (const int index : m_explored->takenExits()) {
        const MapExit &exit = m_layout.exits[index];
        auto *path = m_picture->addPath(route(exit), QPen(line, 1));
        path->setData(RoleKind, KindExit);
        path->setData(RoleIndex, index);
        if (exit.arrow && !exit.splines.isEmpty() && !exit.splines.last().isEmpty()) {
            // Graphviz ends the spline short of the box; the arrowhead fills the gap.
            const QPointF from = exit.splines.last().last();
            const QPointF along = exit.arrowTip - from;
            // Along turned by a right angle and shortened: an arrow of (10, 0) gives (0, 4), so
            // its base is 8 wide for a length of 10.
            const QPointF across(-along.y() / 2.5, along.x() / 2.5);
            m_picture->addPolygon(QPolygonF{exit.arrowTip, from + across, from - across}, QPen(line, 1), line);
        }
        // The caption has no parent, so addItem() hands it to the scene. Its width of 0 leaves it
        // unshrunk.
        m_picture->addItem(centredText(
            exit.captionLines.join(u'\n'), mapFont(kCaptionFontPixels), text, exit.labelCentre, 0, nullptr));
    }

    for (const int index : m_explored->unknownExits()) {
        const MapExit &exit = m_layout.exits[index];
        const QPainterPath whole = route(exit);
        // The first stretch of the exit's real route, so the stubs fan out as the exits do.
        const double share = whole.length() > 0 ? std::min(1.0, kStubLength / whole.length()) : 0;
        const QPointF start = whole.pointAtPercent(0);
        // On a curve the path's percent does not grow evenly with its length, so the length is
        // converted first; using the share directly would make stubs of uneven length.
        const QPointF end = whole.pointAtPercent(whole.percentAtLength(share * whole.length()));
        QPainterPath stub(start);
        stub.lineTo(end);
        auto *item = m_picture->addPath(stub, QPen(line, 1, Qt::DashLine));
        item->setData(RoleKind, KindUnknown);
        item->setData(RoleIndex, index);
        QPointF towards = end - start;
        const double length = std::hypot(towards.x(), towards.y());
        // Made a unit vector, so that the mark stands 6 past the stub's end. A stub without length
        // keeps a zero vector and has its mark right on the end.
        if (length > 0)
            towards /= length;
        auto *mark = centredText(u"?"_s, mapFont(kSceneFontPixels, true), text, end + towards * 6, 0, item);
        mark->setData(RoleKind, KindUnknown);
        mark->setData(RoleIndex, index);
    }

    // Set by hand because a scene's automatic rectangle only grows: after steps are forgotten, the
    // view would still scroll over the empty space. showEvent() also takes the size of what has
    // been seen from here.
    m_picture->setSceneRect(m_picture->itemsBoundingRect().adjusted(-24, -24, 24, 24));
    if (m_current >= 0)
        m_view->centerOn(m_layout.scenes[m_current].box.center());
}

void MapWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first zoom is fitted once; later openings keep the zoom the player chose.
    if (m_shown)
        return;
    m_shown = true;
    // The first time, as much of what has been seen as fits while the labels stay readable
    // (the layout's 9-point labels are 9 pixels at a zoom of one).
    const QRectF seen = m_picture->sceneRect();
    // The view's real size is known only now that the window is shown, which is why this is not
    // done in the constructor.
    const QSize room = m_view->viewport()->size();
    // The view is still at a zoom of one, so the factor is the zoom itself. For 720 by 400 in a
    // room of 900 by 600 the ratios are 1.25 and 1.5, and the smaller is used. A map too large to
    // fit stays at 1 and is scrolled.
    if (!seen.isEmpty() && !room.isEmpty())
        m_view->zoomBy(std::clamp(std::min(room.width() / seen.width(), room.height() / seen.height()), 1.0, 1.5));
    if (m_current >= 0)
        m_view->centerOn(m_layout.scenes[m_current].box.center());
}

QString MapWindow::sceneName(int index) const
{
    const MapScene &scene = m_layout.scenes[index];
    const QString name = scene.win ? u"★ "_s + scene.name : scene.name;
    const QList<int> namesakes = m_layout.namesakes(index);
    if (namesakes.isEmpty())
        return name;
    // Scenes that begin alike are told apart by the bread, or, where it does not tell, by their number.
    for (const int other : namesakes) {
        // One namesake with the same bread is enough: the suffix would then name two scenes, so
        // the numbered label is used instead.
        if (m_layout.scenes[other].bread == scene.bread)
            return scene.label;
    }
    switch (scene.bread) {
    case MapScene::With:
        //: The map's list: a scene told from another that begins alike by the bread, which Vasya still carries.
        return tr("%1 — с хлебом").arg(name);
    case MapScene::Without:
        //: The map's list: a scene told from another that begins alike by the bread, which Vasya has lost.
        return tr("%1 — без хлеба").arg(name);
    case MapScene::Either:
        break;
    }
    //: The map's list: an ending reached whether Vasya carries the bread or not.
    return tr("%1 — с хлебом или без").arg(name);
}

void MapWindow::fillList()
{
    m_model->clear();
    QStandardItem *currentItem = nullptr;
    for (const int index : m_explored->scenes()) {
        const MapScene &scene = m_layout.scenes[index];
        if (scene.restart)
            continue;
        QString name = sceneName(index);
        if (scene.ended && !scene.win)
            //: The map's list: an ending (not the full win), named by its scene's first words.
            name = tr("Конец: %1").arg(name);
        if (index == m_current)
            //: The map's list: the scene the game is in now.
            name = tr("%1 (вы здесь)").arg(name);
        auto *item = new QStandardItem(name);
        item->setData(index, Qt::UserRole);
        for (const int exit : m_layout.exitsFrom(index)) {
            const MapExit &way = m_layout.exits[exit];
            QString where;
            if (!m_explored->taken(exit))
                where = u"?"_s;
            else
                where = way.caption + u" → "_s + sceneName(m_layout.scenes[way.to].restart ? m_layout.start : way.to);
            auto *child = new QStandardItem(where);
            child->setData(exit, Qt::UserRole + 1);
            item->appendRow(child);
        }
        m_model->appendRow(item);
        if (index == m_current)
            currentItem = item;
    }
    if (currentItem) {
        m_list->setCurrentIndex(currentItem->index());
        m_list->expand(currentItem->index());
    }
}

void MapWindow::choose(const QModelIndex &index)
{
    if (!index.parent().isValid()) {
        // Nothing may be read from the index after this signal: going to a scene ends in
        // showProgress(), which clears the list the index points into.
        emit sceneChosen(index.data(Qt::UserRole).toInt());
        return;
    }
    // An exit taken goes where it leads; the end button, to the first question.
    const int exit = index.data(Qt::UserRole + 1).toInt();
    // The row of an unknown exit does nothing when activated.
    if (!m_explored->taken(exit))
        return;
    const int to = m_layout.exits[exit].to;
    emit sceneChosen(m_layout.scenes[to].restart ? m_layout.start : to);
}
