// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endingtable.h"

#include <cstring>

namespace {

//: A chapter, named in the book beside its endings not found yet.
constexpr char kOpening[] = QT_TRANSLATE_NOOP("EndingsBook", "Первый вопрос");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kStranger[] = QT_TRANSLATE_NOOP("EndingsBook", "Незнакомец");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kDarkness[] = QT_TRANSLATE_NOOP("EndingsBook", "Темнота и котел");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kMonster[] = QT_TRANSLATE_NOOP("EndingsBook", "Чудовище");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kHall[] = QT_TRANSLATE_NOOP("EndingsBook", "Зал чертей");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kWager[] = QT_TRANSLATE_NOOP("EndingsBook", "Пари с чертом");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kWishes[] = QT_TRANSLATE_NOOP("EndingsBook", "Желания");
//: A chapter, named in the book beside its endings not found yet.
constexpr char kKulichki[] = QT_TRANSLATE_NOOP("EndingsBook", "Черт на Куличках");

} // namespace

// Columns: the id, the action that ends the game there, the bread it takes, the title, the
// chapter, whether it is the full win. The id is the action's, and where the bread decides
// between two of its passages, ":bread" or ":nobread" after it.
// clang-format off
const std::array<EndingEntry, 45> kEndings = {{
    //: An ending's title in the book, where the player finds it: headline style (English: title case).
    {"Button0Var1Click", "Button0Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Древний космонавт"), kOpening},
    {"Button0Var2Click", "Button0Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Эра на выбор"), kOpening},
    {"Button0Var3Click", "Button0Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Не та эра"), kOpening},
    //: The passage ends "You may now close the program" (Можно закрывать программу).
    {"Button1Lev1Var1Click", "Button1Lev1Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Можно закрывать программу"), kStranger},
    {"Button1Lev1Var2Click", "Button1Lev1Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Хлебом по голове"), kStranger},
    {"Button1Lev1Var3Click", "Button1Lev1Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Сходил за хлебушком"), kStranger},
    //: He was told "Иди ты..." ("Go to...") and went: the idiom "послать" is to tell someone where to go.
    {"Button1Lev2Var1Click", "Button1Lev2Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Пошел, куда послали"), kStranger},
    //: The idiom "no it is, then": said when an offer is turned down (the glossary: "Suit Yourself").
    {"Button1Lev3Var2Click", "Button1Lev3Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Нет так нет"), kStranger},
    {"Button2Lev1Var1Click", "Button2Lev1Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Сверху капает яд"), kDarkness},
    //: "Sat until it came to this": Vasya kept sitting and starved.
    {"Button2Lev0SitClick", "Button2Lev0SitClick", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Досиделись"), kDarkness},
    {"Button2Lev0Var1Click", "Button2Lev0Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Людоеды спешат на помощь"), kDarkness},
    {"Button2Lev0Var2Click", "Button2Lev0Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Влип насовсем"), kDarkness},
    //: "Stuck and stuck": Vasya stayed stuck until he starved.
    {"Button2Lev0Var3Click", "Button2Lev0Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Лип и лип"), kDarkness},
    //: What Vasya cries at the end, hunched and blue in the tunnels: a creature's gulp (the glossary: "Gollum!").
    {"Button2Lev2Var2Click", "Button2Lev2Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Голлм!"), kDarkness},
    {"Button2Lev2Var3Click", "Button2Lev2Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Суп из Васи"), kDarkness},
    {"Button3Var1Click", "Button3Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Слишком болтливый"), kMonster},
    {"Button3Var4Click", "Button3Var4Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Чудовища быстрее"), kMonster},
    {"Button3Lev1Var3Click", "Button3Lev1Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Скользкое горло"), kMonster},
    {"Button3Lev2Var2Click", "Button3Lev2Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Чудовище легло спать"), kMonster},
    {"Button3Lev3Var2Click", "Button3Lev3Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Обратной дороги нет"), kMonster},
    {"Button41Lev1Var2Click", "Button41Lev1Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Домой не вернуться"), kHall},
    {"Button4Var2Click", "Button4Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Собрат КиберДемона"), kHall},
    {"Button41Lev2NoClick", "Button41Lev2NoClick", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Откормили и съели"), kWager},
    {"Button41Lev3Var2Click", "Button41Lev3Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Карьера в аду"), kWager},
    {"Button41Lev4Var1Click", "Button41Lev4Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Съеден в 21-м веке"), kWager},
    {"Button41Lev4Var2Click", "Button41Lev4Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Даже имени не спросил"), kWager},
    {"Button41Lev4Var3Click", "Button41Lev4Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Тезок не едим"), kWager},
    {"Button41Lev5Var1Click", "Button41Lev5Var1Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Две левые ноги"), kWishes},
    //: The little man's last words in that ending: "Why, thank you!"
    {"Button41Lev5Var2Click", "Button41Lev5Var2Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Вот спасибо!"), kWishes},
    {"Button41Lev5Var3Click", "Button41Lev5Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Голодная невеста"), kWishes},
    {"Button41Lev5Var4Click", "Button41Lev5Var4Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Дульсимо без грима"), kWishes},
    {"Button41Lev5Var5Click", "Button41Lev5Var5Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Мир на пять секунд"), kWishes},
    {"Button41Lev5Var6Click", "Button41Lev5Var6Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Глюки Windows 2100"), kWishes},
    {"Button41Lev5Var7Click", "Button41Lev5Var7Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Тырмано до конца жизни"), kWishes},
    {"Button41Lev5Var8Click", "Button41Lev5Var8Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Штурм \"Дома-2\""), kWishes},
    {"Button41Lev5Var9Click", "Button41Lev5Var9Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Диски без видика"), kWishes},
    {"Button41Lev5Var10Click", "Button41Lev5Var10Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Лопнул от смеха"), kWishes},
    {"Button41Lev5Var11Click", "Button41Lev5Var11Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Люди в черном"), kWishes},
    {"Button41Lev5Var12Click", "Button41Lev5Var12Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Двадцать тонн Поттера"), kWishes},
    {"Button41Lev5Var13Click", "Button41Lev5Var13Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Экспонат зоопарка"), kWishes},
    {"Button5Var1Click:bread", "Button5Var1Click", EndingEntry::With, QT_TRANSLATE_NOOP("EndingsBook", "Мальдивы с хлебушком"), kKulichki},
    {"Button5Var1Click:nobread", "Button5Var1Click", EndingEntry::Without, QT_TRANSLATE_NOOP("EndingsBook", "Тоска по хлебушку"), kKulichki},
    {"Button5Var2Click:bread", "Button5Var2Click", EndingEntry::With, QT_TRANSLATE_NOOP("EndingsBook", "Катя и самооборона"), kKulichki, true},
    {"Button5Var2Click:nobread", "Button5Var2Click", EndingEntry::Without, QT_TRANSLATE_NOOP("EndingsBook", "Нечем угостить Катю"), kKulichki},
    //: A pun on черт, as the option "Ни черта мне от тебя, Черт, не надо" (the glossary: "Not a Blessed Thing").
    {"Button5Var3Click", "Button5Var3Click", EndingEntry::Either, QT_TRANSLATE_NOOP("EndingsBook", "Ни черта не надо"), kKulichki},
}};
// clang-format on

int endingIndex(const char *actionName, bool hasBread)
{
    for (int i = 0; i < int(kEndings.size()); ++i) {
        const EndingEntry &ending = kEndings[std::size_t(i)];
        if (std::strcmp(ending.actionName, actionName) == 0
            && (ending.bread == EndingEntry::Either || (ending.bread == EndingEntry::With) == hasBread))
            return i;
    }
    return -1;
}
