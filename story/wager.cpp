// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The devil's wager: the thimbles and the riddle of the sons.

#include "story.h"

void Story::Button41Lev1Var1Click()
{
    hideOptions({Button41Lev1Var1, Button41Lev1Var2});
    showOptions({Button41Lev2Yes, Button41Lev2No});
    newPassage({
        QT_TRANSLATE_NOOP(
            "TForm1", "Вася настиг чертенка прямо перед тем, как он хотел прыгнуть в закрывающийся потайной лаз."),
        QT_TRANSLATE_NOOP("TForm1", "- Говори, куда вы дели мои вещи!"),
        QT_TRANSLATE_NOOP("TForm1",
            "- Моя не трогала! Моя не понимай! - начал оправдываться чертенок, но после демонстративного пинка признался:"),
        QT_TRANSLATE_NOOP("TForm1", "- Мы их спрятали. Здесь недалеко, пойдем, покажу."),
        QT_TRANSLATE_NOOP("TForm1",
            "Но Вася просто взял его за шкирку и заставил показывать дорогу. Вскоре они пришли к взрослому черту."),
        QT_TRANSLATE_NOOP("TForm1", "- Отпусти сына, человек, - сказал черт."),
        QT_TRANSLATE_NOOP("TForm1", "- Верните вещи."),
        QT_TRANSLATE_NOOP("TForm1", "- Значит, так. Ты отпускаешь сына, а я..."),
        QT_TRANSLATE_NOOP("TForm1", "- Возвращаешь мне вещи."),
        QT_TRANSLATE_NOOP("TForm1",
            "- Нет. Я даю тебе один шанс их вернуть. Вот, смотри: три наперстка. В один я кладу шарик. Если сможешь проследить, где этот наперсток, отдам тебе твою штуку."),
        QT_TRANSLATE_NOOP("TForm1", "- Нет, отдай так, а то побью обоих."),
        QT_TRANSLATE_NOOP("TForm1", "Чертенок вывернулся и убежал."),
        QT_TRANSLATE_NOOP("TForm1",
            "- Вот видишь, - улыбнулся черт, - у тебя нет другого выбора. Я ставлю твою штуку, ты... себя. Идет?"),
    });
}

void Story::Button41Lev2YesClick()
{
    hideOptions({Button41Lev2Yes, Button41Lev2No});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Итак, наш герой согласился."),
        QT_TRANSLATE_NOOP("TForm1",
            "Даны три пронумерованных наперстка: 1, 1 и 1. Выберите номер наперстка, в котором находится шарик."),
    });
    showOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
}

void Story::Button41Lev2NoClick()
{
    hideOptions({Button41Lev2Yes, Button41Lev2No});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "И остался Вася жить там вечно, и питался черт знает чем, потому что кормили его черти, а когда откормили, то съели. Конец игры.")});
}

void Story::Button41Lev3Var1Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({Button41Dalee});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Вы ответили верно. Вася свободен!"),
        QT_TRANSLATE_NOOP("TForm1",
            "Итак, Вася получил свой артефакт и пришел к черту на Кулички. Правда, уже без хлебушка, который он уж и забыл, где потерял."),
    });
}

void Story::Button41Lev3Var2Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Наперстка с таким номером не было, и чертяка засчитал вам техническое поражение."),
        QT_TRANSLATE_NOOP("TForm1",
            "И по Вашей вине Вася поступил в рабство, закончил рабство, устроился на местную работу, стал начальником, сменил Дьявола на посту... в общем, хорошо поработали, молодец!"),
    });
}

void Story::Button41Lev3Var0Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Итак, Вася не смог ответить на вопрос с одним вариантом ответа. Впрочем, черт понял, что начал заикаться и быстро поменял задание."),
        QT_TRANSLATE_NOOP("TForm1",
            "У черта есть 3 сына. Один из них был пойман им в Вологде. Пойманный в Москве - сын купца. Пойманный в аду - это Вася, достойный сын своих родителей. Как зовут двоих других сыновей?"),
        QT_TRANSLATE_NOOP("TForm1",
            "Пока Вася думал, черт развернул бутербродик с кровяной колбаской и начал трапезу. \"Хлеб белый Московский\" - отметил про себя... то есть про бутербродик Вася."),
        QT_TRANSLATE_NOOP("TForm1",
            "Примечание от автора игры: этот вопрос не так нелогичен, как может показаться на первый взгляд. Просто логика здесь несколько иная."),
    });
}

void Story::Button41Lev4Var1Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "- Чтобы купец, да еще Московский, своего сына Артемом назвал? Вы в каком веке живете? - рассмеялся черт."),
        QT_TRANSLATE_NOOP("TForm1", "- В 21-м, - невинно ответил Вася."),
        QT_TRANSLATE_NOOP("TForm1",
            "- А? Да? Стареем, стареем... - признался черт. - Я его еще в восемнадцатом поймал ведь... или семнадцатом, сейчас и не вспомню. Вот что: закушу-ка я, а то память уже ни к черту стала."),
        QT_TRANSLATE_NOOP("TForm1",
            "И он съел Васю. Зато теперь черт помнит, что он съел его в 21-м веке. Вот так время приходит к существам."),
    });
}

void Story::Button41Lev4Var2Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Черт аж подавился бутербродиком."),
        QT_TRANSLATE_NOOP(
            "TForm1", "- Ты че, сдурел? Я, главное, пошутить хотел, а он... Нет, я такого извращенца есть не буду."),
        QT_TRANSLATE_NOOP("TForm1", "И он съел вас. Даже имени не спросил."),
    });
}

void Story::Button41Lev4Var3Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "- У нас в аду строго, - сказал Черт. - Мы тезок не едим. Мы по понятиям."),
        QT_TRANSLATE_NOOP("TForm1", "И съел Вас... то есть, Васю."),
    });
}

void Story::Button41Lev4Var4Click()
{
    showMessage(QT_TRANSLATE_NOOP("TForm1",
        "Черт знает, как их зовут, вы правы. Но в данный момент он терпеливо ждет вашего ответа и параллельно успевает резаться в Diablo 2. Если вы не хотите оказаться на месте его мыши, которая уже дымится от напряжения, отвечайте быстрее."));
}

void Story::Button41Lev4Var5Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "И задумался Вася:"),
        QT_TRANSLATE_NOOP("TForm1",
            "\"Так... Первый из Вологды, значит, и имя у него должно быть простым... черт, под это все подходят. Второй был пойман в Москве, причем он - сын купца... Сына купца, да еще в Москве, не могут звать Артем или Черт. Остаются Оля и Евлампий... мне больше Евлампий нравится\"."),
        QT_TRANSLATE_NOOP("TForm1", "- Коля и Евлампий! - ответил он."),
        QT_TRANSLATE_NOOP("TForm1", "- Ты их знаешь? - взревел черт."),
        //: Vasya's answer to the devil's "Ты их знаешь?" ("You know them?").
        QT_TRANSLATE_NOOP("TForm1", "- Нет."),
        //: The devil's curse ("Damn!"), which Vasya takes at its word in the next line: "Ну раз черт, то веди меня к
        //: Черту на Кулички."
        QT_TRANSLATE_NOOP("TForm1", "- Черт!"),
        QT_TRANSLATE_NOOP("TForm1", "- Ну раз черт, то веди меня к Черту на Кулички."),
        QT_TRANSLATE_NOOP("TForm1", "И Вася прошел на следующий уровень к Черту на Кулички."),
        QT_TRANSLATE_NOOP("TForm1", "- Что тебе надобно, смертный? - вскричал Черт на Куличках."),
    });
}
