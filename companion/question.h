// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "language.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <functional>

// The texts of one of the game's questions, in the language of the moment.
struct QuestionTexts
{
    QString title;
    QString question;
    QString yes;
    QString no;
};

// One of the game's questions: its text, plain, no icon, two answers; Escape gives the second.
// Its texts are asked for again if the language changes while it is open. Returns whether the
// player gave the first answer.
inline bool askQuestion(QWidget *parent, const std::function<QuestionTexts()> &texts, QMessageBox::ButtonRole yesRole,
    QMessageBox::ButtonRole noRole, bool yesByDefault)
{
    QMessageBox ask(parent);
    ask.setIcon(QMessageBox::NoIcon);
    ask.setTextFormat(Qt::PlainText);
    QPushButton *first = ask.addButton(QString(), yesRole);
    QPushButton *second = ask.addButton(QString(), noRole);
    followLanguage(&ask, [&ask, first, second, texts] {
        const QuestionTexts now = texts();
        ask.setWindowTitle(now.title);
        ask.setText(now.question);
        first->setText(now.yes);
        second->setText(now.no);
    });
    ask.setDefaultButton(yesByDefault ? first : second);
    ask.setEscapeButton(second);
    ask.exec();
    return ask.clickedButton() == first;
}
