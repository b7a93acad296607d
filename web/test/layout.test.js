// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The page is the window: in every scene of the committed transcript, in both languages, the
// options stand at the layout's places (the Russian window's, whatever the language), inside
// the client area and under the pane, no two overlap and every caption fits its button, all
// measured from the page's own boxes; the pane and the font are the desktop's.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, playRoad, roadsOf, root, scene } from "./harness.js";

const transcript = readFileSync(join(root, "docs/story.txt"), "utf8");
const roads = roadsOf(transcript);
// The places the transcript gives each option, "left,top width×height", by name.
const places = new Map([...transcript.matchAll(/^ {4}(\w+) +(\d+),(\d+) (\d+)×(\d+) /gm)]
    .filter((m) => m[1] !== "ButtonGameOver")
    .map((m) => [m[1], { left: +m[2], top: +m[3], width: +m[4], height: +m[5] }]));

const overlap = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
    && b.top < a.top + a.height;

for (const language of ["ru", "en"]) {
    describe(`the window's layout, ${language}`, () => {
        let browser;
        let page;
        before(async () => {
            browser = await launch({ language });
            page = await browser.open(language);
        });
        after(async () => browser.close());

        test("the client area, the pane and the font", async () => {
            await browser.load(page);
            const facts = await page.evaluate(() => {
                const area = document.getElementById("window").getBoundingClientRect();
                const pane = document.getElementById("pane");
                const box = pane.getBoundingClientRect();
                const style = getComputedStyle(pane);
                return {
                    area: [area.width, area.height],
                    pane: [box.left - area.left, box.top - area.top, box.width, box.height],
                    scrollBar: pane.offsetWidth - pane.clientWidth - 2 * parseFloat(style.borderLeftWidth),
                    overflowY: style.overflowY,
                    font: style.fontFamily,
                    lineHeight: style.lineHeight,
                    terminus: [...document.fonts].some((f) => f.family === "Terminus" && f.status === "loaded"),
                };
            });
            assert.deepEqual(facts.area, [689, 425]);
            assert.deepEqual(facts.pane, [8, 8, 673, 225]);
            assert.equal(facts.overflowY, "scroll", "the scroll bar is always there");
            assert.ok(facts.scrollBar > 0, "the pane shows a vertical scroll bar");
            assert.match(facts.font, /^"?Terminus"?/);
            assert.equal(facts.lineHeight, "16px");
            assert.ok(facts.terminus, "the page's Terminus is loaded");
        });

        test("every scene: options at their places, apart, under the pane, and their captions fit", async () => {
            const problems = [];
            for (const [number, road] of roads.entries()) {
                await browser.load(page);
                await playRoad(page, road);
                const { options } = await scene(page);
                assert.ok(options.length > 0, `scene ${number} shows options`);
                for (const option of options) {
                    const where = `scene ${number}, ${option.name}`;
                    const want = places.get(option.name);
                    if (want && ["left", "top", "width", "height"].some((k) => option[k] !== want[k]))
                        problems.push(`${where} stands at ${JSON.stringify(option)}, not ${JSON.stringify(want)}`);
                    if (!option.fits)
                        problems.push(`${where}: the caption "${option.caption}" does not fit`);
                    if (option.top < 8 + 225 || option.left < 0 || option.left + option.width > 689
                        || option.top + option.height > 425)
                        problems.push(`${where} is not inside the client area under the pane`);
                }
                for (let i = 0; i < options.length; ++i) {
                    for (let j = i + 1; j < options.length; ++j) {
                        if (overlap(options[i], options[j]))
                            problems.push(`scene ${number}: ${options[i].name} overlaps ${options[j].name}`);
                    }
                }
            }
            assert.deepEqual(problems, []);
            assert.deepEqual(browser.errors, []);
        });
    });
}
