// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The devil at Kulichki: the three roads arrive at his question; the last three wishes.

#include "story.h"

namespace {

constexpr char kWhatsYourName[] = QT_TRANSLATE_NOOP("TForm1", "- Тебя как зовут? - поинтересовался Вася.");
//: The girl says her name.
constexpr char kKatya[] = QT_TRANSLATE_NOOP("TForm1", "- Катя.");
constexpr char kTwoLeftLegs[]
    = QT_TRANSLATE_NOOP("TForm1", "- Да что ж ты такой! На что мне две Кварбело! Мне правая была нужна!");

} // namespace

void Story::Button4DaleeClick()
{
    hideOptions({Button4Dalee, Button41Dalee, Button3Lev2Var1, Button3Lev2Var2});
    showOptions({Button5Var1, Button5Var2, Button5Var3});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "На Куличках было пусто. Слишком пусто."),
        QT_TRANSLATE_NOOP("TForm1", "- ЗАЧЕМ ТЫ ПОЯВИЛСЯ ЗДЕСЬ, СМЕРТНЫЙ?! - спросил громовой голос."),
        QT_TRANSLATE_NOOP("TForm1", "- Я ищу Черта на Куличках, - сказал Вася."),
        QT_TRANSLATE_NOOP("TForm1", "- Ой! А ведь это же я, - сказал громовой голос."),
        QT_TRANSLATE_NOOP("TForm1", "- Мне нужна Кварбело."),
        //: The Devil asks why Vasya needs a Kvarbelo.
        QT_TRANSLATE_NOOP("TForm1", "- Зачем?"),
        QT_TRANSLATE_NOOP("TForm1", "- Ну, у меня уже есть одна, и мне надо вторую. И еще я хочу домой."),
        QT_TRANSLATE_NOOP("TForm1", "- А еще что ты хочешь?"),
    });
}

void Story::Button5Var1Click()
{
    hideOptions({Button5Var1, Button5Var2, Button5Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "И очутился Вася дома, и был у него дом теперь на Мальдивах, и встретил его знакомый мужичонка. А Вася просто ничего не сказал ему, а просто сунул ему обе задние ноги и распрощался, не обращая на крики про то, что обе ноги левые.")});
    if (m_state.HasBread) {
        writeLines({QT_TRANSLATE_NOOP(
            "TForm1", "И хранил Вася как память свой хлебушек родной, черный, по 0.8 кг весом булка.")});
    } else {
        writeLines({QT_TRANSLATE_NOOP(
            "TForm1", "И жил Вася долго, но скучал очень на Мальдивах по хлебушку родному, черному, 0.8 кг булочка.")});
    }
}

void Story::Button5Var2Click()
{
    hideOptions({Button5Var1, Button5Var2, Button5Var3});
    showOptions({ButtonGameOver});
    clearPassage();
    if (m_state.HasBread) {
        writeLines({
            QT_TRANSLATE_NOOP("TForm1",
                "И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит хлеб и ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести."),
            kWhatsYourName,
            kKatya,
            QT_TRANSLATE_NOOP("TForm1", "- Э... Ты голодна? - спросил наш непутевый герой."),
            QT_TRANSLATE_NOOP(
                "TForm1", "- Да. - И она съела в один присест весь хлебушек, который он так долго на себе таскал."),
            QT_TRANSLATE_NOOP("TForm1",
                "И оказались они дома у Васи, а рядом появился тот самый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:"),
            kTwoLeftLegs,
            QT_TRANSLATE_NOOP("TForm1", "И хотел мужичонка зарезать Васю, а Катя взяла и сделала захват."),
            QT_TRANSLATE_NOOP("TForm1", "Мораль: люди, учитесь техникам самообороны."),
            QT_TRANSLATE_NOOP("TForm1", "Да, кстати: поздравляю! Вы прошли этот квест!"),
        });
    } else {
        writeLines({
            QT_TRANSLATE_NOOP("TForm1",
                "И появилась рядом с ним девушка невиданной красоты. И тут Вася понял, что он тут с ней стоит чумазый, держит ногу какую-то синюю, да еще заднюю, и ему еще как-то впечатление надо произвести."),
            kWhatsYourName,
            kKatya,
            QT_TRANSLATE_NOOP("TForm1", "Он не знал, что сказать, а только смотрел на нее. И тут она выпалила:"),
            QT_TRANSLATE_NOOP("TForm1", "- А у тебя есть что поесть? А то я голодна."),
            QT_TRANSLATE_NOOP("TForm1",
                "- Нет, - честно признался Вася. И девушка съела Васю. Эх, если бы были с ним верные 5 булок хлебушка..."),
            QT_TRANSLATE_NOOP("TForm1", "Мораль: в знакомстве все пригодится."),
        });
    }
}

void Story::Button5Var3Click()
{
    hideOptions({Button5Var1, Button5Var2, Button5Var3});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "И очутился Вася дома, и было у него в руках две задние ноги. А его встретил дома знакомый мужичонка. Вася передал ему ноги, а мужичонка их отбросил и вскричал:"),
        kTwoLeftLegs,
        QT_TRANSLATE_NOOP("TForm1",
            "И зарезал Васю. Вот такая игра. Вообще-то, вы выиграли, потому что Вася пришел домой, просто это был не лучший финал."),
    });
}
