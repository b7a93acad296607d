// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The texts the story holds are translation sources: the Russian as written, marked so that
// lupdate finds them, never translated here. Where Qt is there its own macros are these.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The 80 options, each named as its button is; the value is its row in the stored layout
// (kOptionCatalogue), which is also the tab order. Named in the class that the story and the
// window both derive from, so that a click action says Button1Lev1Var1 as the story does.
struct Options
{
    enum Option : int {
        Button0Var1,
        Button0Var2,
        Button0Var3,
        Button0Var4,
        ButtonGameOver,
        Button1Lev1Var1,
        Button1Lev1Var2,
        Button1Lev1Var3,
        Button1Lev1Var4,
        Button1Lev1Var5,
        Button1Lev2Var1,
        Button1Lev2Var2,
        Button1Lev2Var3,
        Button1Lev3Var1,
        Button1Lev3Var2,
        Button2Lev1Var1,
        Button2Lev1Var2,
        Button2Lev1Var3,
        Button2Lev1Var4,
        Button2Lev1Var5,
        Button2Lev0Var1,
        Button2Lev0Var2,
        Button2Lev0Var3,
        Button2Lev0Go,
        Button2Lev0Sit,
        Button3Var1,
        Button3Var2,
        Button3Var3,
        Button3Var4,
        Button3Lev1Var1,
        Button3Lev1Var2,
        Button3Lev1Var3,
        Button3Lev2Var1,
        Button3Lev2Var2,
        Button3Lev3Var1,
        Button3Lev3Var2,
        Button2Lev2Var1,
        Button2Lev2Var2,
        Button2Lev2Var3,
        Button2Dalee,
        Button41Lev1Var1,
        Button41Lev1Var2,
        Button41Lev2Yes,
        Button41Lev2No,
        Button41Lev3Var1,
        Button41Lev3Var11,
        Button41Lev3Var111,
        Button41Lev3Var2,
        Button41Lev3Var0,
        Button41Lev4Var1,
        Button41Lev4Var2,
        Button41Lev4Var3,
        Button41Lev4Var4,
        Button41Lev4Var5,
        Button41Lev5Var1,
        Button41Lev5Var2,
        Button41Lev5Var3,
        Button41Lev5Var4,
        Button41Lev5List2,
        Button41Lev5List1,
        Button41Lev5Var5,
        Button41Lev5Var6,
        Button41Lev5Var7,
        Button41Lev5List3,
        Button41Lev5List02,
        Button41Lev5Var8,
        Button41Lev5Var9,
        Button41Lev5Var10,
        Button41Lev5List4,
        Button41Lev5List03,
        Button41Lev5Var11,
        Button41Lev5Var12,
        Button41Lev5Var13,
        Button4Var1,
        Button4Var2,
        Button4Dalee,
        Button41Dalee,
        Button5Var1,
        Button5Var2,
        Button5Var3,
    };
    static constexpr int kCount = 80;
};
using Option = Options::Option;
static_assert(Options::Button5Var3 + 1 == Options::kCount);
