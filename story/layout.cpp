// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "story.h"

// The stored layout: one row per option button, in tab order (the pane Memo1 comes first).
// Columns: the option, its name, caption, left/top/width/height, word wrap, visible at start,
// the click action and its id. A front end shows the options in this order, so it is also the
// keyboard focus order; a test holds each row's option to its place and each action's id to
// the action.
//
// The names, which are the options' ids in players' records, say where an option stands:
// "Button", the chapter (0 the opening question, 1 the stranger, 2 the darkness and the
// cauldron, 3 the monster, 4 the hall of devils, 41 the branch through the imps, the wager and
// the wishes, 5 the last wishes at Kulichki), then "Lev" and the level within the chapter
// (left out where a chapter has one: Button0Var1, Button3Var2, Button4Var2, Button5Var1), then
// "Var" and the option's number on its page. A single option that goes on to the next level
// ends in "Dalee" (Button2Dalee); the wish pages' paging options end in "List" and a number
// (Button41Lev5List2 onwards, Button41Lev5List02 back); named choices end in "Yes"/"No" or
// "Go"/"Sit"; the end button is ButtonGameOver. An action is its button's name with "Click".

// clang-format off
const std::array<OptionRow, Options::kCount> kOptionCatalogue = {{
    {Options::Button0Var1, "Button0Var1", QT_TRANSLATE_NOOP("TForm1", "1000 год до н.э."), {8, 272, 673, 25}, false, true, &Story::Button0Var1Click, "Button0Var1Click"},
    {Options::Button0Var2, "Button0Var2", QT_TRANSLATE_NOOP("TForm1", "2000 год любой эры"), {8, 304, 673, 25}, false, true, &Story::Button0Var2Click, "Button0Var2Click"},
    {Options::Button0Var3, "Button0Var3", QT_TRANSLATE_NOOP("TForm1", "1961 год до н.э."), {8, 336, 673, 25}, false, true, &Story::Button0Var3Click, "Button0Var3Click"},
    {Options::Button0Var4, "Button0Var4", QT_TRANSLATE_NOOP("TForm1", "1961 год н.э."), {8, 368, 673, 25}, false, true, &Story::Button0Var4Click, "Button0Var4Click"},
    {Options::ButtonGameOver, "ButtonGameOver", kTheEnd, {8, 336, 673, 25}, false, false, &Story::ButtonGameOverClick, "ButtonGameOverClick"},
    //: An option: run away (from the stranger here, from the monster in its scene); every caption tells Vasya what to do.
    {Options::Button1Lev1Var1, "Button1Lev1Var1", QT_TRANSLATE_NOOP("TForm1", "Убежать"), {8, 240, 673, 25}, false, false, &Story::Button1Lev1Var1Click, "Button1Lev1Var1Click"},
    {Options::Button1Lev1Var2, "Button1Lev1Var2", QT_TRANSLATE_NOOP("TForm1", "Яростно защищаться от незнакомца пятью булками свежего черного хлеба высшего сорта весом по 0,8 кг булка"), {8, 272, 673, 41}, true, false, &Story::Button1Lev1Var2Click, "Button1Lev1Var2Click"},
    {Options::Button1Lev1Var3, "Button1Lev1Var3", QT_TRANSLATE_NOOP("TForm1", "Пойти дальше"), {8, 320, 673, 25}, false, false, &Story::Button1Lev1Var3Click, "Button1Lev1Var3Click"},
    {Options::Button1Lev1Var4, "Button1Lev1Var4", QT_TRANSLATE_NOOP("TForm1", "Спросить у незнакомца дорогу"), {8, 352, 673, 25}, false, false, &Story::Button1Lev1Var4Click, "Button1Lev1Var4Click"},
    {Options::Button1Lev1Var5, "Button1Lev1Var5", QT_TRANSLATE_NOOP("TForm1", "Поиграть с ним в гляделки"), {8, 384, 673, 25}, false, false, &Story::Button1Lev2Var2Click, "Button1Lev2Var2Click"},
    //: An option: go, as the stranger has just told Vasya to ("Иди ты...", a curse cut short: "Go to..."); in the darkness, the answer to "Будем сидеть дальше или можно уже идти?".
    {Options::Button1Lev2Var1, "Button1Lev2Var1", QT_TRANSLATE_NOOP("TForm1", "Идти"), {8, 240, 673, 25}, false, false, &Story::Button1Lev2Var1Click, "Button1Lev2Var1Click"},
    {Options::Button1Lev2Var2, "Button1Lev2Var2", QT_TRANSLATE_NOOP("TForm1", "Играть в гляделки"), {8, 272, 673, 25}, false, false, &Story::Button1Lev2Var2Click, "Button1Lev2Var2Click"},
    {Options::Button1Lev2Var3, "Button1Lev2Var3", QT_TRANSLATE_NOOP("TForm1", "Накормить хлебушком бедного мужичка"), {8, 304, 673, 25}, false, false, &Story::Button1Lev2Var3Click, "Button1Lev2Var3Click"},
    //: An option: the answer to the question that ends the passage: the stranger's "Договорились?" and the devil's wager, "Идет?" (both "Deal?").
    {Options::Button1Lev3Var1, "Button1Lev3Var1", QT_TRANSLATE_NOOP("TForm1", "Да"), {8, 240, 673, 25}, false, false, &Story::Button1Lev3Var1Click, "Button1Lev3Var1Click"},
    //: An option: the answer to the question that ends the passage: the stranger's "Договорились?" and the devil's wager, "Идет?" (both "Deal?").
    {Options::Button1Lev3Var2, "Button1Lev3Var2", QT_TRANSLATE_NOOP("TForm1", "Нет"), {8, 272, 673, 25}, false, false, &Story::Button1Lev3Var2Click, "Button1Lev3Var2Click"},
    {Options::Button2Lev1Var1, "Button2Lev1Var1", QT_TRANSLATE_NOOP("TForm1", "Сидеть на месте"), {8, 240, 673, 25}, false, false, &Story::Button2Lev1Var1Click, "Button2Lev1Var1Click"},
    {Options::Button2Lev1Var2, "Button2Lev1Var2", QT_TRANSLATE_NOOP("TForm1", "Идти на рык"), {8, 272, 673, 25}, false, false, &Story::Button2Lev1Var2Click, "Button2Lev1Var2Click"},
    {Options::Button2Lev1Var3, "Button2Lev1Var3", QT_TRANSLATE_NOOP("TForm1", "Идти в другую сторону, только бы подальше отсюда"), {8, 304, 673, 25}, false, false, &Story::Button2Lev1Var3Click, "Button2Lev1Var3Click"},
    {Options::Button2Lev1Var4, "Button2Lev1Var4", QT_TRANSLATE_NOOP("TForm1", "Прыгать на месте"), {8, 336, 673, 25}, false, false, &Story::Button2Lev1Var4Click, "Button2Lev1Var4Click"},
    {Options::Button2Lev1Var5, "Button2Lev1Var5", QT_TRANSLATE_NOOP("TForm1", "Подманить рычащего с помощью хлебушка"), {8, 368, 673, 25}, false, false, &Story::Button2Lev1Var5Click, "Button2Lev1Var5Click"},
    {Options::Button2Lev0Var1, "Button2Lev0Var1", QT_TRANSLATE_NOOP("TForm1", "Звать на помощь"), {8, 240, 673, 25}, false, false, &Story::Button2Lev0Var1Click, "Button2Lev0Var1Click"},
    {Options::Button2Lev0Var2, "Button2Lev0Var2", QT_TRANSLATE_NOOP("TForm1", "Ждать конца света"), {8, 272, 673, 25}, false, false, &Story::Button2Lev0Var2Click, "Button2Lev0Var2Click"},
    //: An option: Vasya is stuck in something in the dark; this one does nothing about it.
    {Options::Button2Lev0Var3, "Button2Lev0Var3", QT_TRANSLATE_NOOP("TForm1", "Тупо липнуть"), {8, 304, 673, 25}, false, false, &Story::Button2Lev0Var3Click, "Button2Lev0Var3Click"},
    {Options::Button2Lev0Go, "Button2Lev0Go", QT_TRANSLATE_NOOP("TForm1", "Идти"), {8, 240, 673, 25}, false, false, &Story::Button2Lev1Var3Click, "Button2Lev1Var3Click"},
    //: An option: keep sitting where he is, in the dark.
    {Options::Button2Lev0Sit, "Button2Lev0Sit", QT_TRANSLATE_NOOP("TForm1", "Сидеть"), {8, 272, 673, 25}, false, false, &Story::Button2Lev0SitClick, "Button2Lev0SitClick"},
    //: An option: talk to the monster.
    {Options::Button3Var1, "Button3Var1", QT_TRANSLATE_NOOP("TForm1", "Поговорить"), {8, 240, 673, 25}, false, false, &Story::Button3Var1Click, "Button3Var1Click"},
    {Options::Button3Var2, "Button3Var2", QT_TRANSLATE_NOOP("TForm1", "Поиграть в гляделки"), {8, 272, 673, 25}, false, false, &Story::Button3Var2Click, "Button3Var2Click"},
    //: An option: feed the monster (with the bread).
    {Options::Button3Var3, "Button3Var3", QT_TRANSLATE_NOOP("TForm1", "Накормить"), {8, 304, 673, 25}, false, false, &Story::Button3Lev1Var1Click, "Button3Lev1Var1Click"},
    {Options::Button3Var4, "Button3Var4", QT_TRANSLATE_NOOP("TForm1", "Убежать"), {8, 336, 673, 25}, false, false, &Story::Button3Var4Click, "Button3Var4Click"},
    {Options::Button3Lev1Var1, "Button3Lev1Var1", QT_TRANSLATE_NOOP("TForm1", "Предложить хлебушек"), {8, 240, 673, 25}, false, false, &Story::Button3Lev1Var1Click, "Button3Lev1Var1Click"},
    {Options::Button3Lev1Var2, "Button3Lev1Var2", QT_TRANSLATE_NOOP("TForm1", "Убежать, пока не поздно"), {8, 272, 673, 25}, false, false, &Story::Button3Var4Click, "Button3Var4Click"},
    {Options::Button3Lev1Var3, "Button3Lev1Var3", QT_TRANSLATE_NOOP("TForm1", "Гордо подчиниться воле, надеясь застрять в горле у чудища"), {8, 304, 673, 25}, false, false, &Story::Button3Lev1Var3Click, "Button3Lev1Var3Click"},
    {Options::Button3Lev2Var1, "Button3Lev2Var1", QT_TRANSLATE_NOOP("TForm1", "Идти на пятый уровень"), {8, 240, 673, 25}, false, false, &Story::Button4DaleeClick, "Button4DaleeClick"},
    //: An option: the answer to the monster's "Пошли или не будешь?", which echoes "To be or not to be" ("To go, or not to be?").
    {Options::Button3Lev2Var2, "Button3Lev2Var2", QT_TRANSLATE_NOOP("TForm1", "Не быть"), {8, 272, 673, 25}, false, false, &Story::Button3Lev2Var2Click, "Button3Lev2Var2Click"},
    {Options::Button3Lev3Var1, "Button3Lev3Var1", QT_TRANSLATE_NOOP("TForm1", "Идти дальше"), {8, 240, 673, 25}, false, false, &Story::Button3Lev3Var1Click, "Button3Lev3Var1Click"},
    {Options::Button3Lev3Var2, "Button3Lev3Var2", QT_TRANSLATE_NOOP("TForm1", "Вернуться назад и поискать другой путь"), {8, 272, 673, 25}, false, false, &Story::Button3Lev3Var2Click, "Button3Lev3Var2Click"},
    {Options::Button2Lev2Var1, "Button2Lev2Var1", QT_TRANSLATE_NOOP("TForm1", "Использовать Кварбело"), {8, 240, 673, 25}, false, false, &Story::Button2Lev2Var1Click, "Button2Lev2Var1Click"},
    {Options::Button2Lev2Var2, "Button2Lev2Var2", QT_TRANSLATE_NOOP("TForm1", "Позвать на помощь"), {8, 272, 673, 25}, false, false, &Story::Button2Lev2Var2Click, "Button2Lev2Var2Click"},
    //: An option: wait, in the cauldron Vasya has fallen into.
    {Options::Button2Lev2Var3, "Button2Lev2Var3", QT_TRANSLATE_NOOP("TForm1", "Ждать"), {8, 304, 673, 25}, false, false, &Story::Button2Lev2Var3Click, "Button2Lev2Var3Click"},
    //: An option that ends the passage's last sentence ("Так что свободен путь на"): lower case, no full stop.
    {Options::Button2Dalee, "Button2Dalee", QT_TRANSLATE_NOOP("TForm1", "четвертый уровень"), {8, 240, 673, 25}, false, false, &Story::Button2DaleeClick, "Button2DaleeClick"},
    {Options::Button41Lev1Var1, "Button41Lev1Var1", QT_TRANSLATE_NOOP("TForm1", "Бежать за чертенком"), {8, 240, 673, 25}, false, false, &Story::Button41Lev1Var1Click, "Button41Lev1Var1Click"},
    {Options::Button41Lev1Var2, "Button41Lev1Var2", QT_TRANSLATE_NOOP("TForm1", "Плюнуть на все и пойти домой"), {8, 272, 673, 25}, false, false, &Story::Button41Lev1Var2Click, "Button41Lev1Var2Click"},
    {Options::Button41Lev2Yes, "Button41Lev2Yes", QT_TRANSLATE_NOOP("TForm1", "Да"), {8, 240, 673, 25}, false, false, &Story::Button41Lev2YesClick, "Button41Lev2YesClick"},
    {Options::Button41Lev2No, "Button41Lev2No", QT_TRANSLATE_NOOP("TForm1", "Нет"), {8, 272, 673, 25}, false, false, &Story::Button41Lev2NoClick, "Button41Lev2NoClick"},
    //: A thimble: the passage says they are numbered 1, 1 and 1. A digit on a small square button.
    {Options::Button41Lev3Var1, "Button41Lev3Var1", QT_TRANSLATE_NOOP("TForm1", "1"), {8, 240, 41, 41}, false, false, &Story::Button41Lev3Var1Click, "Button41Lev3Var1Click"},
    {Options::Button41Lev3Var11, "Button41Lev3Var11", QT_TRANSLATE_NOOP("TForm1", "1"), {56, 240, 41, 41}, false, false, &Story::Button41Lev3Var1Click, "Button41Lev3Var1Click"},
    {Options::Button41Lev3Var111, "Button41Lev3Var111", QT_TRANSLATE_NOOP("TForm1", "1"), {104, 240, 41, 41}, false, false, &Story::Button41Lev3Var1Click, "Button41Lev3Var1Click"},
    //: A thimble that is not there: the passage numbers them 1, 1 and 1. A digit on a small square button.
    {Options::Button41Lev3Var2, "Button41Lev3Var2", QT_TRANSLATE_NOOP("TForm1", "2"), {152, 240, 41, 41}, false, false, &Story::Button41Lev3Var2Click, "Button41Lev3Var2Click"},
    //: An option: give up the thimble game (a button beside the four small thimbles, 169 px wide).
    {Options::Button41Lev3Var0, "Button41Lev3Var0", QT_TRANSLATE_NOOP("TForm1", "Сдаться"), {200, 240, 169, 41}, false, false, &Story::Button41Lev3Var0Click, "Button41Lev3Var0Click"},
    {Options::Button41Lev4Var1, "Button41Lev4Var1", QT_TRANSLATE_NOOP("TForm1", "Саня и Артем"), {8, 240, 673, 25}, false, false, &Story::Button41Lev4Var1Click, "Button41Lev4Var1Click"},
    {Options::Button41Lev4Var2, "Button41Lev4Var2", QT_TRANSLATE_NOOP("TForm1", "Дима и Оля"), {8, 272, 673, 25}, false, false, &Story::Button41Lev4Var2Click, "Button41Lev4Var2Click"},
    //: A guess at the devil's sons' names: "Черт" here is a name.
    {Options::Button41Lev4Var3, "Button41Lev4Var3", QT_TRANSLATE_NOOP("TForm1", "Толя и Черт"), {8, 304, 673, 25}, false, false, &Story::Button41Lev4Var3Click, "Button41Lev4Var3Click"},
    //: A pun: the idiom "the devil (only) knows what they are called", said to a devil, who does know.
    {Options::Button41Lev4Var4, "Button41Lev4Var4", QT_TRANSLATE_NOOP("TForm1", "Черт знает, как их зовут"), {8, 336, 673, 25}, false, false, &Story::Button41Lev4Var4Click, "Button41Lev4Var4Click"},
    {Options::Button41Lev4Var5, "Button41Lev4Var5", QT_TRANSLATE_NOOP("TForm1", "Коля и Евлампий"), {8, 368, 673, 25}, false, false, &Story::Button41Lev4Var5Click, "Button41Lev4Var5Click"},
    //: A wish: the second leg, Kvarbelo itself.
    {Options::Button41Lev5Var1, "Button41Lev5Var1", QT_TRANSLATE_NOOP("TForm1", "Кварбело"), {8, 240, 673, 25}, false, false, &Story::Button41Lev5Var1Click, "Button41Lev5Var1Click"},
    //: A wish: Tumpassi, a name, transliterated as the glossary has it.
    {Options::Button41Lev5Var2, "Button41Lev5Var2", QT_TRANSLATE_NOOP("TForm1", "Тумпасси"), {8, 272, 673, 25}, false, false, &Story::Button41Lev5Var2Click, "Button41Lev5Var2Click"},
    {Options::Button41Lev5Var3, "Button41Lev5Var3", QT_TRANSLATE_NOOP("TForm1", "Девушку красивую, умную, верную, сильную и миллиард евро в мелких купюрах. Ах да, и вертолет"), {8, 304, 673, 49}, true, false, &Story::Button41Lev5Var3Click, "Button41Lev5Var3Click"},
    //: A wish: Dulsimo herself; "живую" is "alive", and "live" as a performer is.
    {Options::Button41Lev5Var4, "Button41Lev5Var4", QT_TRANSLATE_NOOP("TForm1", "Дульсимо и живую"), {8, 360, 673, 25}, false, false, &Story::Button41Lev5Var4Click, "Button41Lev5Var4Click"},
    //: An option that turns the page of wishes on.
    {Options::Button41Lev5List2, "Button41Lev5List2", QT_TRANSLATE_NOOP("TForm1", "Другие варианты..."), {8, 392, 673, 25}, false, false, &Story::Button41Lev5List2Click, "Button41Lev5List2Click"},
    //: An option that turns the page of wishes back.
    {Options::Button41Lev5List1, "Button41Lev5List1", QT_TRANSLATE_NOOP("TForm1", "Предыдущие варианты..."), {8, 240, 673, 25}, false, false, &Story::Button41Lev5List1Click, "Button41Lev5List1Click"},
    {Options::Button41Lev5Var5, "Button41Lev5Var5", QT_TRANSLATE_NOOP("TForm1", "Мир во всем мире"), {8, 272, 673, 25}, false, false, &Story::Button41Lev5Var5Click, "Button41Lev5Var5Click"},
    {Options::Button41Lev5Var6, "Button41Lev5Var6", QT_TRANSLATE_NOOP("TForm1", "Бесплатный пожизненный спутниковый Интернет и комп с установленной и не тормозящей Unreal 2100"), {8, 304, 673, 49}, true, false, &Story::Button41Lev5Var6Click, "Button41Lev5Var6Click"},
    {Options::Button41Lev5Var7, "Button41Lev5Var7", QT_TRANSLATE_NOOP("TForm1", "Полное собрание сочинений Тырмано в mp3"), {8, 360, 673, 25}, false, false, &Story::Button41Lev5Var7Click, "Button41Lev5Var7Click"},
    {Options::Button41Lev5List3, "Button41Lev5List3", QT_TRANSLATE_NOOP("TForm1", "Другие варианты..."), {8, 392, 673, 25}, false, false, &Story::Button41Lev5List3Click, "Button41Lev5List3Click"},
    {Options::Button41Lev5List02, "Button41Lev5List02", QT_TRANSLATE_NOOP("TForm1", "Предыдущие варианты..."), {8, 240, 673, 25}, false, false, &Story::Button41Lev5List02Click, "Button41Lev5List02Click"},
    {Options::Button41Lev5Var8, "Button41Lev5Var8", QT_TRANSLATE_NOOP("TForm1", "Сжечь \"Дом-2\""), {8, 272, 673, 25}, false, false, &Story::Button41Lev5Var8Click, "Button41Lev5Var8Click"},
    {Options::Button41Lev5Var9, "Button41Lev5Var9", QT_TRANSLATE_NOOP("TForm1", "Полное собрание КВНов 1961 - 2006 на DVD"), {8, 304, 673, 25}, false, false, &Story::Button41Lev5Var9Click, "Button41Lev5Var9Click"},
    {Options::Button41Lev5Var10, "Button41Lev5Var10", QT_TRANSLATE_NOOP("TForm1", "DVD-проигрыватель, чтобы все-таки посмотреть полное собрание КВНов 1961-2006"), {8, 336, 673, 25}, false, false, &Story::Button41Lev5Var10Click, "Button41Lev5Var10Click"},
    {Options::Button41Lev5List4, "Button41Lev5List4", QT_TRANSLATE_NOOP("TForm1", "Другие варианты..."), {8, 368, 673, 25}, false, false, &Story::Button41Lev5List4Click, "Button41Lev5List4Click"},
    {Options::Button41Lev5List03, "Button41Lev5List03", QT_TRANSLATE_NOOP("TForm1", "Предыдущие варианты..."), {8, 240, 673, 25}, false, false, &Story::Button41Lev5List03Click, "Button41Lev5List03Click"},
    {Options::Button41Lev5Var11, "Button41Lev5Var11", QT_TRANSLATE_NOOP("TForm1", "Узнать, есть ли жизнь на Марсе и что она делает с Юпитером"), {8, 272, 673, 25}, false, false, &Story::Button41Lev5Var11Click, "Button41Lev5Var11Click"},
    {Options::Button41Lev5Var12, "Button41Lev5Var12", QT_TRANSLATE_NOOP("TForm1", "Полное собрание книг про Гарри Поттера"), {8, 304, 673, 25}, false, false, &Story::Button41Lev5Var12Click, "Button41Lev5Var12Click"},
    {Options::Button41Lev5Var13, "Button41Lev5Var13", QT_TRANSLATE_NOOP("TForm1", "Машину времени"), {8, 336, 673, 25}, false, false, &Story::Button41Lev5Var13Click, "Button41Lev5Var13Click"},
    {Options::Button4Var1, "Button4Var1", QT_TRANSLATE_NOOP("TForm1", "Спросить дорогу до Черта, на Кулички"), {8, 240, 673, 25}, false, false, nullptr, nullptr},
    {Options::Button4Var2, "Button4Var2", QT_TRANSLATE_NOOP("TForm1", "Идти по воле сердца"), {8, 304, 673, 25}, false, false, &Story::Button4Var2Click, "Button4Var2Click"},
    {Options::Button4Dalee, "Button4Dalee", QT_TRANSLATE_NOOP("TForm1", "Идите и вы от Демона, а то он возродится еще."), {8, 240, 673, 25}, false, false, &Story::Button4DaleeClick, "Button4DaleeClick"},
    //: An option: go on to the next scene.
    {Options::Button41Dalee, "Button41Dalee", QT_TRANSLATE_NOOP("TForm1", "Далее"), {8, 240, 673, 25}, false, false, &Story::Button4DaleeClick, "Button4DaleeClick"},
    {Options::Button5Var1, "Button5Var1", QT_TRANSLATE_NOOP("TForm1", "Миллион евро в мелких купюрах наличными, пять миллиардов на счет в швейцарском банке, дом на Мальдивах и вертолет"), {8, 240, 673, 49}, true, false, &Story::Button5Var1Click, "Button5Var1Click"},
    {Options::Button5Var2, "Button5Var2", QT_TRANSLATE_NOOP("TForm1", "Девушку красивую и умную"), {8, 296, 673, 25}, false, false, &Story::Button5Var2Click, "Button5Var2Click"},
    //: A pun on черт: "not a damned thing", said to the Devil himself (the glossary's "blessed").
    {Options::Button5Var3, "Button5Var3", QT_TRANSLATE_NOOP("TForm1", "Ни черта мне от тебя, Черт, не надо"), {8, 328, 673, 25}, false, false, &Story::Button5Var3Click, "Button5Var3Click"},
}};
// clang-format on
