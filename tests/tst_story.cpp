#include "game.h"
#include "roads.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kDarkness
    = {"Button2Lev1Var1", "Button2Lev1Var2", "Button2Lev1Var3", "Button2Lev1Var4", "Button2Lev1Var5"};
const QStringList kStuck = {"Button2Lev0Var1", "Button2Lev0Var2", "Button2Lev0Var3"};
const QStringList kCauldron = {"Button2Lev2Var1", "Button2Lev2Var2", "Button2Lev2Var3"};
const QStringList kHall = {"Button41Lev1Var2", "Button4Var1", "Button4Var2"}; // in tab order
const QStringList kKulichki = {"Button5Var1", "Button5Var2", "Button5Var3"};
const QStringList kThimbleRow
    = {"Button41Lev3Var1", "Button41Lev3Var11", "Button41Lev3Var111", "Button41Lev3Var2", "Button41Lev3Var0"};
const QStringList kRiddleAnswers
    = {"Button41Lev4Var1", "Button41Lev4Var2", "Button41Lev4Var3", "Button41Lev4Var4", "Button41Lev4Var5"};
const QStringList kPage1
    = {"Button41Lev5Var1", "Button41Lev5Var2", "Button41Lev5Var3", "Button41Lev5Var4", "Button41Lev5List2"};
const QStringList kPage2
    = {"Button41Lev5List1", "Button41Lev5Var5", "Button41Lev5Var6", "Button41Lev5Var7", "Button41Lev5List3"};
const QStringList kPage3
    = {"Button41Lev5List02", "Button41Lev5Var8", "Button41Lev5Var9", "Button41Lev5Var10", "Button41Lev5List4"};
const QStringList kPage4 = {"Button41Lev5List03", "Button41Lev5Var11", "Button41Lev5Var12", "Button41Lev5Var13"};

} // namespace

// The story, chapter by chapter, played by real clicks.
class TestStory : public QObject
{
    Q_OBJECT

private slots:
    void fullWin();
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

void TestStory::fullWin()
{
    Game game;
    QVERIFY(game.play(kFullWin));
    QCOMPARE(game.lines().constLast(), u"Да, кстати: поздравляю! Вы прошли этот квест!"_s);
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
    QVERIFY(game.click(u"ButtonGameOver"_s));
    QCOMPARE(game.visible(), QStringList({"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"}));
}

void TestStory::endings_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("wrong answer 1000")
        << QStringList({"Button0Var1"})
        << u"Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик."_s;
    QTest::newRow("wrong answer 2000")
        << QStringList({"Button0Var2"})
        << u"Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик."_s;
    QTest::newRow("wrong answer 1961 BC")
        << QStringList({"Button0Var3"})
        << u"Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик."_s;
    QTest::newRow("stranger: run away")
        << QStringList({"Button0Var4", "Button1Lev1Var1"})
        << u"И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать программу."_s;
    QTest::newRow("stranger: defend with bread")
        << QStringList({"Button0Var4", "Button1Lev1Var2"})
        << u"Вы забили незнакомца до смерти и вас посадили в тюрьму. Между прочим, это даже не было самообороной. Эх, какой же вы кровожадный, а Васечка и мучается..."_s;
    QTest::newRow("stranger: walk on")
        << QStringList({"Button0Var4", "Button1Lev1Var3"})
        << u"Едва Вася сделал шаг, незнакомец набросился на него и разорвал на куски. Мелкие куски. Вот тебе и сходил Вася за хлебушком..."_s;
    QTest::newRow("stranger: ask the way, go")
        << QStringList({"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var1"})
        << u"И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать программу."_s;
    QTest::newRow("stranger: refuse the errand")
        << QStringList({"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var3", "Button1Lev3Var2"})
        << u"Ну, нет так нет."_s;
    QTest::newRow("darkness: sit without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var1"})
        << u"Вася сидел на месте весь день, питаясь черт знает чем и ловя капли воды, падающие сверху. А потом он отравился, когда сверху начал капать яд, и вы проиграли."_s;
    QTest::newRow("darkness: sit, sit on")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var1", "Button2Lev0Sit"})
        << u"Вы с Васей все же досиделись и Вася умер от голодной смерти. Бедный Вася..."_s;
    QTest::newRow("darkness: stuck, call for help")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var1"})
        << u"На помощь пришли людоеды и съели Васю. У вас есть часочек, пока переваривается Вася. Бегите лучше отсюда, а?"_s;
    QTest::newRow("darkness: stuck, wait for the end")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var2"})
        << u"Внезапно настал конец света и Вася понял, что и выбираться-то уже некуда. Поэтому он устроился поудобнее и влип насовсем. До свидания, с вами была игра \"Кварбело\"!"_s;
    QTest::newRow("darkness: stuck, stick")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var3", "Button2Lev0Var3"})
        << u"Вася лип и лип, а потом умер от голодной смерти."_s;
    QTest::newRow("cauldron: call for help")
        << QStringList(kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var2"})
        << u"На крики прибежали черти и хорошо отштрафовали Васю за порчу казенного имущества, отняв у него все вещи и деньги. Голый и нищий Вася долго скитался по подземным коридорам, пока не скрючился, стал синим и кричать: \"Голлм!\". Вот что бывает, когда надеешься на других."_s;
    QTest::newRow("cauldron: wait") << QStringList(kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var3"})
                                    << u"В котел полилась лава, и Вася сварился. Мда, плохо получилось."_s;
    QTest::newRow("monster: talk without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var2", "Button3Var1"}) << u"И чудовище съело Васю."_s;
    QTest::newRow("monster: run away") << QStringList(kMonster + QStringList{"Button3Var4"})
                                       << u"Мораль: не убегайте от чудовищ, они все равно быстрее."_s;
    QTest::newRow("monster: talk, run away") << QStringList(kMonster + QStringList{"Button3Var1", "Button3Lev1Var2"})
                                             << u"Мораль: не убегайте от чудовищ, они все равно быстрее."_s;
    QTest::newRow("monster: talk, obey") << QStringList(kMonster
        + QStringList{"Button3Var1",
            "Button3Lev1Var3"}) << u"Маневр не прошел, у чудища оказалось скользкое горло. Копец Васеньке..."_s;
    QTest::newRow("monster: fed, not to be") << QStringList(kMonster + QStringList{"Button3Var3", "Button3Lev2Var2"})
                                             << u"В общем, вы проиграли. Возвращайтесь и сделайте правильный выбор."_s;
    QTest::newRow("monster: stared, go back") << QStringList(kMonster + QStringList{"Button3Var2", "Button3Lev3Var2"})
                                              << u"Не нашли вы другой путь, перезапустите игру и идите уж обратно."_s;
    QTest::newRow("hall of devils: go home")
        << QStringList(kHallOfDevils + QStringList{"Button41Lev1Var2"})
        << u"А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз."_s;
    QTest::newRow("imps: go home")
        << QStringList(kImps + QStringList{"Button41Lev1Var2"})
        << u"А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз."_s;
    QTest::newRow("CyberDemon without bread")
        << QStringList(kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1", "Button4Var2"})
        << u"Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так."_s;
    QTest::newRow("wager: refuse")
        << QStringList(kWager + QStringList{"Button41Lev2No"})
        << u"И остался Вася жить там вечно, и питался черт знает чем, потому что кормили его черти, а когда откормили, то съели. Конец игры."_s;
    QTest::newRow("thimbles: 2")
        << QStringList(kWager + QStringList{"Button41Lev2Yes", "Button41Lev3Var2"})
        << u"И по Вашей вине Вася поступил в рабство, закончил рабство, устроился на местную работу, стал начальником, сменил Дьявола на посту... в общем, хорошо поработали, молодец!"_s;
    QTest::newRow("riddle: Саня и Артем")
        << QStringList(kRiddle + QStringList{"Button41Lev4Var1"})
        << u"И он съел Васю. Зато теперь черт помнит, что он съел его в 21-м веке. Вот так время приходит к существам."_s;
    QTest::newRow("riddle: Дима и Оля") << QStringList(kRiddle + QStringList{"Button41Lev4Var2"})
                                        << u"И он съел вас. Даже имени не спросил."_s;
    QTest::newRow("riddle: Толя и Черт") << QStringList(kRiddle + QStringList{"Button41Lev4Var3"})
                                         << u"И съел Вас... то есть, Васю."_s;
    QTest::newRow("wish 1: Кварбело") << QStringList(kWishPage1 + QStringList{"Button41Lev5Var1"})
                                      << u"И зарезал Васю."_s;
    QTest::newRow("wish 2: Тумпасси") << QStringList(kWishPage1 + QStringList{"Button41Lev5Var2"})
                                      << u"И исчез.А Вася пошел домой."_s;
    QTest::newRow("wish 3: the girl, the billion and the helicopter")
        << QStringList(kWishPage1 + QStringList{"Button41Lev5Var3"})
        << u"Девушка оказалась очень голодной и съела Васю. Зато досталась вам. Вместе с остальным добром. Я не знаю, нужна ли она вам... можете скинуть мне ее (и все остальное ненужное, конечно) на \"мыло\"."_s;
    QTest::newRow("wish 4: Дульсимо")
        << QStringList(kWishPage1 + QStringList{"Button41Lev5Var4"})
        << u"На первую же ночь Вася обнаружил, что ненакрашенной Дульсимо втрое больше лет, чем ему. Во всяком случае, визуально. Подсказали, постарались, благодарю как никогда уж."_s;
    QTest::newRow("wish 5: world peace") << QStringList(kWishPage2 + QStringList{"Button41Lev5Var5"})
                                         << u"А потом все передрались на радостях."_s;
    QTest::newRow("wish 6: Internet and a computer")
        << QStringList(kWishPage2 + QStringList{"Button41Lev5Var6"})
        << u"Но вообще, Unreal 2100 - классная игруха. Правда, слизана с \"PacMan 5d 3000\", но это даже стильно. А вот Интернет подкачал. Оказалось, что какие-то бомжи вылезли в космос и сняли со спутника весь цветной металл. И теперь этот спутник летит прямо в центр деревни Dezedidadevaz."_s;
    QTest::newRow("wish 7: Тырмано in mp3")
        << QStringList(kWishPage2 + QStringList{"Button41Lev5Var7"})
        << u"И оказался Вася дома с Кварбело в руке. И слушал речи Тырмано до конца жизни с блаженной улыбкой. Конечно, после того, как вручил неизвестному товарищу обратно его артефакт."_s;
    QTest::newRow("wish 8: burn \"Дом-2\"")
        << QStringList(kWishPage3 + QStringList{"Button41Lev5Var8"})
        << u"И дал Черт Васе взрывчатку, и пошел Вася штурмом на \"Дом-2\". Получится ли у него? Об этом мы узнаем в новой игре - \"Брынзотоп\"!"_s;
    QTest::newRow("wish 9: КВН on DVD")
        << QStringList(kWishPage3 + QStringList{"Button41Lev5Var9"})
        << u"Пришел Вася домой и вспомнил, что у него нет видика для DVD. И смеялся он, глядя на диски. Вот так сядет вечером, возьмет коробочку и смеется: финал 1961-1\\2, 1989 - четвертьфинал, 1996 - выездные игры Австралии..."_s;
    QTest::newRow("wish 10: a DVD player")
        << QStringList(kWishPage3 + QStringList{"Button41Lev5Var10"})
        << u"Но не было у Васи КВНов. И смеялся Вася, глядя на видак. И лопнул от смеха."_s;
    QTest::newRow("wish 11: life on Mars")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var11"})
        << u"Как только Вася вернулся домой, к его подъезду подъехала черная \"Волга\" и оттуда вышли люди в черном. Они зашли к Васе, забрали его в свой автомобиль и кто знает, что с ним стало..."_s;
    QTest::newRow("wish 12: Harry Potter")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var12"})
        << u"Я уважаю Гарри Поттера и читал все книги Пимпелли про него, просто уж очень много про него книг. Да и сама писательница тоже на 7 книгах останавливаться не собирается..."_s;
    QTest::newRow("wish 13: a time machine")
        << QStringList(kWishPage4 + QStringList{"Button41Lev5Var13"})
        << u"Вася отправился в будущее, чтобы продать свои деньги филателистам и купить крутой комп... во какой Вася коварный. Но машина врезалась в дерево Силы и взорвалась. Васю вынесло в 22961 год и он там попал в зоопарк как живой человек разумный образца 2006 года. Но комп ему все же там поставили. Рядом с зеркалом, между кубиками и бананами."_s;
    QTest::newRow("Kulichki with bread: money")
        << QStringList(kKulichkiWithBread + QStringList{"Button5Var1"})
        << u"И хранил Вася как память свой хлебушек родной, черный, по 0.8 кг весом булка."_s;
    QTest::newRow("Kulichki fed: money")
        << QStringList(kKulichkiFed + QStringList{"Button5Var1"})
        << u"И жил Вася долго, но скучал очень на Мальдивах по хлебушку родному, черному, 0.8 кг булочка."_s;
    QTest::newRow("Kulichki with bread: the girl (full win)") << QStringList(
        kKulichkiWithBread + QStringList{"Button5Var2"}) << u"Да, кстати: поздравляю! Вы прошли этот квест!"_s;
    QTest::newRow("Kulichki fed: the girl")
        << QStringList(kKulichkiFed + QStringList{"Button5Var2"}) << u"Мораль: в знакомстве все пригодится."_s;
    QTest::newRow("Kulichki thimbles: the girl")
        << QStringList(kKulichkiThimbles + QStringList{"Button5Var2"}) << u"Мораль: в знакомстве все пригодится."_s;
    QTest::newRow("Kulichki: nothing")
        << QStringList(kKulichkiWithBread + QStringList{"Button5Var3"})
        << u"И зарезал Васю. Вот такая игра. Вообще-то, вы выиграли, потому что Вася пришел домой, просто это был не лучший финал."_s;
}

void TestStory::endings()
{
    QFETCH(QStringList, road);
    QFETCH(QString, lastLine);
    Game game;
    QVERIFY(game.play(road));
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
    QCOMPARE(game.lines().constLast(), lastLine);
}

void TestStory::scenes_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("hasBread");

    // The shared actions hide the options of every scene they are offered in.
    QTest::newRow("staring contest from the first scene") << kWithBread << kDarkness << true;
    QTest::newRow("staring contest from the rude answer")
        << QStringList{"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var2"} << kDarkness << true;
    QTest::newRow("errand accepted") << kWithoutBread << kDarkness << false;
    QTest::newRow("a day in place with bread")
        << kWithBread + QStringList{"Button2Lev1Var1"} << QStringList{"Button2Lev0Go", "Button2Lev0Sit"} << true;
    QTest::newRow("wander off") << kWithBread + QStringList{"Button2Lev1Var3"} << kStuck << true;
    QTest::newRow("go after a day in place")
        << kWithBread + QStringList{"Button2Lev1Var1", "Button2Lev0Go"} << kStuck << true;
    QTest::newRow("jump into the cauldron") << kWithBread + QStringList{"Button2Lev1Var4"} << kCauldron << true;
    QTest::newRow("lure with bread") << kWithBread + QStringList{"Button2Lev1Var5"} << QStringList{"Button2Dalee"}
                                     << false;
    QTest::newRow("lure without bread") << kWithoutBread + QStringList{"Button2Lev1Var5"} << QStringList{"Button2Dalee"}
                                        << false;
    QTest::newRow("monster with bread") << kMonster
                                        << QStringList{"Button3Var1", "Button3Var2", "Button3Var3", "Button3Var4"}
                                        << true;
    QTest::newRow("monster without bread")
        << kWithoutBread + QStringList{"Button2Lev1Var2"} << QStringList{"Button3Var1", "Button3Var4"} << false;
    QTest::newRow("talk to the monster") << kMonster + QStringList{"Button3Var1"}
                                         << QStringList{"Button3Lev1Var1", "Button3Lev1Var2", "Button3Lev1Var3"}
                                         << true;
    QTest::newRow("feed the monster") << kMonster + QStringList{"Button3Var3"}
                                      << QStringList{"Button3Lev2Var1", "Button3Lev2Var2"} << false;
    QTest::newRow("offer bread while talking") << kMonster + QStringList{"Button3Var1", "Button3Lev1Var1"}
                                               << QStringList{"Button3Lev2Var1", "Button3Lev2Var2"} << false;
    QTest::newRow("out-stare the monster")
        << kMonster + QStringList{"Button3Var2"} << QStringList{"Button3Lev3Var1", "Button3Lev3Var2"} << true;
    QTest::newRow("hall past the monster") << kHallOfDevils << kHall << true;
    QTest::newRow("hall out of the cauldron")
        << kWithBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1"} << kHall << true;
    QTest::newRow("hall out of the cauldron without bread")
        << kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1"} << kHall << false;
    QTest::newRow("imps' hall") << kImps << QStringList{"Button41Lev1Var1", "Button41Lev1Var2"} << false;
    QTest::newRow("CyberDemon starves") << kHallOfDevils + QStringList{"Button4Var2"} << QStringList{"Button4Dalee"}
                                        << true;
    // The three roads to Kulichki leave none of their buttons behind.
    QTest::newRow("Kulichki past the CyberDemon") << kKulichkiWithBread << kKulichki << true;
    QTest::newRow("Kulichki with the fed monster") << kKulichkiFed << kKulichki << false;
    QTest::newRow("Kulichki after the thimbles") << kKulichkiThimbles << kKulichki << false;
    QTest::newRow("the devil's proposal") << kWager << QStringList{"Button41Lev2Yes", "Button41Lev2No"} << false;
    QTest::newRow("the thimbles") << kThimbles << kThimbleRow << false;
    QTest::newRow("the riddle") << kRiddle << kRiddleAnswers << false;
    QTest::newRow("wish page 1") << kWishPage1 << kPage1 << false;
    QTest::newRow("wish page 2") << kWishPage2 << kPage2 << false;
    QTest::newRow("wish page 3") << kWishPage3 << kPage3 << false;
    QTest::newRow("wish page 4") << kWishPage4 << kPage4 << false;
}

void TestStory::scenes()
{
    QFETCH(QStringList, road);
    QFETCH(QStringList, options);
    QFETCH(bool, hasBread);
    Game game;
    QVERIFY(game.play(road));
    QCOMPARE(game.visible(), options);
    QCOMPARE(HasBread, hasBread);
}

void TestStory::monsterWithoutBreadLeavesAGap()
{
    Game game;
    QVERIFY(game.play(kWithoutBread + QStringList{"Button2Lev1Var2"}));
    QCOMPARE(game.button(u"Button3Var1"_s)->geometry().top(), 240);
    QCOMPARE(game.button(u"Button3Var4"_s)->geometry().top(), 336);
    QVERIFY(!game.button(u"Button3Var2"_s)->isVisible()); // Top 272
    QVERIFY(!game.button(u"Button3Var3"_s)->isVisible()); // Top 304
}

void TestStory::darknessSaysWhatVasyaHolds()
{
    Game withBread;
    QVERIFY(withBread.play(kWithBread));
    Game without;
    QVERIFY(without.play(kWithoutBread));
    QCOMPARE(withBread.lines().size(), 6);
    QCOMPARE(withBread.lines()[4],
        u"Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках были только 5 булок хлеба и Кварбело."_s);
    QCOMPARE(without.lines(),
        QStringList({
            u"Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках была только Кварбело."_s,
            u"Откуда-то справа донесся рык. Итак, я второй раз вас спрашиваю: что делать? Как быть?"_s,
        }));
    QCOMPARE(withBread.lines().constLast(), without.lines().constLast());
}

void TestStory::cyberDemonOpensOnce_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("next");
    QTest::newRow("with bread") << kHallOfDevils + QStringList{"Button4Var2"} << u"Button4Dalee"_s;
    QTest::newRow("without bread") << kWithoutBread + QStringList{"Button2Lev1Var4", "Button2Lev2Var1", "Button4Var2"}
                                   << u"ButtonGameOver"_s;
}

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

void TestStory::askingTheWayDoesNothing()
{
    Game game;
    QVERIFY(game.play(kHallOfDevils));
    const QStringList lines = game.lines();
    QVERIFY(game.click(u"Button4Var1"_s));
    QCOMPARE(game.visible(), kHall);
    QCOMPARE(game.lines(), lines);
}

void TestStory::restartBringsTheBreadBack()
{
    Game game;
    QVERIFY(game.play(kWithoutBread + QStringList{"Button2Lev1Var2", "Button3Var1", "ButtonGameOver"}));
    QVERIFY(HasBread);
    QVERIFY(game.play(kMonster));
    QCOMPARE(game.visible(), QStringList({"Button3Var1", "Button3Var2", "Button3Var3", "Button3Var4"}));
}

QTEST_MAIN(TestStory)
#include "tst_story.moc"
