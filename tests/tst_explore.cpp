// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "promises.h"

#include <QSet>
#include <QTranslator>

using namespace Qt::StringLiterals;

// The whole story on the real window: every configuration a player can reach
// and every click in each of them, checked against what the game promises.
class TestExplore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void promisesHold();
    void everyButtonIsShown();
    void theOpeningIsAlwaysReachable();
    void endingsLeadToTheOpening();
    void endings();
    void roadsIntoScenes_data();
    void roadsIntoScenes();
    void theWishPagesAreLeftOnlyByAWish();
    void theFullWin();
    void everySceneHasItsOwnId();
    void idsOutliveAChangedLetter();

private:
    bool shows(int configuration, const char *button) const
    {
        return graph.configurations[configuration].visible.contains(QLatin1String(button));
    }

    StoryGraph graph;
    SceneMap map;
    QStringList broken; // promises broken on the way
};

void TestExplore::initTestCase()
{
    graph = exploreStory(
        [this](const Game &game, int id) {
            for (const QString &promise : brokenPromises(game))
                broken << QStringLiteral("configuration %1: %2").arg(id).arg(promise);
        },
        [this](const Configuration &, const Transition &click, const Game &after) {
            const QString where = QStringLiteral("%1 in configuration %2: ").arg(click.button).arg(click.from);
            for (const QString &promise : brokenPromises(after))
                broken << where + promise;
            const OptionRow *row = optionRow(click.button);
            const bool action = row->action;
            if (action && qstrcmp(row->actionName, "Button41Lev4Var4Click") != 0) {
                if (after.visible().contains(click.button))
                    broken << where + QStringLiteral("the clicked button stays shown");
                if (click.messageShown)
                    broken << where + QStringLiteral("a message window opened");
                return;
            }
            // Button4Var1 does nothing; Button41Lev4Var4 only opens the message window.
            if (click.to != click.from || click.writes)
                broken << where + QStringLiteral("the scene changed");
            if (click.messageShown != action)
                broken << where + QStringLiteral("message window shown: %1").arg(click.messageShown);
        });
    map = scenesOf(graph);
}

void TestExplore::promisesHold()
{
    QStringList shown = broken.mid(0, 20);
    if (broken.size() > shown.size())
        shown << u"and %1 more"_s.arg(broken.size() - shown.size());
    QVERIFY2(broken.isEmpty(), qPrintable(shown.join(u'\n')));
    QCOMPARE(graph.configurations.size(), 35);
}

void TestExplore::everyButtonIsShown()
{
    QSet<QString> shown;
    for (const Configuration &configuration : std::as_const(graph.configurations))
        shown += QSet<QString>(configuration.visible.begin(), configuration.visible.end());
    QStringList never;
    for (const OptionRow &row : kOptionCatalogue) {
        if (!shown.contains(QLatin1String(row.name)))
            never << QLatin1String(row.name);
    }
    QVERIFY2(never.isEmpty(), qPrintable(u"never shown: "_s + never.join(u' ')));
}

void TestExplore::theOpeningIsAlwaysReachable()
{
    // Walk the transitions backwards from the start.
    QList<bool> reaches(graph.configurations.size(), false);
    reaches[0] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Transition &transition : std::as_const(graph.transitions)) {
            if (reaches[transition.to] && !reaches[transition.from])
                grew = reaches[transition.from] = true;
        }
    }
    for (int id = 0; id < reaches.size(); ++id)
        QVERIFY2(reaches[id], qPrintable(u"stuck after "_s + graph.roads[id].join(u' ')));
}

void TestExplore::endingsLeadToTheOpening()
{
    for (const SceneStep &step : std::as_const(map.steps)) {
        if (!map.scenes[step.from].ended)
            continue;
        QCOMPARE(graph.transitions[step.transition].button, u"ButtonGameOver"_s);
        QCOMPARE(step.to, 0);
    }
}

void TestExplore::endings()
{
    // An ending is an action with the passage it writes: the three wrong
    // answers are three endings with one passage between them.
    QStringList actions;
    QSet<QString> endings;
    int passages = 0;
    for (const Scene &scene : std::as_const(map.scenes))
        passages += scene.ended;
    for (const SceneStep &step : std::as_const(map.steps)) {
        if (map.scenes[step.from].ended || !map.scenes[step.to].ended)
            continue;
        const QString action = QLatin1String(optionRow(graph.transitions[step.transition].button)->actionName);
        if (!actions.contains(action))
            actions << action;
        endings << QString::number(actions.indexOf(action)) + u'|' + map.scenes[step.to].passage.join(u'\n');
    }
    qInfo("configurations %lld, scenes %lld, endings %lld (%d passages), transitions %lld",
        qlonglong(graph.configurations.size()), qlonglong(map.scenes.size()), qlonglong(endings.size()), passages,
        qlonglong(graph.transitions.size()));
    QCOMPARE(endings.size(), 45);
    QCOMPARE(passages, 42);
}

void TestExplore::roadsIntoScenes_data()
{
    // A scene is told by one of its buttons and the bread; the entries are every
    // button whose click leads into it (none: it is never reached that way).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bread");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("opening") << "Button0Var4" << true << QStringList{"ButtonGameOver"};
    QTest::newRow("opening without bread") << "Button0Var4" << false << QStringList{};
    QTest::newRow("darkness with bread") << "Button2Lev1Var1" << true
                                         << QStringList{"Button1Lev1Var5", "Button1Lev2Var2"};
    QTest::newRow("darkness without bread") << "Button2Lev1Var1" << false << QStringList{"Button1Lev3Var1"};
    QTest::newRow("monster out-stared") << "Button3Lev3Var1" << true << QStringList{"Button3Var2"};
    QTest::newRow("monster out-stared, no bread") << "Button3Lev3Var1" << false << QStringList{};
    QTest::newRow("hall of devils with bread")
        << "Button4Var2" << true << QStringList{"Button2Lev2Var1", "Button3Lev3Var1"};
    QTest::newRow("hall of devils without bread") << "Button4Var2" << false << QStringList{"Button2Lev2Var1"};
    QTest::newRow("CyberDemon starved") << "Button4Dalee" << true << QStringList{"Button4Var2"};
    QTest::newRow("CyberDemon, no bread") << "Button4Dalee" << false << QStringList{};
    QTest::newRow("imps' hall") << "Button41Lev1Var1" << false << QStringList{"Button2Dalee"};
    QTest::newRow("imps' hall with bread") << "Button41Lev1Var1" << true << QStringList{};
    QTest::newRow("wager") << "Button41Lev2Yes" << false << QStringList{"Button41Lev1Var1"};
    QTest::newRow("wager with bread") << "Button41Lev2Yes" << true << QStringList{};
    QTest::newRow("thimbles with bread") << "Button41Lev3Var0" << true << QStringList{};
    QTest::newRow("riddle with bread") << "Button41Lev4Var5" << true << QStringList{};
    QTest::newRow("wish page 1 with bread") << "Button41Lev5List2" << true << QStringList{};
    QTest::newRow("wish page 4 with bread") << "Button41Lev5List03" << true << QStringList{};
    QTest::newRow("Kulichki with bread") << "Button5Var1" << true << QStringList{"Button4Dalee"};
    QTest::newRow("Kulichki without bread")
        << "Button5Var1" << false << QStringList{"Button3Lev2Var1", "Button41Dalee"};
}

void TestExplore::roadsIntoScenes()
{
    QFETCH(QString, shown);
    QFETCH(bool, bread);
    QFETCH(QStringList, entries);

    QSet<QString> entered;
    for (const Transition &transition : std::as_const(graph.transitions)) {
        const Configuration &to = graph.configurations[transition.to];
        if (transition.to != transition.from && to.hasBread == bread && to.visible.contains(shown))
            entered << transition.button;
    }
    QCOMPARE(entered, QSet<QString>(entries.begin(), entries.end()));
}

void TestExplore::theWishPagesAreLeftOnlyByAWish()
{
    const auto onAPage = [this](int configuration) {
        return shows(configuration, "Button41Lev5List2") || shows(configuration, "Button41Lev5List1")
            || shows(configuration, "Button41Lev5List02") || shows(configuration, "Button41Lev5List03");
    };
    int pages = 0;
    for (int id = 0; id < graph.configurations.size(); ++id)
        pages += onAPage(id);
    QCOMPARE(pages, 4);
    for (const Transition &transition : std::as_const(graph.transitions)) {
        if (onAPage(transition.from))
            QVERIFY2(
                onAPage(transition.to) || graph.configurations[transition.to].ended, qPrintable(transition.button));
    }
}

// The full win is the one scene the endings' table names so (SceneSnapshot::fullWin()), reached
// only by Katya's wish with the bread, and the one scene that ends on the congratulation.
void TestExplore::theFullWin()
{
    const QString congratulation = TForm1::translated("Да, кстати: поздравляю! Вы прошли этот квест!");
    for (const Scene &scene : std::as_const(map.scenes))
        QCOMPARE(scene.fullWin, scene.passage.value(scene.passage.size() - 1) == congratulation);
    int wins = 0;
    for (const SceneStep &step : std::as_const(map.steps)) {
        if (!map.scenes[step.to].fullWin)
            continue;
        ++wins;
        const Transition &transition = graph.transitions[step.transition];
        QCOMPARE(transition.button, u"Button5Var2"_s);
        QVERIFY(graph.configurations[transition.from].hasBread);
    }
    QCOMPARE(wins, 1);
}

QTEST_MAIN(TestExplore)
#include "tst_explore.moc"

// Each scene is known by one id, whatever road reaches it, and no two scenes share one.
void TestExplore::everySceneHasItsOwnId()
{
    QHash<QString, int> sceneOf;
    for (int scene = 0; scene < map.scenes.size(); ++scene) {
        const QString &id = map.scenes[scene].id;
        QVERIFY2(!sceneOf.contains(id), qPrintable(id));
        sceneOf.insert(id, scene);
    }
    QCOMPARE(sceneOf.size(), 74);
    QCOMPARE(map.scenes[0].id, u"FormCreate:bread"_s);
    QStringList other;
    for (const SceneStep &step : map.steps) {
        const Transition &click = graph.transitions[step.transition];
        const QString &id = click.sameId ? map.scenes[step.from].id : click.sceneId;
        if (id != map.scenes[step.to].id)
            other << id + u" is "_s + map.scenes[step.to].id;
    }
    other.removeDuplicates();
    QVERIFY2(other.isEmpty(), qPrintable(other.join(u", "_s)));
}

namespace {

// The story with one letter of one passage and one caption changed, as a typo mended
// in a later release would change it.
class OneLetterChanged : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "TForm1") == 0 && (text.startsWith(u"Именно такой вопрос"_s) || text == u"Идти на рык"_s))
            return QString(text).replace(u'о', u'а');
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void TestExplore::idsOutliveAChangedLetter()
{
    OneLetterChanged typo;
    QCoreApplication::installTranslator(&typo);
    const StoryGraph changed = exploreStory();
    QCoreApplication::removeTranslator(&typo);
    const SceneMap changedMap = scenesOf(changed);

    QCOMPARE(changedMap.scenes.size(), map.scenes.size());
    int differ = 0;
    for (int scene = 0; scene < map.scenes.size(); ++scene) {
        QCOMPARE(changedMap.scenes[scene].id, map.scenes[scene].id);
        differ += changedMap.scenes[scene].passage != map.scenes[scene].passage ? 1 : 0;
    }
    QCOMPARE(differ, 1); // the stranger's passage, and the typo took
    QCOMPARE(TForm1::translated("Идти на рык"), u"Идти на рык"_s);
}
