// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QString>

// One of the game's questions: its text, plain, no icon, two answers; Escape gives the second.
// Returns whether the player gave the first.
struct Answer
{
    QString text;
    QMessageBox::ButtonRole role;
};

inline bool askQuestion(QWidget *parent, const QString &title, const QString &question, const Answer &yes,
    const Answer &no, bool yesByDefault)
{
    QMessageBox ask(parent);
    ask.setWindowTitle(title);
    ask.setIcon(QMessageBox::NoIcon);
    ask.setTextFormat(Qt::PlainText);
    ask.setText(question);
    QPushButton *first = ask.addButton(yes.text, yes.role);
    QPushButton *second = ask.addButton(no.text, no.role);
    ask.setDefaultButton(yesByDefault ? first : second);
    ask.setEscapeButton(second);
    ask.exec();
    return ask.clickedButton() == first;
}
