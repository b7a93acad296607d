// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// The browser edition's benchmarks (measured, never checked; ./kvarbelo.sh web-bench):
//   - the folder's size, whole and gzip-compressed file by file, as a web host would send it;
//   - navigation to the first passage painted (its largest contentful paint, the passage's
//     paragraph), beside the same page written out as plain HTML with no script: the opening
//     passage and its four buttons, in the same style and font; the two alternate in one run;
//   - a press (the digit 4 at the opening question) to the frame that shows the next passage.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch, serve, webDir } from "./harness.js";

const runs = Number(process.env.KVARBELO_WEB_BENCH_RUNS || 15);
const kib = (bytes) => (bytes / 1024).toFixed(1) + " KiB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let whole = 0;
let gzipped = 0;
const rows = [];
for (const name of readdirSync(webDir).sort()) {
    const bytes = readFileSync(join(webDir, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    whole += bytes.length;
    gzipped += packed;
    rows.push(`  ${name.padEnd(18)} ${kib(bytes.length).padStart(10)} ${kib(packed).padStart(10)} gzipped`);
}
console.log(`the folder ${webDir}: ${kib(whole)}, ${kib(gzipped)} gzipped (targets: 600 KiB, 250 KiB)`);
console.log(rows.join("\n"));

const browser = await launch();
const page = await browser.open("ru");
// The largest contentful paint, watched from the document's start (the protocol's script
// runs before the page's and is not held by its policy).
await page.evaluateOnNewDocument(() => {
    window.lcp = new Promise((done) => {
        new PerformanceObserver((list) => {
            const entry = list.getEntries().at(-1);
            if (entry.element?.closest?.("#pane"))
                done(entry.startTime);
        }).observe({ type: "largest-contentful-paint", buffered: true });
    });
});
await browser.load(page);
// The plain page: the game's own document as drawn at the opening question, its scripts
// gone, served beside the game's files.
const plain = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll("script").forEach((script) => script.remove());
    return "<!DOCTYPE html>\n" + copy.outerHTML;
});
const { server, url } = await serve({ "plain-opening.html": plain });
const paint = async (address) => {
    await page.goto("about:blank");
    await page.goto(address, { waitUntil: "load" });
    return page.evaluate(() => window.lcp);
};
const game = [];
const plainTimes = [];
for (let i = 0; i < runs; ++i) {
    game.push(await paint(url));
    plainTimes.push(await paint(url + "plain-opening.html"));
}
const g = median(game);
const p = median(plainTimes);
console.log(`navigation to the first passage painted, median of ${runs}: the game ${g.toFixed(1)} ms, `
    + `plain HTML ${p.toFixed(1)} ms: ${(g / p).toFixed(2)}× (target ≤ 1.5×)`);

const presses = [];
for (let i = 0; i < runs; ++i) {
    await page.goto(url, { waitUntil: "load" });
    await page.waitForSelector("html[data-ready=true]");
    await page.evaluate(() => {
        window.pressed = new Promise((done) => {
            window.addEventListener("keydown", (event) => {
                const start = event.timeStamp;
                // The page's own handler runs after this one, in the same task; its drawing is
                // in the next frame, painted by the time a task queued from that frame's
                // animation callback runs (the usual stand-in for "painted").
                let worked = 0;
                setTimeout(() => { worked = performance.now() - start; });
                requestAnimationFrame(() => setTimeout(() => done([worked, performance.now() - start])));
            }, { capture: true, once: true });
        });
    });
    await page.keyboard.press("4");
    presses.push(await page.evaluate(() => window.pressed));
}
console.log(`a press to the next passage painted, median of ${runs}: ${median(presses.map((p) => p[1])).toFixed(1)} ms `
    + `(target ≤ 16 ms), of which the story and the drawing ${median(presses.map((p) => p[0])).toFixed(1)} ms`);
server.close();
await browser.close();
