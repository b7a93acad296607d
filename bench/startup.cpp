// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "median.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char *kProgramNames[kStartPrograms]
    = {"kvarbelo_start_game", "kvarbelo_start_baseline", "kvarbelo_start_empty"};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "bench: %s\n", qUtf8Printable(what));
    std::exit(1);
}

class Runner
{
public:
    explicit Runner(const QString &programDir)
    {
        if (!m_scratch.isValid())
            fail(QStringLiteral("no temporary directory"));
        for (int i = 0; i < kStartPrograms; ++i) {
            m_programs[i] = QDir(programDir).absoluteFilePath(QLatin1String(kProgramNames[i]));
            if (!QFileInfo(m_programs[i]).isExecutable())
                fail(m_programs[i] + QStringLiteral(" is not built"));
        }
        // Offscreen, with no session bus to ask (no portal, no accessibility bus), a
        // runtime directory of its own so that Qt does not warn about a missing one, and
        // a data folder of its own, where the game finds no record of the player's.
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch.filePath(QStringLiteral("data")));
    }

    const QString &program(int i) const { return m_programs[i]; }
    const QProcessEnvironment &environment() const { return m_environment; }
    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

    // Runs a tool to its end; its standard error, which is where these tools report.
    QString run(const QString &tool, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(tool, arguments);
        if (!process.waitForStarted())
            fail(tool + QStringLiteral(" did not start; run scripts/deps.sh bench"));
        process.waitForFinished(-1);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            fail(tool + u' ' + arguments.join(u' ') + QStringLiteral(" failed:\n") + errors);
        return errors;
    }

private:
    QTemporaryDir m_scratch;
    QString m_programs[kStartPrograms];
    QProcessEnvironment m_environment;
};

double captured(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        fail(QStringLiteral("no \"%1\" in:\n%2").arg(pattern, text));
    return match.captured(1).toDouble();
}

// hyperfine -N splits its commands like a shell; quote the path.
QString quoted(const QString &path)
{
    return u'\'' + QString(path).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

StartupFigures measureStartup(const QString &programDir, bool quick)
{
    const Runner runner(programDir);
    StartupFigures figures;
    figures.rounds = quick ? 1 : 8;
    figures.runsPerRound = quick ? 3 : 10;

    // Interleaved: every round runs all three, each round in another order, so that a
    // noisy spell on the machine falls on all of them alike.
    std::array<QList<double>, kStartPrograms> wall;
    for (int round = 0; round < figures.rounds; ++round) {
        std::fprintf(stderr, "start-up: hyperfine round %d of %d\n", round + 1, figures.rounds);
        const QString json = runner.scratch(QStringLiteral("round.json"));
        QStringList arguments = {QStringLiteral("-N"), QStringLiteral("--style"), QStringLiteral("none"),
            QStringLiteral("--warmup"), QString::number(quick ? 1 : 3), QStringLiteral("--runs"),
            QString::number(figures.runsPerRound), QStringLiteral("--export-json"), json};
        int order[kStartPrograms];
        for (int i = 0; i < kStartPrograms; ++i) {
            order[i] = (round + i) % kStartPrograms;
            arguments << quoted(runner.program(order[i]));
        }
        runner.run(QStringLiteral("hyperfine"), arguments);
        QFile file(json);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("hyperfine wrote no ") + json);
        const QJsonArray results = QJsonDocument::fromJson(file.readAll()).object().value(u"results").toArray();
        if (results.size() != kStartPrograms)
            fail(QStringLiteral("hyperfine reported %1 commands").arg(results.size()));
        for (int i = 0; i < kStartPrograms; ++i) {
            for (const QJsonValue &seconds : results[i].toObject().value(u"times").toArray())
                wall[order[i]] << seconds.toDouble() * 1000;
        }
    }

    for (int i = 0; i < kStartPrograms; ++i) {
        figures.wallMs[i] = median(wall[i]);
        std::fprintf(stderr, "start-up: callgrind %s\n", kProgramNames[i]);
        const QString report = runner.run(QStringLiteral("valgrind"),
            {QStringLiteral("--tool=callgrind"),
                QStringLiteral("--callgrind-out-file=") + runner.scratch(QStringLiteral("callgrind.out")),
                runner.program(i)});
        figures.instructions[i] = captured(report, QStringLiteral("Collected\\s*:\\s*(\\d+)"));
    }

    std::array<QList<double>, kStartPrograms> rss;
    const int rssRounds = quick ? 1 : 10;
    std::fprintf(stderr, "start-up: peak RSS, %d rounds\n", rssRounds);
    for (int round = 0; round < rssRounds; ++round) {
        for (int i = 0; i < kStartPrograms; ++i) {
            const QString report
                = runner.run(QStringLiteral("/usr/bin/time"), {QStringLiteral("-v"), runner.program(i)});
            rss[i] << captured(report, QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)"));
        }
    }
    for (int i = 0; i < kStartPrograms; ++i)
        figures.peakRssKiB[i] = median(rss[i]);
    return figures;
}

X11StartupFigures measureX11Startup(const QString &programDir, bool quick)
{
    const Runner runner(programDir);
    const QString watcher = QDir(programDir).absoluteFilePath(QStringLiteral("kvarbelo_x11_first_frame"));
    if (!QFileInfo(watcher).isExecutable())
        fail(watcher + QStringLiteral(" is not built: run scripts/deps.sh bench, then build again"));
    X11StartupFigures figures;
    figures.pairs = quick ? 3 : 100;
    const int warmup = quick ? 1 : 2;

    // An X server of its own, so that nothing else draws: Xvfb takes a free display and
    // names it on its standard output once it accepts clients. -terminate: it ends with
    // its last client, the watcher, however that ends.
    std::fprintf(stderr, "start-up on X11: %d pairs under Xvfb\n", figures.pairs);
    const QString serverLog = runner.scratch(QStringLiteral("xvfb.log"));
    QProcess server;
    server.setStandardErrorFile(serverLog);
    server.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-terminate"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    if (!server.waitForStarted())
        fail(QStringLiteral("Xvfb did not start; run scripts/deps.sh bench"));
    QByteArray display;
    while (!display.endsWith('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    if (!display.endsWith('\n')) {
        server.kill();
        server.waitForFinished();
        QFile log(serverLog);
        log.open(QIODevice::ReadOnly);
        fail(QStringLiteral("Xvfb named no display:\n") + QString::fromLocal8Bit(log.readAll()));
    }

    QProcessEnvironment environment = runner.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display.trimmed()));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(watcher, {QString::number(warmup + figures.pairs), runner.program(Game), runner.program(Baseline)});
    process.waitForFinished(-1);
    server.waitForFinished();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(watcher + QStringLiteral(" failed:\n") + QString::fromLocal8Bit(process.readAllStandardError()));

    QList<double> game, baseline, ratios;
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    for (qsizetype i = warmup; i < lines.size(); ++i) {
        const QList<QByteArray> ms = lines[i].split(' ');
        if (ms.size() != 2)
            fail(QStringLiteral("unreadable line from the watcher: ") + QString::fromLatin1(lines[i]));
        game << ms[0].toDouble();
        baseline << ms[1].toDouble();
        ratios << game.last() / baseline.last();
    }
    if (ratios.size() != figures.pairs)
        fail(QStringLiteral("the watcher reported %1 rounds, not %2").arg(lines.size()).arg(warmup + figures.pairs));
    figures.gameMs = median(game);
    figures.baselineMs = median(baseline);
    figures.ratio = median(ratios);
    return figures;
}
