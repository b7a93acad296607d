// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>

struct OptionRow;
class QPlainTextEdit;
class WrapButton;

// The application's title: the task bar's name, the window caption and the message window's title.
inline constexpr char kAppTitle[] = QT_TRANSLATE_NOOP("TForm1", "Кварбело");
inline constexpr char kTheEnd[] = QT_TRANSLATE_NOOP("TForm1", "THE END");

// True while Вася still carries his five loaves. Set by FormCreate and the restart.
extern bool HasBread;

// The game's one window: the pane Memo1 over the column of 80 option buttons.
// The visible buttons are the game's position; each click action moves it.
class TForm1 : public QWidget, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, in tab order.
    QPlainTextEdit *Memo1 = nullptr;
    WrapButton *Button0Var1 = nullptr;
    WrapButton *Button0Var2 = nullptr;
    WrapButton *Button0Var3 = nullptr;
    WrapButton *Button0Var4 = nullptr;
    WrapButton *ButtonGameOver = nullptr;
    WrapButton *Button1Lev1Var1 = nullptr;
    WrapButton *Button1Lev1Var2 = nullptr;
    WrapButton *Button1Lev1Var3 = nullptr;
    WrapButton *Button1Lev1Var4 = nullptr;
    WrapButton *Button1Lev1Var5 = nullptr;
    WrapButton *Button1Lev2Var1 = nullptr;
    WrapButton *Button1Lev2Var2 = nullptr;
    WrapButton *Button1Lev2Var3 = nullptr;
    WrapButton *Button1Lev3Var1 = nullptr;
    WrapButton *Button1Lev3Var2 = nullptr;
    WrapButton *Button2Lev1Var1 = nullptr;
    WrapButton *Button2Lev1Var2 = nullptr;
    WrapButton *Button2Lev1Var3 = nullptr;
    WrapButton *Button2Lev1Var4 = nullptr;
    WrapButton *Button2Lev1Var5 = nullptr;
    WrapButton *Button2Lev0Var1 = nullptr;
    WrapButton *Button2Lev0Var2 = nullptr;
    WrapButton *Button2Lev0Var3 = nullptr;
    WrapButton *Button2Lev0Go = nullptr;
    WrapButton *Button2Lev0Sit = nullptr;
    WrapButton *Button3Var1 = nullptr;
    WrapButton *Button3Var2 = nullptr;
    WrapButton *Button3Var3 = nullptr;
    WrapButton *Button3Var4 = nullptr;
    WrapButton *Button3Lev1Var1 = nullptr;
    WrapButton *Button3Lev1Var2 = nullptr;
    WrapButton *Button3Lev1Var3 = nullptr;
    WrapButton *Button3Lev2Var1 = nullptr;
    WrapButton *Button3Lev2Var2 = nullptr;
    WrapButton *Button3Lev3Var1 = nullptr;
    WrapButton *Button3Lev3Var2 = nullptr;
    WrapButton *Button2Lev2Var1 = nullptr;
    WrapButton *Button2Lev2Var2 = nullptr;
    WrapButton *Button2Lev2Var3 = nullptr;
    WrapButton *Button2Dalee = nullptr;
    WrapButton *Button41Lev1Var1 = nullptr;
    WrapButton *Button41Lev1Var2 = nullptr;
    WrapButton *Button41Lev2Yes = nullptr;
    WrapButton *Button41Lev2No = nullptr;
    WrapButton *Button41Lev3Var1 = nullptr;
    WrapButton *Button41Lev3Var11 = nullptr;
    WrapButton *Button41Lev3Var111 = nullptr;
    WrapButton *Button41Lev3Var2 = nullptr;
    WrapButton *Button41Lev3Var0 = nullptr;
    WrapButton *Button41Lev4Var1 = nullptr;
    WrapButton *Button41Lev4Var2 = nullptr;
    WrapButton *Button41Lev4Var3 = nullptr;
    WrapButton *Button41Lev4Var4 = nullptr;
    WrapButton *Button41Lev4Var5 = nullptr;
    WrapButton *Button41Lev5Var1 = nullptr;
    WrapButton *Button41Lev5Var2 = nullptr;
    WrapButton *Button41Lev5Var3 = nullptr;
    WrapButton *Button41Lev5Var4 = nullptr;
    WrapButton *Button41Lev5List2 = nullptr;
    WrapButton *Button41Lev5List1 = nullptr;
    WrapButton *Button41Lev5Var5 = nullptr;
    WrapButton *Button41Lev5Var6 = nullptr;
    WrapButton *Button41Lev5Var7 = nullptr;
    WrapButton *Button41Lev5List3 = nullptr;
    WrapButton *Button41Lev5List02 = nullptr;
    WrapButton *Button41Lev5Var8 = nullptr;
    WrapButton *Button41Lev5Var9 = nullptr;
    WrapButton *Button41Lev5Var10 = nullptr;
    WrapButton *Button41Lev5List4 = nullptr;
    WrapButton *Button41Lev5List03 = nullptr;
    WrapButton *Button41Lev5Var11 = nullptr;
    WrapButton *Button41Lev5Var12 = nullptr;
    WrapButton *Button41Lev5Var13 = nullptr;
    WrapButton *Button4Var1 = nullptr;
    WrapButton *Button4Var2 = nullptr;
    WrapButton *Button4Dalee = nullptr;
    WrapButton *Button41Dalee = nullptr;
    WrapButton *Button5Var1 = nullptr;
    WrapButton *Button5Var2 = nullptr;
    WrapButton *Button5Var3 = nullptr;

    void FormCreate();

    // The opening question and the restart: app/Unit1.cpp
    void Button0Var1Click();
    void Button0Var2Click();
    void Button0Var3Click();
    void Button0Var4Click();
    void ButtonGameOverClick();

    // The stranger: story/stranger.cpp
    void Button1Lev1Var1Click();
    void Button1Lev1Var2Click();
    void Button1Lev1Var3Click();
    void Button1Lev1Var4Click();
    void Button1Lev2Var1Click();
    void Button1Lev2Var2Click();
    void Button1Lev2Var3Click();
    void Button1Lev3Var1Click();
    void Button1Lev3Var2Click();

    // The darkness and the cauldron: story/darkness.cpp
    void Button2Lev1Var1Click();
    void Button2Lev1Var2Click();
    void Button2Lev1Var3Click();
    void Button2Lev1Var4Click();
    void Button2Lev1Var5Click();
    void Button2Lev0SitClick();
    void Button2Lev0Var1Click();
    void Button2Lev0Var2Click();
    void Button2Lev0Var3Click();
    void Button2Lev2Var1Click();
    void Button2Lev2Var2Click();
    void Button2Lev2Var3Click();

    // The monster: story/monster.cpp
    void Button3Var1Click();
    void Button3Var2Click();
    void Button3Var4Click();
    void Button3Lev1Var1Click();
    void Button3Lev1Var3Click();
    void Button3Lev2Var2Click();
    void Button3Lev3Var1Click();
    void Button3Lev3Var2Click();

    // The hall of devils, the imps and the CyberDemon: story/hall.cpp
    void Button2DaleeClick();
    void Button41Lev1Var2Click();
    void Button4Var2Click();

    // The devil's wager: story/wager.cpp
    void Button41Lev1Var1Click();
    void Button41Lev2YesClick();
    void Button41Lev2NoClick();
    void Button41Lev3Var1Click();
    void Button41Lev3Var2Click();
    void Button41Lev3Var0Click();
    void Button41Lev4Var1Click();
    void Button41Lev4Var2Click();
    void Button41Lev4Var3Click();
    void Button41Lev4Var4Click();
    void Button41Lev4Var5Click();

    // The wish pages: story/wishes.cpp
    void Button41Lev5List2Click();
    void Button41Lev5List3Click();
    void Button41Lev5List4Click();
    void Button41Lev5List1Click();
    void Button41Lev5List02Click();
    void Button41Lev5List03Click();
    void Button41Lev5Var1Click();
    void Button41Lev5Var2Click();
    void Button41Lev5Var3Click();
    void Button41Lev5Var4Click();
    void Button41Lev5Var5Click();
    void Button41Lev5Var6Click();
    void Button41Lev5Var7Click();
    void Button41Lev5Var8Click();
    void Button41Lev5Var9Click();
    void Button41Lev5Var10Click();
    void Button41Lev5Var11Click();
    void Button41Lev5Var12Click();
    void Button41Lev5Var13Click();

    // The devil at Kulichki: story/kulichki.cpp
    void Button4DaleeClick();
    void Button5Var1Click();
    void Button5Var2Click();
    void Button5Var3Click();

    // For the player's companion (companion/), which puts back scenes it has seen:
    // presents the scene shown as a choice does, the focus on its first option and
    // the passage to a screen reader.
    void presentScene();
    // Gives the passage again to a screen reader, through the option with the focus; nothing without one.
    void speakScene();
    // The action that made the scene shown, the last that changed the options or the passage
    // ("FormCreate" for the opening question at start); one that changes nothing (the message
    // window's) leaves it.
    const char *madeBy() const { return m_madeBy; }
    // For the companion, which puts a scene back whole.
    void setMadeBy(const char *action) { m_madeBy = action; }

    // Appends each line as one paragraph, translated; the caret and the view end up at
    // the end. A line is its source text, in the window's translation context.
    void writeLines(const QList<const char *> &lines);
    // The source texts of the pane's paragraphs, as written since it was last cleared.
    const QList<const char *> &passageSources() const { return m_passage; }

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

private:
    // Runs the option's action, then follows the scene and tells who listens.
    void choose(const OptionRow &row, WrapButton *option);
    // The visible options, top to bottom and then left to right: app/keyboard.cpp
    QList<WrapButton *> optionsInReadingOrder() const;
    // Run after every click: when the options have changed, the focus goes to the first of them.
    void followScene();
    // For screen readers the passage is the description of the option given, or of the scene's first.
    void describeScene(WrapButton *option = nullptr);
    void accessibilityActiveChanged(bool active) override;
    void hideOptions(std::initializer_list<WrapButton *> buttons);
    void showOptions(std::initializer_list<WrapButton *> buttons);
    // The modal message window; returns when the player has closed it.
    void showMessage(const QString &text);

    // Shows the window's texts in the language of the moment.
    void retranslate();
    QList<const char *> m_passage; // what writeLines() wrote since the pane was cleared
    int m_changes = 0; // options shown or hidden and passages written, to tell an action that changes the scene
    const char *m_madeBy = "FormCreate";
    QList<WrapButton *> m_scene; // the options as followScene() last saw them
    WrapButton *m_described = nullptr; // the option describeScene() gave the passage to
};

using Action = void (TForm1::*)();

// One row of the stored layout: a button, in tab order.
struct OptionRow
{
    WrapButton *TForm1::*member;
    const char *name;
    const char *caption; // the source text, in the window's translation context
    QRect geometry;
    bool wordWrap;
    bool visibleAtStart;
    Action action; // nullptr: the button does nothing
    // The action's name, which is what names it anywhere else: two actions with the same
    // body may share one address once a linker folds identical functions.
    const char *actionName;
};

extern const std::array<OptionRow, 80> kOptionCatalogue;
