// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT

#pragma once

#include "explore.h"

// The whole story as text, in the language of the moment, from the walk over the story's
// position (tests/story/storywalk.h): every scene with its passage line by line, its options
// with their places, captions and where each leads, the bread and the end button. Any change
// to a text or a place changes it.
QString storyTranscript();
