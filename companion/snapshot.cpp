#include "snapshot.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QPlainTextEdit>
#include <QTextBlock>

SceneSnapshot SceneSnapshot::of(const TForm1 &window)
{
    SceneSnapshot scene;
    for (QTextBlock block = window.Memo1->document()->begin(); block.isValid(); block = block.next())
        scene.passage << block.text();
    scene.visible.resize(qsizetype(kOptionCatalogue.size()));
    for (qsizetype i = 0; i < scene.visible.size(); ++i)
        scene.visible.setBit(i, !(window.*kOptionCatalogue[size_t(i)].member)->isHidden());
    scene.hasBread = HasBread;
    scene.endCaption = window.ButtonGameOver->caption();
    scene.endHeight = window.ButtonGameOver->height();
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
    if (window.ButtonGameOver->caption() != endCaption)
        window.ButtonGameOver->setCaption(endCaption);
    if (window.ButtonGameOver->height() != endHeight)
        window.ButtonGameOver->setHeight(endHeight);
    HasBread = hasBread;
    window.Memo1->clear();
    window.writeLines(passage);
    window.presentScene();
}

qsizetype SceneSnapshot::bytes() const
{
    qsizetype size = qsizetype(sizeof(SceneSnapshot)) + visible.size() / 8 + endCaption.size() * 2;
    for (const QString &line : passage)
        size += qsizetype(sizeof(QString)) + line.size() * 2;
    return size;
}
