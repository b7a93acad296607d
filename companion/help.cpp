// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "help.h"

#include "Unit1.h"
#include "language.h"
#include "onscreen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One text, so that a translation can reorder it whole.
constexpr char kHelp[] = QT_TRANSLATE_NOOP("Help",
    R"(Кварбело — шуточный текстовый квест. Вася идёт из магазина домой с пятью булками хлеба, и тут из-под земли вылезает мужичонка и отправляет его «на Кулички», к Чёрту, за второй волшебной синей ногой по имени Кварбело. Читайте каждый отрывок в окне текста и выбирайте, что делать Васе, кнопками под ним. Большинство выборов кончают игру (концовок 45); после каждой концовки кнопка THE END начинает игру заново с первого вопроса. Донесёт ли Вася хлеб, решает несколько поздних поворотов, и полная победа — только с хлебом до последней сцены.

Клавиши

Игра
Ctrl+Z, Backspace — отменить последний выбор: вернуться к сцене перед ним, как она была; снова и снова, до первого вопроса этой игры
Ctrl+Shift+Z, Ctrl+Y — повторить отменённые выборы, пока не сделан новый
Ctrl+N — новая игра: первый вопрос, как после THE END; посреди игры сначала спрашивает «Начать заново?» (Enter — да, Escape — нет)
Ctrl+O — продолжить с того же места: сцена, в которой вы оставили прошлую игру, с её историей отмен; «Всегда продолжать при запуске» в меню игры делает это при каждом запуске
Ctrl+H — книга концовок: сколько из 45 вы нашли и какие; Escape или Enter закрывает её
Ctrl+M — карта: сцены, которые вы уже видели, выходы, по которым прошли, и «?» на месте остальных
Ctrl+Q — выход
Ctrl+L — English: вся игра по-английски (в английской игре эта же клавиша — «Русский»)
F1 — эта справка; Escape закрывает её
R (в русской раскладке К) — для программы экранного доступа: прочитать текущий отрывок ещё раз
V (в русской раскладке М) — голос игры: читает вслух, на языке игры, каждый новый отрывок, вариант в фокусе, окно сообщения и новую концовку и замолкает от следующей клавиши; R — ещё раз текущий отрывок. Голос включён, пока не работает программа экранного доступа; V или «Голос игры» в меню включают и выключают его, и игра это запоминает
Клавиша, которой сейчас нечего делать (цифра, под которой нет варианта; отмена, когда отменять нечего), отвечает звонком, а программе экранного доступа — словом: «Нет такого варианта», «Нечего отменять»
Shift+F10, клавиша контекстного меню, правая кнопка мыши вне кнопок выбора — меню игры: те же действия и «Отмечать пройденные варианты» — уголок на вариантах, которые вы уже выбирали в любой игре
Все эти клавиши работают и в русской раскладке.

Выбор
Вниз, Вверх — перейти к следующему или предыдущему варианту в порядке чтения: сверху вниз, затем слева направо
Вправо, Влево — то же в ряду вариантов рядом друг с другом (напёрстки)
Пробел, Enter — выбрать вариант в фокусе
1 … 9 — выбрать первый … девятый вариант в порядке чтения, где бы ни был фокус, и цифрами цифровой клавиатуры тоже; где варианты подписаны цифрами (напёрстки «1», «1», «1», «2»), цифра выбирает первый вариант с этой подписью
Tab, Shift+Tab — перейти между текстом и видимыми вариантами

Текст
Стрелки, Page Up, Page Down, Home, End, пробел — двигаться по тексту и прокручивать его
Ctrl+A, Ctrl+C — выделить всё, копировать

Окно сообщения
Enter, Escape, пробел — закрыть его

Карта
Двойной щелчок по сцене или Enter на ней в списке — вернуться к ней: игра начинается заново и проходит кратчайшим известным путём; отмена ведёт назад по этому пути
Ctrl+колесо мыши, Ctrl+плюс, Ctrl+минус — масштаб
Стрелки, перетаскивание мышью — сдвинуть карту
Escape — закрыть карту)");

} // namespace

// Builds the help dialog over the given window and shows it without waiting: the function returns
// while the dialog is still open. The texts are set only in the function given to
// followLanguage(), so the widgets are made empty and get their words there. The button and Escape
// both end in QDialog::reject(), and the dialog then deletes itself with its children. The window
// must not be null, since its size is read.
void showHelpWindow(QWidget *window)
{
    // One help window at a time; F1 over it would open none anyway, as it is modal.
    auto *help = new QDialog(window);
    // No pointer to the dialog is kept here and each call makes a new one, so without this the
    // closed dialogs would pile up as hidden children of the game window.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setObjectName(u"Help"_s);
    help->setModal(true);

    auto *text = new QPlainTextEdit(help);
    text->setObjectName(u"HelpText"_s);
    text->setReadOnly(true);
    // This has to come after setReadOnly(), which sets interaction flags of its own with mouse
    // selection only. The keyboard flag is what lets the arrows move a cursor and select in a text
    // that can't be edited.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab goes on to the button instead of being taken by the text.
    text->setTabChangesFocus(true);

    auto *buttons = new QDialogButtonBox(help);
    // The reject role makes a click come out as the box's rejected() signal, which is connected
    // below. The text is empty until the language function sets it.
    QPushButton *close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    // A push button in a dialog is auto-default unless told otherwise, and Enter pressed in the
    // text would then click it and close the help.
    close->setAutoDefault(false);
    // The captured pointers stay good as long as the dialog does, since the text and the button
    // are its children. Each text is set in full from its Russian source, so the function can run
    // again for another language.
    followLanguage(help, [help, text, close] {
        //: The help window's title; %1 is the game's name.
        help->setWindowTitle(QCoreApplication::translate("Help", "Справка — %1").arg(TForm1::translated(kAppTitle)));
        text->setAccessibleName(QCoreApplication::translate("Help", "Справка"));
        // The whole Russian text is the lookup key: after a change of even one character in kHelp,
        // a translation made for the old text is no longer found and the Russian shows instead.
        text->setPlainText(QCoreApplication::translate("Help", kHelp));
        close->setText(QCoreApplication::translate("Help", "Закрыть"));
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::reject);

    auto *layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    help->resize(window->size());
    keepOnScreen(help, OnScreen::MoveAndShrink);
    // Focus asked for before show() is remembered and takes effect once the dialog is active, so
    // the arrows and Page Down work on the text at once.
    text->setFocus();
    help->show();
}
