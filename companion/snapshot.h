#pragma once

#include <QBitArray>
#include <QString>
#include <QStringList>

class TForm1;

// A scene as the window shows it: the pane's paragraphs, which options are
// visible, the bread and the end button's caption and height. Taken whole and
// given back whole; it knows nothing of the story that made it.
struct SceneSnapshot
{
    QStringList passage;
    QBitArray visible; // one bit per option, in the catalogue's order
    bool hasBread = true;
    QString endCaption;
    int endHeight = 0;

    static SceneSnapshot of(const TForm1 &window);
    // Puts the scene back and presents it as a choice would: focus on its first
    // option, the passage to a screen reader.
    void restore(TForm1 &window) const;

    // The memory the snapshot holds, roughly, for keeping the history small.
    qsizetype bytes() const;

    friend bool operator==(const SceneSnapshot &a, const SceneSnapshot &b)
    {
        return a.hasBread == b.hasBread && a.endHeight == b.endHeight && a.visible == b.visible
            && a.endCaption == b.endCaption && a.passage == b.passage;
    }
    friend bool operator!=(const SceneSnapshot &a, const SceneSnapshot &b) { return !(a == b); }
};
