// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"

#include "endingsbook.h"
#include "endingtable.h"
#include "story.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"
#include "accessible.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

Endings::Endings(TForm1 *window, RecordKeeper &record)
    : m_window(window)
    , m_record(record)
{
    bookAction = addWindowAction(window, this, QString(), {Qt::CTRL | Qt::Key_H});
    connect(bookAction, &QAction::triggered, this, &Endings::showBook);

    markAction = new QAction(this);
    markAction->setCheckable(true);
    connect(markAction, &QAction::toggled, this, &Endings::setMarking);

    connect(&m_record, &RecordKeeper::changed, this, [this] {
        takeTheFirstRead();
        updateOptions();
    });
    // Nothing is read while the game starts: the record once the window is on the screen.
    if (window->isVisible())
        QTimer::singleShot(0, &m_record, &RecordKeeper::load);
    else
        window->installEventFilter(this);
}

void Endings::retranslate()
{
    bookAction->setText(tr("Концовки…"));
    markAction->setText(tr("Отмечать пройденные варианты"));
    // The notes, once the record has been read: never while the game starts.
    if (m_notesShown)
        updateOptions();
}

bool Endings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, &m_record, &RecordKeeper::load);
    }
    return false;
}

void Endings::followChoice(WrapButton *option, const GameState &scene)
{
    m_announced = 0;
    m_unconfirmed.clear();
    bool changed = m_record.press(option->objectName());
    // An ending shows only the end button, so one shown now is the one this choice reached.
    if (const int ending = scene.ending(); ending >= 0) {
        changed = true;
        const QString id = QLatin1String(kEndings[size_t(ending)].id);
        const bool firstTime = m_record.reach(id, QDateTime::currentDateTimeUtc());
        if (!m_record.isLoaded()) {
            // Only this game's endings are known yet: whether it is new is told once the file is read.
            ++m_reachedUnread[id];
            m_unconfirmed = id;
        } else if (firstTime) {
            m_announced = EndingsBook::found(m_record);
        }
    }
    updateOptions();
    if (changed)
        saveSoon();
}

void Endings::saveSoon()
{
    m_record.saveSoon();
}

void Endings::followRestore()
{
    m_announced = 0;
    m_unconfirmed.clear();
    updateOptions();
}

void Endings::takeTheFirstRead()
{
    if (!m_record.isLoaded() || m_reachedUnread.isEmpty())
        return;
    // The ending shown is new if the file had none of it: all that the record counts are this game's.
    if (!m_unconfirmed.isEmpty() && m_record.ending(m_unconfirmed).times == m_reachedUnread.value(m_unconfirmed))
        m_announced = EndingsBook::found(m_record);
    m_unconfirmed.clear();
    m_reachedUnread.clear();
}

void Endings::showBook()
{
    const QPointer<QWidget> focus = m_window->focusWidget();
    EndingsBook book(m_record, m_window);
    book.exec();
    if (focus)
        focus->setFocus();
    // The book may have forgotten the options pressed.
    updateOptions();
}

QString Endings::announcement(int found)
{
    return tr("Новая концовка: %1 из %2").arg(found).arg(kEndings.size());
}

void Endings::setMarking(bool on)
{
    if (m_record.setMarkPressed(on))
        saveSoon();
    updateOptions();
    // Said once the menu is gone and the focus is back where it was.
    QTimer::singleShot(
        0, this, [this, state = nameWithState(markAction)] { announce(m_window->focusWidget(), state); });
}

void Endings::updateOptions()
{
    m_notesShown = true;
    const bool marking = m_record.markPressed();
    {
        const QSignalBlocker quiet(markAction);
        markAction->setChecked(marking);
    }
    // Taken before in this scene: an option that stands in several scenes may lead elsewhere in another.
    const QString scene = idOf(m_window->state()) + u' ';
    const QSet<QString> steps = marking ? m_record.steps() : QSet<QString>();
    for (WrapButton *option : m_window->buttons()) {
        const bool marked = steps.contains(scene + option->objectName());
        option->setMarked(marked);
        QStringList notes;
        if (option == m_window->button(TForm1::ButtonGameOver) && m_announced > 0 && QAccessible::isActive())
            notes << announcement(m_announced);
        if (marked)
            //: Said of an option (to a screen reader, and under the pointer) that was chosen here before in some game.
            notes << tr("уже выбирали");
        option->setNotes(notes);
    }
}
