// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The hall of devils, the imps and the CyberDemon.

#include "story.h"

#include "passages.h"

namespace {

constexpr char kOneIsAStranger[]
    = QT_TRANSLATE_NOOP("TForm1", "Они смотрели друг на друга, и каждый знал, что один из них - чужой.");

} // namespace

void Story::Button2DaleeClick()
{
    hideOptions({Button2Dalee});
    showOptions({Button41Lev1Var1, Button41Lev1Var2});
    newPassage({
        kIntoTheBigHall,
        QT_TRANSLATE_NOOP("TForm1", "Вдруг к нему подбежали чертенята и начали клянчить:"),
        QT_TRANSLATE_NOOP("TForm1", "- Дядь, дай копеечку!"),
        QT_TRANSLATE_NOOP("TForm1", "- Нету у меня копеечки."),
        QT_TRANSLATE_NOOP("TForm1", "- Ну дай две копеечки!"),
        QT_TRANSLATE_NOOP("TForm1", "- Ну нету у меня двух копеечек."),
        QT_TRANSLATE_NOOP("TForm1", "- Дядя, ты злой. Дай три копеечки."),
        QT_TRANSLATE_NOOP("TForm1", "- Нету у меня трех копеечек."),
        QT_TRANSLATE_NOOP("TForm1",
            "На трех рублях Вася заметил, что чертенят стало меньше. На десяти рублях двадцати трех копеечках он понял, что чертенок остался один. Наконец, когда он рассвирепел и полез за Кварбело, чтобы показать чертенку, что у него есть, он понял, что его обокрали дочиста. Поняв, что Вася уже все понял, чертенок убежал."),
    });
}

void Story::Button41Lev1Var2Click()
{
    hideOptions({Button41Lev1Var1, Button41Lev1Var2, Button4Var1, Button4Var2});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз.")});
}

void Story::Button4Var2Click()
{
    hideOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Итак, Вася пошел по воле сердца и наткнулся на КиберДемона.")});
    if (m_state.HasBread) {
        writeLines({
            QT_TRANSLATE_NOOP("TForm1", "- Ты не отсюда, - заметил Вася."),
            QT_TRANSLATE_NOOP("TForm1", "- Да, я не отсюда, - заметил КиберДемон."),
            kOneIsAStranger,
            QT_TRANSLATE_NOOP("TForm1", "Но почему Вася наткнулся именно на КиберДемона?"),
            QT_TRANSLATE_NOOP("TForm1",
                "- ХЛЕБ!! - вскрикнул КиберДемон. - Я знаю, почему ты здесь! Ты захотел убить меня этими булками! Этими аппетитными булочками по 0,8 кг каждая! - и умер от голода."),
            QT_TRANSLATE_NOOP(
                "TForm1", "А Вася от греха подальше отошел подальше и спросил дорогу до Черта на Кулички."),
        });
        showOptions({Button4Dalee});
    } else {
        writeLines({
            QT_TRANSLATE_NOOP("TForm1", "- Ты не отсюда, - заметил КиберДемон."),
            QT_TRANSLATE_NOOP("TForm1", "- Да, я не отсюда, - заметил Вася."),
            kOneIsAStranger,
            QT_TRANSLATE_NOOP("TForm1", "Но почему КиберДемон наткнулся именно на Васю?"),
            QT_TRANSLATE_NOOP("TForm1", "Подумал-подумал Демон над этим вопросом и превратил Васю в своего собрата."),
            QT_TRANSLATE_NOOP("TForm1",
                "Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так."),
        });
        showOptions({ButtonGameOver});
    }
}
