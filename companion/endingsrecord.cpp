#include "endingsrecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A save holds the lock for a few milliseconds; one older than this was left by
// a game that died holding it (Qt also takes over at once a lock whose process
// on this machine is gone).
constexpr int kStaleLockMs = 10000;
// How long a save waits for another game's.
constexpr int kLockWaitMs = 2000;

// JSON numbers are doubles; counts and the format are whole and positive.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 1 || number > 9e15 || std::floor(number) != number)
        return std::nullopt;
    return qint64(number);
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

EndingsRecord::EndingsRecord(const QString &folder)
    : m_folder(folder)
{ }

QString EndingsRecord::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString EndingsRecord::path() const
{
    return QDir(m_folder).filePath(QLatin1String(kFileName));
}

void EndingsRecord::load()
{
    if (!m_loaded)
        reload();
}

void EndingsRecord::reload()
{
    m_loaded = true;
    // Moving a broken file aside under the lock, so that it is never another
    // game's good file, just written, that is moved. Without a lock (a folder
    // that cannot be written) nothing is moved.
    QLockFile lock(path() + ".lock"_L1);
    lock.setStaleLockTime(kStaleLockMs);
    const bool locked = QFileInfo(m_folder).isDir() && lock.tryLock(kLockWaitMs);
    // One that cannot be read counts as none until a save can move it aside.
    m_base = readFile(locked).value_or(Contents{});
    m_view = withChanges(m_base);
}

EndingsRecord::Ending EndingsRecord::ending(const QString &id) const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.endings.value(id);
}

bool EndingsRecord::wasPressed(const QString &option) const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.pressed.contains(option);
}

QSet<QString> EndingsRecord::pressedOptions() const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.pressed;
}

bool EndingsRecord::markPressed() const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.mark;
}

QString EndingsRecord::language() const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.language;
}

QSet<QString> EndingsRecord::steps() const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.steps;
}

QSize EndingsRecord::mapSize() const
{
    const_cast<EndingsRecord *>(this)->load();
    return m_view.mapSize;
}

bool EndingsRecord::reach(const QString &id, const QDateTime &when)
{
    load();
    // Kept to the second, as the file keeps it.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(when.toSecsSinceEpoch(), Qt::UTC);
    for (Ending *ending : {&m_reached[id], &m_view.endings[id]}) {
        ending->times += 1;
        if (!ending->first.isValid() || at < ending->first)
            ending->first = at;
        if (!ending->last.isValid() || at > ending->last)
            ending->last = at;
    }
    return m_view.endings[id].times == 1;
}

bool EndingsRecord::press(const QString &option)
{
    load();
    if (m_view.pressed.contains(option))
        return false;
    m_view.pressed.insert(option);
    m_pressed.insert(option);
    return true;
}

bool EndingsRecord::take(const QString &step)
{
    load();
    if (m_view.steps.contains(step))
        return false;
    m_view.steps.insert(step);
    m_steps.insert(step);
    return true;
}

bool EndingsRecord::setMapSize(const QSize &size)
{
    load();
    if (m_view.mapSize == size)
        return false;
    m_view.mapSize = size;
    m_mapSize = size;
    return true;
}

bool EndingsRecord::setMarkPressed(bool on)
{
    load();
    if (m_view.mark == on)
        return false;
    m_view.mark = on;
    m_mark = on;
    return true;
}

bool EndingsRecord::setLanguage(const QString &language)
{
    load();
    if (m_view.language == language)
        return false;
    m_view.language = language;
    m_language = language;
    return true;
}

void EndingsRecord::forget()
{
    load();
    m_forgotten = true;
    m_reached.clear();
    m_pressed.clear();
    m_steps.clear();
    m_view.endings.clear();
    m_view.pressed.clear();
    m_view.steps.clear();
}

bool EndingsRecord::hasUnsavedChanges() const
{
    return !m_reached.isEmpty() || !m_pressed.isEmpty() || m_mark.has_value() || m_language.has_value()
        || !m_steps.isEmpty() || m_mapSize.has_value() || m_forgotten;
}

bool EndingsRecord::save()
{
    if (!hasUnsavedChanges())
        return true;
    m_loaded = true;
    auto fail = [this](const QString &reason) {
        m_cannotSave = true;
        warnOnce(reason);
        return false;
    };

    if (!QDir().mkpath(m_folder))
        return fail(u"cannot make the folder"_s);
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
    m_view = withChanges(m_base);

    QJsonObject object = m_view.object;
    const QJsonObject entriesAsRead = object.value(u"endings").toObject();
    object.insert(u"format"_s, std::max<qint64>(kFormat, wholeNumber(object.value(u"format")).value_or(kFormat)));
    QJsonObject entries;
    for (auto it = m_view.endings.cbegin(); it != m_view.endings.cend(); ++it) {
        QJsonObject entry = entriesAsRead.value(it.key()).toObject();
        entry.insert(u"times"_s, it->times);
        entry.insert(u"first"_s, written(it->first));
        entry.insert(u"last"_s, written(it->last));
        entries.insert(it.key(), entry);
    }
    object.insert(u"endings"_s, entries);
    QStringList pressed(m_view.pressed.cbegin(), m_view.pressed.cend());
    pressed.sort();
    object.insert(u"pressed"_s, QJsonArray::fromStringList(pressed));
    object.insert(u"markPressed"_s, m_view.mark);
    if (!m_view.language.isEmpty())
        object.insert(u"language"_s, m_view.language);
    QStringList steps(m_view.steps.cbegin(), m_view.steps.cend());
    steps.sort();
    object.insert(u"steps"_s, QJsonArray::fromStringList(steps));
    if (!m_view.mapSize.isEmpty())
        object.insert(u"mapSize"_s, QJsonArray{m_view.mapSize.width(), m_view.mapSize.height()});

    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // QSaveFile buffers what it is given, so a full disk shows first when it flushes, and
    // Qt 6.4's commit() would then still rename the short file into place: the old file
    // stays unless every byte is out.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    // Forgotten, the record leaves nothing of the old file behind either.
    if (m_forgotten)
        QFile::remove(QDir(m_folder).filePath(QLatin1String(kFormat1Copy)));

    m_view.object = object;
    m_base = m_view;
    m_reached.clear();
    m_pressed.clear();
    m_mark.reset();
    m_language.reset();
    m_steps.clear();
    m_mapSize.reset();
    m_forgotten = false;
    m_cannotSave = false;
    return true;
}

std::optional<EndingsRecord::Contents> EndingsRecord::readFile(bool mayMoveAside)
{
    QFile file(path());
    if (!file.exists())
        return Contents{};
    // One that is there but cannot be opened is not broken: leave it be.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    std::optional<Contents> contents = parse(bytes);
    file.close();
    if (contents && contents->format1)
        m_format1 = bytes;
    if (contents || !mayMoveAside)
        return contents;
    const QString aside = moveAside();
    if (aside.isEmpty())
        return std::nullopt;
    qWarning("kvarbelo: %s could not be read; it is kept as %s and the endings start afresh", qUtf8Printable(path()),
        qUtf8Printable(aside));
    return Contents{};
}

std::optional<EndingsRecord::Contents> EndingsRecord::parse(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    Contents contents;
    contents.object = document.object();
    const QJsonObject &object = contents.object;
    const std::optional<qint64> format = wholeNumber(object.value(u"format"));
    if (!format)
        return std::nullopt;
    contents.format1 = *format == 1;

    // Every field that this version knows must have its type; anything else is a
    // broken file, moved aside whole rather than half read and written over.
    const QJsonValue endings = object.value(u"endings");
    if (!endings.isUndefined() && !endings.isObject())
        return std::nullopt;
    const QJsonObject entries = endings.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it->toObject();
        const std::optional<qint64> times = wholeNumber(entry.value(u"times"));
        const std::optional<QDateTime> first = dateTime(entry.value(u"first"));
        const std::optional<QDateTime> last = dateTime(entry.value(u"last"));
        if (!it->isObject() || !times || !first || !last)
            return std::nullopt;
        contents.endings.insert(it.key(), Ending{*times, *first, *last});
    }

    const QJsonValue pressed = object.value(u"pressed");
    if (!pressed.isUndefined() && !pressed.isArray())
        return std::nullopt;
    for (const QJsonValue &option : pressed.toArray()) {
        if (!option.isString())
            return std::nullopt;
        contents.pressed.insert(option.toString());
    }

    const QJsonValue mark = object.value(u"markPressed");
    if (!mark.isUndefined() && !mark.isBool())
        return std::nullopt;
    contents.mark = mark.toBool();

    const QJsonValue language = object.value(u"language");
    if (!language.isUndefined() && !language.isString())
        return std::nullopt;
    contents.language = language.toString();

    const QJsonValue steps = object.value(u"steps");
    if (!steps.isUndefined() && !steps.isArray())
        return std::nullopt;
    for (const QJsonValue &step : steps.toArray()) {
        if (!step.isString())
            return std::nullopt;
        contents.steps.insert(upgradedStep(step.toString()));
    }

    const QJsonValue size = object.value(u"mapSize");
    if (!size.isUndefined()) {
        const QJsonArray sides = size.toArray();
        const std::optional<qint64> width = wholeNumber(sides.at(0));
        const std::optional<qint64> height = wholeNumber(sides.at(1));
        if (!size.isArray() || sides.size() != 2 || !width || !height || *width > INT_MAX || *height > INT_MAX)
            return std::nullopt;
        contents.mapSize = QSize(int(*width), int(*height));
    }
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

EndingsRecord::Contents EndingsRecord::withChanges(Contents contents) const
{
    if (m_forgotten) {
        contents.endings.clear();
        contents.pressed.clear();
        contents.steps.clear();
    }
    for (auto it = m_reached.cbegin(); it != m_reached.cend(); ++it) {
        Ending &ending = contents.endings[it.key()];
        ending.times += it->times;
        if (!ending.first.isValid() || it->first < ending.first)
            ending.first = it->first;
        if (!ending.last.isValid() || it->last > ending.last)
            ending.last = it->last;
    }
    contents.pressed.unite(m_pressed);
    contents.steps.unite(m_steps);
    if (m_mapSize)
        contents.mapSize = *m_mapSize;
    if (m_mark)
        contents.mark = *m_mark;
    if (m_language)
        contents.language = *m_language;
    return contents;
}

void EndingsRecord::warnOnce(const QString &reason)
{
    if (m_warned)
        return;
    m_warned = true;
    qWarning("kvarbelo: the endings found cannot be saved in %s (%s); the game goes on without keeping them",
        qUtf8Printable(path()), qUtf8Printable(reason));
}
