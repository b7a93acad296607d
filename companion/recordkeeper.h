// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "endingsrecord.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <utility>

class RecordWorker;

// The game's own record: the view that the book, the marks and the map read, and a worker
// thread that keeps the file (the lock, the read, the merge, the write and the sync), so that no
// press ever waits for the disk: a slow one takes seconds to sync, and another game may hold the
// lock. A change shows in the view at once; a copy of the changes is handed to the worker, which
// saves them and gives back the file as it then is, as it does when another game has saved.
class RecordKeeper : public QObject, public RecordView
{
    Q_OBJECT

public:
    explicit RecordKeeper(const QString &folder);
    // Hands on what is left and waits until the worker has saved it, or failed to: quitting
    // right after an ending keeps it.
    ~RecordKeeper() override;

    QString path() const;

    // Reads the record, on the worker; until it has been read the view holds only this game's changes.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Reads the file again, for what another game has saved.
    void refresh();
    // Hands the changes on to be saved, now, or, with saveSoon(), once the event loop is back,
    // so that the changes of one choice go together.
    void save();
    void saveSoon();

    bool hasUnsavedChanges() const { return !changes().isEmpty() || !m_handedOn.isEmpty() || m_workerUnsaved; }
    // The endings are not being kept: the last save failed, or the folder cannot be written.
    bool cannotSave() const { return m_cannotSave; }

signals:
    // The view shows the file anew (as first read, or as another game saved it), or the
    // changes have been saved, or the endings can no longer be kept, or again.
    void changed();

private:
    friend class RecordWorker;
    // What the worker has of the file once it has taken in the changes numbered up to taken.
    struct Report
    {
        Contents contents;
        quint64 taken = 0;
        bool unsaved = false; // a save failed and the worker keeps its changes for the next
        bool cannotSave = false;
    };
    void receive(const Report &report);
    RecordWorker *worker();

    const QString m_folder;
    QThread m_thread;
    RecordWorker *m_worker = nullptr; // lives in m_thread, made when first needed
    QTimer m_handOn;
    QTimer m_retry; // a failed save, tried again
    // Handed on, numbered, and not yet taken in by the worker's last report.
    QList<std::pair<quint64, Changes>> m_handedOn;
    quint64 m_numbered = 0;
    Contents m_base; // the worker's last report, with the changes handed on since
    bool m_loaded = false;
    bool m_workerUnsaved = false;
    bool m_cannotSave = false;
};
