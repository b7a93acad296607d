// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "game.h"
#include "language.h"
#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <QTimer>

#include "session.h"

using namespace Qt::StringLiterals;

// The window itself: its start, its layout, its font, its pane and its keyboard.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void designStaysPutOnResize();
    void buttonFaceFollowsPalette();
    void fontIsFixedPitchWithSixteenPixelLine();
    void carriedFontComesFirst();
    void paneBreaksLinesAlikeInEveryStyle();
    void captionsFitTheirButtons();
    void captionsAreLiteral();
    void paneIgnoresKeystrokes();
    void paneTextCanBeCopied();
    void paneContextMenuIsInRussian();
    void longPassageShowsItsEndAndClearReturnsToTop();
    void focusWalksVisibleControlsInTabOrder();
    void keyboardPressesFocusedButton_data();
    void keyboardPressesFocusedButton();
};

void TestWindow::initTestCase()
{
    // The game's own font is installed: its choice of font says nothing.
    QTest::failOnWarning(QRegularExpression(u"font"_s));
    Game game;
}

void TestWindow::startState()
{
    Game game;
    QCOMPARE(game.form->windowTitle(), u"Кварбело"_s);
    QCOMPARE(game.sceneId(), u"FormCreate:bread"_s); // the opening question, as docs/story.txt has it
    QCOMPARE(game.visible(), QStringList({"Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"}));
    const int tops[] = {272, 304, 336, 368};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(game.button(game.visible()[i])->geometry(), QRect(8, tops[i], 673, 25));
    QVERIFY(game.scene().HasBread);
}

void TestWindow::designStaysPutOnResize()
{
    Game game;
    // The client area holds the whole design with an 8 px margin on every side.
    QCOMPARE(game.form->size(), QSize(8 + 673 + 8, 392 + 25 + 8));
    const QRect design(8, 8, 673, 392 + 25 - 8);
    QHash<QWidget *, QRect> before;
    for (QWidget *child : game.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(design.contains(child->geometry()), qPrintable(child->objectName()));
        before.insert(child, child->geometry());
    }
    for (const QSize size : {QSize(1200, 900), QSize(300, 200)}) {
        game.form->resize(size);
        QCoreApplication::processEvents();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
    }
    game.form->showMaximized();
    QCoreApplication::processEvents();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

void TestWindow::buttonFaceFollowsPalette()
{
    Game game;
    QPalette dark = game.form->palette();
    dark.setColor(QPalette::Button, QColor(40, 44, 52));
    game.form->setPalette(dark);
    const QImage image = game.form->grab().toImage();
    // A point of the client area that no control covers.
    QCOMPARE(image.pixelColor(QPoint(4, 240) * image.devicePixelRatio()), QColor(40, 44, 52));
}

void TestWindow::fontIsFixedPitchWithSixteenPixelLine()
{
    Game game;
    const QFontMetrics metrics(game.form->font());
    qInfo("font: %s, %d px, line %d px", qPrintable(QFontInfo(game.form->font()).family()),
        QFontInfo(game.form->font()).pixelSize(), metrics.lineSpacing());
    QVERIFY(metrics.lineSpacing() <= 16);
    QVERIFY(metrics.lineSpacing() >= 14);
    const int advance = metrics.horizontalAdvance(u'W');
    for (const QChar c : u"iЖш.1 ё"_s)
        QCOMPARE(metrics.horizontalAdvance(c), advance);
    // Every control shows the window's font.
    for (QWidget *child : game.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(child->font(), game.form->font());
}

void TestWindow::carriedFontComesFirst()
{
    // The Windows build carries Terminus: the window shows it, whatever fonts the system has.
    if (!QFile::exists(u":/kvarbelo/game.ttf"_s))
        QSKIP("this build carries no font");
    Game game;
    QCOMPARE(QFontInfo(game.form->font()).family(), u"Terminus (TTF)"_s);
}

// The passage as the pane shows it: one string a screen line.
static QStringList screenLines(const QPlainTextEdit *pane)
{
    QStringList lines;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

void TestWindow::paneBreaksLinesAlikeInEveryStyle()
{
    // Styles differ in the widths of a frame and a scroll bar (the Windows ones by 2
    // or 3 px, enough to move a word); the pane's text column does not. The passage
    // after the first answer has lines that fill the column to its last letter.
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    QStringList fusionLines;
    for (const QString &key : QStringList{u"Fusion"_s} + QStyleFactory::keys()) {
        QApplication::setStyle(key);
        Game game;
        QVERIFY(game.click(u"Button0Var4"_s));
        QCOMPARE(game.form->Memo1->viewport()->width(), 673 - 2 - 14);
        if (fusionLines.isEmpty())
            fusionLines = screenLines(game.form->Memo1);
        else
            QCOMPARE(screenLines(game.form->Memo1), fusionLines);
    }
    QVERIFY(
        fusionLines.contains(u"День начинался странно... Пытаясь выгнать Квакенко из головы, наш герой (мы будем "_s));
}

void TestWindow::captionsFitTheirButtons()
{
    Game game;
    const QStringList twoLines = {"Button1Lev1Var2", "Button41Lev5Var3", "Button41Lev5Var6", "Button5Var1"};
    for (const OptionRow &row : kOptionCatalogue) {
        const WrapButton *button = game.form->makeButton(row.option);
        const QFontMetrics metrics(button->font());
        const QRect room = button->captionRect();
        const QRect needed = metrics.boundingRect(room, button->captionFlags(), button->text());
        const QString name = QLatin1String(row.name);
        QVERIFY2(room.contains(needed), qPrintable(name));
        if (twoLines.contains(name)) {
            QVERIFY2(button->wordWrap(), qPrintable(name));
            // Exactly two lines: taller than one, shorter than three.
            QVERIFY2(needed.height() > metrics.height() + 1, qPrintable(name));
            QVERIFY2(needed.height() < 2 * metrics.lineSpacing() + metrics.height(), qPrintable(name));
        } else {
            QVERIFY2(!button->wordWrap(), qPrintable(name));
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width(), qPrintable(name));
        }
    }
    // The longest end button caption stands on one line too.
    WrapButton *end = game.form->makeButton(TForm1::ButtonGameOver);
    end->setCaption(u"NOT QUITE THE END! Vasya will be back in a new game - \"Pumbleroo\"!"_s);
    const QFontMetrics metrics(end->font());
    QVERIFY(metrics.horizontalAdvance(end->text()) <= end->captionRect().width());
}

void TestWindow::captionsAreLiteral()
{
    Game game;
    WrapButton *button = game.button(u"Button0Var1"_s);
    button->setCaption(u"Tom & &Jerry"_s);
    QCOMPARE(button->text(), u"Tom & &Jerry"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), u"Tom & &Jerry"_s);
    QVERIFY(button->shortcut().isEmpty());
    // Alt+J is no shortcut of the button.
    QTest::keyClick(game.form.get(), Qt::Key_J, Qt::AltModifier);
    QVERIFY(game.button(u"Button0Var1"_s)->isVisible());
    QCOMPARE(game.lines().size(), 1);
}

void TestWindow::paneIgnoresKeystrokes()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s));
    const QString before = game.form->Memo1->toPlainText();
    QApplication::clipboard()->setText(u"вставка"_s);
    game.form->Memo1->setFocus();
    // Digits are not typing: they press options from anywhere in the window (tst_keyboard).
    QTest::keyClicks(game.form->Memo1, u"abc !?"_s);
    QTest::sendKeyEvent(QTest::Click, game.form->Memo1, Qt::Key_unknown, u"й"_s, Qt::NoModifier);
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
             {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
             {Qt::Key_Z, Qt::ControlModifier}})
        QTest::keyClick(game.form->Memo1, key, modifiers);
    QCOMPARE(game.form->Memo1->toPlainText(), before);
    QCOMPARE(game.visible().size(), 5);
}

void TestWindow::paneTextCanBeCopied()
{
    Game game;
    game.form->Memo1->setFocus();
    QTest::keyClick(game.form->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(game.form->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
        u"Начнем, пожалуй. В каком году был совершен первый полет в космос? Я имею в виду удачный и человеческий, причем человек вернулся живым. Думайте быстрее, у вас есть 30 секунд."_s);
}

void TestWindow::paneContextMenuIsInRussian()
{
    setLanguage(*qApp, Language::Russian);
    Game game;
    QStringList items;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            poll.stop();
            for (const QAction *action : menu->actions())
                items << action->text().section(u'\t', 0, 0).remove(u'&');
            menu->close();
        }
    });
    poll.start();
    // A right click on the text, as the player opens the menu.
    QWidget *text = game.form->Memo1->viewport();
    QTest::mouseClick(game.form->windowHandle(), Qt::RightButton, {}, text->mapTo(game.form.get(), QPoint(20, 20)));
    QTRY_VERIFY(!items.isEmpty());
    QVERIFY2(items.contains(u"Копировать"_s) && items.contains(u"Выделить всё"_s), qPrintable(items.join(u", "_s)));
    QVERIFY(!items.contains(u"Copy"_s));
}

void TestWindow::longPassageShowsItsEndAndClearReturnsToTop()
{
    Game game;
    // The staring contest's passage is longer than the pane.
    QVERIFY(game.play({"Button0Var4", "Button1Lev1Var5"}));
    QScrollBar *bar = game.form->Memo1->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(game.form->Memo1->textCursor().position(), game.form->Memo1->document()->characterCount() - 1);
    // An ending clears the pane: the view goes back to the top.
    QVERIFY(game.play({"Button2Lev1Var4", "Button2Lev2Var3"}));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(game.lines().size(), 1);
}

void TestWindow::focusWalksVisibleControlsInTabOrder()
{
    Game game;
    QVERIFY(game.click(u"Button0Var4"_s));
    game.form->Memo1->setFocus();
    QStringList walk;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk,
        QStringList({"Button1Lev1Var1", "Button1Lev1Var2", "Button1Lev1Var3", "Button1Lev1Var4", "Button1Lev1Var5",
            "Memo1", "Button1Lev1Var1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Memo1"_s);
}

void TestWindow::keyboardPressesFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestWindow::keyboardPressesFocusedButton()
{
    QFETCH(int, key);
    Game game;
    WrapButton *answer = game.button(u"Button0Var2"_s);
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(game.visible(), QStringList{"ButtonGameOver"});
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
