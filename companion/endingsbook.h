// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class RecordKeeper;
class RecordView;
class QLabel;
class QListWidget;
class QPushButton;

// The book of endings, a window of its own: how many of the endings the
// player has found, and each of them in story order, with its title, how
// often and since when; one not yet found shows only its chapter.
class EndingsBook : public QDialog
{
    Q_OBJECT

public:
    // Shows the game's own view of the record, and again whenever it changes.
    EndingsBook(RecordKeeper &record, QWidget *parent);

    // One line of the list, as shown and as read by a screen reader.
    static QString line(int index, const RecordView &record);
    // An ending's title or chapter, from the table, in the current language.
    static QString translate(const char *source);
    // How many of the 45 endings the record has found, and the line that says so.
    static int found(const RecordView &record);
    static QString summary(const RecordView &record);

private:
    void fill();
    void askToForget();

    RecordKeeper &m_record;
    QLabel *m_summary = nullptr;
    QLabel *m_notKept = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_forget = nullptr;
};
