// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The stranger: Вася meets him on the way home, gets Кварбело and, with or without the bread, wakes in the darkness.

#include "story.h"

namespace {

constexpr char kRanAway[] = QT_TRANSLATE_NOOP(
    "TForm1", "И обратился Вася в бегство. И на этом закончилось все приключение. Можете закрывать программу.");
constexpr char kRoarFromTheRight[] = QT_TRANSLATE_NOOP(
    "TForm1", "Откуда-то справа донесся рык. Итак, я второй раз вас спрашиваю: что делать? Как быть?");

} // namespace

void Story::Button1Lev1Var1Click()
{
    hideOptions({Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3, Button1Lev1Var4, Button1Lev1Var5});
    showOptions({ButtonGameOver});
    newPassage({kRanAway});
}

void Story::Button1Lev1Var2Click()
{
    hideOptions({Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3, Button1Lev1Var4, Button1Lev1Var5});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Вы забили незнакомца до смерти и вас посадили в тюрьму. Между прочим, это даже не было самообороной. Эх, какой же вы кровожадный, а Васечка и мучается...")});
}

void Story::Button1Lev1Var3Click()
{
    hideOptions({Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3, Button1Lev1Var4, Button1Lev1Var5});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Едва Вася сделал шаг, незнакомец набросился на него и разорвал на куски. Мелкие куски. Вот тебе и сходил Вася за хлебушком...")});
}

void Story::Button1Lev1Var4Click()
{
    hideOptions({Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3, Button1Lev1Var4, Button1Lev1Var5});
    showOptions({Button1Lev2Var1, Button1Lev2Var2, Button1Lev2Var3});
    newPassage({
        //: The stranger's curse, cut short: "Go to..." (hell). The option after it, "Идти", takes it at its word.
        QT_TRANSLATE_NOOP("TForm1", "\"Иди ты...\""),
        QT_TRANSLATE_NOOP("TForm1", "Что делать дальше?"),
    });
}

void Story::Button1Lev2Var1Click()
{
    hideOptions({Button1Lev2Var1, Button1Lev2Var2, Button1Lev2Var3});
    showOptions({ButtonGameOver});
    newPassage({kRanAway});
}

void Story::Button1Lev2Var2Click()
{
    hideOptions({Button1Lev2Var1, Button1Lev2Var2, Button1Lev2Var3, Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3,
        Button1Lev1Var4, Button1Lev1Var5});
    showOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Вася издавна был чемпионом города по игре в гляделки. Он мог часами глядеть врагу в глаза, потому что мог спать с открытыми глазами. Он переиграл последнего противника еще в десятом классе, поэтому уже успел соскучиться по соперникам. Надо сказать, что незнакомец тоже был не прост. Когда Большой Колокол разбудил город в двенадцать ночи, незнакомец не выдержал и сказал:"),
        QT_TRANSLATE_NOOP("TForm1", "- Ну что ж, вы мне подходите."),
        QT_TRANSLATE_NOOP(
            "TForm1", "Не отрывая глаз от глаз Васи, он вытащил из кармана длинную синюю конечность и продолжил:"),
        QT_TRANSLATE_NOOP("TForm1",
            "- Я вижу, что вы обладаете мощным взглядом. Он станет вашим оружием. А поможет вам вот это. Это - Кварбело. Сейчас я хочу, чтобы вы пошли к Черту на Кулички и победили его. Вы играли в Диабло?.. По глазам вижу, что да. Итак, я даю вам вот эту ногу, вы идете к черту и забираете у него любой ценой вторую такую же ногу, потому что моя лошадь уже хромает."),
        QT_TRANSLATE_NOOP("TForm1",
            "Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках были только 5 булок хлеба и Кварбело."),
        kRoarFromTheRight,
    });
}

void Story::Button1Lev2Var3Click()
{
    m_state.HasBread = false;
    hideOptions({Button1Lev2Var1, Button1Lev2Var2, Button1Lev2Var3});
    showOptions({Button1Lev3Var1, Button1Lev3Var2});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Съев все пять булок, незнакомец сказал:"),
        QT_TRANSLATE_NOOP("TForm1", "- Вы интересный человек. Я дарю вам за это мою Кварбело."),
        QT_TRANSLATE_NOOP("TForm1", "С этими словами он вытащил из кармана длинную синюю конечность и дал Васе."),
        QT_TRANSLATE_NOOP("TForm1",
            "- Я хочу, чтобы вы пошли к Черту на Кулички и забрали у него вторую такую же. Потому что на трехногой лошади далеко не уедешь. Когда вы мне отдадите обе ноги, я вам щедро заплачу. Договорились?"),
    });
}

void Story::Button1Lev3Var1Click()
{
    hideOptions({Button1Lev3Var1, Button1Lev3Var2});
    showOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Вася очнулся только в темноте. Незнакомца не было. Не с кем было играть в гляделки, потому что со всех сторон глядела темнота и ее нельзя было оштрафовать за фальстарт. В руках была только Кварбело."),
        kRoarFromTheRight,
    });
}

void Story::Button1Lev3Var2Click()
{
    hideOptions({Button1Lev3Var1, Button1Lev3Var2});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Ну, нет так нет.")});
}
