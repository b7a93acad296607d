// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

// A push button whose caption can wrap onto a second line.
//
// QPushButton draws its label on one line and reads '&' as a mnemonic; the
// game needs neither. This button paints the caption itself, literally, and
// wraps it when word wrap is on. text() and the accessible name always stay
// exactly the caption: wrapping is painting, never inserted line breaks.
class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    // The caption is given as its source text, in the window's translation context
    // ("TForm1"), and shown translated; it follows a change of language by itself.
    WrapButton(const char *caption, QWidget *parent);

    QString caption() const { return text(); }
    // The untranslated caption, as the story wrote it; nullptr for one set as plain text.
    const char *captionSource() const { return m_source; }
    void setCaption(const char *source);
    // A caption shown as it is, in every language.
    void setCaption(const QString &caption);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // Changes the height only; left, top and width stay.
    void setHeight(int height);

    // Where the caption is painted, in the button's own coordinates.
    QRect captionRect() const;
    int captionFlags() const;

    // A small mark in the top right corner, clear of the caption: the companion's
    // sign of an option pressed before.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);
    QRect markRect() const;

    // The accessible description, what a screen reader says after the caption: the
    // passage that the focus brings, then the companion's notes, one line each.
    void setPassage(const QString &passage);
    void setNotes(const QStringList &notes);
    QString description() const { return m_description; }
    const QStringList &notes() const { return m_notes; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Whether a mouse press is the second click of a double click whose first
    // click brought this option up.
    bool endsDoubleClickThatShowedIt(const QMouseEvent *event) const;
    void describe();

    void showCaption(const QString &caption);

    const char *m_source = nullptr;
    bool m_wordWrap = false;
    quint64 m_shownAfterPress = 0; // the number of the last mouse press when this option was shown
    bool m_marked = false;
    QString m_passage;
    QStringList m_notes;
    QString m_description;
};
