// The devil's wager: the thimbles and the riddle of the sons.

#include "Unit1.h"

#include "WrapButton.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

void TForm1::Button41Lev1Var1Click()
{
    hideOptions({Button41Lev1Var1, Button41Lev1Var2});
    showOptions({Button41Lev2Yes, Button41Lev2No});
    Memo1->clear();
    writeLines({
        u"Вася настиг чертенка прямо перед тем, как он хотел прыгнуть в закрывающийся потайной лаз."_s,
        u"- Говори, куда вы дели мои вещи!"_s,
        u"- Моя не трогала! Моя не понимай! - начал оправдываться чертенок, но после демонстративного пинка признался:"_s,
        u"- Мы их спрятали. Здесь недалеко, пойдем, покажу."_s,
        u"Но Вася просто взял его за шкирку и заставил показывать дорогу. Вскоре они пришли к взрослому черту."_s,
        u"- Отпусти сына, человек, - сказал черт."_s,
        u"- Верните вещи."_s,
        u"- Значит, так. Ты отпускаешь сына, а я..."_s,
        u"- Возвращаешь мне вещи."_s,
        u"- Нет. Я даю тебе один шанс их вернуть. Вот, смотри: три наперстка. В один я кладу шарик. Если сможешь проследить, где этот наперсток, отдам тебе твою штуку."_s,
        u"- Нет, отдай так, а то побью обоих."_s,
        u"Чертенок вывернулся и убежал."_s,
        u"- Вот видишь, - улыбнулся черт, - у тебя нет другого выбора. Я ставлю твою штуку, ты... себя. Идет?"_s,
    });
}

void TForm1::Button41Lev2YesClick()
{
    hideOptions({Button41Lev2Yes, Button41Lev2No});
    Memo1->clear();
    writeLines({
        u"Итак, наш герой согласился."_s,
        u"Даны три пронумерованных наперстка: 1, 1 и 1. Выберите номер наперстка, в котором находится шарик."_s,
    });
    showOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
}

void TForm1::Button41Lev2NoClick()
{
    hideOptions({Button41Lev2Yes, Button41Lev2No});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines(
        {u"И остался Вася жить там вечно, и питался черт знает чем, потому что кормили его черти, а когда откормили, то съели. Конец игры."_s});
}

void TForm1::Button41Lev3Var1Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({Button41Dalee});
    Memo1->clear();
    writeLines({
        u"Вы ответили верно. Вася свободен!"_s,
        u"Итак, Вася получил свой артефакт и пришел к черту на Кулички. Правда, уже без хлебушка, который он уж и забыл, где потерял."_s,
    });
}

void TForm1::Button41Lev3Var2Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"Наперстка с таким номером не было, и чертяка засчитал вам техническое поражение."_s,
        u"И по Вашей вине Вася поступил в рабство, закончил рабство, устроился на местную работу, стал начальником, сменил Дьявола на посту... в общем, хорошо поработали, молодец!"_s,
    });
}

void TForm1::Button41Lev3Var0Click()
{
    hideOptions({Button41Lev3Var1, Button41Lev3Var11, Button41Lev3Var111, Button41Lev3Var2, Button41Lev3Var0});
    showOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    Memo1->clear();
    writeLines({
        u"Итак, Вася не смог ответить на вопрос с одним вариантом ответа. Впрочем, черт понял, что начал заикаться и быстро поменял задание."_s,
        u"У черта есть 3 сына. Один из них был пойман им в Вологде. Пойманный в Москве - сын купца. Пойманный в аду - это Вася, достойный сын своих родителей. Как зовут двоих других сыновей?"_s,
        u"Пока Вася думал, черт развернул бутербродик с кровяной колбаской и начал трапезу. \"Хлеб белый Московский\" - отметил про себя... то есть про бутербродик Вася."_s,
        u"Примечание от автора игры: этот вопрос не так нелогичен, как может показаться на первый взгляд. Просто логика здесь несколько иная."_s,
    });
}

void TForm1::Button41Lev4Var1Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"- Чтобы купец, да еще Московский, своего сына Артемом назвал? Вы в каком веке живете? - рассмеялся черт."_s,
        u"- В 21-м, - невинно ответил Вася."_s,
        u"- А? Да? Стареем, стареем... - признался черт. - Я его еще в восемнадцатом поймал ведь... или семнадцатом, сейчас и не вспомню. Вот что: закушу-ка я, а то память уже ни к черту стала."_s,
        u"И он съел Васю. Зато теперь черт помнит, что он съел его в 21-м веке. Вот так время приходит к существам."_s,
    });
}

void TForm1::Button41Lev4Var2Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"Черт аж подавился бутербродиком."_s,
        u"- Ты че, сдурел? Я, главное, пошутить хотел, а он... Нет, я такого извращенца есть не буду."_s,
        u"И он съел вас. Даже имени не спросил."_s,
    });
}

void TForm1::Button41Lev4Var3Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"- У нас в аду строго, - сказал Черт. - Мы тезок не едим. Мы по понятиям."_s,
        u"И съел Вас... то есть, Васю."_s,
    });
}

void TForm1::Button41Lev4Var4Click()
{
    showMessage(
        u"Черт знает, как их зовут, вы правы. Но в данный момент он терпеливо ждет вашего ответа и параллельно успевает резаться в Diablo 2. Если вы не хотите оказаться на месте его мыши, которая уже дымится от напряжения, отвечайте быстрее."_s);
}

void TForm1::Button41Lev4Var5Click()
{
    hideOptions({Button41Lev4Var1, Button41Lev4Var2, Button41Lev4Var3, Button41Lev4Var4, Button41Lev4Var5});
    showOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    Memo1->clear();
    writeLines({
        u"И задумался Вася:"_s,
        u"\"Так... Первый из Вологды, значит, и имя у него должно быть простым... черт, под это все подходят. Второй был пойман в Москве, причем он - сын купца... Сына купца, да еще в Москве, не могут звать Артем или Черт. Остаются Оля и Евлампий... мне больше Евлампий нравится\"."_s,
        u"- Коля и Евлампий! - ответил он."_s,
        u"- Ты их знаешь? - взревел черт."_s,
        u"- Нет."_s,
        u"- Черт!"_s,
        u"- Ну раз черт, то веди меня к Черту на Кулички."_s,
        u"И Вася прошел на следующий уровень к Черту на Кулички."_s,
        u"- Что тебе надобно, смертный? - вскричал Черт на Куличках."_s,
    });
}
