// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endings.h"
#include "endingsbook.h"
#include "endingsrecord.h"
#include "endingtable.h"
#include "explore.h"
#include "font.h"
#include "keys.h"
#include "language.h"
#include "mapmodel.h"
#include "promises.h"
#include "roads.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QStringList kWrongAnswer = {"Button0Var1"};
const QStringList kAgain = {"ButtonGameOver"};

// A game as the player has it: the window with its companion and the endings book.
struct EndingsGame : CompanionGame
{
    Endings *endings = companion->endings();

    // The record has been read, on its worker, after the first paint.
    bool loaded() const
    {
        return told([this] { return endings->record().isLoaded(); });
    }

    // The queued save has run.
    bool saved() const
    {
        return told([this] { return !endings->record().hasUnsavedChanges(); });
    }

    // Waits until done, for as long as the record's worker keeps telling what it has done.
    template<typename Done> bool told(Done done) const
    {
        QSignalSpy reports(&endings->record(), &RecordKeeper::changed);
        while (!done()) {
            if (!reports.wait(10000))
                return false;
        }
        return true;
    }
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Fills the small disk but for one page, which the lock file takes.
bool fillAllButAPage(QFile &filler)
{
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size() && filler.flush()) { }
    filler.close();
    return filler.resize(filler.size() - page.size());
}

// The undo history's steps by the scenes' ids, "before > after".
QStringList historyOf(const CompanionGame &game)
{
    QStringList steps;
    for (const auto &[before, after] : game.companion->history().undoSteps())
        steps << idOf(before) + u" > "_s + idOf(after);
    return steps;
}

QJsonObject jsonOf(const QString &path)
{
    return QJsonDocument::fromJson(contentsOf(path)).object();
}

// The files moved aside next to the record, of whatever kind.
QStringList brokenFiles(const QString &folder)
{
    return QDir(folder).entryList(
        {u"endings.json.broken-*"_s}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

// The end button's description, as a screen reader has it: the passage, then any announcement.
QString endDescription(const Game &game)
{
    return QAccessible::queryAccessibleInterface(game.button(u"ButtonGameOver"_s))->text(QAccessible::Description);
}

const QDateTime kMonday = QDateTime::fromString(u"2026-12-14T10:00:00Z"_s, Qt::ISODate);
const QDateTime kTuesday = kMonday.addDays(1);
const QDateTime kWednesday = kMonday.addDays(2);

} // namespace

// Which endings the player has found, kept in a file across launches, and the book that shows them.
class TestEndings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void idsCoverEveryEndingOfTheStory();

    // The record on its own.
    void twoGamesSavingInTurnKeepBoth();
    void aSaveWaitsOutAnotherGamesRead();
    void aFailedSaveKeepsItsEndingsForTheNext();
    void aNearlyFullDiskKeepsTheRecord();
    void aFullDiskIsSavedOnceThereIsRoom();
    void aLockFolderIsNoLock();
    void countsStopAtWhatTheFormatReads();
    void forgetting();
    void aFirstFormatRecordIsUpgraded();
    void aLaterFormatKeepsWhatItHolds();

    // The record under the window.
    void theBookAfterARestart();
    void forgettingFromTheBook_data();
    void forgettingFromTheBook();
    void twoWindowsInTurn();
    void countedPerEnding_data();
    void countedPerEnding();
    void brokenRecord_data();
    void brokenRecord();
    void notARecordFile_data();
    void notARecordFile();
    void unwritableLocation();
    void aLargeRecordStaysReadable();
    void aSlowDiskHoldsNoPress();
    void aSlowFirstReadTellsNoEndingNew_data();
    void aSlowFirstReadTellsNoEndingNew();
    void windowsOpenedBeforeTheFirstReadTakeItsLanguage_data();
    void windowsOpenedBeforeTheFirstReadTakeItsLanguage();
    void theNewEndingIsAnnounced();
    void twoGamesAnnounceWhatTheFileHolds();
    void theMarkOfPressedOptions();
    void marksFollowTheScene();
    void theStoryIsUnchangedWithTheRecordOn();
    void continueWhereLeftOff_data();
    void continueWhereLeftOff();
    void alwaysContinue();
    void aKeptSceneTheStoryHasNoMore();
};

void TestEndings::init()
{
    QDir(EndingsRecord::standardFolder()).removeRecursively();
}

// Each ending is the action that ends the game, and the bread where the same action
// ends it in two ways. The exploration's ending scenes number fewer: the three wrong
// answers share one passage, and so do the two ways of running from the stranger;
// Katya and the Maldives each have one passage with the bread and one without.
void TestEndings::idsCoverEveryEndingOfTheStory()
{
    QSet<QString> ids;
    for (const EndingEntry &ending : kEndings)
        ids.insert(QLatin1String(ending.id));
    QCOMPARE(ids.size(), kEndings.size());

    QHash<QString, QStringList> passageOf;
    const StoryGraph graph = exploreStory();
    for (const Transition &transition : graph.transitions) {
        const Configuration &to = graph.configurations[transition.to];
        if (graph.configurations[transition.from].ended || !to.ended)
            continue;
        const int index = endingIndex(optionRow(transition.button)->actionName, to.hasBread);
        QVERIFY2(index >= 0, qPrintable(transition.button));
        const QString id = QLatin1String(kEndings[index].id);
        // One id, one passage: no two endings share an id.
        QCOMPARE(passageOf.value(id, transition.passage), transition.passage);
        passageOf.insert(id, transition.passage);
    }
    const QList<QString> reached = passageOf.keys();
    QCOMPARE(QSet<QString>(reached.begin(), reached.end()), ids);
    // Where the bread splits an action, its two endings read differently.
    for (const EndingEntry &ending : kEndings) {
        if (ending.bread == EndingEntry::With)
            QVERIFY(passageOf[QLatin1String(ending.id)] != passageOf[QLatin1String(ending.actionName) + u":nobread"_s]);
    }
}

void TestEndings::twoGamesSavingInTurnKeepBoth()
{
    QTemporaryDir folder;
    EndingsRecord first(folder.path());
    EndingsRecord second(folder.path());
    QVERIFY(first.reach(u"A"_s, kTuesday));
    QVERIFY(first.press(u"Button0Var1"_s));
    QVERIFY(second.reach(u"B"_s, kTuesday));
    QVERIFY(first.save());
    // The second has not seen the first's save.
    QVERIFY(second.reach(u"A"_s, kMonday));
    QVERIFY(second.press(u"Button0Var4"_s));
    QVERIFY(second.setMarkPressed(true));
    // A lock left behind by a game that died long ago on another machine is taken over.
    QFile lock(folder.filePath(u"endings.json.lock"_s));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("12345\nkvarbelo\nelsewhere\n");
    lock.flush();
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();
    QVERIFY(second.save());
    QVERIFY(!first.reach(u"A"_s, kWednesday)); // not new to it
    QVERIFY(first.save());

    EndingsRecord later(folder.path());
    QCOMPARE(later.ending(u"A"_s).times, 3);
    QCOMPARE(later.ending(u"A"_s).first, kMonday);
    QCOMPARE(later.ending(u"A"_s).last, kWednesday);
    QCOMPARE(later.ending(u"B"_s).times, 1);
    QCOMPARE(later.pressedOptions(), QSet<QString>({"Button0Var1", "Button0Var4"}));
    QVERIFY(later.markPressed());
    QVERIFY(!QFile::exists(folder.filePath(u"endings.json.lock"_s)));
}

// Another game reads the file the moment this one saves (its watcher has seen the save), and on
// Windows a file open for reading cannot be replaced: the save waits that read out.
void TestEndings::aSaveWaitsOutAnotherGamesRead()
{
    QTemporaryDir folder;
    EndingsRecord record(folder.path());
    QVERIFY(record.reach(u"A"_s, kMonday));
    QVERIFY(record.save());
    QFile reading(record.path());
    QVERIFY(reading.open(QIODevice::ReadOnly));
    std::thread other([&reading] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reading.close();
    });
    QVERIFY(record.reach(u"B"_s, kTuesday));
    const bool saved = record.save();
    other.join();
    QVERIFY(saved);
    QCOMPARE(EndingsRecord(folder.path()).ending(u"B"_s).times, 1);
}

// A disk that was full, or a folder that was not there to write: nothing found in
// the meantime is lost once it can be written again.
void TestEndings::aFailedSaveKeepsItsEndingsForTheNext()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(u"data"_s);
    writeFile(folder, "a file where the folder should be");
    EndingsRecord record(folder);
    record.reach(u"A"_s, kMonday);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^kvarbelo: the endings found cannot be saved in .*"_s));
    QVERIFY(!record.save());
    QVERIFY(record.cannotSave());
    record.reach(u"A"_s, kTuesday);
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    QVERIFY(!record.save()); // said once only
    QCOMPARE(record.ending(u"A"_s).times, 2);

    QVERIFY(QFile::remove(folder));
    QVERIFY(record.save());
    QVERIFY(!record.cannotSave());
    QCOMPARE(EndingsRecord(folder).ending(u"A"_s).times, 2);
}

// A disk with room for the lock file but not for the record: the save fails, says so
// once, leaves the old file whole and keeps its changes, which the next save writes
// once there is room again.
// A full disk: the game's record, unable to save, tries again by itself, and once there is room
// it is saved, with no new ending or press to make it, and the book no longer says it is not kept.
void TestEndings::aFullDiskIsSavedOnceThereIsRoom()
{
    const QString disk = qEnvironmentVariable("KVARBELO_SMALL_DISK");
    if (disk.isEmpty())
        QSKIP("needs a small disk of its own: tests/small-disk.sh runs it on one");
    const QString folder = disk + u"/kept"_s;
    RecordKeeper keeper(folder);
    QSignalSpy told(&keeper, &RecordKeeper::changed);
    keeper.load();
    QVERIFY(told.wait(10000));
    QVERIFY(QDir().mkpath(folder));
    QFile filler(disk + u"/filler"_s);
    QVERIFY(fillAllButAPage(filler));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^kvarbelo: the endings found cannot be saved in .*"_s));
    QVERIFY(keeper.reach(u"Button0Var1Click"_s, kMonday));
    keeper.save();
    QTRY_VERIFY_WITH_TIMEOUT(keeper.cannotSave(), 10000);
    QVERIFY(filler.remove());
    QTRY_VERIFY_WITH_TIMEOUT(!keeper.cannotSave() && !keeper.hasUnsavedChanges(), 10000);
    QCOMPARE(EndingsRecord(folder).ending(u"Button0Var1Click"_s).times, 1);
}

void TestEndings::aNearlyFullDiskKeepsTheRecord()
{
    const QString disk = qEnvironmentVariable("KVARBELO_SMALL_DISK");
    if (disk.isEmpty())
        QSKIP("needs a small disk of its own: tests/small-disk.sh runs it on one");
    const QString folder = disk + u"/data"_s;
    EndingsRecord record(folder);
    for (const EndingEntry &ending : kEndings)
        record.reach(QLatin1String(ending.id), kMonday);
    QVERIFY(record.press(u"Button0Var4"_s));
    QVERIFY(record.save());
    const QByteArray before = contentsOf(record.path());
    QVERIFY(before.size() > 1024);

    QFile filler(disk + u"/filler"_s);
    QVERIFY(fillAllButAPage(filler));
    QLockFile probe(disk + u"/probe.lock"_s);
    QVERIFY(probe.tryLock(0));
    probe.unlock();

    record.reach(u"Button0Var1Click"_s, kTuesday);
    QVERIFY(record.press(u"Button0Var1"_s));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^kvarbelo: the endings found cannot be saved in .*"_s));
    QVERIFY(!record.save());
    QVERIFY(record.cannotSave());
    QCOMPARE(contentsOf(record.path()), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"endings.json"_s});
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    QVERIFY(!record.save()); // said once only

    QVERIFY(filler.remove());
    QVERIFY(record.save());
    QVERIFY(!record.cannotSave());
    EndingsRecord later(folder);
    QCOMPARE(later.ending(u"Button0Var1Click"_s).times, 2);
    QCOMPARE(later.ending(u"Button0Var1Click"_s).last, kTuesday);
    QCOMPARE(later.ending(u"Button5Var3Click"_s).times, 1);
    QCOMPARE(later.pressedOptions(), QSet<QString>({"Button0Var1", "Button0Var4"}));
}

// A folder where the lock file goes is no lock that another game holds, and it will not go by
// itself: the record says at once that it cannot be saved, before any save, and each save fails
// naming it; once it is gone, the next save keeps everything.
void TestEndings::aLockFolderIsNoLock()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"endings.json.lock"_s));
    EndingsRecord record(folder.path());
    QVERIFY(record.cannotSave());
    record.reach(u"A"_s, kMonday);
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            u"^kvarbelo: the endings found cannot be saved in \\S+ \\(\\S+/endings.json.lock is a folder, "
            u"not a lock file\\); the game goes on without keeping them$"_s));
    QVERIFY(!record.save());
    QVERIFY(record.cannotSave());

    QVERIFY(QDir(folder.path()).rmdir(u"endings.json.lock"_s));
    QVERIFY(record.save());
    QVERIFY(!record.cannotSave());
    QCOMPARE(EndingsRecord(folder.path()).ending(u"A"_s).times, 1);
}

// A count goes no higher than the format reads back, however many games add to it, so the
// game never writes a file it would then refuse.
void TestEndings::countsStopAtWhatTheFormatReads()
{
    QTemporaryDir folder;
    const QByteArray most = QByteArray::number(RecordView::kMostTimes);
    writeFile(folder.filePath(u"endings.json"_s),
        R"({"format": 2, "endings": {"A": {"times": )" + most
            + R"(, "first": "2026-12-14T10:00:00Z", "last": "2026-12-14T10:00:00Z"}}})");
    EndingsRecord first(folder.path());
    EndingsRecord second(folder.path());
    QCOMPARE(first.ending(u"A"_s).times, RecordView::kMostTimes);
    first.reach(u"A"_s, kTuesday);
    QCOMPARE(first.ending(u"A"_s).times, RecordView::kMostTimes);
    QVERIFY(first.save());
    second.reach(u"A"_s, kWednesday);
    second.reach(u"A"_s, kWednesday);
    QVERIFY(second.save());

    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    EndingsRecord later(folder.path());
    QCOMPARE(later.ending(u"A"_s).times, RecordView::kMostTimes);
    QCOMPARE(later.ending(u"A"_s).last, kWednesday);
    QCOMPARE(jsonOf(later.path()).value(u"endings").toObject().value(u"A").toObject().value(u"times").toInteger(),
        RecordView::kMostTimes);
    QVERIFY(brokenFiles(folder.path()).isEmpty());
}

// A record that release 1.0.0 made (tests/fixtures/endings-format1.json: six endings, the
// full win twice, the marks on, a walk on the map and its window resized), read by this
// release and saved: nothing is lost, and the old file is kept beside the new one.
void TestEndings::aFirstFormatRecordIsUpgraded()
{
    QTemporaryDir folder;
    const QByteArray old = contentsOf(QFINDTESTDATA("fixtures/endings-format1.json"));
    QVERIFY(!old.isEmpty());
    const QJsonObject before = QJsonDocument::fromJson(old).object();
    writeFile(folder.filePath(u"endings.json"_s), old);

    auto check = [&](const EndingsRecord &record, int found) {
        const QJsonObject endings = before.value(u"endings").toObject();
        QCOMPARE(endings.size(), 6);
        for (auto it = endings.begin(); it != endings.end(); ++it) {
            const EndingsRecord::Ending ending = record.ending(it.key());
            QCOMPARE(ending.times, it->toObject().value(u"times").toInteger());
            QCOMPARE(ending.first, QDateTime::fromString(it->toObject().value(u"first").toString(), Qt::ISODate));
            QCOMPARE(ending.last, QDateTime::fromString(it->toObject().value(u"last").toString(), Qt::ISODate));
        }
        QCOMPARE(record.ending(u"Button5Var2Click:bread"_s).times, 2);
        QCOMPARE(EndingsBook::found(record), found);
        QCOMPARE(record.pressedOptions().size(), before.value(u"pressed").toArray().size());
        QVERIFY(record.markPressed());
        QCOMPARE(record.mapSize(), QSize(900, 640));

        // Every step is now in the scene's id, and the map shows what release 1.0.0's did.
        QSet<TakenStep> steps;
        for (const QString &step : record.steps()) {
            const qsizetype space = step.indexOf(u' ');
            QVERIFY2(StoryLayout::builtIn().find(step.left(space)) >= 0, qPrintable(step));
            steps.insert({step.left(space), step.mid(space + 1)});
        }
        QCOMPARE(steps.size(), before.value(u"steps").toArray().size());
        const ExploredMap map(StoryLayout::builtIn(), steps);
        QCOMPARE(map.scenes().size(), 34); // 28 scenes and the 6 endings' restart marks
        QCOMPARE(map.takenExits().size(), 33);
        QCOMPARE(map.unknownExits().size(), 47);
    };

    EndingsRecord record(folder.path());
    check(record, 6);
    QVERIFY(record.reach(u"Button0Var1Click"_s, kTuesday));
    QVERIFY(record.save());
    QCOMPARE(contentsOf(folder.filePath(u"endings.json.format-1"_s)), old);
    QCOMPARE(jsonOf(record.path()).value(u"format").toInt(), EndingsRecord::kFormat);
    EndingsRecord later(folder.path());
    check(later, 7);
    QCOMPARE(later.ending(u"Button0Var1Click"_s).times, 1);

    // The copy goes only when the player forgets the record.
    later.forget();
    QVERIFY(later.save());
    QVERIFY(!QFile::exists(folder.filePath(u"endings.json.format-1"_s)));
}

// A file from a later release: what this one knows is read, the rest written back as it
// was, and the format stays the later one.
void TestEndings::aLaterFormatKeepsWhatItHolds()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(u"endings.json"_s), R"({
        "format": 4,
        "endings": {"Button0Var1Click": {"times": 2, "first": "2026-12-14T10:00:00Z", "last": "2026-12-15T10:00:00Z",
                                         "rating": 5},
                    "SomeLaterEndingClick": {"times": 1, "first": "2026-12-14T10:00:00Z", "last": "2026-12-14T10:00:00Z"}},
        "steps": ["FormCreate:bread Button0Var1"],
        "sound": "off",
        "achievements": ["first blood"]
    })");
    EndingsRecord record(folder.path());
    QCOMPARE(record.ending(u"Button0Var1Click"_s).times, 2);
    QVERIFY(!record.reach(u"Button0Var1Click"_s, kWednesday));
    QVERIFY(record.save());

    const QJsonObject after = jsonOf(record.path());
    QCOMPARE(after.value(u"format").toInt(), 4);
    QCOMPARE(after.value(u"achievements").toArray(), QJsonArray{u"first blood"_s});
    QCOMPARE(after.value(u"sound").toString(), u"off"_s);
    const QJsonObject endings = after.value(u"endings").toObject();
    QCOMPARE(endings.value(u"SomeLaterEndingClick").toObject().value(u"times").toInt(), 1);
    QCOMPARE(endings.value(u"Button0Var1Click").toObject().value(u"times").toInt(), 3);
    QCOMPARE(endings.value(u"Button0Var1Click").toObject().value(u"rating").toInt(), 5);
    QCOMPARE(after.value(u"steps").toArray(), QJsonArray{u"FormCreate:bread Button0Var1"_s});
    QVERIFY(!QFile::exists(folder.filePath(u"endings.json.format-1"_s)));
}

void TestEndings::forgetting()
{
    QTemporaryDir folder;
    EndingsRecord record(folder.path());
    record.reach(u"A"_s, kMonday);
    record.press(u"Button0Var1"_s);
    record.setMarkPressed(true);
    QVERIFY(record.save());
    record.reach(u"B"_s, kTuesday);
    record.forget();
    QCOMPARE(record.ending(u"B"_s).times, 0);
    QVERIFY(record.save());

    EndingsRecord later(folder.path());
    QCOMPARE(later.ending(u"A"_s).times, 0);
    QCOMPARE(later.ending(u"B"_s).times, 0);
    QVERIFY(later.pressedOptions().isEmpty());
    QVERIFY(later.markPressed());
}

void TestEndings::theBookAfterARestart()
{
    {
        EndingsGame game;
        QVERIFY(game.play(kWrongAnswer));
        QVERIFY(game.saved());
    }
    EndingsGame game;
    QVERIFY(game.play(kWithBread));
    QWidget *focus = game.focus();
    QVERIFY(focus);
    // Once the record has been read, on its worker, as it is long before a player's Ctrl+H.
    QVERIFY(QTest::qWaitFor([&] { return game.endings->record().isLoaded(); }));

    bool read = false;
    MessageAnswer look([&](QWidget *window) {
        const auto closing = qScopeGuard([window] { window->close(); }); // should a check fail
        auto *book = qobject_cast<EndingsBook *>(window);
        QVERIFY(book);
        QCOMPARE(book->windowTitle(), u"Концовки"_s);
        QCOMPARE(book->font(), gameFont());
        QCOMPARE(book->findChildren<QLabel *>().first()->text(), u"Найдено концовок: 1 из 45"_s);
        auto *list = book->findChild<QListWidget *>();
        QCOMPARE(QApplication::focusWidget(), list);
        // Read through the accessibility interface, item by item.
        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(list);
        QStringList lines;
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface *item = items->child(i);
            if (item->role() == QAccessible::ListItem)
                lines << item->text(QAccessible::Name);
        }
        QCOMPARE(lines.size(), 45);
        QVERIFY2(lines[0].startsWith(u"1. Древний космонавт — 1 раз, впервые "_s), qPrintable(lines[0]));
        QCOMPARE(lines[1], u"2. ??? (Первый вопрос)"_s);
        QCOMPARE(lines[42], u"43. ??? (Черт на Куличках) — полная победа"_s);
        QCOMPARE(lines[44], u"45. ??? (Черт на Куличках)"_s);
        pressKeys(u"Escape"_s);
        read = !book->isVisible();
    });
    pressKeys(u"Ctrl+H"_s);
    QVERIFY(read);
    QVERIFY(!QApplication::activeModalWidget());
    game.form->activateWindow(); // as the desktop does when the book closes
    QTRY_COMPARE(game.focus(), focus);
}

void TestEndings::forgettingFromTheBook_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("found");

    QTest::newRow("confirmed") << u"Забыть"_s << 0;
    QTest::newRow("not") << u"Отмена"_s << 1;
}

// The book forgets the endings found only once the player has said so twice.
void TestEndings::forgettingFromTheBook()
{
    QFETCH(QString, answer);
    QFETCH(int, found);

    EndingsGame game;
    QVERIFY(game.play(kWrongAnswer));
    QVERIFY(game.saved());
    QString asked;
    QString summary;
    MessageAnswer look([&](QWidget *book) {
        MessageAnswer confirm([&](QWidget *box) {
            asked = qobject_cast<QMessageBox *>(box)->text();
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        for (QPushButton *button : book->findChildren<QPushButton *>()) {
            if (button->text() == u"Забыть найденные концовки…")
                QTest::mouseClick(button, Qt::LeftButton);
        }
        summary = book->findChildren<QLabel *>().first()->text();
        book->close();
    });
    pressKeys(u"Ctrl+H"_s);
    QCOMPARE(asked, u"Забыть все найденные концовки и пройденные варианты? Этого не вернуть."_s);
    QCOMPARE(summary, u"Найдено концовок: %1 из 45"_s.arg(found));
    QVERIFY(game.saved());
    QCOMPARE(EndingsBook::found(EndingsRecord(EndingsRecord::standardFolder())), found);
}

// Two games at once, each reaching endings in turn: the record has them all.
void TestEndings::twoWindowsInTurn()
{
    EndingsGame first;
    EndingsGame second;
    QVERIFY(first.play(kWrongAnswer));
    QVERIFY(first.saved());
    QVERIFY(second.play({"Button0Var2"}));
    QVERIFY(second.saved());
    QVERIFY(first.play(kAgain + QStringList{"Button0Var2"}));
    QVERIFY(first.saved());
    const EndingsRecord record(EndingsRecord::standardFolder());
    QCOMPARE(record.ending(u"Button0Var1Click"_s).times, 1);
    QCOMPARE(record.ending(u"Button0Var2Click"_s).times, 2);
}

void TestEndings::countedPerEnding_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QStringList>("ids"); // with the times each was reached

    QTest::newRow("the same ending twice") << kWrongAnswer + kAgain + kWrongAnswer << QStringList{"Button0Var1Click 2"};
    QTest::newRow("its twin answer") << kWrongAnswer + kAgain + QStringList{"Button0Var2"}
                                     << QStringList{"Button0Var1Click 1", "Button0Var2Click 1"};
    QTest::newRow("with and without the bread")
        << kKulichkiWithBread + QStringList{"Button5Var1"} + kAgain + kKulichkiFed + QStringList{"Button5Var1"}
        << QStringList{"Button5Var1Click:bread 1", "Button5Var1Click:nobread 1"};
    QTest::newRow("the full win") << kFullWin << QStringList{"Button5Var2Click:bread 1"};
}

void TestEndings::countedPerEnding()
{
    QFETCH(QStringList, road);
    QFETCH(QStringList, ids);

    EndingsGame game;
    QVERIFY(game.play(road));
    QVERIFY(game.saved());
    const QJsonObject endings = jsonOf(game.endings->record().path()).value(u"endings").toObject();
    QStringList found;
    for (auto it = endings.begin(); it != endings.end(); ++it)
        found << it.key() + u' ' + QString::number(it->toObject().value(u"times").toInteger());
    QCOMPARE(found, ids);
    QCOMPARE(EndingsBook::found(game.endings->record()), ids.size());
}

void TestEndings::brokenRecord_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("movedAside");
    QTest::addColumn<QString>("missing"); // the field one line names as taken as missing; empty: none

    const QByteArray good = R"({"format": 1, "endings": {"Button0Var2Click": )"
                            R"({"times": 1, "first": "2026-12-14T10:00:00Z", "last": "2026-12-14T10:00:00Z"}}})";
    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << true << QString();
    QTest::newRow("truncated") << good.left(good.size() / 2) << true << QString();
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]") << true << QString();
    QTest::newRow("no format") << QByteArray(R"({"endings": {}})") << true << QString();
    // A field it knows with another type: the rest of the record is read.
    QTest::newRow("endings a list") << QByteArray(R"({"format": 1, "endings": []})") << false << u"endings"_s;
    QTest::newRow("times a word") << QByteArray(good).replace(R"("times": 1)", R"("times": "one")") << false
                                  << u"ending Button0Var2Click"_s;
    QTest::newRow("times 0") << QByteArray(good).replace(R"("times": 1)", R"("times": 0)") << false
                             << u"ending Button0Var2Click"_s;
    QTest::newRow("no date") << QByteArray(good).replace("2026-12-14T10:00:00Z", "yesterday") << false
                             << u"ending Button0Var2Click"_s;
    QTest::newRow("pressed not names") << QByteArray(R"({"format": 1, "pressed": [1]})") << false
                                       << u"pressed (one of them)"_s;
    QTest::newRow("language null") << QByteArray(good).replace(R"("format": 1)", R"("format": 2, "language": null)")
                                   << false << u"language"_s;
    QTest::newRow("language a number") << QByteArray(good).replace(R"("format": 1)", R"("format": 2, "language": 5)")
                                       << false << u"language"_s;
    QTest::newRow("language a list") << QByteArray(good).replace(R"("format": 1)", R"("format": 2, "language": ["en"])")
                                     << false << u"language"_s;
    QTest::newRow("voice a word") << QByteArray(good).replace(R"("format": 1)", R"("format": 3, "voice": "on")")
                                  << false << u"voice"_s;
    QTest::newRow("format 2.5") << QByteArray(good).replace(R"("format": 1)", R"("format": 2.5)") << false
                                << u"format"_s;
    QTest::newRow("a count past the most")
        << QByteArray(good).replace(R"("times": 1)", R"("times": 9000000000000001)") << false << QString();
    QTest::newRow("a later version") << QByteArray(
        R"({"format": 4, "colour": "blue", "endings": {"Button0Var2Click": {"times": 2,)"
        R"( "first": "2026-12-14T10:00:00Z", "last": "2026-12-14T10:00:00Z"}, "Button99Click": )"
        R"({"times": 1, "first": "2030-01-01T00:00:00Z", "last": "2030-01-01T00:00:00Z", "mood": 7}}})")
                                     << false << QString();
}

// A file that cannot be read is kept aside, not lost, and the game plays and keeps its endings
// anew; a field of the wrong type is taken as missing and the rest read; a later version's file
// is read for what this version knows, and what it does not know is written back as it was.
void TestEndings::brokenRecord()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, movedAside);
    QFETCH(QString, missing);

    const QString folder = EndingsRecord::standardFolder();
    const QString path = QDir(folder).filePath(u"endings.json"_s);
    writeFile(path, contents);
    if (movedAside)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(u"^kvarbelo: .*endings.json could not be read; it is kept as .*endings.json.broken-"
                               u"\\d{8}-\\d{6} and the endings start afresh$"_s));
    if (!missing.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
            u"kvarbelo: the record's %1 is not what this version reads; it is taken as missing"_s.arg(missing)
                .toUtf8()
                .constData());
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));

    EndingsGame game;
    QVERIFY(game.play(kWrongAnswer));
    QVERIFY(game.saved());
    QCOMPARE(game.lines().size(), 1); // the game plays on as ever
    QCOMPARE(game.visible(), QStringList{u"ButtonGameOver"_s});

    const QStringList aside = brokenFiles(folder);
    QCOMPARE(aside.size(), movedAside ? 1 : 0);
    const QJsonObject saved = jsonOf(path);
    const QJsonObject endings = saved.value(u"endings").toObject();
    QCOMPARE(endings.value(u"Button0Var1Click").toObject().value(u"times").toInteger(), 1);
    if (movedAside) {
        QCOMPARE(contentsOf(QDir(folder).filePath(aside.first())), contents);
        QCOMPARE(endings.keys(), QStringList{u"Button0Var1Click"_s});
        return;
    }
    // What was taken as missing is written as this version has it.
    QVERIFY(saved.value(u"language").isUndefined() || saved.value(u"language").isString());
    QVERIFY(saved.value(u"voice").isUndefined() || saved.value(u"voice").isBool());
    QVERIFY(saved.value(u"pressed").toArray().contains(u"Button0Var1"_s));
    QVERIFY(saved.value(u"format").toInteger() >= EndingsRecord::kFormat);
    if (missing.startsWith(u"ending "_s))
        QCOMPARE(endings.keys(), QStringList{u"Button0Var1Click"_s});
    if (QTest::currentDataTag() == u"a count past the most"_s)
        QCOMPARE(endings.value(u"Button0Var2Click").toObject().value(u"times").toInteger(), RecordView::kMostTimes);
    if (QTest::currentDataTag() != u"a later version"_s)
        return;
    QCOMPARE(saved.value(u"format").toInteger(), 4);
    QCOMPARE(saved.value(u"colour").toString(), u"blue"_s);
    QCOMPARE(endings.value(u"Button0Var2Click").toObject().value(u"times").toInteger(), 2);
    const QJsonObject unknown = endings.value(u"Button99Click").toObject();
    QCOMPARE(unknown.value(u"mood").toInteger(), 7);
    QCOMPARE(unknown.value(u"first").toString(), u"2030-01-01T00:00:00Z"_s);
    // An ending this version does not know is none of its 45.
    QCOMPARE(EndingsBook::found(game.endings->record()), 2);
}

void TestEndings::notARecordFile_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO") << u"fifo"_s;
    QTest::newRow("a symlink to /dev/zero") << u"zeros"_s;
    QTest::newRow("a valid record of 100 MB") << u"large"_s;
    QTest::newRow("a folder") << u"folder"_s;
}

// What has the record's name but is no record file (a FIFO, which would wait for ever for a
// writer; a device, read without end; a file far larger than any record) is not read: the
// game is playable at once, the thing is moved aside as it is, and the game keeps a new record.
void TestEndings::notARecordFile()
{
#ifndef Q_OS_LINUX
    QSKIP("FIFOs and /dev/zero are Linux's");
#else
    QFETCH(QString, kind);

    const QString folder = EndingsRecord::standardFolder();
    const QString path = QDir(folder).filePath(u"endings.json"_s);
    QVERIFY(QDir().mkpath(folder));
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"zeros"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile large(path);
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(R"({"format": 2, "endings": {"Button0Var2Click": )"
                    R"({"times": 1, "first": "2026-12-14T10:00:00Z", "last": "2026-12-14T10:00:00Z"}}})");
        const QByteArray spaces(1024 * 1024, ' ');
        for (int mebibytes = 0; mebibytes < 100; ++mebibytes)
            QCOMPARE(large.write(spaces), spaces.size());
    }
    const qint64 size = QFileInfo(path).size();
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(u"^kvarbelo: .*endings.json could not be read; it is kept as .*endings.json.broken-"
                           u"\\d{8}-\\d{6} and the endings start afresh$"_s));
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));

    EndingsGame game;
    QVERIFY(game.loaded());
    QVERIFY(game.play(kWrongAnswer));
    QVERIFY(game.saved());
    const QStringList aside = brokenFiles(folder);
    QCOMPARE(aside.size(), 1);
    const QFileInfo kept(QDir(folder).filePath(aside.first()));
    if (kind == u"zeros"_s)
        QCOMPARE(kept.symLinkTarget(), u"/dev/zero"_s);
    else if (kind == u"large"_s)
        QCOMPARE(kept.size(), size);
    else
        QCOMPARE(kept.isDir(), kind == u"folder"_s);
    const QJsonObject endings = jsonOf(path).value(u"endings").toObject();
    QCOMPARE(endings.keys(), QStringList{u"Button0Var1Click"_s});
#endif
}

// A record that the save's indentation would take past what a record may be (a later version's
// long list, here) is saved compact, with one line that says so: never larger than it is read,
// so the next start reads it, and nothing is moved aside.
void TestEndings::aLargeRecordStaysReadable()
{
    const QString folder = EndingsRecord::standardFolder();
    const QString path = QDir(folder).filePath(u"endings.json"_s);
    QByteArray list = "0";
    list.append(QByteArray(",0").repeated(400'000));
    writeFile(path, R"({"format": 4, "later": [)" + list + R"(], "endings": {}})");
    QVERIFY(QFileInfo(path).size() < EndingsRecord::kMostBytes);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(u"^kvarbelo: the record .* bytes, near the most it may be"_s));
    {
        EndingsGame game;
        QVERIFY(game.play(kWrongAnswer));
        QVERIFY(game.saved());
    }
    QVERIFY(QFileInfo(path).size() <= EndingsRecord::kMostBytes);
    QVERIFY(brokenFiles(folder).isEmpty());
    const EndingsRecord again(folder);
    QCOMPARE(again.ending(u"Button0Var1Click"_s).times, 1);
    QCOMPARE(jsonOf(path).value(u"later").toArray().size(), 400'001);
}

void TestEndings::unwritableLocation()
{
#ifndef Q_OS_LINUX
    QSKIP("XDG_DATA_HOME moves the data folder only on Linux");
#endif
    // A data folder below a file can be written by no one, root included.
    QTemporaryDir scratch;
    writeFile(scratch.filePath(u"home"_s), "not a folder");
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(u"home/share"_s)));
    const auto restore = qScopeGuard([home] { qputenv("XDG_DATA_HOME", home); });

    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    EndingsGame game;
    // The book says so from the start, before anything has been saved.
    auto readBook = [&](int found) {
        game.form->activateWindow(); // as the desktop does when the book closes
        if (!QTest::qWaitFor([&] { return game.form->isActiveWindow(); }))
            return false;
        bool read = false;
        MessageAnswer look([&](QWidget *book) {
            const auto closing = qScopeGuard([book] { book->close(); }); // should a check fail
            QStringList labels;
            for (const QLabel *label : book->findChildren<QLabel *>()) {
                if (label->isVisible())
                    labels << label->text();
            }
            QCOMPARE(labels.size(), 2);
            QCOMPARE(labels[0], u"Найдено концовок: %1 из 45"_s.arg(found));
            QVERIFY(labels[1].startsWith(u"Найденные концовки не сохраняются: не удалось записать "_s));
            pressKeys(u"Return"_s); // OK
            read = !book->isVisible();
        });
        pressKeys(u"Ctrl+H"_s);
        return read;
    };
    QVERIFY(game.loaded());
    QVERIFY(readBook(0));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^kvarbelo: the endings found cannot be saved in .*"_s));
    QVERIFY(game.play(kWrongAnswer + kAgain + QStringList{"Button0Var2"}));
    QVERIFY(game.told(
        [&] { return !game.endings->record().contents().endings.isEmpty() && game.endings->record().cannotSave(); }));
    QCOMPARE(EndingsBook::found(game.endings->record()), 2);
    QVERIFY(readBook(2));
}

// A disk that takes as long as it likes to sync (here, every sync is held until the test lets
// it go): no press waits for it. The first read, on a broken record that must be moved aside
// under the lock, is still waiting for the disk while the game is played, and so is a save
// while the next presses are made; the book shows the game's own view meanwhile, and everything
// is saved once the disk lets it.
void TestEndings::aSlowDiskHoldsNoPress()
{
#ifndef Q_OS_LINUX
    QSKIP("a slow disk is made with the Linux dynamic loader");
#else
    const auto hold = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_sync_hold"));
    const auto begun = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_syncs_begun"));
    const auto ended = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_syncs_ended"));
    if (!hold || !begun || !ended)
        QSKIP("needs the slow disk of bench/slowsync.cpp preloaded: the test tst_endings_slow_disk does it");
    const auto release = qScopeGuard([hold] { hold(0); });

    const QString folder = EndingsRecord::standardFolder();
    writeFile(QDir(folder).filePath(u"endings.json"_s), "not a record");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^kvarbelo: .*endings.json could not be read; .*"_s));
    QTest::failOnWarning(QRegularExpression(u"^kvarbelo: "_s));
    hold(1);
    long before = begun();
    const long done = ended();
    EndingsGame game;
    QTRY_VERIFY(begun() > before); // the first read has the lock, and waits for the disk
    QVERIFY(!game.endings->record().isLoaded());
    QVERIFY(game.play(kWrongAnswer + kAgain + QStringList{"Button0Var2"}));
    QCOMPARE(game.visible(), QStringList{u"ButtonGameOver"_s});
    QString summary;
    MessageAnswer look([&](QWidget *book) {
        summary = book->findChildren<QLabel *>().first()->text();
        book->close();
    });
    pressKeys(u"Ctrl+H"_s);
    QCOMPARE(summary, u"Найдено концовок: 2 из 45"_s);
    QCOMPARE(ended(), done);

    hold(0);
    QVERIFY(game.saved());
    hold(1);
    before = begun();
    QVERIFY(game.play(kAgain + QStringList{"Button0Var3"}));
    QTRY_VERIFY(begun() > before); // its save waits for the disk
    const long saving = ended();
    QVERIFY(game.play(kAgain + QStringList{"Button0Var4"}));
    QCOMPARE(game.visible().size(), 5); // the stranger's question
    QCOMPARE(ended(), saving);

    hold(0);
    QVERIFY(game.saved());
    const QJsonObject endings = jsonOf(game.endings->record().path()).value(u"endings").toObject();
    QCOMPARE(endings.keys(), (QStringList{u"Button0Var1Click"_s, u"Button0Var2Click"_s, u"Button0Var3Click"_s}));
    QCOMPARE(brokenFiles(folder).size(), 1);
#endif
}

#ifdef Q_OS_LINUX
namespace {

// The record's first read held, by bench/slowsync.cpp preloaded, until the guard goes: the game
// plays on meanwhile with only its own endings known.
struct HeldFirstRead
{
    void (*hold)(int) = reinterpret_cast<void (*)(int)>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_reads_hold"));
    long (*begun)() = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "kvarbelo_slow_reads_begun"));

    bool available() const { return hold && begun; }
    ~HeldFirstRead()
    {
        if (hold)
            hold(0);
    }
};

} // namespace
#endif

// A first read that takes seconds (a disk spinning up, a network home): an ending reached
// meanwhile is not taken for new because only this game's endings are known yet; once the file
// is read, the end button tells it new only if the file had none of it.
void TestEndings::aSlowFirstReadTellsNoEndingNew_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("told");
    QTest::newRow("found before") << kWrongAnswer << QString();
    QTest::newRow("new") << QStringList{"Button0Var2"} << u"Новая концовка: 2 из 45"_s;
}

void TestEndings::aSlowFirstReadTellsNoEndingNew()
{
#ifndef Q_OS_LINUX
    QSKIP("a slow disk is made with the Linux dynamic loader");
#else
    QFETCH(QStringList, road);
    QFETCH(QString, told);
    HeldFirstRead read;
    if (!read.available())
        QSKIP("needs the slow disk of bench/slowsync.cpp preloaded: the test tst_endings_slow_read does it");
    EndingsRecord file(EndingsRecord::standardFolder());
    QVERIFY(file.reach(u"Button0Var1Click"_s, kMonday));
    QVERIFY(file.save());

    read.hold(1);
    const long before = read.begun();
    EndingsGame game;
    QTRY_VERIFY(read.begun() > before);
    QVERIFY(game.play(road));
    QVERIFY(!game.endings->record().isLoaded());
    const auto announced = [&] {
        const QString said = endDescription(game).section(u'\n', -1);
        return said.startsWith(u"Новая концовка"_s) ? said : QString();
    };
    QCOMPARE(announced(), QString());
    read.hold(0);
    QVERIFY(game.loaded());
    QCOMPARE(announced(), QAccessible::isActive() ? told : QString());
    QCOMPARE(EndingsBook::found(game.endings->record()), told.isEmpty() ? 1 : 2);
#endif
}

// The windows opened while the record is first read (it remembers English) take its language
// once it is known, whole: the help, and the book with its question.
void TestEndings::windowsOpenedBeforeTheFirstReadTakeItsLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << u"help"_s;
    QTest::newRow("book") << u"book"_s;
}

void TestEndings::windowsOpenedBeforeTheFirstReadTakeItsLanguage()
{
#ifndef Q_OS_LINUX
    QSKIP("a slow disk is made with the Linux dynamic loader");
#else
    QFETCH(QString, window);
    HeldFirstRead read;
    if (!read.available())
        QSKIP("needs the slow disk of bench/slowsync.cpp preloaded: the test tst_endings_slow_read does it");
    EndingsRecord file(EndingsRecord::standardFolder());
    QVERIFY(file.reach(u"Button0Var1Click"_s, kMonday));
    QVERIFY(file.setLanguage(u"en"_s));
    QVERIFY(file.save());
    const auto russianAgain = qScopeGuard([] { setLanguage(*qApp, Language::Russian); });

    read.hold(1);
    const long before = read.begun();
    EndingsGame game;
    QTRY_VERIFY(read.begun() > before);
    if (window == u"help") {
        pressKeys(u"F1"_s);
        const QPointer<QWidget> help = game.form->findChild<QWidget *>(u"Help"_s);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), u"Справка — Кварбело"_s);
        read.hold(0);
        // The windows are told of the new language by an event posted to each.
        QTRY_COMPARE(help->windowTitle(), u"Help — Kvarbelo"_s);
        const auto *text = help->findChild<QPlainTextEdit *>();
        QVERIFY(text->toPlainText().startsWith(u"Kvarbelo"_s));
        QCOMPARE(text->accessibleName(), u"Help"_s);
        QCOMPARE(help->findChild<QPushButton *>()->text(), u"Close"_s);
        help->close();
        return;
    }
    // An ending found, so that the book offers to forget it.
    QVERIFY(game.play(kWrongAnswer));
    QStringList book;
    QStringList question;
    MessageAnswer look([&](QWidget *shown) {
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        const auto forget = std::find_if(buttons.begin(), buttons.end(),
            [](const QPushButton *button) { return button->text().startsWith(u"Забыть"_s); });
        QVERIFY(forget != buttons.end());
        MessageAnswer ask([&](QWidget *box) {
            read.hold(0);
            QTRY_COMPARE(box->windowTitle(), u"Endings"_s);
            QTRY_COMPARE(shown->windowTitle(), u"Endings"_s);
            const auto *message = qobject_cast<QMessageBox *>(box);
            question << box->windowTitle() << message->text();
            for (const QAbstractButton *answer : message->buttons())
                question << answer->text();
            box->close();
        });
        (*forget)->click();
        book << shown->windowTitle() << shown->findChildren<QLabel *>().first()->text()
             << shown->findChild<QListWidget *>()->item(0)->text() << (*forget)->text();
        shown->close();
    });
    pressKeys(u"Ctrl+H"_s);
    question.sort();
    QCOMPARE(question,
        (QStringList{u"Cancel"_s, u"Endings"_s, u"Forget"_s,
            u"Forget all the endings found and all the options chosen? This cannot be undone."_s}));
    QCOMPARE(book.mid(0, 2), (QStringList{u"Endings"_s, u"Endings found: 1 of 45"_s}));
    QVERIFY2(book.value(2).startsWith(u"1. "_s) && !book.value(2).contains(u"раз"_s), qPrintable(book.value(2)));
    QCOMPARE(book.value(3), u"Forget Endings Found…"_s);
#endif
}

// For a screen reader, the first time an ending is reached its announcement follows the
// passage; with none listening (as on the offscreen platform), nothing is described.
void TestEndings::theNewEndingIsAnnounced()
{
    EndingsGame game;
    QVERIFY(game.loaded()); // until then nothing is new (aSlowFirstReadTellsNoEndingNew)
    const bool listening = QAccessible::isActive();
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(game.button(u"ButtonGameOver"_s))->text(QAccessible::Description);
    };
    const QStringList plays[] = {kWrongAnswer, kWrongAnswer, QStringList{"Button0Var4", "Button1Lev1Var2"}};
    const QStringList told[] = {{u"Новая концовка: 1 из 45"_s}, {}, {u"Новая концовка: 2 из 45"_s}};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(game.play(plays[i]));
        QCOMPARE(game.focus(), game.button(u"ButtonGameOver"_s));
        QCOMPARE(description(),
            listening ? (QStringList{game.form->Memo1->toPlainText()} + told[i]).join(u'\n') : QString());
        QVERIFY(game.play(kAgain));
        QCOMPARE(description(), QString());
    }
    // Said again in the language switched to, the announcement with the passage.
    QVERIFY(game.play({"Button0Var2"})); // a third ending, new
    QCOMPARE(description(), listening ? game.form->Memo1->toPlainText() + u"\nНовая концовка: 3 из 45"_s : QString());
    setLanguage(*qApp, Language::English);
    const auto russianAgain = qScopeGuard([] { setLanguage(*qApp, Language::Russian); });
    QTRY_VERIFY(game.form->Memo1->toPlainText().startsWith(u"You lost."_s)); // once the window has taken it
    // Once the options have their new captions too.
    QTRY_COMPARE(description(), listening ? game.form->Memo1->toPlainText() + u"\nNew ending: 3 of 45"_s : QString());
}

// Two games at once: an ending that the other has found and saved is not new, and the count
// announced is the file's, the other game's endings with this one's. Only a screen reader gets
// the announcement (tst_endings_atspi runs this under one); the view is the same without.
void TestEndings::twoGamesAnnounceWhatTheFileHolds()
{
    const bool listening = QAccessible::isActive();
    const auto announced = [&](const Game &game) {
        const QString said = endDescription(game).section(u'\n', -1);
        return said.startsWith(u"Новая концовка"_s) ? said : QString();
    };
    EndingsGame first;
    EndingsGame second;
    QVERIFY(first.loaded() && second.loaded());
    QVERIFY(first.play({"Button0Var2"}));
    QCOMPARE(announced(first), listening ? u"Новая концовка: 1 из 45"_s : QString());
    QVERIFY(first.saved());
    // The other game's save reaches this one's view.
    QVERIFY(second.told([&] { return second.endings->record().ending(u"Button0Var2Click"_s).times == 1; }));
    QVERIFY(second.play({"Button0Var2"}));
    QCOMPARE(announced(second), QString());
    QVERIFY(second.play(kAgain + kWrongAnswer));
    QCOMPARE(announced(second), listening ? u"Новая концовка: 2 из 45"_s : QString());
    QCOMPARE(EndingsBook::found(second.endings->record()), 2);
}

// Options taken before in the scene shown, in any play, carry a mark, when the player asks for
// it; the mark is painted clear of the caption, and the caption and the name stay as they are.
void TestEndings::theMarkOfPressedOptions()
{
    const QStringList road = kHallOfDevils + QStringList{"Button41Lev1Var2"};
    {
        EndingsGame game;
        QVERIFY(game.play(road + kAgain));
        QVERIFY(!game.endings->markAction->isChecked());
        QVERIFY(!game.button(u"Button0Var4"_s)->isMarked());
        game.endings->markAction->trigger();
        QVERIFY(game.saved());
    }
    EndingsGame game;
    QTRY_VERIFY(game.endings->markAction->isChecked()); // remembered
    for (const bool on : {true, false}) {
        for (const OptionRow &row : kOptionCatalogue) {
            WrapButton *option = game.form->makeButton(row.option);
            const QString name = QLatin1String(row.name);
            const bool pressed = name == road.first(); // the one taken in the opening question
            QCOMPARE(option->isMarked(), on && pressed);
            QCOMPARE(option->text(), TForm1::translated(row.caption));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(accessible->text(QAccessible::Name), TForm1::translated(row.caption));
            QCOMPARE(accessible->text(QAccessible::Description).endsWith(u"уже выбирали"_s), on && pressed);

            // The mark changes no pixel but its own, and none of the caption's.
            option->setMarked(true);
            const QImage marked = option->grab().toImage();
            option->setMarked(false);
            const QImage plain = option->grab().toImage();
            option->setMarked(on && pressed);
            const qreal scale = marked.devicePixelRatio();
            const QRect mark = option->markRect();
            const QRect text = QFontMetrics(option->font())
                                   .boundingRect(option->captionRect(), option->captionFlags(), option->caption());
            QVERIFY2(!mark.intersects(text), qPrintable(name));
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) != marked.pixel(x, y))
                        QVERIFY2(mark.contains(QPoint(int(x / scale), int(y / scale))), qPrintable(name));
                }
            }
            QVERIFY2(plain != marked, qPrintable(name));
        }
        game.endings->markAction->trigger();
    }
}

// The mark is of an option taken in the scene shown: the growl in the dark, where Вася sat
// still with his bread, leads to an ending he has not found when he sits still without it.
void TestEndings::marksFollowTheScene()
{
    EndingsGame game;
    QVERIFY(game.loaded());
    game.endings->markAction->trigger();
    const auto marked = [&] {
        QStringList names;
        for (const QString &name : game.visible()) {
            if (game.button(name)->isMarked())
                names << name;
        }
        return names;
    };
    QVERIFY(game.play(kWithBread + QStringList{"Button2Lev1Var1"}));
    game.companion->startAfresh();
    QCOMPARE(marked(), QStringList{u"Button0Var4"_s});
    QVERIFY(game.play(kWithoutBread));
    QCOMPARE(marked(), QStringList());
    QVERIFY(game.play({"Button2Lev1Var2"}));
    game.companion->startAfresh();
    QVERIFY(game.play(kWithBread));
    QCOMPARE(marked(), QStringList{u"Button2Lev1Var1"_s});
    game.companion->startAfresh();
    QVERIFY(game.play(kWithoutBread));
    QCOMPARE(marked(), QStringList{u"Button2Lev1Var2"_s});
}

// Every transition of the explored story, made again with the record kept and the
// mark on, leads to the same options, passage and bread, and keeps every promise.
void TestEndings::theStoryIsUnchangedWithTheRecordOn()
{
    const StoryGraph graph = exploreStory();
    {
        EndingsGame game;
        game.endings->markAction->trigger();
    }
    for (const Transition &transition : graph.transitions) {
        EndingsGame game;
        QVERIFY(game.loaded());
        for (const QString &name : graph.roads[transition.from] + QStringList{transition.button})
            clickThrough(game, name);
        QVERIFY(game.endings->markAction->isChecked());
        QCOMPARE(configurationOf(game).key(), graph.configurations[transition.to].key());
        QCOMPARE(game.lines(), transition.passage);
        QCOMPARE(brokenPromises(game), QStringList());
    }
    QCOMPARE(EndingsBook::found(EndingsRecord(EndingsRecord::standardFolder())), 45);
}

void TestEndings::continueWhereLeftOff_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::newRow("with the bread") << kMonster;
    QTest::newRow("without the bread") << kWithoutBread + QStringList{"Button2Lev1Var2"};
    QTest::newRow("at an ending, undone and redone")
        << kWithoutBread + QStringList{"Button2Lev1Var2", "Button3Var1", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"};
}

// A game closed mid-play comes back at the next start, at the opening question, with the scene
// it was left in offered: Continue puts back that scene, the bread and the undo history, and
// undo then walks back along it.
void TestEndings::continueWhereLeftOff()
{
    QFETCH(QStringList, road);
    QString left;
    QStringList lines;
    QStringList shown;
    bool bread = true;
    QStringList history;
    {
        EndingsGame first;
        QVERIFY(first.loaded());
        QVERIFY(!first.companion->continueAction->isEnabled()); // nothing left before
        for (const QString &step : road) {
            if (step.startsWith(u"Ctrl+"_s))
                pressKeys(step);
            else
                QVERIFY(first.click(step));
        }
        left = first.sceneId();
        lines = first.lines();
        shown = first.visible();
        bread = first.scene().HasBread;
        history = historyOf(first);
    } // closed: the record's last save is done
    EndingsGame second;
    QCOMPARE(second.sceneId(), u"FormCreate:bread"_s);
    QVERIFY(second.loaded());
    QVERIFY(second.companion->continueAction->isEnabled());
    pressKeys(u"Ctrl+O"_s);
    QCOMPARE(second.sceneId(), left);
    QCOMPARE(second.lines(), lines);
    QCOMPARE(second.visible(), shown);
    if (!second.scene().ended())
        QCOMPARE(second.scene().HasBread, bread);
    QCOMPARE(historyOf(second), history);
    QVERIFY(!second.companion->continueAction->isEnabled()); // taken
    const QString back = history.last().section(u" > "_s, 0, 0);
    pressKeys(u"Ctrl+Z"_s);
    QCOMPARE(second.sceneId(), back);
}

// With "always continue" on (and remembered), the next start goes there by itself.
void TestEndings::alwaysContinue()
{
    {
        EndingsGame first;
        QVERIFY(first.loaded());
        QVERIFY(!first.companion->alwaysContinueAction->isChecked()); // off at first
        first.companion->alwaysContinueAction->trigger();
        QVERIFY(first.play(kMonster));
    }
    EndingsGame second;
    QVERIFY(second.loaded());
    QTRY_COMPARE(second.sceneId(), u"Button2Lev1Var2Click:bread"_s);
    QVERIFY(second.companion->alwaysContinueAction->isChecked());
    QCOMPARE(historyOf(second).size(), kMonster.size());
}

// A record kept by a release whose story had a scene this one has not: the game starts afresh and
// says so once, and offers nothing; a history through such a scene is dropped, the scene kept.
void TestEndings::aKeptSceneTheStoryHasNoMore()
{
    const QString path = QDir(EndingsRecord::standardFolder()).filePath(u"endings.json"_s);
    QDir().mkpath(EndingsRecord::standardFolder());
    writeFile(path, R"({"format": 3, "continue": {"scene": "Button99Click:bread", "steps": []}})");
    {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"no more \\(Button99Click:bread\\); it starts afresh"_s));
        EndingsGame game;
        QVERIFY(game.loaded());
        QVERIFY(!game.companion->continueAction->isEnabled());
        QCOMPARE(game.sceneId(), u"FormCreate:bread"_s);
        QVERIFY(game.saved());
        QVERIFY(!jsonOf(path).contains(u"continue"_s)); // not offered again
    }
    writeFile(path,
        R"({"format": 3, "continue": {"scene": "Button0Var4Click:bread", "steps": [["Nowhere", "Button0Var4Click:bread"]]}})");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"undo history .* continues without it"_s));
    EndingsGame game;
    QVERIFY(game.loaded());
    pressKeys(u"Ctrl+O"_s);
    QCOMPARE(game.sceneId(), u"Button0Var4Click:bread"_s);
    QVERIFY(!game.companion->undoAction->isEnabled());
}

QTEST_MAIN(TestEndings)
#include "tst_endings.moc"
