// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The opening question, its four answers and the restart that brings it back.

#include "story.h"

#include <cstring>

namespace {

// FormCreate and the restart both write this text. The passage keeps just the pointer, so the text
// needs storage that lasts as long as the program, which a constant at namespace scope has.
constexpr char kOpeningQuestion[] = QT_TRANSLATE_NOOP("TForm1",
    "Начнем, пожалуй. В каком году был совершен первый полет в космос? Я имею в виду удачный и человеческий, причем человек вернулся живым. Думайте быстрее, у вас есть 30 секунд.");
constexpr char kWrongAnswer[] = QT_TRANSLATE_NOOP("TForm1",
    "Вы проиграли. Возможно, так сложились звезды. Может быть, провидение не хочет, чтобы вы узнали до конца сложный и запутанный сюжет этой игры. Или просто сработало Проклятье Кварбело!! Вам страшно? Мне - нет. Попробуйте еще разик.");

} // namespace

// The question is appended, not put in place of what is there, so this expects an empty passage,
// as in the constructor; a second call would show the question twice. The options are left alone,
// since the constructor has already set them from the layout.
void Story::FormCreate()
{
    m_state.HasBread = true;
    writeLines({kOpeningQuestion});
}

// The three wrong answers have to go on making an identical scene: sceneId files the second and
// the third under "Button0Var1Click", the name of this one.
void Story::Button0Var1Click()
{
    hideOptions({Button0Var1, Button0Var2, Button0Var3, Button0Var4});
    showOptions({ButtonGameOver});
    newPassage({kWrongAnswer});
}

void Story::Button0Var2Click()
{
    hideOptions({Button0Var1, Button0Var2, Button0Var3, Button0Var4});
    showOptions({ButtonGameOver});
    newPassage({kWrongAnswer});
}

void Story::Button0Var3Click()
{
    hideOptions({Button0Var1, Button0Var2, Button0Var3, Button0Var4});
    showOptions({ButtonGameOver});
    newPassage({kWrongAnswer});
}

// The one answer of the four that leaves the end button hidden and opens the next set of options.
void Story::Button0Var4Click()
{
    hideOptions({Button0Var1, Button0Var2, Button0Var3, Button0Var4});
    showOptions({Button1Lev1Var1, Button1Lev1Var2, Button1Lev1Var3, Button1Lev1Var4, Button1Lev1Var5});
    newPassage({
        QT_TRANSLATE_NOOP("TForm1",
            "Именно такой вопрос был задан нашему герою, но Квакенко не принял его правильный ответ, а начал вдруг прыгать и скакать, крича что-то несусветное и тыча в глаза герою чем-то синим и вонючим. \"ААА!\" - вскричал герой и проснулся."),
        QT_TRANSLATE_NOOP("TForm1",
            "День начинался странно... Пытаясь выгнать Квакенко из головы, наш герой (мы будем называть его Васей, вы не против? Условно нет.) шел домой из магазина, нагруженный пятью булками хлеба. Внезапно из-под земли вылез мужичонка и начал пристально смотреть на нашего героя. \"Интрига\", - подумал Вася."),
        QT_TRANSLATE_NOOP("TForm1",
            "Итак, мы продолжаем нашу компьютерную игру на умение баловаться с кнопками \"мыши\". Вопрос: Что делать Васе?"),
    });
}

// Rebuilds the opening position field by field. It must match what the constructor leaves, because
// sceneId gives this action the name "FormCreate" and the two positions are then meant to compare
// equal.
void Story::ButtonGameOverClick()
{
    // Compared as text, because equal captions may be kept at different addresses. Caption and
    // height are part of looksLike, so a leftover value from an ending would make the restarted
    // game a different position.
    if (std::strcmp(m_state.endCaption, kTheEnd) != 0)
        setEndCaption(kTheEnd);
    if (m_state.endHeight != 25)
        setEndHeight(25);
    hideOptions({ButtonGameOver});
    showOptions({Button0Var1, Button0Var2, Button0Var3, Button0Var4});
    // After an ending reached without the loaves, leaving this out would give the id
    // "FormCreate:nobread" in place of "FormCreate:bread".
    m_state.HasBread = true;
    newPassage({kOpeningQuestion});
}
