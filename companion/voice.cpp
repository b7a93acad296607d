// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "voice.h"

#include "endings.h"
#include "language.h"
#include "recordkeeper.h"
#include "windowaction.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstring>
#include <utility>

#ifdef KVARBELO_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

SpeechEngineMaker &maker()
{
#ifdef KVARBELO_TEXTTOSPEECH
    static SpeechEngineMaker made = makeSystemSpeechEngine;
#else
    static SpeechEngineMaker made;
#endif
    return made;
}

// Marks a menu whose entries the voice reads.
constexpr char kVoiced[] = "kvarbeloVoiced";

QLocale::Language spokenLanguage()
{
    return currentLanguage() == Language::English ? QLocale::English : QLocale::Russian;
}

// A button's text as it reads, without the '&' that marks its shortcut letter.
QString withoutMnemonic(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1); // "&&" leaves one '&', which the loop then steps over
    }
    return text;
}

// Whether the desktop says a screen reader runs. On Linux: AT-SPI's ScreenReaderEnabled, which
// Orca sets as it starts. Qt's bridge reads it too, but answers QAccessible::isActive() only
// once its reply is in, which may be after the voice has begun; this asks, and waits, once. On
// Windows: the system's screen-reader flag, which Narrator and NVDA raise while they run (Qt
// turns accessibility on only when a screen reader first asks the window something).
bool screenReaderRunning()
{
#if defined(KVARBELO_ATSPI)
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"org.a11y.Status"_s << u"ScreenReaderEnabled"_s;
    const QDBusMessage reply = bus.call(get, QDBus::Block, 500);
    return reply.type() == QDBusMessage::ReplyMessage
        && reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
#elif defined(Q_OS_WIN)
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
#else
    return false;
#endif
}

} // namespace

SpeechEngineMaker Voice::engineMaker()
{
    return maker();
}

void Voice::setEngineMaker(SpeechEngineMaker makeEngine)
{
    maker() = std::move(makeEngine);
}

Voice::Voice(TForm1 *window, RecordKeeper &record, const Endings &endings, SpeechEngineMaker makeEngine)
    : m_window(window)
    , m_record(record)
    , m_endings(endings)
    , m_makeEngine(std::move(makeEngine))
{
    voiceAction = addWindowAction(window, this, QString(), {Qt::Key_V});
    voiceAction->setCheckable(true);
    connect(voiceAction, &QAction::triggered, this, &Voice::turn);
    connect(&m_record, &RecordKeeper::changed, this, &Voice::takeWhatTheRecordRemembers);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        m_focusPending = true;
        speakSoon();
        // In a list (the book's, the map's) the focus stays on the list as it moves among its items.
        disconnect(m_itemWatch);
        if (auto *view = qobject_cast<QAbstractItemView *>(now); view && view->selectionModel()) {
            m_itemWatch = connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, view](const QModelIndex &item) {
                    m_item = item.isValid() ? view->model()->data(item).toString() : QString();
                    speakSoon();
                });
        }
    });
    // Every key and click comes by here first, in every window, to silence what is being said.
    qApp->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    retranslate();
    updateAction();
}

Voice::~Voice()
{
    QAccessible::removeActivationObserver(this);
}

bool Voice::isOn() const
{
    return m_started && m_choice.value_or(!m_screenReaderAtStart && !QAccessible::isActive());
}

void Voice::takeWhatTheRecordRemembers()
{
    // As first read: another game turning its voice on or off later does not switch this one's.
    if (m_started || !m_record.isLoaded())
        return;
    m_started = true;
    if (!m_choice)
        m_choice = m_record.voice();
    if (!m_choice && !QAccessible::isActive())
        m_screenReaderAtStart = screenReaderRunning();
    updateAction();
    if (!isOn())
        return;
    // With a new ending's news, where a choice came before the record did.
    m_passagePending = true;
    m_newsPending = true;
    m_focusPending = true;
    speakSoon();
}

void Voice::turn(bool on)
{
    m_choice = on;
    if (m_record.setVoice(on))
        m_record.saveSoon();
    updateAction();
    if (!on) {
        stop();
        return;
    }
    //: Said by the game's voice as it is turned on.
    m_confirmation = tr("Голос игры включён.");
    m_passagePending = true;
    m_focusPending = true;
    speakSoon();
}

void Voice::updateAction()
{
    const QSignalBlocker quiet(voiceAction);
    voiceAction->setChecked(isOn());
}

void Voice::accessibilityActiveChanged(bool)
{
    // A screen reader started or ended: the voice gives way to it, unless the player chose.
    updateAction();
    if (!isOn())
        stop();
}

void Voice::retranslate()
{
    voiceAction->setText(tr("Голос игры"));
    // The scene in the language switched to, and the focused option's new name.
    if (m_started) {
        m_passagePending = true;
        m_newsPending = true;
        m_focusPending = true;
        speakSoon();
    }
}

void Voice::followChoice()
{
    const std::vector<const char *> &passage = m_window->state().passage;
    const auto same = [](const char *a, const char *b) { return std::strcmp(a, b) == 0; };
    if (!std::equal(passage.cbegin(), passage.cend(), m_spoken.cbegin(), m_spoken.cend(), same))
        m_passagePending = true;
    m_newsPending = true;
    speakSoon();
}

void Voice::followRestore()
{
    m_passagePending = true;
    speakSoon();
}

void Voice::readAgain()
{
    m_passagePending = true;
    speakSoon();
}

bool Voice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        stop();
        break;
    case QEvent::Show:
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            m_message = box->text();
            speakSoon();
        } else if (auto *dialog = qobject_cast<QDialog *>(watched)) {
            m_message = dialog->windowTitle(); // the book, the help: then what has the focus in it
            speakSoon();
        }
        // A menu's entries as the keys or the mouse light them up; a menu is made anew each time.
        if (auto *menu = qobject_cast<QMenu *>(watched); menu && !menu->property(kVoiced).toBool()) {
            menu->setProperty(kVoiced, true);
            connect(menu, &QMenu::hovered, this, [this](QAction *action) {
                m_item = withoutMnemonic(action->text());
                if (action->isCheckable()) {
                    //: Said after the name of a menu entry that is ticked.
                    const QString on = tr("включено");
                    //: Said after the name of a menu entry that is not ticked.
                    const QString off = tr("выключено");
                    m_item += u", "_s + (action->isChecked() ? on : off);
                }
                speakSoon();
            });
        }
        break;
    default:
        break;
    }
    return false;
}

void Voice::stop()
{
    m_confirmation.clear();
    m_passagePending = m_newsPending = m_focusPending = false;
    m_message.clear();
    m_item.clear();
    if (std::exchange(m_saidSinceStop, false) && m_engine)
        m_engine->stop();
}

void Voice::speakSoon()
{
    if (!std::exchange(m_speakQueued, true))
        QTimer::singleShot(0, this, [this] {
            m_speakQueued = false;
            speak();
        });
}

void Voice::speak()
{
    if (!isOn()) {
        stop();
        return;
    }
    if (!m_confirmation.isEmpty())
        say(std::exchange(m_confirmation, QString()));
    if (std::exchange(m_passagePending, false)) {
        m_spoken = m_window->state().passage;
        say(m_window->Memo1->toPlainText());
    }
    if (std::exchange(m_newsPending, false))
        say(m_endings.news());
    if (!m_message.isEmpty())
        say(std::exchange(m_message, QString()));
    if (std::exchange(m_focusPending, false)) {
        QWidget *focus = QApplication::focusWidget();
        say(spokenName(focus));
        if (qobject_cast<QAbstractItemView *>(focus))
            m_item.clear(); // the list's name comes with its item
    }
    if (!m_item.isEmpty())
        say(std::exchange(m_item, QString()));
}

QString Voice::spokenName(QWidget *focus)
{
    if (!focus)
        return QString();
    if (auto *option = qobject_cast<WrapButton *>(focus))
        return (QStringList{option->caption()} + option->notes()).join(u'\n');
    if (auto *button = qobject_cast<QAbstractButton *>(focus))
        return withoutMnemonic(button->text());
    QStringList said;
    if (!focus->accessibleName().isEmpty())
        said << focus->accessibleName();
    if (auto *view = qobject_cast<QAbstractItemView *>(focus); view && view->currentIndex().isValid())
        said << view->currentIndex().data().toString();
    return said.join(u'\n');
}

void Voice::say(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    if (!std::exchange(m_engineMade, true) && m_makeEngine) {
        m_engine = m_makeEngine();
        if (m_engine)
            m_engine->missingVoice = [this](QLocale::Language language) { tellMissing(language); };
    }
    if (!m_engine)
        return; // the player's system has asked for no voice (KVARBELO_SPEECH_ENGINE=none)
    m_saidSinceStop = true;
    m_engine->say(text, spokenLanguage());
}

void Voice::tellMissing(QLocale::Language language)
{
    if (!m_warned.contains(language)) {
        m_warned.insert(language);
        qWarning("kvarbelo: the system has no %s voice; the game's voice is silent",
            language == QLocale::English ? "English" : "Russian");
    }
    // Shown where the player asked for the voice; where it is only on because no screen reader
    // runs, a window at every start would greet every player whose system has none. In the
    // game's language of the moment, which is the language it has no voice for.
    if (!m_choice.value_or(false) || m_told.contains(language) || language != spokenLanguage())
        return;
    m_told.insert(language);
    auto *box = new QMessageBox(m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(TForm1::translated(kAppTitle));
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    //: The game's voice has no voice of the game's language on this system: in the English
    //: game, there is no English voice.
    box->setText(tr("В системе нет голоса для русского языка: голос игры молчит."));
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}
