// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "snapshot.h"

#include "Unit1.h"
#include "WrapButton.h"
#include "endingtable.h"
#include "sceneid.h"

#include <QPlainTextEdit>

SceneSnapshot SceneSnapshot::of(const TForm1 &window)
{
    SceneSnapshot scene;
    scene.passage = window.passageSources();
    scene.visible.resize(qsizetype(kOptionCatalogue.size()));
    for (qsizetype i = 0; i < scene.visible.size(); ++i)
        scene.visible.setBit(i, !(window.*kOptionCatalogue[size_t(i)].member)->isHidden());
    scene.hasBread = HasBread;
    scene.endCaption = window.ButtonGameOver->captionSource();
    scene.endHeight = window.ButtonGameOver->height();
    scene.madeBy = window.madeBy();
    return scene;
}

void SceneSnapshot::restore(TForm1 &window) const
{
    // As a click action does it: the old options hidden, the new ones shown, then the passage.
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (!visible.testBit(i))
            (window.*kOptionCatalogue[size_t(i)].member)->setVisible(false);
    }
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (visible.testBit(i))
            (window.*kOptionCatalogue[size_t(i)].member)->setVisible(true);
    }
    if (qstrcmp(window.ButtonGameOver->captionSource(), endCaption) != 0)
        window.ButtonGameOver->setCaption(endCaption);
    if (window.ButtonGameOver->height() != endHeight)
        window.ButtonGameOver->setHeight(endHeight);
    HasBread = hasBread;
    window.Memo1->clear();
    window.writeLines(passage);
    window.setMadeBy(madeBy);
    window.presentScene();
}

QStringList SceneSnapshot::visibleOptions() const
{
    QStringList names;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (visible.testBit(i))
            names << QLatin1String(kOptionCatalogue[size_t(i)].name);
    }
    return names;
}

bool SceneSnapshot::isVisible(QAnyStringView option) const
{
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (QAnyStringView::equal(QLatin1StringView(kOptionCatalogue[size_t(i)].name), option))
            return visible.testBit(i);
    }
    return false;
}

int SceneSnapshot::ending() const
{
    return ended() ? endingIndex(madeBy, hasBread) : -1;
}

bool SceneSnapshot::fullWin() const
{
    const int shown = ending();
    return shown >= 0 && kEndings[size_t(shown)].fullWin;
}

QString SceneSnapshot::id() const
{
    return sceneId(madeBy, hasBread, ended());
}

qsizetype SceneSnapshot::bytes() const
{
    // The texts themselves are the program's own, never copied.
    return qsizetype(sizeof(SceneSnapshot)) + visible.size() / 8 + passage.size() * qsizetype(sizeof(const char *));
}
