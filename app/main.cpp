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

QString commandLineText(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// The game's own options, described in the language of the moment; Qt's (-platform, ...)
// are the application object's.
struct GameOptions
{
    const QCommandLineOption lang{QStringLiteral("lang"),
        commandLineText(
            //: --help: the option's value is shown as <язык>, the name below, which this text repeats.
            QT_TRANSLATE_NOOP("CommandLine",
                "Играть в этот раз на языке <язык>: ru (русский) или en (английский). Без этого параметра игра "
                "начинается на языке, в последний раз выбранном в её меню, иначе на первом из языков системы, "
                "какой в ней есть, иначе по-русски.")),
        //: --help: the name of --lang's value, shown in angle brackets: --lang <язык>.
        commandLineText(QT_TRANSLATE_NOOP("CommandLine", "язык"))};
    const QCommandLineOption text{QStringLiteral("text"),
        commandLineText(QT_TRANSLATE_NOOP("CommandLine",
            "Играть в этом терминале, без окна: отрывки текстом, варианты под номерами. Через канал (pipe) "
            "читает по одному выбору на строку и пишет стенограмму."))};

    void addTo(QCommandLineParser &parser) const
    {
        //: --help: the line under "Usage:".
        parser.setApplicationDescription(commandLineText(QT_TRANSLATE_NOOP("CommandLine",
            "Кварбело (Kvarbelo) — шуточный текстовый квест на русском и английском. Работают и параметры Qt, "
            "например -platform.")));
        // Qt's own (--help, --version) are described in the language Qt's texts are in now.
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(lang);
        parser.addOption(text);
    }
};

// The command line as it is, before any application object: Qt's own options unknown here
// but left alone.
struct CommandLine
{
    QStringList arguments;
    bool help = false, version = false, text = false;
    std::optional<QString> lang; // the value given, whether a language or not
    // The language the command line is answered in, and the run starts in until the record is
    // read: the one asked for, else the first of the system's that the game has.
    Language language() const
    {
        const std::optional<Language> asked = lang ? languageNamed(*lang) : std::nullopt;
        return asked.value_or(languageFor(QLocale::system().uiLanguages()));
    }
};

CommandLine readCommandLine(int argc, char *argv[])
{
    CommandLine line;
    for (int i = 0; i < argc; ++i)
        line.arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's single-dash words (-platform, -reverse) are not runs of one-letter options here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const GameOptions options;
    options.addTo(parser);
    (void)parser.parse(line.arguments);
    line.help = parser.isSet(QStringLiteral("help"));
    line.version = parser.isSet(QStringLiteral("version"));
    line.text = parser.isSet(options.text);
    if (parser.isSet(options.lang))
        line.lang = parser.value(options.lang);
    return line;
}

// --help, --version and a --lang that names no language are answered before any display is
// opened, as a command-line program answers them, with status 0, 0 and 2: on a machine
// without one too. Qt parses the command line only once the application object, which opens
// the display, exists; the answers are made with one that opens none, in the language of
// the command line, Qt's own texts too.
std::optional<int> answerWithoutDisplay(int argc, char *argv[], const CommandLine &line)
{
    const bool unknownLanguage = line.lang && !languageNamed(*line.lang);
#ifdef Q_OS_WIN
    // Windows always has its desktop; Qt answers --help and --version there, in a message box
    // where the program has no console to write to.
    if (!unknownLanguage)
        return std::nullopt;
#else
    if (!unknownLanguage && !line.help && !line.version)
        return std::nullopt;
#endif
    if (line.version && !line.help && !unknownLanguage) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
            qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    holdStartupMessages();
    QCoreApplication application(argc, argv);
    releaseStartupMessages();
    setLanguage(application, line.language());
    if (unknownLanguage) {
        std::fprintf(stderr, "kvarbelo: %s\n",
            qUtf8Printable(commandLineText(QT_TRANSLATE_NOOP("CommandLine", "нет языка «%1» для --lang: ru или en"))
                               .arg(*line.lang)));
        return 2;
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const GameOptions options;
    options.addTo(parser);
    (void)parser.parse(line.arguments);
    std::fputs(qUtf8Printable(parser.helpText()), stdout);
    return 0;
}

// The language of the run, as Qt's parse of the command line has it.
Language languageOf(const QCommandLineParser &parser, const GameOptions &options, std::optional<Language> *asked)
{
    *asked = parser.isSet(options.lang) ? languageNamed(parser.value(options.lang)) : std::nullopt;
    return asked->value_or(languageFor(QLocale::system().uiLanguages()));
}

} // namespace

int main(int argc, char *argv[])
{
    // The data folder's name (~/.local/share/kvarbelo), whatever the program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("kvarbelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KVARBELO_VERSION));
    matchWithoutTheJitOnMinGW();
    const CommandLine line = readCommandLine(argc, argv);
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv, line))
        return *answered;
    std::optional<Language> asked;
    if (line.text) {
        // Qt's start-up messages as the window's start has them (a C locale's is not one).
        holdStartupMessages();
        QCoreApplication application(argc, argv);
        releaseStartupMessages();
        setLanguage(application, line.language());
        QCommandLineParser parser;
        const GameOptions options;
        options.addTo(parser);
        parser.process(application);
        if (const Language language = languageOf(parser, options, &asked); language != currentLanguage())
            setLanguage(application, language);
        return playOnTerminal(application, asked, stdin, stdout);
    }

    drawFontsWithFreeType();
    holdStartupMessages();
    // As it starts, a locale whose characters are not UTF-8 gets UTF-8 ones (session.cpp).
    QApplication application(argc, argv);
    releaseStartupMessages();

    // Qt has taken its own options (-platform, ...) already; what is left is the game's, described
    // in the command line's language (on Windows Qt shows --help itself, here).
    setLanguage(application, line.language());
    QCommandLineParser parser;
    const GameOptions options;
    options.addTo(parser);
    parser.process(application);
    if (const Language language = languageOf(parser, options, &asked); language != currentLanguage())
        setLanguage(application, language);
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
