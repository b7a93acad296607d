#pragma once

class QApplication;

// The game is written in Russian, its source language; every other edition is a
// translation, carried in the program (translations/kvarbelo_<language>.ts).
enum class Language { Russian, English };

// Shows the game, and Qt's own texts (the pane's context menu, the standard buttons),
// in the given language from now on; widgets already shown follow at once.
void setLanguage(QApplication &application, Language language);
Language currentLanguage();
