// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "companion.h"
#include "language.h"
#include "session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    matchWithoutTheJitOnMinGW();
    drawFontsWithFreeType();
    holdStartupMessages();
    QApplication application(argc, argv);
    releaseStartupMessages();
    // The data folder's name (~/.local/share/kvarbelo), whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("kvarbelo"));
    QApplication::setApplicationVersion(QStringLiteral(KVARBELO_VERSION));

    // Qt has taken its own options (-platform, ...) already; what is left is the game's.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kvarbelo, a comic text quest (Кварбело). Qt's options, such as -platform, work too."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Play in <language> for this run: ru (Russian) or en (English). Without it the game starts in "
                       "the language last chosen from its menu, else in English when the system's first language "
                       "is English, else in Russian."),
        QStringLiteral("language"));
    parser.addOption(lang);
    parser.process(application);
    std::optional<Language> language = languageFor(QLocale::system().uiLanguages());
    std::optional<Language> asked;
    if (parser.isSet(lang)) {
        asked = languageNamed(parser.value(lang));
        if (!asked) {
            std::fprintf(
                stderr, "kvarbelo: unknown language '%s' for --lang: ru or en\n", qUtf8Printable(parser.value(lang)));
            return 2;
        }
        language = asked;
    }
    setLanguage(application, *language);
    QApplication::setApplicationDisplayName(TForm1::translated(kAppTitle));
    // The id of the installed desktop entry, which gives the window its name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(KVARBELO_APP_ID));
    quitOnTerminationSignals(application);

    TForm1 Form1;
    Companion companion(&Form1);
    // A language named for this run is not overridden by the one the record remembers.
    companion.setLanguageFixed(asked.has_value());
    setWindowIconAfterFirstFrame(Form1, QString::fromLatin1(KVARBELO_APP_ID));
    Form1.show();
    const int status = application.exec();
    // The companion, going as main() ends, finishes the record's last save.
    hideWindowsForTheEnd();
    return status;
}
