#include "game.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

// The program where it cannot run as usual, and the end of it with the message window open.
class TestSurroundings : public QObject
{
    Q_OBJECT

private slots:
    void noDisplay_data();
    void noDisplay();
    void closingWithTheMessageWindowOpen();
};

void TestSurroundings::noDisplay_data()
{
#ifndef Q_OS_LINUX
    QSKIP("a display to open is X11's; Windows always has its desktop");
#endif
    QTest::addColumn<QString>("display"); // null: not set at all

    QTest::newRow("DISPLAY not set") << QString();
    QTest::newRow("no X server at DISPLAY") << u":65123"_s;
}

void TestSurroundings::noDisplay()
{
    QFETCH(QString, display);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    if (display.isNull())
        environment.remove(u"DISPLAY"_s);
    else
        environment.insert(u"DISPLAY"_s, display);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVARBELO_EXECUTABLE), {});
    QVERIFY2(game.waitForFinished(60000), "the program did not end");

    const QString said = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit); // not an abort
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY2(said.startsWith(u"kvarbelo: cannot open the display: could not connect to display"_s), qPrintable(said));
    QVERIFY(game.readAllStandardOutput().isEmpty());
}

void TestSurroundings::closingWithTheMessageWindowOpen()
{
    // As the program runs it: the window shown, then the application's own loop.
    Game game;
    QVERIFY(game.play({"Button0Var4", "Button1Lev1Var5", "Button2Lev1Var5", "Button2Dalee", "Button41Lev1Var1",
        "Button41Lev2Yes", "Button41Lev3Var0"}));
    bool messageShown = false;
    bool closedTogether = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messageShown = true;
            closer.stop();
            game.form->windowHandle()->close(); // as the title bar's close button does
            closedTogether = !box->isVisible() && !game.form->isVisible();
        }
    });
    closer.start();
    QTimer::singleShot(0, [&] { (void)game.click(u"Button41Lev4Var4"_s); });
    QTimer::singleShot(30000, [] { QApplication::exit(2); }); // stuck: fail rather than hang

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(messageShown);
    QVERIFY(closedTogether);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestSurroundings)
#include "tst_surroundings.moc"
