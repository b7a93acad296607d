// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// Roads through the story, as the buttons a player clicks.

#include <QStringList>

// Click sequences that take a fresh game from its opening question to a given scene, each name
// being the button to press next. Longer roads append clicks to shorter ones, so changing one
// changes those built on it. A road must stay below the one it extends, since these are
// initialised in order of definition.
inline const QStringList kWithBread = {"Button0Var4", "Button1Lev1Var5"};
inline const QStringList kWithoutBread = {"Button0Var4", "Button1Lev1Var4", "Button1Lev2Var3", "Button1Lev3Var1"};
inline const QStringList kMonster = kWithBread + QStringList{"Button2Lev1Var2"};
inline const QStringList kHallOfDevils = kMonster + QStringList{"Button3Var2", "Button3Lev3Var1"};
inline const QStringList kImps = kWithBread + QStringList{"Button2Lev1Var5", "Button2Dalee"};
inline const QStringList kWager = kImps + QStringList{"Button41Lev1Var1"};
inline const QStringList kThimbles = kWager + QStringList{"Button41Lev2Yes"};
// Parts from kKulichkiThimbles at the seventh click: Var0 here, Var1 there.
inline const QStringList kRiddle = kThimbles + QStringList{"Button41Lev3Var0"};
inline const QStringList kWishPage1 = kRiddle + QStringList{"Button41Lev4Var5"};
inline const QStringList kWishPage2 = kWishPage1 + QStringList{"Button41Lev5List2"};
inline const QStringList kWishPage3 = kWishPage2 + QStringList{"Button41Lev5List3"};
inline const QStringList kWishPage4 = kWishPage3 + QStringList{"Button41Lev5List4"};
inline const QStringList kKulichkiWithBread = kHallOfDevils + QStringList{"Button4Var2", "Button4Dalee"};
inline const QStringList kKulichkiFed = kMonster + QStringList{"Button3Var3", "Button3Lev2Var1"};
inline const QStringList kKulichkiThimbles = kThimbles + QStringList{"Button41Lev3Var1", "Button41Dalee"};
// Eight clicks: two of kWithBread, one more for kMonster, two for kHallOfDevils, two for
// kKulichkiWithBread and this last.
inline const QStringList kFullWin = kKulichkiWithBread + QStringList{"Button5Var2"};
