// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endingtable.h"

#include <QByteArrayView>

namespace {

// Holds the book's endings as one constant table and links the game's terms to its rows:
// endingIndex() turns an action name and the state of the bread into a row number, and id() turns
// a row into the string that keys a player's record. Titles and chapters stay Russian source texts
// here; QT_TRANSLATE_NOOP only marks them for extraction, so code that shows them has to translate
// them in the same context, "EndingsBook". Nothing here changes at run time, so calls may come in
// any order.
constexpr char kOpening[] = QT_TRANSLATE_NOOP("EndingsBook", "Первый вопрос");
constexpr char kStranger[] = QT_TRANSLATE_NOOP("EndingsBook", "Незнакомец");
constexpr char kDarkness[] = QT_TRANSLATE_NOOP("EndingsBook", "Темнота и котел");
constexpr char kMonster[] = QT_TRANSLATE_NOOP("EndingsBook", "Чудовище");
// A row's chapter is chosen by hand and cannot be worked out from its action's name:
// Button41Lev1Var2Click stands under kHall, Button41Lev2NoClick under kWager and
// Button41Lev5Var1Click under kWishes, though all three begin with Button41.
constexpr char kHall[] = QT_TRANSLATE_NOOP("EndingsBook", "Зал чертей");
constexpr char kWager[] = QT_TRANSLATE_NOOP("EndingsBook", "Пари с чертом");
constexpr char kWishes[] = QT_TRANSLATE_NOOP("EndingsBook", "Желания");
constexpr char kKulichki[] = QT_TRANSLATE_NOOP("EndingsBook", "Черт на Куличках");

} // namespace

// The action's name is spelt once, so that the id cannot drift from it.
#define ENDING(action, bread, title, chapter)                                                                          \
    {                                                                                                                  \
#action, EndingEntry::bread, title, chapter                                                                    \
    }
// Differs from ENDING only in the last value, which sets fullWin; rows made with ENDING leave it
// at its default, false. One row uses it, Button5Var2Click with the bread, while the same action
// without the bread is an ordinary ending.
#define FULL_WIN(action, bread, title, chapter)                                                                        \
    {                                                                                                                  \
#action, EndingEntry::bread, title, chapter, true                                                              \
    }

// clang-format off
const std::array<EndingEntry, 45> kEndings = {{
    ENDING(Button0Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Древний космонавт"), kOpening),
    ENDING(Button0Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Эра на выбор"), kOpening),
    ENDING(Button0Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Не та эра"), kOpening),
    ENDING(Button1Lev1Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Можно закрывать программу"), kStranger),
    ENDING(Button1Lev1Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Хлебом по голове"), kStranger),
    ENDING(Button1Lev1Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Сходил за хлебушком"), kStranger),
    ENDING(Button1Lev2Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Пошел, куда послали"), kStranger),
    ENDING(Button1Lev3Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Нет так нет"), kStranger),
    ENDING(Button2Lev1Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Сверху капает яд"), kDarkness),
    ENDING(Button2Lev0SitClick, Either, QT_TRANSLATE_NOOP("EndingsBook", "Досиделись"), kDarkness),
    ENDING(Button2Lev0Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Людоеды спешат на помощь"), kDarkness),
    ENDING(Button2Lev0Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Влип насовсем"), kDarkness),
    ENDING(Button2Lev0Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Лип и лип"), kDarkness),
    ENDING(Button2Lev2Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Голлм!"), kDarkness),
    ENDING(Button2Lev2Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Суп из Васи"), kDarkness),
    ENDING(Button3Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Слишком болтливый"), kMonster),
    ENDING(Button3Var4Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Чудовища быстрее"), kMonster),
    ENDING(Button3Lev1Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Скользкое горло"), kMonster),
    ENDING(Button3Lev2Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Чудовище легло спать"), kMonster),
    ENDING(Button3Lev3Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Обратной дороги нет"), kMonster),
    ENDING(Button41Lev1Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Домой не вернуться"), kHall),
    ENDING(Button4Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Собрат КиберДемона"), kHall),
    ENDING(Button41Lev2NoClick, Either, QT_TRANSLATE_NOOP("EndingsBook", "Откормили и съели"), kWager),
    ENDING(Button41Lev3Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Карьера в аду"), kWager),
    ENDING(Button41Lev4Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Съеден в 21-м веке"), kWager),
    ENDING(Button41Lev4Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Даже имени не спросил"), kWager),
    ENDING(Button41Lev4Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Тезок не едим"), kWager),
    ENDING(Button41Lev5Var1Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Две левые ноги"), kWishes),
    ENDING(Button41Lev5Var2Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Вот спасибо!"), kWishes),
    ENDING(Button41Lev5Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Голодная невеста"), kWishes),
    ENDING(Button41Lev5Var4Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Дульсимо без грима"), kWishes),
    ENDING(Button41Lev5Var5Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Мир на пять секунд"), kWishes),
    ENDING(Button41Lev5Var6Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Глюки Windows 2100"), kWishes),
    ENDING(Button41Lev5Var7Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Тырмано до конца жизни"), kWishes),
    ENDING(Button41Lev5Var8Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Штурм \"Дома-2\""), kWishes),
    ENDING(Button41Lev5Var9Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Диски без видика"), kWishes),
    ENDING(Button41Lev5Var10Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Лопнул от смеха"), kWishes),
    ENDING(Button41Lev5Var11Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Люди в черном"), kWishes),
    ENDING(Button41Lev5Var12Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Двадцать тонн Поттера"), kWishes),
    ENDING(Button41Lev5Var13Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Экспонат зоопарка"), kWishes),
    ENDING(Button5Var1Click, With, QT_TRANSLATE_NOOP("EndingsBook", "Мальдивы с хлебушком"), kKulichki),
    ENDING(Button5Var1Click, Without, QT_TRANSLATE_NOOP("EndingsBook", "Тоска по хлебушку"), kKulichki),
    FULL_WIN(Button5Var2Click, With, QT_TRANSLATE_NOOP("EndingsBook", "Катя и самооборона"), kKulichki),
    ENDING(Button5Var2Click, Without, QT_TRANSLATE_NOOP("EndingsBook", "Нечем угостить Катю"), kKulichki),
    ENDING(Button5Var3Click, Either, QT_TRANSLATE_NOOP("EndingsBook", "Ни черта не надо"), kKulichki),
}};
// clang-format on

#undef ENDING
#undef FULL_WIN

// Adds a suffix only where the bread tells two rows apart, so an Either row's id is the bare
// action name. Without the suffix both rows of Button5Var2Click would share one key in the record,
// and finding one would count as finding the other. Changing a row's bread value therefore changes
// its id, and endings already saved under the old id would no longer match the row.
QString EndingEntry::id() const
{
    // The names are made from C++ identifiers in plain ASCII, so the Latin-1 conversion is exact.
    // The Cyrillic titles could not be read this way.
    QString id = QLatin1String(actionName);
    if (bread == With)
        id += QLatin1String(":bread");
    else if (bread == Without)
        id += QLatin1String(":nobread");
    // Built anew on each call from the row's own members, so it is the same string for a given row
    // every time.
    return id;
}

// Searches the table from the top and returns the first row that fits, which is enough for 45
// rows. This relies on how the table is filled: an action has either a single Either row, or one
// With row and one Without row. An Either row placed above the other two would hide them, and an
// action with a With row alone would give -1 when the bread is gone.
int endingIndex(const char *actionName, bool hasBread)
{
    // The size is cast to int because the result is an int that needs room for -1.
    for (int i = 0; i < int(kEndings.size()); ++i) {
        const EndingEntry &ending = kEndings[i];
        // Names are compared by their text, not by pointer, so the caller's string need not be the
        // table's own literal. For a row that depends on the bread, the inner comparison is true
        // for With and false for Without, and must equal hasBread. Button5Var1Click with hasBread
        // false: row 40 (With) gives true == false and is passed over, row 41 (Without) gives
        // false == false and is returned.
        if (qstrcmp(ending.actionName, actionName) == 0
            && (ending.bread == EndingEntry::Either || (ending.bread == EndingEntry::With) == hasBread))
            return i;
    }
    // Callers must test for this before using the result as an index into kEndings. The match is
    // exact and case-sensitive, so a misspelt name ends up here too.
    return -1;
}
