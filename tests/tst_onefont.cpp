// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "promises.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// A machine with none of the game's preferred fonts: fontconfig is given a
// configuration that knows a single, proportional font, before the
// application starts. The window must still come up, and every caption of
// every configuration still fit.
class TestOneFont : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheUnrelatedFontIsThere();
    void everyCaptionFits();
};

void TestOneFont::onlyTheUnrelatedFontIsThere()
{
    // Qt lists fontconfig's three generic names as families of their own.
    QStringList families = QFontDatabase::families();
    families.removeOne(u"Monospace"_s);
    families.removeOne(u"Sans Serif"_s);
    families.removeOne(u"Serif"_s);
    QCOMPARE(families, QStringList{u"DejaVu Serif"_s});
    // The game says once what it shows instead, and how to mend it.
    QTest::ignoreMessage(QtWarningMsg,
        "kvarbelo: no fixed-pitch font with a 16 px line is installed, so the game shows \"DejaVu Serif\"; "
        "the package fonts-terminus mends it");
    Game game;
    QVERIFY(game.form->isVisible());
    QCOMPARE(QFontInfo(game.form->font()).family(), u"DejaVu Serif"_s);
    QVERIFY(QFontMetrics(game.form->font()).lineSpacing() <= 16);
}

void TestOneFont::everyCaptionFits()
{
    QStringList broken;
    const StoryGraph graph = exploreStory([&](const Game &game, int id) {
        for (const QString &promise : brokenPromises(game))
            broken << u"configuration %1: "_s.arg(id) + promise;
    });
    QCOMPARE(graph.configurations.size(), 35);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

int main(int argc, char *argv[])
{
    QTemporaryDir fonts;
    const QString config = fonts.filePath(u"fonts.conf"_s);
    QFile file(config);
    if (!QFile::copy(QStringLiteral(KVARBELO_UNRELATED_FONT), fonts.filePath(u"only.ttf"_s))
        || !file.open(QIODevice::WriteOnly)) {
        qCritical("cannot set up a font configuration with %s", KVARBELO_UNRELATED_FONT);
        return 1;
    }
    file.write(u"<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <dir>%1</dir>\n  <cachedir>%1/cache</cachedir>\n</fontconfig>\n"_s.arg(fonts.path())
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));

    QApplication application(argc, argv);
    TestOneFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onefont.moc"
