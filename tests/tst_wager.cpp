// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "game.h"
#include "roads.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What a message window showed, read while it was open.
struct Shown
{
    bool open = false;
    bool modal = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    bool wraps = false;
    QPoint centre;
    QPoint screenCentre;
    bool closed = false;
};

// Arms a reader that inspects the next message window and closes it: with the given key,
// with a click on OK (Key_Space) or as the title bar does (Key_unknown).
void readNextMessage(Shown &shown, Qt::Key closeWith)
{
    QTimer::singleShot(0, [&shown, closeWith] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.open = true;
        shown.modal = box->isModal();
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.format = box->textFormat();
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == box->text())
                shown.wraps = label->wordWrap();
        }
        shown.centre = box->frameGeometry().center();
        shown.screenCentre = box->screen()->availableGeometry().center();
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        if (closeWith == Qt::Key_unknown)
            box->close(); // as the title bar's close button does
        else if (closeWith == Qt::Key_Space)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            QTest::keyClick(box, closeWith);
        shown.closed = !box->isVisible();
        box->close(); // never leave the test hanging in the box
    });
}

} // namespace

// The devil's wager, its message window, the wish pages and the endings that alter the end button.
class TestWager : public QObject
{
    Q_OBJECT

private slots:
    void thimbleRowStandsSideBySide();
    void everyOneWins_data();
    void everyOneWins();
    void messageLeavesTheRiddleAsItWas();
    void pagingKeepsThePassage();
    void alteredEndButtonIsRestored_data();
    void alteredEndButtonIsRestored();
};

void TestWager::thimbleRowStandsSideBySide()
{
    Game game;
    QVERIFY(game.play(kThimbles));
    QCOMPARE(game.sceneId(), u"Button41Lev2YesClick:nobread"_s); // the thimbles, as docs/story.txt has them
    int right = 0;
    for (const QString &name : game.visible()) {
        const QRect place = game.button(name)->geometry();
        QCOMPARE(place.top(), 240);
        QCOMPARE(place.height(), 41);
        QVERIFY(place.left() > right);
        right = place.right();
    }
    QCOMPARE(game.visible().size(), 5);
}

void TestWager::everyOneWins_data()
{
    QTest::addColumn<QString>("thimble");
    QTest::newRow("first 1") << u"Button41Lev3Var1"_s;
    QTest::newRow("second 1") << u"Button41Lev3Var11"_s;
    QTest::newRow("third 1") << u"Button41Lev3Var111"_s;
}

void TestWager::everyOneWins()
{
    QFETCH(QString, thimble);
    Game game;
    QVERIFY(game.play(kThimbles + QStringList{thimble}));
    QCOMPARE(game.visible(), QStringList{"Button41Dalee"});
    QCOMPARE(game.sceneId(), u"Button41Lev3Var1Click:nobread"_s); // "Вы ответили верно", whichever thimble
    QVERIFY(!game.scene().HasBread);
}

void TestWager::messageLeavesTheRiddleAsItWas()
{
    Game game;
    QVERIFY(game.play(kRiddle));
    const QStringList visible = game.visible();
    const QStringList lines = game.lines();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_unknown}) {
        Shown shown;
        readNextMessage(shown, key);
        QVERIFY(game.click(u"Button41Lev4Var4"_s));
        QVERIFY(shown.open);
        QVERIFY(shown.modal);
        QCOMPARE(shown.title, u"Кварбело"_s);
        QCOMPARE(shown.text,
            u"Черт знает, как их зовут, вы правы. Но в данный момент он терпеливо ждет вашего ответа и параллельно успевает резаться в Diablo 2. Если вы не хотите оказаться на месте его мыши, которая уже дымится от напряжения, отвечайте быстрее."_s);
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.format, Qt::PlainText);
        QVERIFY(shown.wraps);
        QVERIFY((shown.centre - shown.screenCentre).manhattanLength() <= 4); // centred, give or take rounding
        QCOMPARE(shown.buttons, QStringList{"OK"});
        QVERIFY(shown.closed);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(game.visible(), visible);
        QCOMPARE(game.lines(), lines);
    }
}

void TestWager::pagingKeepsThePassage()
{
    Game game;
    QVERIFY(game.play(kWishPage1));
    const QStringList page1 = game.visible();
    const QStringList lines = game.lines();
    QCOMPARE(game.sceneId(), u"Button41Lev4Var5Click:nobread"_s); // the first page of wishes
    QVERIFY(game.play({"Button41Lev5List2", "Button41Lev5List3", "Button41Lev5List4"}));
    QCOMPARE(game.lines(), lines);
    QVERIFY(game.play({"Button41Lev5List03", "Button41Lev5List02", "Button41Lev5List1"}));
    QCOMPARE(game.visible(), page1);
    QCOMPARE(game.lines(), lines);
}

void TestWager::alteredEndButtonIsRestored_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("height");
    QTest::newRow("the Internet") << kWishPage2 + QStringList{"Button41Lev5Var6"} << u"THE END of the Vizovavaziriz"_s
                                  << 25;
    QTest::newRow("burn \"Дом-2\"") << kWishPage3 + QStringList{"Button41Lev5Var8"}
                                    << u"NOT QUITE THE END! Vasya will be back in a new game - \"Pumbleroo\"!"_s << 75;
}

void TestWager::alteredEndButtonIsRestored()
{
    QFETCH(QStringList, road);
    QFETCH(QString, caption);
    QFETCH(int, height);
    Game game;
    QVERIFY(game.play(road));
    WrapButton *end = game.button(u"ButtonGameOver"_s);
    QCOMPARE(end->text(), caption);
    QCOMPARE(end->geometry(), QRect(8, 336, 673, height));
    if (height > 25) {
        // The long caption stands on one line, vertically centred in the tall button.
        const QFontMetrics metrics(end->font());
        QVERIFY(metrics.horizontalAdvance(caption) <= end->captionRect().width());
        QVERIFY(!end->wordWrap());
    }

    QVERIFY(game.click(u"ButtonGameOver"_s));
    QCOMPARE(end->text(), u"THE END"_s);
    QCOMPARE(end->geometry(), QRect(8, 336, 673, 25));
    QVERIFY(game.play({"Button0Var1"}));
    QCOMPARE(end->text(), u"THE END"_s);
    QCOMPARE(end->height(), 25);
}

QTEST_MAIN(TestWager)
#include "tst_wager.moc"
