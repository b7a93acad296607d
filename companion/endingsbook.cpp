#include "endingsbook.h"

#include "endings.h"
#include "endingsrecord.h"
#include "endingtable.h"

#include "font.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString times(qint64 n)
{
    // 2, 3, 4, 22… раза; 1, 5…20, 21… раз.
    const qint64 last = n % 10;
    const bool few = last >= 2 && last <= 4 && (n % 100 < 12 || n % 100 > 14);
    return QString::number(n) + (few ? u" раза"_s : u" раз"_s);
}

} // namespace

EndingsBook::EndingsBook(EndingsRecord &record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    setWindowTitle(u"Концовки"_s);
    setFont(gameFont());
    setModal(true);

    m_summary = new QLabel(this);
    m_summary->setTextFormat(Qt::PlainText);
    m_notKept = new QLabel(this);
    m_notKept->setTextFormat(Qt::PlainText);
    m_notKept->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(u"Концовки"_s);
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_forget = buttons->addButton(u"Забыть найденные концовки…"_s, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_forget, &QPushButton::clicked, this, &EndingsBook::askToForget);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_notKept);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(600, 520);

    // What another game has found meanwhile, too.
    m_record.reload();
    fill();
    m_list->setCurrentRow(0);
    m_list->setFocus();
}

QString EndingsBook::line(int index, const EndingsRecord &record)
{
    const EndingEntry &entry = kEndings[index];
    const EndingsRecord::Ending ending = record.ending(entry.id());
    const QString number = QString::number(index + 1) + u". "_s;
    const QString win = entry.fullWin ? u" — полная победа"_s : QString();
    if (ending.times == 0)
        return number + u"??? ("_s + QString::fromUtf16(entry.chapter) + u')' + win;
    return number + QString::fromUtf16(entry.title) + win + u" — "_s + times(ending.times) + u", впервые "_s
        + ending.first.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s);
}

void EndingsBook::fill()
{
    const int found = Endings::found(m_record);
    m_summary->setText(u"Найдено концовок: %1 из %2"_s.arg(found).arg(kEndings.size()));
    m_notKept->setText(u"Найденные концовки не сохраняются: не удалось записать %1"_s.arg(m_record.path()));
    m_notKept->setVisible(m_record.cannotSave());
    const int current = m_list->currentRow();
    m_list->clear();
    for (int i = 0; i < int(kEndings.size()); ++i)
        m_list->addItem(line(i, m_record));
    m_list->setCurrentRow(current);
    m_forget->setEnabled(found > 0 || !m_record.pressedOptions().isEmpty());
}

void EndingsBook::askToForget()
{
    QMessageBox ask(this);
    ask.setWindowTitle(windowTitle());
    ask.setIcon(QMessageBox::NoIcon);
    ask.setTextFormat(Qt::PlainText);
    ask.setText(u"Забыть все найденные концовки и пройденные варианты? Этого не вернуть."_s);
    QPushButton *yes = ask.addButton(u"Забыть"_s, QMessageBox::DestructiveRole);
    QPushButton *no = ask.addButton(u"Отмена"_s, QMessageBox::RejectRole);
    ask.setDefaultButton(no);
    ask.setEscapeButton(no);
    ask.exec();
    if (ask.clickedButton() != yes)
        return;
    m_record.forget();
    m_record.save();
    fill();
    m_list->setFocus();
}
