// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// Nothing from the network: played through a win, a message window, undo, a change of
// language and a reload, the page asks only for its own folder's files and prints no console
// error; its Content-Security-Policy stops anything else it might be made to load.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { launch, playRoad, pressKeys } from "./harness.js";

let browser;
before(async () => {
    browser = await launch();
});
after(async () => browser.close());

test("only the page's own files, and no console error", async () => {
    const page = await browser.open("ru");
    await browser.load(page);
    await pressKeys(page, "4 5 2 2 1 3 1 2 Enter");
    await pressKeys(page, "4 5 5 1 1 1 Right Right Right Right Space 4");
    assert.equal(await page.evaluate(() => document.getElementById("message").open), true);
    await pressKeys(page, "Enter Ctrl+Z Ctrl+l");
    await page.waitForFunction(() => document.documentElement.lang === "en");
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    await page.evaluate(() => document.fonts.ready);
    const outside = browser.requests.filter((url) => !url.startsWith(browser.url));
    assert.deepEqual(outside, []);
    for (const file of ["", "kvarbelo.js", "kvarbelo.wasm", "page.js", "kvarbelo.css", "terminus.woff2", "ru.json",
        "en.json"])
        assert.ok(browser.requests.includes(browser.url + file), `the page asks for ${file || "index.html"}`);
    assert.deepEqual(browser.errors, []);
    await page.close();
});

test("the Content-Security-Policy allows the page's own files alone", async () => {
    const page = await browser.open("ru");
    await browser.load(page);
    const blocked = await page.evaluate(async () => {
        const violations = [];
        document.addEventListener("securitypolicyviolation", (event) => violations.push(event.effectiveDirective));
        const script = document.createElement("script");
        script.src = "http://127.0.0.2:9/elsewhere.js";
        document.head.append(script);
        const image = new Image();
        image.src = "http://127.0.0.2:9/pixel.png";
        document.body.append(image);
        const inline = document.createElement("script");
        inline.textContent = "window.inlineRan = true";
        document.head.append(inline);
        await fetch("http://127.0.0.2:9/data.json").catch(() => {});
        await new Promise((done) => setTimeout(done, 100));
        return { violations: violations.sort(), inlineRan: window.inlineRan === true };
    });
    assert.deepEqual(blocked.violations, ["connect-src", "img-src", "script-src-elem", "script-src-elem"]);
    assert.equal(blocked.inlineRan, false);
    // Begun, perhaps, but stopped by the policy: nothing answered from elsewhere.
    assert.deepEqual(browser.responses.filter((url) => !url.startsWith(browser.url)), []);
    await page.close();
});
