// The hall of devils, the imps and the CyberDemon.

#include "Unit1.h"

#include "WrapButton.h"
#include "passages.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString kOneIsAStranger = u"Они смотрели друг на друга, и каждый знал, что один из них - чужой."_s;

} // namespace

void TForm1::Button2DaleeClick()
{
    hideOptions({Button2Dalee});
    showOptions({Button41Lev1Var1, Button41Lev1Var2});
    Memo1->clear();
    writeLines({
        kIntoTheBigHall,
        u"Вдруг к нему подбежали чертенята и начали клянчить:"_s,
        u"- Дядь, дай копеечку!"_s,
        u"- Нету у меня копеечки."_s,
        u"- Ну дай две копеечки!"_s,
        u"- Ну нету у меня двух копеечек."_s,
        u"- Дядя, ты злой. Дай три копеечки."_s,
        u"- Нету у меня трех копеечек."_s,
        u"На трех рублях Вася заметил, что чертенят стало меньше. На десяти рублях двадцати трех копеечках он понял, что чертенок остался один. Наконец, когда он рассвирепел и полез за Кварбело, чтобы показать чертенку, что у него есть, он понял, что его обокрали дочиста. Поняв, что Вася уже все понял, чертенок убежал."_s,
    });
}

void TForm1::Button41Lev1Var2Click()
{
    hideOptions({Button41Lev1Var1, Button41Lev1Var2, Button4Var1, Button4Var2});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines(
        {u"А домой Вася не вернется, а я и забыл. Жаль, но придется отбросить этот вариант. Возвращайтесь назад и попробуйте еще раз."_s});
}

void TForm1::Button4Var2Click()
{
    hideOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    Memo1->clear();
    writeLines({u"Итак, Вася пошел по воле сердца и наткнулся на КиберДемона."_s});
    if (HasBread) {
        writeLines({
            u"- Ты не отсюда, - заметил Вася."_s,
            u"- Да, я не отсюда, - заметил КиберДемон."_s,
            kOneIsAStranger,
            u"Но почему Вася наткнулся именно на КиберДемона?"_s,
            u"- ХЛЕБ!! - вскрикнул КиберДемон. - Я знаю, почему ты здесь! Ты захотел убить меня этими булками! Этими аппетитными булочками по 0,8 кг каждая! - и умер от голода."_s,
            u"А Вася от греха подальше отошел подальше и спросил дорогу до Черта на Кулички."_s,
        });
        showOptions({Button4Dalee});
    } else {
        writeLines({
            u"- Ты не отсюда, - заметил КиберДемон."_s,
            u"- Да, я не отсюда, - заметил Вася."_s,
            kOneIsAStranger,
            u"Но почему КиберДемон наткнулся именно на Васю?"_s,
            u"Подумал-подумал Демон над этим вопросом и превратил Васю в своего собрата."_s,
            u"Вася благодарит вас за такую подставу. Поэтому возвращайтесь и подумайте, что сделали не так."_s,
        });
        showOptions({ButtonGameOver});
    }
}
