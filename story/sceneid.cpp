// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "sceneid.h"

#include "endingtable.h"

#include <cstring>

namespace {

// Scenes that more than one action makes, and the action each is named after (the one
// on the shortest road to it).
struct SameScene
{
    const char *action;
    const char *namedAfter;
};

// Never change a row once released; add rows for new actions only.
constexpr SameScene kSameScenes[] = {
    {"ButtonGameOverClick", "FormCreate"}, // the restart: the opening question again
    {"Button0Var2Click", "Button0Var1Click"}, // the three wrong answers share one passage
    {"Button0Var3Click", "Button0Var1Click"},
    {"Button1Lev2Var1Click", "Button1Lev1Var1Click"}, // "Идти" after "Иди ты...": as "Убежать", Вася runs away
    {"Button41Lev5List1Click", "Button41Lev4Var5Click"}, // back to the first page of wishes
    {"Button41Lev5List02Click", "Button41Lev5List2Click"}, // back to the second
    {"Button41Lev5List03Click", "Button41Lev5List3Click"}, // back to the third
};

} // namespace

std::string sceneId(const char *madeBy, bool hasBread, bool ended)
{
    const char *name = madeBy;
    for (const SameScene &same : kSameScenes) {
        if (std::strcmp(same.action, madeBy) == 0)
            name = same.namedAfter;
    }
    std::string id = name;
    if (!ended)
        return id + (hasBread ? ":bread" : ":nobread");
    const int ending = endingIndex(madeBy, hasBread);
    if (ending >= 0 && kEndings[size_t(ending)].bread != EndingEntry::Either)
        id += hasBread ? ":bread" : ":nobread";
    return id;
}
