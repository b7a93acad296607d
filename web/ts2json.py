#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Turns a Qt Linguist file (translations/kvarbelo_<lang>.ts) into the JSON the page reads:
# {"context": {"source": "translation" or ["plural forms", ...]}}. A message with no
# translation is left out, and the page shows its source, as Qt does. Only the contexts named
# after the two files are kept: the page shows no help and no map.
#   ts2json.py SOURCE.ts TARGET.json CONTEXT...
import json
import sys
import xml.etree.ElementTree as ElementTree

source, target, wanted = sys.argv[1], sys.argv[2], set(sys.argv[3:])
contexts = {}
for context in ElementTree.parse(source).getroot().iter("context"):
    if context.findtext("name") not in wanted:
        continue
    messages = contexts.setdefault(context.findtext("name"), {})
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("obsolete", "vanished"):
            continue
        forms = [form.text or "" for form in translation.iter("numerusform")]
        if message.get("numerus") == "yes":
            if any(forms):
                messages[message.findtext("source")] = forms
        elif translation.text:
            messages[message.findtext("source")] = translation.text
with open(target, "w", encoding="utf-8") as out:
    json.dump(contexts, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    out.write("\n")
