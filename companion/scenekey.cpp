#include "scenekey.h"

#include "Unit1.h"
#include "WrapButton.h"

#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

QString sceneKey(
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

QString sceneKey(const TForm1 &form)
{
    QStringList visible;
    for (const OptionRow &row : kOptionCatalogue) {
        // Hidden by the story, not by a minimised window.
        if (!(form.*row.member)->isHidden())
            visible << QLatin1String(row.name);
    }
    QStringList passage;
    for (QTextBlock block = form.Memo1->document()->begin(); block.isValid(); block = block.next())
        passage << block.text();
    return sceneKey(visible, HasBread, form.ButtonGameOver->caption(), form.ButtonGameOver->height(), passage);
}
