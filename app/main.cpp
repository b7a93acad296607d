// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "companion.h"
#include "language.h"
#include "session.h"
#include "terminal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <optional>

namespace {

const QCommandLineOption kText(QStringLiteral("text"),
    QStringLiteral("Play on this terminal, with no window: the passages as text, the options numbered. "
                   "Through a pipe it reads one choice a line and writes a transcript."));

// The game's own options; Qt's (-platform, ...) are the application object's.
void addOptions(QCommandLineParser &parser, const QCommandLineOption &lang)
{
    parser.setApplicationDescription(
        QStringLiteral("Kvarbelo, a comic text adventure (Кварбело). Qt's options, such as -platform, work too."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(lang);
    parser.addOption(kText);
}

// The language of a run: the one asked for, else the system's.
Language languageOf(QCoreApplication &application, QCommandLineParser &parser, const QCommandLineOption &lang,
    std::optional<Language> *asked)
{
    parser.process(application);
    *asked = parser.isSet(lang) ? languageNamed(parser.value(lang)) : std::nullopt;
    return asked->value_or(languageFor(QLocale::system().uiLanguages()));
}

// --help, --version and a --lang that names no language are answered before any display is
// opened, as a command-line program answers them, with status 0, 0 and 2: on a machine
// without one too. Qt parses the command line only once the application object, which opens
// the display, exists; this reads the arguments as they are, Qt's own unknown here but left
// alone, and nothing when no such option is there. *text: --text is asked for.
std::optional<int> answerWithoutDisplay(int argc, char *argv[], const QCommandLineOption &lang, bool *text)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's single-dash words (-platform, -reverse) are not runs of one-letter options here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser, lang);
    (void)parser.parse(arguments);
    *text = parser.isSet(kText);
    if (parser.isSet(lang) && !languageNamed(parser.value(lang))) {
        std::fprintf(
            stderr, "kvarbelo: unknown language '%s' for --lang: ru or en\n", qUtf8Printable(parser.value(lang)));
        return 2;
    }
#ifdef Q_OS_WIN
    // Windows always has its desktop; Qt answers there, in a message box where the program
    // has no console to write to.
    return std::nullopt;
#endif
    if (parser.isSet(QStringLiteral("help"))) {
        // Without the application object, Qt's help cannot know the program's name.
        std::fputs(
            qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), arguments.value(0))), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
            qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // The data folder's name (~/.local/share/kvarbelo), whatever the program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("kvarbelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KVARBELO_VERSION));
    const QCommandLineOption lang(QStringLiteral("lang"),
        QStringLiteral("Play in <language> for this run: ru (Russian) or en (English). Without it the game starts in "
                       "the language last chosen from its menu, else in the first of the system's languages that "
                       "it has, else in Russian."),
        QStringLiteral("language"));
    bool text = false;
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv, lang, &text))
        return *answered;
    std::optional<Language> asked;
    matchWithoutTheJitOnMinGW();
    if (text) {
        // Qt's start-up messages as the window's start has them (a C locale's is not one).
        holdStartupMessages();
        QCoreApplication application(argc, argv);
        releaseStartupMessages();
        QCommandLineParser parser;
        addOptions(parser, lang);
        setLanguage(application, languageOf(application, parser, lang, &asked));
        return playOnTerminal(application, asked, stdin, stdout);
    }

    drawFontsWithFreeType();
    holdStartupMessages();
    QApplication application(argc, argv);
    releaseStartupMessages();

    // Qt has taken its own options (-platform, ...) already; what is left is the game's.
    QCommandLineParser parser;
    addOptions(parser, lang);
    setLanguage(application, languageOf(application, parser, lang, &asked));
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
