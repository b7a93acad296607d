// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "format1.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

QString format1SceneKey(
    const QStringList &visible, bool hasBread, const QString &endCaption, int endHeight, const QStringList &passage)
{
    const bool ended = visible.contains("ButtonGameOver"_L1);
    QString shown
        = visible.join(u',') + u'|' + endCaption + u'|' + QString::number(endHeight) + u'|' + passage.join(u'\n');
    if (!ended)
        shown += hasBread ? "|bread"_L1 : "|none"_L1;
    // Sixteen hex digits: no two of the story's scenes come near sharing one.
    return QString::fromLatin1(QCryptographicHash::hash(shown.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
