// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "recordkeeper.h"

#include <QDir>
#include <QFileSystemWatcher>

#include <optional>

// How long the record's folder is still before another game's save there is read.
constexpr int kSettleMs = 100;
// How long a save that failed waits before it is tried again.
constexpr int kRetryMs = 1000;

// Lives in the keeper's thread and owns the record's file there. Every change it is handed is
// saved as soon as the ones already waiting in its queue have joined it.
class RecordWorker : public QObject
{
public:
    RecordWorker(const QString &folder, RecordKeeper *keeper)
        : m_folder(folder)
        , m_keeper(keeper)
    { }

    void load()
    {
        record();
        report();
    }

    void add(const RecordView::Changes &changes, quint64 number)
    {
        record().add(changes);
        m_taken = number;
        if (m_saveQueued)
            return;
        m_saveQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_saveQueued = false;
                record().save();
                report();
            },
            Qt::QueuedConnection);
    }

    // A save that failed (a full disk) is tried again, with what it had and nothing new.
    void retry()
    {
        if (m_record && m_record->hasUnsavedChanges()) {
            m_record->save();
            report();
        }
    }

    void refresh()
    {
        if (!m_record)
            load();
        else if (m_record->refresh())
            report();
    }

    // The last save, before the program ends.
    void finish()
    {
        if (m_record && m_record->hasUnsavedChanges())
            m_record->save();
        delete m_watcher;
        m_watcher = nullptr;
        delete m_settled;
        m_settled = nullptr;
    }

private:
    EndingsRecord &record()
    {
        if (!m_record)
            m_record.emplace(m_folder);
        return *m_record;
    }

    void report()
    {
        watch();
        const RecordKeeper::Report report{
            m_record->contents(), m_taken, m_record->hasUnsavedChanges(), m_record->cannotSave()};
        QMetaObject::invokeMethod(
            m_keeper, [keeper = m_keeper, report] { keeper->receive(report); }, Qt::QueuedConnection);
    }

    // Another game's save is a new file in the folder (written beside it, then renamed); until
    // there is a folder, the one it will be made in is watched for it.
    void watch()
    {
        const QString folder = QFileInfo(m_folder).isDir() ? m_folder : QFileInfo(m_folder).absolutePath();
        if (m_watcher && m_watcher->directories() == QStringList{folder})
            return;
        if (!m_watcher) {
            m_watcher = new QFileSystemWatcher(this);
            // A save is a burst of changes (the lock, the new file, the rename, the lock's end):
            // the file is read once the folder has been still for a moment, not in the middle,
            // where on Windows the read would keep that save from replacing the file.
            m_settled = new QTimer(this);
            m_settled->setSingleShot(true);
            m_settled->setInterval(kSettleMs);
            connect(m_settled, &QTimer::timeout, this, &RecordWorker::refresh);
            connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
                watch();
                m_settled->start();
            });
        }
        if (!m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        if (QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }

    const QString m_folder;
    RecordKeeper *const m_keeper;
    std::optional<EndingsRecord> m_record;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settled = nullptr;
    quint64 m_taken = 0;
    bool m_saveQueued = false;
};

RecordKeeper::RecordKeeper(const QString &folder)
    : m_folder(folder)
{
    m_handOn.setSingleShot(true);
    m_handOn.setInterval(0);
    connect(&m_handOn, &QTimer::timeout, this, &RecordKeeper::save);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this,
        [this] { QMetaObject::invokeMethod(worker(), &RecordWorker::retry, Qt::QueuedConnection); });
}

RecordKeeper::~RecordKeeper()
{
    if (m_worker || !changes().isEmpty()) {
        save();
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->finish(); }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

QString RecordKeeper::path() const
{
    return QDir(m_folder).filePath(QLatin1String(EndingsRecord::kFileName));
}

RecordWorker *RecordKeeper::worker()
{
    // Started only once there is something to do: not while the game starts.
    if (!m_worker) {
        m_worker = new RecordWorker(m_folder, this);
        m_worker->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    return m_worker;
}

void RecordKeeper::load()
{
    QMetaObject::invokeMethod(worker(), &RecordWorker::load, Qt::QueuedConnection);
}

void RecordKeeper::refresh()
{
    QMetaObject::invokeMethod(worker(), &RecordWorker::refresh, Qt::QueuedConnection);
}

void RecordKeeper::save()
{
    m_handOn.stop();
    if (changes().isEmpty())
        return;
    const Changes handed = takeChanges();
    m_handedOn.append({++m_numbered, handed});
    m_base = handed.laidOver(m_base);
    RecordWorker *const to = worker();
    QMetaObject::invokeMethod(
        to, [to, handed, number = m_numbered] { to->add(handed, number); }, Qt::QueuedConnection);
}

void RecordKeeper::saveSoon()
{
    if (!m_handOn.isActive())
        m_handOn.start();
}

void RecordKeeper::receive(const Report &report)
{
    const Contents shown = contents();
    const bool wasUnsaved = hasUnsavedChanges();
    const bool couldSave = !m_cannotSave;
    while (!m_handedOn.isEmpty() && m_handedOn.first().first <= report.taken)
        m_handedOn.removeFirst();
    m_base = report.contents;
    for (const auto &[number, handed] : std::as_const(m_handedOn))
        m_base = handed.laidOver(m_base);
    showOver(m_base);
    m_workerUnsaved = report.unsaved;
    m_cannotSave = report.cannotSave;
    // What a full disk kept from the file is saved once there is room, without waiting for the
    // player's next ending: tried again every so often until it is.
    if (m_workerUnsaved)
        m_retry.start();
    else
        m_retry.stop();
    // This game's own save shows nothing new; the book and the marks are not redone for it.
    const bool news
        = !m_loaded || !contents().showsAs(shown) || hasUnsavedChanges() != wasUnsaved || m_cannotSave == couldSave;
    m_loaded = true;
    if (news)
        emit changed();
}
