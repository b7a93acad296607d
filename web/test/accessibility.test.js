// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Accessibility: axe-core's WCAG 2.1 A and AA rules find no violation on the first scene, the
// message window and an ending, in both languages; the options are real buttons; the passage
// is a live region that takes new paragraphs only when the passage changes, so that a screen
// reader hears each new passage once.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import { launch, pressKeys } from "./harness.js";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const kToTheRiddle = "4 5 5 1 1 1 Right Right Right Right Space";

let browser;
before(async () => {
    browser = await launch();
});
after(async () => browser.close());

// axe run in the page (through the DevTools protocol, which the page's policy does not stop).
const violations = async (page) => {
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => axe.run(document, {
        runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
    }));
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
};

for (const language of ["ru", "en"]) {
    describe(`axe-core, ${language}`, () => {
        const places = [
            ["the first scene", ""],
            ["a message window", kToTheRiddle + " 4"],
            ["an ending", "4 1"],
            ["the full win, the book open", "4 5 2 2 1 3 1 2"],
        ];
        for (const [name, keys] of places) {
            test(name, async () => {
                const page = await browser.open(language);
                await browser.load(page);
                await pressKeys(page, keys);
                if (name.includes("book"))
                    await page.click("#found");
                if (name.includes("message"))
                    assert.equal(await page.evaluate(() => document.getElementById("message").open), true);
                assert.deepEqual(await violations(page), []);
                await page.close();
            });
        }
    });
}

test("the options are buttons in the tab order, the pane a live region", async () => {
    const page = await browser.open("ru");
    await browser.load(page);
    const facts = await page.evaluate(() => {
        const pane = document.getElementById("pane");
        return {
            live: pane.getAttribute("aria-live"),
            role: pane.getAttribute("role"),
            name: pane.getAttribute("aria-label"),
            order: [...document.querySelectorAll("#window > *")].map((e) => `${e.tagName}#${e.id}`).slice(0, 6),
        };
    });
    assert.equal(facts.live, "polite");
    assert.equal(facts.role, "log");
    assert.equal(facts.name, "Текст");
    assert.deepEqual(facts.order, ["DIV#pane", "BUTTON#Button0Var1", "BUTTON#Button0Var2", "BUTTON#Button0Var3",
        "BUTTON#Button0Var4", "BUTTON#ButtonGameOver"]);
    const snapshot = await page.accessibility.snapshot({ interestingOnly: true });
    const buttons = [];
    const walk = (node) => {
        if (node.role === "button")
            buttons.push(node.name);
        (node.children || []).forEach(walk);
    };
    walk(snapshot);
    assert.deepEqual(buttons.slice(0, 4), ["1000 год до н.э.", "2000 год любой эры", "1961 год до н.э.", "1961 год н.э."]);
    await page.close();
});

describe("the live region hears each new passage once", () => {
    // How often the pane's paragraphs were put in, over the keys pressed after the road.
    const cases = [
        ["a new scene", "", "4", 1],
        ["an inert option", "4 5 2 2 1", "Space", 0],
        ["the message window and its OK", kToTheRiddle, "4 Enter", 0],
        ["undo and redo", "4", "Ctrl+Z Ctrl+Y", 2],
        ["a change of language", "4", "Ctrl+l", 1],
    ];
    for (const [name, road, keys, times] of cases) {
        test(name, async () => {
            const page = await browser.open("ru");
            await browser.load(page);
            await pressKeys(page, road);
            await page.evaluate(() => {
                window.paneChanges = 0;
                new MutationObserver((records) => {
                    if (records.some((r) => r.addedNodes.length))
                        ++window.paneChanges;
                }).observe(document.getElementById("pane"), { childList: true });
            });
            await pressKeys(page, keys);
            await new Promise((done) => setTimeout(done, 200));
            assert.equal(await page.evaluate(() => window.paneChanges), times);
            await page.close();
        });
    }
});
