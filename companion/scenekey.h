#pragma once

#include <QString>
#include <QStringList>

class TForm1;

// A scene as the map knows it: a short digest of what the window shows (the
// visible options in tab order, the end button's caption and height, the
// pane's paragraphs and, while playing, whether Вася carries the bread). The
// story map writes it beside each scene, so the window and the map meet
// without the map keeping a passage. After an ending the bread is left out:
// the restart gives it back whatever it was.
QString sceneKey(
    const QStringList &visible, bool hasBread, const QString &endCaption, int endHeight, const QStringList &passage);

// The key of the scene the window shows now.
QString sceneKey(const TForm1 &form);
