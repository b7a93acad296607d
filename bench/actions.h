// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Every click action of the window, by name: the bench reports per action, and
// the layout table knows an action only as a member pointer.

#include "Unit1.h"

#include <array>

struct NamedAction
{
    Action action;
    const char *name;
};

// clang-format off
#define KVARBELO_ACTION(name) NamedAction{&TForm1::name, #name}

inline const std::array<NamedAction, 71> kActions = {{
    KVARBELO_ACTION(Button0Var1Click),
    KVARBELO_ACTION(Button0Var2Click),
    KVARBELO_ACTION(Button0Var3Click),
    KVARBELO_ACTION(Button0Var4Click),
    KVARBELO_ACTION(ButtonGameOverClick),
    KVARBELO_ACTION(Button1Lev1Var1Click),
    KVARBELO_ACTION(Button1Lev1Var2Click),
    KVARBELO_ACTION(Button1Lev1Var3Click),
    KVARBELO_ACTION(Button1Lev1Var4Click),
    KVARBELO_ACTION(Button1Lev2Var1Click),
    KVARBELO_ACTION(Button1Lev2Var2Click),
    KVARBELO_ACTION(Button1Lev2Var3Click),
    KVARBELO_ACTION(Button1Lev3Var1Click),
    KVARBELO_ACTION(Button1Lev3Var2Click),
    KVARBELO_ACTION(Button2Lev1Var1Click),
    KVARBELO_ACTION(Button2Lev1Var2Click),
    KVARBELO_ACTION(Button2Lev1Var3Click),
    KVARBELO_ACTION(Button2Lev1Var4Click),
    KVARBELO_ACTION(Button2Lev1Var5Click),
    KVARBELO_ACTION(Button2Lev0SitClick),
    KVARBELO_ACTION(Button2Lev0Var1Click),
    KVARBELO_ACTION(Button2Lev0Var2Click),
    KVARBELO_ACTION(Button2Lev0Var3Click),
    KVARBELO_ACTION(Button2Lev2Var1Click),
    KVARBELO_ACTION(Button2Lev2Var2Click),
    KVARBELO_ACTION(Button2Lev2Var3Click),
    KVARBELO_ACTION(Button3Var1Click),
    KVARBELO_ACTION(Button3Var2Click),
    KVARBELO_ACTION(Button3Var4Click),
    KVARBELO_ACTION(Button3Lev1Var1Click),
    KVARBELO_ACTION(Button3Lev1Var3Click),
    KVARBELO_ACTION(Button3Lev2Var2Click),
    KVARBELO_ACTION(Button3Lev3Var1Click),
    KVARBELO_ACTION(Button3Lev3Var2Click),
    KVARBELO_ACTION(Button2DaleeClick),
    KVARBELO_ACTION(Button41Lev1Var2Click),
    KVARBELO_ACTION(Button4Var2Click),
    KVARBELO_ACTION(Button41Lev1Var1Click),
    KVARBELO_ACTION(Button41Lev2YesClick),
    KVARBELO_ACTION(Button41Lev2NoClick),
    KVARBELO_ACTION(Button41Lev3Var1Click),
    KVARBELO_ACTION(Button41Lev3Var2Click),
    KVARBELO_ACTION(Button41Lev3Var0Click),
    KVARBELO_ACTION(Button41Lev4Var1Click),
    KVARBELO_ACTION(Button41Lev4Var2Click),
    KVARBELO_ACTION(Button41Lev4Var3Click),
    KVARBELO_ACTION(Button41Lev4Var4Click),
    KVARBELO_ACTION(Button41Lev4Var5Click),
    KVARBELO_ACTION(Button41Lev5List2Click),
    KVARBELO_ACTION(Button41Lev5List3Click),
    KVARBELO_ACTION(Button41Lev5List4Click),
    KVARBELO_ACTION(Button41Lev5List1Click),
    KVARBELO_ACTION(Button41Lev5List02Click),
    KVARBELO_ACTION(Button41Lev5List03Click),
    KVARBELO_ACTION(Button41Lev5Var1Click),
    KVARBELO_ACTION(Button41Lev5Var2Click),
    KVARBELO_ACTION(Button41Lev5Var3Click),
    KVARBELO_ACTION(Button41Lev5Var4Click),
    KVARBELO_ACTION(Button41Lev5Var5Click),
    KVARBELO_ACTION(Button41Lev5Var6Click),
    KVARBELO_ACTION(Button41Lev5Var7Click),
    KVARBELO_ACTION(Button41Lev5Var8Click),
    KVARBELO_ACTION(Button41Lev5Var9Click),
    KVARBELO_ACTION(Button41Lev5Var10Click),
    KVARBELO_ACTION(Button41Lev5Var11Click),
    KVARBELO_ACTION(Button41Lev5Var12Click),
    KVARBELO_ACTION(Button41Lev5Var13Click),
    KVARBELO_ACTION(Button4DaleeClick),
    KVARBELO_ACTION(Button5Var1Click),
    KVARBELO_ACTION(Button5Var2Click),
    KVARBELO_ACTION(Button5Var3Click),
}};
// clang-format on

#undef KVARBELO_ACTION
