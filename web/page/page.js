// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The page: draws the story's position (kept in the WebAssembly module, web/glue.cpp) after
// every change in one place, draw(), and turns presses and keys into the story's actions.
// Everything the story says is set as textContent: no text is ever read as markup.
"use strict";

(async () => {
    const kLanguageKey = "kvarbelo.language";
    // The endings found. A later format gets a new key; this one's value is never rewritten
    // in another shape.
    const kEndingsKey = "kvarbelo.endings.v1";

    const story = await createKvarbelo();
    const call = (name, ...args) => story.UTF8ToString(story["_" + name](...args));
    const catalogue = JSON.parse(call("kv_catalogue"));
    const kGameOver = catalogue.options.findIndex((row) => row.name === "ButtonGameOver");

    // The translations, made from translations/*.ts at build time; Russian is the source.
    const translations = {};
    const loadTranslation = async (lang) => {
        if (!translations[lang])
            translations[lang] = await (await fetch(lang + ".json")).json();
        return translations[lang];
    };

    const storedLanguage = () => {
        try {
            const lang = localStorage.getItem(kLanguageKey);
            return lang === "ru" || lang === "en" ? lang : null;
        } catch {
            return null;
        }
    };
    const firstLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    let language = storedLanguage() || (/^en\b/i.test(firstLanguage) ? "en" : "ru");
    await loadTranslation(language);

    const tr = (context, source) => {
        const text = translations[language][context]?.[source];
        return typeof text === "string" && text !== "" ? text : source;
    };
    // The %1, %2, ... of a text, each given in one pass, as QString::arg(a, b, ...) does: a
    // title that holds a "%2" of its own stays as it is.
    const fill = (text, ...values) => text.replace(/%([1-9])/g, (marker, n) => values[n - 1] ?? marker);
    // A plural form by the language's rules (Qt's order of forms is Intl's one, few, many).
    const trPlural = (context, source, n) => {
        const forms = translations[language][context]?.[source];
        if (!Array.isArray(forms))
            return source.replace("%1", String(n));
        const order = language === "ru" ? ["one", "few", "many"] : ["one", "other"];
        const index = Math.max(0, order.indexOf(new Intl.PluralRules(language).select(n)));
        return (forms[index] || forms[forms.length - 1]).replace("%1", String(n));
    };

    // A date in Qt's format notation as the translations give it ("dd.MM.yyyy HH:mm",
    // "d MMM yyyy 'at' HH:mm"): Intl has no formatter for such patterns, so the few codes
    // used are read by hand.
    const formatDate = (date, pattern) => {
        const two = (n) => String(n).padStart(2, "0");
        const codes = {
            yyyy: () => String(date.getFullYear()),
            MMM: () => new Intl.DateTimeFormat(language, { month: "short" }).format(date),
            MM: () => two(date.getMonth() + 1),
            M: () => String(date.getMonth() + 1),
            dd: () => two(date.getDate()),
            d: () => String(date.getDate()),
            HH: () => two(date.getHours()),
            H: () => String(date.getHours()),
            mm: () => two(date.getMinutes()),
        };
        return pattern.replace(/'([^']*)'|yyyy|MMM|MM|M|dd|d|HH|H|mm/g,
            (match, quoted) => (quoted !== undefined ? quoted : codes[match]()));
    };

    // --- the endings found: {"endings": {id: {"times", "first", "last"}}} ----------------
    const ids = new Set(catalogue.endings.map((entry) => entry.id));
    const validRecord = (value) => {
        if (!value || typeof value !== "object" || Array.isArray(value))
            return false;
        const endings = value.endings;
        if (!endings || typeof endings !== "object" || Array.isArray(endings))
            return false;
        return Object.values(endings).every((e) => e && typeof e === "object" && Number.isSafeInteger(e.times)
            && e.times > 0 && !Number.isNaN(Date.parse(e.first)) && !Number.isNaN(Date.parse(e.last)));
    };
    // A value that is not a record of this format is moved aside under a key of its own,
    // never deleted and never overwritten, and the book starts empty.
    const readRecord = () => {
        let text = null;
        try {
            text = localStorage.getItem(kEndingsKey);
        } catch {
            return { endings: {} };
        }
        if (text === null)
            return { endings: {} };
        let value = null;
        try {
            value = JSON.parse(text);
        } catch {
            value = null;
        }
        if (validRecord(value))
            return value;
        try {
            let aside = kEndingsKey + ".unreadable";
            for (let n = 2; localStorage.getItem(aside) !== null; ++n)
                aside = kEndingsKey + ".unreadable." + n;
            localStorage.setItem(aside, text);
            localStorage.removeItem(kEndingsKey);
        } catch {
            // Storage refused: the game plays on with an empty book.
        }
        return { endings: {} };
    };
    let record = readRecord();
    const keepEnding = (id) => {
        // Read again first: another tab may have found endings since.
        record = readRecord();
        const now = new Date().toISOString();
        const known = record.endings[id];
        record.endings[id] = known ? { ...known, times: known.times + 1, last: now } : { times: 1, first: now, last: now };
        try {
            localStorage.setItem(kEndingsKey, JSON.stringify(record));
        } catch {
            // Not kept; the book still shows it for this visit.
        }
    };

    // --- the window -------------------------------------------------------------------------
    const windowArea = document.getElementById("window");
    const pane = document.getElementById("pane");
    // One button per option, made at start in the layout's order, which is the tab order.
    const buttons = catalogue.options.map((row, index) => {
        const button = document.createElement("button");
        button.type = "button";
        button.id = row.name;
        button.className = row.wordWrap ? "option wrapped" : "option";
        button.hidden = true;
        button.style.left = row.left + "px";
        button.style.top = row.top + "px";
        button.style.width = row.width + "px";
        button.style.height = row.height + "px";
        button.addEventListener("click", () => choose(index));
        windowArea.appendChild(button);
        return button;
    });
    const undoButton = document.getElementById("undo");
    const redoButton = document.getElementById("redo");
    const languageButton = document.getElementById("language");
    const dialog = document.getElementById("message");
    let state = null;
    let shownScene = ""; // the options last drawn, to tell a new scene from a redraw

    // The shown options top to bottom, then left to right: the order of the arrows and digits.
    const readingOrder = () => state.shown.map((index) => buttons[index]).sort((a, b) => {
        const ra = catalogue.options[buttons.indexOf(a)];
        const rb = catalogue.options[buttons.indexOf(b)];
        return ra.top - rb.top || ra.left - rb.left;
    });

    // The whole position drawn, in the language shown: after a choice, undo, redo and a change
    // of language alike. A new scene takes the focus to its first option.
    const draw = () => {
        state = JSON.parse(call("kv_state"));
        document.documentElement.lang = language;
        document.title = tr("TForm1", catalogue.title);
        document.getElementById("title").textContent = tr("TForm1", catalogue.title);
        pane.setAttribute("aria-label", tr("TForm1", "Текст"));
        const shown = new Set(state.shown);
        buttons.forEach((button, index) => {
            const row = catalogue.options[index];
            const caption = index === kGameOver ? state.endCaption : row.caption;
            button.textContent = tr("TForm1", caption);
            if (index === kGameOver)
                button.style.height = state.endHeight + "px";
            button.hidden = !shown.has(index);
        });
        const passage = state.passage.map((line) => {
            const paragraph = document.createElement("p");
            paragraph.textContent = tr("TForm1", line);
            return paragraph;
        });
        const same = passage.length === pane.children.length
            && passage.every((p, i) => p.textContent === pane.children[i].textContent);
        if (!same) {
            pane.replaceChildren(...passage);
            pane.scrollTop = pane.scrollHeight;
        }
        undoButton.textContent = tr("Companion", "Отменить");
        redoButton.textContent = tr("Companion", "Повторить");
        undoButton.disabled = !state.canUndo;
        redoButton.disabled = !state.canRedo;
        // The switch names the other language in that language.
        const other = language === "ru" ? "en" : "ru";
        languageButton.lang = other;
        languageButton.textContent = tr("Companion", "English");
        languageButton.setAttribute("aria-keyshortcuts", "Control+L");
        drawBook();
        const scene = state.shown.join(",") + "|" + state.id;
        if (scene !== shownScene) {
            const first = shownScene !== "" || document.activeElement === document.body ? readingOrder()[0] : null;
            shownScene = scene;
            if (first && !dialog.open)
                first.focus();
        }
        window.kvarbelo.state = state;
    };

    const drawBook = () => {
        const found = catalogue.endings.filter((entry) => record.endings[entry.id]).length;
        document.getElementById("found").textContent = tr("EndingsBook", "Найдено концовок: %1 из %2")
            .replace("%1", String(found)).replace("%2", String(catalogue.endings.length));
        const lines = catalogue.endings.map((entry, index) => {
            const item = document.createElement("li");
            const ending = record.endings[entry.id];
            // Each line is one sentence of the catalogue's, as the desktop's book has it.
            const number = String(index + 1);
            if (!ending) {
                const hidden = entry.fullWin ? "%1. ??? (%2) — полная победа" : "%1. ??? (%2)";
                item.textContent = fill(tr("EndingsBook", hidden), number, tr("EndingsBook", entry.chapter));
            } else {
                const found = entry.fullWin ? "%1. %2 — полная победа — %3, впервые %4" : "%1. %2 — %3, впервые %4";
                item.textContent = fill(tr("EndingsBook", found), number, tr("EndingsBook", entry.title),
                    trPlural("EndingsBook", "%1 раз", ending.times),
                    formatDate(new Date(ending.first), tr("EndingsBook", "dd.MM.yyyy HH:mm")));
            }
            item.dataset.ending = entry.id;
            return item;
        });
        document.getElementById("endings").replaceChildren(...lines);
    };

    // A press: the action runs, the message window shows if it opened one, then the page
    // draws; an ending reached is kept.
    const choose = (index) => {
        if (dialog.open || !state.shown.includes(index))
            return;
        const answer = JSON.parse(call("kv_choose", index));
        if (answer.message !== null) {
            // The focus goes back where it was, as it does on the desktop: a digit presses the
            // option without taking the focus to it. Given back here, not left to the browser,
            // whose own return of the focus may come before this or after it.
            const from = document.activeElement;
            document.getElementById("message-title").textContent = tr("TForm1", catalogue.title);
            document.getElementById("message-text").textContent = tr("TForm1", answer.message);
            dialog.addEventListener("close", () => {
                draw();
                if (from && from.isConnected && !from.hidden)
                    from.focus();
            }, { once: true });
            dialog.showModal();
            return;
        }
        if (answer.changed) {
            const ending = JSON.parse(call("kv_state")).ending;
            if (ending >= 0)
                keepEnding(catalogue.endings[ending].id);
        }
        draw();
    };

    const undo = () => story._kv_undo() && draw();
    const redo = () => story._kv_redo() && draw();
    const switchLanguage = async () => {
        const next = language === "ru" ? "en" : "ru";
        await loadTranslation(next);
        language = next;
        try {
            localStorage.setItem(kLanguageKey, language);
        } catch {
            // Not remembered; this visit still shows it.
        }
        draw();
    };
    undoButton.addEventListener("click", undo);
    redoButton.addEventListener("click", redo);
    languageButton.addEventListener("click", switchLanguage);

    // The keys as on the desktop. Digits are read by their place on the keyboard (code), as
    // the desktop reads them, so a layout whose top row types symbols still has them.
    document.addEventListener("keydown", (event) => {
        if (dialog.open)
            return;
        const key = event.key.toLowerCase();
        const ctrl = event.ctrlKey || event.metaKey;
        if (ctrl && !event.altKey) {
            if ((key === "z" && event.shiftKey) || (key === "y" && !event.shiftKey))
                redo();
            else if (key === "z")
                undo();
            else if (key === "l" && !event.shiftKey)
                switchLanguage();
            else
                return;
            event.preventDefault();
            return;
        }
        if (event.altKey)
            return;
        const digit = /^(?:Digit|Numpad)([1-9])$/.exec(event.code);
        if (digit && !ctrl) {
            const options = readingOrder();
            const n = Number(digit[1]);
            // Where options are captioned with digits (the thimbles), a digit presses the first
            // option captioned with it; otherwise the n-th option.
            const byCaption = options.some((b) => /^[1-9]$/.test(b.textContent));
            const target = byCaption ? options.find((b) => b.textContent === String(n)) : options[n - 1];
            if (target)
                target.click();
            event.preventDefault();
            return;
        }
        if (event.key === "Backspace" && !event.shiftKey) {
            undo();
            event.preventDefault();
            return;
        }
        // Up and Down go through the options in reading order; Left and Right along a row
        // (the thimbles), staying at its ends. Elsewhere than on an option they do what they do.
        const step = { ArrowUp: -1, ArrowDown: 1, ArrowLeft: -1, ArrowRight: 1 }[event.key];
        if (step !== undefined && !event.shiftKey) {
            const options = readingOrder();
            const at = options.indexOf(document.activeElement);
            if (at < 0)
                return;
            const next = options[Math.min(options.length - 1, Math.max(0, at + step))];
            const sideways = event.key === "ArrowLeft" || event.key === "ArrowRight";
            if (!sideways || next.style.top === options[at].style.top)
                next.focus();
            event.preventDefault();
        }
    });

    window.kvarbelo = { state: null };
    draw();
    document.documentElement.dataset.ready = "true";
})();
