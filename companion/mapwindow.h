// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "mapmodel.h"

#include <QGraphicsView>
#include <QWidget>

#include <memory>

class QGraphicsScene;
class QStandardItemModel;
class QTreeView;

// The picture of the map: Ctrl+wheel and Ctrl+plus/minus zoom, dragging and the arrows pan.
class MapView : public QGraphicsView
{
    Q_OBJECT

public:
    using QGraphicsView::QGraphicsView;

    void zoomBy(double factor);

signals:
    void sceneActivated(int scene);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int sceneAt(const QPoint &position) const;
};

// The window "Карта": the scenes the player has seen, their exits taken and not,
// as a picture and, for the keyboard and screen readers, as a tree list beside it.
// Double-click or Enter on a scene asks to go there.
class MapWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MapWindow(const StoryLayout &layout, QWidget *parent = nullptr);
    ~MapWindow() override;

    // Draws what the steps uncover, with the scene of that key (if seen) as the current one.
    void showProgress(const QSet<TakenStep> &taken, const QString &currentKey);

    const ExploredMap &explored() const { return *m_explored; }
    int current() const { return m_current; }
    QTreeView *list() const { return m_list; }
    MapView *view() const { return m_view; }

    // Item data of the picture's items: what an item stands for.
    enum ItemRole { RoleKind = 0, RoleIndex = 1 };
    enum ItemKind { KindScene = 1, KindExit, KindUnknown };

signals:
    // The player asks for a seen scene (an index into the layout's scenes).
    void sceneChosen(int scene);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row of an item among those the tree shows, as its accessible table counts them.
    int shownRowOf(const QModelIndex &index) const;
    void rebuild();
    void drawPicture();
    void fillList();
    // A scene as the list names it.
    QString sceneName(int index) const;
    void choose(const QModelIndex &index);

    const StoryLayout &m_layout;
    std::unique_ptr<ExploredMap> m_explored;
    int m_current = -1;
    bool m_shown = false; // shown once: the zoom is the player's from then on
    MapView *m_view = nullptr;
    QGraphicsScene *m_picture = nullptr;
    QTreeView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
};
