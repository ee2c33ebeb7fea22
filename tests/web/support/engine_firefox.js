// Firefox for the page's tests (see engines.js): Debian's Firefox ESR
// through puppeteer-core over WebDriver BiDi, in a window of the test's X
// server (headless, it makes no WebGL context), with a profile of its own
// that is thrown away afterwards. Its pixel ratio is the one a high-density
// screen gives it (layout.css.devPixelsPerPx), and a touch screen is one it
// is told of (dom.maxtouchpoints.testing.value), where BiDi's touch actions
// arrive as the Pointer Events of real touch.
'use strict';
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');
const { scriptedTouch } = require('./scripted_touch');

const firefoxPath = '/usr/bin/firefox-esr';

function watchConsole(page) {
    const complaints = [];
    page.on('console', (message) => {
        const type = message.type();
        if (type === 'error' || type === 'warn')
            complaints.push(`${type}: ${message.text()} (${message.location().url})`);
    });
    page.on('pageerror', (error) => complaints.push(`uncaught: ${error.message}`));
    return complaints;
}

function touchScreen(page, evaluate) {
    const fingers = new Map();
    const scripted = scriptedTouch(evaluate);
    return {
        real: true,
        down: async (finger, { x, y }) => {
            fingers.set(finger, await page.touchscreen.touchStart(x, y));
            scripted.fingers.set(finger, { x, y });
        },
        move: (finger, { x, y }) => {
            scripted.fingers.set(finger, { x, y });
            return fingers.get(finger).move(x, y);
        },
        up: async (finger) => {
            await fingers.get(finger).end();
            fingers.delete(finger);
            scripted.fingers.delete(finger);
        },
        // BiDi has no cancelled touch: the page is given the browser's
        // pointercancel, and the fingers lifted after it.
        cancel: async () => {
            await scripted.cancel();
            for (const handle of fingers.values())
                await handle.end();
            fingers.clear();
        },
    };
}

async function openBrowser({ viewport, touch, pixelRatio, initScripts }) {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: firefoxPath,
        headless: false,
        defaultViewport: null,
        extraPrefsFirefox: {
            'layout.css.devPixelsPerPx': String(pixelRatio),
            'dom.maxtouchpoints.testing.value': touch ? 5 : 0,
        },
    });
    try {
        // (a tab of its own: the first one Firefox opens is not the one it
        // selects, and a page in a tab not selected has no focus and gets no
        // full screen)
        const page = await browser.newPage();
        // (the pixel ratio is the window's own, as above)
        await page.setViewport(viewport);
        const complaints = watchConsole(page);
        for (const script of initScripts)
            await page.evaluateOnNewDocument(script);
        const evaluate = (fn, arg) => page.evaluate(fn, arg);
        return {
            engine: 'firefox',
            viewport,
            goto: (url) => page.goto(url),
            reload: () => page.reload(),
            evaluate,
            keyDown: (key) => page.keyboard.down(key),
            keyUp: (key) => page.keyboard.up(key),
            click: ({ x, y }) => page.mouse.click(x, y),
            touch: touchScreen(page, evaluate),
            screen: async () => PNG.sync.read(Buffer.from(await page.screenshot())),
            setOffline: (offline) => page.setOfflineMode(offline),
            complaints: async () => [...complaints],
            close: () => browser.close(),
        };
    } catch (error) {
        await browser.close();
        throw error;
    }
}

module.exports = { openBrowser };
