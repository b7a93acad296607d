#include "endingtable.h"

namespace {

constexpr char16_t kOpening[] = u"Первый вопрос";
constexpr char16_t kStranger[] = u"Незнакомец";
constexpr char16_t kDarkness[] = u"Темнота и котел";
constexpr char16_t kMonster[] = u"Чудовище";
constexpr char16_t kHall[] = u"Зал чертей";
constexpr char16_t kWager[] = u"Пари с чертом";
constexpr char16_t kWishes[] = u"Желания";
constexpr char16_t kKulichki[] = u"Черт на Куличках";

} // namespace

// The action's name is spelt once, so that the id cannot drift from it.
#define ENDING(action, bread, title, chapter)                                                                          \
    {                                                                                                                  \
        &TForm1::action, #action, EndingEntry::bread, title, chapter                                                   \
    }
#define FULL_WIN(action, bread, title, chapter)                                                                        \
    {                                                                                                                  \
        &TForm1::action, #action, EndingEntry::bread, title, chapter, true                                             \
    }

// clang-format off
const std::array<EndingEntry, 45> kEndings = {{
    ENDING(Button0Var1Click, Either, u"Древний космонавт", kOpening),
    ENDING(Button0Var2Click, Either, u"Эра на выбор", kOpening),
    ENDING(Button0Var3Click, Either, u"Не та эра", kOpening),
    ENDING(Button1Lev1Var1Click, Either, u"Можно закрывать программу", kStranger),
    ENDING(Button1Lev1Var2Click, Either, u"Хлебом по голове", kStranger),
    ENDING(Button1Lev1Var3Click, Either, u"Сходил за хлебушком", kStranger),
    ENDING(Button1Lev2Var1Click, Either, u"Пошел, куда послали", kStranger),
    ENDING(Button1Lev3Var2Click, Either, u"Нет так нет", kStranger),
    ENDING(Button2Lev1Var1Click, Either, u"Сверху капает яд", kDarkness),
    ENDING(Button2Lev0SitClick, Either, u"Досиделись", kDarkness),
    ENDING(Button2Lev0Var1Click, Either, u"Людоеды спешат на помощь", kDarkness),
    ENDING(Button2Lev0Var2Click, Either, u"Влип насовсем", kDarkness),
    ENDING(Button2Lev0Var3Click, Either, u"Лип и лип", kDarkness),
    ENDING(Button2Lev2Var2Click, Either, u"Голлм!", kDarkness),
    ENDING(Button2Lev2Var3Click, Either, u"Суп из Васи", kDarkness),
    ENDING(Button3Var1Click, Either, u"Слишком болтливый", kMonster),
    ENDING(Button3Var4Click, Either, u"Чудовища быстрее", kMonster),
    ENDING(Button3Lev1Var3Click, Either, u"Скользкое горло", kMonster),
    ENDING(Button3Lev2Var2Click, Either, u"Чудовище легло спать", kMonster),
    ENDING(Button3Lev3Var2Click, Either, u"Обратной дороги нет", kMonster),
    ENDING(Button41Lev1Var2Click, Either, u"Домой не вернуться", kHall),
    ENDING(Button4Var2Click, Either, u"Собрат КиберДемона", kHall),
    ENDING(Button41Lev2NoClick, Either, u"Откормили и съели", kWager),
    ENDING(Button41Lev3Var2Click, Either, u"Карьера в аду", kWager),
    ENDING(Button41Lev4Var1Click, Either, u"Съеден в 21-м веке", kWager),
    ENDING(Button41Lev4Var2Click, Either, u"Даже имени не спросил", kWager),
    ENDING(Button41Lev4Var3Click, Either, u"Тезок не едим", kWager),
    ENDING(Button41Lev5Var1Click, Either, u"Две левые ноги", kWishes),
    ENDING(Button41Lev5Var2Click, Either, u"Вот спасибо!", kWishes),
    ENDING(Button41Lev5Var3Click, Either, u"Голодная невеста", kWishes),
    ENDING(Button41Lev5Var4Click, Either, u"Дульсимо без грима", kWishes),
    ENDING(Button41Lev5Var5Click, Either, u"Мир на пять секунд", kWishes),
    ENDING(Button41Lev5Var6Click, Either, u"Глюки Windows 2100", kWishes),
    ENDING(Button41Lev5Var7Click, Either, u"Тырмано до конца жизни", kWishes),
    ENDING(Button41Lev5Var8Click, Either, u"Штурм \"Дома-2\"", kWishes),
    ENDING(Button41Lev5Var9Click, Either, u"Диски без видика", kWishes),
    ENDING(Button41Lev5Var10Click, Either, u"Лопнул от смеха", kWishes),
    ENDING(Button41Lev5Var11Click, Either, u"Люди в черном", kWishes),
    ENDING(Button41Lev5Var12Click, Either, u"Двадцать тонн Поттера", kWishes),
    ENDING(Button41Lev5Var13Click, Either, u"Экспонат зоопарка", kWishes),
    ENDING(Button5Var1Click, With, u"Мальдивы с хлебушком", kKulichki),
    ENDING(Button5Var1Click, Without, u"Тоска по хлебушку", kKulichki),
    FULL_WIN(Button5Var2Click, With, u"Катя и самооборона", kKulichki),
    ENDING(Button5Var2Click, Without, u"Нечем угостить Катю", kKulichki),
    ENDING(Button5Var3Click, Either, u"Ни черта не надо", kKulichki),
}};
// clang-format on

#undef ENDING
#undef FULL_WIN

QString EndingEntry::id() const
{
    QString id = QLatin1String(actionName);
    if (bread == With)
        id += QLatin1String(":bread");
    else if (bread == Without)
        id += QLatin1String(":nobread");
    return id;
}

int endingIndex(Action action, bool hasBread)
{
    for (int i = 0; i < int(kEndings.size()); ++i) {
        const EndingEntry &ending = kEndings[i];
        if (ending.action == action
            && (ending.bread == EndingEntry::Either || (ending.bread == EndingEntry::With) == hasBread))
            return i;
    }
    return -1;
}
