// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#include "transcript.h"

#include "Unit1.h"
#include "storywalk.h"

QString storyTranscript()
{
    // The walk over the story's position; the window draws each position as it says (the
    // exploration's promises, tests/testkit/promises.h, hold it to that).
    return QString::fromStdString(
        transcriptOf(walkStory(), [](const char *source) { return TForm1::translated(source).toStdString(); }));
}
