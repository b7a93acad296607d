// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "endingsbook.h"

#include "endingtable.h"
#include "question.h"
#include "recordkeeper.h"

#include "accessible.h"
#include "font.h"
#include "language.h"
#include "onscreen.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// Qt chooses a plural form by an int; a count past it keeps its last two digits, which
// are all that any language's forms look at beyond one.
int pluralCount(qint64 n)
{
    return n <= INT_MAX ? int(n) : int(2147483500 + n % 100);
}

} // namespace

QString EndingsBook::translate(const char *source)
{
    return QCoreApplication::translate("EndingsBook", source);
}

EndingsBook::EndingsBook(RecordKeeper &record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    setFont(gameFont());
    setModal(true);

    m_summary = new QLabel(this);
    m_summary->setTextFormat(Qt::PlainText);
    m_notKept = new QLabel(this);
    m_notKept->setTextFormat(Qt::PlainText);
    m_notKept->setWordWrap(true);
    m_list = new QListWidget(this);
    // A line that wraps (the full win's, a narrow book's) is as high as its lines.
    m_list->setWordWrap(true);
    tellCurrentItemOnFocus(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_forget = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_forget, &QPushButton::clicked, this, &EndingsBook::askToForget);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_notKept);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(600, 520);
    keepOnScreen(this, OnScreen::MoveAndShrink);

    followLanguage(this, [this] {
        setWindowTitle(tr("Концовки"));
        m_list->setAccessibleName(tr("Концовки"));
        m_forget->setText(tr("Забыть найденные концовки…"));
        fill();
    });
    // What another game has found meanwhile, too, once the worker has read it.
    connect(&m_record, &RecordKeeper::changed, this, &EndingsBook::fill);
    m_record.refresh();
    m_list->setCurrentRow(0);
    m_list->setFocus();
}

QString EndingsBook::summary(const RecordView &record)
{
    return tr("Найдено концовок: %1 из %2").arg(found(record)).arg(kEndings.size());
}

QString EndingsBook::line(int index, const RecordView &record)
{
    const EndingEntry &entry = kEndings[index];
    const EndingsRecord::Ending ending = record.ending(QLatin1String(entry.id));
    const QString number = QString::number(index + 1);
    if (ending.times == 0) {
        //: An ending not found yet, its title hidden: its number in the book, then its chapter.
        const QString hidden = tr("%1. ??? (%2)");
        //: The full win, not found yet, its title hidden: its number in the book, then its chapter.
        const QString hiddenWin = tr("%1. ??? (%2) — полная победа");
        return (entry.fullWin ? hiddenWin : hidden).arg(number, translate(entry.chapter));
    }
    //: The date and time an ending was first reached, as QDateTime::toString() reads them.
    const QString format = tr("dd.MM.yyyy HH:mm");
    // A plural form may say the count in words (English "once"): it is put in where the form
    // has a %1, and arg() would warn of a form without one.
    //: How often an ending has been reached, for a line of the book; a form may say it in words (English "once").
    QString times = tr("%1 раз", nullptr, pluralCount(ending.times));
    times.replace(u"%1"_s, QString::number(ending.times));
    //: An ending found: its number in the book, its title, how often it was reached ("3 раза"), when first.
    const QString found = tr("%1. %2 — %3, впервые %4");
    //: The full win found: its number in the book, its title, how often it was reached ("3 раза"), when first.
    const QString foundWin = tr("%1. %2 — полная победа — %3, впервые %4");
    return (entry.fullWin ? foundWin : found)
        .arg(number, translate(entry.title), times, ending.first.toLocalTime().toString(format));
}

void EndingsBook::fill()
{
    const int found = EndingsBook::found(m_record);
    m_summary->setText(summary(m_record));
    m_notKept->setText(tr("Найденные концовки не сохраняются: не удалось записать %1").arg(m_record.path()));
    m_notKept->setVisible(m_record.cannotSave());
    // The lines are set in place: a list made anew would move the focus to a new item, which a
    // screen reader says at once, cutting off what it was saying of the book as it opened (the
    // record's refresh comes in some time after that).
    for (int i = 0; i < int(kEndings.size()); ++i) {
        const QString text = line(i, m_record);
        if (QListWidgetItem *item = m_list->item(i)) {
            if (item->text() != text)
                item->setText(text);
        } else {
            m_list->addItem(text);
        }
    }
    m_forget->setEnabled(found > 0 || !m_record.pressedOptions().isEmpty());
}

void EndingsBook::askToForget()
{
    const auto texts = [] {
        return QuestionTexts{tr("Концовки"),
            tr("Забыть все найденные концовки и пройденные варианты? Этого не вернуть."), tr("Забыть"), tr("Отмена")};
    };
    if (!askQuestion(this, texts, QMessageBox::DestructiveRole, QMessageBox::RejectRole, false))
        return;
    m_record.forget();
    m_record.save();
    fill();
    m_list->setFocus();
}

int EndingsBook::found(const RecordView &record)
{
    int found = 0;
    for (const EndingEntry &ending : kEndings)
        found += record.ending(QLatin1String(ending.id)).times > 0 ? 1 : 0;
    return found;
}
