// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The page played from the keyboard alone, with the desktop's keys: Tab and Shift+Tab in the
// layout's order, Space and Enter press, digits choose the n-th option in reading order (or
// the option captioned with the digit), the arrows move in reading order, Ctrl+Z and
// Backspace undo, Ctrl+Shift+Z and Ctrl+Y redo; the focus follows the scene.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { focusName, launch, pressKeys } from "./harness.js";

const kToTheHall = "4 5 2 2 1"; // Button0Var4, Button1Lev1Var5, Button1Lev2Var2, ... to the hall of devils
const kToTheThimbles = "4 5 5 1 1 1";
const kToTheRiddle = kToTheThimbles + " Right Right Right Right Space";
const kWin = "Button5Var2Click:bread";

let browser;
let page;
before(async () => {
    browser = await launch();
    page = await browser.open("ru");
});
after(async () => browser.close());

const fresh = async () => {
    await browser.load(page);
    assert.equal(await focusName(page), "Button0Var1", "the first option has the focus at start");
};
const shown = () => page.evaluate(() => [...document.querySelectorAll("#window button.option")]
    .filter((b) => !b.hidden).map((b) => b.id));

describe("playing by keys", () => {
    const roads = [
        { name: "full win by digits", keys: "4 5 2 2 1 3 1 2", scene: kWin, shownAfter: ["ButtonGameOver"] },
        { name: "full win by Tab and Space",
            keys: "Tab Tab Tab Space  Tab Tab Tab Tab Space  Tab Space  Tab Space  Space  Tab Space  Space  Tab Space",
            scene: kWin, shownAfter: ["ButtonGameOver"] },
        { name: "full win by arrows, Space and Enter",
            keys: "Down Down Down Space  Down Down Down Down Enter  Down Space  Down Enter  Space  Down Down Space  Space  "
                + "Down Enter",
            scene: kWin, shownAfter: ["ButtonGameOver"] },
        { name: "full win and the restart", keys: "4 5 2 2 1 3 1 2 Enter", scene: "FormCreate:bread",
            shownAfter: ["Button0Var1", "Button0Var2", "Button0Var3", "Button0Var4"] },
        { name: "a wish, through the thimbles and the riddle", keys: kToTheRiddle + " 5 1",
            scene: "Button41Lev5Var1Click", shownAfter: ["ButtonGameOver"] },
    ];
    for (const { name, keys, scene, shownAfter } of roads) {
        test(name, async () => {
            await fresh();
            for (const chord of keys.split(/\s+/)) {
                await pressKeys(page, chord);
                assert.match(await focusName(page), /^Button/, `the focus is on an option after ${chord}`);
            }
            const state = await page.evaluate(() => window.kvarbelo.state);
            assert.equal(state.id, scene);
            assert.deepEqual(await shown(), shownAfter);
            if (scene === kWin)
                assert.equal(await page.evaluate(() => document.getElementById("ButtonGameOver").textContent), "THE END");
        });
    }
});

describe("where the focus goes", () => {
    const cases = [
        ["down", "", "Down Down", "Button0Var3"],
        ["down and up", "", "Down Down Down Up", "Button0Var3"],
        ["up at the first stays", "", "Up", "Button0Var1"],
        ["down at the last stays", "", "Down Down Down Down Down", "Button0Var4"],
        ["sideways in a column stays", "", "Down Right Left", "Button0Var2"],
        ["Tab", "", "Tab", "Button0Var2"],
        ["Shift+Tab to the pane", "", "Shift+Tab", "pane"],
        ["arrows in the pane stay there", "", "Shift+Tab Down Up Left Right", "pane"],
        ["reading order, not tab order", kToTheHall, "Down", "Button41Lev1Var2"],
        ["reading order to the bottom", kToTheHall, "Down Down", "Button4Var2"],
        ["Tab keeps the layout's order", kToTheHall, "Tab", "Button4Var2"],
        ["Tab through the pane", kToTheHall, "Tab Tab Tab Tab Tab Tab Tab", "Button41Lev1Var2"],
        ["right along the thimbles", kToTheThimbles, "Right Right", "Button41Lev3Var111"],
        ["right and left", kToTheThimbles, "Right Right Right Left", "Button41Lev3Var111"],
        ["down along the thimbles", kToTheThimbles, "Down Down Down Down", "Button41Lev3Var0"],
        ["left at the start of the row stays", kToTheThimbles, "Left", "Button41Lev3Var1"],
        ["an inert option keeps it", kToTheHall, "Space", "Button4Var1"],
        ["a digit presses where the focus is not", kToTheHall, "Down Down 1", "Button4Var2"],
        ["the riddle's message closed by Escape", kToTheRiddle, "Down Down Down Enter Escape", "Button41Lev4Var4"],
        ["the riddle's message closed by Enter", kToTheRiddle, "Down 4 Enter", "Button41Lev4Var2"],
        ["the riddle's message closed by Space on OK", kToTheRiddle, "4 Space", "Button41Lev4Var1"],
        ["undo gives the scene back, focused", "4", "Ctrl+Z", "Button0Var1"],
    ];
    for (const [name, road, keys, focus] of cases) {
        test(name, async () => {
            await fresh();
            await pressKeys(page, road);
            await pressKeys(page, keys);
            assert.equal(await focusName(page), focus);
            assert.equal(await page.evaluate(() => document.getElementById("message").open), false);
        });
    }
});

describe("digits", () => {
    const cases = [
        ["the n-th option", "", "4", "Button0Var4Click:bread"],
        ["the n-th, not the focused one", "Down Down", "1", "Button0Var1Click"],
        ["a digit past the options presses nothing", "", "5", "FormCreate:bread"],
        ["on the thimbles, the first captioned 2", kToTheThimbles, "2", "Button41Lev3Var2Click"],
        ["on the thimbles, a digit no caption shows presses nothing", kToTheThimbles, "3",
            "Button41Lev2YesClick:nobread"],
        ["the keypad's digits too", "", "Numpad4", "Button0Var4Click:bread"],
    ];
    for (const [name, road, keys, scene] of cases) {
        test(name, async () => {
            await fresh();
            await pressKeys(page, road);
            await pressKeys(page, keys);
            assert.equal((await page.evaluate(() => window.kvarbelo.state)).id, scene);
        });
    }
});

describe("undo and redo", () => {
    const cases = [
        ["Ctrl+Z undoes a step", "4 5", "Ctrl+Z", "Button0Var4Click:bread"],
        ["Backspace undoes a step", "4 5", "Backspace Backspace", "FormCreate:bread"],
        ["Ctrl+Shift+Z redoes it", "4 5", "Ctrl+Z Ctrl+Z Ctrl+Shift+Z", "Button0Var4Click:bread"],
        ["Ctrl+Y redoes it", "4 5", "Ctrl+Z Ctrl+Y", "Button1Lev2Var2Click:bread"],
        ["a new step drops what was undone", "4 5", "Ctrl+Z 1 Ctrl+Y", "Button1Lev1Var1Click"],
        ["nothing to undo at the start", "", "Ctrl+Z Backspace", "FormCreate:bread"],
        ["the restart begins a new play", "4 1 Enter", "Ctrl+Z", "FormCreate:bread"],
    ];
    for (const [name, road, keys, scene] of cases) {
        test(name, async () => {
            await fresh();
            await pressKeys(page, road);
            await pressKeys(page, keys);
            const state = await page.evaluate(() => window.kvarbelo.state);
            assert.equal(state.id, scene);
            assert.match(await focusName(page), /^Button/);
        });
    }
});
