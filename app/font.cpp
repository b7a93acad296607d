// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

// Qt can find "a monospaced font" but not "a monospaced font whose line is
// 16 px", and QFontInfo::fixedPitch() is wrong for some monospaced families;
// so the families are tried by hand, in order of likeness to an 8x16 cell.

namespace {

constexpr int kLineSpacing = 16;

// Preferred families, matched against the installed list, so that a missing one costs no alias scan.
constexpr const char *kFamilies[] = {
    "Fixedsys",
    "Terminus (TTF)",
    "DejaVu Sans Mono",
    "Liberation Mono",
    "Noto Sans Mono",
    "Ubuntu Mono",
    "Cousine",
    "Consolas",
    "Courier New",
    "Menlo",
    "Monaco",
};

// Fixed pitch and with the game's letters: a machine without fonts draws every
// glyph as a box of one width.
bool hasEqualAdvances(const QFont &font)
{
    const QFontMetrics metrics(font);
    if (!metrics.inFont(u'W') || !metrics.inFont(u'Ж'))
        return false;
    const int advance = metrics.horizontalAdvance(QLatin1Char('W'));
    for (const QChar c : {u'i', u'.', u'Ж', u'ш', u'1'}) {
        if (metrics.horizontalAdvance(c) != advance)
            return false;
    }
    return advance > 0;
}

// The largest pixel size whose line spacing is no more than 16.
QFont sized(QFont font)
{
    for (int pixels = kLineSpacing; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).lineSpacing() <= kLineSpacing)
            break;
    }
    return font;
}

// The installed families by their plain names. Checked against this list, a
// preferred name costs a string compare; QFontDatabase::hasFamily() would first
// put each name through fontconfig's alias substitution, a pass over all its rules.
QStringList installedFamilies()
{
    QStringList names = QFontDatabase::families();
    for (QString &name : names) {
        // A family that several foundries make is listed as "family [foundry]".
        const qsizetype foundry = name.indexOf(QLatin1String(" ["));
        if (foundry > 0)
            name.truncate(foundry);
    }
    return names;
}

// The font a build carries (the Windows one: Terminus), first of all, so that the
// window does not depend on what the system has; the others then in their order.
QStringList candidateFamilies()
{
    const int bundled = QFontDatabase::addApplicationFont(QStringLiteral(":/kvarbelo/game.ttf"));
    QStringList families = bundled < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(bundled);
    for (const char *family : kFamilies)
        families << QLatin1String(family);
    return families;
}

QFont chooseFont()
{
    const QStringList candidates = candidateFamilies();
    const QStringList installed = installedFamilies();
    for (const QString &family : candidates) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            continue;
        QFont font{family};
        font.setStyleHint(QFont::TypeWriter);
        font = sized(font);
        if (hasEqualAdvances(font))
            return font;
    }
    // The best fit left: the platform's fixed-pitch font, whatever it is, at a 16 px line if it can.
    const QFont fallback = sized(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (!hasEqualAdvances(fallback) || QFontMetrics(fallback).lineSpacing() > kLineSpacing) {
        const QString family = QFontInfo(fallback).family();
        qWarning("kvarbelo: no fixed-pitch font with a 16 px line is installed, so the game shows %s; "
                 "the package fonts-terminus mends it",
            family.isEmpty() ? "no font at all, every letter a box" : qUtf8Printable(u'"' + family + u'"'));
    }
    return fallback;
}

} // namespace

QFont gameFont()
{
    static const QFont font = chooseFont();
    return font;
}
