// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The application's title: the task bar's name, the window caption and the message window's title.
//: The game's name (the magic leg's too, where a caption or a passage names it): the windows' titles, the task bar's.
inline constexpr char kAppTitle[] = QT_TRANSLATE_NOOP("TForm1", "Кварбело");
//: The end button's caption: English in the Russian game as well.
inline constexpr char kTheEnd[] = QT_TRANSLATE_NOOP("TForm1", "THE END");

// The game's position, whole: what every front end draws, what undo, the map and the record
// keep and give back. The texts are their sources, so a position put back after a change of
// language is shown in the new one.
struct GameState
{
    std::bitset<Options::kCount> shown; // one bit per option, in the layout's order
    std::vector<const char *> passage; // the pane's paragraphs
    // True while Вася still carries his five loaves. Set by FormCreate and the restart.
    bool HasBread = true;
    const char *endCaption = kTheEnd; // the end button's caption and height
    int endHeight = 25;
    // The action that made the scene, the last whose click changed it ("FormCreate" for the
    // opening question at start); one that changes nothing (the message window's) leaves it.
    const char *madeBy = "FormCreate";

    bool isShown(Option option) const { return shown.test(std::size_t(option)); }
    // The shown options in tab order.
    std::vector<Option> shownOptions() const;
    // An ending: the end button is shown.
    bool ended() const { return isShown(Options::ButtonGameOver); }
    // The ending shown, an index into kEndings (endingtable.h); -1 while playing.
    int ending() const;
    bool fullWin() const;
    // The name the record keeps the scene under (sceneid.h).
    std::string id() const;

    // The memory the position holds, roughly, for keeping the undo history small.
    std::size_t bytes() const { return sizeof(GameState) + passage.capacity() * sizeof(const char *); }

    // The same options, passage, bread and end button, whichever action made them. Texts are
    // compared as texts, not where they are kept: two chapters may each hold the same line.
    bool looksLike(const GameState &other) const;
    // ... and the same scene: the restart makes the opening question again, which is one.
    friend bool operator==(const GameState &a, const GameState &b) { return a.looksLike(b) && a.id() == b.id(); }
    friend bool operator!=(const GameState &a, const GameState &b) { return !(a == b); }
};

// The story: its position and the click actions that move it, one source file per chapter,
// in the order the chapter is played. It draws nothing and knows no toolkit; the window
// (TForm1, app/Unit1.h) derives from it and draws its state after every change, and so can
// any other front end.
class Story : public Options
{
public:
    using Action = void (Story::*)();

    // The opening question, as FormCreate writes it, with the layout's options at start.
    Story();
    virtual ~Story() = default;

    const GameState &state() const { return m_state; }
    // Puts a position back whole: undo, redo, a kept one. Nothing is replayed.
    void setState(const GameState &state) { m_state = state; }

    // Runs the click action of a shown option (one not shown takes no click). Returns whether
    // the position changed: the message window's answer changes nothing.
    bool choose(Option option);

    void FormCreate();

    // The opening question and the restart: story/opening.cpp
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

protected:
    // The message window: the front end shows the text (a source, to be translated) and
    // returns once the player has closed it. Without a front end it shows nothing.
    virtual void showMessage(const char *text);

private:
    // The steps a click action is made of, on the position alone.
    void hideOptions(std::initializer_list<Option> options);
    void showOptions(std::initializer_list<Option> options);
    // The pane's two steps, clearing it and appending lines, one paragraph each; and both at once.
    void clearPassage() { m_state.passage.clear(); }
    void writeLines(const std::vector<const char *> &lines);
    void newPassage(const std::vector<const char *> &lines);
    void setEndCaption(const char *caption) { m_state.endCaption = caption; }
    void setEndHeight(int height) { m_state.endHeight = height; }

    GameState m_state;
};

// A button's place in the window's client area, in the design's pixels.
struct Geometry
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Geometry &a, const Geometry &b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

// One row of the stored layout: a button, in tab order.
struct OptionRow
{
    Option option; // its place in the table
    const char *name; // the button's name, which is its id in what is saved
    const char *caption; // the source text, in the window's translation context
    Geometry geometry;
    bool wordWrap;
    bool visibleAtStart;
    Story::Action action; // nullptr: the button does nothing
    // The action's id, written down: what names it anywhere else (the scenes it makes, the
    // endings it reaches). Two actions with the same body may share one address once a linker
    // folds identical functions, so the address names nothing.
    const char *actionName;
};

extern const std::array<OptionRow, Options::kCount> kOptionCatalogue;

// The row of the named button; nullptr for a name that is not an option's.
const OptionRow *optionNamed(std::string_view name);

// Every position the story reaches from the start, each once, breadth first.
std::vector<GameState> everyPosition();
// A position of the scene saved under the id (GameState::id()); nullopt for an id the story
// has no scene for (a later release may drop one).
std::optional<GameState> sceneNamed(std::string_view id);

// The options shown, in the order a player reads them: top to bottom, then left to right
// (only the thimbles stand side by side), as the keys of every front end number them.
std::vector<Option> readingOrder(const GameState &state);
