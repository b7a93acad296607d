// SPDX-FileCopyrightText: 2026 the Кварбело developers
// SPDX-License-Identifier: MIT
//
// What the page's tests share: the built folder served on 127.0.0.1 by a server of the
// test's own (node's http, on a port the system picks), Debian's chromium started headless
// with a fresh profile and driven through puppeteer-core, and a record of every request the
// page makes and every console error it prints.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import puppeteer from "puppeteer-core";

export const webDir = resolve(process.env.KVARBELO_WEB_DIR || "build-web");
export const root = resolve(process.env.KVARBELO_ROOT || ".");

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
};

// Serves the folder under /game/, so that a request outside the page's folder is one to
// anywhere but /game/ on this server, or to any other host.
// Pages given in extra ({name: text}) are served beside the folder's files.
export function serve(extra = {}) {
    return new Promise((done) => {
        const server = createServer((request, response) => {
            const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
            const inside = path.startsWith("/game/") && normalize(path) === path;
            const name = path.slice("/game/".length) || "index.html";
            if (inside && Object.hasOwn(extra, name)) {
                response.writeHead(200, { "Content-Type": types[extname(name)] }).end(extra[name]);
                return;
            }
            const file = join(webDir, name);
            if (!inside || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
            response.end(readFileSync(file));
        });
        server.listen(0, "127.0.0.1", () => done({ server, url: `http://127.0.0.1:${server.address().port}/game/` }));
    });
}

// Debian's chromium, found on PATH; the sandbox needs a user other than root.
function chromium() {
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
        } catch {
            // not this name
        }
    }
    throw new Error("no chromium on PATH (Debian's package chromium)");
}

export async function launch({ language = "ru" } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "kvarbelo-chromium-"));
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, `--lang=${language}`,
        "--window-size=800,700"];
    if (process.getuid?.() === 0)
        args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args, ignoreDefaultArgs: true,
        pipe: true, env: { ...process.env, LANGUAGE: language, LANG: language === "ru" ? "ru_RU.UTF-8" : "en_US.UTF-8" } });
    const { server, url } = await serve();
    const requests = []; // every request the page began, whether or not it was let through
    const responses = []; // the urls answered
    const errors = [];
    const close = async () => {
        await browser.close();
        server.close();
        rmSync(profile, { recursive: true, force: true });
    };
    // A new page whose browser's first language is the given one ("ru", "en" or a tag such as
    // "de-DE"), watched from its first request.
    const open = async (lang = language) => {
        const tag = { ru: "ru-RU", en: "en-US" }[lang] || lang;
        const page = await browser.newPage();
        await page.setViewport({ width: 760, height: 640 });
        const session = await page.createCDPSession();
        await session.send("Emulation.setLocaleOverride", { locale: tag });
        await page.setExtraHTTPHeaders({ "Accept-Language": tag });
        await page.evaluateOnNewDocument((first) => {
            Object.defineProperty(navigator, "languages", { get: () => [first, "ru"] });
            Object.defineProperty(navigator, "language", { get: () => first });
        }, tag);
        page.on("request", (request) => requests.push(request.url()));
        page.on("response", (response) => responses.push(response.url()));
        page.on("console", (message) => {
            if (message.type() === "error")
                errors.push(message.text());
        });
        page.on("pageerror", (error) => errors.push(String(error)));
        return page;
    };
    const load = async (page) => {
        await page.goto(url, { waitUntil: "load" });
        await page.waitForSelector("html[data-ready=true]");
        await page.evaluate(() => document.fonts.ready);
    };
    return { browser, url, requests, responses, errors, open, load, close };
}

// The page's own view of itself, from its DOM: the shown options in tab order with their
// places measured from their boxes, relative to the window's client area, and the passage.
export async function scene(page) {
    return page.evaluate(() => {
        const area = document.getElementById("window").getBoundingClientRect();
        const options = [...document.querySelectorAll("#window button.option")].filter((b) => !b.hidden).map((b) => {
            const box = b.getBoundingClientRect();
            return {
                name: b.id, caption: b.textContent, left: box.left - area.left, top: box.top - area.top,
                width: box.width, height: box.height, wrapped: getComputedStyle(b).whiteSpace !== "nowrap",
                fits: b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight,
            };
        });
        const passage = [...document.querySelectorAll("#pane p")].map((p) => p.textContent);
        const message = document.getElementById("message");
        return { options, passage, bread: window.kvarbelo.state.HasBread, ending: window.kvarbelo.state.ending,
            dialog: message.open ? document.getElementById("message-text").textContent : null };
    });
}

// Presses keys written as the desktop's tests write them: "4 5 Down Space Shift+Tab Ctrl+Z".
const keyNames = { Down: "ArrowDown", Up: "ArrowUp", Left: "ArrowLeft", Right: "ArrowRight", Space: "Space",
    Ctrl: "Control" };
export async function pressKeys(page, keys) {
    for (const chord of keys.split(/\s+/).filter(Boolean)) {
        const parts = chord.split("+").map((part) => keyNames[part] || part);
        const key = parts.pop();
        for (const modifier of parts)
            await page.keyboard.down(modifier);
        await page.keyboard.press(parts.includes("Shift") && key.length === 1 ? key.toUpperCase() : key);
        for (const modifier of parts.reverse())
            await page.keyboard.up(modifier);
    }
}

// Where the focus is: an option's name, "pane", or the id of whatever else has it.
export function focusName(page) {
    return page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
}

// The scenes of a committed transcript, by number: what it says of the scene, the road to it
// and the passage's paragraphs.
export function scenesOf(transcript) {
    return transcript.split(/^scene \d+: /m).slice(1).map((block) => {
        const road = /^road: (.*)$/m.exec(block)[1];
        return {
            said: block.slice(0, block.indexOf("\n")),
            road: road === "(the start)" ? [] : road.split(" "),
            passage: [...block.matchAll(/^ {4}\|(?: (.*))?$/gm)].map((m) => m[1] ?? ""),
        };
    });
}

export function roadsOf(transcript) {
    return scenesOf(transcript).map((scene) => scene.road);
}

// Plays a road of option names by clicking them, from a freshly loaded page.
export async function playRoad(page, road) {
    await page.evaluate((names) => names.forEach((name) => document.getElementById(name).click()), road);
}
