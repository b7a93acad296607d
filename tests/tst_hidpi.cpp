// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Run at QT_SCALE_FACTOR 1, 1.5 and 2 (see CMakeLists.txt): the layout is in
// device-independent pixels, so the window grows with the scale and every
// caption is drawn whole inside its button.

#include "endings.h"
#include "endingsbook.h"
#include "keys.h"
#include "map.h"
#include "mapwindow.h"
#include "roads.h"

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

qreal expectedScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

// The device pixels where the caption leaves ink: the button drawn with and without it.
QRect inkOf(WrapButton *button)
{
    const QString caption = button->caption();
    const QImage with = button->grab().toImage();
    button->setCaption(QString());
    const QImage without = button->grab().toImage();
    button->setCaption(caption);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void theWindowGrowsWithTheScale();
    void theWholeFrameIsOnTheScreen();
    void everyWindowIsOnTheScreen();
    void theMapOpensOnTheGamesScreen();
    void everyCaptionIsDrawnWhole();
    void thePaneWrapsItsText();
};

void TestHiDpi::theWindowGrowsWithTheScale()
{
    const qreal scale = expectedScale();
    Game game;
    QCOMPARE(game.form->devicePixelRatioF(), scale);
    // The design stays in device-independent pixels.
    QCOMPARE(game.form->size(), QSize(689, 425));
    QCOMPARE(game.form->Memo1->geometry(), QRect(8, 8, 673, 225));
    const QPixmap shot = game.form->grab();
    QCOMPARE(shot.devicePixelRatio(), scale);
    QVERIFY2(qAbs(shot.width() - 689 * scale) <= 1 && qAbs(shot.height() - 425 * scale) <= 1,
        qPrintable(u"%1x%2"_s.arg(shot.width()).arg(shot.height())));
}

// Run on screens of several sizes too (see CMakeLists.txt): the window keeps the
// design's place where its whole frame fits there, and otherwise moves, without
// changing its size, so that it lies inside the screen, or where it is larger than
// the screen, so that its top-left corner is on it.
void TestHiDpi::theWholeFrameIsOnTheScreen()
{
    Game game;
    const QRect available = game.form->screen()->availableGeometry();
    const QRect frame = game.form->frameGeometry();
    const QString where = u"frame %1,%2 %3x%4 on %5x%6"_s.arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height());
    qInfo("%s", qPrintable(where));
    QCOMPARE(game.form->size(), QSize(689, 425));
    QVERIFY2(frame.size() != game.form->size(), "the platform draws no frame"); // the test means the frame
    const bool fits = frame.width() <= available.width() && frame.height() <= available.height();
    if (available.contains(QRect(QPoint(192, 119), frame.size())))
        QCOMPARE(frame.topLeft(), QPoint(192, 119));
    else if (fits)
        QVERIFY2(available.contains(frame), qPrintable(where));
    else
        QVERIFY2(available.contains(frame.topLeft()), qPrintable(where));
    // Each edge that fits stays inside.
    if (frame.width() <= available.width())
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(), qPrintable(where));
    if (frame.height() <= available.height())
        QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(), qPrintable(where));
}

// Also run on screens of several sizes: the map, the book and the help, each with its
// whole frame on the screen, the book's buttons inside it and each of its lines whole
// (one that wraps, the full win's, as high as its lines).
// With two monitors, the map opens on the one the game is on, as its other windows do.
void TestHiDpi::theMapOpensOnTheGamesScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("needs two screens: the test tst_hidpi_two_screens gives it them");
    CompanionGame game;
    QScreen *second = screens.at(1);
    game.form->move(second->availableGeometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(game.form->screen(), second);
    pressKeys(u"Ctrl+M"_s);
    MapWindow *map = game.companion->map()->window();
    QVERIFY(map);
    QTRY_VERIFY(map->isVisible());
    QCOMPARE(map->screen(), second);
    QVERIFY(second->geometry().contains(map->frameGeometry().center()));
}

void TestHiDpi::everyWindowIsOnTheScreen()
{
    {
        CompanionGame won; // a full win in the record, the book's longest line
        QVERIFY(won.play(kFullWin));
    }
    CompanionGame game;
    // Once the record has been read, on its worker, as it is long before a player's first key.
    QTRY_VERIFY(game.companion->endings()->record().isLoaded());
    const QRect available = game.form->screen()->availableGeometry();
    const auto where = [&](const QWidget *window) {
        const QRect frame = window->frameGeometry();
        return u"%1: frame %2,%3 %4x%5 on %6x%7"_s.arg(window->windowTitle())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(available.width())
            .arg(available.height());
    };

    pressKeys(u"Ctrl+M"_s);
    MapWindow *map = game.companion->map()->window();
    QVERIFY(map && QTest::qWaitForWindowExposed(map));
    QTRY_VERIFY2(available.contains(map->frameGeometry()), qPrintable(where(map)));
    map->close();
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());

    pressKeys(u"F1"_s);
    auto *help = game.form->findChild<QDialog *>(u"Help"_s);
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    QTRY_VERIFY2(available.contains(help->frameGeometry()), qPrintable(where(help)));
    help->close();
    QTRY_VERIFY(!game.form->findChild<QDialog *>(u"Help"_s));
    game.form->activateWindow();
    QTRY_VERIFY(game.form->isActiveWindow());

    bool seen = false;
    MessageAnswer look([&](QWidget *book) {
        const auto closing = qScopeGuard([book] { book->close(); }); // should a check fail
        QVERIFY(qobject_cast<EndingsBook *>(book));
        QTRY_VERIFY2(available.contains(book->frameGeometry()), qPrintable(where(book)));
        for (const QPushButton *button : book->findChildren<QPushButton *>())
            QVERIFY2(book->rect().contains(QRect(button->mapTo(book, QPoint()), button->size())),
                qPrintable(button->text()));
        auto *list = book->findChild<QListWidget *>();
        const QFontMetrics metrics(list->font());
        bool wrapped = false;
        for (int row = 0; row < list->count(); ++row) {
            const QString line = list->item(row)->text();
            if (metrics.horizontalAdvance(line) <= list->viewport()->width())
                continue;
            wrapped = wrapped || row == 42;
            QVERIFY2(list->visualItemRect(list->item(row)).height() >= 2 * metrics.height(), qPrintable(line));
        }
        QVERIFY2(wrapped, "the full win's line is no longer than the book is wide: the test shows nothing");
        seen = true;
    });
    pressKeys(u"Ctrl+H"_s);
    QVERIFY(seen);
}

void TestHiDpi::everyCaptionIsDrawnWhole()
{
    const qreal scale = expectedScale();
    Game game;
    const int line = qRound(16 * scale);
    for (const OptionRow &row : kOptionCatalogue) {
        WrapButton *button = game.form->makeButton(row.option);
        const bool hidden = button->isHidden();
        button->show();
        const QRect ink = inkOf(button);
        button->setVisible(!hidden);

        const QRectF area = QRectF(button->captionRect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QRect inside = QRectF(area.topLeft() * scale, area.bottomRight() * scale).toAlignedRect();
        const QString where = QLatin1String(row.name)
            + u": ink %1,%2 %3x%4 in %5,%6 %7x%8"_s.arg(ink.x())
                  .arg(ink.y())
                  .arg(ink.width())
                  .arg(ink.height())
                  .arg(inside.x())
                  .arg(inside.y())
                  .arg(inside.width())
                  .arg(inside.height());
        QVERIFY2(!ink.isEmpty(), qPrintable(where));
        // Text cut by the button's edge would touch the edge of its area.
        QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
        // Wrapped captions take two lines, the others one.
        QVERIFY2(
            row.wordWrap ? ink.height() > line && ink.height() <= 2 * line : ink.height() <= line, qPrintable(where));
    }
}

void TestHiDpi::thePaneWrapsItsText()
{
    Game game;
    // The wager: a passage longer than the pane.
    QVERIFY(game.play(kWager));
    QCOMPARE(game.form->Memo1->horizontalScrollBar()->maximum(), 0);
    QVERIFY(game.form->Memo1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(game.form->Memo1->verticalScrollBar()->value(), game.form->Memo1->verticalScrollBar()->maximum());
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
