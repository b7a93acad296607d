// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The darkness and the cauldron: the roar, the day spent in place, the sticky wandering, the cauldron and the lure.

#include "story.h"

#include "passages.h"

void Story::Button2Lev1Var1Click()
{
    if (m_state.HasBread) {
        hideOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
        showOptions({Button2Lev0Go, Button2Lev0Sit});
        newPassage({QT_TRANSLATE_NOOP("TForm1",
            "Вася сидел на одном месте в течение дня, питаясь запасами хлеба и капающей сверху водой. Будем сидеть дальше или можно уже идти?")});
    } else {
        hideOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
        showOptions({ButtonGameOver});
        newPassage({QT_TRANSLATE_NOOP("TForm1",
            "Вася сидел на месте весь день, питаясь черт знает чем и ловя капли воды, падающие сверху. А потом он отравился, когда сверху начал капать яд, и вы проиграли.")});
    }
}

void Story::Button2Lev1Var2Click()
{
    hideOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
    showOptions({Button3Var1, Button3Var4});
    if (m_state.HasBread)
        showOptions({Button3Var2});
    if (m_state.HasBread)
        showOptions({Button3Var3});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Вася пошел на рык и увидел чудовище.")});
}

void Story::Button2Lev1Var3Click()
{
    hideOptions({Button2Lev0Go, Button2Lev0Sit, Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4,
        Button2Lev1Var5});
    showOptions({Button2Lev0Var1, Button2Lev0Var2, Button2Lev0Var3});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Вася долго скитался по темноте и даже влип во что-то. После тщетных попыток выбраться он понял, что надо что-то делать. Что именно, скажете вы, потому что после долгого скитания у Васи абсолютно атрофировалась тяга к принятию собственных решений.")});
}

void Story::Button2Lev1Var4Click()
{
    hideOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
    showOptions({Button2Lev2Var1, Button2Lev2Var2, Button2Lev2Var3});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Пол под Васей провалился, и он попал прямо в большой пустой котел. К счастью, обошлось без травм, но из котла надо выбираться. И как же, по-вашему, ему поступить?")});
}

void Story::Button2Lev1Var5Click()
{
    m_state.HasBread = false;
    hideOptions({Button2Lev1Var1, Button2Lev1Var2, Button2Lev1Var3, Button2Lev1Var4, Button2Lev1Var5});
    showOptions({Button2Dalee});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "На запах вкусненького и крики \"Цыпа-цыпа-цыпа!\" из далекого темного прошлого появилось большое чудище и схрумкало весь хлебушек разом, после чего, не найдя рядом воды, умерло от жажды. Так что свободен путь на")});
}

void Story::Button2Lev0SitClick()
{
    hideOptions({Button2Lev0Go, Button2Lev0Sit});
    showOptions({ButtonGameOver});
    newPassage(
        {QT_TRANSLATE_NOOP("TForm1", "Вы с Васей все же досиделись и Вася умер от голодной смерти. Бедный Вася...")});
}

void Story::Button2Lev0Var1Click()
{
    hideOptions({Button2Lev0Var1, Button2Lev0Var2, Button2Lev0Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "На помощь пришли людоеды и съели Васю. У вас есть часочек, пока переваривается Вася. Бегите лучше отсюда, а?")});
}

void Story::Button2Lev0Var2Click()
{
    hideOptions({Button2Lev0Var1, Button2Lev0Var2, Button2Lev0Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "Внезапно настал конец света и Вася понял, что и выбираться-то уже некуда. Поэтому он устроился поудобнее и влип насовсем. До свидания, с вами была игра \"Кварбело\"!")});
}

void Story::Button2Lev0Var3Click()
{
    hideOptions({Button2Lev0Var1, Button2Lev0Var2, Button2Lev0Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Вася лип и лип, а потом умер от голодной смерти.")});
}

void Story::Button2Lev2Var1Click()
{
    hideOptions({Button2Lev2Var1, Button2Lev2Var2, Button2Lev2Var3});
    showOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Кварбело прекрасно ходила по стенам, поэтому Вася без труда взобрался на край котла и увидел рядом лестницу. Спустившись, он немного побродил по коридорам, пока не вышел в большой зал, где прыгали черти и летали комары."),
        kAskForKvarbelo,
        kSentToTheDevil,
    });
}

void Story::Button2Lev2Var2Click()
{
    hideOptions({Button2Lev2Var1, Button2Lev2Var2, Button2Lev2Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "На крики прибежали черти и хорошо отштрафовали Васю за порчу казенного имущества, отняв у него все вещи и деньги. Голый и нищий Вася долго скитался по подземным коридорам, пока не скрючился, стал синим и кричать: \"Голлм!\". Вот что бывает, когда надеешься на других.")});
}

void Story::Button2Lev2Var3Click()
{
    hideOptions({Button2Lev2Var1, Button2Lev2Var2, Button2Lev2Var3});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "В котел полилась лава, и Вася сварился. Мда, плохо получилось.")});
}
