// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Linked into each start-up program: the application leaves its event loop
// right after the first paint of a window, so that one run is a start as the
// player sees it and nothing more. The programs' own main() stays as it is;
// the game's is app/main.cpp itself.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the window's children are painted and the frame is flushed first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

void quitAfterFirstPaint()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new QuitAfterFirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)
