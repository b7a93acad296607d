// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Unit1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

// The game's window in bare Qt: a plain read-only pane, with the vertical
// scroll bar that the game's pane always shows, and 80 plain buttons with the
// layout's names, captions and places. A click on a button runs onClick.
class FloorWindow : public QWidget
{
public:
    FloorWindow(const QStringList &visible, const QStringList &lines)
    {
        resize(689, 425);
        pane = new QPlainTextEdit(this);
        pane->setGeometry(8, 8, 673, 225);
        pane->setReadOnly(true);
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        for (const OptionRow &row : kOptionCatalogue) {
            auto *button = new QPushButton(TForm1::translated(row.caption), this);
            button->setObjectName(QLatin1String(row.name));
            button->setGeometry(placeOf(row));
            connect(button, &QAbstractButton::clicked, this, [this] { onClick(); });
        }
        showOnly(visible);
        write(lines);
        show();
        (void)QTest::qWaitForWindowExposed(this);
    }

    void showOnly(const QStringList &names)
    {
        for (QPushButton *button : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            button->setVisible(names.contains(button->objectName()));
    }

    // The way the game writes a passage: clear, then one append per paragraph.
    void write(const QStringList &lines)
    {
        pane->clear();
        for (const QString &line : lines)
            pane->appendPlainText(line);
    }

    QPushButton *button(const QString &name) const { return findChild<QPushButton *>(name); }

    QPlainTextEdit *pane = nullptr;
    std::function<void()> onClick;
};
