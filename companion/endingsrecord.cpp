// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endingsrecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A save holds the lock for a few milliseconds; one older than this was left by
// a game that died holding it (Qt also takes over at once a lock whose process
// on this machine is gone).
constexpr int kStaleLockMs = 10000;
// How long a save waits for another game's.
constexpr int kLockWaitMs = 2000;
#ifdef Q_OS_WIN
// Another game may be reading the file as this one saves (its watcher has seen a save, its player
// opens the book), and on Windows a file open for reading cannot be replaced ("Access denied": Qt
// opens files there without FILE_SHARE_DELETE, and Wine's MoveFileEx replaces no open file even
// with it). A read of a few kilobytes is over at once: there the save is tried again, for half a
// second.
constexpr int kSaveTries = 25;
constexpr int kSaveRetryMs = 20;
#else
constexpr int kSaveTries = 1; // a rename over a file open for reading just works
constexpr int kSaveRetryMs = 0;
#endif

// JSON numbers are doubles; counts and the format are whole and positive.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 1 || number > double(RecordView::kMostTimes) || std::floor(number) != number)
        return std::nullopt;
    return qint64(number);
}

// One ending's count and times, and more of them.
void addTo(RecordView::Ending &ending, const RecordView::Ending &more)
{
    ending.times = std::min(RecordView::kMostTimes, ending.times + more.times);
    if (!ending.first.isValid() || more.first < ending.first)
        ending.first = more.first;
    if (!ending.last.isValid() || more.last > ending.last)
        ending.last = more.last;
}

// A file as it may be read: missing, there but not to be opened (not this game's to touch), not a
// regular file of a sane size (broken), or its bytes.
struct FileBytes
{
    enum { Missing, Unopenable, Insane, Read } state = Missing;
    QByteArray bytes;
};

FileBytes readSaneFile(const QString &path)
{
    // Looked at before it is opened: opening a FIFO for reading waits for a writer, and a device
    // (a symlink to /dev/zero) is read without end.
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile() || info.size() > EndingsRecord::kMostBytes)
        return {FileBytes::Insane, {}};
    QFile file(path);
#ifdef Q_OS_UNIX
    // And again as opened, without waiting, should it have been changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {FileBytes::Unopenable, {}};
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {FileBytes::Insane, {}};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileBytes::Unopenable, {}};
    }
#else
    if (!file.open(QIODevice::ReadOnly))
        return {FileBytes::Unopenable, {}};
#endif
    FileBytes read{FileBytes::Read, file.read(EndingsRecord::kMostBytes + 1)};
    if (read.bytes.size() > EndingsRecord::kMostBytes || file.error() != QFileDevice::NoError)
        return {FileBytes::Insane, {}};
    return read;
}

// Release 1.0.0's scenes: each one's format-1 digest and its id. Read when a step needs it.
const QHash<QString, QString> &format1SceneIds()
{
    static const QHash<QString, QString> ids = [] {
        QHash<QString, QString> ids;
        QFile table(u":/kvarbelo/format1-scenes.txt"_s);
        if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
            return ids;
        while (!table.atEnd()) {
            const QByteArray line = table.readLine().trimmed();
            const qsizetype space = line.indexOf(' ');
            if (!line.startsWith('#') && space > 0)
                ids.insert(QString::fromLatin1(line.left(space)), QString::fromLatin1(line.mid(space + 1)));
        }
        return ids;
    }();
    return ids;
}

// A step as format 2 writes it: a format-1 digest becomes the scene's id.
QString upgradedStep(const QString &step)
{
    const qsizetype space = step.indexOf(u' ');
    if (space != 16)
        return step;
    const QString id = format1SceneIds().value(step.left(space));
    return id.isEmpty() ? step : id + step.mid(space);
}

std::optional<QDateTime> dateTime(const QJsonValue &value)
{
    const QDateTime when = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !when.isValid())
        return std::nullopt;
    return when.toUTC();
}

QString written(const QDateTime &when)
{
    return when.toUTC().toString(Qt::ISODate);
}

} // namespace

bool RecordView::Contents::showsAs(const Contents &other) const
{
    const auto sameEnding
        = [](const Ending &a, const Ending &b) { return a.times == b.times && a.first == b.first && a.last == b.last; };
    if (endings.size() != other.endings.size())
        return false;
    for (auto it = endings.cbegin(); it != endings.cend(); ++it) {
        const auto there = other.endings.constFind(it.key());
        if (there == other.endings.cend() || !sameEnding(*it, *there))
            return false;
    }
    return pressed == other.pressed && mark == other.mark && language == other.language && steps == other.steps
        && mapSize == other.mapSize && mapMaximized == other.mapMaximized && kept == other.kept
        && alwaysContinue == other.alwaysContinue && voice == other.voice;
}

bool RecordView::Changes::isEmpty() const
{
    return reached.isEmpty() && pressed.isEmpty() && !mark && !language && steps.isEmpty() && !mapSize && !mapMaximized
        && !kept && !alwaysContinue && !voice && !forgotten;
}

void RecordView::Changes::add(const Changes &later)
{
    if (later.forgotten) {
        reached.clear();
        pressed.clear();
        steps.clear();
        forgotten = true;
    }
    for (auto it = later.reached.cbegin(); it != later.reached.cend(); ++it)
        addTo(reached[it.key()], *it);
    pressed.unite(later.pressed);
    steps.unite(later.steps);
    if (later.mark)
        mark = later.mark;
    if (later.language)
        language = later.language;
    if (later.mapSize)
        mapSize = later.mapSize;
    if (later.mapMaximized)
        mapMaximized = later.mapMaximized;
    if (later.kept)
        kept = later.kept;
    if (later.alwaysContinue)
        alwaysContinue = later.alwaysContinue;
    if (later.voice)
        voice = later.voice;
}

RecordView::Contents RecordView::Changes::laidOver(Contents contents) const
{
    if (forgotten) {
        contents.endings.clear();
        contents.pressed.clear();
        contents.steps.clear();
    }
    for (auto it = reached.cbegin(); it != reached.cend(); ++it)
        addTo(contents.endings[it.key()], *it);
    contents.pressed.unite(pressed);
    contents.steps.unite(steps);
    if (mapSize)
        contents.mapSize = *mapSize;
    if (mapMaximized)
        contents.mapMaximized = *mapMaximized;
    if (mark)
        contents.mark = *mark;
    if (language)
        contents.language = *language;
    if (kept)
        contents.kept = *kept;
    if (alwaysContinue)
        contents.alwaysContinue = *alwaysContinue;
    if (voice)
        contents.voice = *voice;
    return contents;
}

RecordView::Ending RecordView::ending(const QString &id) const
{
    return m_view.endings.value(id);
}

bool RecordView::wasPressed(const QString &option) const
{
    return m_view.pressed.contains(option);
}

QSet<QString> RecordView::pressedOptions() const
{
    return m_view.pressed;
}

bool RecordView::markPressed() const
{
    return m_view.mark;
}

QJsonObject RecordView::kept() const
{
    return m_view.kept;
}

bool RecordView::alwaysContinue() const
{
    return m_view.alwaysContinue;
}

bool RecordView::setKept(const QJsonObject &kept)
{
    if (m_view.kept == kept)
        return false;
    m_view.kept = kept;
    m_changes.kept = kept;
    return true;
}

bool RecordView::setAlwaysContinue(bool on)
{
    if (m_view.alwaysContinue == on)
        return false;
    m_view.alwaysContinue = on;
    m_changes.alwaysContinue = on;
    return true;
}

std::optional<bool> RecordView::voice() const
{
    return m_view.voice;
}

bool RecordView::setVoice(bool on)
{
    if (m_view.voice == on)
        return false;
    m_view.voice = on;
    m_changes.voice = on;
    return true;
}

QString RecordView::language() const
{
    return m_view.language;
}

QSet<QString> RecordView::steps() const
{
    return m_view.steps;
}

QSize RecordView::mapSize() const
{
    return m_view.mapSize;
}

bool RecordView::mapMaximized() const
{
    return m_view.mapMaximized;
}

bool RecordView::reach(const QString &id, const QDateTime &when)
{
    // Kept to the second, as the file keeps it.
    QDateTime at = when.toUTC();
    at = at.addMSecs(-at.time().msec());
    const Ending once{1, at, at};
    addTo(m_changes.reached[id], once);
    addTo(m_view.endings[id], once);
    return m_view.endings[id].times == 1;
}

bool RecordView::press(const QString &option)
{
    if (m_view.pressed.contains(option))
        return false;
    m_view.pressed.insert(option);
    m_changes.pressed.insert(option);
    return true;
}

bool RecordView::take(const QString &step)
{
    if (m_view.steps.contains(step))
        return false;
    m_view.steps.insert(step);
    m_changes.steps.insert(step);
    return true;
}

bool RecordView::setMapSize(const QSize &size)
{
    if (m_view.mapSize == size)
        return false;
    m_view.mapSize = size;
    m_changes.mapSize = size;
    return true;
}

bool RecordView::setMapMaximized(bool maximized)
{
    if (m_view.mapMaximized == maximized)
        return false;
    m_view.mapMaximized = maximized;
    m_changes.mapMaximized = maximized;
    return true;
}

bool RecordView::setMarkPressed(bool on)
{
    if (m_view.mark == on)
        return false;
    m_view.mark = on;
    m_changes.mark = on;
    return true;
}

bool RecordView::setLanguage(const QString &language)
{
    if (m_view.language == language)
        return false;
    m_view.language = language;
    m_changes.language = language;
    return true;
}

void RecordView::forget()
{
    Changes forgetting;
    forgetting.forgotten = true;
    m_changes.add(forgetting);
    m_view.endings.clear();
    m_view.pressed.clear();
    m_view.steps.clear();
}

void RecordView::showOver(const Contents &contents)
{
    m_view = m_changes.laidOver(contents);
}

RecordView::Changes RecordView::takeChanges()
{
    return std::exchange(m_changes, Changes{});
}

EndingsRecord::EndingsRecord(const QString &folder)
    : m_folder(folder)
{
    reload();
}

QString EndingsRecord::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString EndingsRecord::path() const
{
    return QDir(m_folder).filePath(QLatin1String(kFileName));
}

void EndingsRecord::reload()
{
    // Known before any save, for the book to say so.
    m_cannotSave = m_cannotSave || !lockInTheWay().isEmpty() || !folderIsWritable();
    std::optional<Contents> disk = readFile(false);
    // A broken file is moved aside under the lock, so that it is never another game's good
    // file, just written, that is moved. Without a lock (a folder that cannot be written)
    // nothing is moved, and it counts as none until a save can move it.
    if (!disk && QFileInfo(m_folder).isDir() && lockInTheWay().isEmpty()) {
        QLockFile lock(path() + ".lock"_L1);
        lock.setStaleLockTime(kStaleLockMs);
        if (lock.tryLock(kLockWaitMs))
            disk = readFile(true);
    }
    m_base = disk.value_or(Contents{});
    showOver(m_base);
}

bool EndingsRecord::refresh()
{
    const QByteArray before = m_lastRead;
    const std::optional<Contents> disk = readFile(false);
    if (!disk || m_lastRead == before)
        return false;
    m_base = *disk;
    showOver(m_base);
    return true;
}

void EndingsRecord::add(const Changes &changes)
{
    addChanges(changes);
    showOver(m_base);
}

bool EndingsRecord::save()
{
    if (!hasUnsavedChanges())
        return true;
    auto fail = [this](const QString &reason) {
        m_cannotSave = true;
        warnOnce(reason);
        return false;
    };

    if (!QDir().mkpath(m_folder))
        return fail(u"cannot make the folder"_s);
    // Not waited for: it would stay in the way for ever.
    if (const QString reason = lockInTheWay(); !reason.isEmpty())
        return fail(reason);
    QLockFile lock(path() + ".lock"_L1);
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        return fail(lock.error() == QLockFile::LockFailedError ? u"another game holds the lock"_s
                                                               : u"cannot make the lock file"_s);
    }
    const std::optional<Contents> disk = readFile(true);
    if (!disk)
        return fail(u"the file there cannot be read, nor moved aside"_s);
    // An old release's file is kept as it was before the first save upgrades it.
    if (disk->format1 && !keepFormat1Copy())
        return fail(u"cannot keep a copy of the first format's file"_s);
    m_base = *disk;
    showOver(m_base);
    const Contents &view = contents();

    QJsonObject object = view.object;
    const QJsonObject entriesAsRead = object.value(u"endings").toObject();
    object.insert(u"format"_s, std::max<qint64>(kFormat, wholeNumber(object.value(u"format")).value_or(kFormat)));
    QJsonObject entries;
    for (auto it = view.endings.cbegin(); it != view.endings.cend(); ++it) {
        QJsonObject entry = entriesAsRead.value(it.key()).toObject();
        entry.insert(u"times"_s, it->times);
        entry.insert(u"first"_s, written(it->first));
        entry.insert(u"last"_s, written(it->last));
        entries.insert(it.key(), entry);
    }
    object.insert(u"endings"_s, entries);
    QStringList pressed(view.pressed.cbegin(), view.pressed.cend());
    pressed.sort();
    object.insert(u"pressed"_s, QJsonArray::fromStringList(pressed));
    object.insert(u"markPressed"_s, view.mark);
    if (!view.language.isEmpty())
        object.insert(u"language"_s, view.language);
    QStringList steps(view.steps.cbegin(), view.steps.cend());
    steps.sort();
    object.insert(u"steps"_s, QJsonArray::fromStringList(steps));
    if (!view.mapSize.isEmpty())
        object.insert(u"mapSize"_s, QJsonArray{view.mapSize.width(), view.mapSize.height()});
    if (view.mapMaximized)
        object.insert(u"mapMaximized"_s, true);
    else
        object.remove(u"mapMaximized"_s);
    if (!view.kept.isEmpty())
        object.insert(u"continue"_s, view.kept);
    else
        object.remove(u"continue"_s);
    object.insert(u"alwaysContinue"_s, view.alwaysContinue);
    // Only once the player has chosen: until then the voice follows whether a screen reader runs.
    if (view.voice)
        object.insert(u"voice"_s, *view.voice);

    // Indented for a reader, unless that would make it larger than a record is read: the game
    // never writes what it will not read again. Compact, it is what it was read as, or smaller.
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (bytes.size() > kMostBytes) {
        bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (!m_warnedLarge) {
            m_warnedLarge = true;
            qWarning("kvarbelo: the record %s is %lld bytes, near the most it may be (%lld); it is saved compact",
                qUtf8Printable(QDir::toNativeSeparators(path())), qlonglong(bytes.size()), qlonglong(kMostBytes));
        }
        if (bytes.size() > kMostBytes)
            return fail(u"the record would be larger than a record is read"_s);
    }
    for (int tries = 1;; ++tries) {
        QSaveFile file(path());
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        // QSaveFile buffers what it is given, so a full disk shows first when it flushes, and
        // Qt 6.4's commit() would then still rename the short file into place: the old file
        // stays unless every byte is out.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        if (file.commit())
            break;
        // A commit that failed has removed what it wrote: it is written again.
        if (file.error() != QFileDevice::RenameError || tries == kSaveTries)
            return fail(file.errorString());
        QThread::msleep(kSaveRetryMs);
    }
    // Forgotten, the record leaves nothing of the old file behind either.
    if (changes().forgotten)
        QFile::remove(QDir(m_folder).filePath(QLatin1String(kFormat1Copy)));

    m_base = view;
    m_base.object = object;
    m_base.format1 = false;
    m_lastRead = bytes;
    takeChanges();
    showOver(m_base);
    m_cannotSave = false;
    return true;
}

std::optional<EndingsRecord::Contents> EndingsRecord::readFile(bool mayMoveAside)
{
    const FileBytes file = readSaneFile(path());
    if (file.state == FileBytes::Missing) {
        m_lastRead.clear();
        return Contents{};
    }
    // One that is there but cannot be opened is not broken: leave it be.
    if (file.state == FileBytes::Unopenable)
        return std::nullopt;
    std::optional<Contents> contents = file.state == FileBytes::Read ? parse(file.bytes) : std::nullopt;
    if (contents) {
        m_lastRead = file.bytes;
        if (contents->format1)
            m_format1 = file.bytes;
    }
    if (contents || !mayMoveAside)
        return contents;
    const QString aside = moveAside();
    if (aside.isEmpty())
        return std::nullopt;
    qWarning("kvarbelo: %s could not be read; it is kept as %s and the endings start afresh", qUtf8Printable(path()),
        qUtf8Printable(aside));
    m_lastRead.clear();
    return Contents{};
}

QString EndingsRecord::lockInTheWay() const
{
    const QFileInfo lock(path() + ".lock"_L1);
    if (!lock.exists() || lock.isFile())
        return QString();
    return lock.filePath() + (lock.isDir() ? u" is a folder, not a lock file"_s : u" is not a lock file"_s);
}

bool EndingsRecord::folderIsWritable() const
{
    // Or, not there yet, could be made.
    QFileInfo above(m_folder);
    while (!above.exists()) {
        const QFileInfo up(above.absolutePath());
        if (up.absoluteFilePath() == above.absoluteFilePath())
            return false;
        above = up;
    }
#ifdef Q_OS_UNIX
    // access(): root's rights and a read-only mount are counted too.
    return above.isDir() && above.isWritable();
#else
    // Windows' read-only mark on a folder does not keep files out of it.
    return above.isDir();
#endif
}

std::optional<EndingsRecord::Contents> EndingsRecord::parse(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Not JSON, not an object, or no format at all: not a record of this game's.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !document.object().contains(u"format"))
        return std::nullopt;
    Contents contents;
    contents.object = document.object();
    QJsonObject &object = contents.object;

    // A field this version knows, found with another type, is taken as missing (its default),
    // and the rest is read as ever: one line says which, once; the file stays as it is until
    // the next save, which writes the field as this version has it (or not at all).
    const auto missing = [&object, &bytes](const QString &field, const QString &shown = QString()) {
        // Once for each file: the same bytes are read again at every save until one writes them anew.
        static QMutex said;
        static QSet<QString> fields;
        const QMutexLocker lock(&said);
        const QString seen = field + u' ' + QString::number(qHash(bytes));
        if (!fields.contains(seen)) {
            fields.insert(seen);
            qWarning("kvarbelo: the record's %s is not what this version reads; it is taken as missing",
                qUtf8Printable(shown.isEmpty() ? field : shown));
        }
        object.remove(field);
    };

    const std::optional<qint64> format = wholeNumber(object.value(u"format"));
    if (!format)
        missing(u"format"_s);
    contents.format1 = format == 1;

    const QJsonValue endings = object.value(u"endings");
    if (!endings.isUndefined() && !endings.isObject())
        missing(u"endings"_s);
    const QJsonObject entries = object.value(u"endings").toObject();
    QJsonObject readable;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it->toObject();
        std::optional<qint64> times = wholeNumber(entry.value(u"times"));
        // A count past the most the format reads back is the most.
        if (!times && entry.value(u"times").isDouble() && entry.value(u"times").toDouble() > double(kMostTimes))
            times = kMostTimes;
        const std::optional<QDateTime> first = dateTime(entry.value(u"first"));
        const std::optional<QDateTime> last = dateTime(entry.value(u"last"));
        if (!it->isObject() || !times || !first || !last) {
            missing(u"endings"_s, u"ending "_s + it.key());
            continue;
        }
        contents.endings.insert(it.key(), Ending{*times, *first, *last});
        readable.insert(it.key(), *it);
    }
    if (!entries.isEmpty())
        object.insert(u"endings"_s, readable);

    const auto names = [&](const QString &field) {
        QStringList read;
        const QJsonValue value = object.value(field);
        if (!value.isUndefined() && !value.isArray()) {
            missing(field);
            return read;
        }
        for (const QJsonValue &name : value.toArray()) {
            if (name.isString())
                read << name.toString();
            else
                missing(field, field + u" (one of them)"_s);
        }
        return read;
    };
    for (const QString &option : names(u"pressed"_s))
        contents.pressed.insert(option);
    for (const QString &step : names(u"steps"_s))
        contents.steps.insert(upgradedStep(step));

    const auto flag = [&](const QString &field) {
        const QJsonValue value = object.value(field);
        if (!value.isUndefined() && !value.isBool())
            missing(field);
        return value.toBool();
    };
    contents.mark = flag(u"markPressed"_s);
    contents.mapMaximized = flag(u"mapMaximized"_s);
    contents.alwaysContinue = flag(u"alwaysContinue"_s);
    if (const QJsonValue voice = object.value(u"voice"); !voice.isUndefined()) {
        if (voice.isBool())
            contents.voice = voice.toBool();
        else
            missing(u"voice"_s);
    }

    const QJsonValue language = object.value(u"language");
    if (!language.isUndefined() && !language.isString())
        missing(u"language"_s);
    contents.language = language.toString();

    const QJsonValue size = object.value(u"mapSize");
    if (!size.isUndefined()) {
        const QJsonArray sides = size.toArray();
        const std::optional<qint64> width = wholeNumber(sides.at(0));
        const std::optional<qint64> height = wholeNumber(sides.at(1));
        if (!size.isArray() || sides.size() != 2 || !width || !height || *width > INT_MAX || *height > INT_MAX)
            missing(u"mapSize"_s);
        else
            contents.mapSize = QSize(int(*width), int(*height));
    }

    const QJsonValue kept = object.value(u"continue");
    if (!kept.isUndefined() && !kept.isObject())
        missing(u"continue"_s);
    contents.kept = kept.toObject();
    return contents;
}

bool EndingsRecord::keepFormat1Copy()
{
    const QString copy = QDir(m_folder).filePath(QLatin1String(kFormat1Copy));
    if (QFile::exists(copy))
        return true;
    QSaveFile file(copy);
    return file.open(QIODevice::WriteOnly) && file.write(m_format1) == m_format1.size() && file.flush()
        && file.commit();
}

QString EndingsRecord::moveAside()
{
    // Never over an earlier one: a second break in the same second gets a number.
    const QString stem = path() + ".broken-"_L1 + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (QFile::exists(aside))
            continue;
        return QFile::rename(path(), aside) ? aside : QString();
    }
    return QString();
}

void EndingsRecord::warnOnce(const QString &reason)
{
    if (m_warned)
        return;
    m_warned = true;
    qWarning("kvarbelo: the endings found cannot be saved in %s (%s); the game goes on without keeping them",
        qUtf8Printable(path()), qUtf8Printable(reason));
}
