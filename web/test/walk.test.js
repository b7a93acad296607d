// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The whole story walked in the page, as a player would walk it: every scene reached from the
// start, every option shown pressed, read back from the page's own DOM (the passage's
// paragraphs, the buttons' captions and the places of their boxes, the message window's text),
// and written out in the transcript's format: in Russian it is docs/story.txt, in English
// docs/story.en.txt, line for line. Only the bread, which nothing on the page shows, is read
// from the state the page exports.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, root } from "./harness.js";

// Runs in the page: breadth first from the opening question, as the story's own walk does,
// so that the scenes are found, and numbered, in the same order.
async function walkInPage() {
    const settle = () => new Promise((done) => setTimeout(done, 0));
    const area = document.getElementById("window");
    const end = document.getElementById("ButtonGameOver");
    const dialog = document.getElementById("message");
    const look = () => {
        const origin = area.getBoundingClientRect();
        const options = [...area.querySelectorAll("button.option")].filter((b) => !b.hidden).map((b) => {
            const box = b.getBoundingClientRect();
            return { name: b.id, caption: b.textContent, wrapped: getComputedStyle(b).whiteSpace !== "nowrap",
                place: `${Math.round(box.left - origin.left)},${Math.round(box.top - origin.top)} `
                    + `${Math.round(box.width)}×${Math.round(box.height)}` };
        });
        const passage = [...document.querySelectorAll("#pane p")].map((p) => p.textContent);
        const state = window.kvarbelo.state;
        const ended = !end.hidden;
        const endButton = { caption: end.textContent, height: parseInt(end.style.height, 10), shown: ended };
        const key = JSON.stringify([options, passage, endButton, ended ? "" : state.HasBread]);
        return { options, passage, endButton, ended, bread: state.HasBread, key, id: state.id };
    };
    // Back to the opening question: the end button at an ending, else undo to the play's start.
    const toStart = () => {
        if (!end.hidden)
            end.click();
        const undo = document.getElementById("undo");
        while (!undo.disabled)
            undo.click();
    };
    const scenes = [];
    const index = new Map();
    const reach = (seen, road) => {
        if (!index.has(seen.key)) {
            index.set(seen.key, scenes.length);
            scenes.push({ ...seen, road, bread: [], exits: [] });
        }
        const found = index.get(seen.key);
        if (!scenes[found].bread.includes(seen.bread))
            scenes[found].bread.push(seen.bread);
        return found;
    };
    toStart();
    reach(look(), []);
    for (let from = 0; from < scenes.length; ++from) {
        for (const option of scenes[from].options) {
            toStart();
            for (const name of scenes[from].road)
                document.getElementById(name).click();
            const here = look();
            if (here.key !== scenes[from].key)
                throw new Error(`the road ${scenes[from].road.join(" ")} no longer leads to scene ${from}`);
            document.getElementById(option.name).click();
            let message = null;
            if (dialog.open) {
                message = document.getElementById("message-text").textContent;
                document.getElementById("message-ok").click();
                await settle();
                if (dialog.open)
                    throw new Error("the message window's OK does not close it");
            }
            const there = look();
            const changes = there.key !== here.key || there.id !== here.id || there.bread !== here.bread;
            const to = changes ? reach(there, [...scenes[from].road, option.name]) : from;
            scenes[from].exits.push({ option, message, changes, to });
        }
    }
    return scenes;
}

// The transcript's format, as tests/story/storywalk.cpp writes it; the heading is the
// committed file's own.
function transcript(scenes, heading) {
    const pad = (text, width) => (text.length >= width ? text : text + " ".repeat(width - text.length));
    let out = heading;
    scenes.forEach((scene, id) => {
        let said;
        if (!scene.ended)
            said = scene.bread[0] ? "playing, Вася carries the bread" : "playing, the bread is gone";
        else if (scene.bread.length > 1)
            said = "an ending, reached with the bread and without it";
        else
            said = scene.bread[0] ? "an ending, reached with the bread" : "an ending, reached without the bread";
        out += `\nscene ${id}: ${said}\nroad: ${scene.road.length ? scene.road.join(" ") : "(the start)"}\npassage:\n`;
        for (const line of scene.passage)
            out += (line === "" ? "    |" : "    | " + line) + "\n";
        out += "options:\n";
        for (const exit of scene.exits) {
            const o = exit.option;
            out += `    ${pad(o.name, 19)}${pad(o.place, 14)} ${o.wrapped ? "wrapped " : ""}"${o.caption}"\n        → `;
            if (exit.message !== null)
                out += `a message window: "${exit.message}"; then `;
            out += exit.changes ? `scene ${exit.to}\n` : "nothing changes\n";
        }
        const e = scene.endButton;
        out += `end button: "${e.caption}", ${e.height} high, ${e.shown ? "shown" : "hidden"}\n`;
    });
    return out;
}

const languages = [
    { language: "ru", committed: "docs/story.txt" },
    { language: "en", committed: "docs/story.en.txt" },
];

for (const { language, committed } of languages) {
    describe(`the story walked in the page, ${language}`, () => {
        let browser;
        before(async () => {
            browser = await launch({ language });
        });
        after(async () => browser.close());

        test(`gives ${committed}`, async () => {
            const page = await browser.open(language);
            await browser.load(page);
            assert.equal(await page.evaluate(() => document.documentElement.lang), language);
            const scenes = await page.evaluate(walkInPage);
            const want = readFileSync(join(root, committed), "utf8");
            const heading = want.slice(0, want.indexOf("\nscene 0:"));
            const got = transcript(scenes, heading).split("\n");
            const lines = want.split("\n");
            for (let i = 0; i < Math.max(lines.length, got.length); ++i)
                assert.equal(got[i], lines[i], `line ${i + 1} of ${committed}`);
            assert.deepEqual(browser.errors, []);
        });
    });
}
