// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "game.h"

using namespace Qt::StringLiterals;

namespace {

// In the order visible() reports them, as lists compare by order. The last is the right answer;
// the other three end the game.
const QStringList kAnswers = {"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"};

} // namespace

// The opening question, the end button and the restart.
class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    void wrongAnswerEndsAndRestartAsksAgain_data();
    void wrongAnswerEndsAndRestartAsksAgain();
    void restartRestoresEndButtonAndBread();
    void rightAnswerMeetsTheStranger();
};

// The rows cover the three wrong answers, which must behave alike; the right one has its own test,
// rightAnswerMeetsTheStranger().
void TestFlow::wrongAnswerEndsAndRestartAsksAgain_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("1000 год до н.э.") << u"Button0Var1"_s;
    QTest::newRow("2000 год любой эры") << u"Button0Var2"_s;
    QTest::newRow("1961 год до н.э.") << u"Button0Var3"_s;
}

void TestFlow::wrongAnswerEndsAndRestartAsksAgain()
{
    QFETCH(QString, answer);
    Game game;
    // Recorded before the first click, so the restart is measured against the untouched opening
    // and not against fixed numbers.
    QHash<QString, QRect> places;
    for (const QString &name : kAnswers)
        places.insert(name, game.button(name)->geometry());

    QVERIFY(game.click(answer));
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
    // The scenes by their ids; their passages are docs/story.txt's.
    QCOMPARE(game.sceneId(), u"Button0Var1Click"_s); // the three wrong answers' one passage
    QCOMPARE(game.button(u"ButtonGameOver"_s)->text(), u"THE END"_s);
    QCOMPARE(game.button(u"ButtonGameOver"_s)->geometry(), QRect(8, 336, 673, 25));

    QVERIFY(game.click(u"ButtonGameOver"_s));
    QCOMPARE(game.visible(), kAnswers);
    QCOMPARE(game.sceneId(), u"FormCreate:bread"_s); // the opening question
    for (const QString &name : kAnswers)
        QCOMPARE(game.button(name)->geometry(), places.value(name));
}

void TestFlow::restartRestoresEndButtonAndBread()
{
    Game game;
    QVERIFY(game.click(u"Button0Var1"_s));
    // Works on a copy of the ended scene and puts it back through restore(). Caption, height and
    // bread all differ from their opening values, so the restart has something to undo.
    GameState altered = game.scene();
    altered.endCaption = "THE END of something else";
    altered.endHeight = 75;
    altered.HasBread = false;
    game.form->restore(altered);
    WrapButton *end = game.button(u"ButtonGameOver"_s);
    // Proves the altered height of 75 took effect; without this, finding 25 after the restart
    // would show nothing.
    QCOMPARE(end->geometry(), QRect(8, 336, 673, 75));

    // The pointer taken above is used again after this click, so the restart has to reset the
    // existing button, not replace it.
    QVERIFY(game.click(u"ButtonGameOver"_s));
    QCOMPARE(end->text(), u"THE END"_s);
    QCOMPARE(end->geometry(), QRect(8, 336, 673, 25));
    QVERIFY(game.scene().HasBread);
    QCOMPARE(game.visible(), kAnswers);
}

void TestFlow::rightAnswerMeetsTheStranger()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s));
    QCOMPARE(game.sceneId(), u"Button0Var4Click:bread"_s); // the stranger, as docs/story.txt has him
    QCOMPARE(game.visible(),
        QStringList({"Button1Lev1Var1", "Button1Lev1Var2", "Button1Lev1Var3", "Button1Lev1Var4", "Button1Lev1Var5"}));
    // The right answer must not cost the bread, on which later scenes depend.
    QVERIFY(game.scene().HasBread);
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
