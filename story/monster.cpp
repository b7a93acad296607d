// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The monster: talking, staring, feeding and fleeing.

#include "story.h"

#include "passages.h"

namespace {

// Both ways of talking to the monster begin with the same dialogue.
const std::vector<const char *> kMonsterDialogue = {
    QT_TRANSLATE_NOOP("TForm1", "- Ты кто? - спросил Вася."),
    QT_TRANSLATE_NOOP("TForm1", "- Я - Чудовище."),
    QT_TRANSLATE_NOOP("TForm1", "- А имя у тебя есть?"),
    QT_TRANSLATE_NOOP("TForm1",
        "- А зачем? Все, когда меня видят, кричат \"Чудовище!\" и бегут. А я их ем. Давай я и тебя съем, а то ты болтливый."),
};

} // namespace

void Story::Button3Var1Click()
{
    if (m_state.HasBread) {
        hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
        showOptions({Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
        newPassage(kMonsterDialogue);
    } else {
        hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
        showOptions({ButtonGameOver});
        newPassage(kMonsterDialogue);
        writeLines({QT_TRANSLATE_NOOP("TForm1", "И чудовище съело Васю.")});
    }
}

void Story::Button3Var2Click()
{
    hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
    showOptions({Button3Lev3Var1, Button3Lev3Var2});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Через час чудище не выдержало и убежало. Путь свободен! Куда дальше?")});
}

void Story::Button3Var4Click()
{
    hideOptions(
        {Button3Var1, Button3Var4, Button3Var2, Button3Var3, Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "Чудовище настигло Васю, разорвало на куски и съело самый крупный."),
        QT_TRANSLATE_NOOP("TForm1", "Мораль: не убегайте от чудовищ, они все равно быстрее."),
    });
}

void Story::Button3Lev1Var1Click()
{
    m_state.HasBread = false;
    hideOptions(
        {Button3Var1, Button3Var2, Button3Var3, Button3Var4, Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({Button3Lev2Var1, Button3Lev2Var2});
    newPassage({QT_TRANSLATE_NOOP("TForm1",
        "- Ты накормил меня, - сказало чудище, съев три булки хлеба и запив их водой из озерца под его боком. - За это я покажу тебе дорогу на Кулички... короче, на пятый уровень. Пошли или не будешь?")});
}

void Story::Button3Lev1Var3Click()
{
    hideOptions({Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({ButtonGameOver});
    newPassage(
        {QT_TRANSLATE_NOOP("TForm1", "Маневр не прошел, у чудища оказалось скользкое горло. Копец Васеньке...")});
}

void Story::Button3Lev2Var2Click()
{
    hideOptions({Button3Lev2Var1, Button3Lev2Var2});
    showOptions({ButtonGameOver});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1", "- Ну, не будешь так не будешь, - сказало чудовище и улеглось спать."),
        QT_TRANSLATE_NOOP("TForm1", "Зря, милейший! Васёк и так мучается, а вы ему жизнь усложняете. Нехорошо!"),
        QT_TRANSLATE_NOOP("TForm1", "В общем, вы проиграли. Возвращайтесь и сделайте правильный выбор."),
    });
}

void Story::Button3Lev3Var1Click()
{
    hideOptions({Button3Lev3Var1, Button3Lev3Var2});
    showOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    newPassage({
        kIntoTheBigHall,
        kAskForKvarbelo,
        kSentToTheDevil,
    });
}

void Story::Button3Lev3Var2Click()
{
    hideOptions({Button3Lev3Var1, Button3Lev3Var2});
    showOptions({ButtonGameOver});
    newPassage({QT_TRANSLATE_NOOP("TForm1", "Не нашли вы другой путь, перезапустите игру и идите уж обратно.")});
}
