// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "companion.h"

#include "endings.h"
#include "help.h"
#include "keyboardlayouts.h"
#include "language.h"
#include "map.h"
#include "question.h"
#include "voice.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"
#include "accessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Ctrl+Q quits from every window, the book, the help and the questions too: Qt gives
// a shortcut of the game window no key while a window stands over it, and a shortcut
// of the whole application none either, so this looks at every key pressed.
class QuitFromEveryWindow : public QObject
{
public:
    explicit QuitFromEveryWindow(QAction *quit)
        : QObject(quit)
        , m_quit(quit)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(latinTwin(*key).key() == Qt::Key_unknown ? key->keyCombination() : latinTwin(*key));
        if (!m_quit->shortcuts().contains(pressed))
            return false;
        m_quit->trigger();
        return true;
    }

private:
    QAction *const m_quit;
};

} // namespace

Companion::Companion(TForm1 *window)
    : QObject(window)
    , m_window(window)
    , m_record(EndingsRecord::standardFolder())
    , m_opening(window->state())
    , m_current(m_opening)
    , m_history([this](const GameState &scene) { restore(scene); })
{
    connect(window, &TForm1::optionChosen, this, &Companion::followChoice);

    // Their texts are given by retranslate(), below, and again whenever the language changes.
    undoAction = makeAction({Qt::CTRL | Qt::Key_Z, Qt::Key_Backspace}, nullptr);
    connect(undoAction, &QAction::triggered, &m_history, &UndoHistory::undo);
    redoAction = makeAction({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, nullptr);
    connect(redoAction, &QAction::triggered, &m_history, &UndoHistory::redo);
    newGameAction = makeAction({Qt::CTRL | Qt::Key_N}, &Companion::newGame);
    continueAction = makeAction({Qt::CTRL | Qt::Key_O}, &Companion::continueWhereLeftOff);
    alwaysContinueAction = new QAction(this);
    alwaysContinueAction->setCheckable(true);
    connect(alwaysContinueAction, &QAction::toggled, this, [this](bool on) {
        if (m_record.setAlwaysContinue(on))
            m_record.saveSoon();
    });
    languageAction = makeAction({Qt::CTRL | Qt::Key_L}, &Companion::switchLanguage);
    helpAction = makeAction({Qt::Key_F1}, &Companion::showHelp);
    quitAction = makeAction({Qt::CTRL | Qt::Key_Q}, nullptr);
    connect(quitAction, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    new QuitFromEveryWindow(quitAction);
    rereadAction = makeAction({Qt::Key_R}, nullptr);
    connect(rereadAction, &QAction::triggered, window, &TForm1::speakScene);
    // The Menu key needs none: Qt's platforms turn it into a request for the menu at the focus.
    menuAction = makeAction({Qt::SHIFT | Qt::Key_F10}, &Companion::showMenuAtFocus);

    m_endings = std::make_unique<Endings>(window, m_record);
    m_map = std::make_unique<Map>(window, m_record, [this] { startAfresh(); });
    m_map->lendKeys(
        {undoAction, redoAction, newGameAction, m_endings->bookAction, helpAction, languageAction, quitAction});
    connect(this, &Companion::restored, m_map.get(), &Map::followRestore);
    connect(this, &Companion::chosen, m_map.get(), &Map::followChoice);
    // The map's way back replays a road the player has taken before: it reaches no ending
    // and presses nothing anew, so the book only follows the scenes it shows.
    connect(this, &Companion::chosen, m_endings.get(), [this](WrapButton *option) {
        if (m_map->isReplaying())
            m_endings->followRestore();
        else
            m_endings->followChoice(option, m_current);
    });
    connect(this, &Companion::restored, m_endings.get(), &Endings::followRestore);
    // After the book, which has the news of a new ending by then.
    if (const SpeechEngineMaker makeEngine = Voice::engineMaker()) {
        m_voice = std::make_unique<Voice>(window, m_record, *m_endings, makeEngine);
        connect(this, &Companion::chosen, m_voice.get(), &Voice::followChoice);
        connect(this, &Companion::restored, m_voice.get(), &Voice::followRestore);
        connect(rereadAction, &QAction::triggered, m_voice.get(), &Voice::readAgain);
    }

    connect(&m_history, &UndoHistory::changed, this, &Companion::updateActions);
    connect(&m_history, &UndoHistory::changed, this, &Companion::keepPositionSoon);
    updateActions();
    retranslate();
    // The record is read once the window is on the screen, on its worker, and with it the
    // language the player last chose.
    connect(&m_record, &RecordKeeper::changed, this, &Companion::takeWhatTheRecordRemembers);

    // The window's own menu and the pane's, whose right-clicks reach its viewport.
    window->installEventFilter(this);
    window->Memo1->installEventFilter(this);
    window->Memo1->viewport()->installEventFilter(this);
}

// The map and the book go first, while the record they keep is still there.
Companion::~Companion()
{
    keepPosition();
}

QAction *Companion::makeAction(const QList<QKeySequence> &keys, void (Companion::*slot)())
{
    QAction *action = addWindowAction(m_window, this, QString(), keys);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void Companion::addEntries(QMenu *menu) const
{
    menu->addAction(undoAction);
    menu->addAction(redoAction);
    menu->addSeparator();
    menu->addAction(newGameAction);
    menu->addAction(continueAction);
    menu->addAction(alwaysContinueAction);
    menu->addSeparator();
    menu->addAction(m_endings->bookAction);
    menu->addAction(m_map->mapAction);
    menu->addAction(m_endings->markAction);
    if (m_voice)
        menu->addAction(m_voice->voiceAction);
    menu->addSeparator();
    menu->addAction(languageAction);
    menu->addAction(helpAction);
    menu->addAction(quitAction);
}

void Companion::followChoice(WrapButton *option)
{
    const GameState before = m_current;
    const GameState after = m_window->state();
    if (after == m_opening) {
        // Back at the opening question: a new play, with a history of its own.
        m_history.clear();
    } else if (after != m_current) {
        // A choice that changes nothing (the message window's answer) is no step.
        m_history.record(m_current, after);
    }
    m_current = after;
    m_moved = true;
    updateActions();
    keepPositionSoon();
    emit chosen(option, before);
}

void Companion::restore(const GameState &scene)
{
    m_window->restore(scene);
    m_current = scene;
    m_moved = true;
    updateActions();
    keepPositionSoon();
    emit restored();
}

void Companion::newGame()
{
    if (m_current == m_opening)
        return;
    // Mid-play, a slip of the fingers would lose the play: ask first. At an ending nothing is lost.
    if (!m_current.ended()) {
        const auto texts = [] {
            return QuestionTexts{TForm1::translated(kAppTitle), tr("Начать заново?"),
                //: A question's answer button: yes, start again (or continue).
                tr("Да"),
                //: A question's answer button: no, go on with the game in play.
                tr("Нет")};
        };
        if (!askQuestion(m_window, texts, QMessageBox::YesRole, QMessageBox::NoRole, true))
            return;
    }
    startAfresh();
}

void Companion::continueWhereLeftOff()
{
    if (!m_offered)
        return;
    // Mid-play, the game now in play would be lost: ask first. At an ending nothing is lost.
    const auto texts = [] {
        return QuestionTexts{TForm1::translated(kAppTitle),
            tr("Продолжить с того же места? Нынешняя игра будет прервана."), tr("Да"), tr("Нет")};
    };
    if (m_current != m_opening && !m_current.ended()
        && !askQuestion(m_window, texts, QMessageBox::YesRole, QMessageBox::NoRole, true))
        return;
    const Continuation left = *std::exchange(m_offered, std::nullopt);
    m_history.clear();
    for (const auto &[before, after] : left.steps)
        m_history.record(before, after);
    restore(left.scene);
}

void Companion::keepPositionSoon()
{
    // Once the choice, or the undo history's step, is over: the history then says where it stands.
    if (!std::exchange(m_keepQueued, true))
        QTimer::singleShot(0, this, [this] {
            m_keepQueued = false;
            keepPosition();
        });
}

void Companion::keepPosition()
{
    // Not before the record is read, which holds where the last game was left; nor, until this
    // game has moved, the opening question over it: a game started and closed again keeps it.
    const QJsonObject position = Continuation{m_current, m_history.undoSteps()}.written();
    if (!m_record.isLoaded() || (!m_moved && position.isEmpty()))
        return;
    if (m_record.setKept(position))
        m_record.saveSoon();
}

void Companion::startAfresh()
{
    m_history.clear();
    restore(m_opening);
}

void Companion::updateActions()
{
    undoAction->setEnabled(m_history.canUndo());
    redoAction->setEnabled(m_history.canRedo());
    newGameAction->setEnabled(m_current != m_opening);
    continueAction->setEnabled(m_offered.has_value());
}

void Companion::retranslate()
{
    //: A menu entry: take back the last choice.
    undoAction->setText(tr("Отменить"));
    //: A menu entry: make again a choice taken back.
    redoAction->setText(tr("Повторить"));
    newGameAction->setText(tr("Новая игра"));
    continueAction->setText(tr("Продолжить с того же места"));
    alwaysContinueAction->setText(tr("Всегда продолжать при запуске"));
    //: The entry that switches the game to the other language, named in that language.
    languageAction->setText(tr("English"));
    helpAction->setText(tr("Справка"));
    quitAction->setText(tr("Выход"));
    //: A menu entry for screen reader users: the passage is read out once more.
    rereadAction->setText(tr("Прочитать снова"));
    //: The entry (Shift+F10) that opens the game's menu, as a screen reader names it.
    menuAction->setText(tr("Меню"));
    m_endings->retranslate();
    m_map->retranslate();
    if (m_voice)
        m_voice->retranslate();
}

void Companion::setLanguageFixed(bool fixed)
{
    m_languageFixed = fixed;
}

void Companion::switchLanguage()
{
    const Language other = currentLanguage() == Language::Russian ? Language::English : Language::Russian;
    setLanguage(*qApp, other);
    // Remembered for the next start; saved with the next ending or step, and at the latest on quitting.
    m_record.setLanguage(languageCode(other));
    m_endings->saveSoon();
}

void Companion::takeWhatTheRecordRemembers()
{
    // As first read: another game's choice, saved later, does not switch this one.
    if (m_remembered || !m_record.isLoaded())
        return;
    m_remembered = true;
    const std::optional<Language> remembered = languageNamed(m_record.language());
    if (!m_languageFixed && remembered && *remembered != currentLanguage())
        setLanguage(*qApp, *remembered);
    {
        const QSignalBlocker quiet(alwaysContinueAction);
        alwaysContinueAction->setChecked(m_record.alwaysContinue());
    }
    m_offered = Continuation::read(m_record.kept());
    if (!m_offered && !m_record.kept().isEmpty() && m_record.setKept({}))
        m_record.saveSoon(); // the scene is gone: nothing to offer again
    updateActions();
    // A game already under way when the record came is the player's: it is not replaced.
    if (m_offered && m_record.alwaysContinue() && m_current == m_opening && !m_history.canUndo())
        continueWhereLeftOff();
    else
        keepPosition();
}

bool Companion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        retranslate();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys whose letters the layout has replaced (Cyrillic) and Qt has not matched.
        QAction *action = actionOfLatinTwin(*m_window, *key);
        if (action)
            action->trigger();
        else if (watched == m_window && !key->isAutoRepeat())
            answerIfNothingToDo(*key);
        return action != nullptr;
    }
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto *request = static_cast<QContextMenuEvent *>(event);
    if (watched == m_window) {
        // A right-click on an option is no request for the menu.
        if (request->reason() == QContextMenuEvent::Mouse
            && qobject_cast<WrapButton *>(m_window->childAt(request->pos())))
            return true;
        QMenu menu(m_window);
        addEntries(&menu);
        runMenu(menu, request->globalPos(), request->reason() != QContextMenuEvent::Mouse);
        return true;
    }
    // The pane's own entries (copy, select all), then the game's.
    const std::unique_ptr<QMenu> menu(m_window->Memo1->createStandardContextMenu());
    menu->addSeparator();
    addEntries(menu.get());
    runMenu(*menu, request->globalPos(), request->reason() != QContextMenuEvent::Mouse);
    return true;
}

void Companion::answerIfNothingToDo(const QKeyEvent &key)
{
    // A disabled entry's keys reach the window as any other key (here from the option or
    // the pane the focus is on): undo with nothing to undo, redo with nothing undone.
    const QKeySequence pressed(latinTwin(key).key() == Qt::Key_unknown ? key.keyCombination() : latinTwin(key));
    if (!undoAction->isEnabled() && undoAction->shortcuts().contains(pressed))
        answerNothingDone(m_window->focusWidget(), tr("Нечего отменять"));
    else if (!redoAction->isEnabled() && redoAction->shortcuts().contains(pressed))
        answerNothingDone(m_window->focusWidget(), tr("Нечего повторять"));
}

void Companion::runMenu(QMenu &menu, const QPoint &at, bool fromKeys)
{
    // Opened from the keyboard, the menu starts on its first entry, as the desktop's menus
    // do: Qt's starts on none, and a screen reader has nothing to say until an arrow moves.
    if (fromKeys) {
        QTimer::singleShot(0, &menu, [&menu] {
            for (QAction *action : menu.actions()) {
                if (action->isEnabled() && !action->isSeparator() && action->isVisible()) {
                    menu.setActiveAction(action);
                    break;
                }
            }
        });
    }
    menu.exec(at);
    // Qt keeps a menu item's accessible interface as long as its action, and hands it out
    // again for the next menu, though it stands for this one, now gone: an assistive
    // technology reading it then gets nothing but warnings. The next menu makes its own.
    for (QAction *action : menu.actions()) {
        if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(action))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }
}

void Companion::showMenuAtFocus()
{
    QWidget *focus = m_window->focusWidget();
    if (focus == m_window->Memo1) {
        const QRect caret = m_window->Memo1->cursorRect();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, caret.bottomLeft(),
            m_window->Memo1->viewport()->mapToGlobal(caret.bottomLeft()));
        eventFilter(m_window->Memo1, &request);
        return;
    }
    const QPoint at = focus && focus != m_window ? focus->mapTo(m_window, focus->rect().center()) : QPoint(8, 8);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, m_window->mapToGlobal(at));
    eventFilter(m_window, &request);
}

void Companion::showHelp()
{
    showHelpWindow(m_window);
}
