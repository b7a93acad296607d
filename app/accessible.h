// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

// The game's own accessible interfaces in place of Qt's: an option takes an
// accessibility client's press only while it is shown, and the read-only pane
// refuses its editing requests. Installed once, before the window is made.
void installAccessibleInterfaces();

class QAccessibleInterface;
class QAction;
class QObject;
class QString;
class QWidget;

// What the game tells assistive technology beyond what Qt's widgets tell it themselves.
// Nothing while none listens.
// The object's name, or its description, is now what its accessible interface says.
void tellNameChanged(QObject *object);
void tellDescriptionChanged(QObject *object);
// An item (of a tree) has been expanded or collapsed.
void tellExpandedChanged(QAccessibleInterface *item);
// A message for a screen reader to speak now, from the widget with the focus, which stays
// as it was: its name and description are not changed by it.
void announce(QWidget *focus, const QString &message);
// A checkable entry's name for a screen reader, with its state: "…: включено".
QString nameWithState(const QAction *action);
// The language of the game's texts now, as a screen reader's attributes name it: "ru-RU".
QString textLanguage();
// A key that does nothing here: the desktop's bell, and the word for a screen reader.
void answerNothingDone(QWidget *focus, const QString &word);
class QAbstractItemView;
// Whenever the view takes the focus (its window opening, a question over it closing), its
// current item is told as the focus, so that a screen reader reads it: Qt tells only the view.
void tellCurrentItemOnFocus(QAbstractItemView *view);
