// The monster: talking, staring, feeding and fleeing.

#include "Unit1.h"

#include "WrapButton.h"
#include "passages.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Both ways of talking to the monster begin with the same dialogue.
const QStringList kMonsterDialogue = {
    u"- Ты кто? - спросил Вася."_s,
    u"- Я - Чудовище."_s,
    u"- А имя у тебя есть?"_s,
    u"- А зачем? Все, когда меня видят, кричат \"Чудовище!\" и бегут. А я их ем. Давай я и тебя съем, а то ты болтливый."_s,
};

} // namespace

void TForm1::Button3Var1Click()
{
    if (HasBread) {
        hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
        showOptions({Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
        Memo1->clear();
        writeLines(kMonsterDialogue);
    } else {
        hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
        showOptions({ButtonGameOver});
        Memo1->clear();
        writeLines(kMonsterDialogue);
        writeLines({u"И чудовище съело Васю."_s});
    }
}

void TForm1::Button3Var2Click()
{
    hideOptions({Button3Var1, Button3Var4, Button3Var2, Button3Var3});
    showOptions({Button3Lev3Var1, Button3Lev3Var2});
    Memo1->clear();
    writeLines({u"Через час чудище не выдержало и убежало. Путь свободен! Куда дальше?"_s});
}

void TForm1::Button3Var4Click()
{
    hideOptions(
        {Button3Var1, Button3Var4, Button3Var2, Button3Var3, Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"Чудовище настигло Васю, разорвало на куски и съело самый крупный."_s,
        u"Мораль: не убегайте от чудовищ, они все равно быстрее."_s,
    });
}

void TForm1::Button3Lev1Var1Click()
{
    HasBread = false;
    hideOptions(
        {Button3Var1, Button3Var2, Button3Var3, Button3Var4, Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({Button3Lev2Var1, Button3Lev2Var2});
    Memo1->clear();
    writeLines(
        {u"- Ты накормил меня, - сказало чудище, съев три булки хлеба и запив их водой из озерца под его боком. - За это я покажу тебе дорогу на Кулички... короче, на пятый уровень. Пошли или не будешь?"_s});
}

void TForm1::Button3Lev1Var3Click()
{
    hideOptions({Button3Lev1Var1, Button3Lev1Var2, Button3Lev1Var3});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({u"Маневр не прошел, у чудища оказалось скользкое горло. Копец Васеньке..."_s});
}

void TForm1::Button3Lev2Var2Click()
{
    hideOptions({Button3Lev2Var1, Button3Lev2Var2});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({
        u"- Ну, не будешь так не будешь, - сказало чудовище и улеглось спать."_s,
        u"Зря, милейший! Васёк и так мучается, а вы ему жизнь усложняете. Нехорошо!"_s,
        u"В общем, вы проиграли. Возвращайтесь и сделайте правильный выбор."_s,
    });
}

void TForm1::Button3Lev3Var1Click()
{
    hideOptions({Button3Lev3Var1, Button3Lev3Var2});
    showOptions({Button4Var1, Button4Var2, Button41Lev1Var2});
    Memo1->clear();
    writeLines({
        kIntoTheBigHall,
        kAskForKvarbelo,
        kSentToTheDevil,
    });
}

void TForm1::Button3Lev3Var2Click()
{
    hideOptions({Button3Lev3Var1, Button3Lev3Var2});
    showOptions({ButtonGameOver});
    Memo1->clear();
    writeLines({u"Не нашли вы другой путь, перезапустите игру и идите уж обратно."_s});
}
