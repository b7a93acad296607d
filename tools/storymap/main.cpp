// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "explore.h"
#include "format1.h"
#include "language.h"
#include "textdiff.h"
#include "transcript.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Prints the map of the whole story in Graphviz DOT, from the same exploration
// the tests run on the real window: a node per scene, labelled with the first
// words of its passage, and an edge per option, labelled with its caption.
// With --transcript it prints the whole story as text instead (transcript.cpp);
// with --check it compares either with the committed file (the tests do).
// Each scene carries its key, each edge its option's name and caption: Graphviz's
// layout of this file (docs/storymap.json) is what the game's own map draws.

namespace {

constexpr int kLabelWords = 5;
constexpr int kCaptionWidth = 28; // characters on one line of an edge's label

QString quoted(QString text)
{
    text.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + text + u'"';
}

QString firstWords(const QStringList &passage)
{
    const QStringList words = passage.value(0).split(u' ', Qt::SkipEmptyParts);
    QString label = words.mid(0, kLabelWords).join(u' ');
    if (words.size() > kLabelWords || passage.size() > 1) {
        while (label.endsWith(u'.') || label.endsWith(u',') || label.endsWith(u':') || label.endsWith(u'-'))
            label = label.chopped(1).trimmed();
        label += u'…';
    }
    return label;
}

// Breaks a caption into lines at spaces, so that a long option does not stretch the map.
QString wrapped(const QString &caption)
{
    QStringList lines;
    for (const QString &word : caption.split(u' ')) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= kCaptionWidth)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines.join(u'\n');
}

QString storyMap(const StoryGraph &graph, const SceneMap &map)
{
    // Scenes whose passages begin alike (the wish pages share theirs) are numbered.
    QHash<QString, int> sharing;
    for (const Scene &scene : map.scenes)
        ++sharing[firstWords(scene.passage)];
    QHash<QString, int> numbered;

    // Whether the hero carries the bread on arriving at each scene: on every road there, on
    // none, or on some (an ending). Scenes that begin alike are mostly one page with the bread
    // and without, and the game's map says which ("bread"; "words": the label without its number).
    QList<QSet<bool>> bread(map.scenes.size());
    bread[0] << graph.configurations[0].hasBread;
    for (const SceneStep &step : map.steps)
        bread[step.to] << graph.configurations[graph.transitions[step.transition].to].hasBread;
    auto breadOnArrival = [&bread](int scene) {
        if (bread[scene].size() > 1)
            return u"either"_s;
        return bread[scene].contains(true) ? u"with"_s : u"without"_s;
    };

    QString dot;
    QTextStream out(&dot);
    out << "// The story of Кварбело: every scene a player can reach and every option in it.\n"
           "// Drawn by tools/storymap from an exploration of the game; ./kvarbelo.sh map redraws it.\n"
           "digraph storymap {\n"
           "    graph [concentrate=true, nodesep=0.12, ranksep=0.35, fontname=\"DejaVu Sans\", fontsize=11, labelloc=t,\n"
           "           label="
        << quoted(u"Кварбело: box, a scene; octagon, an ending; gold ★, the full win; wheat, Вася carries the bread; "
                  u"dashed, the option changes nothing; ↺, back to the first question"_s)
        << "];\n"
           "    node [shape=box, style=\"rounded,filled\", fillcolor=white, fontname=\"DejaVu Sans\", fontsize=9];\n"
           "    edge [fontname=\"DejaVu Sans\", fontsize=8, arrowsize=0.6];\n";

    for (int id = 0; id < map.scenes.size(); ++id) {
        const Scene &scene = map.scenes[id];
        const QString words = firstWords(scene.passage);
        QString label = words;
        if (sharing[words] > 1)
            label += u" (%1)"_s.arg(++numbered[words]);
        const bool win = scene.fullWin;
        // The game's map finds the scene by its id; a label is not unique.
        QStringList attributes{u"label="_s + quoted(win ? u"★ "_s + label : label), u"scene="_s + quoted(scene.id),
            u"bread="_s + breadOnArrival(id)};
        if (sharing[words] > 1)
            attributes << u"words="_s + quoted(words); // the label without its number
        // What the scene is, for the game's map to read; the shapes below only draw it.
        if (scene.ended)
            attributes << u"ended=true"_s;
        if (win)
            attributes << u"win=true"_s;
        // After an ending the bread no longer counts: the restart gives it back.
        if (win)
            attributes << u"shape=doubleoctagon, style=filled, penwidth=2, fillcolor=gold"_s;
        else if (scene.ended)
            attributes << u"shape=octagon, style=filled, fillcolor=gray92"_s;
        else if (scene.bread)
            attributes << u"fillcolor=wheat"_s;
        out << "    s" << id << " [" << attributes.join(u", "_s) << "];\n";
    }

    for (const SceneStep &step : map.steps) {
        const Transition &transition = graph.transitions[step.transition];
        // Only the end button's caption changes in play; the configuration holds it.
        const QString caption = transition.button == QLatin1String("ButtonGameOver")
            ? graph.configurations[transition.from].endCaption
            : TForm1::translated(optionRow(transition.button)->caption);
        QString label = wrapped(caption);
        if (transition.messageShown)
            label += u"\n(a message window)"_s;
        QStringList edge{
            u"label="_s + quoted(label), u"option="_s + quoted(transition.button), u"caption="_s + quoted(caption)};
        if (step.from == step.to && !transition.writes)
            edge << u"style=dashed"_s;
        if (map.scenes[step.from].ended) {
            // The restart goes back to the first question; drawn to a small mark of its own
            // beside each ending, not as forty long edges across the map.
            edge << u"color=gray60, fontcolor=gray40"_s;
            out << "    r" << step.from
                << " [label=\"↺\", shape=circle, style=filled, fillcolor=wheat, width=0.25, "
                   "fixedsize=true, fontsize=9];\n";
            out << "    s" << step.from << " -> r" << step.from << " [" << edge.join(u", "_s) << "];\n";
            continue;
        }
        out << "    s" << step.from << " -> s" << step.to << " [" << edge.join(u", "_s) << "];\n";
    }
    out << "}\n";
    return dot;
}

// The committed file's lines, whatever line ends a checkout gave it.
QStringList linesOf(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// Each scene's format-1 digest and its id, a line each: the table the record
// upgrades format-1 steps with.
QString format1Scenes(const StoryGraph &graph, const SceneMap &map)
{
    QStringList lines;
    for (const Scene &scene : map.scenes) {
        const Configuration &seen = graph.configurations[scene.configuration];
        lines << format1SceneKey(seen.visible, seen.hasBread, seen.endCaption, seen.endHeight, scene.passage) + u' '
                + scene.id;
    }
    lines.sort();
    return lines.join(u'\n') + u'\n';
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the map needs no display
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Prints the story map in Graphviz DOT, or the story's transcript."_s);
    parser.addHelpOption();
    const QCommandLineOption transcript(u"transcript"_s, u"Print the transcript instead of the map."_s);
    const QCommandLineOption check(u"check"_s,
        u"Print nothing; compare with <file> instead, and on a difference print a unified diff and fail."_s, u"file"_s);
    const QCommandLineOption format1(
        u"format1-scenes"_s, u"Print each scene's digest as the first release's record named it, and its id."_s);
    const QCommandLineOption lang(
        u"lang"_s, u"Explore the game in <language>: ru (the default) or en."_s, u"language"_s);
    parser.addOptions({transcript, check, format1, lang});
    parser.process(application);
    const std::optional<Language> language = languageNamed(parser.isSet(lang) ? parser.value(lang) : u"ru"_s);
    if (!language) {
        QTextStream(stderr) << "unknown language: " << parser.value(lang) << '\n';
        return 2;
    }
    setLanguage(application, *language);

    QString drawn;
    if (parser.isSet(transcript)) {
        drawn = storyTranscript();
    } else if (parser.isSet(format1)) {
        const StoryGraph graph = exploreStory();
        drawn = format1Scenes(graph, scenesOf(graph));
    } else {
        const StoryGraph graph = exploreStory();
        drawn = storyMap(graph, scenesOf(graph));
    }
    if (!parser.isSet(check)) {
        QTextStream(stdout) << drawn;
        return 0;
    }

    const QString path = parser.value(check);
    QFile committed(path);
    if (!committed.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << path << ": " << committed.errorString() << '\n';
        return 1;
    }
    const QStringList before = linesOf(QString::fromUtf8(committed.readAll()));
    const QStringList now = linesOf(drawn);
    if (before == now)
        return 0;
    const QString diff = unifiedDiff(before, now, path,
        parser.isSet(transcript) ? u"the transcript of the game now"_s : u"the map of the game now"_s);
    QTextStream(stderr) << path << " is not the story the game plays now. If the change is meant, run "
                        << "./kvarbelo.sh map and commit the result; the difference:\n"
                        << diff;
    return 1;
}
