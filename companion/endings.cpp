#include "endings.h"

#include "endingsbook.h"
#include "endingtable.h"
#include "snapshot.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A save syncs the lock and the file to the disk, some milliseconds each. A player
// reads for longer than this between two endings, so each is saved as soon as its
// scene is shown; only a burst of clicks (a test's, a soak's) waits for the next.
constexpr qint64 kLeastBetweenSavesMs = 1000;

} // namespace

Endings::Endings(TForm1 *window, EndingsRecord &record)
    : m_window(window)
    , m_record(record)
{
    bookAction = addWindowAction(window, this, QString(), {Qt::CTRL | Qt::Key_H});
    connect(bookAction, &QAction::triggered, this, &Endings::showBook);

    markAction = new QAction(this);
    markAction->setCheckable(true);
    connect(markAction, &QAction::toggled, this, &Endings::setMarking);

    m_saver.setSingleShot(true);
    connect(&m_saver, &QTimer::timeout, this, [this] {
        m_record.save();
        m_sinceSave.start();
    });

    // Nothing is read while the game starts: the record once the window is on the screen.
    if (window->isVisible())
        QTimer::singleShot(0, this, &Endings::updateOptions);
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

Endings::~Endings()
{
    // Quitting right after an ending still keeps it.
    m_record.save();
}

bool Endings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, &Endings::updateOptions);
    }
    return false;
}

void Endings::followChoice(WrapButton *option, const SceneSnapshot &scene)
{
    m_announcement.clear();
    bool changed = m_record.press(option->objectName());
    // An ending shows only the end button, so one shown now is the one this choice reached.
    if (const int ending = scene.ending(); ending >= 0) {
        changed = true;
        if (m_record.reach(kEndings[size_t(ending)].id(), QDateTime::currentDateTimeUtc()) && QAccessible::isActive())
            m_announcement = announcement(found(m_record));
    }
    updateOptions();
    if (changed)
        saveSoon();
}

void Endings::saveSoon()
{
    if (m_saver.isActive())
        return;
    const qint64 since = m_sinceSave.isValid() ? m_sinceSave.elapsed() : kLeastBetweenSavesMs;
    m_saver.start(int(std::max<qint64>(0, kLeastBetweenSavesMs - since)));
}

void Endings::followRestore()
{
    m_announcement.clear();
    updateOptions();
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

int Endings::found(const EndingsRecord &record)
{
    int found = 0;
    for (const EndingEntry &ending : kEndings)
        found += record.ending(ending.id()).times > 0 ? 1 : 0;
    return found;
}

void Endings::setMarking(bool on)
{
    if (m_record.setMarkPressed(on))
        saveSoon();
    updateOptions();
}

void Endings::updateOptions()
{
    m_notesShown = true;
    const bool marking = m_record.markPressed();
    {
        const QSignalBlocker quiet(markAction);
        markAction->setChecked(marking);
    }
    for (const OptionRow &row : kOptionCatalogue) {
        WrapButton *option = m_window->*row.member;
        const bool marked = marking && m_record.wasPressed(QLatin1String(row.name));
        option->setMarked(marked);
        QStringList notes;
        if (option == m_window->ButtonGameOver && !m_announcement.isEmpty())
            notes << m_announcement;
        if (marked)
            notes << tr("уже выбирали");
        option->setNotes(notes);
    }
}
