// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// What the page keeps in the browser: the endings found (localStorage, under a versioned key,
// by the ids of the desktop's record), over a reload; a value there that is not such a record
// is moved aside, never lost and never a crash; and the language, chosen from the browser's
// first language until the player switches it, mid-play, keeping the scene and the bread.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, playRoad, pressKeys, root, scene, scenesOf } from "./harness.js";

const kKey = "kvarbelo.endings.v1";
const kFullWin = ["Button0Var4", "Button1Lev1Var5", "Button1Lev2Var2", "Button2Lev1Var2", "Button3Var2",
    "Button3Lev3Var1", "Button4Var2", "Button4Dalee", "Button5Var2"];
const russian = scenesOf(readFileSync(join(root, "docs/story.txt"), "utf8"));
const english = scenesOf(readFileSync(join(root, "docs/story.en.txt"), "utf8"));

let browser;
before(async () => {
    browser = await launch();
});
after(async () => browser.close());

// A page in a fresh origin's storage: each test clears what the last one left.
const freshPage = async (lang = "ru", stored = {}) => {
    const page = await browser.open(lang);
    await browser.load(page);
    await page.evaluate((values) => {
        localStorage.clear();
        for (const [key, value] of Object.entries(values))
            localStorage.setItem(key, value);
    }, stored);
    await browser.load(page);
    return page;
};
const storage = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
const book = (page) => page.evaluate(() => ({
    found: document.getElementById("found").textContent,
    lines: [...document.querySelectorAll("#endings li")].map((li) => li.textContent),
}));

describe("the endings found", () => {
    test("an ending found survives a reload, and a second time is counted", async () => {
        const page = await freshPage();
        assert.equal((await book(page)).found, "Найдено концовок: 0 из 45");
        await playRoad(page, kFullWin);
        assert.equal((await scene(page)).ending >= 0, true);
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        let seen = await book(page);
        assert.equal(seen.found, "Найдено концовок: 1 из 45");
        assert.equal(seen.lines.length, 45);
        assert.match(seen.lines.find((line) => line.includes("полная победа") && !line.includes("???")),
            /^\d+\. .+ — полная победа — 1 раз, впервые \d\d\.\d\d\.\d{4} \d\d:\d\d$/);
        // The record names the ending as the desktop's does; once released, that id never changes.
        const record = JSON.parse((await storage(page))[kKey]);
        assert.deepEqual(Object.keys(record.endings), ["Button5Var2Click:bread"]);
        assert.equal(record.endings["Button5Var2Click:bread"].times, 1);
        await page.evaluate(() => document.getElementById("ButtonGameOver").click());
        await playRoad(page, kFullWin);
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        seen = await book(page);
        assert.ok(seen.lines.some((line) => / — 2 раза, впервые /.test(line)), seen.lines.join("\n"));
        await page.close();
    });

    const broken = [
        ["not JSON", "{\"endings\": {"],
        ["JSON, but a list", "[]"],
        ["null", "null"],
        ["a string", "\"Button5Var2Click:bread\""],
        ["no endings", "{\"format\": 1}"],
        ["a count that is no number", "{\"endings\": {\"Button5Var2Click:bread\": {\"times\": \"many\"}}}"],
        ["a date that is no date", "{\"endings\": {\"Button5Var2Click:bread\": {\"times\": 1, \"first\": \"soon\", "
            + "\"last\": \"soon\"}}}"],
    ];
    for (const [name, value] of broken) {
        test(`a stored value that is ${name} is set aside`, async () => {
            const page = await freshPage("ru", { [kKey]: value, [kKey + ".unreadable"]: "an earlier one" });
            assert.equal((await book(page)).found, "Найдено концовок: 0 из 45");
            let kept = await storage(page);
            assert.equal(kept[kKey + ".unreadable"], "an earlier one", "what was set aside before stays");
            assert.equal(kept[kKey + ".unreadable.2"], value);
            assert.equal(kept[kKey], undefined);
            await playRoad(page, kFullWin);
            kept = await storage(page);
            assert.equal(JSON.parse(kept[kKey]).endings["Button5Var2Click:bread"].times, 1);
            assert.equal(kept[kKey + ".unreadable.2"], value);
            await page.close();
        });
    }

    test("a record with endings this version does not know keeps them", async () => {
        const later = { endings: { "SomeLaterEnding": { times: 3, first: "2030-01-01T00:00:00Z", last: "2030-01-02T00:00:00Z" } } };
        const page = await freshPage("ru", { [kKey]: JSON.stringify(later) });
        assert.equal((await book(page)).found, "Найдено концовок: 0 из 45");
        await playRoad(page, kFullWin);
        const record = JSON.parse((await storage(page))[kKey]);
        assert.deepEqual(record.endings.SomeLaterEnding, later.endings.SomeLaterEnding);
        assert.equal(record.endings["Button5Var2Click:bread"].times, 1);
        await page.close();
    });
});

describe("the language", () => {
    const firsts = [["en-US", "en"], ["en", "en"], ["en-GB", "en"], ["ru-RU", "ru"], ["de-DE", "ru"], ["uk", "ru"]];
    for (const [first, shown] of firsts) {
        test(`the browser's first language ${first} starts the page in ${shown}`, async () => {
            const page = await browser.open(first);
            await browser.load(page);
            await page.evaluate(() => localStorage.clear());
            await browser.load(page);
            assert.equal(await page.evaluate(() => document.documentElement.lang), shown);
            assert.deepEqual((await scene(page)).passage, (shown === "en" ? english : russian)[0].passage);
            await page.close();
        });
    }

    test("Ctrl+L and the switch change it mid-play, keeping the scene and the bread; the choice is remembered",
        async () => {
            // A scene played without the bread, so that keeping it shows.
            const number = russian.findIndex((s) => s.said === "playing, the bread is gone");
            const page = await freshPage("ru");
            await playRoad(page, russian[number].road);
            const before = await page.evaluate(() => window.kvarbelo.state);
            assert.equal(before.HasBread, false);
            await pressKeys(page, "Ctrl+l");
            await page.waitForFunction(() => document.documentElement.lang === "en");
            let now = await scene(page);
            assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
            assert.deepEqual(now.passage, english[number].passage);
            assert.equal(now.bread, false);
            assert.equal((await page.evaluate(() => window.kvarbelo.state)).id, before.id);
            await page.reload();
            await page.waitForSelector("html[data-ready=true]");
            assert.deepEqual((await scene(page)).passage, english[0].passage, "English is remembered");
            await playRoad(page, russian[number].road);
            assert.equal(await page.evaluate(() => document.getElementById("language").textContent), "Русский");
            await page.click("#language");
            await page.waitForFunction(() => document.documentElement.lang === "ru");
            now = await scene(page);
            assert.deepEqual(now.passage, russian[number].passage);
            assert.equal(await page.evaluate(() => document.getElementById("language").textContent), "English");
            assert.equal((await page.evaluate(() => window.kvarbelo.state)).id, before.id);
            await page.close();
        });
});

test("no console error in all this", () => assert.deepEqual(browser.errors, []));
