// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The hall of devils, the imps and the CyberDemon.

#include "Unit1.h"

#include "WrapButton.h"
#include "passages.h"

#include <QPlainTextEdit>

namespace {

constexpr char kOneIsAStranger[]
    = QT_TRANSLATE_NOOP("TForm1", "Они смотрели друг на друга, и каждый знал, что один из них - чужой.");

} // namespace

void TForm1::Button2DaleeClick()
{
    hideOptions({Button2Dalee});
    showOptions({Button41Lev1Var1, Button41Lev1Var2});
    Memo1->clear();
    writeLines({
        kIntoTheBigHall,
        QT_TR_NOOP("Вдруг к нему подбежали чертенята и начали клянчить:"),
        QT_TR_NOOP("- Дядь, дай копеечку!"),
        QT_TR_NOOP("- Нету у меня копеечки."),
        QT_TR_NOOP("- Ну дай две копеечки!"),
        QT_TR_NOOP("- Ну нету у меня двух копеечек."),
        QT_TR_NOOP("- Дядя, ты злой. Дай три копеечки."),
        QT_TR_NOOP("- Нету у меня трех копеечек."),
        QT_TR_NOOP(
            "На трех рублях Вася заметил, что чертенят стало меньше. На десяти рублях двадцати трех копеечках он понял, что чертенок остался один. Наконец, когда он рассвирепел и полез за Кварбело, чтобы показать чертенку, что у него есть, он понял, что его обокрали дочиста. Поняв, что Вася уже все понял, чертенок убежал."),
    });
}

void TForm1::Button41Lev1Var2Click()
{
    hideOptions({Button41Lev1Var1, Button41Lev1Var2, Button4Var1, Button4Var2});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({QT_TR_NOOP(
        "А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз.")});
}

void TForm1::Button4Var2Click()
{
    hideOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    Memo1->clear();
    writeLines({QT_TR_NOOP("Итак, Вася пошел по воле сердца и наткнулся на КиберДемона.")});
    if (HasBread) {
        writeLines({
            QT_TR_NOOP("- Ты не отсюда, - заметил Вася."),
            QT_TR_NOOP("- Да, я не отсюда, - заметил КиберДемон."),
            kOneIsAStranger,
            QT_TR_NOOP("Но почему Вася наткнулся именно на КиберДемона?"),
            QT_TR_NOOP(
                "- ХЛЕБ!! - вскрикнул КиберДемон. - Я знаю, почему ты здесь! Ты захотел убить меня этими булками! Этими аппетитными булочками по 0,8 кг каждая! - и умер от голода."),
            QT_TR_NOOP("А Вася от греха подальше отошел подальше и спросил дорогу до Черта на Кулички."),
        });
        showOptions({Button4Dalee});
    } else {
        writeLines({
            QT_TR_NOOP("- Ты не отсюда, - заметил КиберДемон."),
            QT_TR_NOOP("- Да, я не отсюда, - заметил Вася."),
            kOneIsAStranger,
            QT_TR_NOOP("Но почему КиберДемон наткнулся именно на Васю?"),
            QT_TR_NOOP("Подумал-подумал Демон над этим вопросом и превратил Васю в своего собрата."),
            QT_TR_NOOP("Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так."),
        });
        showOptions({ButtonGameOver});
    }
}
