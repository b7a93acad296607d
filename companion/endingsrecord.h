// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <optional>

// Which endings the player has found, which options they have ever pressed and
// whether pressed options are marked, and for the map the steps taken and its
// window's size: one small JSON document, endings.json, kept across launches. It knows nothing of the window or the
// story; an ending is an id and an option a name.
//
// A game sees the record as a RecordView: what the file held when it was last read, with the
// game's own changes on top, kept apart until they are saved. EndingsRecord is such a view read
// from the file and saved to it; the game's own is a RecordKeeper, whose file a worker thread keeps.
class RecordView
{
public:
    struct Ending
    {
        qint64 times = 0; // 0: never reached
        QDateTime first;
        QDateTime last;
    };
    // The most times an ending is counted: JSON's numbers are doubles, and the format reads a
    // count back only up to this, so no sum ever goes past it.
    static constexpr qint64 kMostTimes = 9'000'000'000'000'000;

    // What a record holds.
    struct Contents
    {
        QJsonObject object; // as read, for what this version does not know
        QHash<QString, Ending> endings;
        QSet<QString> pressed;
        bool mark = false;
        QString language;
        QSet<QString> steps;
        QSize mapSize;
        bool mapMaximized = false;
        // Where the last game was left, to continue from (kept()); empty: nowhere.
        QJsonObject kept;
        bool alwaysContinue = false;
        std::optional<bool> voice; // none: the player has never turned the game's voice on or off
        bool format1 = false; // read from a format-1 file

        // The same endings, options, steps and settings, however the files were written.
        bool showsAs(const Contents &other) const;
    };

    // What a game has changed and not yet saved, laid over the file as it is when saved:
    // times summed, the earliest first time, the latest last time, pressed options and steps
    // united, this game's settings and map size.
    struct Changes
    {
        QHash<QString, Ending> reached;
        QSet<QString> pressed;
        std::optional<bool> mark;
        std::optional<QString> language;
        QSet<QString> steps;
        std::optional<QSize> mapSize;
        std::optional<bool> mapMaximized;
        std::optional<QJsonObject> kept;
        std::optional<bool> alwaysContinue;
        std::optional<bool> voice;
        bool forgotten = false;

        bool isEmpty() const;
        // These changes and then the later ones, as one.
        void add(const Changes &later);
        Contents laidOver(Contents contents) const;
    };

    Ending ending(const QString &id) const;
    bool wasPressed(const QString &option) const;
    QSet<QString> pressedOptions() const;
    bool markPressed() const;
    // The language the player last chose from the menu ("ru", "en"); empty: never chosen.
    QString language() const;
    // The map's: each step taken, an option pressed in a scene ("<scene id> <option>"),
    // which "pressed" cannot tell apart where an option stands in several scenes; and
    // the map window's last size (empty: never set), its size before it was maximised when it is.
    QSet<QString> steps() const;
    QSize mapSize() const;
    bool mapMaximized() const;
    // The position the last game was left in, as the companion wrote it ({"scene": the scene's
    // id, "steps": the undo history's steps, each [before, after]}); empty: none. And whether
    // the game starts there by itself.
    QJsonObject kept() const;
    bool alwaysContinue() const;
    // Whether the player turned the game's own voice on or off; none: never.
    std::optional<bool> voice() const;
    const Contents &contents() const { return m_view; }

    // Each returns whether it changed anything; the change is kept until it is saved.
    // reach() returns true when the ending had never been reached.
    bool reach(const QString &id, const QDateTime &when);
    bool press(const QString &option);
    bool take(const QString &step);
    bool setMapSize(const QSize &size);
    bool setMapMaximized(bool maximized);
    bool setMarkPressed(bool on);
    bool setLanguage(const QString &language);
    bool setKept(const QJsonObject &kept);
    bool setAlwaysContinue(bool on);
    bool setVoice(bool on);
    // Clears the endings, the pressed options and the steps; the mark setting and the language stay.
    void forget();

protected:
    // The view: the changes not yet saved, laid over these contents.
    void showOver(const Contents &contents);
    const Changes &changes() const { return m_changes; }
    // The changes, now saved or handed on; the view stays as it is.
    Changes takeChanges();
    void addChanges(const Changes &changes) { m_changes.add(changes); }

private:
    Contents m_view;
    Changes m_changes;
};

// The record in its file. Two games may run at once. Each keeps what it has added since its
// last save; a save takes the lock, reads the file again, lays this game's changes over it and
// writes it whole, so neither loses the other's endings. Whatever the file holds that this
// version does not know (a later version's endings and fields) is written back as it was found.
// Every call may wait for the disk: the game calls it only from its record's worker thread.
class EndingsRecord : public RecordView
{
public:
    // Format 2 names the map's scenes by their ids; format 1 (release 1.0.0) by a digest
    // of their texts, which the record reads through the table of that release's scenes
    // and, on the first save, keeps a copy of beside the file (kFormat1Copy) until the
    // record is forgotten. A later format is read for what this version knows and
    // written back with the rest as it was, never as an earlier format.
    // Format 3 adds the position to continue from; a format-2 file reads as one with none.
    static constexpr int kFormat = 3;
    static constexpr char kFileName[] = "endings.json";
    static constexpr char kFormat1Copy[] = "endings.json.format-1";
    // A real record is a few kilobytes. A file larger than this, or no regular file at all (a
    // FIFO, a device), is not read: it is treated as a broken record.
    static constexpr qint64 kMostBytes = 4 * 1024 * 1024;

    // The record in the given folder, read from its file.
    explicit EndingsRecord(const QString &folder);
    // Where the game keeps it: the application's data folder.
    static QString standardFolder();

    QString path() const;

    // Reads the file again; one that cannot be read is moved aside, under the lock.
    void reload();
    // Reads the file again without the lock, for what another game has saved; true when it
    // had changed. One that cannot be read is left for the next save to deal with.
    bool refresh();
    // Changes made in a view of the game's (its RecordKeeper), to be saved with these.
    void add(const Changes &changes);

    bool hasUnsavedChanges() const { return !changes().isEmpty(); }
    // Merges this game's changes into the file and writes it; false when it
    // could not (they are kept for the next try). The first failure says so
    // on one line of stderr.
    bool save();
    // The endings are not being kept: the last save failed, or, before any, the folder cannot be written.
    bool cannotSave() const { return m_cannotSave; }

private:
    // The file as it is now; a file that cannot be read is moved aside (when
    // allowed and possible) and counts as none. nullopt: it cannot be read and
    // is still there, so it must not be written over.
    std::optional<Contents> readFile(bool mayMoveAside);
    static std::optional<Contents> parse(const QByteArray &bytes);
    QString moveAside();
    // Before the first save over a format-1 file, a copy of it as it was read.
    bool keepFormat1Copy();
    // Why no lock can be had there, at once: something other than a lock file holds its name.
    QString lockInTheWay() const;
    bool folderIsWritable() const;
    void warnOnce(const QString &reason);

    QString m_folder;
    Contents m_base; // the file as last read or written
    QByteArray m_lastRead; // its bytes (none: there was no file)
    QByteArray m_format1; // the file's bytes when it was read as format 1, for its copy
    bool m_cannotSave = false;
    bool m_warned = false;
    bool m_warnedLarge = false;
};
