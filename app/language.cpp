// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "language.h"

#include "story.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <QPointer>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

Language current = Language::Russian;
// The translators installed now, Qt's own texts and the game's; the application owns them.
QPointer<QTranslator> qtTexts;
QPointer<QTranslator> gameTexts;

QTranslator *loaded(QCoreApplication &application, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(locale, name, u"_"_s, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        if (name == u"C"_s || name == u"POSIX"_s)
            continue;
        switch (QLocale(name).language()) {
        case QLocale::English:
            return Language::English;
        case QLocale::Russian:
            return Language::Russian;
        default:
            break;
        }
    }
    return Language::Russian;
}

QString languageCode(Language language)
{
    return language == Language::English ? u"en"_s : u"ru"_s;
}

std::optional<Language> languageNamed(const QString &code)
{
    if (code == u"ru"_s)
        return Language::Russian;
    if (code == u"en"_s)
        return Language::English;
    return std::nullopt;
}

void setLanguage(QCoreApplication &application, Language language)
{
    current = language;
    const QLocale locale(language == Language::English ? QLocale::English : QLocale::Russian,
        language == Language::English ? QLocale::UnitedStates : QLocale::Russia);
    QLocale::setDefault(locale);
    // Removing a translator sends a change of language too; the new ones go in after.
    delete qtTexts;
    delete gameTexts;
    // Qt's texts are English already; Russian is in Debian's qt6-translations-l10n
    // (and beside the Windows program).
    if (language == Language::Russian)
        qtTexts = loaded(application, locale, u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Russian has only its plural forms there: its texts are the sources.
    gameTexts = loaded(application, locale, u"kvarbelo"_s, u":/i18n"_s);
    // Qt adds the display name to every window's title where the platform shows it ("Карта —
    // Кварбело"), so it changes with the language, before the windows retitle themselves (the
    // change of language reaches them as posted events).
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("TForm1", kAppTitle));
}

Language currentLanguage()
{
    return current;
}

namespace {

class LanguageFollower : public QObject
{
public:
    LanguageFollower(QWidget *window, std::function<void()> texts)
        : QObject(window)
        , m_texts(std::move(texts))
    {
        window->installEventFilter(this);
        m_texts();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_texts();
        return false;
    }

private:
    const std::function<void()> m_texts;
};

} // namespace

void followLanguage(QWidget *window, std::function<void()> texts)
{
    new LanguageFollower(window, std::move(texts));
}
