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
// Two games may run at once. Each keeps what it has added since its last save;
// a save takes the lock, reads the file again, adds this game's part to it
// (times summed, the earliest first time, the latest last time, pressed options
// and steps united, this game's map size) and writes it whole, so neither loses the other's endings. Whatever
// the file holds that this version does not know (a later version's endings
// and fields) is written back as it was found.
class EndingsRecord
{
public:
    struct Ending
    {
        qint64 times = 0; // 0: never reached
        QDateTime first;
        QDateTime last;
    };

    // Format 2 names the map's scenes by their ids; format 1 (release 1.0.0) by a digest
    // of their texts, which the record reads through the table of that release's scenes
    // and, on the first save, keeps a copy of beside the file (kFormat1Copy) until the
    // record is forgotten. A later format is read for what this version knows and
    // written back with the rest as it was, never as an earlier format.
    static constexpr int kFormat = 2;
    static constexpr char kFileName[] = "endings.json";
    static constexpr char kFormat1Copy[] = "endings.json.format-1";

    // The record in the given folder; nothing is read until it is needed.
    explicit EndingsRecord(const QString &folder);
    // Where the game keeps it: the application's data folder.
    static QString standardFolder();

    QString path() const;

    // Reads the file, once; the queries below do it themselves.
    void load();
    // Reads it again, for what another game has saved meanwhile.
    void reload();

    Ending ending(const QString &id) const;
    bool wasPressed(const QString &option) const;
    QSet<QString> pressedOptions() const;
    bool markPressed() const;
    // The language the player last chose from the menu ("ru", "en"); empty: never chosen.
    QString language() const;
    // The map's: each step taken, an option pressed in a scene ("<scene id> <option>"),
    // which "pressed" cannot tell apart where an option stands in several scenes; and
    // the map window's last size (empty: never set).
    QSet<QString> steps() const;
    QSize mapSize() const;

    // Each returns whether it changed anything; the change is kept until save().
    // reach() returns true when the ending had never been reached.
    bool reach(const QString &id, const QDateTime &when);
    bool press(const QString &option);
    bool take(const QString &step);
    bool setMapSize(const QSize &size);
    bool setMarkPressed(bool on);
    bool setLanguage(const QString &language);
    // Clears the endings, the pressed options and the steps; the mark setting and the language stay.
    void forget();

    bool hasUnsavedChanges() const;
    // Merges this game's changes into the file and writes it; false when it
    // could not (they are kept for the next try). The first failure says so
    // on one line of stderr.
    bool save();
    // The last save failed: the endings are not being kept.
    bool cannotSave() const { return m_cannotSave; }

private:
    struct Contents
    {
        QJsonObject object; // as read, for what this version does not know
        QHash<QString, Ending> endings;
        QSet<QString> pressed;
        bool mark = false;
        QString language;
        QSet<QString> steps;
        QSize mapSize;
        bool format1 = false; // read from a format-1 file
    };

    // The file as it is now; a file that cannot be read is moved aside (when
    // allowed and possible) and counts as none. nullopt: it cannot be read and
    // is still there, so it must not be written over.
    std::optional<Contents> readFile(bool mayMoveAside);
    static std::optional<Contents> parse(const QByteArray &bytes);
    QString moveAside();
    // Before the first save over a format-1 file, a copy of it as it was read.
    bool keepFormat1Copy();
    Contents withChanges(Contents contents) const;
    void warnOnce(const QString &reason);

    QString m_folder;
    bool m_loaded = false;
    Contents m_base; // the file as last read or written
    QByteArray m_format1; // the file's bytes when it was read as format 1, for its copy
    Contents m_view; // m_base with this game's changes
    // This game's changes since the last save.
    QHash<QString, Ending> m_reached;
    QSet<QString> m_pressed;
    std::optional<bool> m_mark;
    std::optional<QString> m_language;
    QSet<QString> m_steps;
    std::optional<QSize> m_mapSize;
    bool m_forgotten = false;
    bool m_cannotSave = false;
    bool m_warned = false;
};
