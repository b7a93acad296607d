// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The wish pages: four pages of thirteen wishes, every one an ending.

#include "story.h"

namespace {

constexpr char kTakeItAndGo[]
    = QT_TRANSLATE_NOOP("TForm1", "- Бери и проваливай, - безапелляционно вручил Черт Ногу Васе.");
constexpr char kBackAtTheStranger[] = QT_TRANSLATE_NOOP("TForm1",
    "Вася тут же оказался на знакомом месте прямо перед знакомым мужичком. Когда Вася протянул ему ноги, мужичок вскрикнул:");

} // namespace

void Story::Button41Lev5List2Click()
{
    hideOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    showOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
}

void Story::Button41Lev5List3Click()
{
    hideOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
    showOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
}

void Story::Button41Lev5List4Click()
{
    hideOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
    showOptions({Button41Lev5List03, Button41Lev5Var11, Button41Lev5Var12, Button41Lev5Var13});
}

void Story::Button41Lev5List1Click()
{
    showOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    hideOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
}

void Story::Button41Lev5List02Click()
{
    hideOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
    showOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
}

void Story::Button41Lev5List03Click()
{
    hideOptions({Button41Lev5List03, Button41Lev5Var11, Button41Lev5Var12, Button41Lev5Var13});
    showOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
}

void Story::Button41Lev5Var1Click()
{
    hideOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    showOptions({ButtonGameOver});
    newPassage({
        kTakeItAndGo,
        kBackAtTheStranger,
        QT_TRANSLATE_NOOP("TForm1", "- Вы что наделали?! Зачем мне две левые ноги?"),
        QT_TRANSLATE_NOOP("TForm1", "И зарезал Васю."),
    });
}

void Story::Button41Lev5Var2Click()
{
    hideOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    showOptions({ButtonGameOver});
    newPassage({
        kTakeItAndGo,
        kBackAtTheStranger,
        QT_TRANSLATE_NOOP("TForm1", "- Вот спасибо!"),
        QT_TRANSLATE_NOOP("TForm1", "И исчез.А Вася пошел домой."),
    });
}

void Story::Button41Lev5Var3Click()
{
    hideOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Девушка оказалась очень голодной и съела Васю. Зато досталась вам. Вместе с остальным добром. Я не знаю, нужна ли она вам... можете скинуть мне ее (и все остальное ненужное, конечно) на \"мыло\".")});
}

void Story::Button41Lev5Var4Click()
{
    hideOptions({Button41Lev5Var1, Button41Lev5Var2, Button41Lev5Var3, Button41Lev5Var4, Button41Lev5List2});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "На первую же ночь Вася обнаружил, что ненакрашенной Дульсимо втрое больше лет, чем ему. Во всяком случае, визуально. Подсказали, постарались, благодарю как никогда уж.")});
}

void Story::Button41Lev5Var5Click()
{
    hideOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "И настал мир во всем мире. На пять секунд."),
        QT_TRANSLATE_NOOP("TForm1", "А потом все передрались на радостях."),
    });
}

void Story::Button41Lev5Var6Click()
{
    hideOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
    setEndCaption(QT_TRANSLATE_NOOP("TForm1", "THE END of the Vizovavaziriz"));
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Чертяка установил на комп Windows 2100. Таких глюков Вася не видел никогда! Выскакивающие из монитора прямо на колени напоминания о том, что \"вы, вообще-то, купили эту копию официально, но нам так хочется загрузить вам еще какую-нибудь фигню из Интернета всего за 200000 баксиков!\", \"Установлена низкая глубина цвета. Рекомендуется 11 километров. Размер видеопамяти - 12 километров. Система не знает, чем еще забить вашу видеопамять и будет тупо думать\", \"Прежде, чем вы начнете работу, прочтите список запрещенных клавиш и команд... Список запрещенных клавиш и команд вызвал своим вызовом запрещенную команду и теперь система реально обиделась\"."),
        QT_TRANSLATE_NOOP("TForm1",
            "Но вообще, Unreal 2100 - классная игруха. Правда, слизана с \"PacMan 5d 3000\", но это даже стильно. А вот Интернет подкачал. Оказалось, что какие-то бомжи вылезли в космос и сняли со спутника весь цветной металл. И теперь этот спутник летит прямо в центр деревни Dezedidadevaz."),
    });
}

void Story::Button41Lev5Var7Click()
{
    hideOptions({Button41Lev5List1, Button41Lev5Var5, Button41Lev5Var6, Button41Lev5Var7, Button41Lev5List3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "И оказался Вася дома с Кварбело в руке. И слушал речи Тырмано до конца жизни с блаженной улыбкой. Конечно, после того, как вручил неизвестному товарищу обратно его артефакт.")});
}

void Story::Button41Lev5Var8Click()
{
    hideOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
    setEndHeight(75);
    setEndCaption(QT_TRANSLATE_NOOP("TForm1", "NOT QUITE THE END! Vasya will be back in a new game - \"Pumbleroo\"!"));
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "- Сжечь не могу, - сказал Черт. - Я туда больше ни ногой, а то опять навесят камер на шкуру и поставят в эфир. Ты хоть видел проект их \"дома\"?"),
        QT_TRANSLATE_NOOP("TForm1", "- Нет, - сказал Вася."),
        QT_TRANSLATE_NOOP(
            "TForm1", "- А я видел. От Питера до Москвы. С заездом по Золотому Кольцу России. Я не могу, давай сам."),
        QT_TRANSLATE_NOOP("TForm1",
            "И дал Черт Васе взрывчатку, и пошел Вася штурмом на \"Дом-2\". Получится ли у него? Об этом мы узнаем в новой игре - \"Брынзотоп\"!"),
    });
}

void Story::Button41Lev5Var9Click()
{
    hideOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Пришел Вася домой и вспомнил, что у него нет видика для DVD. И смеялся он, глядя на диски. Вот так сядет вечером, возьмет коробочку и смеется: финал 1961-1\\2, 1989 - четвертьфинал, 1996 - выездные игры Австралии...")});
}

void Story::Button41Lev5Var10Click()
{
    hideOptions({Button41Lev5List02, Button41Lev5Var8, Button41Lev5Var9, Button41Lev5Var10, Button41Lev5List4});
    showOptions({ButtonGameOver});
    newPassage(
        {QT_TRANSLATE_NOOP("TForm1", "Но не было у Васи КВНов. И смеялся Вася, глядя на видак. И лопнул от смеха.")});
}

void Story::Button41Lev5Var11Click()
{
    hideOptions({Button41Lev5List03, Button41Lev5Var11, Button41Lev5Var12, Button41Lev5Var13});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Как только Вася вернулся домой, к его подъезду подъехала черная \"Волга\" и оттуда вышли люди в черном. Они зашли к Васе, забрали его в свой автомобиль и кто знает, что с ним стало...")});
}

void Story::Button41Lev5Var12Click()
{
    hideOptions({Button41Lev5List03, Button41Lev5Var11, Button41Lev5Var12, Button41Lev5Var13});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "И оказался Вася дома, и нашел он завал книжек про Гарри Поттера. Вся 17-тысячная серия. Там были и оригинальные 80 книжек по каждому году жизни Гарри, и нашумевшие \"Мой друг Гарри Поттер\", \"Мой враг гарри Поттер\", \"Моя собака - Гарри Поттер\", и просто \"Квиддич для начинающих\", \"Волшебство для идиотов\", \"Барри Троттер и Гарри Поттер\", \"Загадка Гарри Поттера\", \"Код Гарри Поттера\", \"Взлом \"Гарри Поттера\"\", \"Прохождение Гарри Поттера от ГаРРиПоТТеРа\" и еще 20 тонн других."),
        QT_TRANSLATE_NOOP("TForm1", "P.S.: Фанатам."),
        QT_TRANSLATE_NOOP("TForm1",
            "Я уважаю Гарри Поттера и читал все книги Пимпелли про него, просто уж очень много про него книг. Да и сама писательница тоже на 7 книгах останавливаться не собирается..."),
    });
}

void Story::Button41Lev5Var13Click()
{
    hideOptions({Button41Lev5List03, Button41Lev5Var11, Button41Lev5Var12, Button41Lev5Var13});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "- Нет! Не ешь меня! - крикнул КиберДемон."),
        QT_TRANSLATE_NOOP("TForm1", "Так, что-то я не о том. А! О Васе и машине времени."),
        QT_TRANSLATE_NOOP("TForm1",
            "Вася отправился в будущее, чтобы продать свои деньги филателистам и купить крутой комп... во какой Вася коварный. Но машина врезалась в дерево Силы и взорвалась. Васю вынесло в 22961 год и он там попал в зоопарк как живой человек разумный образца 2006 года. Но комп ему все же там поставили. Рядом с зеркалом, между кубиками и бананами."),
    });
}
