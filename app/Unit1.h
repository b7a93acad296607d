// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "story.h"

#include <QAccessible>
#include <QAnyStringView>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>

class QPlainTextEdit;
class WrapButton;

// The game's one window: the pane Memo1 over the column of option buttons. The story it
// derives from holds the position and runs the click actions; the window draws that position
// after every change and turns a click into the action of the option clicked.
class TForm1 : public QWidget, public Story, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QPlainTextEdit *Memo1 = nullptr;

    // The option's button; nullptr until the option is first shown, when its button is made.
    WrapButton *button(Option option) const { return m_buttons[std::size_t(option)]; }
    // The option's button, made now if it is not yet, in its place in the tab order; hidden
    // until its option is shown. For tests of every button.
    WrapButton *makeButton(Option option) { return makeButton(kOptionCatalogue[std::size_t(option)]); }
    // The buttons made so far, in tab order.
    QList<WrapButton *> buttons() const;

    // For the player's companion (companion/), which puts back scenes it has kept: draws
    // the position and presents it as a choice does, the focus on its first option and the
    // passage to a screen reader.
    void restore(const GameState &state);
    // Gives the passage again to a screen reader, from the widget with the focus, which stays
    // as it was; nothing without one.
    void speakScene();

    // A text of the window's (a passage, a caption, the title) in the current language.
    static QString translated(const char *source);

signals:
    // A click on an option has been handled: its action has returned and the window has
    // followed the scene (the focus on the new scene's first option). Once per choice.
    void optionChosen(WrapButton *option);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Arrows and digit keys: app/keyboard.cpp
    void keyPressEvent(QKeyEvent *event) override;
    // The modal message window; returns when the player has closed it.
    void showMessage(const char *text) override;

private:
    // Runs the option's action, draws the position, follows the scene and tells who listens.
    void choose(Option option, WrapButton *button);
    // The one place that writes the scene's widgets: the options shown, the end button's
    // caption and height, and the pane, when its passage has changed or afresh when asked
    // (a scene put back, a new language).
    void draw(bool writeAfresh = false);
    WrapButton *makeButton(const OptionRow &row);
    // The visible options, top to bottom and then left to right: app/keyboard.cpp
    QList<WrapButton *> optionsInReadingOrder() const;
    // Run after every click: when the options have changed, the focus goes to the first of them.
    void followScene();
    // Presents the scene shown as a choice does: the focus on its first option, the passage
    // to a screen reader.
    void presentScene();
    // For screen readers the passage is the description of the scene's first option.
    void describeScene();
    // The scene again in the language just chosen, once every option has its new caption.
    void speakSceneAnew();
    void accessibilityActiveChanged(bool active) override;
    // Shows the window's texts in the language of the moment.
    void retranslate();

    std::array<WrapButton *, Options::kCount> m_buttons{};
    std::vector<const char *> m_written; // the passage the pane shows
    QList<WrapButton *> m_scene; // the options as followScene() last saw them
    WrapButton *m_described = nullptr; // the option describeScene() gave the passage to
};

// The position read in Qt's terms, for the window's companion, tests and tools.
// The scene's id, as the record keeps it.
inline QString idOf(const GameState &state)
{
    return QString::fromStdString(state.id());
}
// The shown options' names, in tab order.
QStringList shownNames(const GameState &state);
// Whether the named option is shown; false for a name that is no option's.
bool isShown(const GameState &state, QAnyStringView name);

// Where an option's button stands in the window.
inline QRect placeOf(const OptionRow &row)
{
    return {row.geometry.left, row.geometry.top, row.geometry.width, row.geometry.height};
}
