// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "game.h"
#include "roads.h"

using namespace Qt::StringLiterals;

namespace {

// Option lists the tests expect from game.visible(). QCOMPARE on a QStringList compares length and
// order as well as names, so one button too many, too few or out of place fails the test. This one
// is expected both with and without the bread: holding it changes the text of the darkness, not
// its options.
const QStringList kDarkness
    = {"Button2Lev1Var1", "Button2Lev1Var2", "Button2Lev1Var3", "Button2Lev1Var4", "Button2Lev1Var5"};
// Reached two ways in scenes_data(): straight from the darkness by Button2Lev1Var3, or by
// Button2Lev0Go after a day in place. All three options are endings, and endings_data() has a row
// for each.
const QStringList kStuck = {"Button2Lev0Var1", "Button2Lev0Var2", "Button2Lev0Var3"};
// The first option leads on to the hall; the other two are endings.
const QStringList kCauldron = {"Button2Lev2Var1", "Button2Lev2Var2", "Button2Lev2Var3"};
const QStringList kHall = {"Button41Lev1Var2", "Button4Var1", "Button4Var2"}; // in tab order
// The same three options whether or not Vasya still has the bread. What the bread changes is the
// scene that Button5Var1 and Button5Var2 lead to.
const QStringList kKulichki = {"Button5Var1", "Button5Var2", "Button5Var3"};
// The order is the one visible() gives, not that of the numbers in the names: Var0 comes last.
// Sorting this list would break the comparison.
const QStringList kThimbleRow
    = {"Button41Lev3Var1", "Button41Lev3Var11", "Button41Lev3Var111", "Button41Lev3Var2", "Button41Lev3Var0"};
// The first three answers are endings with rows in endings_data(). The fourth is the one whose
// action tst_soak.cpp looks up to find the clicks that open the message window.
const QStringList kRiddleAnswers
    = {"Button41Lev4Var1", "Button41Lev4Var2", "Button41Lev4Var3", "Button41Lev4Var4", "Button41Lev4Var5"};
// The thirteen wishes are spread over the four pages as 4, 3, 3 and 3, and each Var option has its
// ending in endings_data(). The List options stand at the ends of a page: one after the wishes
// here, one on either side of them on pages 2 and 3, one before them on page 4.
const QStringList kPage1
    = {"Button41Lev5Var1", "Button41Lev5Var2", "Button41Lev5Var3", "Button41Lev5Var4", "Button41Lev5List2"};
const QStringList kPage2
    = {"Button41Lev5List1", "Button41Lev5Var5", "Button41Lev5Var6", "Button41Lev5Var7", "Button41Lev5List3"};
// The option before the wishes is List02 here and List03 on page 4, but List1 on page 2, so the
// names can't be worked out from the page number.
const QStringList kPage3
    = {"Button41Lev5List02", "Button41Lev5Var8", "Button41Lev5Var9", "Button41Lev5Var10", "Button41Lev5List4"};
const QStringList kPage4 = {"Button41Lev5List03", "Button41Lev5Var11", "Button41Lev5Var12", "Button41Lev5Var13"};

} // namespace

// The story, chapter by chapter, played by real clicks.
class TestStory : public QObject
{
    Q_OBJECT

private slots:
    // Every test makes its own Game, and the table-driven ones make one for each row, so no test
    // depends on the order of the slots or on where another left the story.
    void fullWin();
    // QTest does not run a slot ending in _data as a test. It calls it to fill the table, then
    // runs the slot of the same name without the suffix once for each row.
    void endings_data();
    void endings();
    void scenes_data();
    void scenes();
    void monsterWithoutBreadLeavesAGap();
    void darknessSaysWhatVasyaHolds();
    void cyberDemonOpensOnce_data();
    void cyberDemonOpensOnce();
    void moneyWishWritesTwoLines_data();
    void moneyWishWritesTwoLines();
    void askingTheWayDoesNothing();
    void restartBringsTheBreadBack();
};

// Plays the road to the best ending, then restarts from it. The scene id, the fullWin() flag and
// the single remaining option are checked before the restart click, which leaves that scene.
void TestStory::fullWin()
{
    Game game;
    // QVERIFY returns from the test when it fails, so a road that can't be played stops here and
    // the checks below don't report on the wrong scene.
    QVERIFY(game.play(kFullWin));
    // The suffix tells apart two scenes that one button leads to: the same click on a road that
    // has lost the bread gives Button5Var2Click:nobread.
    QCOMPARE(game.sceneId(), u"Button5Var2Click:bread"_s);
    QVERIFY(game.scene().fullWin());
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
    QVERIFY(game.click(u"ButtonGameOver"_s));
    // The restart must bring back the four opening options and leave nothing of the ending,
    // ButtonGameOver included.
    QCOMPARE(game.visible(), QStringList({"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"}));
}

// One row per way to lose or win: the clicks from the first scene, and the id of the ending they
// must reach. The id names the scene and not the button clicked last, so several roads may share
// one.
void TestStory::endings_data()
{
    // Each ending by the id of the scene it shows (SceneSnapshot::id()), the passage of
    // each being docs/story.txt's, which storymap_current and story_transcript hold the game to.
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("scene");
    // All three wrong answers end in one scene, which bears the first one's name.
    QTest::newRow("wrong answer 1000") << QStringList({"Button0Var1"}) << u"Button0Var1Click"_s;
    QTest::newRow("wrong answer 2000") << QStringList({"Button0Var2"}) << u"Button0Var1Click"_s;
    QTest::newRow("wrong answer 1961 BC") << QStringList({"Button0Var3"}) << u"Button0Var1Click"_s;
    QTest::newRow("stranger: run away") << QStringList({"Button0Var4", "Button1Lev1Var1"}) << u"Button1Lev1Var1Click"_s;
    QTest::newRow("stranger: defend with bread")
        << QStringList({"Button0Var4", "Button1Lev1Var2"}) << u"Button1Lev1Var2Click"_s;
    QTest::newRow("stranger: walk on") << QStringList({"Button0Var4", "Button1Lev1Var3"}) << u"Button1Lev1Var3Click"_s;
    // Asking the way and then going ends in the same scene as running away at once, so the id
    // expected is Button1Lev1Var1Click although the last click is Button1Lev2Var1.
    QTest::newRow("stranger: ask the way, go")
        << QStringList({"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var1"}) << u"Button1Lev1Var1Click"_s;
    QTest::newRow("stranger: refuse the errand")
        << QStringList({"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var3", "Button1Lev3Var2"})
        << u"Button1Lev3Var2Click"_s;
    // Without bread, sitting down ends the game at once. With bread the same click offers
    // Button2Lev0Go and Button2Lev0Sit, so the next row needs one click more to reach its ending.
    QTest::newRow("darkness: sit without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var1"}) << u"Button2Lev1Var1Click"_s;
    QTest::newRow("darkness: sit, sit on")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var1", "Button2Lev0Sit"}) << u"Button2Lev0SitClick"_s;
    QTest::newRow("darkness: stuck, call for help")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var1"}) << u"Button2Lev0Var1Click"_s;
    QTest::newRow("darkness: stuck, wait for the end")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var2"}) << u"Button2Lev0Var2Click"_s;
    QTest::newRow("darkness: stuck, stick")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var3"}) << u"Button2Lev0Var3Click"_s;
    QTest::newRow("cauldron: call for help")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var2"}) << u"Button2Lev2Var2Click"_s;
    QTest::newRow("cauldron: wait") << QStringList(kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var3"})
                                    << u"Button2Lev2Var3Click"_s;
    // Talking is an ending only without bread. With it the monster gives three further options,
    // two of which end the game in the rows below.
    QTest::newRow("monster: talk without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var2", "Button3Var1"}) << u"Button3Var1Click"_s;
    QTest::newRow("monster: run away") << QStringList(kMonster + QStringList{"Button3Var4"}) << u"Button3Var4Click"_s;
    // Running away in the middle of the talk shows the same scene as running away at first sight.
    QTest::newRow("monster: talk, run away")
        << QStringList(kMonster + QStringList{"Button3Var1", "Button3Lev1Var2"}) << u"Button3Var4Click"_s;
    QTest::newRow("monster: talk, obey") << QStringList(kMonster + QStringList{"Button3Var1", "Button3Lev1Var3"})
                                         << u"Button3Lev1Var3Click"_s;
    QTest::newRow("monster: fed, not to be")
        << QStringList(kMonster + QStringList{"Button3Var3", "Button3Lev2Var2"}) << u"Button3Lev2Var2Click"_s;
    QTest::newRow("monster: stared, go back")
        << QStringList(kMonster + QStringList{"Button3Var2", "Button3Lev3Var2"}) << u"Button3Lev3Var2Click"_s;
    QTest::newRow("hall of devils: go home")
        << QStringList(kHallOfDevils + QStringList{"Button41Lev1Var2"}) << u"Button41Lev1Var2Click"_s;
    // The imps' hall offers the same Button41Lev1Var2 as the hall of devils, and it must end in
    // the same scene from either.
    QTest::newRow("imps: go home") << QStringList(kImps + QStringList{"Button41Lev1Var2"})
                                   << u"Button41Lev1Var2Click"_s;
    // Without bread this click is an ending. With bread it leads to Button4Dalee instead, which
    // scenes_data() and cyberDemonOpensOnce_data() cover.
    QTest::newRow("CyberDemon without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1", "Button4Var2"})
        << u"Button4Var2Click"_s;
    QTest::newRow("wager: refuse") << QStringList(kWager + QStringList{"Button41Lev2No"}) << u"Button41Lev2NoClick"_s;
    QTest::newRow("thimbles: 2") << QStringList(kWager + QStringList{"Button41Lev2Yes", "Button41Lev3Var2"})
                                 << u"Button41Lev3Var2Click"_s;
    QTest::newRow("riddle: Саня и Артем")
        << QStringList(kRiddle + QStringList{"Button41Lev4Var1"}) << u"Button41Lev4Var1Click"_s;
    QTest::newRow("riddle: Дима и Оля") << QStringList(kRiddle + QStringList{"Button41Lev4Var2"})
                                        << u"Button41Lev4Var2Click"_s;
    QTest::newRow("riddle: Толя и Черт") << QStringList(kRiddle + QStringList{"Button41Lev4Var3"})
                                         << u"Button41Lev4Var3Click"_s;
    QTest::newRow("wish 1: Кварбело") << QStringList(kWishPage1 + QStringList{"Button41Lev5Var1"})
                                      << u"Button41Lev5Var1Click"_s;
    QTest::newRow("wish 2: Тумпасси") << QStringList(kWishPage1 + QStringList{"Button41Lev5Var2"})
                                      << u"Button41Lev5Var2Click"_s;
    QTest::newRow("wish 3: the girl, the billion and the helicopter")
        << QStringList(kWishPage1 + QStringList{"Button41Lev5Var3"}) << u"Button41Lev5Var3Click"_s;
    QTest::newRow("wish 4: Дульсимо") << QStringList(kWishPage1 + QStringList{"Button41Lev5Var4"})
                                      << u"Button41Lev5Var4Click"_s;
    QTest::newRow("wish 5: world peace") << QStringList(kWishPage2 + QStringList{"Button41Lev5Var5"})
                                         << u"Button41Lev5Var5Click"_s;
    QTest::newRow("wish 6: Internet and a computer")
        << QStringList(kWishPage2 + QStringList{"Button41Lev5Var6"}) << u"Button41Lev5Var6Click"_s;
    QTest::newRow("wish 7: Тырмано in mp3")
        << QStringList(kWishPage2 + QStringList{"Button41Lev5Var7"}) << u"Button41Lev5Var7Click"_s;
    QTest::newRow("wish 8: burn \"Дом-2\"")
        << QStringList(kWishPage3 + QStringList{"Button41Lev5Var8"}) << u"Button41Lev5Var8Click"_s;
    QTest::newRow("wish 9: КВН on DVD") << QStringList(kWishPage3 + QStringList{"Button41Lev5Var9"})
                                        << u"Button41Lev5Var9Click"_s;
    QTest::newRow("wish 10: a DVD player")
        << QStringList(kWishPage3 + QStringList{"Button41Lev5Var10"}) << u"Button41Lev5Var10Click"_s;
    QTest::newRow("wish 11: life on Mars")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var11"}) << u"Button41Lev5Var11Click"_s;
    QTest::newRow("wish 12: Harry Potter")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var12"}) << u"Button41Lev5Var12Click"_s;
    QTest::newRow("wish 13: a time machine")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var13"}) << u"Button41Lev5Var13Click"_s;
    // The ids of the money and the girl depend on the bread: kKulichkiWithBread arrives with it,
    // while kKulichkiFed and kKulichkiThimbles arrive without. Both sides are listed, so mixing up
    // the two texts fails a row.
    QTest::newRow("Kulichki with bread: money")
        << QStringList(kKulichkiWithBread + QStringList{"Button5Var1"}) << u"Button5Var1Click:bread"_s;
    QTest::newRow("Kulichki fed: money") << QStringList(kKulichkiFed + QStringList{"Button5Var1"})
                                         << u"Button5Var1Click:nobread"_s;
    QTest::newRow("Kulichki with bread: the girl (full win)")
        << QStringList(kKulichkiWithBread + QStringList{"Button5Var2"}) << u"Button5Var2Click:bread"_s;
    QTest::newRow("Kulichki fed: the girl")
        << QStringList(kKulichkiFed + QStringList{"Button5Var2"}) << u"Button5Var2Click:nobread"_s;
    // The thimbles road has lost the bread too, so it must end in the scene of the fed monster's
    // road.
    QTest::newRow("Kulichki thimbles: the girl")
        << QStringList(kKulichkiThimbles + QStringList{"Button5Var2"}) << u"Button5Var2Click:nobread"_s;
    // This id has no bread suffix, unlike those of the other two wishes at Kulichki.
    QTest::newRow("Kulichki: nothing") << QStringList(kKulichkiWithBread + QStringList{"Button5Var3"})
                                       << u"Button5Var3Click"_s;
}

// Asking that ButtonGameOver be the only option proves that the road ends here and that no button
// of an earlier scene was left showing. The id then tells which ending it is.
void TestStory::endings()
{
    QFETCH(QStringList, road);
    QFETCH(QString, scene);
    Game game;
    QVERIFY(game.play(road));
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
    QCOMPARE(game.sceneId(), scene);
}

// One row per scene in the middle of the story: the road to it, the exact options in order, and
// whether Vasya still has the bread. The flag has a column of its own because many scenes offer
// the same options with and without it.
void TestStory::scenes_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("hasBread");

    // The shared actions hide the options of every scene they are offered in.
    QTest::newRow("staring contest from the first scene") << kWithBread << kDarkness << true;
    // The other road to the staring contest. It must give the same five options and leave the
    // bread in Vasya's hands, as the road in the row above does.
    QTest::newRow("staring contest from the rude answer")
        << QStringList{"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var2"} << kDarkness << true;
    QTest::newRow("errand accepted") << kWithoutBread << kDarkness << false;
    // The + binds tighter than <<, so the road is joined into one list before it goes into its
    // column.
    QTest::newRow("a day in place with bread")
        << kWithBread + QStringList{"Button2Lev1Var1"} << QStringList{"Button2Lev0Go", "Button2Lev0Sit"} << true;
    QTest::newRow("wander off") << kWithBread + QStringList{"Button2Lev1Var3"} << kStuck << true;
    // Must arrive at the very options of wandering off directly, with the bread kept.
    QTest::newRow("go after a day in place")
        << kWithBread + QStringList{"Button2Lev1Var1", "Button2Lev0Go"} << kStuck << true;
    QTest::newRow("jump into the cauldron") << kWithBread + QStringList{"Button2Lev1Var4"} << kCauldron << true;
    // Luring spends the bread: the road starts with it and ends with the flag false. The next row
    // makes the same click without bread and gets the same single option.
    QTest::newRow("lure with bread") << kWithBread + QStringList{"Button2Lev1Var5"} << QStringList{"Button2Dalee"}
                                     << false;
    QTest::newRow("lure without bread") << kWithoutBread + QStringList{"Button2Lev1Var5"} << QStringList{"Button2Dalee"}
                                        << false;
    QTest::newRow("monster with bread") << kMonster
                                        << QStringList{"Button3Var1", "Button3Var2", "Button3Var3", "Button3Var4"}
                                        << true;
    // Without bread, Button3Var2 and Button3Var3 are missing. The place they leave empty is
    // checked in monsterWithoutBreadLeavesAGap().
    QTest::newRow("monster without bread")
        << kWithoutBread + QStringList{"Button2Lev1Var2"} << QStringList{"Button3Var1", "Button3Var4"} << false;
    QTest::newRow("talk to the monster") << kMonster + QStringList{"Button3Var1"}
                                         << QStringList{"Button3Lev1Var1", "Button3Lev1Var2", "Button3Lev1Var3"}
                                         << true;
    QTest::newRow("feed the monster") << kMonster + QStringList{"Button3Var3"}
                                      << QStringList{"Button3Lev2Var1", "Button3Lev2Var2"} << false;
    // Offering bread in the middle of the talk must land in the same place as feeding the monster
    // at once: the same two options, and the bread gone.
    QTest::newRow("offer bread while talking") << kMonster + QStringList{"Button3Var1", "Button3Lev1Var1"}
                                               << QStringList{"Button3Lev2Var1", "Button3Lev2Var2"} << false;
    // Staring is offered only to a Vasya with bread, but unlike feeding it does not spend it.
    QTest::newRow("out-stare the monster")
        << kMonster + QStringList{"Button3Var2"} << QStringList{"Button3Lev3Var1", "Button3Lev3Var2"} << true;
    QTest::newRow("hall past the monster") << kHallOfDevils << kHall << true;
    QTest::newRow("hall out of the cauldron")
        << kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1"} << kHall << true;
    QTest::newRow("hall out of the cauldron without bread")
        << kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1"} << kHall << false;
    // The imps' hall offers two options, not the three of kHall, and Vasya has no bread by then.
    QTest::newRow("imps' hall") << kImps << QStringList{"Button41Lev1Var1", "Button41Lev1Var2"} << false;
    // The bread is still in hand at this point, since the flag stays true while Button4Dalee is
    // the only way on.
    QTest::newRow("CyberDemon starves") << kHallOfDevils + QStringList{"Button4Var2"} << QStringList{"Button4Dalee"}
                                        << true;
    // The three roads to Kulichki leave none of their buttons behind.
    QTest::newRow("Kulichki past the CyberDemon") << kKulichkiWithBread << kKulichki << true;
    // The bread flags of these three roads, true, false and false, are what decide between the
    // :bread and :nobread endings in endings_data().
    QTest::newRow("Kulichki with the fed monster") << kKulichkiFed << kKulichki << false;
    QTest::newRow("Kulichki after the thimbles") << kKulichkiThimbles << kKulichki << false;
    // From the proposal to the last page of wishes the flag is false in every row.
    QTest::newRow("the devil's proposal") << kWager << QStringList{"Button41Lev2Yes", "Button41Lev2No"} << false;
    QTest::newRow("the thimbles") << kThimbles << kThimbleRow << false;
    QTest::newRow("the riddle") << kRiddle << kRiddleAnswers << false;
    QTest::newRow("wish page 1") << kWishPage1 << kPage1 << false;
    QTest::newRow("wish page 2") << kWishPage2 << kPage2 << false;
    QTest::newRow("wish page 3") << kWishPage3 << kPage3 << false;
    QTest::newRow("wish page 4") << kWishPage4 << kPage4 << false;
}

// Compares the options and the bread flag but not the text. The passages of a few scenes are
// checked by the tests below.
void TestStory::scenes()
{
    QFETCH(QStringList, road);
    QFETCH(QStringList, options);
    QFETCH(bool, hasBread);
    Game game;
    QVERIFY(game.play(road));
    QCOMPARE(game.visible(), options);
    QCOMPARE(game.scene().HasBread, hasBread);
}

// The options missing without bread leave their places empty, and the last one does not move up.
// The four places are 32 pixels apart: 240, 272, 304 and 336. Button3Var1 holds the first and
// Button3Var4 stays on the fourth.
void TestStory::monsterWithoutBreadLeavesAGap()
{
    Game game;
    QVERIFY(game.play(kWithoutBread + QStringList{"Button2Lev1Var2"}));
    QCOMPARE(game.button(u"Button3Var1"_s)->geometry().top(), 240);
    QCOMPARE(game.button(u"Button3Var4"_s)->geometry().top(), 336);
    // Nothing stands at Top 272 and 304, where Button3Var2 and Button3Var3 would.
    for (const QString &name : game.visible()) {
        // Goes over whatever is visible, not just the two expected buttons, so a button left from
        // another scene in one of the empty places is caught too, and its name is printed.
        const int top = game.button(name)->geometry().top();
        QVERIFY2(top != 272 && top != 304, qPrintable(name));
    }
}

void TestStory::darknessSaysWhatVasyaHolds()
{
    Game withBread;
    QVERIFY(withBread.play(kWithBread));
    Game without;
    QVERIFY(without.play(kWithoutBread));
    // Must come before the index below: a shorter pane stops the test here instead of reading past
    // the end of the list.
    QCOMPARE(withBread.lines().size(), 6);
    QCOMPARE(withBread.lines()[4],
        u"Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках были только 5 булок хлеба и Кварбело."_s);
    QCOMPARE(without.lines(),
        QStringList({
            u"Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках была только Кварбело."_s,
            u"Откуда-то справа донесся рык. Итак, я второй раз вас спрашиваю: что делать? Как быть?"_s,
        }));
    // The closing question is the same on both roads, so only the line before it depends on the
    // bread.
    QCOMPARE(withBread.lines().constLast(), without.lines().constLast());
}

// The same click with and without bread: one road goes on by Button4Dalee, the other is over. The
// text checks in the test hold for both.
void TestStory::cyberDemonOpensOnce_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("next");
    QTest::newRow("with bread") << kHallOfDevils + QStringList{"Button4Var2"} << u"Button4Dalee"_s;
    QTest::newRow("without bread") << kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1", "Button4Var2"}
                                   << u"ButtonGameOver"_s;
}

// The opening line must stand first and occur once. The first check alone would pass if the line
// were written again further down, which is what the count rules out. Seven lines are due on
// either road, so a line dropped or added elsewhere fails too.
void TestStory::cyberDemonOpensOnce()
{
    QFETCH(QStringList, road);
    QFETCH(QString, next);
    Game game;
    QVERIFY(game.play(road));
    const QString opening = u"Итак, Вася пошел по воле сердца и наткнулся на КиберДемона."_s;
    QCOMPARE(game.lines().constFirst(), opening);
    QCOMPARE(game.lines().count(opening), 1);
    QCOMPARE(game.lines().size(), 7);
    QCOMPARE(game.visible(), QStringList{next});
}

// The first line of the ending is the same for both rows and stands in the test itself; the bread
// decides the second.
void TestStory::moneyWishWritesTwoLines_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("secondLine");
    QTest::newRow("with bread") << kKulichkiWithBread
                                << u"И хранил Вася как память свой хлебушек родной, черный, по 0.8 кг весом булка."_s;
    QTest::newRow("without bread")
        << kKulichkiFed
        << u"И жил Вася долго, но скучал очень на Мальдивах по хлебушку родному, черному, 0.8 кг булочка."_s;
}

// Compares the whole pane with exactly two lines, so a missing second line, both variants at once,
// or text left from the scene before would fail.
void TestStory::moneyWishWritesTwoLines()
{
    QFETCH(QStringList, road);
    QFETCH(QString, secondLine);
    Game game;
    QVERIFY(game.play(road + QStringList{"Button5Var1"}));
    QCOMPARE(game.lines(),
        QStringList(
            {u"И очутился Вася дома, и был у него дом теперь на Мальдивах, и встретил его знакомый мужичонка. А Вася просто ничего не сказал ему, а просто сунул ему обе задние ноги и распрощался, не обращая на крики про то, что обе ноги левые."_s,
                secondLine}));
}

// Button4Var1 can be clicked but changes nothing: the click itself must succeed, and the options
// and the text must be the same afterwards.
void TestStory::askingTheWayDoesNothing()
{
    Game game;
    QVERIFY(game.play(kHallOfDevils));
    // Taken before the click, as the text to compare with afterwards.
    const QStringList lines = game.lines();
    QVERIFY(game.click(u"Button4Var1"_s));
    QCOMPARE(game.visible(), kHall);
    QCOMPARE(game.lines(), lines);
}

// Loses the game without bread, restarts, and plays on in the same Game, since a new one would not
// show whether the restart resets the flag. The second road then proves the bread can be used:
// Button3Var2 and Button3Var3 are offered only with it.
void TestStory::restartBringsTheBreadBack()
{
    Game game;
    QVERIFY(game.play(kWithoutBread + QStringList{"Button2Lev1Var2", "Button3Var1", "ButtonGameOver"}));
    QVERIFY(game.scene().HasBread);
    QVERIFY(game.play(kMonster));
    QCOMPARE(game.visible(), QStringList({"Button3Var1", "Button3Var2", "Button3Var3", "Button3Var4"}));
}

// Supplies main(), which makes the application object and runs the slots. The .moc file included
// after it is needed because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestStory)
#include "tst_story.moc"
