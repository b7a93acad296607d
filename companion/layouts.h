#pragma once

#include <QKeyCombination>

class QKeyEvent;

// The Latin key on the same physical key as a Cyrillic letter of the Russian
// layout, with the event's modifiers; Qt::Key_unknown for any other key.
QKeyCombination latinTwin(const QKeyEvent &event);
