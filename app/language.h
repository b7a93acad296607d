// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCoreApplication;
class QWidget;

// The game is written in Russian, its source language; every other edition is a
// translation, carried in the program (translations/kvarbelo_<language>.ts).
enum class Language { Russian, English };

// The language to start in for the system's user-interface languages, first the
// preferred one (QLocale::uiLanguages(): on Linux LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG; on Windows the user's display language): the first of them that the game
// has, English or Russian; Russian where none is either, the C and POSIX locales included.
Language languageFor(const QStringList &uiLanguages);
// The code the command line and the record name a language by ("ru", "en"), and back.
QString languageCode(Language language);
std::optional<Language> languageNamed(const QString &code);

// Shows the game, and Qt's own texts (the pane's context menu, the standard buttons),
// in the given language from now on; widgets already shown follow at once. The default
// locale follows too, which is the language assistive technology is told the texts are in,
// and the application's display name, which the platform adds to the windows' titles.
void setLanguage(QCoreApplication &application, Language language);
Language currentLanguage();

// For a window whose texts are set by hand (a dialog, a message): sets them now, and again
// whenever the language changes while it is open, so that it is never half in each.
void followLanguage(QWidget *window, std::function<void()> texts);
